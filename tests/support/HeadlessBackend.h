// A window system without windows: controls get numbered handles, a table
// records each window's styles, text is measured by a fixed rule so that
// layouts come out the same on every machine, and the user's keys and clicks
// are delivered in the order Windows delivers them.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Backend.h"
#include "ui/WindowStyles.h"

namespace headless {

class HeadlessTimerPeer;

struct HeadlessWindow {
  ui::TWinControl* control = nullptr;  // null for the application's window
  ui::TWindowStyles styles;
  // What ShowWindow and Minimize did to the window.
  bool shown = false;
  bool minimized = false;
  // Disabled while another window is shown modally.
  bool disabledByModal = false;
  // How often the control's bounds changed once its window existed.
  int boundsChanges = 0;
};

class HeadlessBackend : public ui::IBackend {
 public:
  // Cell height of a font whose height is 0 (the font system's default).
  static constexpr int kDefaultCellHeight = 16;
  // Height of the caption bar and width of each dialog frame edge.
  static constexpr int kCaptionHeight = 18;
  static constexpr int kDialogFrame = 3;

  // One 1280 x 1024 monitor whose work area leaves 30 pixels for a taskbar,
  // until a test changes the monitors.
  std::vector<ui::TRect> workAreas{{0, 0, 1280, 1024 - 30}};

  explicit HeadlessBackend(int pixelsPerInch = 96) : pixelsPerInch_(pixelsPerInch) {}

  std::unique_ptr<ui::IApplicationPeer> CreateApplicationPeer(ui::TApplication& app) override;
  std::unique_ptr<ui::IWindowPeer> CreateWindowPeer(ui::TWinControl& control) override;
  std::unique_ptr<ui::ITimerPeer> CreateTimerPeer(ui::TTimer& timer) override;

  // Width: (3 x cell height + 2) / 5 per character; height: the cell height,
  // which is the height itself when positive, the height plus a fifth of it
  // (rounded up) as internal leading when negative, and the default when 0.
  ui::TSize MeasureText(const ui::TFont& font, std::u16string_view text) override;
  // The lines a memo of that width shows (HeadlessMemo.h), counted as
  // TMemo::LineCount counts them; `editLineCountError` is added to the count,
  // to stand for an estimate that misses.
  int EditLineCount(const ui::TFont& font, std::u16string_view text, int width) override;
  int editLineCountError = 0;
  // The characters each face lacks, by face; a face not listed has them all.
  std::map<std::u16string, std::u16string> missingGlyphs;
  bool FontHasGlyphs(const ui::TFont& font, std::u16string_view text) override;
  std::u16string messageFontFace = u"Tahoma";
  std::u16string MessageFontFace() override { return messageFontFace; }
  int ScreenPixelsPerInch() override { return pixelsPerInch_; }
  // The work area of `workAreas` that holds the largest part of the
  // rectangle, the first when none holds any.
  ui::TRect WorkAreaFor(const ui::TRect& screenRect) override;
  std::vector<ui::TRect> WorkAreas() override { return workAreas; }
  ui::TSize OuterSizeForClient(const ui::TForm& form, ui::TSize client) override;
  void SetScreenCursor(ui::TCursor cursor) override { screenCursor_ = cursor; }
  // Records the menu as it is shown and answers with `popupPick`, which the
  // test may set from `whilePopupShown`, called while the menu is up.
  int TrackPopupMenu(const ui::TPopupMenu& menu, ui::TPoint screenPoint, HWND owner) override;

  static int CellHeight(int fontHeight);

  // The user's input, delivered as the window system delivers it.
  //
  // A key pressed and released while `focus` has the keyboard focus: the
  // form first gets the key as a dialog key; unless it used it, the
  // character (0 for none) goes through the key preview to the control; on
  // the release of space a focused push button is clicked.
  void TypeKey(ui::TKey key, char16_t character, ui::TShiftState shift = 0);
  // A left click with the mouse on a control: the press (which gives a push
  // button the focus), the button's click, the release.
  void ClickWithMouse(ui::TWinControl& control);

  HWND FocusedWindow() const { return focus_; }
  // Whether the application's window was minimised, its forms with it.
  bool ApplicationMinimized() const;

  // What happens while a modal loop waits, one step for each message it
  // handles. When nothing is left, the user closes the modal window with
  // its close box.
  std::deque<std::function<void()>> modalInput;
  // The icon the application's window shows.
  static constexpr ui::TSize kIconSize{32, 32};
  // The program's icon made for a square of `pixels` pixels: a handle of its
  // own for each size, apart from every window's.
  static HICON IconHandleOfSize(int pixels) {
    return reinterpret_cast<HICON>(kIconHandlesOfSize + static_cast<std::uintptr_t>(pixels));
  }
  // The sizes the application asked its icon in, in order.
  std::vector<int> iconSizesAsked;

  // Virtual time: every enabled timer fires each time its interval has
  // passed, in the order of their due times.
  void AdvanceTime(unsigned milliseconds);
  std::uint64_t Now() const { return now_; }

  // How many times the application handled its pending messages.
  int messageRounds = 0;
  // What the user does while the application handles its pending messages:
  // runs at every round, once the round is counted.
  std::function<void()> duringMessages;

  // The context menus shown: where, for which window, and each item's
  // caption with "[x] " before it when it was checked.
  struct ShownMenu {
    ui::TPoint at;
    HWND owner;
    std::vector<std::u16string> items;
  };
  std::vector<ShownMenu> menusShown;
  int popupPick = -1;
  std::function<void()> whilePopupShown;

  // Every title the application's window was given, in order.
  std::vector<std::u16string> titles;

  // The window behind a handle; null when there is none (any more).
  HeadlessWindow* Window(HWND handle);
  std::size_t WindowCount() const { return windows_.size(); }
  ui::TCursor ScreenCursor() const { return screenCursor_; }

 private:
  friend class HeadlessWindowPeer;
  friend class HeadlessApplicationPeer;
  friend class HeadlessTimerPeer;
  HWND Register(ui::TWinControl* control);
  void Unregister(HWND handle) { windows_.erase(handle); }

  ui::TWinControl* FocusedControl();
  // The form of the innermost modal loop; null outside one.
  ui::TForm* ModalForm();

  int pixelsPerInch_;
  HWND focus_ = nullptr;
  std::uint64_t now_ = 0;
  std::vector<HeadlessTimerPeer*> timers_;
  static constexpr std::uintptr_t kIconHandlesOfSize = 0x10000000;
  std::uintptr_t nextHandle_ = 0x100;
  std::map<HWND, HeadlessWindow> windows_;
  // The windows shown modally, the innermost last.
  std::vector<HWND> modalWindows_;
  ui::TCursor screenCursor_ = ui::crDefault;
};

}  // namespace headless
