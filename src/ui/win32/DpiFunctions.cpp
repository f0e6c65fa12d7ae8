#include "ui/win32/DpiFunctions.h"

#include "base/win32/FunctionLookup.h"
#include "ui/Density.h"

namespace ui::win32 {
namespace {

using base::win32::LookUpFunction;

using GetDpiForSystemFn = UINT(WINAPI*)();
using AdjustWindowRectExForDpiFn = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);

// The calls this system has, looked up once.
struct DpiCalls {
  GetDpiForSystemFn getDpiForSystem;
  AdjustWindowRectExForDpiFn adjustWindowRectExForDpi;
};

const DpiCalls& Calls() {
  static const DpiCalls calls = [] {
    const HMODULE user32 = GetModuleHandleW(L"user32.dll");
    return DpiCalls{LookUpFunction<GetDpiForSystemFn>(user32, "GetDpiForSystem"),
                    LookUpFunction<AdjustWindowRectExForDpiFn>(user32, "AdjustWindowRectExForDpi")};
  }();
  return calls;
}

// Caps the unsigned value at 32767, so the cast cannot turn a huge answer negative.
int Answer(UINT dpi) {
  return dpi > 0x7FFF ? 0x7FFF : static_cast<int>(dpi);
}

int ScreenLogicalPixelsPerInch() {
  const HDC dc = GetDC(nullptr);
  const int ppi = dc != nullptr ? GetDeviceCaps(dc, LOGPIXELSY) : 0;
  if (dc != nullptr) ReleaseDC(nullptr, dc);
  return ppi;
}

}  // namespace

int SystemPixelsPerInch() {
  const DpiCalls& calls = Calls();
  // Zero stands for a missing call, just as it does for a failed screen DC below.
  const int system = calls.getDpiForSystem != nullptr ? Answer(calls.getDpiForSystem()) : 0;
  return DensityFromAnswers({system, ScreenLogicalPixelsPerInch()});
}

RECT OuterRectForClient(RECT client, DWORD style, DWORD exStyle, int pixelsPerInch) {
  const DpiCalls& calls = Calls();
  RECT rect = client;
  if (calls.adjustWindowRectExForDpi != nullptr &&
      calls.adjustWindowRectExForDpi(&rect, style, FALSE, exStyle,
                                     static_cast<UINT>(pixelsPerInch))) {
    return rect;
  }
  // Starts again from the client rectangle, so nothing a failed call left in rect enters the
  // result.
  rect = client;
  AdjustWindowRectEx(&rect, style, FALSE, exStyle);
  return rect;
}

}  // namespace ui::win32
