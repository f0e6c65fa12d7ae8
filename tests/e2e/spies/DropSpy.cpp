// drop_spy.exe CAPTION LOG [X Y]: shows a window that accepts dropped text
// and writes to the file LOG, a line each (see SpyLog.h), every drag that
// enters or leaves it and every drop with the blocks it got for CF_UNICODETEXT
// and CF_TEXT, byte for byte. It takes every drop as a copy. With X and Y it
// puts the pointer at that point of the screen before it answers a drop. It
// runs until its window is closed.
//
// On entering it lists the formats the data object enumerates, and it asks
// for both text formats itself, as targets that ask for Unicode text and
// targets that take what is enumerated do.

#include <windows.h>

#include <ole2.h>
#include <shellapi.h>

#include <cstdlib>
#include <string>

#include "DropTarget.h"
#include "SpyLog.h"
#include "SpyProgram.h"

namespace {

namespace spy = quorbel::e2e::spy;

bool movesPointer = false;
POINT pointerAfterDrop{};

// The formats the data object lists, in its order.
std::string EnumeratedFormats(IDataObject* data) {
  IEnumFORMATETC* formats = nullptr;
  if (FAILED(data->EnumFormatEtc(DATADIR_GET, &formats)) || formats == nullptr) return " none";
  std::string listed;
  FORMATETC format{};
  ULONG fetched = 0;
  while (formats->Next(1, &format, &fetched) == S_OK && fetched == 1) {
    listed += ' ';
    listed += std::to_string(format.cfFormat);
    CoTaskMemFree(format.ptd);
  }
  formats->Release();
  return listed;
}

// The block GetData answers for a text format, as two-digit hex bytes, or
// the failure's code.
std::string BlockOf(IDataObject* data, CLIPFORMAT format) {
  FORMATETC request{format, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
  STGMEDIUM medium{};
  const HRESULT result = data->GetData(&request, &medium);
  if (FAILED(result)) return "failed 0x" + spy::Hex(static_cast<unsigned>(result));
  const std::string bytes = medium.tymed == TYMED_HGLOBAL ? spy::BytesOf(medium.hGlobal)
                                                          : "tymed " + std::to_string(medium.tymed);
  ReleaseStgMedium(&medium);
  return bytes;
}

class DropTarget final : public spy::DropTargetBase {
 public:
  HRESULT STDMETHODCALLTYPE DragEnter(IDataObject* data, DWORD, POINTL, DWORD* effect) override {
    if (data == nullptr || effect == nullptr) return E_INVALIDARG;
    spy::WriteLine(std::string(spy::kDragEnterLine) + " effects 0x" + spy::Hex(*effect) +
                   " formats" + EnumeratedFormats(data));
    *effect = spy::CopyIfAllowed(*effect);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE DragLeave() override {
    spy::WriteLine(spy::kDragLeaveLine);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD, POINTL, DWORD* effect) override {
    if (data == nullptr || effect == nullptr) return E_INVALIDARG;
    *effect = spy::CopyIfAllowed(*effect);
    spy::WriteLine(std::string(spy::kDropLine) + " CF_UNICODETEXT " +
                   BlockOf(data, CF_UNICODETEXT) + " CF_TEXT " + BlockOf(data, CF_TEXT) +
                   " effect " + std::to_string(*effect));
    if (movesPointer) SetCursorPos(pointerAfterDrop.x, pointerAfterDrop.y);
    return S_OK;
  }
};

LRESULT CALLBACK SpyProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) {
    RevokeDragDrop(window);
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE /*previous*/, PWSTR /*commandLine*/,
                    int /*show*/) {
  int argc = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  if (argv == nullptr || (argc != 3 && argc != 5)) return 2;
  if (argc == 5) {
    movesPointer = true;
    pointerAfterDrop = {std::wcstol(argv[3], nullptr, 10), std::wcstol(argv[4], nullptr, 10)};
  }
  if (!spy::OpenLog(argv[2], false) || FAILED(OleInitialize(nullptr))) return 3;
  const HWND window =
      spy::CreateSpyWindow(instance, spy::kDropSpyClass, argv[1], SpyProc, SW_SHOWNOACTIVATE);
  LocalFree(argv);
  DropTarget target;
  if (window == nullptr || FAILED(RegisterDragDrop(window, &target))) return 4;
  spy::RunMessages();
  OleUninitialize();
  CloseHandle(spy::logFile);
  return 0;
}
