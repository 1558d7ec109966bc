#include "fork_guard.h"

#include <pthread.h>
#include <unistd.h>

bool zk::forked_child_mark = false;

namespace {

pid_t runtime_process = 0;

void on_fork_child() { zk::forked_child_mark = true; }

}  // namespace

void zk::arm_fork_guard(pid_t runtime_pid) {
    static const bool armed = pthread_atfork(nullptr, nullptr, on_fork_child) == 0;
    (void)armed;
    runtime_process = runtime_pid;
    if (runtime_pid != getpid()) forked_child_mark = true;
}

std::string zk::forked_child_message() {
    return "the .NET runtime was started in process " + std::to_string(runtime_process) +
           " and cannot be used in process " + std::to_string(getpid()) +
           ", which was forked from it: start child processes with the 'spawn' or 'forkserver' method";
}
