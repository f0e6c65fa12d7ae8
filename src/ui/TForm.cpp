#include "ui/TForm.h"

#include <algorithm>

#include "ui/ScreenPlacement.h"
#include "ui/TApplication.h"

namespace ui {
namespace {

// The first cancel button that can take the focus, searching the controls
// in order and each windowed control's own controls before the next.
TButton* FirstCancelButton(const TWinControl& parent) {
  for (TControl* control : parent.Controls()) {
    if (auto* button = dynamic_cast<TButton*>(control)) {
      if (button->Cancel() && button->CanFocus()) return button;
    } else if (auto* container = dynamic_cast<TWinControl*>(control)) {
      if (TButton* found = FirstCancelButton(*container)) return found;
    }
  }
  return nullptr;
}

}  // namespace

TForm::TForm(TApplication& application)
    : TWinControl(&application),
      application_(application),
      scale_(Backend().ScreenPixelsPerInch()) {
  // Controls start out visible; without this the first Show would find nothing to change in
  // SetVisible and the windows would not be made there.
  SetVisible(false);
}

TForm::~TForm() {
  // The controls go while the form is still whole, since they detach themselves from it as they
  // are destroyed.
  DestroyComponents();
  application_.FormDestroyed(this);
}

void TForm::DoDestroy() {
  if (OnDestroy) OnDestroy(this);
}

void TForm::SetBorderStyle(TFormBorderStyle style) {
  borderStyle_ = style;
  Changed(TChange::Style);
}

void TForm::SetBorderIcons(TBorderIcons icons) {
  borderIcons_ = icons;
  Changed(TChange::Style);
}

void TForm::SetFormStyle(TFormStyle style) {
  formStyle_ = style;
  Changed(TChange::Style);
}

void TForm::SetClientSize(int width, int height) {
  const TSize outer = Backend().OuterSizeForClient(*this, {width, height});
  SetBounds(Left(), Top(), outer.cx, outer.cy);
}

void TForm::SetScaledBounds(TControl& control, int left, int top, int width, int height) const {
  const TRect r = scale_.Rect(left, top, width, height);
  control.SetBounds(r.Left, r.Top, r.Width(), r.Height());
}

void TForm::DoDpiChanged(int pixelsPerInch, const TRect& suggested) {
  // Windows keep their coordinates within 16 bits.
  constexpr int kFarthest = 32767;
  const bool usable = suggested.Left >= -kFarthest && suggested.Top >= -kFarthest &&
                      suggested.Right <= kFarthest && suggested.Bottom <= kFarthest &&
                      suggested.Right > suggested.Left && suggested.Bottom > suggested.Top;
  const TPoint corner = usable ? TPoint{suggested.Left, suggested.Top} : TPoint{Left(), Top()};
  // Replaced before OnScaleChanged fires, as SetScaledBounds reads it when a handler lays the form
  // out again.
  scale_ = TScale(pixelsPerInch);
  if (OnScaleChanged) OnScaleChanged(this);
  // Width() and Height() are read after the handler, so the size it gave the form is kept and only
  // the corner moves.
  SetBounds(corner.X, corner.Y, Width(), Height());
}

void TForm::DoDisplayChange() {
  if (OnDisplayChange) OnDisplayChange(this);
}

void TForm::DoColoursChange() {
  if (OnColoursChange) OnColoursChange(this);
}

void TForm::BringOnScreen() {
  const TRect r =
      BroughtOnScreen(BoundsRect(), Backend().WorkAreas(), Backend().WorkAreaFor(BoundsRect()));
  SetBounds(r.Left, r.Top, r.Width(), r.Height());
}

void TForm::KeepInsideWorkArea() {
  const TRect r = MovedInside(BoundsRect(), Backend().WorkAreaFor(BoundsRect()));
  SetBounds(r.Left, r.Top, r.Width(), r.Height());
}

void TForm::Show() {
  if (OnShow) OnShow(this);
  // OnShow has run by now, so a size set there counts. In a work area 1920 wide, a form 400 wide
  // starts 760 from the left edge and one 2000 wide starts at 0.
  if (!shownOnce_ && position_ == TPosition::poScreenCenter) {
    const TRect work = Backend().WorkAreaFor(BoundsRect());
    // A form larger than the work area keeps its top-left corner in it.
    SetBounds(work.Left + std::max(0, (work.Width() - Width()) / 2),
              work.Top + std::max(0, (work.Height() - Height()) / 2), Width(), Height());
  }
  shownOnce_ = true;
  SetVisible(true);
}

void TForm::Close() {
  if (modal_) {
    // Only ends the wait: the loop in ShowModal then asks OnClose, and asking here too would fire
    // it twice.
    modalResult_ = mrCancel;
    return;
  }
  if (DoClose() == TCloseAction::caNone) return;
  if (application_.MainForm() == this) {
    application_.Terminate();
  } else {
    Hide();
  }
}

TCloseAction TForm::DoClose() {
  TCloseAction action = TCloseAction::caHide;
  if (OnClose) OnClose(this, action);
  return action;
}

TModalResult TForm::ShowModal() {
  const TTaskWindows others = application_.DisableTaskWindows(*this);
  modal_ = true;
  // Cleared before Show, so that a result left from an earlier showing cannot end this one.
  modalResult_ = mrNone;
  // Otherwise it could open behind a stay-on-top form of its application and
  // keep it disabled out of sight.
  modalOnTop_ = !StaysOnTop() && application_.StayOnTopFormShown();
  if (modalOnTop_) Changed(TChange::Style);
  Show();
  while (modalResult_ == mrNone) {
    if (application_.Terminated()) {
      modalResult_ = mrCancel;
      break;
    }
    application_.HandleMessage();
    // OnClose may refuse: caNone puts the result back to mrNone and the loop goes on. Once the
    // application is terminated it is not asked, so a handler cannot hold the loop open.
    if (modalResult_ != mrNone && !application_.Terminated() && DoClose() == TCloseAction::caNone) {
      modalResult_ = mrNone;
    }
  }
  modal_ = false;
  // The active window comes back before the form hides, so that the
  // activation does not pass to another application's window in between.
  application_.EnableTaskWindows(others);
  Hide();
  if (modalOnTop_) {
    modalOnTop_ = false;
    Changed(TChange::Style);
  }
  return modalResult_;
}

void TForm::DoCreate() {
  if (OnCreate) OnCreate(this);
}

void TForm::DoActivate() {
  if (OnActivate) OnActivate(this);
}

void TForm::DoPaint() {
  if (OnPaint) OnPaint(this);
}

void TForm::DoKeyPress(char16_t& key) {
  if (OnKeyPress) OnKeyPress(this, key);
}

bool TForm::DialogKey(TKey key, TShiftState shift) {
  if (OnKeyDown) {
    // The handler works on a copy: setting it to 0 uses up the key, while any other value is
    // ignored and the tests below still see the original key.
    TKey used = key;
    OnKeyDown(this, used, shift);
    if (used == 0) return true;
  }
  constexpr TShiftState kModifiers = ssShift | ssCtrl | ssAlt;
  if (key != vkEscape || (shift & kModifiers) != 0) return false;
  TButton* button = FirstCancelButton(*this);
  if (button == nullptr) return false;
  button->Click();
  return true;
}

void TForm::WMNCHitTest(TWMNCHitTest& Message) {
  Message.Result = DefaultHitTest(Message.Pos);
}

}  // namespace ui
