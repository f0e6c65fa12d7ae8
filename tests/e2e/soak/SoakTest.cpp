// A long run of what a user does with the bar, interleaved: clicks on
// changing cells typed into Notepad, cells dragged onto the drop spy, right
// presses that change a letter's case, turns (space) and size steps (plus
// and minus). Every character arrives once and in order, every drop carries
// the pressed cell's character in both formats, and what the bar holds of
// the system stays flat from the first round to the last.
//
// A round is six clicks, two drags, two right presses, a turn and a size
// step; QUORBEL_SOAK_ROUNDS sets the number of rounds, 50 by default. What
// the bar holds is read after every round: its windows (Wine counts no other
// USER objects for another process), its GDI objects (from its GDI handle
// table, as GetGuiResources answers 0 under Wine), its committed private
// memory and its working set.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cwchar>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "BarFootprint.h"
#include "E2eSupport.h"
#include "Inspector.h"
#include "SpyLog.h"
#include "SpyWindow.h"
#include "TypingBar.h"
#include "XInput.h"

namespace {

using namespace quorbel::e2e;
namespace inspect = quorbel::inspect;
namespace spy = quorbel::e2e::spy;
namespace x = quorbel::e2e::x;

enum class Action { kClick, kDrag, kRightPress, kTurn, kSizeStep };
constexpr Action kRound[] = {Action::kClick, Action::kRightPress, Action::kClick,
                             Action::kDrag,  Action::kClick,      Action::kTurn,
                             Action::kClick, Action::kRightPress, Action::kClick,
                             Action::kDrag,  Action::kClick,      Action::kSizeStep};
constexpr int kDefaultRounds = 50;
constexpr std::size_t kCellCount = 36;
// The first 33 cells hold letters; the three signs after them keep their case.
constexpr std::size_t kLetterCount = 33;
// From the preset 24 the steps go up to 36, down to 18 and back to 24.
struct SizeStep {
  const wchar_t* key;
  int cell;
};
constexpr SizeStep kSizeSteps[] = {{L"plus", 30},  {L"plus", 36},  {L"minus", 30},
                                   {L"minus", 24}, {L"minus", 18}, {L"plus", 24}};
// Flat: the windows do not change in number; GDI objects and memory stay
// within these shares of their first figures.
constexpr double kGdiTolerancePercent = 3;
constexpr double kMemoryTolerancePercent = 5;
constexpr int kReportEvery = 10;

int Rounds() {
  wchar_t text[16];
  const DWORD length = GetEnvironmentVariableW(L"QUORBEL_SOAK_ROUNDS", text, 16);
  const long rounds = length > 0 && length < 16 ? std::wcstol(text, nullptr, 10) : 0;
  return rounds > 0 ? static_cast<int>(rounds) : kDefaultRounds;
}

// The bar's outer size at a preset: 21 cells and the buttons long, two cells
// and the frame wide.
Size BarSize(int cell, bool vertical) {
  const int length = 21 * cell + 4 * (cell / 3) + 16;
  const int breadth = 2 * cell + 8;
  return vertical ? Size{breadth, length} : Size{length, breadth};
}

// A right press makes a lower-case letter upper case and any other text
// lower case.
std::wstring CaseToggled(std::wstring text) {
  std::wstring upper = text;
  CharUpperBuffW(upper.data(), static_cast<DWORD>(upper.size()));
  if (upper != text) return upper;
  CharLowerBuffW(text.data(), static_cast<DWORD>(text.size()));
  return text;
}

struct Counts {
  int clicks = 0;
  int drops = 0;
  int rightPresses = 0;
  int turns = 0;
  int sizeSteps = 0;
};

class Soak : public TypingBar {
 protected:
  void SetUp() override {
    TypingBar::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(dropSpy_.OpenDropSpy());
    Place(dropSpy_.Window(), kDropTargetPlace);
    // The window manager may have given the new window the front.
    ASSERT_TRUE(MakeLastForeground(editor_));
    for (std::size_t cell = 0; cell < kCellCount; ++cell) texts_.push_back(CellText(cell));
  }

  testing::AssertionResult Do(Action action) {
    switch (action) {
      case Action::kClick:
        return Click();
      case Action::kDrag:
        return Drag();
      case Action::kRightPress:
        return RightPress();
      case Action::kTurn:
        return Turn();
      case Action::kSizeStep:
        return StepSize();
    }
    return testing::AssertionFailure() << "no such action";
  }

  // Another cell than the one pressed before with the same button, as two
  // presses on one spot may make a double click.
  std::size_t NextCell(std::size_t count, std::size_t& previous) {
    std::size_t cell = previous;
    while (cell == previous) cell = random_() % count;
    previous = cell;
    return cell;
  }

  testing::AssertionResult Click() {
    const std::size_t cell = NextCell(kCellCount, lastLeftPress_);
    expected_ += texts_[cell];
    ++counts_.clicks;
    return ClickTyping(cell, expected_);
  }

