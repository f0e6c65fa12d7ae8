/*
 * Drives DragFormatEnumerator through Next, Skip, Reset and Clone and checks how its position
 * moves. The enumerator keeps only a place in the list and asks its hook for the count and the
 * formats as it goes. The tests therefore use either the fixture's plain hook, which has one text
 * entry, or ManyFormats, whose count can change in the middle of a walk. Output records are filled
 * with kUntouched beforehand, so a slot that was not written can be told from a delivered one.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "dragsource/DragSource.h"
#include "dragsource/DragTestSupport.h"

namespace {

using dragtest::ComRef;
using dragtest::kTextEntry;

// A record no enumerator hands out, to see which entries were written.
const com::FORMATETC kUntouched = {0xEEEE, nullptr, 0xEE, 0x0E, 0xE};

class EnumFormatEtcTest : public dragtest::OleTest {
 protected:
  // A fresh enumerator of `hook`'s formats.
  static ComRef<com::IEnumFORMATETC> Enumerate(DragHook* hook) {
    // ComRef cannot be copied; returning the unnamed temporary builds it directly in the caller's
    // variable, with a single reference taken.
    return ComRef<com::IEnumFORMATETC>(new DragFormatEnumerator(hook));
  }

  // What Next(count) delivers: its answer, the count stored and the entries.
  struct Fetch {
    com::HRESULT answer;
    com::ULONG fetched;
    std::vector<com::FORMATETC> entries;  // the whole array passed in
  };
  static Fetch Next(com::IEnumFORMATETC& formats, com::ULONG count, std::size_t arraySize) {
    // The count starts at 0xFFFF and the entries at kUntouched, so that a call which writes
    // nothing can be told from one that stores 0 or an entry. arraySize must be at least count,
    // since Next is told only the count.
    Fetch f{0, 0xFFFF, std::vector<com::FORMATETC>(arraySize, kUntouched)};
    f.answer = formats.Next(count, f.entries.data(), &f.fetched);
    return f;
  }

  DragHook hook{nullptr, ole};
};

// Hands out `count` formats, the one at position i with format number
// 100 + i; the count can change between calls.
class ManyFormats : public DragHook {
 public:
  ManyFormats(platform::IOleSystem& ole, std::int32_t formatCount)
      : DragHook(nullptr, ole), count(formatCount) {}
  // Reads the field afresh at every call, so a test can add formats while an enumerator is in
  // mid-walk.
  std::int32_t GetFormatCount() override { return count; }
  void GetFormatEtc(std::int32_t Index, com::FORMATETC& FormatEtc) override {
    FormatEtc = dragtest::Request(static_cast<com::CLIPFORMAT>(100 + Index));
  }
  std::int32_t count;
};

// The record ManyFormats hands out at position i: Numbered(2) is format 102.
com::FORMATETC Numbered(int i) {
  return dragtest::Request(static_cast<com::CLIPFORMAT>(100 + i));
}

TEST_F(EnumFormatEtcTest, HandsOutTheOneTextEntryOnceAndThenNothing) {
  ComRef<com::IEnumFORMATETC> formats = Enumerate(&hook);
  Fetch first = Next(*formats, 1, 1);
  EXPECT_EQ(first.answer, com::S_OK);
  EXPECT_EQ(first.fetched, 1u);
  EXPECT_EQ(first.entries[0], kTextEntry);

  Fetch second = Next(*formats, 1, 1);
  EXPECT_EQ(second.answer, com::S_FALSE);
  EXPECT_EQ(second.fetched, 0u);
  EXPECT_EQ(second.entries[0], kUntouched);
}

TEST_F(EnumFormatEtcTest, DeliversWhatThereIsOfALargerOrEmptyRequest) {
  Fetch five = Next(*Enumerate(&hook), 5, 5);
  EXPECT_EQ(five.answer, com::S_FALSE);
  EXPECT_EQ(five.fetched, 1u);
  EXPECT_EQ(five.entries, (std::vector<com::FORMATETC>{kTextEntry, kUntouched, kUntouched,
                                                       kUntouched, kUntouched}));

  ComRef<com::IEnumFORMATETC> formats = Enumerate(&hook);
  Fetch none = Next(*formats, 0, 1);
  // Asking for nothing counts as a complete delivery: the answer is S_OK and the position stays at
  // 0, as the fetch further down shows.
  EXPECT_EQ(none.answer, com::S_OK);
  EXPECT_EQ(none.fetched, 0u);
  EXPECT_EQ(none.entries[0], kUntouched);

  // Without a place for the count, one entry can still be fetched.
  com::FORMATETC entry = kUntouched;
  EXPECT_EQ(formats->Next(1, &entry, nullptr), com::S_OK);
  EXPECT_EQ(entry, kTextEntry);
}

TEST_F(EnumFormatEtcTest, WalksSeveralFormatsInOrderAndAsksTheirCountEachTime) {
  ManyFormats many(ole, 3);
  ComRef<com::IEnumFORMATETC> formats = Enumerate(&many);
  Fetch firstTwo = Next(*formats, 2, 2);
  EXPECT_EQ(firstTwo.answer, com::S_OK);
  EXPECT_EQ(firstTwo.entries, (std::vector<com::FORMATETC>{Numbered(0), Numbered(1)}));

  Fetch rest = Next(*formats, 2, 2);
  EXPECT_EQ(rest.answer, com::S_FALSE);
  EXPECT_EQ(rest.fetched, 1u);
  EXPECT_EQ(rest.entries, (std::vector<com::FORMATETC>{Numbered(2), kUntouched}));

  // The walk has stopped at position 3; with a fourth format that position becomes valid, and Next
  // hands out number 103.
  many.count = 4;
  Fetch grown = Next(*formats, 1, 1);
  EXPECT_EQ(grown.answer, com::S_OK);
  EXPECT_EQ(grown.entries[0], Numbered(3));
}

TEST_F(EnumFormatEtcTest, SkipsWithinTheFormatsAndStopsAtTheirEnd) {
  struct Case {
    com::ULONG before;  // entries fetched first
    // Added in 32 bits, 1 + 0xFFFFFFFF would wrap to 0 and 3 + 0xFFFFFFFE to 1, so the walk would
    // start over instead of being exhausted; 1 + 0x7FFFFFFF would overflow a signed position.
    com::ULONG skip;
    // S_OK includes landing exactly on the end, as in {1, 2}; {2, 2} has only one entry left to
    // skip and answers S_FALSE.
    com::HRESULT answer;
    int nextPosition;  // -1: exhausted
  };
  // Three formats; huge counts must neither wrap the position around nor
  // overflow it.
  const Case cases[] = {
      {0, 0, com::S_OK, 0},
      {0, 1, com::S_OK, 1},
      {0, 3, com::S_OK, -1},
      {1, 2, com::S_OK, -1},
      {0, 4, com::S_FALSE, -1},
      {2, 2, com::S_FALSE, -1},
      {1, 0x7FFFFFFF, com::S_FALSE, -1},
      {1, 0x80000000, com::S_FALSE, -1},
      {1, 0xFFFFFFFF, com::S_FALSE, -1},
      {3, 0xFFFFFFFE, com::S_FALSE, -1},
  };
  ManyFormats many(ole, 3);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "after " << c.before << ", skip " << c.skip);
    ComRef<com::IEnumFORMATETC> formats = Enumerate(&many);
    if (c.before > 0) Next(*formats, c.before, c.before);
    EXPECT_EQ(formats->Skip(c.skip), c.answer);
    Fetch after = Next(*formats, 1, 1);
    if (c.nextPosition < 0) {
      EXPECT_EQ(after.answer, com::S_FALSE);
      EXPECT_EQ(after.fetched, 0u);
    } else {
      EXPECT_EQ(after.answer, com::S_OK);
      EXPECT_EQ(after.entries[0], Numbered(c.nextPosition));
    }
  }
}

TEST_F(EnumFormatEtcTest, SkippingPastTheEndStopsAtTheEnd) {
  ManyFormats many(ole, 1);
  ComRef<com::IEnumFORMATETC> formats = Enumerate(&many);
  EXPECT_EQ(formats->Skip(2), com::S_FALSE);
  // The position is 1, the end: a second format shows up at once.
  many.count = 2;
  Fetch next = Next(*formats, 1, 1);
  EXPECT_EQ(next.answer, com::S_OK);
  EXPECT_EQ(next.entries[0], Numbered(1));
}

// A hook that answers a negative count has no formats: skipping stops at
// position 0, and the first format handed out once the count grows is the
// one at 0.
TEST_F(EnumFormatEtcTest, ANegativeCountLeavesThePositionAtTheStart) {
  ManyFormats many(ole, -2);
  ComRef<com::IEnumFORMATETC> formats = Enumerate(&many);
  // Stopping at the count itself would move the position to -2.
  EXPECT_EQ(formats->Skip(1), com::S_FALSE);
  EXPECT_EQ(Next(*formats, 1, 1).answer, com::S_FALSE);
  many.count = 2;
  Fetch next = Next(*formats, 2, 2);
  EXPECT_EQ(next.answer, com::S_OK);
  EXPECT_EQ(next.entries, (std::vector<com::FORMATETC>{Numbered(0), Numbered(1)}));
}

TEST_F(EnumFormatEtcTest, ResetAndCloneStartOverWhileTheOriginalKeepsItsPlace) {
  ComRef<com::IEnumFORMATETC> formats = Enumerate(&hook);
  // Puts the original at its end, so a clone that copied the position would have nothing to hand
  // out.
  Next(*formats, 1, 1);

  ComRef<com::IEnumFORMATETC> clone;
  ASSERT_EQ(formats->Clone(clone.Out()), com::S_OK);
  ASSERT_NE(clone.get(), nullptr);
  EXPECT_NE(clone.get(), formats.get());
  // The answers 2 and 1 show that Clone hands over exactly one reference, the one this ComRef
  // releases.
  EXPECT_EQ(clone->AddRef(), 2u);
  EXPECT_EQ(clone->Release(), 1u);
  Fetch fromClone = Next(*clone, 1, 1);
  EXPECT_EQ(fromClone.answer, com::S_OK);
  EXPECT_EQ(fromClone.entries[0], kTextEntry);
  EXPECT_EQ(Next(*formats, 1, 1).answer, com::S_FALSE);

  EXPECT_EQ(formats->Reset(), com::S_OK);
  Fetch afterReset = Next(*formats, 1, 1);
  EXPECT_EQ(afterReset.answer, com::S_OK);
  EXPECT_EQ(afterReset.entries[0], kTextEntry);
}

TEST_F(EnumFormatEtcTest, WithoutHookHandsOutNothingAndLeavesTheCountAlone) {
  ComRef<com::IEnumFORMATETC> formats = Enumerate(nullptr);
  Fetch f = Next(*formats, 1, 1);
  EXPECT_EQ(f.answer, com::S_FALSE);
  // The count keeps its 0xFFFF here, whereas an exhausted enumerator with a hook stores 0.
  EXPECT_EQ(f.fetched, 0xFFFFu);
  EXPECT_EQ(f.entries[0], kUntouched);
  EXPECT_EQ(formats->Skip(1), com::S_FALSE);
  EXPECT_EQ(formats->Reset(), com::S_OK);
  ComRef<com::IEnumFORMATETC> clone;
  ASSERT_EQ(formats->Clone(clone.Out()), com::S_OK);
  EXPECT_EQ(Next(*clone, 1, 1).answer, com::S_FALSE);
}

TEST_F(EnumFormatEtcTest, NullPointersFromTheCallerGetAnErrorAnswerAndMoveNothing) {
  ComRef<com::IEnumFORMATETC> formats = Enumerate(&hook);
  com::ULONG fetched = 7;
  EXPECT_EQ(formats->Next(1, nullptr, &fetched), com::E_POINTER);
  EXPECT_EQ(fetched, 7u);
  std::array<com::FORMATETC, 2> entries = {kUntouched, kUntouched};
  // Without a count the caller could not tell how many entries arrived, so a request for two is
  // refused although one entry can be fetched this way.
  EXPECT_EQ(formats->Next(2, entries.data(), nullptr), com::E_INVALIDARG);
  EXPECT_EQ(entries[0], kUntouched);
  EXPECT_EQ(formats->Clone(nullptr), com::E_POINTER);

  // The first entry is still next, so none of the refused calls moved the position.
  Fetch still = Next(*formats, 1, 1);
  EXPECT_EQ(still.answer, com::S_OK);
  EXPECT_EQ(still.entries[0], kTextEntry);
}

}  // namespace
