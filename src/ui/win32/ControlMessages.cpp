// What a control's window receives: mouse and character input, painting, a
// form's hit tests, activation and moves, and the notifications of its
// children.
#include "ui/win32/ControlWindow.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "ui/Controls.h"
#include "ui/TApplication.h"
#include "ui/TForm.h"
#include "ui/win32/ImagePainting.h"
#include "ui/win32/Painting.h"
#include "ui/win32/Wide.h"
#include "ui/win32/Win32Backend.h"

namespace ui::win32 {
namespace {

// Sent from Windows 8.1 on; older headers lack it.
constexpr UINT kWmDpiChanged = 0x02E0;

}  // namespace

LRESULT CALLBACK ControlWindow::ClassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* self =
        static_cast<ControlWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    self->hwnd_ = hwnd;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<ControlWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (self == nullptr) return DefWindowProcW(hwnd, message, wParam, lParam);
  return self->HandleMessage(hwnd, message, wParam, lParam);
}

LRESULT CALLBACK ControlWindow::SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                             UINT_PTR /*id*/, DWORD_PTR self) {
  return reinterpret_cast<ControlWindow*>(self)->HandleMessage(hwnd, message, wParam, lParam);
}

LRESULT ControlWindow::Default(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return IsSystemClass() ? DefSubclassProc(hwnd, message, wParam, lParam)
                         : DefWindowProcW(hwnd, message, wParam, lParam);
}

LRESULT ControlWindow::HandleMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (const std::optional<TMouseMessage> mouse = DecodeMouseMessage(message)) {
    return Mouse(hwnd, message, wParam, lParam, *mouse);
  }
  LRESULT result = 0;
  if (!IsSystemClass() && ChildNotification(message, wParam, lParam, result)) return result;
  switch (message) {
    case WM_SETCURSOR:
      if (backend_.ShowScreenCursor()) return TRUE;
      break;
    case WM_MOUSEMOVE:
      return MouseMoved(hwnd, wParam, lParam);
    case WM_CHAR:
      return Char(hwnd, wParam, lParam);
    case WM_NCHITTEST:
      if (kind_ == TControlKind::Form) return HitTest(lParam);
      break;
    case WM_NCRBUTTONDOWN:
      // The part of a form's client area that answers as its title bar
      // still takes right presses as its own; the system's handling would
      // wait for the release to open the window menu. A real title bar
      // keeps that menu.
      if (kind_ == TControlKind::Form && wParam == HTCAPTION && CaptionRightPress(lParam)) return 0;
      break;
    case WM_CAPTURECHANGED:
      leftPressed_ = false;
      break;
    case WM_ERASEBKGND:
      if (!IsSystemClass()) return 1;
      break;
    case WM_PAINT:
      if (IsSystemClass()) break;
      Paint(hwnd);
      return 0;
    case WM_WINDOWPOSCHANGED:
      if (kind_ == TControlKind::Form) FormMoved();
      break;
    case WM_DISPLAYCHANGE:
      if (kind_ == TControlKind::Form) static_cast<TForm&>(control_).DoDisplayChange();
      break;
    case WM_SETTINGCHANGE:
      if (kind_ == TControlKind::Form && wParam == SPI_SETWORKAREA) {
        static_cast<TForm&>(control_).DoDisplayChange();
      }
      if (kind_ == TControlKind::Form && wParam == SPI_SETHIGHCONTRAST) {
        static_cast<TForm&>(control_).DoColoursChange();
      }
      break;
    case WM_SYSCOLORCHANGE:
      if (kind_ == TControlKind::Form) static_cast<TForm&>(control_).DoColoursChange();
      break;
    case kWmDpiChanged:
      if (kind_ != TControlKind::Form) break;
      FormDpiChanged(wParam, lParam);
      return 0;
    case WM_ACTIVATE:
      if (kind_ == TControlKind::Form && LOWORD(wParam) != WA_INACTIVE) {
        result = Default(hwnd, message, wParam, lParam);
        auto& form = static_cast<TForm&>(control_);
        form.Application().FormActivated(form);
        return result;
      }
      break;
    case WM_CLOSE:
      if (kind_ == TControlKind::Form) {
        // The window stays; the form decides whether it hides or the application ends.
        static_cast<TForm&>(control_).Close();
        return 0;
      }
      break;
    case WM_COPYDATA:
      if (kind_ == TControlKind::Form) return CopyData(lParam) ? TRUE : FALSE;
      break;
    case WM_GETOBJECT:
      if (kind_ == TControlKind::Form) {
        // The id is a 32-bit value, negative for the system's own objects.
        const auto objectId = static_cast<std::int32_t>(static_cast<DWORD>(lParam));
        if (const std::optional<std::intptr_t> answer =
                static_cast<TForm&>(control_).WMGetObject(wParam, objectId)) {
          return *answer;
        }
      }
      break;
    case WM_HOTKEY:
      if (kind_ == TControlKind::Form) {
        static_cast<TForm&>(control_).WMHotKey(static_cast<int>(wParam));
        return 0;
      }
      break;
    case WM_NCDESTROY:
      // Destroyed from outside the peer (with the window that owns it): forget it.
      Detach();
      break;
    default:
      break;
  }
  return Default(hwnd, message, wParam, lParam);
}

