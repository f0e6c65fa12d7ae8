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
// table, as GetGuiResources answers 0 under Wine), its threads, its
// committed private memory and its working set.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <iostream>
#include <map>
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
// The bar starts no thread. The system serves the drop spy's calls into the
// bar's data object on worker threads of its own in the bar's process, and
// once two calls have overlapped it may keep a second worker to the end. A
// thread's stacks take some 3 MB under Wine, more than the memory's
// tolerance: memory is compared between the first and the last footprint
// that held as many threads.
constexpr int kSpareWorkers = 1;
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

using Clock = std::chrono::steady_clock;

// How many actions of a kind were done, and the time they took.
struct Tally {
  int done = 0;
  Clock::duration took{};
};

std::string Seconds(Clock::duration d) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f s",
                std::chrono::duration_cast<std::chrono::duration<double>>(d).count());
  return text;
}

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
    const Clock::time_point started = Clock::now();
    testing::AssertionResult done = testing::AssertionFailure() << "no such action";
    switch (action) {
      case Action::kClick:
        done = Click();
        break;
      case Action::kDrag:
        done = Drag();
        break;
      case Action::kRightPress:
        done = RightPress();
        break;
      case Action::kTurn:
        done = Turn();
        break;
      case Action::kSizeStep:
        done = StepSize();
        break;
    }
    Tally& tally = tallies_[static_cast<std::size_t>(action)];
    tally.took += Clock::now() - started;
    if (done) ++tally.done;
    return done;
  }

  const Tally& Of(Action action) const { return tallies_[static_cast<std::size_t>(action)]; }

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
    return WaitForTheDragToEnd();
  }

  testing::AssertionResult RightPress() {
    const std::size_t cell = NextCell(kLetterCount, lastRightPress_);
    texts_[cell] = CaseToggled(texts_[cell]);
    POINT at{};
    if (auto rests = RestOn(cell, at); !rests) return rests;
    if (auto clicked = x::Click(at, x::kRightButton); !clicked) return clicked;
    const HWND text = cells_[cell];
    return PollUntil([&] { return inspect::TextOf(text) == texts_[cell]; }, kReactionTimeout,
                     "the cell's letter in its other case");
  }

  testing::AssertionResult Turn() {
    vertical_ = !vertical_;
    return KeyOnBar(L"space", BarSize(CellSize(), vertical_));
  }

  testing::AssertionResult StepSize() {
    const SizeStep& step = kSizeSteps[sizeSteps_ % std::size(kSizeSteps)];
    ++sizeSteps_;
    return KeyOnBar(step.key, BarSize(CellSize(), vertical_));
  }

  int CellSize() const {
    if (sizeSteps_ == 0) return 24;
    return kSizeSteps[(sizeSteps_ - 1) % std::size(kSizeSteps)].cell;
  }

  // The bar takes keys once the window manager has given it the focus. It
  // takes its new size before its cells do theirs.
  testing::AssertionResult KeyOnBar(const wchar_t* key, Size after) {
    if (auto activated = x::Activate(bar_); !activated) return activated;
    if (auto typed = x::Key(key); !typed) return typed;
    if (auto sized = WaitForSize(after); !sized) return sized;
    const int cell = CellSize();
    return PollUntil(
        [&] {
          const RECT bar = WindowRect(bar_);
          for (HWND text : cells_) {
            const RECT panel = WindowRect(GetParent(text));
            RECT inside{};
            if (SizeOf(panel) != Size{cell, cell} || !IntersectRect(&inside, &panel, &bar) ||
                !EqualRect(&inside, &panel)) {
              return false;
            }
          }
          return true;
        },
        kReactionTimeout, "every cell in its new place and size");
  }

  static void Report(int round, const Footprint& f) {
    std::cout << "round " << round << ": " << f << "\n";
  }

  SpyWindow dropSpy_;
  std::vector<std::wstring> texts_;
  std::wstring expected_;
  Tally tallies_[5];
  bool vertical_ = true;
  std::size_t sizeSteps_ = 0;
  std::size_t lastLeftPress_ = kCellCount;
  std::size_t lastRightPress_ = kCellCount;
  std::minstd_rand random_{20261215};
};

TEST_F(Soak, EveryCharacterArrivesOnceInOrderEveryDropIsRightAndTheBarStaysFlat) {
  const Clock::time_point started = Clock::now();
  const int rounds = Rounds();
  std::vector<Footprint> footprints;
  for (int round = 1; round <= rounds; ++round) {
    for (std::size_t i = 0; i < std::size(kRound); ++i) {
      const testing::AssertionResult done = Do(kRound[i]);
      if (!done) SaveScreenshot("soak-failure");
      ASSERT_TRUE(done) << "round " << round << ", action " << i + 1;
    }
    Footprint f;
    ASSERT_TRUE(ReadFootprint(f));
    footprints.push_back(f);
    if (round == 1 || round % kReportEvery == 0 || round == rounds) Report(round, f);
  }
  // A late or repeated delivery would land before the last click's character,
  // the marker, which must then be all that follows what was sent.
  ASSERT_TRUE(WaitOutTheClickDelay());
  ASSERT_TRUE(Do(Action::kClick)) << "the marker click";
  const std::wstring typed = Typed();
  std::cout << rounds << " rounds in " << Seconds(Clock::now() - started) << "\n"
            << Of(Action::kClick).done << " clicks in " << Seconds(Of(Action::kClick).took) << ": "
            << expected_.size() << " characters sent, " << typed.size() << " in Notepad\n"
            << Of(Action::kDrag).done << " drops in " << Seconds(Of(Action::kDrag).took) << "\n"
            << Of(Action::kRightPress).done << " right presses in "
            << Seconds(Of(Action::kRightPress).took) << "\n"
            << Of(Action::kTurn).done << " turns in " << Seconds(Of(Action::kTurn).took) << "\n"
            << Of(Action::kSizeStep).done << " size steps in "
            << Seconds(Of(Action::kSizeStep).took) << "\n";

  EXPECT_EQ(typed, expected_);
  const Footprint& first = footprints.front();
  const Footprint& last = footprints.back();
  EXPECT_EQ(last.windows, first.windows);
  EXPECT_LE(std::abs(GrowthPercent(static_cast<std::uint64_t>(first.gdiObjects),
                                   static_cast<std::uint64_t>(last.gdiObjects))),
            kGdiTolerancePercent)
      << first.gdiObjects << " GDI objects after the first round, " << last.gdiObjects
      << " after the last";
  EXPECT_LE(last.threads, first.threads + kSpareWorkers)
      << first.threads << " threads after the first round, " << last.threads << " after the last";
  std::map<int, std::pair<const Footprint*, const Footprint*>> spans;
  for (const Footprint& f : footprints) {
    const auto [span, added] = spans.try_emplace(f.threads, &f, &f);
    span->second.second = &f;
  }
  for (const auto& [threads, span] : spans) {
    const Footprint& from = *span.first;
    const Footprint& to = *span.second;
    EXPECT_LE(GrowthPercent(from.privateBytes, to.privateBytes), kMemoryTolerancePercent)
        << "with " << threads << " threads: " << from.privateBytes << " private bytes at first, "
        << to.privateBytes << " at last";
    EXPECT_LE(GrowthPercent(from.workingSet, to.workingSet), kMemoryTolerancePercent)
        << "with " << threads << " threads: " << from.workingSet << " bytes resident at first, "
        << to.workingSet << " at last";
  }

  ASSERT_TRUE(x::Click(Centre(WindowRect(EndButton()))));
  EXPECT_TRUE(WaitForExitCode0());
}

}  // namespace
