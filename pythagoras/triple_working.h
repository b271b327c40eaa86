#pragma once

#include "core/working.h"

#include <cstdint>
#include <optional>
#include <string>

// The working of the Pyth. Triples page: how the generators u and v give the triple, the check,
// and whether the triple is primitive.
namespace pythagoras {

// What one update of the page read: the two texts as it found them, and both generators, or
// those read before the one that was no whole number.
struct UpdateRecord
{
    bool updated = false; // false until the first update
    std::string uText;
    std::string vText;
    std::optional<std::int32_t> u;
    std::optional<std::int32_t> v;
    // The message of the error box that ended the update; empty when it ran through.
    std::string error;
};

// The working for a record, titled "Working — Pyth. Triples". The triple is the one the page
// stores (exactTriple); its numbers are whole, shown in full.
//   u = 3, v = 1: legs 8 and 6, hypotenuse 10, "not primitive: 2 × (3, 4, 5)".
core::Working tripleWorking(const UpdateRecord &record);

} // namespace pythagoras
