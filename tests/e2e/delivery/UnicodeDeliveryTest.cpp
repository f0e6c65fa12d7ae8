// Typing into every window: with the mode on, a window that the bar would
// only bring forward receives each clicked character as WM_CHAR from Unicode
// keys, while Notepad and WordPad receive what they always do; with it off,
// such a window receives nothing. The mode is turned on and off from the
// context menu of the bar's head strip and kept for the next start.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BarSettings.h"
#include "DeliveryBar.h"
#include "E2eSupport.h"
#include "Inspector.h"
#include "QuorbelWindows.h"
#include "SpyWindow.h"
#include "XInput.h"

namespace {

using namespace std::chrono_literals;
using namespace quorbel::e2e;
namespace inspect = quorbel::inspect;
namespace x = quorbel::e2e::x;

constexpr std::size_t kOpenQuote = 33;  // the cell «, counted from 0
constexpr std::size_t kDash = 35;       // the cell —
constexpr wchar_t kBrowserClass[] = L"Chrome_WidgetWin_1";
constexpr wchar_t kValueName[] = L"TypeIntoEveryWindow";

// The characters of the WM_CHAR lines among a spy's key lines.
std::vector<unsigned> CharactersOf(const std::vector<std::string>& keys) {
  std::vector<unsigned> characters;
  const std::string prefix = "WM_CHAR ";
  for (const std::string& line : keys) {
    if (line.rfind(prefix, 0) == 0) {
      characters.push_back(
          static_cast<unsigned>(std::stoul(line.substr(prefix.size()), nullptr, 16)));
    }
  }
  return characters;
}

// The bar with the mode on, off, or on for one run, and the spy a click is
// to type into.
class UnicodeBar : public DeliveryBar {
 protected:
  enum class Mode { Stored, Off, ForOneRun };

  void StartWith(Mode mode) {
    ASSERT_TRUE(
        StoreBarSetting(kValueName, mode == Mode::Stored ? std::optional<DWORD>{1} : std::nullopt));
    if (mode == Mode::ForOneRun) arguments_ = {L"/unicode"};
    DeliveryBar::SetUp();
  }
  void TearDown() override {
    EXPECT_TRUE(StoreBarSetting(kValueName, std::nullopt));
    DeliveryBar::TearDown();
  }

  // A browser-like spy translates its keys into characters, as a browser does.
  void OpenSpy(const wchar_t* className) {
    ASSERT_TRUE(spy_.Open(className, className == std::wstring_view(kBrowserClass)));
    ASSERT_TRUE(PlaceBesideBar(spy_.Window()));
    ASSERT_TRUE(MakeLastForeground(spy_.Window()));
  }

  // Clicks a cell and gives the characters the spy received as WM_CHAR.
  testing::AssertionResult ClickInto(std::size_t cell, std::vector<unsigned>& characters) {
    const std::size_t from = spy_.Lines().size();
    if (testing::AssertionResult clicked = x::Click(CellCentre(cell)); !clicked) return clicked;
    std::vector<std::string> keys;
    testing::AssertionResult delivered = DeliveredInto(spy_, from, from, keys);
    characters = CharactersOf(keys);
    return delivered;
  }

  // The head strip, above the cells.
  POINT HeadStrip() const {
    RECT client{};
    GetClientRect(bar_, &client);
    return OnBar({client.right / 2, 3});
  }

  // Opens the context menu with a right press on the head strip and waits for it.
  testing::AssertionResult OpenMenu(RECT& menu) const {
    if (testing::AssertionResult clicked = x::Click(HeadStrip(), x::kRightButton); !clicked) {
      return clicked;
    }
    HWND found = nullptr;
    testing::AssertionResult shown =
        PollUntil([&] { return (found = VisibleContextMenu(process_->Id())) != nullptr; },
                  kReactionTimeout, "the bar's context menu");
    if (shown) menu = WindowRect(found);
    return shown;
  }

  // Clicks the menu's first item (the mode) or its last (Close): with up to
  // seven items and a line, an eighth of the height from the menu's ends lies
  // within the first and the last item.
  static testing::AssertionResult PickFirst(const RECT& menu) {
    return x::Click({(menu.left + menu.right) / 2, menu.top + (menu.bottom - menu.top) / 8});
  }
  static testing::AssertionResult PickLast(const RECT& menu) {
    return x::Click({(menu.left + menu.right) / 2, menu.bottom - (menu.bottom - menu.top) / 8});
  }

  testing::AssertionResult WaitForChoice(DWORD value) const {
    return PollUntil([&] { return StoredBarSetting(kValueName) == value; }, kReactionTimeout,
                     "the choice stored as " + std::to_string(value));
  }

