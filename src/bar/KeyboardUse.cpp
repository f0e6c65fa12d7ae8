// The bar without the mouse: Win+Shift+Q from any window brings it forward
// with the keyboard in it and a focus cue on a cell; the arrows, Tab, Home
// and End move the cue, Enter types the cell's character into the window the
// user came from as a click does, Shift+Enter copies it as a double-click
// does, either with the stress mark after a letter when Ctrl is down too,
// and the context-menu key or Shift+F10 opens the context menu. A later
// start of the program brings the bar forward the same way.
#include "bar/BarAccessibility.h"
#include "bar/BarWindow.h"
#include "bar/CellFocusOrder.h"
#include "core/BarState.h"
#include "core/CommandLine.h"
#include "core/ShortcutSetting.h"
#include "core/TypingSetting.h"

namespace {

constexpr int kShortcutId = 1;

}  // namespace

void Tfm_Main::RegisterShortcut() {
  if (FShortcutHeld || !FShortcutWanted) return;
  FShortcutHeld = os_.RegisterHotKey(Handle(), kShortcutId, kShortcutModifiers, kShortcutKey);
  FShortcutRefused = !FShortcutHeld;
}

void Tfm_Main::UnregisterShortcut() {
  FShortcutRefused = false;
  if (!FShortcutHeld) return;
  os_.UnregisterHotKey(Handle(), kShortcutId);
  FShortcutHeld = false;
}

// The window the user is in becomes the target before the bar takes the
// activation from it, as the sampling would have made it.
void Tfm_Main::WMHotKey(int id) {
  if (id == kShortcutId) TakeKeyboard();
}

bool Tfm_Main::WMCopyData(std::uintptr_t tag, std::u16string_view text) {
  if (tag != platform::kCommandLineTag) return false;
  const TCommandLine commandLine = ReadCommandLine(text);
  if (commandLine.unicode) FDelivery.SetTypeIntoEveryWindow(true);
  if (commandLine.alphabet != nullptr) SwitchAlphabet(*commandLine.alphabet);
  TakeKeyboard();
  return true;
}

void Tfm_Main::TakeKeyboard() {
  timGetAATimer(this);
  const HWND application = Application().Handle();
  if (os_.IsIconic(application)) os_.ShowWindow(application, platform::kSwRestore);
  os_.SetForegroundWindow(Handle());
  btnNull->SetFocus();
  ShowFocusCue(FCueCell);
}

void Tfm_Main::FormKeyDown(ui::TObject* /*Sender*/, ui::TKey& Key, ui::TShiftState Shift) {
  if (FDelivery.Busy() || (Shift & ui::ssAlt) != 0) return;
  const bool shift = (Shift & ui::ssShift) != 0;
  const bool ctrl = (Shift & ui::ssCtrl) != 0;
  if (Key == ui::vkReturn) {
    Key = 0;
    if (FFocusedCell == 0) return;
    if (shift) {
      CopyCell(FFocusedCell, ctrl);
    } else {
      TypeCell(FFocusedCell, ctrl);
    }
    return;
  }
  if (ctrl) return;
  if (Key == ui::vkApps || (Key == ui::vkF10 && shift)) {
    Key = 0;
    const int k = FFocusedCell != 0 ? FFocusedCell : FCueCell;
    const int middle = FCellEdge / 2;
    PopupBarMenu(barState.cellPanels[k]->ClientToScreen({middle, middle}));
    return;
  }
  if (Key != ui::vkTab && shift) return;
  const int from = FFocusedCell != 0 ? FFocusedCell : FCueCell;
  const int to = CellAfterKey(from, Key, Shift, FVertical, BarCellCount());
  if (to == 0) return;
  Key = 0;
  // A key acts at once even while no cue shows (the bar made active by the
  // mouse or by the window manager): it moves from where the cue was, and
  // the cue shows where it lands.
  ShowFocusCue(to);
}

// Screen readers follow the cue as the keyboard's focus.
void Tfm_Main::ShowFocusCue(int k) {
  if (FFocusedCell != 0 && FFocusedCell != k) HideFocusCue();
  const bool moved = FFocusedCell != k;
  FFocusedCell = k;
  FCueCell = k;
  // The palette says how the cue looks.
  PaintCell(k, true);
  if (moved && FAccessibility != nullptr) FAccessibility->FocusMoved(k);
}

std::optional<std::intptr_t> Tfm_Main::WMGetObject(std::uintptr_t flags, std::int32_t objectId) {
  if (FAccessibility == nullptr) return std::nullopt;
  return FAccessibility->GetObject(flags, objectId);
}

void Tfm_Main::HideFocusCue() {
  if (FFocusedCell == 0) return;
  const int k = FFocusedCell;
  FFocusedCell = 0;
  PaintCell(k, false);
}

// The way of a click from the moment its timer fires: the character becomes
// the current one and goes to the remembered window.
void Tfm_Main::TypeCell(int k, bool stressMarked) {
  if (FDelivery.Busy()) return;
  FCurrentCharacter = barState.cellTexts[k]->Caption();
  FStressMarked = stressMarked;
  if (FCurrentCharacter.empty()) return;
  TypeCurrentCharacter();
}

// No click timer is armed by a key, so no insertion is there to drop.
void Tfm_Main::CopyCell(int k, bool stressMarked) {
  if (FDelivery.Busy()) return;
  FCurrentCharacter = barState.cellTexts[k]->Caption();
  FStressMarked = stressMarked;
  CopyCurrentCharacter();
}

void Tfm_Main::mniShortcutClick(ui::TObject* /*Sender*/) {
  FShortcutWanted = !FShortcutWanted;
  StoreShortcutWanted(os_, FShortcutWanted);
  if (FShortcutWanted) {
    RegisterShortcut();
  } else {
    UnregisterShortcut();
  }
}
