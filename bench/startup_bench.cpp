// Process start-up as a user waits for it: from the exec of a fresh process to the first frame
// that shows its Welcome page, for the program (as main.cpp starts it), for the floor window on a
// bare QApplication, and for an empty window.

#include <QCoreApplication>

#include "bench/ratio_report.h"

#include <benchmark/benchmark.h>

#include <algorithm>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

long long monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Starts the executable beside this benchmark and returns the nanoseconds from just before its
// exec to the first painted frame it reports, or -1 with the reason in `error`.
long long startOnce(const std::string &path, std::string &error)
{
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) {
        error = "no pipe";
        return -1;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    char *argv[] = { const_cast<char *>(path.c_str()), nullptr };
    pid_t child = 0;
    const long long begin = monotonicNanoseconds();
    const int spawned = posix_spawn(&child, path.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        error = "cannot start " + path;
        return -1;
    }
    std::string report;
    char buffer[256];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            break;
        report.append(buffer, static_cast<std::size_t>(n));
    }
    close(out[0]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) { }
    long long painted = 0;
    if (std::sscanf(report.c_str(), "first-paint %lld", &painted) != 1) {
        error = path + " reported no painted frame";
        return -1;
    }
    return painted - begin;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Each iteration starts the three, one right after the other and each first in turn, so that a
// change in the machine's load falls on all three alike; a repetition reports the median start
// of each as a counter in milliseconds, which the figures pair up as process/<counter>.
void processStartUp(benchmark::State &state)
{
    const char *const names[] = { "program", "floor", "empty" };
    const char *const executables[] = { "figurama_startup", "figurama_startup_floor",
                                        "figurama_startup_empty" };
    const std::string folder = QCoreApplication::applicationDirPath().toStdString() + '/';
    std::vector<double> milliseconds[3];
    int first = 0;
    for (auto _ : state) {
        double seconds = 0;
        for (int k = 0; k < 3; ++k) {
            const int which = (first + k) % 3;
            std::string error;
            const long long nanoseconds = startOnce(folder + executables[which], error);
            if (nanoseconds < 0) {
                state.SkipWithError(error.c_str());
                return;
            }
            seconds += static_cast<double>(nanoseconds) / 1e9;
            milliseconds[which].push_back(static_cast<double>(nanoseconds) / 1e6);
        }
        first = (first + 1) % 3;
        state.SetIterationTime(seconds);
    }
    for (int which = 0; which < 3; ++which)
        state.counters[std::string(bench::kMillisecondsPrefix) + names[which]] =
                median(milliseconds[which]);
}

} // namespace

BENCHMARK(processStartUp)
        ->Name("process")
        ->MinTime(1.5)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
