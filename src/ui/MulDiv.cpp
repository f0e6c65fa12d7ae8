/*
 * Scales an integer by a ratio in whole numbers, correcting the truncated quotient from its
 * remainder.
 */
#include "ui/MulDiv.h"

#include <cstdint>

namespace ui {

int MulDiv(int a, int b, int c) {
  if (c == 0) return -1;
  const std::int64_t product = static_cast<std::int64_t>(a) * b;
  const std::int64_t divisor = c;
  std::int64_t quotient = product / divisor;
  const std::int64_t remainder = product % divisor;
  const std::int64_t absRem2 = 2 * (remainder < 0 ? -remainder : remainder);
  const std::int64_t absDiv = divisor < 0 ? -divisor : divisor;
  // Division cut the quotient toward zero: 7 / 2 gives 3 with remainder 1, and 2 * 1 >= 2 makes it
  // 4; -7 / 2 becomes -4.
  if (absRem2 >= absDiv) quotient += ((product < 0) != (divisor < 0)) ? -1 : 1;
  return static_cast<int>(quotient);
}

}  // namespace ui
