/*
 * Two roundings to int that differ at halves: 2.5 gives 3 by the first, 2 by the second.
 */
#include "core/Rounding.h"

#include <cmath>

int RoundHalfUp(double x) {
  return static_cast<int>(std::trunc(x + 0.5));
}

int RoundHalfEven(double x) {
  const double lower = std::floor(x);
  const double fraction = x - lower;
  if (fraction > 0.5) return static_cast<int>(lower) + 1;
  if (fraction < 0.5) return static_cast<int>(lower);
  // 3.5 has the odd floor 3, so it goes up to 4.
  return std::fmod(lower, 2.0) == 0.0 ? static_cast<int>(lower) : static_cast<int>(lower) + 1;
}
