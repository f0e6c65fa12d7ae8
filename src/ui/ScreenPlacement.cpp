#include "ui/ScreenPlacement.h"

#include <algorithm>
#include <cstdint>

namespace ui {
namespace {

std::int64_t OverlapArea(const TRect& a, const TRect& b) {
  const std::int64_t width =
      std::int64_t{std::min(a.Right, b.Right)} - std::int64_t{std::max(a.Left, b.Left)};
  const std::int64_t height =
      std::int64_t{std::min(a.Bottom, b.Bottom)} - std::int64_t{std::max(a.Top, b.Top)};
  return width > 0 && height > 0 ? width * height : 0;
}

// The start of a span of `length` moved as little as it takes into [low, high).
int Into(int start, int length, int low, int high) {
  return std::max(low, std::min(start, high - length));
}

}  // namespace

TRect BroughtOnScreen(const TRect& window, const std::vector<TRect>& workAreas,
                      const TRect& nearest) {
  const std::int64_t area = std::int64_t{window.Width()} * window.Height();
  std::int64_t shown = 0;
  // Monitors do not overlap: their shares add up.
  for (const TRect& work : workAreas) shown += OverlapArea(window, work);
  if (area <= 0 || 2 * shown >= area) return window;
  return MovedInside(window, nearest);
}

TRect MovedInside(const TRect& window, const TRect& workArea) {
  const int left = Into(window.Left, window.Width(), workArea.Left, workArea.Right);
  const int top = Into(window.Top, window.Height(), workArea.Top, workArea.Bottom);
  return {left, top, left + window.Width(), top + window.Height()};
}

}  // namespace ui
