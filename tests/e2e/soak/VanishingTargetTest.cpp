// The window the bar is to type into goes away in the middle of a click: it
// is closed after the bar sampled it, or its program is killed while the
// press is held or right after the release. The bar types nothing, brings
// itself forward where it found no target, holds no more windows or GDI
// objects than before, and its next click types into Notepad.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "BarFootprint.h"
#include "E2eSupport.h"
#include "TypingBar.h"
#include "XInput.h"

namespace {

using namespace std::chrono_literals;
using namespace quorbel::e2e;
namespace x = quorbel::e2e::x;

constexpr std::size_t kA = 0;   // а
constexpr std::size_t kBe = 1;  // б
constexpr std::size_t kVe = 2;  // в

enum class Vanishing { kClosedDuringThePress, kKilledDuringThePress, kKilledAfterTheRelease };

struct VanishingCase {
  const char* name;
  Vanishing how;
};

void PrintTo(const VanishingCase& c, std::ostream* os) {
  *os << c.name;
}

class VanishingTarget : public TypingBar, public testing::WithParamInterface<VanishingCase> {
 protected:
  // A second Notepad becomes the target and goes away during a click on б.
  void ClickWhileTheTargetGoes() {
    std::unique_ptr<LaunchedProcess> doomed;
    HWND doomedEditor = nullptr;
    HWND doomedEdit = nullptr;
    ASSERT_TRUE(OpenNotepad(kSecondNotepadPlace, doomed, doomedEditor, doomedEdit));
    ASSERT_TRUE(MakeLastForeground(doomedEditor));
    const auto kill = [&] {
      TerminateProcess(doomed->Handle(), 1);
      return doomed->WaitForExit(kReactionTimeout).has_value();
    };

    POINT at{};
    ASSERT_TRUE(RestOn(kBe, at));
    ASSERT_TRUE(x::ButtonDown());
    switch (GetParam().how) {
      case Vanishing::kClosedDuringThePress:
        PostMessageW(doomedEditor, WM_CLOSE, 0, 0);
        ASSERT_TRUE(PollUntil([&] { return !IsWindow(doomedEditor); }, kReactionTimeout,
                              "the second Notepad closed"));
        break;
      case Vanishing::kKilledDuringThePress:
        ASSERT_TRUE(kill());
        break;
      case Vanishing::kKilledAfterTheRelease:
        break;
    }
    ASSERT_TRUE(x::ButtonUp());
    if (GetParam().how == Vanishing::kKilledAfterTheRelease) {
      ASSERT_TRUE(kill());
    }
    // The next click, typing в, is the marker for what this one typed.
    ASSERT_TRUE(WaitOutTheClickDelay());

    ASSERT_TRUE(process_->Running());
    for (HWND cell : cells_) EXPECT_TRUE(IsWindowEnabled(cell));
    // Killed right after the release, the target may still have been there
    // when the click was due.
    if (GetParam().how != Vanishing::kKilledAfterTheRelease) {
      EXPECT_EQ(GetForegroundWindow(), bar_);
    }
  }
};

TEST_P(VanishingTarget, TheClickTypesNothingAndTheNextClickTypes) {
  std::wstring expected = L"а";
  ASSERT_TRUE(ClickTyping(kA, expected));
  // The first fault and click leave what any of them leaves behind, and the
  // first hint what the tooltip keeps; the second must add nothing to it.
  ASSERT_TRUE(ShowAHintOnce(kA));
  Footprint footprints[2];
  for (Footprint& footprint : footprints) {
    ASSERT_NO_FATAL_FAILURE(ClickWhileTheTargetGoes());
    EXPECT_EQ(Typed(), expected);
    ASSERT_TRUE(MakeLastForeground(editor_));
    expected += L"в";
    ASSERT_TRUE(ClickTyping(kVe, expected));
    ASSERT_TRUE(ReadFootprint(footprint));
  }
  EXPECT_EQ(footprints[1].windows, footprints[0].windows);
  EXPECT_EQ(footprints[1].gdiObjects, footprints[0].gdiObjects)
      << "second round: " << footprints[1] << "; first: " << footprints[0];
}

INSTANTIATE_TEST_SUITE_P(
    Faults, VanishingTarget,
    testing::Values(VanishingCase{"ClosedDuringThePress", Vanishing::kClosedDuringThePress},
                    VanishingCase{"KilledDuringThePress", Vanishing::kKilledDuringThePress},
                    VanishingCase{"KilledAfterTheRelease", Vanishing::kKilledAfterTheRelease}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
