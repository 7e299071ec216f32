// The error types of the client (defined in the platform layer, the lowest one) and the checked
// arithmetic helpers that raise them where the game's compiled-in checks would.
#pragma once

#include <cstdint>
#include <limits>
#include <utility>

#include "platform/exceptions.h"

// Raises ERangeError unless lo <= value <= hi.
template <typename T, typename U, typename V>
inline void CheckRange(T value, U lo, V hi) {
  if (value < lo || value > hi) throw ERangeError();
}

// Converts to a narrower integer type, raising ERangeError when the value does not fit.
template <typename To, typename From>
inline To RangeChecked(From value) {
  if (!std::in_range<To>(value)) throw ERangeError();
  return static_cast<To>(value);
}

// Integer arithmetic that raises EIntOverflow where the result leaves the type.
template <typename T>
inline T CheckedAdd(T a, T b) {
  T r;
  if (__builtin_add_overflow(a, b, &r)) throw EIntOverflow();
  return r;
}
template <typename T>
inline T CheckedSub(T a, T b) {
  T r;
  if (__builtin_sub_overflow(a, b, &r)) throw EIntOverflow();
  return r;
}
template <typename T>
inline T CheckedMul(T a, T b) {
  T r;
  if (__builtin_mul_overflow(a, b, &r)) throw EIntOverflow();
  return r;
}

// Mathematical modulo (result has the sign of the divisor); C++ % truncates toward zero like `mod`.
template <typename T>
inline T FloorMod(T a, T b) {
  if (b == 0) throw EDivByZero();
  T r = a % b;
  return (r != 0 && ((r < 0) != (b < 0))) ? r + b : r;
}
