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

#include <cstdlib>
#include <string>
#include <vector>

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

class DropTarget final : public spy::DropTargetBase {
 public:
  HRESULT STDMETHODCALLTYPE DragEnter(IDataObject* data, DWORD, POINTL, DWORD* effect) override {
    if (data == nullptr || effect == nullptr) return E_INVALIDARG;
    spy::WriteLine(std::string(spy::kDragEnterLine) + " effects 0x" + spy::Hex(*effect) +
                   " formats" + EnumeratedFormats(data));
    *effect = spy::CopyIfAllowed(*effect);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD, POINTL, DWORD* effect) override {
    if (data == nullptr || effect == nullptr) return E_INVALIDARG;
    *effect = spy::CopyIfAllowed(*effect);
    spy::WriteLine(spy::DropLine(data, *effect));
    if (movesPointer) SetCursorPos(pointerAfterDrop.x, pointerAfterDrop.y);
    return S_OK;
  }
};

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE /*previous*/, PWSTR /*commandLine*/,
                    int /*show*/) {
  const std::vector<std::wstring> arguments = spy::Arguments();
  if (arguments.size() != 2 && arguments.size() != 4) return 2;
  if (arguments.size() == 4) {
    movesPointer = true;
    pointerAfterDrop = {std::wcstol(arguments[2].c_str(), nullptr, 10),
                        std::wcstol(arguments[3].c_str(), nullptr, 10)};
  }
  if (!spy::OpenLog(arguments[1].c_str(), false) || FAILED(OleInitialize(nullptr))) return 3;
  DropTarget target;
  if (spy::ShowDropWindow(instance, spy::kDropSpyClass, arguments[0].c_str(), spy::DropWindowProc,
                          target) == nullptr) {
    return 4;
  }
  spy::RunMessages();
  OleUninitialize();
  CloseHandle(spy::logFile);
  return 0;
}
