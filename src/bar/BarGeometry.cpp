#include <cmath>

#include "bar/QuorbelMain.h"
#include "core/BarState.h"
#include "core/Quorbel.h"
#include "ui/MulDiv.h"

namespace {

struct TPreset {
  std::uint8_t buttonSize;
  std::int32_t textTopBias;
  std::uint8_t fontShrink;
};

constexpr TPreset kPreset36{36, 5, 14};
constexpr TPreset kPreset30{30, 5, 12};
constexpr TPreset kPreset18{18, 3, 6};
constexpr TPreset kPreset24{24, 4, 8};

// Window style bits touched when the title bar goes.
constexpr std::uint32_t kCaptionBits = 0x00C00000u;
constexpr std::uint32_t kKeepAllButCaption = 0xFF3FFFFFu;
constexpr std::uint32_t kModalFrame = 0x00000080u;
constexpr std::uint32_t kDialogFrame = 0x00400000u;

// The lines between the groups of cells, when shown, are this thick and
// lengthen the bar by their thickness each.
constexpr int kGroupLineGap = 2;

// The measures every layout uses: S, C, N, R and B, and G, the room each
// line between two groups of cells takes (0 without lines).
struct TBarMeasures {
  int S;
  int C;
  int N;
  int R;
  int B;
  int G;
};

TBarMeasures CurrentMeasures(bool groupLines) {
  const int s = barState.bytButtonSize;
  const int r = RoundHalfEven(s / 3.0);
  return {s,         barState.bytColumnStep,        barState.bytCellsPerLine, r,
          2 * r + 4, groupLines ? kGroupLineGap : 0};
}

// Offset of cell k along the bar: B + (k - 1) * S - floor(k / 2) * C, after
// the lines of the groups before its own.
int CellOffsetAlongBar(const TBarMeasures& m, int k) {
  return m.B + (k - 1) * m.S - (k / 2) * m.C + (k - 1) / kCellGroupSize * m.G;
}

// All the lines take along the bar.
int GroupLinesLength(const TBarMeasures& m) {
  return (kCellGroupCount - 1) * m.G;
}

// Offset of cell k across the bar: odd cells in the first column (or row),
// even cells in the second.
int CellOffsetAcrossBar(const TBarMeasures& m, int k) {
  return k % 2 == 1 ? 1 : m.C + 1;
}

// Cell k in the window's pixels: its place in the design, in the bar's
// orientation, at the window's scale.
ui::TRect CellRect(const TBarMeasures& m, int k, const ui::TScale& scale) {
  const int along = CellOffsetAlongBar(m, k);
  const int across = CellOffsetAcrossBar(m, k);
  return barState.blnVertical ? scale.Rect(across, along, m.S, m.S)
                              : scale.Rect(along, across, m.S, m.S);
}

void PlaceCell(ui::TControl& panel, const ui::TRect& r) {
  panel.SetBounds(r.Left, r.Top, r.Width(), r.Height());
}

}  // namespace

void Tfm_Main::SetNewButtonSize(std::uint8_t bytNBSize) {
  const TPreset& preset = bytNBSize == 36   ? kPreset36
                          : bytNBSize == 30 ? kPreset30
                          : bytNBSize == 18 ? kPreset18
                                            : kPreset24;
  barState.bytButtonSize = preset.buttonSize;
  barState.intTextTopBias = preset.textTopBias;
  barState.bytFontShrink = preset.fontShrink;
  barState.bytColumnStep = barState.bytButtonSize;
}

void Tfm_Main::StepToPreset(std::uint8_t target) {
  SetNewButtonSize(target);
  LayOutAgain();
  ResizeCells();
}

void Tfm_Main::LayOutAgain() {
  if (barState.blnVertical) {
    ShowBarVertical();
  } else {
    ShowBarHorizontal();
  }
}

// Each line lies in the room left before the first cell of a group and
// crosses both columns (or rows).
void Tfm_Main::PlaceGroupLines(int lineGap) {
  const TBarMeasures m = CurrentMeasures(lineGap != 0);
  for (int g = 1; g < kCellGroupCount; ++g) {
    const int along = CellOffsetAlongBar(m, g * kCellGroupSize + 1) - m.G;
    ui::TLabel& line = *lblGroupLines[g - 1];
    if (barState.blnVertical) {
      SetScaledBounds(line, 1, along, m.S + m.C, m.G);
    } else {
      SetScaledBounds(line, along, 1, m.G, m.S + m.C);
    }
    line.SetVisible(lineGap != 0);
  }
}

