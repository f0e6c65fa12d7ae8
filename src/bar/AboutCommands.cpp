// The bar's part of the About window: shown once as a splash before the bar
// itself appears, and again from the About button.
#include "about/AboutWindow.h"
#include "bar/BarWindow.h"
#include "core/BarState.h"
#include "delivery/WordVersionProbe.h"

// Runs before the bar is centred and made visible, so at start the About
// window is shown alone and the bar appears once it has closed.
// The shortcut is taken, and the bar's window published for later starts of
// the program, with the bar's window at its first show.
void Tfm_Main::FormShow(ui::TObject* /*Sender*/) {
  RegisterShortcut();
  os_.PublishInstanceWindow(Handle());
  if (barState.aboutShown) return;
  fAbout->ShowModal();
  barState.aboutShown = true;
  // Nothing can be typed before the bar shows, so Word's server is not asked
  // while the start's windows are still being made and painted.
  if (FWordProbe != nullptr) FWordProbe->Start();
}

// The space key also clicks a focused button on its release; that click is
// absorbed. The hourglass stays until the bar is activated again.
void Tfm_Main::btnAboutClick(ui::TObject* /*Sender*/) {
  if (barState.suppressButtonClick) {
    barState.suppressButtonClick = false;
    return;
  }
  Application().SetScreenCursor(ui::crHourGlass);
  fAbout->ShowModal();
}
