// The runtime lives only in the process that started it. After fork() the child has the one
// thread that forked, none of the runtime's own (a collection or the shutdown waits for them for
// ever), and the runtime's code pages are mapped shared with the parent, so that code the child
// compiles lands in the parent. A module arms this guard when it starts or joins the runtime; a
// pthread_atfork handler marks every child forked after that, and each road to the managed side
// reads the mark with one branch: managed calls and bindings refuse with a RuntimeError, the
// releases of wrappers and the runtime's shutdown at exit are skipped. The child also gets back
// the signal handlers that the runtime replaced, so that a signal sent to it stays its own.
#pragma once

#include <sys/types.h>

#include <string>

namespace zk {

extern bool forked_child_mark;

// True in a process forked from the one in which this module started or joined the runtime.
inline bool in_forked_child() { return forked_child_mark; }

// The runtime lives in process `runtime_pid`: registers the child handler (once) and marks this
// process when it is another one. `starts_runtime`: this process is about to start it, so the
// signal dispositions are noted before the runtime replaces them.
void arm_fork_guard(pid_t runtime_pid, bool starts_runtime);

// The runtime has started: notes the handlers it installed.
void note_runtime_started();

// The refusal's text: the runtime's process, this one, and the start methods to use instead.
std::string forked_child_message();

}  // namespace zk