void Tfm_Main::IncreaseBarSize() {
  const unsigned s = barState.bytButtonSize;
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
  const unsigned s = barState.bytButtonSize;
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
  while ((Width() > work.Width() || Height() > work.Height()) &&
         barState.bytButtonSize > kPreset18.buttonSize) {
    ReduceBarSize();
  }
}

void Tfm_Main::ResizeCells() {
  const TBarMeasures m = CurrentMeasures(FPalette.groupLines);
  // At 96 dots per inch the character's font is h points, h = S less the
  // preset's shrink, which is the cell height MulDiv(h, 96, 72) in pixels;
  // at any other density the character keeps that share of its cell.
  const int points = m.S - barState.bytFontShrink;
  const int fontHeight = Scale().Px(ui::MulDiv(points, ui::TScale::kDesignPixelsPerInch, 72));
  for (int k = 1; k <= kCellCount; ++k) {
    ui::TPanel* panel = barState.arrCellPanel[k];
    ui::TStaticText* text = barState.arrCellText[k];
    const ui::TRect cell = CellRect(m, k, Scale());
    panel->SetHeight(cell.Height());
    panel->SetWidth(cell.Width());
    text->Font().SetHeight(fontHeight);
    CentreCellText(*text);
  }
}

void Tfm_Main::CentreCellText(ui::TStaticText& text) {
  const ui::TControl* panel = text.Parent();
  const int width = panel != nullptr ? panel->Width() : Scale().Px(barState.bytButtonSize);
  const int height = panel != nullptr ? panel->Height() : Scale().Px(barState.bytButtonSize);
  text.SetLeft(RoundHalfEven((width - text.Width()) / 2.0));
  text.SetTop(RoundHalfUp((height - text.Height() + Scale().Px(barState.intTextTopBias)) / 2.0));
}

// Both layouts place everything by its rectangle in the design (at 96 dots
// per inch) and let the window's scale round each edge.
void Tfm_Main::ShowBarVertical() {
  barState.blnVertical = true;
  const TBarMeasures m = CurrentMeasures(FPalette.groupLines);
  const int breadth = m.S + m.C;
  const int head = 2 * m.R;
  SetScaledBounds(*lblHead, 1, 1, breadth, head);
  for (int k = 1; k <= kCellCount; ++k) {
    PlaceCell(*barState.arrCellPanel[k], CellRect(m, k, Scale()));
  }
  PlaceGroupLines(m.G);
  const int miniTop = 1 + head + m.N * m.S + GroupLinesLength(m) + 5;
  const int caseTop = miniTop + head + 1;
  const int aboutTop = caseTop + m.S + 1;
  const int endTop = aboutTop + m.S + 1;
  SetScaledBounds(*btnMini, 1, miniTop, breadth, head);
  SetScaledBounds(*btnChangeCase, 1, caseTop, breadth, m.S);
  btnChangeCase->SetVisible(true);
  SetScaledBounds(*btnAbout, 1, aboutTop, breadth, m.S);
  SetScaledBounds(*btnEnd, 1, endTop, breadth, m.S);
  const int width = m.S + 8 + m.C;
  SetWidth(Scale().Px(width));
  btnNull->SetLeft(Scale().Px(width + 10));
  barState.intBarLength = Scale().Px(endTop + m.S + 7);
  SetHeight(barState.intBarLength);
}

void Tfm_Main::ShowBarHorizontal() {
  barState.blnVertical = false;
  const TBarMeasures m = CurrentMeasures(FPalette.groupLines);
  const int breadth = m.S + m.C;
  const int head = 2 * m.R;
  SetScaledBounds(*lblHead, 1, 1, head, breadth);
  for (int k = 1; k <= kCellCount; ++k) {
    PlaceCell(*barState.arrCellPanel[k], CellRect(m, k, Scale()));
  }
  PlaceGroupLines(m.G);
  const int miniLeft = 1 + head + m.N * m.S + GroupLinesLength(m) + 5;
  const int caseLeft = miniLeft + head + 1;
  const int aboutLeft = caseLeft + m.S + 1;
  const int endLeft = aboutLeft + m.S + 1;
  SetScaledBounds(*btnMini, miniLeft, 1, head, breadth);
  SetScaledBounds(*btnChangeCase, caseLeft, 1, m.S, breadth);
  btnChangeCase->SetVisible(true);
  SetScaledBounds(*btnAbout, aboutLeft, 1, m.S, breadth);
  SetScaledBounds(*btnEnd, endLeft, 1, m.S, breadth);
  const int height = m.S + 8 + m.C;
  SetHeight(Scale().Px(height));
  btnNull->SetTop(Scale().Px(height + 10));
  barState.intBarLength = Scale().Px(endLeft + m.S + 7);
  SetWidth(barState.intBarLength);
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