bool ControlWindow::Holds(const TControl& target) const {
  return &target == &control_ || std::ranges::count(control_.Controls(), &target) > 0;
}

TControl& ControlWindow::MouseTarget(TPoint point) const {
  if (leftPressed_ && pressed_ != nullptr && Holds(*pressed_)) return *pressed_;
  if (TControl* child = control_.ControlAtPos(point)) return *child;
  return control_;
}

TPoint ControlWindow::InTarget(const TControl& target, TPoint point) const {
  if (&target == &control_) return point;
  return {point.X - target.Left(), point.Y - target.Top()};
}

bool ControlWindow::Inside(const TControl& target, TPoint at) const {
  RECT area{0, 0, target.Width(), target.Height()};
  if (&target == &control_) GetClientRect(hwnd_, &area);
  return PtInRect(&area, POINT{at.X, at.Y}) != FALSE;
}

LRESULT ControlWindow::Mouse(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                             TMouseMessage mouse) {
  const std::shared_ptr<bool> alive = alive_;
  // A windowless child under the mouse takes the events there, in its own
  // coordinates; so does the control that took the left press until its
  // release. Both are settled before the window's own handling, in which an
  // edit box releases the capture and so ends the press.
  const TPoint point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  TControl& target = MouseTarget(point);
  const TPoint at = InTarget(target, point);
  const bool wasPressed = leftPressed_;
  // An owner-drawn button takes the second press of a double-click as a
  // press, so that quick clicks are not lost.
  const bool asPress = kind_ == TControlKind::BitBtn && message == WM_LBUTTONDBLCLK;
  const LRESULT result = Default(hwnd, asPress ? WM_LBUTTONDOWN : message, wParam, lParam);
  if (!*alive || !Holds(target)) return result;
  // Forms, panels, static texts and memos click on a release inside after a
  // press; buttons click through BN_CLICKED and capture the mouse themselves.
  const bool clicksOnRelease = kind_ == TControlKind::Form || kind_ == TControlKind::Panel ||
                               kind_ == TControlKind::StaticText || kind_ == TControlKind::Memo;
  const bool left = mouse.button == TMouseButton::mbLeft;
  const TShiftState shift = ShiftStateOf(wParam);
  switch (mouse.action) {
    case TMouseAction::Down:
      if (clicksOnRelease && left) {
        SetCapture(hwnd);
        leftPressed_ = true;
        pressed_ = &target;
      }
      target.MouseDown(mouse.button, shift, at.X, at.Y);
      break;
    case TMouseAction::DoubleClick:
      if (clicksOnRelease && left) SetCapture(hwnd);
      if (left) {
        target.DblClick();
        if (!*alive || !Holds(target)) return result;
      }
      target.MouseDown(mouse.button, shift | ssDouble, at.X, at.Y);
      break;
    case TMouseAction::Up: {
      bool click = false;
      if (clicksOnRelease && left) {
        click = wasPressed && Inside(target, at);
        leftPressed_ = false;
        pressed_ = nullptr;
        if (GetCapture() == hwnd) ReleaseCapture();
      }
      if (click) {
        target.Click();
        if (!*alive || !Holds(target)) return result;
      }
      target.MouseUp(mouse.button, shift, at.X, at.Y);
      break;
    }
  }
  return result;
}

bool ControlWindow::CaptionRightPress(LPARAM lParam) {
  POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  ScreenToClient(hwnd_, &point);
  RECT client{};
  GetClientRect(hwnd_, &client);
  if (PtInRect(&client, point) == FALSE) return false;
  TControl& target = MouseTarget({point.x, point.y});
  const TPoint at = InTarget(target, {point.x, point.y});
  target.MouseDown(TMouseButton::mbRight, ShiftStateOf(MK_RBUTTON), at.X, at.Y);
  return true;
}

LRESULT ControlWindow::MouseMoved(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  const LRESULT result = Default(hwnd, WM_MOUSEMOVE, wParam, lParam);
  const TPoint point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  TControl& target = MouseTarget(point);
  const TPoint at = InTarget(target, point);
  target.MouseMove(ShiftStateOf(wParam), at.X, at.Y);
  return result;
}

