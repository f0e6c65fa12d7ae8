#include <cmath>

#include "bar/BarWindow.h"
#include "core/BarLayout.h"
#include "core/BarState.h"

namespace {

// Window style bits touched when the title bar goes.
constexpr std::uint32_t kCaptionBits = 0x00C00000u;
constexpr std::uint32_t kKeepAllButCaption = 0xFF3FFFFFu;
constexpr std::uint32_t kModalFrame = 0x00000080u;
constexpr std::uint32_t kDialogFrame = 0x00400000u;

constexpr int kSmallestCellEdge = 18;

void PlaceAt(ui::TControl& control, const ui::TRect& r) {
  control.SetBounds(r.Left, r.Top, r.Width(), r.Height());
}

}  // namespace

void Tfm_Main::SetNewButtonSize(std::uint8_t bytNBSize) {
  FCellEdge = PresetFor(bytNBSize).cellEdge;
}

// The cells are the cell table's entries after entry 0.
BarShape Tfm_Main::CurrentShape() const {
  const int cellCount = static_cast<int>(barState.cellPanels.size()) - 1;
  return {FCellEdge, FVertical, cellCount, GroupEndsFor(cellCount), FPalette.groupLines, Scale()};
}

void Tfm_Main::StepToPreset(std::uint8_t target) {
  SetNewButtonSize(target);
  LayOutAgain();
  ResizeCells();
}

void Tfm_Main::LayOutAgain() {
  if (FVertical) {
    ShowBarVertical();
  } else {
    ShowBarHorizontal();
  }
}

void Tfm_Main::IncreaseBarSize() {
  const unsigned s = static_cast<unsigned>(FCellEdge);
  std::uint8_t target = 0;
  if (s < 24) {
    target = 24;
  } else if (s < 30) {
    target = 30;
  } else if (s < 36) {
    target = 36;
  } else {
    return;
  }
  StepToPreset(target);
}

void Tfm_Main::ReduceBarSize() {
  const unsigned s = static_cast<unsigned>(FCellEdge);
  std::uint8_t target = 0;
  if (s > 30) {
    target = 30;
  } else if (s > 24) {
    target = 24;
  } else if (s > 18) {
    target = 18;
  } else {
    return;
  }
  StepToPreset(target);
}

// At 200 % on a screen of 1,080 lines, or at 150 % on one of 768, the bar
// at its start size is longer than the work area and its buttons would lie
// off the screen. The size steps down as the minus key steps it.
void Tfm_Main::FitWorkArea() {
  const ui::TRect work = Backend().WorkAreaFor(BoundsRect());
  while ((Width() > work.Width() || Height() > work.Height()) && FCellEdge > kSmallestCellEdge) {
    ReduceBarSize();
  }
}

void Tfm_Main::ResizeCells() {
  const BarLayout layout = LayOutBar(CurrentShape());
  for (std::size_t i = 0; i < layout.cells.size(); ++i) {
    ui::TPanel* panel = barState.cellPanels[i + 1];
    ui::TStaticText* text = barState.cellTexts[i + 1];
    panel->SetHeight(layout.cells[i].Height());
    panel->SetWidth(layout.cells[i].Width());
    text->Font().SetHeight(layout.cellFontHeight);
    CentreCellText(*text, layout.textTopBias);
  }
}

void Tfm_Main::CentreCellText(ui::TStaticText& text) {
  CentreCellText(text, LayOutBar(CurrentShape()).textTopBias);
}

void Tfm_Main::CentreCellText(ui::TStaticText& text, int topBias) {
  const ui::TControl* panel = text.Parent();
  const int width = panel != nullptr ? panel->Width() : Scale().Px(FCellEdge);
  const int height = panel != nullptr ? panel->Height() : Scale().Px(FCellEdge);
  text.SetLeft(RoundHalfEven((width - text.Width()) / 2.0));
  text.SetTop(RoundHalfUp((height - text.Height() + topBias) / 2.0));
}

void Tfm_Main::ShowBarVertical() {
  FVertical = true;
  ApplyLayout();
}

void Tfm_Main::ShowBarHorizontal() {
  FVertical = false;
  ApplyLayout();
}

// The lines between groups that the layout does not draw are hidden.
void Tfm_Main::ApplyLayout() {
  FLayout = LayOutBar(CurrentShape());
  PlaceAt(*lblHead, FLayout.head);
  for (std::size_t i = 0; i < FLayout.cells.size(); ++i) {
    PlaceAt(*barState.cellPanels[i + 1], FLayout.cells[i]);
  }
  for (std::size_t g = 0; g < lblGroupLines.size(); ++g) {
    const bool drawn = g < FLayout.groupLines.size();
    if (drawn) PlaceAt(*lblGroupLines[g], FLayout.groupLines[g]);
    lblGroupLines[g]->SetVisible(drawn);
  }
  PlaceAt(*btnMini, FLayout.minimize);
  PlaceAt(*btnChangeCase, FLayout.changeCase);
  btnChangeCase->SetVisible(true);
  PlaceAt(*btnAbout, FLayout.about);
  PlaceAt(*btnEnd, FLayout.end);
  if (FVertical) {
    SetWidth(FLayout.outer.cx);
    btnNull->SetLeft(FLayout.hiddenButtonAcross);
    SetHeight(FLayout.outer.cy);
  } else {
    SetHeight(FLayout.outer.cy);
    btnNull->SetTop(FLayout.hiddenButtonAcross);
    SetWidth(FLayout.outer.cx);
  }
}

void Tfm_Main::HideTitlebar() {
  if (BorderStyle() == ui::TFormBorderStyle::bsNone) return;
  const auto style = static_cast<std::uint32_t>(os_.GetWindowLongW(Handle(), platform::kGwlStyle));
  if ((style & kCaptionBits) != kCaptionBits) return;
  const std::uint32_t bare = (style & kKeepAllButCaption) | kModalFrame | kDialogFrame;
  os_.SetWindowLongW(Handle(), platform::kGwlStyle, static_cast<std::int32_t>(bare));
  SetHeight(Height() - os_.GetSystemMetrics(platform::kSmCyCaption));
  Refresh();
}
