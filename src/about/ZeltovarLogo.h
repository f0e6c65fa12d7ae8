// The maker's logo, 180 x 38 pixels at 96 dots per inch, drawn in the
// program at a window's scale: an emblem with a Z and the maker's name
// underlined. Its background is the colour of its bottom-left pixel, which an
// image drawn transparent leaves out.
#pragma once

#include "ui/TBitmap.h"
#include "ui/TScale.h"

ui::TBitmap ZeltovarLogo(const ui::TScale& scale);
