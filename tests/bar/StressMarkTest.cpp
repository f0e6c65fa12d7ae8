#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/ComTypes.h"
#include "support/BarFixture.h"

namespace {

using headless::BarFixture;
using Log = std::vector<std::string>;

constexpr int kA = 1;  // а
const std::string kTopmost = "SetWindowPos bar topmost 0,0 0x0 19";

// One key event as the tests read it: the key, and whether it is a release.
struct Key {
  std::uint16_t vk;
  bool up;
  friend bool operator==(const Key&, const Key&) = default;
};

std::ostream& operator<<(std::ostream& os, const Key& k) {
  return os << std::hex << "vk " << k.vk << (k.up ? " up" : " down");
}

class StressMark : public BarFixture {
 protected:
  Tfm_Main& StartWithTarget(const char16_t* className, bool withEdit = false) {
    Tfm_Main& bar = Start();
    os.desktop.bar = bar.Handle();
    target = os.desktop.Add(className, u"Document");
    if (withEdit) os.desktop.Add(u"Edit", u"", target);
    os.desktop.foreground = target;
    bar.timGetAATimer(&bar);
    return bar;
  }
  void Press(int k, ui::TShiftState shift) {
    barState.cellTexts[k]->MouseDown(ui::TMouseButton::mbLeft, ui::ssLeft | shift, 1, 1);
  }
  // A click on cell k, fired after the timer's 200 ms with the pointer on it.
  void Click(int k, ui::TShiftState shift) {
    Press(k, shift);
    const ui::TPoint corner = barState.cellPanels[k]->ClientToScreen({0, 0});
    os.desktop.cursor = {corner.X + 3, corner.Y + 3};
    backend.AdvanceTime(200);
  }
  // The keyboard keys sent (not the Unicode ones), in order.
  std::vector<Key> VirtualKeys() const {
    std::vector<Key> keys;
    for (const headless::SentKey& k : os.desktop.keys) {
      if ((k.key.dwFlags & platform::kKeyEventFUnicode) != 0) continue;
      keys.push_back({k.key.wVk, (k.key.dwFlags & platform::kKeyEventFKeyUp) != 0});
    }
    return keys;
  }
  // The digits of the Alt codes sent, the codes apart.
  std::string AltCodes() const {
    std::string codes;
    for (const Key& k : VirtualKeys()) {
      if (k.up) continue;
      if (k.vk == platform::kVkMenu) {
        codes += codes.empty() ? "" : " ";
      } else if (k.vk >= platform::kVkNumpad0 && k.vk <= platform::kVkNumpad0 + 9) {
        codes += static_cast<char>('0' + (k.vk - platform::kVkNumpad0));
      }
    }
    return codes;
  }
  HWND target = nullptr;
};

// Ctrl held by the user from the press until the keys go out: it is let go
// of before any Alt or Unicode key, and no Ctrl goes down in what is sent.
TEST_F(StressMark, ACtrlClickOnALetterDeliversItAndTheMarkWithCtrlLetGo) {
  struct Case {
    const char16_t* className;
    bool withEdit;
    bool typeIntoEveryWindow;
    Log log;
    std::string altCodes;
    std::vector<char16_t> unicodeKeys;
  };
  const auto forward = [](const std::string& name) {
    return Log{"SetForegroundWindow " + name, "SetFocus " + name, kTopmost};
  };
  const Case cases[] = {
      {u"Notepad",
       true,
       false,
       {"WM_CHAR Edit 1072", "WM_CHAR Edit 769", "SetForegroundWindow Notepad", "SetFocus Notepad",
        kTopmost},
       "",
       {}},
      {u"WordPadClass", false, false, forward("WordPadClass"), "01072 0769", {}},
      {u"OpusApp", false, false, forward("OpusApp"), "01072 0769", {}},
      {u"Chrome_WidgetWin_1",
       false,
       true,
       forward("Chrome_WidgetWin_1"),
       "",
       {u'а', u'а', u'\u0301', u'\u0301'}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(
        std::string(c.className, c.className + std::char_traits<char16_t>::length(c.className)));
    barState = BarState{};
    os.desktop = {};
    os.desktop.messageRounds = [this] { return backend.messageRounds; };
    StartWithTarget(c.className, c.withEdit);
    fm_Main->Delivery().SetWordTakesAltCodes(true);
    fm_Main->Delivery().SetTypeIntoEveryWindow(c.typeIntoEveryWindow);
    os.desktop.heldKeys = {platform::kVkLControl};
    Click(kA, ui::ssCtrl);
    EXPECT_EQ(os.desktop.log, c.log);
    EXPECT_EQ(AltCodes(), c.altCodes);
    std::vector<char16_t> unicode;
    for (const headless::SentKey& k : os.desktop.keys) {
      if ((k.key.dwFlags & platform::kKeyEventFUnicode) != 0) unicode.push_back(k.key.wScan);
    }
    EXPECT_EQ(unicode, c.unicodeKeys);
    const std::vector<Key> keys = VirtualKeys();
    if (c.withEdit) {
      // Messages to the edit child need no keys, and Ctrl stays as it is.
      EXPECT_TRUE(keys.empty());
      EXPECT_EQ(os.desktop.heldKeys, std::vector<std::uint16_t>{platform::kVkLControl});
    } else {
      ASSERT_FALSE(keys.empty());
      EXPECT_EQ(keys.front(), (Key{platform::kVkLControl, true}));
      EXPECT_EQ(os.desktop.keys.front().call, 1);
      for (std::size_t i = 1; i < keys.size(); ++i) {
        EXPECT_NE(keys[i].vk, platform::kVkLControl) << i;
        EXPECT_NE(keys[i].vk, platform::kVkRControl) << i;
      }
      EXPECT_TRUE(os.desktop.heldKeys.empty());
    }
    if (c.typeIntoEveryWindow) {
      // The letter and its mark in one call, after the release's.
      EXPECT_EQ(os.desktop.sendInputCalls, 2);
    }
    EXPECT_EQ(fm_Main->CurrentCharacter(), u"а");
    application.reset();
  }
}

TEST_F(StressMark, CtrlOnAQuotationMarkOrTheDashAndAPlainClickDeliverTheCellAlone) {
  StartWithTarget(u"WordPadClass");
  struct Case {
    int cell;
    ui::TShiftState shift;
    std::string altCodes;
  };
  const Case cases[] = {
      {34, ui::ssCtrl, "0171"}, {35, ui::ssCtrl, "0187"},   {36, ui::ssCtrl, "08212"},
      {kA, 0, "01072"},         {kA, ui::ssShift, "01072"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    os.desktop.keys.clear();
    Click(c.cell, c.shift);
    EXPECT_EQ(AltCodes(), c.altCodes);
  }
}

// The press decides: Ctrl gone by the time the click fires still marks it,
// and Ctrl pressed after a plain press does not.
TEST_F(StressMark, TheCtrlStateAtThePressDecides) {
  StartWithTarget(u"WordPadClass");
  os.desktop.heldKeys = {platform::kVkRControl};
  Press(kA, ui::ssCtrl);
  os.desktop.heldKeys.clear();
  const ui::TPoint corner = barState.cellPanels[kA]->ClientToScreen({0, 0});
  os.desktop.cursor = {corner.X + 3, corner.Y + 3};
  backend.AdvanceTime(200);
  EXPECT_EQ(AltCodes(), "01072 0769");

  os.desktop.keys.clear();
  Press(kA, 0);
  os.desktop.heldKeys = {platform::kVkRControl};
  backend.AdvanceTime(200);
  EXPECT_EQ(AltCodes(), "01072");
  EXPECT_EQ(VirtualKeys().front(), (Key{platform::kVkRControl, true}));
}

TEST_F(StressMark, ADoubleClickAndADragBegunWithCtrlCarryTheLetterAndTheMark) {
  StartWithTarget(u"WordPadClass");
  Press(kA, ui::ssCtrl);
  barState.cellTexts[kA]->DblClick();
  EXPECT_EQ(os.clipboard.text, u"а\u0301");
  backend.AdvanceTime(200);
  EXPECT_TRUE(os.desktop.keys.empty());

  // A double-click begun without Ctrl copies the letter alone.
  Press(kA, 0);
  barState.cellTexts[kA]->DblClick();
  EXPECT_EQ(os.clipboard.text, u"а");

  ole.dropTarget.dropEffect = com::DROPEFFECT_COPY;
  ole.dropTarget.requests = {
      {com::CF_UNICODETEXT, nullptr, com::DVASPECT_CONTENT, -1, com::TYMED_HGLOBAL}};
  const std::size_t drags = ole.drags.size();
  Press(kA, ui::ssCtrl);
  ASSERT_EQ(ole.drags.size(), drags + 1);
  ASSERT_EQ(ole.drags.back().received.size(), 1u);
  EXPECT_EQ(ole.drags.back().received[0].bytes,
            (std::vector<std::uint8_t>{0x30, 0x04, 0x01, 0x03, 0, 0}));
  Press(kA, 0);
  ASSERT_EQ(ole.drags.back().received.size(), 1u);
  EXPECT_EQ(ole.drags.back().received[0].bytes, (std::vector<std::uint8_t>{0x30, 0x04, 0, 0}));
}

TEST_F(StressMark, CtrlEnterTypesAndCtrlShiftEnterCopiesWithTheMark) {
  Tfm_Main& bar = StartWithTarget(u"WordPadClass");
  bar.Show();
  // The shortcut brings the bar forward with the cue on cell а.
  ASSERT_EQ(os.hotKeys.size(), 1u);
  bar.WMHotKey(os.hotKeys.begin()->first);
  ASSERT_EQ(bar.FocusedCell(), kA);
  backend.TypeKey(ui::vkReturn, 0, ui::ssCtrl);
  EXPECT_EQ(AltCodes(), "01072 0769");
  backend.TypeKey(ui::vkReturn, 0, ui::ssCtrl | ui::ssShift);
  EXPECT_EQ(os.clipboard.text, u"а\u0301");

  // Enter alone, and the screen reader's default action, without.
  os.desktop.keys.clear();
  bar.WMHotKey(os.hotKeys.begin()->first);
  backend.TypeKey(ui::vkReturn, 0, 0);
  EXPECT_EQ(AltCodes(), "01072");
  os.desktop.keys.clear();
  static_cast<AccessibleBar&>(bar).TypeCellAsEnterDoes(kA);
  EXPECT_EQ(AltCodes(), "01072");
}

}  // namespace
