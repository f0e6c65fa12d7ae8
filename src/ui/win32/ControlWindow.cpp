#include "ui/win32/ControlWindow.h"

#include <commctrl.h>

#include "ui/TApplication.h"
#include "ui/TForm.h"
#include "ui/WindowStyles.h"
#include "ui/win32/Wide.h"
#include "ui/win32/Win32Backend.h"
#include "ui/win32/WindowClasses.h"

namespace ui::win32 {
namespace {

const wchar_t* ClassNameOf(TControlKind kind) {
  switch (kind) {
    case TControlKind::Form:
      return kFormClass;
    case TControlKind::Panel:
      return kPanelClass;
    case TControlKind::StaticText:
      return L"STATIC";
    case TControlKind::Button:
    case TControlKind::BitBtn:
      return L"BUTTON";
    case TControlKind::Edit:
    case TControlKind::Memo:
      return L"EDIT";
    case TControlKind::Label:
    case TControlKind::Image:
      break;
  }
  return nullptr;
}

// Style bits that belong to the window's state rather than to the control's styles.
constexpr DWORD kStateStyles = WS_VISIBLE | WS_DISABLED | WS_MINIMIZE | WS_MAXIMIZE;

}  // namespace

ControlWindow::ControlWindow(Win32Backend& backend, TWinControl& control)
    : backend_(backend), control_(control), kind_(control.Kind()) {
  Create();
}

ControlWindow::~ControlWindow() {
  *alive_ = false;
  const HWND hwnd = hwnd_;
  Detach();
  ownTooltip_.reset();
  if (hwnd != nullptr) DestroyWindow(hwnd);
}

void ControlWindow::Create() {
  const TWindowStyles styles = WindowStylesOf(control_);
  DWORD style = styles.style;
  HWND parent = nullptr;
  if (kind_ == TControlKind::Form) {
    parent = static_cast<TForm&>(control_).Application().Handle();
  } else {
    if (control_.Visible()) style |= WS_VISIBLE;
    if (control_.Parent() != nullptr) parent = control_.Parent()->Handle();
  }
  if (!control_.Enabled()) style |= WS_DISABLED;
  const TRect bounds = control_.BoundsRect();
  // A multi-line edit lays its text out at its creation and again for each
  // font it is given: its text comes once its font is set.
  const bool textAfterFont = kind_ == TControlKind::Memo;
  const std::wstring text = textAfterFont ? std::wstring() : ToWide(control_.Caption());
  const HWND hwnd = CreateWindowExW(styles.exStyle, ClassNameOf(kind_), text.c_str(), style,
                                    bounds.Left, bounds.Top, bounds.Width(), bounds.Height(),
                                    parent, nullptr, backend_.Instance(), this);
  if (hwnd == nullptr) return;
  hwnd_ = hwnd;
  if (IsSystemClass()) SetWindowSubclass(hwnd_, SubclassProc, 0, reinterpret_cast<DWORD_PTR>(this));
  backend_.Register(hwnd_, this);

  ApplyFont(false);
  if (textAfterFont) ApplyText();
  ApplyHint();
}

void ControlWindow::Detach() {
  if (hwnd_ == nullptr) return;
  if (hasTool_) RemoveTool(tooltip_, hwnd_);
  hasTool_ = false;
  backend_.Unregister(hwnd_);
  if (IsSystemClass()) {
    RemoveWindowSubclass(hwnd_, SubclassProc, 0);
  } else {
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
  }
  hwnd_ = nullptr;
}

bool ControlWindow::IsSystemClass() const {
  return kind_ != TControlKind::Form && kind_ != TControlKind::Panel;
}

void ControlWindow::Changed(TChange what) {
  if (hwnd_ == nullptr) return;
  switch (what) {
    case TChange::Bounds:
      ApplyBounds();
      break;
    case TChange::Text:
      ApplyText();
      break;
    case TChange::Visible:
      ApplyVisible();
      break;
    case TChange::Enabled:
      EnableWindow(hwnd_, control_.Enabled());
      break;
    case TChange::Color:
      InvalidateRect(hwnd_, nullptr, TRUE);
      break;
    case TChange::Font:
      ApplyFont(true);
      break;
    case TChange::Hint:
      ApplyHint();
      break;
    case TChange::Style:
      ApplyStyle();
      break;
  }
}

void ControlWindow::Repaint() {
  if (hwnd_ == nullptr) return;
  RedrawWindow(hwnd_, nullptr, nullptr,
               RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

void ControlWindow::SetFocus() {
  if (hwnd_ != nullptr) ::SetFocus(hwnd_);
}

bool ControlWindow::Focused() const {
  return hwnd_ != nullptr && GetFocus() == hwnd_;
}

bool ControlWindow::Showing() const {
  return hwnd_ != nullptr && IsWindowVisible(hwnd_) != FALSE;
}

int ControlWindow::DefaultHitTest(TPoint screenPoint) {
  if (hwnd_ == nullptr) return htNowhere;
  return static_cast<int>(
      Default(hwnd_, WM_NCHITTEST, 0, MAKELPARAM(screenPoint.X, screenPoint.Y)));
}

TPoint ControlWindow::ClientToScreen(TPoint clientPoint) const {
  POINT p{clientPoint.X, clientPoint.Y};
  if (hwnd_ != nullptr) ::ClientToScreen(hwnd_, &p);
  return {p.x, p.y};
}

std::intptr_t ControlWindow::Perform(std::uint32_t message, std::uintptr_t wParam,
                                     std::intptr_t lParam) {
  if (hwnd_ == nullptr) return 0;
  return SendMessageW(hwnd_, message, wParam, lParam);
}

void ControlWindow::ApplyBounds() {
  // A form's bounds are its outer rectangle on the screen, a child's are in
  // its parent's client area.
  const TRect b = control_.BoundsRect();
  UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
  // A child repaints all of itself where it lands: the bits it had may show
  // text in a font or at a place that is no longer its own.
  flags |= kind_ == TControlKind::Form ? SWP_FRAMECHANGED : SWP_NOCOPYBITS;
  SetWindowPos(hwnd_, nullptr, b.Left, b.Top, b.Width(), b.Height(), flags);
}

void ControlWindow::ApplyText() {
  if (copyingText_) return;
  copyingText_ = true;
  SetWindowTextW(hwnd_, ToWide(control_.Caption()).c_str());
  copyingText_ = false;
  if (kind_ != TControlKind::Form) InvalidateRect(hwnd_, nullptr, TRUE);
}

void ControlWindow::ApplyVisible() {
  if (kind_ == TControlKind::Form) {
    ShowWindow(hwnd_, control_.Visible() ? SW_SHOW : SW_HIDE);
    if (control_.Visible()) ApplyWaitingHints();
  } else {
    ShowWindow(hwnd_, control_.Visible() ? SW_SHOWNA : SW_HIDE);
  }
}

// A window just made has not been drawn yet: its first font needs no redraw.
void ControlWindow::ApplyFont(bool redraw) {
  // The previous font stays alive until the window has let go of it.
  const SharedFont previous = std::move(font_);
  font_ = backend_.Fonts().Get(control_.Font());
  if (IsSystemClass()) {
    SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), redraw ? TRUE : FALSE);
  } else if (redraw) {
    InvalidateRect(hwnd_, nullptr, TRUE);
  }
}

// A window without a hint has no tool, and a form none of whose windows has
// a hint has no tooltip window. A hint shows only over a form on the screen:
// while the form is not, its windows' hints wait for its showing, so that
// it appears without first making its tooltip window and all its tools.
void ControlWindow::ApplyHint() {
  if (hasTool_) RemoveTool(tooltip_, hwnd_);
  hasTool_ = false;
  hintWaiting_ = false;
  if (!control_.ShowHint() || control_.Hint().empty()) return;
  if (IsWindowVisible(GetAncestor(hwnd_, GA_ROOT)) == FALSE) {
    hintWaiting_ = true;
    return;
  }
  if (tooltip_ == nullptr) tooltip_ = FormTooltip();
  hasTool_ = AddTool(tooltip_, hwnd_, control_.Hint());
}

void ControlWindow::ApplyWaitingHints() {
  if (hintWaiting_) ApplyHint();
  EnumChildWindows(hwnd_, ApplyWaitingHint, reinterpret_cast<LPARAM>(&backend_));
}

BOOL CALLBACK ControlWindow::ApplyWaitingHint(HWND hwnd, LPARAM backend) {
  ControlWindow* peer = reinterpret_cast<Win32Backend*>(backend)->PeerOf(hwnd);
  if (peer != nullptr && peer->hintWaiting_) peer->ApplyHint();
  return TRUE;
}

HWND ControlWindow::FormTooltip() {
  if (kind_ != TControlKind::Form) {
    ControlWindow* form = backend_.PeerOf(GetAncestor(hwnd_, GA_ROOT));
    return form != nullptr ? form->FormTooltip() : nullptr;
  }
  if (!ownTooltip_) {
    ownTooltip_ = std::make_unique<TooltipWindow>(
        backend_.Instance(), static_cast<TForm&>(control_).Application().Handle());
  }
  return ownTooltip_->Handle();
}

void ControlWindow::ApplyStyle() {
  const TWindowStyles styles = WindowStylesOf(control_);
  const auto style = static_cast<DWORD>(GetWindowLongW(hwnd_, GWL_STYLE));
  SetWindowLongW(hwnd_, GWL_STYLE,
                 static_cast<LONG>((styles.style & ~kStateStyles) | (style & kStateStyles)));
  // Topmost is a place in the z-order, which only SetWindowPos moves a window to.
  const auto exStyle = static_cast<DWORD>(GetWindowLongW(hwnd_, GWL_EXSTYLE));
  SetWindowLongW(
      hwnd_, GWL_EXSTYLE,
      static_cast<LONG>((styles.exStyle & ~DWORD{WS_EX_TOPMOST}) | (exStyle & WS_EX_TOPMOST)));
  HWND after = nullptr;
  UINT flags = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_FRAMECHANGED;
  if (kind_ != TControlKind::Form) {
    flags |= SWP_NOZORDER;
  } else if ((styles.exStyle & WS_EX_TOPMOST) != 0) {
    after = HWND_TOPMOST;
  } else {
    after = HWND_NOTOPMOST;
    // Wine places an owned window just above its owner, and while only
    // topmost windows lie between the two that place is still among the
    // topmost ones: the owner (the application's zero-sized window) goes to
    // the bottom first.
    if ((exStyle & WS_EX_TOPMOST) != 0) {
      SetWindowPos(GetWindow(hwnd_, GW_OWNER), HWND_BOTTOM, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
  }
  SetWindowPos(hwnd_, after, 0, 0, 0, 0, flags);
  InvalidateRect(hwnd_, nullptr, TRUE);
}

}  // namespace ui::win32
