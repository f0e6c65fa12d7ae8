/*
 * Claims the session first; a start that fails to ends, window or not.
 */
#include "core/SessionInstance.h"

bool HandedToRunningBar(platform::IPlatform& os) {
  if (os.ClaimSessionInstance()) return false;
  if (const HWND running = os.FindInstanceWindow()) {
    os.HandToInstance(running, os.GetCommandLineW());
  }
  return true;
}
