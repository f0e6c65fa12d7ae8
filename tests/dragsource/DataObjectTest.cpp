#include <gtest/gtest.h>

#include "dragsource/DragSource.h"
#include "dragsource/DragTestSupport.h"

namespace {

using dragtest::Bytes;
using dragtest::ComRef;
using dragtest::ExpectCleared;
using dragtest::Request;
using dragtest::StaleMedium;
using dragtest::TakeBlock;

constexpr com::CLIPFORMAT kBitmap = 2;
constexpr com::CLIPFORMAT kOemText = 7;
// Aspects and media are two separate sets of flags, so the same number may stand in both:
// kThumbnail and kFile are each 2, and the field of the FORMATETC tells them apart.
constexpr com::DWORD kThumbnail = 2;
constexpr com::DWORD kIcon = 4;
constexpr com::DWORD kFile = 2;
constexpr com::DWORD kStream = 4;
constexpr com::DWORD kIStorage = 8;
constexpr com::DWORD kGdi = 16;
constexpr com::DWORD kMetafile = 32;
constexpr com::DWORD kEnhancedMetafile = 64;
constexpr com::DWORD kDataDirSet = 2;

class DataObjectTest : public dragtest::OleTest {
 protected:
  DragHook hook{nullptr, ole};
  ComRef<com::IDataObject> data{new DragDataObject(&hook)};
};

TEST_F(DataObjectTest, ServesTheDefaultTextAsBlocksTheReceiverOwns) {
  struct Case {
    com::CLIPFORMAT format;
    std::vector<std::uint8_t> bytes;
  };
  // The letter x is 78 in both formats; they differ in the width of the character and of the
  // terminator, 2 bytes against 4.
  const Case cases[] = {
      {com::CF_TEXT, Bytes({0x78, 0x00})},
      {com::CF_UNICODETEXT, Bytes({0x78, 0x00, 0x00, 0x00})},
  };
  for (const Case& c : cases) {
    com::FORMATETC request = Request(c.format);
    EXPECT_EQ(data->QueryGetData(&request), com::S_OK);
    com::STGMEDIUM medium = StaleMedium();
    ASSERT_EQ(data->GetData(&request, &medium), com::S_OK);
    EXPECT_EQ(TakeBlock(ole, medium), c.bytes) << "format " << c.format;
  }
}

// The index and target device of a request are not looked at. The answer
// is always a global-memory block: a request must count it among the media
// it takes, and one that does not learns so from DV_E_TYMED, with no data.
TEST_F(DataObjectTest, ServesTextOnlyToRequestsThatTakeGlobalMemory) {
  struct Case {
    com::DWORD tymed;
    com::HRESULT answer;
  };
  // TYMED_HGLOBAL is the lowest bit. 0xFFFFFFFF contains it and is served, 0xFFFFFFFE has every
  // other bit and is refused, so a mere test for a non-zero medium would fail here.
  const Case cases[] = {
      {com::TYMED_HGLOBAL, com::S_OK},
      {com::TYMED_HGLOBAL | kStream, com::S_OK},
      {0xFFFFFFFF, com::S_OK},
      {kStream, com::DV_E_TYMED},
      {com::TYMED_NULL, com::DV_E_TYMED},
      {kFile | kIStorage | kGdi | kMetafile | kEnhancedMetafile, com::DV_E_TYMED},
      {0xFFFFFFFE, com::DV_E_TYMED},
  };
  // Only its address matters: it poses as a target device that the data object must neither read
  // nor write.
  int device = 0;
  for (const Case& c : cases) {
    // The index 7 and the non-null device are unusual values on purpose, to show that neither has
    // a say in the answer.
    com::FORMATETC request = {com::CF_UNICODETEXT, reinterpret_cast<com::DVTARGETDEVICE*>(&device),
                              com::DVASPECT_CONTENT, 7, c.tymed};
    EXPECT_EQ(data->QueryGetData(&request), c.answer) << request;
    com::STGMEDIUM medium = StaleMedium();
    ASSERT_EQ(data->GetData(&request, &medium), c.answer) << request;
    if (c.answer == com::S_OK) {
      EXPECT_EQ(TakeBlock(ole, medium), Bytes({0x78, 0x00, 0x00, 0x00}));
    } else {
      ExpectCleared(medium);
    }
  }
  EXPECT_EQ(device, 0);
  // A format that is not served stays refused as such in any medium.
  com::FORMATETC bitmap = Request(kBitmap, com::DVASPECT_CONTENT, kStream);
  // This request is wrong in format and in medium. The format is judged first, so the answer is
  // DV_E_FORMATETC and not DV_E_TYMED.
  EXPECT_EQ(data->QueryGetData(&bitmap), com::DV_E_FORMATETC);
  com::STGMEDIUM medium = StaleMedium();
  EXPECT_EQ(data->GetData(&bitmap, &medium), com::DV_E_FORMATETC);
  ExpectCleared(medium);
}

TEST_F(DataObjectTest, RefusesOtherFormatsAndAspectsWithAClearedMedium) {
  // Three unserved formats, then served formats with a wrong aspect. An aspect of 0 is refused too
  // and not taken as the default.
  const com::FORMATETC refused[] = {
      Request(kBitmap),
      Request(kOemText),
      Request(0),
      Request(com::CF_TEXT, kThumbnail),
      Request(com::CF_UNICODETEXT, kIcon),
      Request(com::CF_TEXT, 0),
  };
  for (com::FORMATETC request : refused) {
    EXPECT_EQ(data->QueryGetData(&request), com::DV_E_FORMATETC) << request;
    com::STGMEDIUM medium = StaleMedium();
    EXPECT_EQ(data->GetData(&request, &medium), com::DV_E_FORMATETC) << request;
    ExpectCleared(medium);
  }
  // A refusal must come before any allocation or free what it made; a block left over from any of
  // the requests would show here.
  EXPECT_EQ(ole.LiveBlocks(), 0u);
}

TEST_F(DataObjectTest, AFailedAllocationOrLockAnswersNoDataAndLeavesNoBlock) {
  // One failure at a time. With failing locks the allocation still succeeds, so a block exists
  // when the error occurs and has to be freed, not passed on to the caller.
  for (const bool allocationFails : {true, false}) {
    ole.failAllocations = allocationFails;
    ole.failLocks = !allocationFails;
    for (const com::CLIPFORMAT format : {com::CF_TEXT, com::CF_UNICODETEXT}) {
      com::FORMATETC request = Request(format);
      com::STGMEDIUM medium = StaleMedium();
      EXPECT_EQ(data->GetData(&request, &medium), com::DV_E_FORMATETC);
      EXPECT_EQ(medium.tymed, com::TYMED_HGLOBAL);
      EXPECT_EQ(medium.hGlobal, nullptr);
      EXPECT_EQ(medium.pUnkForRelease, nullptr);
    }
  }
}

TEST_F(DataObjectTest, AnswersTheTransfersItDoesNotOfferAndTouchesNothing) {
  com::FORMATETC request = Request(com::CF_TEXT);
  com::STGMEDIUM medium = StaleMedium();
  // With GetDataHere the medium belongs to the caller, so unlike GetData this call must leave it
  // as it was.
  EXPECT_EQ(data->GetDataHere(&request, &medium), com::DV_E_FORMATETC);
  EXPECT_EQ(medium.tymed, StaleMedium().tymed);
  EXPECT_EQ(medium.hGlobal, StaleMedium().hGlobal);

  // SetData never takes the medium over: its block stays the caller's.
  com::STGMEDIUM offered = {com::TYMED_HGLOBAL, ole.GlobalAlloc(0, 4), nullptr};
  // The 1 offers to hand over ownership of the medium. That takes effect only on success, so after
  // the refusal the test still has to free the block itself.
  EXPECT_EQ(data->SetData(&request, &offered, 1), com::DV_E_FORMATETC);
  EXPECT_EQ(ole.LiveBlocks(), 1u);
  ole.GlobalFree(offered.hGlobal);

  com::DWORD connection = 99;
  EXPECT_EQ(data->DAdvise(&request, 0, nullptr, &connection), com::OLE_E_ADVISENOTSUPPORTED);
  EXPECT_EQ(connection, 99u);
  EXPECT_EQ(data->DUnadvise(99), com::OLE_E_ADVISENOTSUPPORTED);
  // A made-up non-null address that is never followed; it is there to show that the out pointer is
  // nulled.
  auto* advise = reinterpret_cast<com::IEnumSTATDATA*>(&connection);
  EXPECT_EQ(data->EnumDAdvise(&advise), com::OLE_E_ADVISENOTSUPPORTED);
  EXPECT_EQ(advise, nullptr);
}

TEST_F(DataObjectTest, HasNoCanonicalFormatAndClearsOnlyTheDeviceOfTheOutRecord) {
  int device = 0;
  com::FORMATETC in = Request(com::CF_TEXT);
  // Each field differs from its counterpart in the input, so copying any of them across would be
  // noticed. COM wants the device pointer nulled even when the method fails.
  com::FORMATETC out = {kBitmap, reinterpret_cast<com::DVTARGETDEVICE*>(&device), kIcon, 3,
                        kStream};
  EXPECT_EQ(data->GetCanonicalFormatEtc(&in, &out), com::E_NOTIMPL);
  EXPECT_EQ(out, (com::FORMATETC{kBitmap, nullptr, kIcon, 3, kStream}));
}

TEST_F(DataObjectTest, EnumeratesForReadingOnly) {
  ComRef<com::IEnumFORMATETC> formats;
  ASSERT_EQ(data->EnumFormatEtc(com::DATADIR_GET, formats.Out()), com::S_OK);
  ASSERT_NE(formats.get(), nullptr);
  // The caller holds the only reference.
  EXPECT_EQ(formats->AddRef(), 2u);
  EXPECT_EQ(formats->Release(), 1u);
  com::FORMATETC entry{};
  EXPECT_EQ(formats->Next(1, &entry, nullptr), com::S_OK);
  EXPECT_EQ(entry, dragtest::kTextEntry);

  // A bare copy that holds no reference, so overwriting it with null loses nothing.
  com::IEnumFORMATETC* none = formats.get();
  EXPECT_EQ(data->EnumFormatEtc(kDataDirSet, &none), com::E_NOTIMPL);
  EXPECT_EQ(none, nullptr);
}

TEST_F(DataObjectTest, NullPointersFromTheCallerGetAnErrorAnswer) {
  com::FORMATETC request = Request(com::CF_TEXT);
  com::STGMEDIUM medium = StaleMedium();
  // The medium is cleared even though the request is missing, so a caller that frees it regardless
  // of the answer meets no stale handle.
  EXPECT_EQ(data->GetData(nullptr, &medium), com::E_INVALIDARG);
  ExpectCleared(medium);
  EXPECT_EQ(data->GetData(&request, nullptr), com::E_POINTER);
  EXPECT_EQ(data->QueryGetData(nullptr), com::E_INVALIDARG);
  EXPECT_EQ(data->EnumFormatEtc(com::DATADIR_GET, nullptr), com::E_POINTER);
  EXPECT_EQ(data->GetCanonicalFormatEtc(&request, nullptr), com::E_POINTER);
  com::FORMATETC out = request;
  EXPECT_EQ(data->GetCanonicalFormatEtc(nullptr, &out), com::E_INVALIDARG);
  // The answer is the same with or without an out pointer; the null pointer just must not be
  // written through.
  EXPECT_EQ(data->EnumDAdvise(nullptr), com::OLE_E_ADVISENOTSUPPORTED);
  EXPECT_EQ(ole.LiveBlocks(), 0u);
}

TEST_F(DataObjectTest, WithoutHookRefusesDataAndEnumeratesNothing) {
  ComRef<com::IDataObject> orphan(new DragDataObject(nullptr));
  com::FORMATETC request = Request(com::CF_TEXT);
  EXPECT_EQ(orphan->QueryGetData(&request), com::DV_E_FORMATETC);
  com::STGMEDIUM medium = StaleMedium();
  EXPECT_EQ(orphan->GetData(&request, &medium), com::DV_E_FORMATETC);
  ExpectCleared(medium);

  ComRef<com::IEnumFORMATETC> formats;
  ASSERT_EQ(orphan->EnumFormatEtc(com::DATADIR_GET, formats.Out()), com::S_OK);
  com::FORMATETC entry = request;
  com::ULONG fetched = 42;
  EXPECT_EQ(formats->Next(1, &entry, &fetched), com::S_FALSE);
  EXPECT_EQ(fetched, 42u);
  EXPECT_EQ(entry, request);
}

// Accepts whatever is asked, or only CF_TEXT.
class ChoosyHook : public DragHook {
 public:
  ChoosyHook(platform::IOleSystem& ole, bool acceptAll)
      : DragHook(nullptr, ole), acceptAll_(acceptAll) {}
  com::HRESULT DoQueryGetData(const com::FORMATETC& formatetc) override {
    return acceptAll_ || formatetc.cfFormat == com::CF_TEXT ? com::S_OK : com::DV_E_FORMATETC;
  }

 private:
  bool acceptAll_;
};

TEST_F(DataObjectTest, TheDefaultDataHookAppliesTheSubclassCheckAndServesTextOnly) {
  ChoosyHook textOnly(ole, false);
  ComRef<com::IDataObject> textOnlyData(new DragDataObject(&textOnly));
  com::FORMATETC unicode = Request(com::CF_UNICODETEXT);
  com::STGMEDIUM medium = StaleMedium();
  EXPECT_EQ(textOnlyData->GetData(&unicode, &medium), com::DV_E_FORMATETC);
  ExpectCleared(medium);

  // A check that lets any format through still gets text formats only.
  ChoosyHook anything(ole, true);
  ComRef<com::IDataObject> anythingData(new DragDataObject(&anything));
  com::FORMATETC bitmap = Request(kBitmap);
  EXPECT_EQ(anythingData->QueryGetData(&bitmap), com::S_OK);
  EXPECT_EQ(anythingData->GetData(&bitmap, &medium), com::DV_E_FORMATETC);
  ExpectCleared(medium);
  EXPECT_EQ(ole.LiveBlocks(), 0u);
}

}  // namespace
