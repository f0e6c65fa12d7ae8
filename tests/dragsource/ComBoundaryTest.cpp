// No exception ever leaves a method of the OLE objects: ole32 calls them
// through plain function pointers, and an exception unwinding into it ends
// the program. An allocation that fails answers E_OUTOFMEMORY, any other
// exception from a hook E_UNEXPECTED.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <new>
#include <stdexcept>
#include <string>

#include "dragsource/DragSource.h"
#include "dragsource/DragTestSupport.h"
#include "dragsource/FailingNew.h"

namespace {

using dragtest::ComRef;
using dragtest::FailingNew;
using dragtest::Request;
using dragtest::StaleMedium;

class ComBoundary : public dragtest::OleTest {
 protected:
  DragHook hook{nullptr, ole};
  ComRef<com::IDataObject> data{new DragDataObject(&hook)};
};

TEST_F(ComBoundary, ObjectsThatCannotBeMadeAnswerOutOfMemoryAndNoPointer) {
  ComRef<com::IEnumFORMATETC> formats;
  ASSERT_EQ(data->EnumFormatEtc(com::DATADIR_GET, formats.Out()), com::S_OK);

  com::IEnumFORMATETC* fromData = formats.get();
  com::IEnumFORMATETC* clone = formats.get();
  com::HRESULT enumAnswer = com::S_OK;
  com::HRESULT cloneAnswer = com::S_OK;
  {
    FailingNew noMemory;
    enumAnswer = data->EnumFormatEtc(com::DATADIR_GET, &fromData);
    cloneAnswer = formats->Clone(&clone);
  }
  EXPECT_EQ(enumAnswer, com::E_OUTOFMEMORY);
  EXPECT_EQ(fromData, nullptr);
  EXPECT_EQ(cloneAnswer, com::E_OUTOFMEMORY);
  EXPECT_EQ(clone, nullptr);
  // The enumerator asked to clone itself is unharmed.
  com::FORMATETC entry{};
  EXPECT_EQ(formats->Next(1, &entry, nullptr), com::S_OK);
  EXPECT_EQ(entry, dragtest::kTextEntry);
}

// With no memory to spare the data cannot be served; the answer is the one
// for a failed global allocation, with no block made.
TEST_F(ComBoundary, DataRequestedWithoutMemoryAnswersNoData) {
  for (const com::CLIPFORMAT format : {com::CF_TEXT, com::CF_UNICODETEXT}) {
    com::FORMATETC request = Request(format);
    com::STGMEDIUM medium = StaleMedium();
    com::HRESULT answer = com::S_OK;
    {
      FailingNew noMemory;
      answer = data->GetData(&request, &medium);
    }
    EXPECT_EQ(answer, com::DV_E_FORMATETC) << "format " << format;
    EXPECT_EQ(medium.hGlobal, nullptr);
    EXPECT_EQ(medium.pUnkForRelease, nullptr);
  }
}

// The ANSI conversion names a size no block can have, or converts nothing
// the second time although it first asked for room.
TEST_F(ComBoundary, AConversionAnsweringImpossibleSizesGivesNoData) {
  struct Case {
    const char* name;
    std::size_t claimed;  // the answer to the size question
    std::size_t written;  // the answer to the conversion itself
  };
  const Case cases[] = {
      {"larger than any vector", std::size_t{std::numeric_limits<std::ptrdiff_t>::max()}, 1},
      {"the largest size", std::numeric_limits<std::size_t>::max(), 1},
      {"nothing converted after all", 2, 0},
  };
  for (const Case& c : cases) {
    ole.conversion = [&c](std::u16string_view, char* out, std::size_t capacity) -> std::size_t {
      if (capacity == 0) return c.claimed;
      for (std::size_t i = 0; i < c.written && i < capacity; ++i) out[i] = 'y';
      return c.written;
    };
    com::FORMATETC request = Request(com::CF_TEXT);
    com::STGMEDIUM medium = StaleMedium();
    EXPECT_EQ(data->GetData(&request, &medium), com::DV_E_FORMATETC) << c.name;
    EXPECT_EQ(medium.hGlobal, nullptr) << c.name;
    EXPECT_EQ(ole.LiveBlocks(), 0u) << c.name;
  }
}

// Every operation throws what it is given.
class ThrowingHook : public DragHook {
 public:
  ThrowingHook(platform::IOleSystem& ole, bool outOfMemory)
      : DragHook(nullptr, ole), outOfMemory_(outOfMemory) {}
  com::HRESULT DoQueryContinueDrag(com::BOOL, com::DWORD) override { Throw(); }
  com::HRESULT DoGiveFeedback(com::DWORD) override { Throw(); }
  com::HRESULT DoQueryGetData(const com::FORMATETC&) override { Throw(); }
  com::HRESULT DoGetData(const com::FORMATETC&, com::STGMEDIUM&) override { Throw(); }
  std::int32_t GetFormatCount() override { Throw(); }

 private:
  [[noreturn]] void Throw() {
    if (outOfMemory_) throw std::bad_alloc();
    throw std::runtime_error("hook");
  }
  bool outOfMemory_;
};

TEST_F(ComBoundary, AnExceptionFromTheHookBecomesAnErrorAnswer) {
  for (const bool outOfMemory : {true, false}) {
    SCOPED_TRACE(outOfMemory ? "std::bad_alloc" : "std::runtime_error");
    const com::HRESULT expected = outOfMemory ? com::E_OUTOFMEMORY : com::E_UNEXPECTED;
    ThrowingHook throwing(ole, outOfMemory);
    ComRef<com::IDropSource> source(new DropSource(&throwing));
    ComRef<com::IDataObject> throwingData(new DragDataObject(&throwing));
    ComRef<com::IEnumFORMATETC> formats(new DragFormatEnumerator(&throwing));

    EXPECT_EQ(source->QueryContinueDrag(0, com::MK_LBUTTON), expected);
    EXPECT_EQ(source->GiveFeedback(com::DROPEFFECT_COPY), expected);
    com::FORMATETC request = Request(com::CF_TEXT);
    EXPECT_EQ(throwingData->QueryGetData(&request), expected);
    com::STGMEDIUM medium = StaleMedium();
    EXPECT_EQ(throwingData->GetData(&request, &medium), expected);
    EXPECT_EQ(medium.hGlobal, nullptr);
    com::FORMATETC entry{};
    com::ULONG fetched = 0;
    EXPECT_EQ(formats->Next(1, &entry, &fetched), expected);
    EXPECT_EQ(formats->Skip(1), expected);
  }
}

}  // namespace
