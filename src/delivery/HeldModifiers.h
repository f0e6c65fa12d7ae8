// Letting go of the modifier keys the user holds before synthesized input
// goes out: a Ctrl held with the click would make the Alt of an Alt code
// AltGr or Ctrl+Alt, and Shift or Win would change what the keys mean.
#pragma once

#include "platform/Platform.h"

// A synthesized release of every Ctrl, Shift and Win key that is down, in
// one SendInput call; nothing when none is down. The user's own release
// later finds the key up already, which changes nothing. A Win key let go
// with no other key between its press and its release would open the Start
// menu: an unassigned key goes first, pressed and released.
void ReleaseHeldModifiers(platform::IPlatform& os);
