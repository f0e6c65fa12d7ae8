// The bar's context menu: opened by a right press on the bar's body, with
// Unicode typing to turn on and off, and About and Close as the buttons.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/StartWithWindows.h"
#include "core/TypingSetting.h"
#include "support/BarFixture.h"

namespace {

using headless::BarFixture;
using Items = std::vector<std::u16string>;

// These are positions in the flat list of items that the simulated menu records, and the same
// numbers serve as picks. An item added or moved in the menu shifts every number after it, so
// these must follow.
constexpr int kTypeIntoEveryWindow = 0;
constexpr int kShortcut = 1;
constexpr int kStartWithWindows = 2;
// The alphabets' item, then its submenu's items in the order of kAlphabets.
constexpr int kAlphabet = 4;
// The submenu's items count as places of their own: the seven alphabets take 5 to 11, so the line
// lands on 12.
constexpr int kLine = 12;
constexpr int kAbout = 13;
constexpr int kClose = 14;

// Starts a bar that is shown and active, then drives the menu through a simulated right press.
// What the menu held is read back from backend.menusShown, and what a pick stored from
// os.registry.
class BarMenu : public BarFixture {
 protected:
  // Showing the bar does not by itself activate it here, so the activation is raised by hand. The
  // simulated desktop is then told which window is the bar.
  Tfm_Main& StartShown() {
    Tfm_Main& bar = Start();
    bar.Show();
    application->FormActivated(bar);
    os.desktop.bar = bar.Handle();
    return bar;
  }
  // A right press on the head strip with the pointer at a place of the screen.
  void RightPressOnTheHead(int pick) {
    // The pointer is set apart from the press's own 5, 2, which are relative to the head strip.
    // The menu opens at the pointer.
    os.desktop.cursor = {300, 200};
    // The pick must be set before the press, because the menu is shown and answered within
    // MouseDown. -1 stands for closing the menu without a pick.
    backend.popupPick = pick;
    fm_Main->lblHead->MouseDown(ui::TMouseButton::mbRight, ui::ssRight, 5, 2);
  }
  // The key under which the simulated registry's map holds the stored choice for typing into every
  // window.
  const std::u16string kValuePath =
      headless::SimPlatform::RegistryPath(kSettingsKey, kTypeIntoEveryWindowValue);
};

// Presses once on the head strip's label and once on the form itself, since each receives its own
// mouse events. Both must give the same menu, at the pointer and owned by the bar.
TEST_F(BarMenu, ARightPressOnTheBodyOpensItAtThePointerAndNoOtherPressDoes) {
  Tfm_Main& bar = StartShown();
  os.desktop.cursor = {321, 123};
  bar.lblHead->MouseDown(ui::TMouseButton::mbRight, ui::ssRight, 5, 2);
  bar.MouseDown(ui::TMouseButton::mbRight, ui::ssRight, 1, 40);
  ASSERT_EQ(backend.menusShown.size(), 2u);
  for (const auto& shown : backend.menusShown) {
    EXPECT_EQ(shown.at, (ui::TPoint{321, 123}));
    EXPECT_EQ(shown.owner, bar.Handle());
    EXPECT_EQ(shown.items,
              (Items{u"Type into every window", u"[x] Shortcut Win+Shift+Q", u"Start with Windows",
                     u"Reopen where it was", u"Alphabet", u"  [x] Russian", u"  Ukrainian",
                     u"  Belarusian", u"  Bulgarian", u"  Serbian", u"  Macedonian", u"  Kazakh",
                     u"-", u"About Quorbel - Russian", u"Close Quorbel - Russian"}));
  }

  // The left and middle buttons on the body, and a cell's right press, which
  // still changes its case.
  bar.lblHead->MouseDown(ui::TMouseButton::mbLeft, ui::ssLeft, 5, 2);
  bar.MouseDown(ui::TMouseButton::mbMiddle, ui::ssMiddle, 1, 40);
  // One press goes to a cell's text and one to another cell's panel, so both parts of a cell are
  // covered. Each turns its letter to upper case, and the count of menus stays at two.
  barState.cellTexts[33]->MouseDown(ui::TMouseButton::mbRight, ui::ssRight, 1, 1);
  barState.cellPanels[32]->MouseDown(ui::TMouseButton::mbRight, ui::ssRight, 1, 1);
  EXPECT_EQ(backend.menusShown.size(), 2u);
  EXPECT_EQ(barState.cellTexts[33]->Caption(), u"Я");
  EXPECT_EQ(barState.cellTexts[32]->Caption(), u"Ю");
}

// Starts the program afresh for each locale name and compares the top-level items. The alphabet's
// name inside the About and Close captions is translated too. A Russian locale gets the English
// texts.
TEST_F(BarMenu, ItsItemsSpeakTheInterfacesLanguage) {
  struct Case {
    std::u16string localeName;
    Items items;
  };
  const Case cases[] = {
      {u"Français (France)",
       {u"Taper dans toutes les fenêtres", u"Raccourci Win+Maj+Q", u"Démarrer avec Windows",
        u"Rouvrir là où elle était", u"Alphabet", u"-", u"A propos de Quorbel - Russe",
        u"Fermer Quorbel - Russe"}},
      {u"Italiano",
       {u"Scrivere in tutte le finestre", u"Scorciatoia Win+Maiusc+Q", u"Avviare con Windows",
        u"Riaprire dove era", u"Alfabeto", u"-", u"A proposito di Quorbel - Russo",
        u"Chiudere Quorbel - Russo"}},
      {u"Spanish (Spain)",
       {u"Escribir en todas las ventanas", u"Atajo Win+Mayús+Q", u"Iniciar con Windows",
        u"Reabrir donde estaba", u"Alfabeto", u"-", u"Acerca de Quorbel - Ruso",
        u"Cerrar Quorbel - Ruso"}},
      {u"Deutsch",
       {u"In jedes Fenster tippen", u"Tastenkürzel Win+Umschalt+Q", u"Mit Windows starten",
        u"Am alten Platz wieder öffnen", u"Alphabet", u"-", u"Über Quorbel - Russisch",
        u"Quorbel - Russisch schließen"}},
      {u"Polski (Polska)",
       {u"Pisz w każdym oknie", u"Skrót Win+Shift+Q", u"Uruchamiaj z systemem Windows",
        u"Otwieraj w poprzednim miejscu", u"Alfabet", u"-", u"O programie Quorbel - Rosyjski",
        u"Zamknij Quorbel - Rosyjski"}},
      {u"Português (Brasil)",
       {u"Digitar em todas as janelas", u"Atalho Win+Shift+Q", u"Iniciar com o Windows",
        u"Reabrir onde estava", u"Alfabeto", u"-", u"Sobre o Quorbel - Russo",
        u"Fechar Quorbel - Russo"}},
      {u"Russian",
       {u"Type into every window", u"Shortcut Win+Shift+Q", u"Start with Windows",
        u"Reopen where it was", u"Alphabet", u"-", u"About Quorbel - Russian",
        u"Close Quorbel - Russian"}},
  };
  for (const Case& c : cases) {
    // Each UTF-16 unit is cut to one char, which is enough for a trace label.
    SCOPED_TRACE(std::string(c.localeName.begin(), c.localeName.end()));
    // barState outlives the application, so it is reset or the next start would inherit the last
    // case's state. The menu records are cleared so that front() belongs to this case.
    barState = BarState{};
    backend.menusShown.clear();
    StartWithLocaleName(c.localeName);
    RightPressOnTheHead(-1);
    ASSERT_EQ(backend.menusShown.size(), 1u);
    // The alphabets' submenu has a test of its own.
    Items top;
    // Submenu items are recorded with two leading spaces, checked or not, so the prefix tells them
    // from the top level.
    for (const std::u16string& item : backend.menusShown.front().items) {
      if (!item.starts_with(u"  ")) top.push_back(item);
    }
    EXPECT_EQ(top, c.items);
    // Ends this run before the next case starts another application.
    application.reset();
  }
}

// Follows the mode through one full turn, on and then off, checking the running state and the
// stored value after each pick.
TEST_F(BarMenu, TheItemTurnsTheModeOnAndOffAndKeepsTheChoice) {
  StartShown();
  RightPressOnTheHead(kTypeIntoEveryWindow);
  EXPECT_TRUE(fm_Main->Delivery().TypeIntoEveryWindow());
  // The stored value is four bytes with the low byte first, so 1 reads as {1, 0, 0, 0}.
  EXPECT_EQ(os.registry.at(kValuePath).data, (std::vector<std::uint8_t>{1, 0, 0, 0}));

  // Shown checked now, and a click types into a window that before only
  // came forward.
  const HWND browser = os.desktop.Add(u"Chrome_WidgetWin_1", u"New Tab");
  os.desktop.foreground = browser;
  backend.AdvanceTime(400);
  barState.cellTexts[33]->MouseDown(ui::TMouseButton::mbLeft, ui::ssLeft, 1, 1);
  os.desktop.cursor = {fm_Main->ClickCorner().X + 3, fm_Main->ClickCorner().Y + 3};
  backend.AdvanceTime(200);
  // One click on the cell gives two key events. For Unicode input the character itself travels in
  // wScan.
  ASSERT_EQ(os.desktop.keys.size(), 2u);
  EXPECT_EQ(os.desktop.keys.front().key.wScan, u'я');

  RightPressOnTheHead(kTypeIntoEveryWindow);
  // The record shows the menu as it opened, before the pick acted: the item is still checked
  // although the mode is off by now.
  EXPECT_EQ(backend.menusShown.back().items.front(), u"[x] Type into every window");
  EXPECT_FALSE(fm_Main->Delivery().TypeIntoEveryWindow());
  // Turning the mode off stores a zero and does not remove the value.
  EXPECT_EQ(os.registry.at(kValuePath).data, (std::vector<std::uint8_t>{0, 0, 0, 0}));

  // The line, no pick, or a pick the menu does not have: nothing changes.
  for (const int pick : {kLine, -1, kClose + 1}) {
    RightPressOnTheHead(pick);
    EXPECT_FALSE(fm_Main->Delivery().TypeIntoEveryWindow());
  }
  // One write for turning on and one for off, so the three picks above wrote nothing.
  EXPECT_EQ(os.registryWrites, 2);
}

TEST_F(BarMenu, TheChoiceKeptIsReadAtTheNextStart) {
  StartShown();
  RightPressOnTheHead(kTypeIntoEveryWindow);
  // With the application and barState both gone, the simulated registry in os is what carries the
  // choice into the second start.
  application.reset();
  barState = BarState{};
  StartShown();
  EXPECT_TRUE(fm_Main->Delivery().TypeIntoEveryWindow());
  RightPressOnTheHead(-1);
  EXPECT_EQ(backend.menusShown.back().items.front(), u"[x] Type into every window");
}

TEST_F(BarMenu, AChoiceThatCannotBeStoredStillHoldsForTheRun) {
  StartShown();
  os.registryWritable = false;
  RightPressOnTheHead(kTypeIntoEveryWindow);
  EXPECT_TRUE(fm_Main->Delivery().TypeIntoEveryWindow());
  // The counter takes in failed attempts: it reads 1 while the registry stays empty.
  EXPECT_EQ(os.registryWrites, 1);
  EXPECT_TRUE(os.registry.empty());
  EXPECT_FALSE(application->Terminated());
}

// The item's state at each showing of the menu, and what a pick leaves in
// the Run value, from each value the user may have.
TEST_F(BarMenu, StartWithWindowsShowsAndTogglesWhatTheRunValueHoldsForThisCopy) {
  const std::u16string runPath = headless::SimPlatform::RegistryPath(kRunKey, kRunValue);
  // The quotes belong to the stored text, because the path has a space in it.
  const std::u16string ours = u"\"C:\\Program Files\\Quorbel\\quorbel.exe\"";
  struct Case {
    const char* what;
    // No value here means that the Run value is absent, in before as well as in after. That
    // differs from an empty text, which is a value that exists.
    std::optional<std::u16string> before;
    std::u16string shown;
    std::optional<std::u16string> after;
  };
  // A value counts as this copy's by its path, whatever the case of the letters, the missing
  // quotes or an argument after it. Picking the item then removes that value, while another copy's
  // value is overwritten with this one's.
  const Case cases[] = {
      {"no value", std::nullopt, u"Start with Windows", ours},
      {"this copy's value", ours, u"[x] Start with Windows", std::nullopt},
      {"this copy's, in other letters", u"c:\\program files\\quorbel\\QUORBEL.exe /unicode",
       u"[x] Start with Windows", std::nullopt},
      {"another copy's value", u"\"D:\\Old\\quorbel.exe\"", u"Start with Windows", ours},
      {"an empty value", u"", u"Start with Windows", ours},
  };
  StartShown();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The same bar serves all the cases and the value changes behind its back, so the menu has to
    // read the registry at each showing.
    os.registry.erase(runPath);
    if (c.before) os.SetText(kRunKey, kRunValue, *c.before);
    RightPressOnTheHead(kStartWithWindows);
    EXPECT_EQ(backend.menusShown.back().items[kStartWithWindows], c.shown);
    if (c.after) {
      ASSERT_TRUE(os.registry.contains(runPath));
      EXPECT_EQ(os.registry.at(runPath).type, platform::kRegSz);
      EXPECT_TRUE(ReadStartWithWindows(os, os.moduleFileName));
      // Opens the menu again without a pick, to see the new state without toggling it.
      RightPressOnTheHead(-1);
      EXPECT_EQ(backend.menusShown.back().items[kStartWithWindows], u"[x] Start with Windows");
    } else {
      EXPECT_FALSE(os.registry.contains(runPath));
      RightPressOnTheHead(-1);
      EXPECT_EQ(backend.menusShown.back().items[kStartWithWindows], u"Start with Windows");
    }
  }
}

