// The drag source against Windows itself: the interface ids are the Windows
// ones, ole32 and a caller compiled against the Windows headers reach the
// objects' methods through the Windows vtables, and a real drag with no
// target ends as a drop with no effect. The Windows headers come first, as
// they may in any file of the program.
#include <gtest/gtest.h>
#include <windows.h>

#include <ole2.h>

#include <cstring>
#include <memory>
#include <string>

#include "base/ComTypes.h"
#include "dragsource/DragSource.h"
#include "platform/win32/Win32OleSystem.h"

namespace {

// One of our objects as a caller compiled against the Windows headers holds
// it. Its address passes through an empty assembly statement, as it passes
// through ole32: the compiler then knows nothing of the object's own type and
// calls it through the Windows vtable, as such a caller does. Without it the
// compiler, knowing the object's class, finds no method of the Windows
// interface in it and may drop the calls.
template <class WindowsInterface>
WindowsInterface* AsWindows(void* object) {
  asm volatile("" : "+r"(object));
  return static_cast<WindowsInterface*>(object);
}

// Compares the ids byte by byte, as the program's IID and the Windows one are separate types. The
// check on their sizes keeps memcmp from reading past the end of either.
bool SameIid(const com::IID& ours, const ::IID& windows) {
  static_assert(sizeof ours == sizeof windows);
  return std::memcmp(&ours, &windows, sizeof ours) == 0;
}

TEST(Win32OleSystem, InterfaceIdsAreTheWindowsOnes) {
  EXPECT_TRUE(SameIid(com::IID_IUnknown, ::IID_IUnknown));
  EXPECT_TRUE(SameIid(com::IID_IDropSource, ::IID_IDropSource));
  EXPECT_TRUE(SameIid(com::IID_IDataObject, ::IID_IDataObject));
  EXPECT_TRUE(SameIid(com::IID_IEnumFORMATETC, ::IID_IEnumFORMATETC));
}

class Win32Drag : public ::testing::Test {
 protected:
  void SetUp() override { StartOleForDrags(ole); }
  void TearDown() override { EndOleForDrags(ole); }

