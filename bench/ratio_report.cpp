/*
 * Gathers benchmark times in milliseconds as runs are reported, then compares pairs of them
 * against their targets. ReportRuns files each successful time under its benchmark's name, and
 * printFigures looks both names of a figure up through milliseconds, so the benchmarks must have
 * run before the figures are printed.
 */
#include "ratio_report.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace bench {

namespace {

// Brings times reported in different units to one scale, so that a ratio never mixes them: 2500 in
// microseconds becomes 2.5.
double toMilliseconds(double value, benchmark::TimeUnit unit)
{
    switch (unit) {
    case benchmark::kNanosecond:
        return value / 1e6;
    case benchmark::kMicrosecond:
        return value / 1e3;
    case benchmark::kMillisecond:
        return value;
    case benchmark::kSecond:
        return value * 1e3;
    }
    return value;
}

// The attribute has the compiler check the arguments against the format; GCC takes it in this
// place on a declaration but not on a definition.
std::string line(const char *format, ...) __attribute__((format(printf, 1, 2)));

std::string line(const char *format, ...)
{
    // Longer text is cut to 255 characters, losing its closing newline too.
    char buffer[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    return buffer;
}

} // namespace

void RatioReporter::ReportRuns(const std::vector<Run> &runs)
{
    benchmark::ConsoleReporter::ReportRuns(runs);
    for (const Run &run : runs) {
        // The name given, without the suffixes the library adds ("/manual_time" and the like).
        const std::string &name = run.run_name.function_name;
        // A failed run leaves no time behind, so a figure whose runs all failed prints as not
        // measured.
        if (run.error_occurred) {
            m_anyError = true;
            continue;
        }
        const double ms = toMilliseconds(run.GetAdjustedRealTime(), run.time_unit);
        if (run.run_type == Run::RT_Iteration)
            m_times[name].push_back(ms);
        else if (run.aggregate_name == "median")
            m_medians[name] = ms;
        const std::string prefix = kMillisecondsPrefix;
        for (const auto &[counter, value] : run.counters) {
            // A counter name shorter than the prefix simply compares unequal. Matching values are
            // stored unconverted, being milliseconds already.
            if (counter.compare(0, prefix.size(), prefix) != 0)
                continue;
            const std::string measured = name + '/' + counter.substr(prefix.size());
            if (run.run_type == Run::RT_Iteration)
                m_times[measured].push_back(value);
            else if (run.aggregate_name == "median")
                m_medians[measured] = value;
        }
    }
}

double RatioReporter::milliseconds(const std::string &name) const
{
    if (const auto median = m_medians.find(name); median != m_medians.end())
        return median->second;
    const auto times = m_times.find(name);
    if (times == m_times.end() || times->second.empty())
        return -1;
    // Sorts a copy, as this method is const. The check above guarantees one element; times 9, 1,
    // 4, 2 give (2 + 4) / 2 = 3.
    std::vector<double> sorted = times->second;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t n = sorted.size();
    return n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
}

bool RatioReporter::printFigures(std::ostream &out, const std::vector<Figure> &figures) const
{
    bool complete = true;
    out << "\nFigures (medians of the run, real time):\n";
    for (const Figure &figure : figures) {
        const double program = milliseconds(figure.program);
        const double floor = milliseconds(figure.floor);
        if (program < 0 || floor < 0) {
            out << figure.title << ": not measured\n";
            complete = false;
            continue;
        }
        // A time equal to its target is missed, while a ratio equal to its target is met.
        if (figure.mostMilliseconds > 0)
            out << line("%s: program %.4f ms (target below %g ms): %s\n", figure.title, program,
                        figure.mostMilliseconds,
                        program < figure.mostMilliseconds ? "met" : "MISSED");
        else
            out << line("%s: program %.4f ms\n", figure.title, program);
        out << line("%s: floor %.4f ms\n", figure.title, floor);
        const double ratio = program / floor;
        if (figure.mostRatio > 0)
            out << line("%s: ratio %.3f (target at most %g): %s\n", figure.title, ratio,
                        figure.mostRatio, ratio <= figure.mostRatio ? "met" : "MISSED");
        else
            out << line("%s: ratio %.3f\n", figure.title, ratio);
    }
    // A missed target leaves this true.
    return complete;
}

} // namespace bench
