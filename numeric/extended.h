// The evaluation format of both programs. Every stored value is a float;
// an expression is evaluated in long double (the x87 extended format) by
// widening its float operands with wide(), and rounded back to float with
// static_cast<float> where a value is stored.
#pragma once

namespace numeric {

using Extended = long double;

// A float widened to the evaluation format.
constexpr Extended wide(float value) { return static_cast<Extended>(value); }

// INT(v): the largest whole number not above v (v within the range of int),
// the same as static_cast<int>(std::floor(v)) but without switching the x87
// rounding mode: the conversion to double rounds to nearest, which can move
// v up to a whole number but never across one, and a result above v is one
// too large.
inline int wholePart(Extended v) {
  int n = static_cast<int>(static_cast<double>(v));
  if (n > v) --n;
  return n;
}

}  // namespace numeric
