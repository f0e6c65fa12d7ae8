/*
 * Runs whole drags through DragHook::DoDragDrop against a simulated OLE system. A test first
 * scripts the simulated drop target or a failure, then makes the call, which returns only once the
 * drag is over, and last checks the answer and the entry the simulation added to ole.drags.
 * Further tests destroy a hook while its data object, drop source and enumerator are still held,
 * and count how StartOleForDrags and EndOleForDrags pair up. The fixture's teardown also fails a
 * test that leaves a block allocated.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "dragsource/DragSource.h"
#include "dragsource/DragTestSupport.h"

namespace {

using dragtest::Bytes;
using dragtest::Request;

constexpr com::DWORD kCopyOrMove = com::DROPEFFECT_COPY | com::DROPEFFECT_MOVE;
constexpr com::HRESULT kOutOfMemory = static_cast<com::HRESULT>(0x8007000Eu);

class DragHookTest : public dragtest::OleTest {
 protected:
  // The base class owns ole, so the system is built before the hook and outlives it.
  DragHook hook{nullptr, ole};
};

TEST_F(DragHookTest, ADropHandsTheTargetTheDataAndTheEffectReachesTheCaller) {
  ole.dropTarget.enumerate = true;
  ole.dropTarget.requests = {Request(com::CF_TEXT), Request(com::CF_UNICODETEXT)};
  ole.dropTarget.dropEffect = com::DROPEFFECT_MOVE;
  ole.dropTarget.feedbackEffects = {com::DROPEFFECT_NONE, com::DROPEFFECT_COPY};
  // A value no drag here ends with, so the check for DROPEFFECT_MOVE proves that the call stored
  // the target's effect.
  com::DWORD effect = 0xFF;

  EXPECT_EQ(hook.DoDragDrop(kCopyOrMove, effect), com::DRAGDROP_S_DROP);

  EXPECT_EQ(effect, com::DROPEFFECT_MOVE);
  ASSERT_EQ(ole.drags.size(), 1u);
  const headless::SimDragLog& drag = ole.drags[0];
  EXPECT_EQ(drag.okEffects, kCopyOrMove);
  EXPECT_EQ(drag.feedbackAnswers,
            (std::vector<com::HRESULT>(2, com::DRAGDROP_S_USEDEFAULTCURSORS)));
  EXPECT_EQ(drag.continueAnswers, (std::vector<com::HRESULT>{com::S_OK, com::DRAGDROP_S_DROP}));
  // Only the CF_TEXT entry is listed, although the CF_UNICODETEXT request is accepted as well.
  EXPECT_EQ(drag.enumerated, std::vector<com::FORMATETC>{dragtest::kTextEntry});
  EXPECT_EQ(drag.queryAnswers, (std::vector<com::HRESULT>{com::S_OK, com::S_OK}));
  ASSERT_EQ(drag.received.size(), 2u);
  EXPECT_EQ(drag.received[0].bytes, Bytes({0x78, 0x00}));
  // The same letter in UTF-16, low byte first: 0x78 0x00 and a two-byte terminator, 4 bytes where
  // CF_TEXT takes 2.
  EXPECT_EQ(drag.received[1].bytes, Bytes({0x78, 0x00, 0x00, 0x00}));
  for (const headless::SimReceived& r : drag.received) {
    EXPECT_EQ(r.tymed, com::TYMED_HGLOBAL);
    EXPECT_TRUE(r.ownedByTarget);
  }
}

// The hook holds one reference on each object for the length of the drag
// and no more; releasing them at the end destroys the objects unless the
// target kept one.
TEST_F(DragHookTest, TheDragsObjectsLiveForTheDragUnlessTheTargetKeepsOne) {
  com::DWORD effect = 0;
  EXPECT_EQ(hook.DoDragDrop(kCopyOrMove, effect), com::DRAGDROP_S_DROP);
  ASSERT_EQ(ole.drags.size(), 1u);
  EXPECT_EQ(ole.drags[0].dataObjectReferences, 1u);
  EXPECT_EQ(ole.drags[0].dropSourceReferences, 1u);
  EXPECT_EQ(ole.drags[0].keptDataObject, nullptr);

  ole.dropTarget.keepDataObject = true;
  EXPECT_EQ(hook.DoDragDrop(kCopyOrMove, effect), com::DRAGDROP_S_DROP);
  ASSERT_EQ(ole.drags.size(), 2u);
  com::IDataObject* kept = ole.drags[1].keptDataObject;
  ASSERT_NE(kept, nullptr);
  // Still whole after the drag, and still answering from the hook.
  com::FORMATETC request = Request(com::CF_UNICODETEXT);
  com::STGMEDIUM medium{};
  ASSERT_EQ(kept->GetData(&request, &medium), com::S_OK);
  // TakeBlock also frees the block, which the teardown would otherwise count as leaked.
  EXPECT_EQ(dragtest::TakeBlock(ole, medium), Bytes({0x78, 0x00, 0x00, 0x00}));
  // The target's reference is the last one.
  EXPECT_EQ(kept->Release(), 0u);
}

TEST_F(DragHookTest, EscapeCancelsWithNoEffectAndNoDataAsked) {
  // The left button stays down at the second question, so only Escape can be what ends the drag.
  ole.dropTarget.keyStates = {{0, com::MK_LBUTTON}, {1, com::MK_LBUTTON}};
  ole.dropTarget.requests = {Request(com::CF_TEXT)};
  com::DWORD effect = kCopyOrMove;
  EXPECT_EQ(hook.DoDragDrop(kCopyOrMove, effect), com::DRAGDROP_S_CANCEL);
  EXPECT_EQ(effect, com::DROPEFFECT_NONE);
  ASSERT_EQ(ole.drags.size(), 1u);
  EXPECT_EQ(ole.drags[0].continueAnswers,
            (std::vector<com::HRESULT>{com::S_OK, com::DRAGDROP_S_CANCEL}));
  EXPECT_TRUE(ole.drags[0].getAnswers.empty());
}

TEST_F(DragHookTest, PassesAFailureOfTheSystemBackUnchanged) {
  ole.dragFailure = kOutOfMemory;
  com::DWORD effect = com::DROPEFFECT_COPY;
  EXPECT_EQ(hook.DoDragDrop(kCopyOrMove, effect), kOutOfMemory);
  // A failed drag leaves the caller's value alone; a reset to DROPEFFECT_NONE would show here.
  EXPECT_EQ(effect, com::DROPEFFECT_COPY);
}

// A drop target may keep the data object or an enumerator and call them
// after the hook is destroyed: each call that would need the hook answers
// E_UNEXPECTED, and nothing reaches the destroyed hook.
TEST_F(DragHookTest, ObjectsThatOutliveTheirHookAnswerUnexpected) {
  auto doomed = std::make_unique<DragHook>(nullptr, ole);
  dragtest::ComRef<com::IDataObject> data(new DragDataObject(doomed.get()));
  dragtest::ComRef<com::IDropSource> source(new DropSource(doomed.get()));
  dragtest::ComRef<com::IEnumFORMATETC> formats;
  ASSERT_EQ(data->EnumFormatEtc(com::DATADIR_GET, formats.Out()), com::S_OK);
  doomed.reset();

  com::FORMATETC request = Request(com::CF_TEXT);
  EXPECT_EQ(data->QueryGetData(&request), com::E_UNEXPECTED);
  com::STGMEDIUM medium = dragtest::StaleMedium();
  EXPECT_EQ(data->GetData(&request, &medium), com::E_UNEXPECTED);
  dragtest::ExpectCleared(medium);
  // Starts non-null to show that a failing EnumFormatEtc nulls its out parameter. The copied
  // pointer carries no reference, so overwriting it loses none.
  com::IEnumFORMATETC* another = formats.get();
  EXPECT_EQ(data->EnumFormatEtc(com::DATADIR_GET, &another), com::E_UNEXPECTED);
  EXPECT_EQ(another, nullptr);

  const com::FORMATETC untouched = {0xEEEE, nullptr, 0xEE, 0x0E, 0xE};
  com::FORMATETC entry = untouched;
  com::ULONG fetched = 42;
  EXPECT_EQ(formats->Next(1, &entry, &fetched), com::E_UNEXPECTED);
  // Unlike GetData, which clears the medium on failure, Next writes neither the entry nor the
  // count.
  EXPECT_EQ(entry, untouched);
  EXPECT_EQ(fetched, 42u);
  EXPECT_EQ(formats->Skip(1), com::E_UNEXPECTED);
  // Going back to the start needs nothing from the hook, so Reset still succeeds.
  EXPECT_EQ(formats->Reset(), com::S_OK);
  com::IEnumFORMATETC* clone = formats.get();
  EXPECT_EQ(formats->Clone(&clone), com::E_UNEXPECTED);
  EXPECT_EQ(clone, nullptr);

  // A drag still running on a destroyed hook ends.
  EXPECT_EQ(source->QueryContinueDrag(0, com::MK_LBUTTON), com::DRAGDROP_S_CANCEL);
  EXPECT_EQ(source->GiveFeedback(com::DROPEFFECT_COPY), com::DRAGDROP_S_USEDEFAULTCURSORS);
}

// Starts and ends are counted: two starts initialise OLE once, the first end leaves it running and
// the second one shuts it down.
TEST(StartOleForDrags, InitialisesOleOnceAndUninitialisesItAfterTheLastShutdown) {
  headless::SimOleSystem ole;
  StartOleForDrags(ole);
  EXPECT_EQ(ole.oleInitializeCalls, 1);
  StartOleForDrags(ole);
  EXPECT_EQ(ole.oleInitializeCalls, 1);
  EndOleForDrags(ole);
  EXPECT_EQ(ole.oleUninitializeCalls, 0);
  EndOleForDrags(ole);
  EXPECT_EQ(ole.oleUninitializeCalls, 1);

  // A second round starts from scratch.
  StartOleForDrags(ole);
  EndOleForDrags(ole);
  EXPECT_EQ(ole.oleInitializeCalls, 2);
  EXPECT_EQ(ole.oleUninitializeCalls, 2);
}

}  // namespace
