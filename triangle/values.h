#pragma once

#include <array>

namespace triangle {

// Positions of the six quantities, counted from 1 in the order the page reads its edits.
// Side a lies opposite angle A, b opposite B and c opposite C.
constexpr int kSidea = 1;
constexpr int kAngleC = 2;
constexpr int kSideb = 3;
constexpr int kAngleA = 4;
constexpr int kSidec = 5;
constexpr int kAngleB = 6;

inline bool isAngle(int index)
{
    return index == kAngleC || index == kAngleA || index == kAngleB;
}

// The six quantities of the triangle, indexed 1 to 6 as above; angles in radians. All start at
// 0, and a 0 means the quantity was not given.
class Values
{
public:
    double &operator[](int index) { return m_values[index - 1]; }
    double operator[](int index) const { return m_values[index - 1]; }

private:
    std::array<double, 6> m_values{};
};

} // namespace triangle
