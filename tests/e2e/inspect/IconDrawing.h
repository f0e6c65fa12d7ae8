// An icon drawn into memory, to compare with what a window shows.
#pragma once

#include <windows.h>

#include <cstdint>

#include "Inspector.h"

namespace quorbel::inspect {

// `icon` drawn at `pixels` x `pixels` by DrawIconEx on `background`
// (0x00RRGGBB); no pixels when the drawing surface cannot be made.
ScreenCapture DrawIcon(HICON icon, int pixels, std::uint32_t background);

}  // namespace quorbel::inspect
