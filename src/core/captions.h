#pragma once

#include <string>

namespace quorvex {

// A number as the captions write it "with a leading blank": one blank before a
// non-negative number, the minus sign otherwise ("Score " + 125 -> "Score  125").
std::string with_blank(long long value);

// A number in plain form: no blank.
std::string plain(long long value);

// Nearest integer, halves to the even neighbour (12.5 -> 12, 1.5 -> 2).
long long round_half_even(double value);

// The whole part: rounded down (-0.5 -> -1).
long long whole_part(double value);

}  // namespace quorvex