// The second value holds two UTF-16 units, a quote and a C, low byte first, and then simply stops.
// Both values must show the item unchecked, and the pick must write over them, type included.
TEST_F(BarMenu, StartWithWindowsReadsAMalformedValueAsOffAndReplacesIt) {
  const std::u16string runPath = headless::SimPlatform::RegistryPath(kRunKey, kRunValue);
  // This copy's path as a number and without its closing null.
  const platform::RegistryValue malformed[] = {
      {platform::kRegDword, {1, 0, 0, 0}},
      {platform::kRegSz, {u8'"', 0, u8'C', 0}},
  };
  StartShown();
  for (const platform::RegistryValue& value : malformed) {
    os.registry[runPath] = value;
    RightPressOnTheHead(kStartWithWindows);
    EXPECT_EQ(backend.menusShown.back().items[kStartWithWindows], u"Start with Windows");
    EXPECT_TRUE(ReadStartWithWindows(os, os.moduleFileName));
  }
}

// Covers both directions: first turning on fails and leaves no value, then turning off fails and
// leaves the value in place. The item shows what the registry holds, not what was asked for.
TEST_F(BarMenu, AStartWithWindowsWriteThatFailsChangesNothingAndTheItemSaysSo) {
  const std::u16string runPath = headless::SimPlatform::RegistryPath(kRunKey, kRunValue);
  StartShown();
  os.registryWritable = false;
  RightPressOnTheHead(kStartWithWindows);
  EXPECT_EQ(os.registryWrites, 1);
  EXPECT_FALSE(os.registry.contains(runPath));
  RightPressOnTheHead(-1);
  EXPECT_EQ(backend.menusShown.back().items[kStartWithWindows], u"Start with Windows");

  // Writing is allowed for just one pick, so that there is a value for the next pick to fail to
  // remove.
  os.registryWritable = true;
  RightPressOnTheHead(kStartWithWindows);
  os.registryWritable = false;
  RightPressOnTheHead(kStartWithWindows);
  EXPECT_TRUE(ReadStartWithWindows(os, os.moduleFileName));
  RightPressOnTheHead(-1);
  EXPECT_EQ(backend.menusShown.back().items[kStartWithWindows], u"[x] Start with Windows");
  // The other settings stay as they were.
  EXPECT_FALSE(fm_Main->Delivery().TypeIntoEveryWindow());
  EXPECT_EQ(backend.menusShown.back().items[kShortcut], u"[x] Shortcut Win+Shift+Q");
}

TEST_F(BarMenu, AboutAndCloseDoWhatTheButtonsDoEvenAfterASpace) {
  Tfm_Main& bar = StartShown();
  bool aboutShown = false;
  // Runs while the About window is open as a modal dialog, which is when the wait cursor and the
  // disabled bar can be seen.
  backend.modalInput.push_back([&] {
    aboutShown = fAbout->Visible();
    EXPECT_EQ(backend.ScreenCursor(), ui::crHourGlass);
    EXPECT_TRUE(backend.Window(bar.Handle())->disabledByModal);
  });
  // Sets by hand the flag that absorbs a button's click after a space. A pick from the menu must
  // act in spite of it.
  barState.suppressButtonClick = true;
  RightPressOnTheHead(kAbout);
  // Also proves that the callback ran, as otherwise its own checks would be skipped unnoticed.
  EXPECT_TRUE(aboutShown);
  EXPECT_FALSE(fAbout->Visible());
  EXPECT_FALSE(application->Terminated());

  barState.suppressButtonClick = true;
  RightPressOnTheHead(kClose);
  EXPECT_TRUE(application->Terminated());
}

}  // namespace
