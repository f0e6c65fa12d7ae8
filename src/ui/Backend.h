// The seam between the toolkit's controls and a window system. A control
// holds its properties and events; its peer realises them (a real window on
// Win32, a record in the headless backend) and reports what the user does by
// calling the control's methods.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/TFont.h"
#include "ui/Types.h"

namespace ui {

class TApplication;
class TForm;
class TPopupMenu;
class TTimer;
class TWinControl;

// What changed on a control, so that its peer can read the new value back.
enum class TChange { Bounds, Text, Visible, Enabled, Color, Font, Hint, Style };

class IWindowPeer {
 public:
  virtual ~IWindowPeer() = default;
  virtual HWND Handle() const = 0;
  virtual void Changed(TChange what) = 0;
  // Repaints the window now, with its children and the labels it draws.
  virtual void Repaint() = 0;
  virtual void SetFocus() = 0;
  virtual bool Focused() const = 0;
  // Whether the window is on the screen: it and every window it lies in are
  // shown. A form that disappeared with its minimised application is not.
  virtual bool Showing() const = 0;
  // What the window system answers by default for a point on the screen.
  virtual int DefaultHitTest(TPoint screenPoint) = 0;
  // A point of the window's client area in screen coordinates.
  virtual TPoint ClientToScreen(TPoint clientPoint) const = 0;
  // Sends a window message to the window and returns its answer.
  virtual std::intptr_t Perform(std::uint32_t message, std::uintptr_t wParam,
                                std::intptr_t lParam) = 0;
};

// The windows a modal showing disabled, and the window that was active then.
struct TTaskWindows {
  std::vector<HWND> disabled;
  HWND active = nullptr;
};

class IApplicationPeer {
 public:
  virtual ~IApplicationPeer() = default;
  // The application's own top-level window, which owns every form.
  virtual HWND Handle() const = 0;
  virtual void TitleChanged() = 0;
  // Shows the application's window, which carries the taskbar button.
  virtual void Show() = 0;
  // Runs the message loop until the application is terminated.
  virtual void Run() = 0;
  virtual void Terminate() = 0;
  virtual void ProcessMessages() = 0;
  // Waits for the next message and handles it: one step of a modal loop.
  virtual void HandleMessage() = 0;
  // Returns when a message arrives or `milliseconds` have passed, without
  // handling it.
  virtual void WaitForMessage(unsigned milliseconds) = 0;
  // Milliseconds on a clock that never goes back.
  virtual std::uint64_t TickCount() const = 0;
  virtual void Minimize() = 0;
  // The program's icon, as its windows show it.
  virtual TIcon Icon() const = 0;
  // The program's icon in the image made for a square of `pixels` pixels (or
  // the nearest the program has), to be drawn at that size; the icon of its
  // windows, drawn at that size, when there is none; below 1 pixel, the icon
  // of its windows as Icon() answers. The peer keeps the handle as long as
  // it lives.
  virtual TIcon IconOfSize(int pixels) = 0;
  // Disables every visible, enabled top-level window of the application but
  // `except`, and says which it disabled and which window was active.
  virtual TTaskWindows DisableTaskWindows(HWND except) = 0;
  // Enables those windows again and activates the one that was active.
  virtual void EnableTaskWindows(const TTaskWindows& windows) = 0;
};

class ITimerPeer {
 public:
  virtual ~ITimerPeer() = default;
  // Starts, restarts or stops the timer after its Enabled or Interval changed.
  virtual void Changed() = 0;
};

class IBackend {
 public:
  virtual ~IBackend() = default;
  virtual std::unique_ptr<IApplicationPeer> CreateApplicationPeer(TApplication& app) = 0;
  // Creates the window of a control whose parent (if any) already has one.
  virtual std::unique_ptr<IWindowPeer> CreateWindowPeer(TWinControl& control) = 0;
  virtual std::unique_ptr<ITimerPeer> CreateTimerPeer(TTimer& timer) = 0;

  // Size of a single line of text in a font: its width and the font's cell height.
  virtual TSize MeasureText(const TFont& font, std::u16string_view text) = 0;
  // How many lines a multi-line edit box without border, `width` pixels
  // wide, is expected to wrap a text into; an empty last line is left out,
  // as it is from TMemo::LineCount. An estimate, for sizing a box before its
  // window exists: the box's own count is the measure.
  virtual int EditLineCount(const TFont& font, std::u16string_view text, int width) = 0;
  // Whether the font has a glyph of its own for every character of `text`,
  // rather than the box or the default character it draws for the others.
  virtual bool FontHasGlyphs(const TFont& font, std::u16string_view text) = 0;
  // The face of the font the system shows message texts in; empty when the
  // system does not say.
  virtual std::u16string MessageFontFace() = 0;
  virtual int ScreenPixelsPerInch() = 0;
  // The work area of the monitor that holds the largest part of a rectangle.
  virtual TRect WorkAreaFor(const TRect& screenRect) = 0;
  // The work areas of every monitor.
  virtual std::vector<TRect> WorkAreas() = 0;
  // Outer size of a form whose client area has the given size.
  virtual TSize OuterSizeForClient(const TForm& form, TSize client) = 0;
  virtual void SetScreenCursor(TCursor cursor) = 0;
  // Shows a context menu for the window `owner` with its corner at a screen
  // point until the user picks an item or dismisses it; the index of the
  // item picked, -1 for none.
  virtual int TrackPopupMenu(const TPopupMenu& menu, TPoint screenPoint, HWND owner) = 0;
};

}  // namespace ui
