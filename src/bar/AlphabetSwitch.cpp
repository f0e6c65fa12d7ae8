// Another alphabet on the running bar: from the menu, or from a later start
// of the program that names one on its command line.
#include "about/AboutWindow.h"
#include "bar/BarAccessibility.h"
#include "bar/BarWindow.h"
#include "core/AlphabetSetting.h"
#include "core/BarState.h"
#include "core/BarTexts.h"

void Tfm_Main::SetTitleTexts() {
  const TBarTexts& texts = BarTextsFor(barState.languageCode);
  SetCaption(barState.title);
  btnAbout->SetHint(texts.about.With(barState.title));
  btnEnd->SetHint(texts.close.With(barState.title));
  btnMini->SetHint(texts.minimize.With(barState.title));
  btnChangeCase->SetHint(std::u16string(texts.changeCaseHint));
  SetMenuTexts();
}

// The cells go while no handler of theirs runs: a drag runs inside the
// press on its cell, and a delivery handles the bar's messages while it
// waits, so a switch asked for meanwhile is left to the timer.
void Tfm_Main::SwitchAlphabet(const TAlphabet& alphabet) {
  if (FDragging || FDelivery.Busy()) {
    FPendingAlphabet = &alphabet;
    timSwitch->SetEnabled(true);
    return;
  }
  FPendingAlphabet = nullptr;
  timSwitch->SetEnabled(false);
  if (&alphabet == FAlphabet) return;

  timSendKeys->SetEnabled(false);
  FCopiedByDoubleClick = false;
  const bool cueShown = FFocusedCell != 0;
  FFocusedCell = 0;
  FCueCell = 1;
  FreeCells();
  FAlphabet = &alphabet;
  // The new cells show their letters in lower case.
  barState.upperCaseNext = true;
  BuildCells();
  SetTitleTexts();
  ApplyPalette();
  LayOutAgain();
  ResizeCells();
  FitWorkArea();
  KeepInsideWorkArea();
  if (fAbout != nullptr) fAbout->Retitle();
  if (FAccessibility != nullptr) FAccessibility->CellsChanged();
  if (cueShown) ShowFocusCue(1);
}

void Tfm_Main::timSwitchTimer(ui::TObject* /*Sender*/) {
  if (FPendingAlphabet == nullptr) {
    timSwitch->SetEnabled(false);
    return;
  }
  if (FDragging || FDelivery.Busy()) return;
  SwitchAlphabet(*FPendingAlphabet);
}

// The choice holds for this run even when it cannot be kept.
void Tfm_Main::mniAlphabetClick(const TAlphabet& alphabet) {
  SwitchAlphabet(alphabet);
  StoreKeptAlphabet(os_, alphabet);
}
