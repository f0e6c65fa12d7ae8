// Bars of every alphabet's length, and a switch of alphabet while the bar
// runs: from the menu, from a later start's command line, and while a drag
// or a copy is under way.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "about/AboutWindow.h"
#include "bar/BarAccessibility.h"
#include "bar/CellFocusOrder.h"
#include "core/AlphabetSetting.h"
#include "core/TypingSetting.h"
#include "support/BarFixture.h"

namespace {

using headless::BarFixture;

class AlphabetSwitch : public BarFixture {
 protected:
  Tfm_Main& StartShown(std::u16string commandLine = u"quorbel.exe") {
    os.commandLine = std::move(commandLine);
    Tfm_Main& bar = Start();
    bar.Show();
    application->FormActivated(bar);
    os.desktop.bar = bar.Handle();
    return bar;
  }
  bool HandOver(std::u16string_view line) {
    return fm_Main->WMCopyData(platform::kCommandLineTag, line);
  }
  std::vector<std::u16string> Captions() const {
    std::vector<std::u16string> captions;
    for (int k = 1; k <= BarCellCount(); ++k) captions.push_back(barState.cellTexts[k]->Caption());
    return captions;
  }
  static std::vector<std::u16string> CellsOf(std::u16string_view tag) {
    const TAlphabet& alphabet = *FindAlphabet(tag);
    return {alphabet.cells.begin(), alphabet.cells.end()};
  }
  // The screen reader's view: the children's count and names.
  std::vector<std::u16string> AccessibleNames() {
    const std::optional<std::intptr_t> token = fm_Main->WMGetObject(0, com::OBJID_CLIENT);
    com::IAccessible* object = os.accessibility.ObjectOf(*token);
    com::LONG count = 0;
    object->get_accChildCount(&count);
    std::vector<std::u16string> names;
    for (com::LONG child = 1; child <= count; ++child) {
      com::VARIANT id{};
      id.vt = com::VT_I4;
      id.lVal = child;
      com::BSTR name = nullptr;
      object->get_accName(id, &name);
      names.push_back(os.accessibility.Take(name));
    }
    os.accessibility.ReleaseHandedObjects();
    return names;
  }
};

// Every cell in its own place inside the bar, the keys' ends at the last
// cell, and the screen reader's children: the cells, the head strip and
// the four buttons.
TEST_F(AlphabetSwitch, EveryLengthOfBarIsWholeInBothOrientations) {
  struct Case {
    std::u16string_view tag;
    // The last cells of the first two colour groups.
    int firstEnd, secondEnd;
  };
  for (const auto& [tag, firstEnd, secondEnd] :
       {Case{u"bg", 12, 24}, Case{u"mk", 12, 24}, Case{u"be", 12, 24}, Case{u"ru", 12, 24},
        Case{u"uk", 14, 26}, Case{u"kk", 16, 32}}) {
    SCOPED_TRACE(std::string(tag.begin(), tag.end()));
    barState = BarState{};
    Tfm_Main& bar = StartShown(u"quorbel.exe /alphabet=" + std::u16string(tag));
    const int n = static_cast<int>(FindAlphabet(tag)->cells.size());
    ASSERT_EQ(BarCellCount(), n);
    EXPECT_EQ(Captions(), CellsOf(tag));
    for (const bool vertical : {true, false}) {
      if (vertical) {
        bar.ShowBarVertical();
      } else {
        bar.ShowBarHorizontal();
      }
      std::set<std::pair<int, int>> corners;
      for (int k = 1; k <= n; ++k) {
        const ui::TPanel& panel = *barState.cellPanels[k];
        corners.insert({panel.Left(), panel.Top()});
        EXPECT_LE(panel.Left() + panel.Width(), bar.Width()) << k;
        EXPECT_LE(panel.Top() + panel.Height(), bar.Height()) << k;
        EXPECT_EQ(barState.cellTexts[k]->Hint().substr(0, barState.cellTexts[k]->Caption().size()),
                  barState.cellTexts[k]->Caption());
      }
      EXPECT_EQ(corners.size(), static_cast<std::size_t>(n));
      EXPECT_EQ(CellAfterKey(1, ui::vkEnd, 0, vertical, n), n);
      EXPECT_EQ(CellAfterKey(n, ui::vkTab, 0, vertical, n), 1);
      EXPECT_EQ(CellAfterKey(1, ui::vkTab, ui::ssShift, vertical, n), n);
      // Along the bar from the last place: nowhere further.
      EXPECT_EQ(CellAfterKey(n - 1, vertical ? ui::vkDown : ui::vkRight, 0, vertical, n), n - 1);
    }
    for (int k = 1; k <= n; ++k) {
      const ui::TColor ground = k <= firstEnd    ? ui::clWhite
                                : k <= secondEnd ? 0x00CD3232u
                                                 : ui::clRed;
      EXPECT_EQ(barState.cellTexts[k]->Color(), ground) << k;
      EXPECT_EQ(barState.cellPanels[k]->Color(), ground) << k;
    }
    std::vector<std::u16string> expected = CellsOf(tag);
    expected.push_back(barState.title);
    for (ui::TBitBtn* button : {bar.btnMini, bar.btnChangeCase, bar.btnAbout, bar.btnEnd}) {
      expected.push_back(button->Hint());
    }
    EXPECT_EQ(AccessibleNames(), expected);
    application.reset();
  }
}

TEST_F(AlphabetSwitch, AHandedOverTagRebuildsTheBarAndDropsTheWaitingClick) {
  Tfm_Main& bar = StartShown();
  const HWND notepad = os.desktop.Add(u"Notepad", u"a.txt - Notepad");
  os.desktop.Add(u"Edit", u"", notepad);
  os.desktop.foreground = notepad;
  bar.timGetAATimer(&bar);
  const std::size_t componentsBefore = bar.Controls().size();

  // A click on а waits for its timer; the switch comes first.
  barState.cellTexts[1]->MouseDown(ui::TMouseButton::mbLeft, ui::ssLeft, 1, 1);
  os.desktop.cursor = {bar.ClickCorner().X + 3, bar.ClickCorner().Y + 3};
  EXPECT_TRUE(HandOver(u"quorbel.exe \"/alphabet=uk\""));
  os.desktop.foreground = notepad;
  bar.timGetAATimer(&bar);
  os.desktop.log.clear();
  backend.AdvanceTime(400);
  EXPECT_TRUE(os.desktop.log.empty());

  EXPECT_EQ(bar.Alphabet().tag, u"uk");
  EXPECT_EQ(Captions(), CellsOf(u"uk"));
  // The old cells are gone from the window; one cell more stands in.
  EXPECT_EQ(bar.Controls().size(), componentsBefore + 1);
  EXPECT_EQ(bar.FocusedCell(), 1);
  EXPECT_EQ(bar.Caption(), u"Quorbel - Ukrainian");
  EXPECT_EQ(application->Title(), u"Quorbel - Ukrainian");
  EXPECT_EQ(bar.btnAbout->Hint(), u"About Quorbel - Ukrainian");
  EXPECT_EQ(bar.btnEnd->Hint(), u"Close Quorbel - Ukrainian");
  EXPECT_EQ(bar.btnMini->Hint(), u"Minimize Quorbel - Ukrainian");
  EXPECT_EQ(fAbout->lblTitle->Caption(), u"Quorbel - Ukrainian");
  EXPECT_NE(fAbout->Caption().find(u"Quorbel - Ukrainian"), std::u16string::npos);
  EXPECT_EQ(os.accessibility.reorderEvents, (std::vector<HWND>{bar.Handle()}));
  EXPECT_EQ(barState.cellTexts[37]->Tag(), 1);
  EXPECT_EQ(barState.cellTexts[5]->Tag(), 0);
  // The new cells take the clicks: ґ goes to Notepad.
  barState.cellTexts[5]->MouseDown(ui::TMouseButton::mbLeft, ui::ssLeft, 1, 1);
  os.desktop.cursor = {bar.ClickCorner().X + 3, bar.ClickCorner().Y + 3};
  backend.AdvanceTime(200);
  ASSERT_FALSE(os.desktop.log.empty());
  EXPECT_EQ(os.desktop.log.front(), "WM_CHAR Edit 1169");
  EXPECT_TRUE(os.registry.empty());

  // An unknown tag, or the alphabet shown, leaves the bar as it is.
  EXPECT_TRUE(HandOver(u"quorbel.exe /alphabet=xx"));
  EXPECT_TRUE(HandOver(u"quorbel.exe /alphabet=uk"));
  EXPECT_EQ(bar.Alphabet().tag, u"uk");
  EXPECT_EQ(os.accessibility.reorderEvents.size(), 1u);
}

TEST_F(AlphabetSwitch, TheMenuShowsTheNamesInTheInterfaceLanguageAndSwitches) {
  os.locales = {{0x040C, u"FRA", u"Français (France)"}};
  os.threadLocale = 0x040C;
  Tfm_Main& bar = StartShown();
  os.desktop.cursor = {300, 200};
  // Ukrainian: the second of the alphabets' submenu.
  backend.popupPick = 6;
  bar.lblHead->MouseDown(ui::TMouseButton::mbRight, ui::ssRight, 5, 2);
  EXPECT_EQ(bar.Alphabet().tag, u"uk");
  EXPECT_EQ(bar.Caption(), u"Quorbel - Ukrainien");
  EXPECT_EQ(os.registry.at(headless::SimPlatform::RegistryPath(kSettingsKey, kAlphabetValue)).type,
            platform::kRegSz);

  backend.popupPick = -1;
  bar.lblHead->MouseDown(ui::TMouseButton::mbRight, ui::ssRight, 5, 2);
  const std::vector<std::u16string>& items = backend.menusShown.back().items;
  const std::vector<std::u16string> alphabets(items.begin() + 4, items.begin() + 12);
  EXPECT_EQ(alphabets, (std::vector<std::u16string>{u"Alphabet", u"  Russe", u"  [x] Ukrainien",
                                                    u"  Biélorusse", u"  Bulgare", u"  Serbe",
                                                    u"  Macédonien", u"  Kazakh"}));
  EXPECT_EQ(items.back(), u"Fermer Quorbel - Ukrainien");
}

// The drag runs inside the press on its cell, and the copy handles the
// bar's messages while the clipboard is held: the cells stay until they end.
TEST_F(AlphabetSwitch, ASwitchWaitsForTheDragAndForTheCopy) {
  Tfm_Main& bar = StartShown();
  int cellsDuringDrag = 0;
  ole.duringDrag = [&] {
    HandOver(u"quorbel.exe /alphabet=kk");
    cellsDuringDrag = BarCellCount();
  };
  barState.cellTexts[3]->MouseDown(ui::TMouseButton::mbLeft, ui::ssLeft, 1, 1);
  EXPECT_EQ(cellsDuringDrag, 36);
  EXPECT_EQ(bar.Alphabet().tag, u"ru");
  backend.AdvanceTime(100);
  EXPECT_EQ(bar.Alphabet().tag, u"kk");
  EXPECT_EQ(BarCellCount(), 45);
  ole.duringDrag = nullptr;

  os.clipboard.heldUntil = backend.Now() + 300;
  ui::TTimer handOver(application.get());
  handOver.SetInterval(20);
  int cellsDuringCopy = 0;
  handOver.OnTimer = [&](ui::TObject*) {
    handOver.SetEnabled(false);
    HandOver(u"quorbel.exe /alphabet=bg");
    cellsDuringCopy = BarCellCount();
  };
  handOver.SetEnabled(true);
  barState.cellTexts[2]->MouseDown(ui::TMouseButton::mbLeft, ui::ssLeft, 1, 1);
  barState.cellTexts[2]->DblClick();
  EXPECT_EQ(cellsDuringCopy, 45);
  EXPECT_EQ(os.clipboard.text, u"ә");
  backend.AdvanceTime(100);
  EXPECT_EQ(bar.Alphabet().tag, u"bg");
  EXPECT_EQ(AccessibleNames().size(), 33u + 5u);
}

// On a short screen the longer bar steps down to a size that fits.
TEST_F(AlphabetSwitch, TheLongerBarFitsItsScreenAgain) {
  backend.workAreas = {{0, 0, 1280, 600}};
  Tfm_Main& bar = StartShown();
  ASSERT_LE(bar.Height(), 600);
  const int edgeBefore = bar.CellEdge();
  HandOver(u"quorbel.exe /alphabet=kk");
  EXPECT_LE(bar.Height(), 600);
  EXPECT_LT(bar.CellEdge(), edgeBefore);
  EXPECT_GE(bar.Top(), 0);
  EXPECT_LE(bar.Top() + bar.Height(), 600);
}

// The cells' designed face lacks Kazakh's own letters and the apostrophe:
// such a bar takes the first face that has them, the Russian bar keeps it.
TEST_F(AlphabetSwitch, CellsAreDrawnInAFaceThatHasTheirLetters) {
  constexpr std::u16string_view kDesigned = u"Microsoft Sans Serif";
  backend.missingGlyphs[std::u16string(kDesigned)] = u"әғқңөұүһʼ";
  const auto faces = [] {
    std::set<std::u16string> names;
    for (int k = 1; k <= BarCellCount(); ++k) names.insert(barState.cellTexts[k]->Font().Name());
    return names;
  };
  Tfm_Main& bar = StartShown();
  EXPECT_EQ(faces(), (std::set<std::u16string>{std::u16string(kDesigned)}));
  bar.SwitchAlphabet(*FindAlphabet(u"kk"));
  EXPECT_EQ(faces(), (std::set<std::u16string>{u"Tahoma"}));
  // The message font lacks them too: the next face that has them.
  backend.missingGlyphs[u"Tahoma"] = u"ʼ";
  bar.SwitchAlphabet(*FindAlphabet(u"uk"));
  EXPECT_EQ(faces(), (std::set<std::u16string>{u"Segoe UI"}));
  bar.SwitchAlphabet(*FindAlphabet(u"ru"));
  EXPECT_EQ(faces(), (std::set<std::u16string>{std::u16string(kDesigned)}));
}

}  // namespace
