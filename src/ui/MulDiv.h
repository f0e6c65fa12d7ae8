// Integer scaling with the rounding of the Windows font model.
#pragma once

namespace ui {

// a * b / c rounded half away from zero, computed in 64 bits; -1 when c is 0.
int MulDiv(int a, int b, int c);

}  // namespace ui
