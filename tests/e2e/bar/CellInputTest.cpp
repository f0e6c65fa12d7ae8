// The real program's cells under the mouse: a right click turns a letter's
// case, the change-case button turns all of them, a double-click copies the
// character to the clipboard that Windows and X programs read.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "E2eSupport.h"
#include "Inspector.h"
#include "LiveBar.h"
#include "XInput.h"

namespace {

using namespace quorbel::e2e;
namespace inspect = quorbel::inspect;
namespace x = quorbel::e2e::x;

constexpr std::wstring_view kSmall = L"абвгдеёжзийклмнопрстуфхцчшщъыьэюя«»—";
constexpr std::wstring_view kCapital = L"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ«»—";
constexpr std::size_t kYa = 32;  // я, counted from 0

class LiveCells : public LiveBar {
 protected:
  std::wstring Texts() const {
    std::wstring texts;
    for (HWND text : CellTexts()) texts += inspect::TextOf(text);
    return texts;
  }
  testing::AssertionResult WaitForTexts(std::wstring_view expected) {
    testing::AssertionResult result =
        PollUntil([&] { return Texts() == expected; }, kReactionTimeout, "the cells' texts");
    if (!result) result << "; they read " << ToUtf8(Texts());
    return result;
  }
  POINT CellCentre(std::size_t index) const { return Centre(WindowRect(CellTexts()[index])); }
};

TEST_F(LiveCells, ARightClickTurnsOneLetterAndLeavesTheSigns) {
  ASSERT_EQ(CellTexts().size(), kSmall.size());
  ASSERT_TRUE(WaitForTexts(kSmall));
  std::wstring expected(kSmall);
  expected[kYa] = L'Я';
  ASSERT_TRUE(x::Click(CellCentre(kYa), x::kRightButton));
  ASSERT_TRUE(WaitForTexts(expected));
  // The signs keep their shape; the letter after them shows that the click
  // on the sign was handled.
  ASSERT_TRUE(x::Click(CellCentre(34), x::kRightButton));
  ASSERT_TRUE(x::Click(CellCentre(kYa), x::kRightButton));
  EXPECT_TRUE(WaitForTexts(kSmall));
}

TEST_F(LiveCells, TheChangeCaseButtonTurnsEveryLetter) {
  const HWND changeCase = ControlButtons()[1];
  ASSERT_TRUE(x::Click(CellCentre(0), x::kRightButton));
  ASSERT_TRUE(x::Click(Centre(WindowRect(changeCase))));
  ASSERT_TRUE(WaitForTexts(kCapital));
  ASSERT_TRUE(x::Click(Centre(WindowRect(changeCase))));
  EXPECT_TRUE(WaitForTexts(kSmall));
}

TEST_F(LiveCells, ADoubleClickPutsTheCharacterOnTheClipboard) {
  ASSERT_TRUE(x::DoubleClick(CellCentre(1)));
  ASSERT_TRUE(
      PollUntil([] { return ClipboardText() == L"б"; }, kReactionTimeout, "б on the clipboard"));
  std::string xClipboard;
  ASSERT_TRUE(PollUntil(
      [&] {
        return RunUnixProgram({L"/usr/bin/xclip", L"-o", L"-selection", L"clipboard"},
                              kReactionTimeout, &xClipboard) &&
               xClipboard == "\xD0\xB1";
      },
      kReactionTimeout, "б on the X clipboard"))
      << "it holds " << xClipboard;
}

}  // namespace
