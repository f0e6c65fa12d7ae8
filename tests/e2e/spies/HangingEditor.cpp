// hanging_editor.exe CAPTION LOG: shows a window of the class "Notepad" with
// an "Edit" child, as the bar finds Wine's Notepad, and writes to the file
// LOG every character the edit receives (see HangingEditor.h). Posted
// kHangMessage, its thread stops handling messages for good, as a program
// caught in an endless loop does, and sleeps until the process is ended.

#include <windows.h>

#include <string>
#include <vector>

#include "HangingEditor.h"
#include "SpyLog.h"
#include "SpyProgram.h"

namespace {

namespace spy = quorbel::e2e::spy;

WNDPROC editProc = nullptr;

LRESULT CALLBACK EditProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CHAR) {
    spy::WriteLine(spy::KeyMessageLine(message, static_cast<unsigned>(wParam),
                                       static_cast<unsigned>(lParam >> 16)));
  }
  return CallWindowProcW(editProc, window, message, wParam, lParam);
}

LRESULT CALLBACK EditorProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case spy::kHangMessage:
      spy::WriteLine(spy::kHungLine);
      Sleep(INFINITE);
      return 0;
    case WM_SIZE:
      MoveWindow(FindWindowExW(window, nullptr, L"Edit", nullptr), 0, 0, LOWORD(lParam),
                 HIWORD(lParam), TRUE);
      return 0;
    default:
      return spy::DefaultSpyProc(window, message, wParam, lParam);
  }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE /*previous*/, PWSTR /*commandLine*/,
                    int /*show*/) {
  const std::vector<std::wstring> arguments = spy::Arguments();
  if (arguments.size() != 2) return 2;
  if (!spy::OpenLog(arguments[1].c_str(), false)) return 3;
  const HWND editor =
      spy::CreateSpyWindow(instance, L"Notepad", arguments[0].c_str(), EditorProc, SW_HIDE);
  if (editor == nullptr) return 4;
  const HWND edit = CreateWindowExW(0, L"Edit", L"", WS_CHILD | WS_VISIBLE | ES_MULTILINE, 0, 0, 0,
                                    0, editor, nullptr, instance, nullptr);
  if (edit == nullptr) return 4;
  editProc = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(EditProc)));
  ShowWindow(editor, SW_SHOW);
  spy::RunMessages();
  CloseHandle(spy::logFile);
  return 0;
}
