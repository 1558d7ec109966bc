#include "fork_guard.h"

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

bool zk::forked_child_mark = false;

namespace {

pid_t runtime_process = 0;

// The dispositions of the signals as they were before the runtime started and as the runtime left
// them. The runtime's handlers of SIGINT, SIGQUIT and SIGTERM hand the signal through a pipe to a
// thread of the parent: a forked child that kept them would pass a SIGTERM sent to it (a pool's
// terminate()) on to its parent, which the runtime then ends.
struct SignalDispositions {
    bool taken = false;
    struct sigaction actions[NSIG];
};
SignalDispositions before_runtime;
SignalDispositions after_runtime;

void take(SignalDispositions& into) {
    for (int signal = 1; signal < NSIG; ++signal) sigaction(signal, nullptr, &into.actions[signal]);
    into.taken = true;
}

bool same_handler(const struct sigaction& a, const struct sigaction& b) {
    if ((a.sa_flags & SA_SIGINFO) != (b.sa_flags & SA_SIGINFO)) return false;
    return (a.sa_flags & SA_SIGINFO) ? a.sa_sigaction == b.sa_sigaction : a.sa_handler == b.sa_handler;
}

// Runs in the child, between fork() and its return: sigaction is safe there. A handler that the
// process set after the runtime started is kept.
void on_fork_child() {
    zk::forked_child_mark = true;
    if (!before_runtime.taken || !after_runtime.taken) return;
    for (int signal = 1; signal < NSIG; ++signal) {
        const struct sigaction& runtime = after_runtime.actions[signal];
        if (same_handler(before_runtime.actions[signal], runtime)) continue;
        struct sigaction current;
        if (sigaction(signal, nullptr, &current) == 0 && same_handler(current, runtime))
            sigaction(signal, &before_runtime.actions[signal], nullptr);
    }
}

}  // namespace

void zk::arm_fork_guard(pid_t runtime_pid, bool starts_runtime) {
    static const bool armed = pthread_atfork(nullptr, nullptr, on_fork_child) == 0;
    (void)armed;
    runtime_process = runtime_pid;
    if (runtime_pid != getpid()) forked_child_mark = true;
    if (starts_runtime && !before_runtime.taken) take(before_runtime);
}

void zk::note_runtime_started() {
    if (before_runtime.taken && !after_runtime.taken) take(after_runtime);
}

std::string zk::forked_child_message() {
    return "the .NET runtime was started in process " + std::to_string(runtime_process) +
           " and cannot be used in process " + std::to_string(getpid()) +
           ", which was forked from it: start child processes with the 'spawn' or 'forkserver' method";
}
