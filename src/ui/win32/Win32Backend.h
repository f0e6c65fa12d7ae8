// The toolkit's backend on the Win32 API: controls become real windows.
// The program creates one before its TApplication:
//   ui::win32::Win32Backend backend;
//   ui::TApplication app(backend);
#pragma once

#include <windows.h>

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "ui/Backend.h"
#include "ui/win32/FontCache.h"

namespace ui::win32 {

class ControlWindow;

class Win32Backend final : public IBackend {
 public:
  // For the module that created the process.
  Win32Backend();
  explicit Win32Backend(HINSTANCE instance);
  Win32Backend(const Win32Backend&) = delete;
  Win32Backend& operator=(const Win32Backend&) = delete;
  ~Win32Backend() override;

  std::unique_ptr<IApplicationPeer> CreateApplicationPeer(TApplication& app) override;
  std::unique_ptr<IWindowPeer> CreateWindowPeer(TWinControl& control) override;
  std::unique_ptr<ITimerPeer> CreateTimerPeer(TTimer& timer) override;

  TSize MeasureText(const TFont& font, std::u16string_view text) override;
  int EditLineCount(const TFont& font, std::u16string_view text, int width) override;
  bool FontHasGlyphs(const TFont& font, std::u16string_view text) override;
  std::u16string MessageFontFace() override;
  int ScreenPixelsPerInch() override;
  TRect WorkAreaFor(const TRect& screenRect) override;
  std::vector<TRect> WorkAreas() override;
  TSize OuterSizeForClient(const TForm& form, TSize client) override;
  void SetScreenCursor(TCursor cursor) override;
  int TrackPopupMenu(const TPopupMenu& menu, TPoint screenPoint, HWND owner) override;

  HINSTANCE Instance() const { return instance_; }
  FontCache& Fonts() { return fonts_; }

  // The peers of the windows that exist now, by handle.
  void Register(HWND hwnd, ControlWindow* peer);
  void Unregister(HWND hwnd);
  // The peer of one of our control windows; null for any other window.
  ControlWindow* PeerOf(HWND hwnd) const;

  // The answer of every window of ours to WM_SETCURSOR: sets the screen
  // cursor and returns true, or returns false while it is crDefault.
  bool ShowScreenCursor() const;

 private:
  SharedFont SelectMeasuringFont(const TFont& font, HGDIOBJ& previous);

  HINSTANCE instance_;
  FontCache fonts_;
  // What MeasureText and EditLineCount measure with, made at the first call.
  HDC measuringDc_ = nullptr;
  // The sizes MeasureText found, by font and text: a control being built
  // and sized measures the same text in the same font again and again.
  // Emptied when it reaches kMeasuresKept.
  static constexpr std::size_t kMeasuresKept = 4096;
  std::map<std::pair<FontKey, std::u16string>, TSize> measured_;
  int pixelsPerInch_ = 0;
  std::unordered_map<HWND, ControlWindow*> peers_;
  TCursor screenCursor_ = crDefault;
};

}  // namespace ui::win32
