#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "dragsource/BarDragPayload.h"
#include "dragsource/DragTestSupport.h"
#include "support/BarFixture.h"

namespace {

using dragtest::Bytes;
using dragtest::ComRef;
using dragtest::Request;

// An aspect and a medium that the data object refuses. Media are bit flags, so kStream can be
// or-ed with TYMED_HGLOBAL in one request.
constexpr com::DWORD kThumbnail = 2;
constexpr com::DWORD kStream = 4;

class DragPayload : public headless::BarFixture {
 protected:
  void TearDown() override {
    // Checks the blocks of the ole declared in this class; the name does not reach the base
    // fixture's system of the same name.
    dragtest::ExpectNoBlockTrouble(ole);
    BarFixture::TearDown();
  }

  // The current character as the payload asks for it: `current`, read at
  // the moment of each request.
  std::function<std::u16string()> Current() {
    return [this] { return current; };
  }
  // The bytes GetData serves for `format` while the current character is `text`.
  std::vector<std::uint8_t> Served(com::IDataObject& data, std::u16string text,
                                   com::CLIPFORMAT format) {
    current = std::move(text);
    com::FORMATETC request = Request(format);
    com::STGMEDIUM medium{};
    EXPECT_EQ(data.GetData(&request, &medium), com::S_OK);
    return dragtest::TakeBlock(ole, medium);
  }

