#pragma once

#include "core/working.h"

#include <string>
#include <vector>

// The results a working gives, in its order: what a page shows for each value it found.
inline std::vector<std::string> workingResults(const core::Working &working)
{
    std::vector<std::string> found;
    for (const core::WorkingSection &section : working.sections)
        for (const core::WorkingStep &step : section.steps)
            if (!step.result.empty())
                found.push_back(step.result);
    return found;
}
