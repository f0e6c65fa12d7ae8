// The maker's logo, 180 x 38 pixels, drawn in the program: an emblem with a
// Z and the maker's name underlined. Its background is the colour of its
// bottom-left pixel, which an image drawn transparent leaves out.
#pragma once

#include "ui/TBitmap.h"

ui::TBitmap ZeltovarLogo();
