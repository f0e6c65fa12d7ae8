// A text handed to a drop target in global memory, as CF_TEXT or
// CF_UNICODETEXT.
#pragma once

#include <string_view>

#include "base/ComTypes.h"
#include "platform/OleSystem.h"

// Fills `medium` with a new block holding `text` in format `cfFormat`,
// terminated by a zero character, and answers S_OK; the receiver owns the
// block. `medium.tymed` is TYMED_HGLOBAL from the start; when no block can
// be made or the ANSI conversion fails, the handle stays null and the
// answer is DV_E_FORMATETC, as it is for any other format, which leaves the
// medium alone. Throws nothing.
com::HRESULT BuildTextMedium(platform::IOleSystem& oleSystem, com::CLIPFORMAT cfFormat,
                             std::u16string_view text, com::STGMEDIUM& medium);