  platform::win32::Win32OleSystem ole;
  DragHook hook{nullptr, ole};
};

TEST_F(Win32Drag, TheDataObjectAnswersThroughTheWindowsInterface) {
  auto* data = AsWindows<::IDataObject>(static_cast<com::IDataObject*>(new DragDataObject(&hook)));
  data->AddRef();

  ::IUnknown* unknown = nullptr;
  ASSERT_EQ(data->QueryInterface(::IID_IUnknown, reinterpret_cast<void**>(&unknown)), S_OK);
  ::IDataObject* again = nullptr;
  ASSERT_EQ(unknown->QueryInterface(::IID_IDataObject, reinterpret_cast<void**>(&again)), S_OK);
  EXPECT_EQ(again, data);
  again->Release();
  unknown->Release();

  ::FORMATETC stream = {CF_UNICODETEXT, nullptr, DVASPECT_CONTENT, -1, TYMED_ISTREAM};
  EXPECT_EQ(data->QueryGetData(&stream), DV_E_TYMED);
  ::FORMATETC request = {CF_UNICODETEXT, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
  EXPECT_EQ(data->QueryGetData(&request), S_OK);
  ::STGMEDIUM medium{};
  ASSERT_EQ(data->GetData(&request, &medium), S_OK);
  ASSERT_EQ(medium.tymed, static_cast<DWORD>(TYMED_HGLOBAL));
  ASSERT_EQ(::GlobalSize(medium.hGlobal), 4u);
  const auto* text = static_cast<const wchar_t*>(::GlobalLock(medium.hGlobal));
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(std::wstring(text), L"x");
  ::GlobalUnlock(medium.hGlobal);
  ::ReleaseStgMedium(&medium);

  ::IEnumFORMATETC* formats = nullptr;
  ASSERT_EQ(data->EnumFormatEtc(DATADIR_GET, &formats), S_OK);
  ::FORMATETC entry{};
  ULONG fetched = 0;
  EXPECT_EQ(formats->Next(1, &entry, &fetched), S_OK);
  EXPECT_EQ(fetched, 1u);
  EXPECT_EQ(entry.cfFormat, CF_TEXT);
  EXPECT_EQ(entry.tymed, static_cast<DWORD>(TYMED_HGLOBAL));
  EXPECT_EQ(formats->Skip(1), S_FALSE);
  EXPECT_EQ(formats->Reset(), S_OK);
  ::IEnumFORMATETC* clone = nullptr;
  EXPECT_EQ(formats->Clone(&clone), S_OK);
  ASSERT_NE(clone, nullptr);
  EXPECT_EQ(clone->Release(), 0u);
  EXPECT_EQ(formats->Release(), 0u);

  EXPECT_EQ(data->DUnadvise(0), OLE_E_ADVISENOTSUPPORTED);
  EXPECT_EQ(data->Release(), 0u);
}

// What a drop target that kept the objects sees once the hook is gone.
TEST_F(Win32Drag, KeptObjectsAnswerUnexpectedThroughTheWindowsInterfaceOnceTheHookIsGone) {
  auto doomed = std::make_unique<DragHook>(nullptr, ole);
  auto* data =
      AsWindows<::IDataObject>(static_cast<com::IDataObject*>(new DragDataObject(doomed.get())));
  data->AddRef();
  ::IEnumFORMATETC* formats = nullptr;
  ASSERT_EQ(data->EnumFormatEtc(DATADIR_GET, &formats), S_OK);
  doomed.reset();

  ::FORMATETC request = {CF_TEXT, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
  ::STGMEDIUM medium{};
  EXPECT_EQ(data->GetData(&request, &medium), E_UNEXPECTED);
  EXPECT_EQ(medium.tymed, static_cast<DWORD>(TYMED_NULL));
  EXPECT_EQ(medium.hGlobal, nullptr);
  ::FORMATETC entry{};
  EXPECT_EQ(formats->Next(1, &entry, nullptr), E_UNEXPECTED);
  EXPECT_EQ(formats->Release(), 0u);
  EXPECT_EQ(data->Release(), 0u);
}

TEST_F(Win32Drag, TheDropSourceAnswersThroughTheWindowsInterface) {
  auto* source = AsWindows<::IDropSource>(static_cast<com::IDropSource*>(new DropSource(&hook)));
  source->AddRef();
  EXPECT_EQ(source->QueryContinueDrag(FALSE, MK_LBUTTON), S_OK);
  EXPECT_EQ(source->QueryContinueDrag(FALSE, 0), DRAGDROP_S_DROP);
  EXPECT_EQ(source->QueryContinueDrag(TRUE, MK_LBUTTON), DRAGDROP_S_CANCEL);
  EXPECT_EQ(source->GiveFeedback(DROPEFFECT_COPY), DRAGDROP_S_USEDEFAULTCURSORS);
  EXPECT_EQ(source->Release(), 0u);
}

TEST_F(Win32Drag, TheAnsiConversionReportsItsSizeAndConverts) {
  EXPECT_EQ(ole.WideCharToAnsi(u"xyz", nullptr, 0), 3u);
  // Just the three letters fit. The reported size leaves out a terminator, so the string below is
  // built with an explicit length.
  char out[3] = {};
  EXPECT_EQ(ole.WideCharToAnsi(u"xyz", out, sizeof out), 3u);
  EXPECT_EQ(std::string(out, sizeof out), "xyz");
  EXPECT_EQ(ole.WideCharToAnsi(u"", nullptr, 0), 0u);
}

// No mouse button is down: the drop source drops at the system's first
// question, over no target.
TEST_F(Win32Drag, ADragWithTheButtonUpDropsWithNoEffect) {
  // Starts as copy, so that the none expected at the end must have been written by the drag.
  DWORD effect = DROPEFFECT_COPY;
  EXPECT_EQ(hook.DoDragDrop(DROPEFFECT_COPY | DROPEFFECT_MOVE, effect), DRAGDROP_S_DROP);
  EXPECT_EQ(effect, static_cast<DWORD>(DROPEFFECT_NONE));
}

}  // namespace
