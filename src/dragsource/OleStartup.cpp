#include "dragsource/DragSource.h"

namespace {

// 0 at load; each start-up counts down and each shutdown counts up.
int startupCounter = 0;

}  // namespace

void StartOleForDrags(platform::IOleSystem& oleSystem) {
  if (--startupCounter == -1) oleSystem.OleInitialize();
}

void EndOleForDrags(platform::IOleSystem& oleSystem) {
  if (++startupCounter == 0) oleSystem.OleUninitialize();
}
