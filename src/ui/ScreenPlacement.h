// Where a top-level window goes when the screens change under it.
#pragma once

#include <vector>

#include "ui/Types.h"

namespace ui {

// A window wholly or mostly (more than half of its area) outside every work
// area comes back into `nearest`, the work area of the monitor nearest it,
// moved as little as it takes; a window larger than that work area keeps its
// top-left corner in it. Any other window stays where it is.
TRect BroughtOnScreen(const TRect& window, const std::vector<TRect>& workAreas,
                      const TRect& nearest);

// The window moved as little as it takes to lie wholly in `workArea`; one
// larger than the work area keeps its top-left corner in it.
TRect MovedInside(const TRect& window, const TRect& workArea);

}  // namespace ui
