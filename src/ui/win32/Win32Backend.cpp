#include "ui/win32/Win32Backend.h"

#include <commctrl.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "ui/TForm.h"
#include "ui/WindowStyles.h"
#include "ui/win32/ApplicationWindow.h"
#include "ui/win32/ControlWindow.h"
#include "ui/win32/DpiFunctions.h"
#include "ui/win32/PopupMenus.h"
#include "ui/win32/ScreenCursor.h"
#include "ui/win32/ThreadTimer.h"
#include "ui/win32/Wide.h"
#include "ui/win32/WindowClasses.h"

namespace ui::win32 {

Win32Backend::Win32Backend() : Win32Backend(GetModuleHandleW(nullptr)) {}

Win32Backend::Win32Backend(HINSTANCE instance) : instance_(instance) {
  INITCOMMONCONTROLSEX icc{sizeof(INITCOMMONCONTROLSEX), ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&icc);
  RegisterWindowClasses(instance);
}

std::unique_ptr<IApplicationPeer> Win32Backend::CreateApplicationPeer(TApplication& app) {
  return std::make_unique<ApplicationWindow>(*this, app);
}

std::unique_ptr<IWindowPeer> Win32Backend::CreateWindowPeer(TWinControl& control) {
  // A label has no window of its own: its parent paints it.
  if (control.Kind() == TControlKind::Label) return nullptr;
  return std::make_unique<ControlWindow>(*this, control);
}

std::unique_ptr<ITimerPeer> Win32Backend::CreateTimerPeer(TTimer& timer) {
  return std::make_unique<ThreadTimer>(timer);
}

Win32Backend::~Win32Backend() {
  if (measuringDc_ != nullptr) DeleteDC(measuringDc_);
}

// Selects the font into the measuring context, made at the first call; the
// system font when Windows cannot make it (then the result is null).
// `previous` is what to select back afterwards.
SharedFont Win32Backend::SelectMeasuringFont(const TFont& font, HGDIOBJ& previous) {
  if (measuringDc_ == nullptr) measuringDc_ = CreateCompatibleDC(nullptr);
  SharedFont handle = fonts_.Get(font);
  previous = SelectObject(measuringDc_, handle ? handle.get() : GetStockObject(SYSTEM_FONT));
  return handle;
}

// The controls that size themselves measure each change of their text or
// font, with one device context that lives as long as the backend.
TSize Win32Backend::MeasureText(const TFont& font, std::u16string_view text) {
  std::pair<FontKey, std::u16string> key{KeyOf(font), std::u16string(text)};
  if (const auto found = measured_.find(key); found != measured_.end()) return found->second;
  HGDIOBJ previous = nullptr;
  const SharedFont handle = SelectMeasuringFont(font, previous);
  SIZE size{};
  const std::wstring wide = ToWide(text);
  if (!wide.empty()) {
    GetTextExtentPoint32W(measuringDc_, wide.c_str(), static_cast<int>(wide.size()), &size);
  }
  TEXTMETRICW metrics{};
  GetTextMetricsW(measuringDc_, &metrics);
  SelectObject(measuringDc_, previous);
  if (measured_.size() >= kMeasuresKept) measured_.clear();
  const TSize measured{size.cx, metrics.tmHeight};
  // A font Windows could not make measures as the system font, and is not kept.
  if (handle) measured_.emplace(std::move(key), measured);
  return measured;
}

// Laid out as the edit control does: lines broken at spaces, within margins
// that for a font of outlines are half its average character width on each
// side (the width the system derives from the letters a to z and A to Z).
int Win32Backend::EditLineCount(const TFont& font, std::u16string_view text, int width) {
  if (text.empty()) return 0;
  HGDIOBJ previous = nullptr;
  const SharedFont handle = SelectMeasuringFont(font, previous);
  TEXTMETRICW metrics{};
  GetTextMetricsW(measuringDc_, &metrics);
  int margins = 0;
  if ((metrics.tmPitchAndFamily & (TMPF_VECTOR | TMPF_TRUETYPE)) != 0) {
    constexpr std::wstring_view kLetters = L"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    SIZE letters{};
    GetTextExtentPoint32W(measuringDc_, kLetters.data(), static_cast<int>(kLetters.size()),
                          &letters);
    const int average = (letters.cx / 26 + 1) / 2;
    margins = 2 * (average / 2);
  }
  std::wstring wide = ToWide(text);
  RECT area{0, 0, std::max(width - margins, 1), 0};
  const int height =
      DrawTextW(measuringDc_, wide.data(), static_cast<int>(wide.size()), &area,
                DT_CALCRECT | DT_WORDBREAK | DT_EDITCONTROL | DT_NOPREFIX | DT_EXPANDTABS);
  SelectObject(measuringDc_, previous);
  return metrics.tmHeight > 0 ? height / metrics.tmHeight : 0;
}

// The screen's dots per inch are the system's, fixed for the session; a
// monitor's own scale reaches the forms with WM_DPICHANGED.
bool Win32Backend::FontHasGlyphs(const TFont& font, std::u16string_view text) {
  if (text.empty()) return true;
  HGDIOBJ previous = nullptr;
  const SharedFont handle = SelectMeasuringFont(font, previous);
  const std::wstring wide = ToWide(text);
  std::vector<WORD> glyphs(wide.size());
  const DWORD converted =
      GetGlyphIndicesW(measuringDc_, wide.c_str(), static_cast<int>(wide.size()), glyphs.data(),
                       GGI_MARK_NONEXISTING_GLYPHS);
  SelectObject(measuringDc_, previous);
  if (!handle || converted == GDI_ERROR || converted != wide.size()) return false;
  return std::find(glyphs.begin(), glyphs.end(), WORD{0xFFFF}) == glyphs.end();
}

std::u16string Win32Backend::MessageFontFace() {
  // Before Vista the structure ends before iPaddedBorderWidth.
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0)) {
    metrics.cbSize = offsetof(NONCLIENTMETRICSW, iPaddedBorderWidth);
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0)) return {};
  }
  metrics.lfMessageFont.lfFaceName[LF_FACESIZE - 1] = L'\0';
  return FromWide(metrics.lfMessageFont.lfFaceName);
}

