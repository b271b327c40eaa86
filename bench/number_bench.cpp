// Number text and parsing beside the C library's own formatting and parsing of the same values.

#include "core/number_text.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Values as the pages show them: whole, short and long fractions, rounded angles and areas,
// the bounds on pi, tiny and huge magnitudes in scientific form, negatives.
const std::vector<double> kValues{
    0.5,
    3,
    -0.25,
    2.0 / 3,
    3.14159265358979,
    1.7320508075689,
    36.8698976458440,
    179.64,
    999,
    1600,
    123456.789,
    77942.2863405995,
    1e-5,
    2.44929359829471e-16,
    1.5e15,
    1e300,
};

std::vector<std::string> numberTexts()
{
    std::vector<std::string> texts;
    texts.reserve(std::size(kValues));
    for (double v : kValues)
        texts.push_back(core::NumberText(v));
    return texts;
}

void numberText(benchmark::State &state)
{
    for (auto _ : state)
        for (double v : kValues)
            benchmark::DoNotOptimize(core::NumberText(v));
    state.SetItemsProcessed(state.iterations() * kValues.size());
}
BENCHMARK(numberText)->Name("number/NumberText");

// The C library's general format with 15 significant digits, into a string as NumberText
// returns its text.
void snprintfFloor(benchmark::State &state)
{
    char buffer[32];
    for (auto _ : state)
        for (double v : kValues) {
            const int n = std::snprintf(buffer, sizeof buffer, "%.15g", v);
            benchmark::DoNotOptimize(std::string(buffer, n));
        }
    state.SetItemsProcessed(state.iterations() * kValues.size());
}
BENCHMARK(snprintfFloor)->Name("number/snprintf");

void parseNumber(benchmark::State &state)
{
    const std::vector<std::string> texts = numberTexts();
    for (auto _ : state)
        for (const std::string &text : texts)
            benchmark::DoNotOptimize(core::ParseNumber(text));
    state.SetItemsProcessed(state.iterations() * texts.size());
}
BENCHMARK(parseNumber)->Name("number/ParseNumber");

void strtodFloor(benchmark::State &state)
{
    const std::vector<std::string> texts = numberTexts();
    for (auto _ : state)
        for (const std::string &text : texts) {
            char *end = nullptr;
            benchmark::DoNotOptimize(std::strtod(text.c_str(), &end));
            benchmark::DoNotOptimize(end);
        }
    state.SetItemsProcessed(state.iterations() * texts.size());
}
BENCHMARK(strtodFloor)->Name("number/strtod");

} // namespace
