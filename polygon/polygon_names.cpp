/*
 * Turns a side count into a polygon's name: whole names from a table up to 20, prefixes joined up
 * to 199, and plain digits for the rest.
 */
#include "polygon_names.h"

namespace polygon {

const std::array<const char *, 21> PolyNames = {
    "",
    "POINT",
    "LINE",
    "TRIANGLE",
    "SQUARE",
    "PENTAGON",
    "HEXAGON",
    "HEPTAGON",
    "OCTAGON",
    "NONAGON",
    "DECAGON",
    "UNDECAGON",
    "DODECAGON",
    "TRISKADECAGON",
    "TETRAKADECAGON",
    "PENTAKADECAGON",
    "HEXAKADECAGON",
    "HEPTAKADECAGON",
    "OCTAKADECAGON",
    "NONAKADECAGON",
    "ICOSAGON",
};

const std::array<const char *, 10> PolyUnits = {
    "", "MONO", "DI", "TRI", "TETRA", "PENTA", "HEXA", "HEPTA", "OCTA", "NONA",
};

const std::array<const char *, 10> PolyTens = {
    "",           "DECA",      "ICOSI",      "TRICONTA",  "TETRACONTA",
    "PENTACONTA", "HEXACONTA", "HEPTACONTA", "OCTACONTA", "NONACONTA",
};

std::string PolyName(std::int32_t n)
{
    if (n >= 1 && n <= 20)
        return PolyNames[n];
    if (n >= 21 && n <= 99)
        return std::string(PolyTens[n / 10]) + PolyUnits[n % 10] + "GON";
    // Dropping 100 leaves the units digit as it was, so n % 10 serves unchanged: 113 gives
    // HECTODECATRIGON, and 100 picks two empty entries and gives HECTOGON.
    if (n >= 100 && n <= 199)
        return std::string("HECTO") + PolyTens[(n - 100) / 10] + PolyUnits[n % 10] + "GON";
    return std::to_string(n) + "-GON";
}

} // namespace polygon
