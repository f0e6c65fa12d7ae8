// The context menu's item that makes this copy of the program start with
// Windows, or no copy at all.
#include "bar/BarWindow.h"
#include "core/StartWithWindows.h"

// The item turns on what the Run key does not hold for this copy: another
// copy's value is replaced, this copy's is removed. A write that fails
// leaves the key as it was, and the next showing of the menu says so.
void Tfm_Main::mniStartWithWindowsClick(ui::TObject* /*Sender*/) {
  const std::u16string program = os_.GetModuleFileNameW();
  StoreStartWithWindows(os_, program, !ReadStartWithWindows(os_, program));
}
