// What the drop-target spies share: a drop target that lives as long as its
// program and takes drops as copies, the window it takes them on, and the
// written form of the blocks of memory a data object hands them.
#pragma once

#include <windows.h>

#include <ole2.h>

#include <cstdio>
#include <string>

#include "SpyLog.h"
#include "SpyProgram.h"

namespace quorbel::e2e::spy {

inline std::string Hex(unsigned value) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%X", value);
  return digits;
}

// The bytes of a global memory block as two-digit hex, separated by spaces;
// "no block" when it cannot be locked.
inline std::string BytesOf(HGLOBAL global) {
  const auto* block = static_cast<const unsigned char*>(GlobalLock(global));
  if (block == nullptr) return "no block";
  std::string bytes;
  const SIZE_T size = GlobalSize(global);
  for (SIZE_T i = 0; i < size; ++i) {
    char byte[4];
    std::snprintf(byte, sizeof byte, "%02X", block[i]);
    if (i != 0) bytes += ' ';
    bytes += byte;
  }
  GlobalUnlock(global);
  return bytes;
}

// The block GetData answers for a text format in global memory, as
// BytesOf writes it, or the failure's code.
inline std::string BlockOf(IDataObject* data, CLIPFORMAT format) {
  FORMATETC request{format, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
  STGMEDIUM medium{};
  const HRESULT result = data->GetData(&request, &medium);
  if (FAILED(result)) return "failed 0x" + Hex(static_cast<unsigned>(result));
  const std::string bytes = medium.tymed == TYMED_HGLOBAL ? BytesOf(medium.hGlobal)
                                                          : "tymed " + std::to_string(medium.tymed);
  ReleaseStgMedium(&medium);
  return bytes;
}

// The line of a drop: the blocks for CF_UNICODETEXT and CF_TEXT, and the
// effect it was answered with.
inline std::string DropLine(IDataObject* data, DWORD effect) {
  return std::string(kDropLine) + " CF_UNICODETEXT " + BlockOf(data, CF_UNICODETEXT) + " CF_TEXT " +
         BlockOf(data, CF_TEXT) + " effect " + std::to_string(effect);
}

inline DWORD CopyIfAllowed(DWORD allowed) {
  return (allowed & DROPEFFECT_COPY) != 0 ? DROPEFFECT_COPY : DROPEFFECT_NONE;
}

// A drop target whose pointer moves take a copy wherever it is offered, and
// which writes down every drag that leaves it.
class DropTargetBase : public IDropTarget {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (object == nullptr) return E_POINTER;
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDropTarget)) {
      *object = static_cast<IDropTarget*>(this);
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  // One object for the program's life: its count only has to answer.
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override { return --references_; }

  HRESULT STDMETHODCALLTYPE DragOver(DWORD, POINTL, DWORD* effect) override {
    if (effect == nullptr) return E_INVALIDARG;
    *effect = CopyIfAllowed(*effect);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE DragLeave() override {
    WriteLine(kDragLeaveLine);
    return S_OK;
  }

 private:
  ULONG references_ = 1;
};

// What a drop target's window does with the messages it leaves alone: it
// stops taking drops when it is destroyed, as a spy's window ends.
inline LRESULT CALLBACK DropWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) RevokeDragDrop(window);
  return DefaultSpyProc(window, message, wParam, lParam);
}

// Shows a spy's window without activating it and takes drops on it with
// `target`; null when the window cannot be made or cannot take drops.
inline HWND ShowDropWindow(HINSTANCE instance, const wchar_t* className, const wchar_t* caption,
                           WNDPROC proc, IDropTarget& target) {
  const HWND window = CreateSpyWindow(instance, className, caption, proc, SW_SHOWNOACTIVATE);
  if (window == nullptr || FAILED(RegisterDragDrop(window, &target))) return nullptr;
  return window;
}

}  // namespace quorbel::e2e::spy
