// The bar's part of the About window: shown once as a splash before the bar
// itself appears, and again from the About button.
#include "about/uAbout.h"
#include "bar/QuorbelMain.h"
#include "core/BarState.h"

namespace {

// Shows the About window modally. While it is shown it is the foreground
// window, which the target sampling records; but it is no window to type
// into, so the target it had before comes back.
void ShowAboutModally() {
  const HWND target = barState.hwndTarget;
  fAbout->ShowModal();
  if (barState.hwndTarget == fAbout->Handle()) barState.hwndTarget = target;
}

}  // namespace

// Runs before the bar is centred and made visible, so at start the About
// window is shown alone and the bar appears once it has closed.
void Tfm_Main::FormShow(ui::TObject* /*Sender*/) {
  if (barState.blnAboutShown) return;
  ShowAboutModally();
  barState.blnAboutShown = true;
}

// The space key also clicks a focused button on its release; that click is
// absorbed. The hourglass stays until the bar is activated again.
void Tfm_Main::btnAboutClick(ui::TObject* /*Sender*/) {
  if (barState.blnSuppressClick) {
    barState.blnSuppressClick = false;
    return;
  }
  Application().SetScreenCursor(ui::crHourGlass);
  ShowAboutModally();
}
