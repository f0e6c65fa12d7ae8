// The bar's context menu: Unicode typing, the system-wide shortcut, the
// start with Windows and reopening where the bar was, on or off and kept
// for the user, the alphabet, and the About and Close commands of the
// buttons.
#include "bar/BarWindow.h"
#include "core/AlphabetNames.h"
#include "core/BarState.h"
#include "core/BarTexts.h"
#include "core/StartWithWindows.h"
#include "core/TypingSetting.h"

void Tfm_Main::BuildMenu() {
  pmBar = new ui::TPopupMenu(this);
  mniTypeIntoEveryWindow = pmBar->Add(u"");
  mniShortcut = pmBar->Add(u"");
  mniStartWithWindows = pmBar->Add(u"");
  mniReopenWhereItWas = pmBar->Add(u"");
  mniAlphabet = pmBar->Add(u"");
  for (const TAlphabet& alphabet : kAlphabets) {
    ui::TMenuItem* item = mniAlphabet->Add(u"");
    item->OnClick = [this, &alphabet](ui::TObject* /*sender*/) { mniAlphabetClick(alphabet); };
    mniAlphabets.push_back(item);
  }
  pmBar->Add(u"-");
  mniAbout = pmBar->Add(u"");
  mniEnd = pmBar->Add(u"");
  const ui::TMouseEvent mouseDown = [this](ui::TObject* sender, ui::TMouseButton b,
                                           ui::TShiftState s, int x,
                                           int y) { FormMouseDown(sender, b, s, x, y); };
  OnMouseDown = mouseDown;
  lblHead->OnMouseDown = mouseDown;
  mniTypeIntoEveryWindow->OnClick = [this](ui::TObject* sender) {
    mniTypeIntoEveryWindowClick(sender);
  };
  mniShortcut->OnClick = [this](ui::TObject* sender) { mniShortcutClick(sender); };
  mniStartWithWindows->OnClick = [this](ui::TObject* sender) { mniStartWithWindowsClick(sender); };
  mniReopenWhereItWas->OnClick = [this](ui::TObject* sender) { mniReopenWhereItWasClick(sender); };
  mniAbout->OnClick = [this](ui::TObject* sender) { mniAboutClick(sender); };
  mniEnd->OnClick = [this](ui::TObject* sender) { mniEndClick(sender); };
}

void Tfm_Main::SetMenuTexts() {
  const TBarTexts& texts = BarTextsFor(barState.languageCode);
  mniTypeIntoEveryWindow->SetCaption(std::u16string(texts.typeIntoEveryWindow));
  mniShortcut->SetCaption(std::u16string(texts.shortcut));
  mniStartWithWindows->SetCaption(std::u16string(texts.startWithWindows));
  mniReopenWhereItWas->SetCaption(std::u16string(texts.reopenWhereItWas));
  mniAlphabet->SetCaption(std::u16string(texts.alphabet));
  for (std::size_t i = 0; i < mniAlphabets.size(); ++i) {
    mniAlphabets[i]->SetCaption(
        std::u16string(AlphabetName(kAlphabets[i].tag, barState.languageCode)));
  }
  mniAbout->SetCaption(texts.about.With(barState.title));
  mniEnd->SetCaption(texts.close.With(barState.title));
}

void Tfm_Main::FormMouseDown(ui::TObject* /*Sender*/, ui::TMouseButton Button,
                             ui::TShiftState /*Shift*/, int /*X*/, int /*Y*/) {
  if (Button != ui::TMouseButton::mbRight) return;
  PopupBarMenu(os_.GetCursorPos());
}

// The shortcut's item says when another program holds the shortcut.
void Tfm_Main::PopupBarMenu(ui::TPoint at) {
  const TBarTexts& texts = BarTextsFor(barState.languageCode);
  mniTypeIntoEveryWindow->SetChecked(FDelivery.TypeIntoEveryWindow());
  std::u16string shortcut(texts.shortcut);
  if (FShortcutRefused) shortcut += texts.shortcutTaken;
  mniShortcut->SetCaption(shortcut);
  mniShortcut->SetChecked(FShortcutHeld);
  mniStartWithWindows->SetChecked(ReadStartWithWindows(os_, os_.GetModuleFileNameW()));
  mniReopenWhereItWas->SetChecked(FReopenWhereItWas);
  for (std::size_t i = 0; i < mniAlphabets.size(); ++i) {
    mniAlphabets[i]->SetChecked(&kAlphabets[i] == FAlphabet);
  }
  pmBar->Popup(at.X, at.Y);
}

// The choice holds for this run even when it cannot be kept.
void Tfm_Main::mniTypeIntoEveryWindowClick(ui::TObject* /*Sender*/) {
  FDelivery.SetTypeIntoEveryWindow(!FDelivery.TypeIntoEveryWindow());
  StoreTypeIntoEveryWindow(os_, FDelivery.TypeIntoEveryWindow());
}

// As a press on the button: a click absorbed after the space key does not
// concern the menu.
void Tfm_Main::mniAboutClick(ui::TObject* Sender) {
  barState.suppressButtonClick = false;
  btnAboutClick(Sender);
}

void Tfm_Main::mniEndClick(ui::TObject* Sender) {
  barState.suppressButtonClick = false;
  btnEndClick(Sender);
}
