#pragma once

#include <array>
#include <cstdint>
#include <string>

// The names of regular polygons, built from tables of Greek prefixes.
namespace polygon {

// Names of the first twenty polygons. Index 0 is unused, so that the index is the side count.
extern const std::array<const char *, 21> PolyNames;

// Prefixes for the units and the tens digit of a side count; entry 0 is the empty text.
extern const std::array<const char *, 10> PolyUnits;
extern const std::array<const char *, 10> PolyTens;

// The name of the polygon with n sides:
//   1 to 20      PolyNames[n]                                  PolyName(13) == "TRISKADECAGON"
//   21 to 99     PolyTens[n / 10] + PolyUnits[n % 10] + "GON"  PolyName(21) == "ICOSIMONOGON"
//   100 to 199   "HECTO" + the same for n - 100                PolyName(120) == "HECTOICOSIGON"
//   any other n  n in decimal digits + "-GON"                  PolyName(200) == "200-GON"
std::string PolyName(std::int32_t n);

} // namespace polygon
