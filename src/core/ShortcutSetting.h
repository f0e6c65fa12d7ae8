// Whether the bar's system-wide shortcut is wanted: kept per user in the
// registry beside the delivery mode, on unless the user turned it off.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/Platform.h"

inline constexpr std::u16string_view kShortcutValue = u"Shortcut";

// The shortcut: Win+Shift+Q. Ctrl+Alt would be AltGr on many European
// layouts, which types characters with it; Ctrl+Shift with a letter is taken
// by common programs. Held down, it does not repeat.
inline constexpr std::uint32_t kModShift = 0x0004;
inline constexpr std::uint32_t kModWin = 0x0008;
inline constexpr std::uint32_t kModNoRepeat = 0x4000;
inline constexpr std::uint32_t kShortcutModifiers = kModWin | kModShift | kModNoRepeat;
inline constexpr std::uint32_t kShortcutKey = 'Q';

// Off only for a REG_DWORD of four bytes that holds 0; a missing or
// malformed value leaves it on.
bool ReadShortcutWanted(platform::IPlatform& os);
// Stores the choice as 1 or 0; says whether it was stored.
bool StoreShortcutWanted(platform::IPlatform& os, bool on);