  headless::SimOleSystem ole;
  std::u16string current;
};

TEST_F(DragPayload, ServesTheCurrentCharacterInTheRequestedEncoding) {
  struct Case {
    int codePage;
    std::u16string text;
    com::CLIPFORMAT format;
    std::vector<std::uint8_t> bytes;
  };
  const Case cases[] = {
      {1251, u"а", com::CF_UNICODETEXT, Bytes({0x30, 0x04, 0x00, 0x00})},
      {1251, u"а", com::CF_TEXT, Bytes({0xE0, 0x00})},
      {1251, u"Я", com::CF_TEXT, Bytes({0xDF, 0x00})},
      {1251, u"—", com::CF_UNICODETEXT, Bytes({0x14, 0x20, 0x00, 0x00})},
      {1251, u"—", com::CF_TEXT, Bytes({0x97, 0x00})},
      {1251, u"«", com::CF_TEXT, Bytes({0xAB, 0x00})},
      {1252, u"»", com::CF_TEXT, Bytes({0xBB, 0x00})},
      // A letter the code page lacks comes out as the conversion renders it.
      {1252, u"я", com::CF_TEXT, Bytes({0x3F, 0x00})},
      {1252, u"я", com::CF_UNICODETEXT, Bytes({0x4F, 0x04, 0x00, 0x00})},
      // Under a multi-byte code page the block grows to hold the character
      // whole, and nothing is written past it.
      {65001, u"а", com::CF_TEXT, Bytes({0xD0, 0xB0, 0x00})},
      {65001, u"—", com::CF_TEXT, Bytes({0xE2, 0x80, 0x94, 0x00})},
      {65001, u"x", com::CF_TEXT, Bytes({0x78, 0x00})},
      {932, u"а", com::CF_TEXT, Bytes({0x84, 0x70, 0x00})},
      {932, u"я", com::CF_TEXT, Bytes({0x84, 0x91, 0x00})},
      {932, u"Ё", com::CF_TEXT, Bytes({0x84, 0x46, 0x00})},
      {932, u"«", com::CF_TEXT, Bytes({0x3F, 0x00})},
      // Surrogates: a pair is one character, a lone one the replacement
      // character, and in UTF-16 both pass unchanged.
      {65001, u"\U0001F600", com::CF_TEXT, Bytes({0xF0, 0x9F, 0x98, 0x80, 0x00})},
      {65001, std::u16string(1, char16_t{0xD800}), com::CF_TEXT, Bytes({0xEF, 0xBF, 0xBD, 0x00})},
      {1251, std::u16string(1, char16_t{0xDC00}), com::CF_UNICODETEXT,
       Bytes({0x00, 0xDC, 0x00, 0x00})},
      // Empty text: the terminator alone.
      {1251, u"", com::CF_TEXT, Bytes({0x00})},
      {65001, u"", com::CF_TEXT, Bytes({0x00})},
      {1251, u"", com::CF_UNICODETEXT, Bytes({0x00, 0x00})},
  };
  Tfm_Main& bar = Start();
  BarDragPayload hook(bar, Current(), ole);
  ComRef<com::IDataObject> data(new DragDataObject(&hook));
  for (const Case& c : cases) {
    ole.codePage = c.codePage;
    EXPECT_EQ(Served(*data, c.text, c.format), c.bytes)
        << "code page " << c.codePage << ", format " << c.format << ", text of " << c.text.size()
        << " units, first " << (c.text.empty() ? 0 : int{c.text[0]});
  }
}

TEST_F(DragPayload, ReadsTheCharacterAfreshForEveryRequest) {
  Tfm_Main& bar = Start();
  BarDragPayload hook(bar, Current(), ole);
  ComRef<com::IDataObject> data(new DragDataObject(&hook));
  EXPECT_EQ(Served(*data, u"а", com::CF_UNICODETEXT), Bytes({0x30, 0x04, 0x00, 0x00}));
  EXPECT_EQ(Served(*data, u"я", com::CF_UNICODETEXT), Bytes({0x4F, 0x04, 0x00, 0x00}));
  EXPECT_EQ(Served(*data, u"ab", com::CF_UNICODETEXT), Bytes({0x61, 0x00, 0x62, 0x00, 0x00, 0x00}));
}

TEST_F(DragPayload, ChecksTheAspectFormatAndMedium) {
  Tfm_Main& bar = Start();
  current = u"а";
  BarDragPayload hook(bar, Current(), ole);
  ComRef<com::IDataObject> data(new DragDataObject(&hook));

  com::FORMATETC thumbnail = Request(com::CF_TEXT, kThumbnail);
  com::STGMEDIUM medium = dragtest::StaleMedium();
  EXPECT_EQ(data->QueryGetData(&thumbnail), com::DV_E_FORMATETC);
  EXPECT_EQ(data->GetData(&thumbnail, &medium), com::DV_E_FORMATETC);
  dragtest::ExpectCleared(medium);

  com::FORMATETC stream = Request(com::CF_UNICODETEXT, com::DVASPECT_CONTENT, kStream);
  EXPECT_EQ(data->QueryGetData(&stream), com::DV_E_TYMED);
  medium = dragtest::StaleMedium();
  EXPECT_EQ(data->GetData(&stream, &medium), com::DV_E_TYMED);
  dragtest::ExpectCleared(medium);

  com::FORMATETC streamOrMemory =
      Request(com::CF_UNICODETEXT, com::DVASPECT_CONTENT, kStream | com::TYMED_HGLOBAL);
  EXPECT_EQ(data->QueryGetData(&streamOrMemory), com::S_OK);
  ASSERT_EQ(data->GetData(&streamOrMemory, &medium), com::S_OK);
  EXPECT_EQ(dragtest::TakeBlock(ole, medium), Bytes({0x30, 0x04, 0x00, 0x00}));
}

TEST_F(DragPayload, AFailedAllocationAnswersNoData) {
  Tfm_Main& bar = Start();
  current = u"а";
  BarDragPayload hook(bar, Current(), ole);
  ComRef<com::IDataObject> data(new DragDataObject(&hook));
  ole.failAllocations = true;
  com::FORMATETC request = Request(com::CF_UNICODETEXT);
  com::STGMEDIUM medium = dragtest::StaleMedium();
  EXPECT_EQ(data->GetData(&request, &medium), com::DV_E_FORMATETC);
  EXPECT_EQ(medium.tymed, com::TYMED_HGLOBAL);
  EXPECT_EQ(medium.hGlobal, nullptr);
}

// The drag of the bar: copy or move allowed, the default enumeration and
// drag control, the character served to a target that asks for it.
TEST_F(DragPayload, ADragOffersTheCharacterAndTheTargetsChoiceComesBack) {
  Tfm_Main& bar = Start();
  current = u"я";
  BarDragPayload hook(bar, Current(), ole);
  ole.dropTarget.enumerate = true;
  ole.dropTarget.requests = {Request(com::CF_TEXT), Request(com::CF_UNICODETEXT)};
  com::DWORD effect = 0;

  EXPECT_EQ(hook.DoDragDrop(com::DROPEFFECT_COPY | com::DROPEFFECT_MOVE, effect),
            com::DRAGDROP_S_DROP);

  EXPECT_EQ(effect, com::DROPEFFECT_COPY);
  ASSERT_EQ(ole.drags.size(), 1u);
  const headless::SimDragLog& drag = ole.drags[0];
  EXPECT_EQ(drag.okEffects, 3u);
  EXPECT_EQ(drag.continueAnswers, (std::vector<com::HRESULT>{com::S_OK, com::DRAGDROP_S_DROP}));
  EXPECT_EQ(drag.enumerated, std::vector<com::FORMATETC>{dragtest::kTextEntry});
  ASSERT_EQ(drag.received.size(), 2u);
  EXPECT_EQ(drag.received[0].bytes, Bytes({0xFF, 0x00}));
  EXPECT_EQ(drag.received[1].bytes, Bytes({0x4F, 0x04, 0x00, 0x00}));
  EXPECT_EQ(drag.dataObjectReferences, 1u);
  EXPECT_EQ(drag.dropSourceReferences, 1u);
}

// A drop target keeps the data object and an enumerator after the drop and
// calls them once the program has destroyed its bar, and the bar's hook
// with it: they answer an error and read nothing of the bar.
TEST_F(DragPayload, ObjectsKeptPastTheBarAnswerUnexpected) {
  constexpr int kYa = 33;
  Start();
  // The bar's own OLE system, not the fixture's second one.
  headless::SimOleSystem& barOle = BarFixture::ole;
  barOle.dropTarget.keepDataObject = true;
  barOle.dropTarget.keepEnumerator = true;
  barOle.dropTarget.requests = {Request(com::CF_UNICODETEXT)};
  barOle.dropTarget.dropEffect = com::DROPEFFECT_COPY;
  barState.cellTexts[kYa]->MouseDown(ui::TMouseButton::mbLeft, ui::ssLeft, 1, 1);
  ASSERT_EQ(barOle.drags.size(), 1u);
  ASSERT_EQ(barOle.drags[0].received.size(), 1u);
  EXPECT_EQ(barOle.drags[0].received[0].bytes, Bytes({0x4F, 0x04, 0x00, 0x00}));
  com::IDataObject* data = barOle.drags[0].keptDataObject;
  com::IEnumFORMATETC* formats = barOle.drags[0].keptEnumerator;
  ASSERT_NE(data, nullptr);
  ASSERT_NE(formats, nullptr);

  application.reset();

  for (const com::CLIPFORMAT format : {com::CF_TEXT, com::CF_UNICODETEXT}) {
    com::FORMATETC request = Request(format);
    EXPECT_EQ(data->QueryGetData(&request), com::E_UNEXPECTED);
    com::STGMEDIUM medium = dragtest::StaleMedium();
    EXPECT_EQ(data->GetData(&request, &medium), com::E_UNEXPECTED);
    dragtest::ExpectCleared(medium);
  }
  com::FORMATETC entry{};
  EXPECT_EQ(formats->Next(1, &entry, nullptr), com::E_UNEXPECTED);
  EXPECT_EQ(formats->Release(), 0u);
  EXPECT_EQ(data->Release(), 0u);
}

}  // namespace
