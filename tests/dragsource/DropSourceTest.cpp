/*
 * Checks what DropSource answers to the two questions of a drag: whether to go on, and which
 * cursors to show. It hands both to its hook, so the tests run it with a plain DragHook for the
 * default answers, with no hook for the fallback, and with RecordingHook to see arguments and
 * answers pass through unchanged. Where a hook is used it is declared before the source, so the
 * source is released first.
 */
#include <gtest/gtest.h>

#include <vector>

#include "dragsource/DragSource.h"
#include "dragsource/DragTestSupport.h"

namespace {

using dragtest::ComRef;
using dragtest::OleTest;

// Key state bits besides MK_LBUTTON, mixed into the cases to show that they do not sway the
// answer.
constexpr com::DWORD kRightButton = 0x0002;
constexpr com::DWORD kShift = 0x0004;
constexpr com::DWORD kControl = 0x0008;
constexpr com::DWORD kMiddleButton = 0x0010;

using DropSourceTest = OleTest;

TEST_F(DropSourceTest, EscapeCancelsReleasingTheLeftButtonDropsHoldingItGoesOn) {
  DragHook hook(nullptr, ole);
  ComRef<com::IDropSource> source(new DropSource(&hook));
  struct Case {
    // The case with -1 shows that pressed means nonzero, not just 1. Escape wins over the buttons:
    // {1, 0} cancels although the left button is up.
    com::BOOL escape;
    com::DWORD keys;
    com::HRESULT expected;
  };
  const Case cases[] = {
      {1, com::MK_LBUTTON, com::DRAGDROP_S_CANCEL},
      {1, 0, com::DRAGDROP_S_CANCEL},
      {-1, com::MK_LBUTTON | kShift, com::DRAGDROP_S_CANCEL},
      {0, 0, com::DRAGDROP_S_DROP},
      {0, kRightButton, com::DRAGDROP_S_DROP},
      {0, kRightButton | kMiddleButton | kShift | kControl, com::DRAGDROP_S_DROP},
      {0, com::MK_LBUTTON, com::S_OK},
      {0, com::MK_LBUTTON | kRightButton | kShift | kControl, com::S_OK},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(source->QueryContinueDrag(c.escape, c.keys), c.expected)
        << "escape " << c.escape << ", keys " << c.keys;
  }
}

TEST_F(DropSourceTest, LeavesTheCursorsToTheSystemForEveryEffect) {
  DragHook hook(nullptr, ole);
  ComRef<com::IDropSource> source(new DropSource(&hook));
  for (const com::DWORD effect : {0u, 1u, 2u, 3u, 4u, 0x80000000u}) {
    EXPECT_EQ(source->GiveFeedback(effect), com::DRAGDROP_S_USEDEFAULTCURSORS) << effect;
  }
}

TEST(DropSourceWithoutHook, CancelsAndLeavesTheCursorsToTheSystem) {
  ComRef<com::IDropSource> source(new DropSource(nullptr));
  EXPECT_EQ(source->QueryContinueDrag(0, com::MK_LBUTTON), com::DRAGDROP_S_CANCEL);
  // With a hook this key state would drop; without one the answer stays a cancel.
  EXPECT_EQ(source->QueryContinueDrag(0, 0), com::DRAGDROP_S_CANCEL);
  EXPECT_EQ(source->GiveFeedback(com::DROPEFFECT_COPY), com::DRAGDROP_S_USEDEFAULTCURSORS);
}

// Records what the drop source asks and answers with chosen values.
class RecordingHook : public DragHook {
 public:
  using DragHook::DragHook;

  com::HRESULT DoQueryContinueDrag(com::BOOL fEscapePressed, com::DWORD grfKeyState) override {
    continueCalls.push_back({fEscapePressed, grfKeyState});
    // Differs from the default hook's answers, so getting it back from the source proves that this
    // override was asked.
    return com::E_NOTIMPL;
  }
  com::HRESULT DoGiveFeedback(com::DWORD dwEffect) override {
    feedbackCalls.push_back(dwEffect);
    return com::S_OK;
  }

  std::vector<std::pair<com::BOOL, com::DWORD>> continueCalls;
  std::vector<com::DWORD> feedbackCalls;
};

TEST_F(DropSourceTest, PassesEachQuestionUnchangedToTheHooksOfTheSubclass) {
  RecordingHook hook(nullptr, ole);
  ComRef<com::IDropSource> source(new DropSource(&hook));
  EXPECT_EQ(source->QueryContinueDrag(5, 0x1234), com::E_NOTIMPL);
  EXPECT_EQ(source->GiveFeedback(3), com::S_OK);
  EXPECT_EQ(hook.continueCalls, (std::vector<std::pair<com::BOOL, com::DWORD>>{{5, 0x1234}}));
  EXPECT_EQ(hook.feedbackCalls, std::vector<com::DWORD>{3});
}

}  // namespace
