// The bar without the mouse: the shortcut, the focus cue and its keys, Enter
// and Shift+Enter through the click's and the double-click's ways, and the
// shortcut's menu item and kept choice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bar/CellFocusOrder.h"
#include "core/ShortcutSetting.h"
#include "core/TypingSetting.h"
#include "support/BarFixture.h"

namespace {

using headless::BarFixture;
using Log = std::vector<std::string>;

TEST(CellFocusOrder, KeysMoveInTheBarsOrderInBothOrientations) {
  struct Case {
    int cell;
    ui::TKey key;
    ui::TShiftState shift;
    bool vertical;
    int to;
  };
  const Case cases[] = {
      // Upright: pairs side by side, one under the other.
      {1, ui::vkRight, 0, true, 2},
      {2, ui::vkRight, 0, true, 3},
      {3, ui::vkLeft, 0, true, 2},
      {1, ui::vkDown, 0, true, 3},
      {36, ui::vkUp, 0, true, 34},
      {1, ui::vkLeft, 0, true, 1},
      {36, ui::vkRight, 0, true, 36},
      {2, ui::vkUp, 0, true, 2},
      {35, ui::vkDown, 0, true, 35},
      // Lying: pairs one over the other, side by side.
      {1, ui::vkDown, 0, false, 2},
      {2, ui::vkDown, 0, false, 3},
      {3, ui::vkUp, 0, false, 2},
      {1, ui::vkRight, 0, false, 3},
      {36, ui::vkLeft, 0, false, 34},
      {1, ui::vkUp, 0, false, 1},
      {35, ui::vkRight, 0, false, 35},
      // Tab goes on in the bar's order and wraps; Home and End.
      {1, ui::vkTab, 0, true, 2},
      {36, ui::vkTab, 0, false, 1},
      {1, ui::vkTab, ui::ssShift, true, 36},
      {20, ui::vkTab, ui::ssShift, false, 19},
      {17, ui::vkHome, 0, true, 1},
      {17, ui::vkEnd, 0, false, 36},
      // Keys that move nothing.
      {5, ui::vkReturn, 0, true, 0},
      {5, ui::vkSpace, 0, true, 0},
      {5, ui::vkEscape, 0, false, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CellAfterKey(c.cell, c.key, c.shift, c.vertical, 36), c.to)
        << "cell " << c.cell << " key " << c.key << (c.vertical ? " upright" : " lying");
  }
}

class KeyboardUse : public BarFixture {
 protected:
  // The bar shown and left, and Notepad in front with its edit child.
  Tfm_Main& StartBesideNotepad() {
    Tfm_Main& bar = Start();
    bar.Show();
    os.desktop.bar = bar.Handle();
    notepad = os.desktop.Add(u"Notepad", u"a.txt - Notepad");
    os.desktop.Add(u"Edit", u"", notepad);
    os.desktop.foreground = notepad;
    return bar;
  }
  // The shortcut pressed: the window system posts its message to the bar.
  void PressShortcut() {
    ASSERT_EQ(os.hotKeys.size(), 1u);
    fm_Main->WMHotKey(os.hotKeys.begin()->first);
  }
  void Key(ui::TKey key, ui::TShiftState shift = 0) { backend.TypeKey(key, 0, shift); }
  bool CueOn(int k) const {
    return barState.cellPanels[k]->Color() != barState.cellTexts[k]->Color();
  }
  int CuesShown() const {
    int shown = 0;
    for (int k = 1; k <= BarCellCount(); ++k) shown += CueOn(k) ? 1 : 0;
    return shown;
  }
  HWND notepad = nullptr;
};

TEST_F(KeyboardUse, TheShortcutBringsTheBarForwardAndEnterTypesIntoTheWindowTheUserCameFrom) {
  Tfm_Main& bar = StartBesideNotepad();
  ASSERT_EQ(os.hotKeys.size(), 1u);
  EXPECT_EQ(os.hotKeys.begin()->second.window, bar.Handle());
  EXPECT_EQ(os.hotKeys.begin()->second.modifiers, kModWin | kModShift | kModNoRepeat);
  EXPECT_EQ(os.hotKeys.begin()->second.key, u'Q');
  EXPECT_EQ(fm_Main->Delivery().Target(), nullptr);

  // Pressed in Notepad before any sampling: Notepad is the target all the same.
  PressShortcut();
  EXPECT_EQ(fm_Main->Delivery().Target(), notepad);
  EXPECT_EQ(os.desktop.foreground, bar.Handle());
  EXPECT_TRUE(bar.btnNull->Focused());
  EXPECT_EQ(bar.FocusedCell(), 1);
  EXPECT_TRUE(CueOn(1));

  Key(ui::vkRight);
  Key(ui::vkRight);
  EXPECT_EQ(bar.FocusedCell(), 3);
  EXPECT_EQ(CuesShown(), 1);
  os.desktop.log.clear();
  Key(ui::vkReturn);
  EXPECT_EQ(os.desktop.log, (Log{"WM_CHAR Edit 1074", "SetForegroundWindow Notepad",
                                 "SetFocus Notepad", "SetWindowPos bar topmost 0,0 0x0 19"}));
  EXPECT_EQ(bar.CurrentCharacter(), u"в");
  for (int k = 1; k <= BarCellCount(); ++k) EXPECT_TRUE(barState.cellTexts[k]->Enabled()) << k;

  // Notepad in front: the cue goes, and comes back where it was with the
  // next shortcut.
  application->DoDeactivate();
  EXPECT_EQ(bar.FocusedCell(), 0);
  EXPECT_EQ(CuesShown(), 0);
  PressShortcut();
  EXPECT_EQ(bar.FocusedCell(), 3);
}

TEST_F(KeyboardUse, ShiftEnterCopiesAndTheNextClickStillTypes) {
  Tfm_Main& bar = StartBesideNotepad();
  PressShortcut();
  Key(ui::vkEnd);
  os.desktop.log.clear();
  Key(ui::vkReturn, ui::ssShift);
  EXPECT_EQ(os.clipboard.text, u"—");
  EXPECT_TRUE(os.desktop.log.empty());
  EXPECT_EQ(os.desktop.foreground, bar.Handle());

  // No click was pending: the next one is not taken for a double-click's.
  barState.cellTexts[2]->MouseDown(ui::TMouseButton::mbLeft, ui::ssLeft, 1, 1);
  os.desktop.cursor = {fm_Main->ClickCorner().X + 3, fm_Main->ClickCorner().Y + 3};
  backend.AdvanceTime(200);
  ASSERT_FALSE(os.desktop.log.empty());
  EXPECT_EQ(os.desktop.log.front(), "WM_CHAR Edit 1073");
}

TEST_F(KeyboardUse, TheKeysWorkInTheLyingBarAndLeaveOthersAlone) {
  Tfm_Main& bar = StartBesideNotepad();
  PressShortcut();
  backend.TypeKey(ui::vkSpace, u' ');
  ASSERT_FALSE(fm_Main->Vertical());
  os.desktop.log.clear();
  Key(ui::vkRight);
  Key(ui::vkDown);
  EXPECT_EQ(bar.FocusedCell(), 4);
  // With Ctrl or Alt, or Shift on an arrow, the keys are not the bar's.
  Key(ui::vkRight, ui::ssCtrl);
  Key(ui::vkHome, ui::ssAlt);
  Key(ui::vkDown, ui::ssShift);
  Key(ui::vkReturn, ui::ssAlt);
  EXPECT_EQ(bar.FocusedCell(), 4);
  EXPECT_TRUE(os.desktop.log.empty());
  // Tab and Shift+Tab, and the first key after the cue went moves on from
  // where it was.
  Key(ui::vkTab);
  Key(ui::vkTab, ui::ssShift);
  Key(ui::vkTab, ui::ssShift);
  EXPECT_EQ(bar.FocusedCell(), 3);
  application->DoDeactivate();
  Key(ui::vkRight);
  EXPECT_EQ(bar.FocusedCell(), 5);
  // Enter without a cue types nothing; Esc still ends the program (the
  // first one's click is absorbed after the space).
  application->DoDeactivate();
  Key(ui::vkReturn);
  EXPECT_TRUE(os.desktop.log.empty());
  backend.TypeKey(ui::vkEscape, u'\x1b');
  backend.TypeKey(ui::vkEscape, u'\x1b');
  EXPECT_TRUE(application->Terminated());
}

// The bar made active again without the shortcut (by the mouse, or by the
// window manager as Alt+Tab does) shows no cue; the first key acts at once
// from where the cue was, and the cue shows where it lands.
TEST_F(KeyboardUse, WhileNoCueShowsTheFirstKeyActsAtOnce) {
  struct Case {
    ui::TKey key;
    ui::TShiftState shift;
    int to;
  };
  const Case cases[] = {
      {ui::vkHome, 0, 1}, {ui::vkEnd, 0, 36}, {ui::vkRight, 0, 4},
      {ui::vkDown, 0, 5}, {ui::vkTab, 0, 4},  {ui::vkTab, ui::ssShift, 2},
  };
  Tfm_Main& bar = StartBesideNotepad();
  PressShortcut();
  for (const Case& c : cases) {
    Key(ui::vkHome);
    Key(ui::vkRight);
    Key(ui::vkRight);
    ASSERT_EQ(bar.FocusedCell(), 3);
    application->DoDeactivate();
    ASSERT_EQ(CuesShown(), 0);
    Key(c.key, c.shift);
    EXPECT_EQ(bar.FocusedCell(), c.to) << "key " << c.key;
    EXPECT_TRUE(CueOn(c.to)) << "key " << c.key;
    EXPECT_EQ(CuesShown(), 1) << "key " << c.key;
  }

  // The cue left on в: Home, Right, Right, Enter types в.
  Key(ui::vkRight);
  ASSERT_EQ(bar.FocusedCell(), 3);
  application->DoDeactivate();
  os.desktop.log.clear();
  Key(ui::vkHome);
  Key(ui::vkRight);
  Key(ui::vkRight);
  Key(ui::vkReturn);
  ASSERT_FALSE(os.desktop.log.empty());
  EXPECT_EQ(os.desktop.log.front(), "WM_CHAR Edit 1074");
}

TEST_F(KeyboardUse, TheMenuKeyAndShiftF10OpenTheMenuAtTheCell) {
  Tfm_Main& bar = StartBesideNotepad();
  PressShortcut();
  Key(ui::vkDown);
  const ui::TPoint corner = barState.cellPanels[3]->ClientToScreen({0, 0});
  const ui::TPoint middle{corner.X + 12, corner.Y + 12};
  backend.popupPick = -1;
  Key(ui::vkApps);
  Key(ui::vkF10, ui::ssShift);
  Key(ui::vkF10);
  ASSERT_EQ(backend.menusShown.size(), 2u);
  for (const auto& shown : backend.menusShown) {
    EXPECT_EQ(shown.at, middle);
    EXPECT_EQ(shown.owner, bar.Handle());
  }
}

class ShortcutItem : public KeyboardUse {
 protected:
  static constexpr int kShortcutItem = 1;
  std::u16string ItemAfterMenu() {
    backend.popupPick = -1;
    fm_Main->lblHead->MouseDown(ui::TMouseButton::mbRight, ui::ssRight, 5, 2);
    return backend.menusShown.back().items[kShortcutItem];
  }
  void PickItem() {
    backend.popupPick = kShortcutItem;
    fm_Main->lblHead->MouseDown(ui::TMouseButton::mbRight, ui::ssRight, 5, 2);
  }
  const std::u16string kValuePath =
      headless::SimPlatform::RegistryPath(kSettingsKey, kShortcutValue);
};

TEST_F(ShortcutItem, TurnsTheShortcutOffAndOnAndKeepsTheChoice) {
  StartBesideNotepad();
  EXPECT_EQ(ItemAfterMenu(), u"[x] Shortcut Win+Shift+Q");
  PickItem();
  EXPECT_TRUE(os.hotKeys.empty());
  EXPECT_EQ(os.registry.at(kValuePath).data, (std::vector<std::uint8_t>{0, 0, 0, 0}));
  EXPECT_EQ(ItemAfterMenu(), u"Shortcut Win+Shift+Q");

  // Off at the next start.
  application.reset();
  barState = BarState{};
  StartBesideNotepad();
  EXPECT_TRUE(os.hotKeys.empty());
  PickItem();
  EXPECT_EQ(os.hotKeys.size(), 1u);
  EXPECT_EQ(os.registry.at(kValuePath).data, (std::vector<std::uint8_t>{1, 0, 0, 0}));
  EXPECT_EQ(ItemAfterMenu(), u"[x] Shortcut Win+Shift+Q");
}

TEST_F(ShortcutItem, AMalformedValueLeavesItOn) {
  const platform::RegistryValue values[] = {
      {platform::kRegDword, {1, 0, 0, 0}},
      {platform::kRegDword, {0, 0}},
      {platform::kRegDword, {0, 0, 0, 0, 0}},
      {1, {0, 0, 0, 0}},
      {platform::kRegDword, {}},
  };
  for (const platform::RegistryValue& value : values) {
    os.registry[kValuePath] = value;
    EXPECT_TRUE(ReadShortcutWanted(os));
  }
  os.registry[kValuePath] = {platform::kRegDword, {0, 0, 0, 0}};
  EXPECT_FALSE(ReadShortcutWanted(os));
}

TEST_F(ShortcutItem, TakenByAnotherProgramTheItemSaysSoAndTheBarRunsOn) {
  os.takenKeys.push_back({nullptr, kModWin | kModShift, u'Q'});
  Tfm_Main& bar = StartBesideNotepad();
  EXPECT_TRUE(os.hotKeys.empty());
  EXPECT_TRUE(bar.Visible());
  EXPECT_EQ(ItemAfterMenu(), u"Shortcut Win+Shift+Q (taken by another program)");
  // Turned off, it no longer says so; a failing write changes nothing else.
  os.registryWritable = false;
  PickItem();
  EXPECT_EQ(ItemAfterMenu(), u"Shortcut Win+Shift+Q");
  // Asked again while still taken, it says so again; once free, it is held.
  PickItem();
  EXPECT_EQ(ItemAfterMenu(), u"Shortcut Win+Shift+Q (taken by another program)");
  os.takenKeys.clear();
  PickItem();
  PickItem();
  EXPECT_EQ(ItemAfterMenu(), u"[x] Shortcut Win+Shift+Q");
  // A shortcut message of another id does nothing.
  os.desktop.foreground = notepad;
  bar.WMHotKey(7);
  EXPECT_EQ(os.desktop.foreground, notepad);
  EXPECT_EQ(bar.FocusedCell(), 0);
}

TEST_F(KeyboardUse, TheShortcutRestoresAMinimisedBar) {
  Tfm_Main& bar = StartBesideNotepad();
  bar.btnMini->Click();
  ASSERT_TRUE(backend.Window(application->Handle())->minimized);
  PressShortcut();
  EXPECT_FALSE(backend.Window(application->Handle())->minimized);
  EXPECT_EQ(os.desktop.foreground, bar.Handle());
}

}  // namespace
