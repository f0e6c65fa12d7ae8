/*
 * Maps a control's properties to window style bits. Forms take a path of their own, as top-level
 * windows whose border style decides the frame and which title bar buttons are possible. Other
 * controls start from the child bits and add those of their kind.
 */
#include "ui/WindowStyles.h"

#include "ui/Controls.h"
#include "ui/TForm.h"
#include "ui/TMemo.h"

namespace ui {
namespace {

TWindowStyles FormStyles(const TForm& form) {
  TWindowStyles s{styles::Clipsiblings | styles::Clipchildren, 0};
  const TBorderIcons icons = form.BorderIcons();
  // False for the borders that get no minimize or maximize box, whatever the icons ask for.
  bool boxes = true;
  switch (form.BorderStyle()) {
    case TFormBorderStyle::bsNone:
      // Without the popup bit Windows would give a top-level window a caption.
      s.style |= styles::Popup;
      boxes = false;
      break;
    case TFormBorderStyle::bsSingle:
      s.style |= styles::Caption;
      break;
    case TFormBorderStyle::bsSizeable:
      s.style |= styles::Caption | styles::Thickframe;
      break;
    case TFormBorderStyle::bsDialog:
      s.style |= styles::Popup | styles::Caption | styles::DsModalframe;
      s.exStyle |= styles::ExDlgmodalframe | styles::ExWindowedge;
      boxes = false;
      break;
    case TFormBorderStyle::bsToolWindow:
      s.style |= styles::Caption;
      s.exStyle |= styles::ExToolwindow;
      boxes = false;
      break;
    case TFormBorderStyle::bsSizeToolWin:
      s.style |= styles::Caption | styles::Thickframe;
      s.exStyle |= styles::ExToolwindow;
      boxes = false;
      break;
  }
  // The other buttons depend on the system menu, so without that icon they are all left out.
  if (form.BorderStyle() != TFormBorderStyle::bsNone && (icons & biSystemMenu) != 0) {
    s.style |= styles::Sysmenu;
    if (boxes && (icons & biMinimize) != 0) s.style |= styles::Minimizebox;
    if (boxes && (icons & biMaximize) != 0) s.style |= styles::Maximizebox;
    // Windows shows the help button only on a window without minimize and maximize boxes.
    if (!boxes && (icons & biHelp) != 0) s.exStyle |= styles::ExContexthelp;
  }
  if (form.StaysOnTop()) s.exStyle |= styles::ExTopmost;
  return s;
}

std::uint32_t AlignmentStyle(TAlignment alignment) {
  switch (alignment) {
    case TAlignment::taCenter:
      return styles::SsCenter;
    case TAlignment::taRightJustify:
      return styles::SsRight;
    case TAlignment::taLeftJustify:
      break;
  }
  // Left alignment is the absence of the other two bits.
  return 0;
}

}  // namespace

TWindowStyles WindowStylesOf(const TWinControl& control) {
  // Forms must leave here: the tab stop bit below has the same value as the maximize box bit and
  // means a tab stop only on a child window.
  if (control.Kind() == TControlKind::Form) return FormStyles(static_cast<const TForm&>(control));
  TWindowStyles s{styles::Child | styles::Clipsiblings, 0};
  if (control.TabStop()) s.style |= styles::Tabstop;
  switch (control.Kind()) {
    case TControlKind::StaticText:
      s.style |=
          styles::SsNotify | AlignmentStyle(static_cast<const TStaticText&>(control).Alignment());
      break;
    case TControlKind::BitBtn:
      s.style |= styles::BsOwnerdraw;
      break;
    case TControlKind::Edit:
      s.style |= styles::EsAutohscroll;
      s.exStyle |= styles::ExClientedge;
      break;
    case TControlKind::Memo: {
      // Without ES_AUTOHSCROLL the lines wrap at the box's width.
      const auto& memo = static_cast<const TMemo&>(control);
      s.style |= styles::EsMultiline | styles::EsAutovscroll;
      if (memo.ReadOnly()) s.style |= styles::EsReadonly;
      if (memo.BorderStyle() == TBorderStyle::bsSingle) s.exStyle |= styles::ExClientedge;
      break;
    }
    case TControlKind::Panel:
      s.style |= styles::Clipchildren;
      break;
    // Forms have already returned; the remaining kinds add nothing to the common bits.
    case TControlKind::Form:
    case TControlKind::Button:
    case TControlKind::Label:
    case TControlKind::Image:
      break;
  }
  return s;
}

}  // namespace ui
