// The battle's floating-point steps. Each sum, product and quotient of the
// rules is computed exactly and then rounded once to the nearest float (ties
// to even): an integer enters exactly however large it is, and a constant
// such as 3.33 or 0.9925 enters with its written decimal value, not as the
// float nearest to it. Results depend on this once values pass 2^24.
#pragma once

#include <cstdint>

namespace single {

// An exact rational operand: an integer, a float, or a written decimal.
class Exact {
 public:
  Exact(int i) : num_(i), den_(1) {}          // NOLINT: operands convert implicitly
  Exact(std::int64_t i) : num_(i), den_(1) {} // NOLINT
  Exact(float f);                             // NOLINT
  Exact(double) = delete;  // write float literals, or Decimal for a written constant

  static Exact Fraction(std::int64_t num, std::int64_t den) { return Exact(num, den); }

  __int128 num() const { return num_; }
  __int128 den() const { return den_; }

 private:
  Exact(__int128 num, __int128 den) : num_(num), den_(den) {}
  __int128 num_;
  __int128 den_;  // above 0
};

// A constant with its written decimal value: Decimal(333, 100) is 3.33.
inline Exact Decimal(std::int64_t num, std::int64_t den) { return Exact::Fraction(num, den); }

float Add(Exact a, Exact b);
float Sub(Exact a, Exact b);
float Mul(Exact a, Exact b);
float Div(Exact a, Exact b);  // b must not be 0

// Drops the fraction; beyond the 64-bit range the value is held at its ends.
std::int64_t Trunc(float f);

// Holds a 64-bit result to the int range.
int ToInt(std::int64_t v);

}  // namespace single
