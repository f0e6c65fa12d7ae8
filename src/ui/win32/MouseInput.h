// Mouse messages in the toolkit's terms.
#pragma once

#include <windows.h>

#include <optional>

#include "ui/Types.h"

namespace ui::win32 {

enum class TMouseAction { Down, Up, DoubleClick };

struct TMouseMessage {
  TMouseButton button;
  TMouseAction action;
};

// The button and action of a WM_[LRM]BUTTON{DOWN,UP,DBLCLK}; empty for any other message.
std::optional<TMouseMessage> DecodeMouseMessage(UINT message);

// The shift state of a mouse message's key flags, with Alt read from the keyboard.
TShiftState ShiftStateOf(WPARAM keys);

}  // namespace ui::win32