// The block comes from another program: UTF-16 text of at most 32 KiB,
// checked before it is read.
bool ControlWindow::CopyData(LPARAM lParam) {
  constexpr DWORD kLargest = 32 * 1024;
  const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
  if (data == nullptr || data->cbData > kLargest || data->cbData % sizeof(char16_t) != 0 ||
      (data->cbData != 0 && data->lpData == nullptr)) {
    return false;
  }
  std::u16string text(data->cbData / sizeof(char16_t), u'\0');
  if (data->cbData != 0) std::memcpy(text.data(), data->lpData, data->cbData);
  return static_cast<TForm&>(control_).WMCopyData(data->dwData, text);
}

LRESULT ControlWindow::Char(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  const std::shared_ptr<bool> alive = alive_;
  auto key = static_cast<char16_t>(wParam);
  if (!control_.KeyPress(key) || !*alive) return 0;
  return Default(hwnd, WM_CHAR, key, lParam);
}

LRESULT ControlWindow::HitTest(LPARAM lParam) {
  TWMNCHitTest message{{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}};
  static_cast<TForm&>(control_).WMNCHitTest(message);
  return message.Result;
}

void ControlWindow::Paint(HWND hwnd) {
  PAINTSTRUCT ps;
  const HDC dc = BeginPaint(hwnd, &ps);
  RECT client;
  GetClientRect(hwnd, &client);
  FillColor(dc, client, control_.Color());
  if (kind_ == TControlKind::Panel) {
    const auto& panel = static_cast<const TPanel&>(control_);
    PaintBevel(dc, client, panel.BevelOuter(), panel.BevelWidth());
    PaintText(dc, client, panel.Caption(), font_.get(), panel.Font().Color(),
              DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }
  PaintLabels(dc, control_, backend_.Fonts());
  PaintImages(dc, control_);
  // The handler may destroy the form; the paint ends on the saved handle.
  if (kind_ == TControlKind::Form) static_cast<TForm&>(control_).DoPaint();
  EndPaint(hwnd, &ps);
}

void ControlWindow::FormMoved() {
  if (hwnd_ == nullptr || IsIconic(hwnd_)) return;
  RECT r;
  GetWindowRect(hwnd_, &r);
  control_.BoundsChangedByWindow(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

void ControlWindow::FormDpiChanged(WPARAM wParam, LPARAM lParam) {
  // The density across and down is the same; the rectangle is the window's
  // suggested outer rectangle, when there is one.
  const auto* r = reinterpret_cast<const RECT*>(lParam);
  const TRect suggested = r != nullptr ? TRect{r->left, r->top, r->right, r->bottom} : TRect{};
  static_cast<TForm&>(control_).DoDpiChanged(HIWORD(wParam), suggested);
}

bool ControlWindow::ChildNotification(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  HWND child = nullptr;
  switch (message) {
    case WM_COMMAND:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
      child = reinterpret_cast<HWND>(lParam);
      break;
    case WM_DRAWITEM:
      if (lParam != 0) child = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)->hwndItem;
      break;
    default:
      return false;
  }
  ControlWindow* peer = backend_.PeerOf(child);
  if (peer == nullptr || GetParent(child) != hwnd_) return false;
  switch (message) {
    case WM_COMMAND:
      peer->Command(HIWORD(wParam));
      result = 0;
      return true;
    case WM_DRAWITEM:
      if (peer->kind_ != TControlKind::BitBtn) return false;
      PaintPushButton(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam),
                      static_cast<const TBitBtn&>(peer->control_), peer->font_.get());
      result = TRUE;
      return true;
    default:
      if (peer->kind_ != TControlKind::StaticText && peer->kind_ != TControlKind::Edit &&
          peer->kind_ != TControlKind::Memo) {
        return false;
      }
      result = peer->ControlColor(reinterpret_cast<HDC>(wParam));
      return true;
  }
}

void ControlWindow::Command(WORD code) {
  switch (kind_) {
    case TControlKind::Button:
    case TControlKind::BitBtn:
      if (code == BN_CLICKED) control_.Click();
      break;
    case TControlKind::Edit:
    case TControlKind::Memo:
      if (code == EN_CHANGE) TextChangedByWindow();
      break;
    default:
      break;
  }
}

LRESULT ControlWindow::ControlColor(HDC dc) {
  SetTextColor(dc, ColorRefOf(control_.Font().Color()));
  SetBkColor(dc, ColorRefOf(control_.Color()));
  return reinterpret_cast<LRESULT>(brush_.Of(control_.Color()));
}

void ControlWindow::TextChangedByWindow() {
  if (copyingText_ || hwnd_ == nullptr) return;
  const int length = GetWindowTextLengthW(hwnd_);
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(hwnd_, text.data(), length + 1)));
  const std::shared_ptr<bool> alive = alive_;
  copyingText_ = true;
  control_.SetText(FromWide(text));
  if (*alive) copyingText_ = false;
}

}  // namespace ui::win32
