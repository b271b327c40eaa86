#pragma once

#include "polygon_values.h"

#include "core/working.h"

#include <cstdint>
#include <optional>
#include <string>

// The working of the Polygons page: each value of its last update with its formula and N and L
// put in, written from the values that update computed.
namespace polygon {

// What one update of the page read. Reading stops at a text that is no number: the count, or
// the length, is then absent.
struct UpdateRecord
{
    bool updated = false; // false until the first update
    std::string countText; // as the user left it, before any correction
    std::string lengthText;
    std::optional<std::int32_t> n;
    std::optional<double> l;
    bool countCorrected = false;
    bool lengthCorrected = false;
    // The message of the error box that ended the update; empty when it ran through.
    std::string error;
};

// The two readings of an update, each of the text the update began with, as typed, noting in
// record what it read: N (or L) and whether the reading corrected it. The window and the command
// line both read through these, so that they record the same corrections. Each throws as
// readSideCount (readSideLength, with the N recorded before) does; that value is then absent.
Reading<std::int32_t> recordSideCount(UpdateRecord &record);
Reading<double> recordSideLength(UpdateRecord &record);

// The working for a record, titled "Working — Polygons": the name, the angles, the two circles,
// the area and the bounds on pi, each result as its caption shows it. When no polygon is shown,
// why; when the update ended with an error, which text was no number.
core::Working polygonWorking(const UpdateRecord &record);

} // namespace polygon
