#pragma once

#include "triangle/rules.h"

#include <optional>
#include <string>
#include <vector>

// Stands in for the status line and the second-solution box, and remembers what a rule did to
// them.
struct RecordingControls : triangle::CaptionTarget, triangle::SecondSolutionBox
{
    std::vector<std::string> captions;
    bool checked = false;
    std::optional<bool> visible; // empty while no rule has shown or hidden the box

    void setCaption(const std::string &caption) override { captions.push_back(caption); }
    bool isChecked() const override { return checked; }
    void setVisible(bool shown) override { visible = shown; }
};
