// The game's arithmetic: single precision where the rules compute in floating
// point (every operation rounded to float), integers held to their range
// instead of wrapping.
#pragma once

#include <climits>
#include <cstdint>
#include <limits>

namespace arith {

static_assert(std::numeric_limits<long double>::digits >= 64,
              "ExactProduct needs a 64-bit mantissa to form products exactly");

// Drops the fraction; values beyond the int range are held at its ends.
inline int Truncate(float f) {
  if (f != f) return 0;
  if (f >= 2147483648.0f) return INT_MAX;
  if (f < -2147483648.0f) return INT_MIN;
  return static_cast<int>(f);
}

inline int ClampToInt(std::int64_t v) {
  if (v > INT_MAX) return INT_MAX;
  if (v < INT_MIN) return INT_MIN;
  return static_cast<int>(v);
}

// a × b rounded once to float. A large integer enters the product exactly
// rather than being rounded to float first.
inline float ExactProduct(std::int64_t a, float b) {
  return static_cast<float>(static_cast<long double>(a) * static_cast<long double>(b));
}

// A percent as a factor: percent / 100, rounded to float.
inline float Percent(int percent) { return static_cast<float>(percent) / 100.0f; }

}  // namespace arith