  testing::AssertionResult Drag() {
    const std::size_t cell = NextCell(kCellCount, lastLeftPress_);
    const std::size_t from = dropSpy_.Lines().size();
    if (auto glided = PressAndGlide(cell, Centre(WindowRect(dropSpy_.Window()))); !glided) {
      return glided;
    }
    std::string line;
    if (auto entered = dropSpy_.WaitForLine(from, spy::kDragEnterLine, line); !entered) {
      return entered;
    }
    if (auto released = x::ButtonUp(); !released) return released;
    if (auto dropped = dropSpy_.WaitForLine(from, spy::kDropLine, line); !dropped) return dropped;
    const std::string expected =
        std::string(spy::kDropLine) + " " + DroppedBlocks(texts_[cell]) + " effect 1";
    if (line != expected) {
      return testing::AssertionFailure() << "the drop of " << ToUtf8(texts_[cell]) << " gave \""
                                         << line << "\", not \"" << expected << "\"";
    }
    ++counts_.drops;
    return WaitForTheDragToEnd();
  }

  testing::AssertionResult RightPress() {
    const std::size_t cell = NextCell(kLetterCount, lastRightPress_);
    texts_[cell] = CaseToggled(texts_[cell]);
    if (auto clicked = x::Click(CellCentre(cell), x::kRightButton); !clicked) return clicked;
    ++counts_.rightPresses;
    const HWND text = CellTexts()[cell];
    return PollUntil([&] { return inspect::TextOf(text) == texts_[cell]; }, kReactionTimeout,
                     "the cell's letter in its other case");
  }

  testing::AssertionResult Turn() {
    vertical_ = !vertical_;
    ++counts_.turns;
    return KeyOnBar(L"space", BarSize(CellSize(), vertical_));
  }

  testing::AssertionResult StepSize() {
    const SizeStep& step = kSizeSteps[counts_.sizeSteps % std::size(kSizeSteps)];
    ++counts_.sizeSteps;
    return KeyOnBar(step.key, BarSize(CellSize(), vertical_));
  }

  int CellSize() const {
    if (counts_.sizeSteps == 0) return 24;
    return kSizeSteps[(counts_.sizeSteps - 1) % std::size(kSizeSteps)].cell;
  }

  // The bar takes keys once the window manager has given it the focus.
  testing::AssertionResult KeyOnBar(const wchar_t* key, Size after) {
    if (auto activated = x::Activate(bar_); !activated) return activated;
    if (auto typed = x::Key(key); !typed) return typed;
    return WaitForSize(after);
  }

  static void Report(int round, const Footprint& f) {
    std::cout << "round " << round << ": " << f << "\n";
  }

  SpyWindow dropSpy_;
  std::vector<std::wstring> texts_;
  std::wstring expected_;
  Counts counts_;
  bool vertical_ = true;
  std::size_t lastLeftPress_ = kCellCount;
  std::size_t lastRightPress_ = kCellCount;
  std::minstd_rand random_{20261215};
};

TEST_F(Soak, EveryCharacterArrivesOnceInOrderEveryDropIsRightAndTheBarStaysFlat) {
  const auto started = std::chrono::steady_clock::now();
  const int rounds = Rounds();
  std::vector<Footprint> footprints;
  for (int round = 1; round <= rounds; ++round) {
    for (std::size_t i = 0; i < std::size(kRound); ++i) {
      ASSERT_TRUE(Do(kRound[i])) << "round " << round << ", action " << i + 1;
    }
    Footprint f;
    ASSERT_TRUE(ReadFootprint(f));
    footprints.push_back(f);
    if (round == 1 || round % kReportEvery == 0 || round == rounds) Report(round, f);
  }
  // A late or repeated delivery would show once a click could be due.
  ASSERT_TRUE(WaitUntilAClickIsDue());
  const std::wstring typed = Typed();
  const auto took =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - started);
  std::cout << rounds << " rounds in " << took.count() << " s: " << counts_.clicks
            << " clicks typed " << typed.size() << " characters of " << expected_.size()
            << " sent, " << counts_.drops << " drops, " << counts_.rightPresses
            << " right presses, " << counts_.turns << " turns, " << counts_.sizeSteps
            << " size steps\n";

  EXPECT_EQ(typed, expected_);
  const Footprint& first = footprints.front();
  const Footprint& last = footprints.back();
  EXPECT_EQ(last.windows, first.windows);
  EXPECT_LE(std::abs(GrowthPercent(static_cast<std::uint64_t>(first.gdiObjects),
                                   static_cast<std::uint64_t>(last.gdiObjects))),
            kGdiTolerancePercent)
      << first.gdiObjects << " GDI objects after the first round, " << last.gdiObjects
      << " after the last";
  EXPECT_LE(GrowthPercent(first.privateBytes, last.privateBytes), kMemoryTolerancePercent)
      << first.privateBytes << " private bytes after the first round, " << last.privateBytes
      << " after the last";
  EXPECT_LE(GrowthPercent(first.workingSet, last.workingSet), kMemoryTolerancePercent)
      << first.workingSet << " bytes resident after the first round, " << last.workingSet
      << " after the last";

  ASSERT_TRUE(x::Click(Centre(WindowRect(EndButton()))));
  EXPECT_TRUE(WaitForExitCode0());
}

}  // namespace