int Win32Backend::ScreenPixelsPerInch() {
  if (pixelsPerInch_ == 0) pixelsPerInch_ = SystemPixelsPerInch();
  return pixelsPerInch_;
}

namespace {

BOOL CALLBACK AddWorkArea(HMONITOR monitor, HDC, LPRECT, LPARAM found) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  if (GetMonitorInfoW(monitor, &info)) {
    const RECT& work = info.rcWork;
    reinterpret_cast<std::vector<TRect>*>(found)->push_back(
        {work.left, work.top, work.right, work.bottom});
  }
  return TRUE;
}

}  // namespace

std::vector<TRect> Win32Backend::WorkAreas() {
  std::vector<TRect> areas;
  EnumDisplayMonitors(nullptr, nullptr, AddWorkArea, reinterpret_cast<LPARAM>(&areas));
  return areas;
}

TRect Win32Backend::WorkAreaFor(const TRect& screenRect) {
  const RECT rect{screenRect.Left, screenRect.Top, screenRect.Right, screenRect.Bottom};
  MONITORINFO info{};
  info.cbSize = sizeof info;
  GetMonitorInfoW(MonitorFromRect(&rect, MONITOR_DEFAULTTONEAREST), &info);
  const RECT& work = info.rcWork;
  return {work.left, work.top, work.right, work.bottom};
}

TSize Win32Backend::OuterSizeForClient(const TForm& form, TSize client) {
  const TWindowStyles styles = WindowStylesOf(form);
  const RECT rect = OuterRectForClient({0, 0, client.cx, client.cy}, styles.style, styles.exStyle,
                                       form.Scale().PixelsPerInch());
  return {rect.right - rect.left, rect.bottom - rect.top};
}

void Win32Backend::SetScreenCursor(TCursor cursor) {
  screenCursor_ = cursor;
  if (cursor != crDefault) {
    SetCursor(CursorHandleOf(cursor));
    return;
  }
  // Back to each window's own cursor: ask the window under the mouse, when it is ours.
  POINT point;
  GetCursorPos(&point);
  const HWND hwnd = WindowFromPoint(point);
  if (hwnd == nullptr || GetWindowThreadProcessId(hwnd, nullptr) != GetCurrentThreadId()) return;
  const LRESULT hit = SendMessageW(hwnd, WM_NCHITTEST, 0, MAKELPARAM(point.x, point.y));
  SendMessageW(hwnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(hwnd),
               MAKELPARAM(static_cast<WORD>(hit), WM_MOUSEMOVE));
}

int Win32Backend::TrackPopupMenu(const TPopupMenu& menu, TPoint screenPoint, HWND owner) {
  return TrackPopupMenuOf(menu, screenPoint, owner);
}

void Win32Backend::Register(HWND hwnd, ControlWindow* peer) {
  peers_[hwnd] = peer;
}

void Win32Backend::Unregister(HWND hwnd) {
  peers_.erase(hwnd);
}

ControlWindow* Win32Backend::PeerOf(HWND hwnd) const {
  const auto it = peers_.find(hwnd);
  return it == peers_.end() ? nullptr : it->second;
}

bool Win32Backend::ShowScreenCursor() const {
  const HCURSOR cursor = CursorHandleOf(screenCursor_);
  if (cursor == nullptr) return false;
  SetCursor(cursor);
  return true;
}

}  // namespace ui::win32
