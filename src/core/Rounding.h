// Rounding of a computed position to whole pixels, as the bar and the About
// window lay out their controls.
#pragma once

// x + 0.5 truncated toward zero.
int RoundHalfUp(double x);
// The nearest integer, halves to the even neighbour.
int RoundHalfEven(double x);