  SpyWindow spy_;
};

class TypingIntoEveryWindow : public UnicodeBar {
 protected:
  void SetUp() override { StartWith(Mode::Stored); }
};

class TypingAsDesigned : public UnicodeBar {
 protected:
  void SetUp() override { StartWith(Mode::Off); }
};

class TypingIntoEveryWindowForOneRun : public UnicodeBar {
 protected:
  void SetUp() override { StartWith(Mode::ForOneRun); }
};

TEST_F(TypingIntoEveryWindow, ABrowserLikeWindowReceivesEachCharacterAsWmChar) {
  OpenSpy(kBrowserClass);
  struct Case {
    std::size_t cell;
    unsigned character;
  };
  for (const Case c : {Case{kYa, 0x044F}, Case{kOpenQuote, 0x00AB}, Case{kDash, 0x2014}}) {
    SCOPED_TRACE(c.character);
    std::vector<unsigned> characters;
    ASSERT_TRUE(ClickInto(c.cell, characters));
    EXPECT_EQ(characters, std::vector<unsigned>{c.character});
    EXPECT_EQ(GetForegroundWindow(), spy_.Window());
  }
  EXPECT_NE(GetWindowLongW(bar_, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
}

TEST_F(TypingAsDesigned, ABrowserLikeWindowOnlyComesForward) {
  OpenSpy(kBrowserClass);
  for (const std::size_t cell : {kYa, kOpenQuote, kDash}) {
    const std::size_t from = spy_.Lines().size();
    ASSERT_TRUE(x::Click(CellCentre(cell)));
    std::vector<std::string> keys;
    ASSERT_TRUE(DeliveredInto(spy_, from, from, keys));
    EXPECT_EQ(keys, std::vector<std::string>{});
  }
}

TEST_F(TypingIntoEveryWindowForOneRun, WordPadReceivesTheAltCodeAsBefore) {
  OpenSpy(L"WordPadClass");
  std::vector<std::string> keys;
  ASSERT_TRUE(ClickYaInto(spy_, spy_.Lines().size(), keys));
  EXPECT_EQ(keys, AltCodeKeysOfYa());
  // The switch stores nothing.
  EXPECT_EQ(StoredBarSetting(kValueName), std::nullopt);
}

TEST_F(TypingIntoEveryWindowForOneRun, NotepadReceivesTheCharacterInItsEditAsBefore) {
  LaunchedProcess notepad(L"notepad.exe");
  ASSERT_TRUE(notepad.Started()) << notepad.StartError();
  HWND editor = nullptr;
  ASSERT_TRUE(WaitForTopLevelWindow(notepad.Id(), 30s, editor));
  const HWND edit = FindWindowExW(editor, nullptr, L"Edit", nullptr);
  ASSERT_NE(edit, nullptr);
  ASSERT_TRUE(PlaceBesideBar(editor));
  ASSERT_TRUE(MakeLastForeground(editor));
  ASSERT_TRUE(x::Click(CellCentre(kYa)));
  ASSERT_TRUE(
      PollUntil([&] { return !inspect::TextOf(edit).empty() && GetForegroundWindow() == editor; },
                kReactionTimeout, "text in Notepad, and Notepad in front"));
  // Once, as WM_CHAR to the edit: no Unicode key comes after it, before the
  // marker а typed by the next click.
  ASSERT_TRUE(WaitOutTheClickDelay());
  ASSERT_TRUE(x::Click(CellCentre(kMarker)));
  ASSERT_TRUE(PollUntil([&] { return inspect::TextOf(edit).ends_with(L'а'); }, kReactionTimeout,
                        "the marker а in Notepad"));
  EXPECT_EQ(inspect::TextOf(edit), L"яа");
}

TEST_F(TypingAsDesigned, TheHeadStripsMenuTurnsTheModeOnForThisAndLaterRunsAndOffAgain) {
  OpenSpy(kBrowserClass);
  RECT menu{};
  ASSERT_TRUE(OpenMenu(menu));
  // The release of the right press picked nothing.
  EXPECT_EQ(StoredBarSetting(kValueName), std::nullopt);
  ASSERT_TRUE(PickFirst(menu));
  ASSERT_TRUE(WaitForChoice(1));

  ASSERT_TRUE(MakeLastForeground(spy_.Window()));
  std::vector<unsigned> characters;
  ASSERT_TRUE(ClickInto(kYa, characters));
  EXPECT_EQ(characters, std::vector<unsigned>{0x044F});

  // Close from the menu, and start again: the mode is still on.
  ASSERT_TRUE(x::Activate(bar_));
  ASSERT_TRUE(OpenMenu(menu));
  ASSERT_TRUE(PickLast(menu));
  ASSERT_TRUE(WaitForExitCode0());
  DeliveryBar::SetUp();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(MakeLastForeground(spy_.Window()));
  ASSERT_TRUE(ClickInto(kDash, characters));
  EXPECT_EQ(characters, std::vector<unsigned>{0x2014});

  // And off again: the window only comes forward.
  ASSERT_TRUE(x::Activate(bar_));
  ASSERT_TRUE(OpenMenu(menu));
  ASSERT_TRUE(PickFirst(menu));
  ASSERT_TRUE(WaitForChoice(0));
  ASSERT_TRUE(MakeLastForeground(spy_.Window()));
  ASSERT_TRUE(ClickInto(kYa, characters));
  EXPECT_EQ(characters, std::vector<unsigned>{});
}

}  // namespace
