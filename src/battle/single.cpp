#include "battle/single.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace single {

namespace {

using i128 = __int128;

// Keeps numerator and denominator small enough for the products below.
void Reduce(i128& num, i128& den) {
  while (((num | den) & 1) == 0 && den > 1) {
    num /= 2;
    den /= 2;
  }
}

i128 Abs(i128 v) { return v < 0 ? -v : v; }

// num / den (den > 0) rounded once to the nearest float, ties to even.
float Round(i128 num, i128 den) {
  if (num == 0) return 0.0f;
  const bool negative = num < 0;
  num = Abs(num);
  Reduce(num, den);
  // Scale by powers of two until 2^23 <= num / den < 2^24; the scaling is
  // exact, and the operands of the battle stay far from 2^100.
  int exponent = 0;
  const i128 low = static_cast<i128>(1) << 23;
  const i128 high = static_cast<i128>(1) << 24;
  while (num < den * low) {
    num *= 2;
    --exponent;
  }
  while (num >= den * high) {
    den *= 2;
    ++exponent;
  }
  i128 q = num / den;
  const i128 twiceRest = (num % den) * 2;
  if (twiceRest > den || (twiceRest == den && (q & 1) != 0)) ++q;
  const float magnitude = std::ldexp(static_cast<float>(static_cast<std::int64_t>(q)), exponent);
  return negative ? -magnitude : magnitude;
}

}  // namespace

Exact::Exact(float f) : num_(0), den_(1) {
  // Nothing in the battle comes near these bounds; they keep the exact
  // arithmetic inside 128 bits whatever it is handed.
  constexpr float kBound = 4611686018427387904.0f;  // 2^62
  if (f != f) f = 0.0f;
  if (f > kBound) f = kBound;
  if (f < -kBound) f = -kBound;
  constexpr float kTiny = 9.094947017729282e-13f;  // 2^-40
  if (f > -kTiny && f < kTiny) f = 0.0f;
  int exponent = 0;
  const float mantissa = std::frexp(f, &exponent);  // f = mantissa * 2^exponent, |mantissa| in [0.5, 1)
  auto m = static_cast<std::int64_t>(std::ldexp(mantissa, 24));  // exact: 24 significant bits
  exponent -= 24;
  num_ = m;
  if (exponent >= 0) {
    num_ <<= exponent;
  } else {
    den_ = static_cast<i128>(1) << -exponent;
  }
  Reduce(num_, den_);
}

float Add(Exact a, Exact b) { return Round(a.num() * b.den() + b.num() * a.den(), a.den() * b.den()); }

float Sub(Exact a, Exact b) { return Round(a.num() * b.den() - b.num() * a.den(), a.den() * b.den()); }

float Mul(Exact a, Exact b) { return Round(a.num() * b.num(), a.den() * b.den()); }

float Div(Exact a, Exact b) {
  i128 num = a.num() * b.den();
  i128 den = a.den() * b.num();
  if (den < 0) {
    num = -num;
    den = -den;
  }
  return Round(num, den);
}

std::int64_t Trunc(float f) {
  if (f != f) return 0;
  if (f >= 9223372036854775807.0f) return std::numeric_limits<std::int64_t>::max();
  if (f <= -9223372036854775807.0f) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(f);
}

int ToInt(std::int64_t v) {
  if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

}  // namespace single
