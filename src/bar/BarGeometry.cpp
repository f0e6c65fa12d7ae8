#include <cmath>

#include "bar/QuorbelMain.h"
#include "core/BarState.h"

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

// The measures every layout uses: S, C, N, R and B.
struct TBarMeasures {
  int S;
  int C;
  int N;
  int R;
  int B;
};

TBarMeasures CurrentMeasures() {
  const int s = barState.bytButtonSize;
  const int r = RoundHalfEven(s / 3.0);
  return {s, barState.bytColumnStep, barState.bytCellsPerLine, r, 2 * r + 4};
}

// Offset of cell k along the bar: B + (k - 1) * S - floor(k / 2) * C.
int CellOffsetAlongBar(const TBarMeasures& m, int k) {
  return m.B + (k - 1) * m.S - (k / 2) * m.C;
}

// Offset of cell k across the bar: odd cells in the first column (or row),
// even cells in the second.
int CellOffsetAcrossBar(const TBarMeasures& m, int k) {
  return k % 2 == 1 ? 1 : m.C + 1;
}

}  // namespace

int RoundHalfUp(double x) {
  return static_cast<int>(std::trunc(x + 0.5));
}

int RoundHalfEven(double x) {
  const double lower = std::floor(x);
  const double fraction = x - lower;
  if (fraction > 0.5) return static_cast<int>(lower) + 1;
  if (fraction < 0.5) return static_cast<int>(lower);
  return std::fmod(lower, 2.0) == 0.0 ? static_cast<int>(lower) : static_cast<int>(lower) + 1;
}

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
  if (barState.blnVertical) {
    ShowBarVertical();
  } else {
    ShowBarHorizontal();
  }
  ResizeCells();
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

namespace {

constexpr int kDefaultPixelsPerInch = 96;

}  // namespace

void Tfm_Main::ResizeCells() {
  const int s = barState.bytButtonSize;
  for (int k = 1; k <= kCellCount; ++k) {
    ui::TPanel* panel = barState.arrCellPanel[k];
    ui::TStaticText* text = barState.arrCellText[k];
    panel->SetHeight(s);
    panel->SetWidth(s);
    ui::TFont& font = text->Font();
    font.SetHeight(s - barState.bytFontShrink);
    // A screen that gives no pixels per inch (its query failed) counts as
    // the usual 96.
    if (font.PixelsPerInch() <= 0) font.SetPixelsPerInch(kDefaultPixelsPerInch);
    const int factor = RoundHalfEven(72.0 / font.PixelsPerInch());
    font.SetSize(factor * -font.Height());
    CentreCellText(*text);
  }
}

void Tfm_Main::CentreCellText(ui::TStaticText& text) {
  const int s = barState.bytButtonSize;
  text.SetLeft(RoundHalfEven((s - text.Width()) / 2.0));
  text.SetTop(RoundHalfUp((s - text.Height() + barState.intTextTopBias) / 2.0));
}

void Tfm_Main::ShowBarVertical() {
  const TBarMeasures m = CurrentMeasures();
  lblHead->SetBounds(1, 1, m.S + m.C, 2 * m.R);
  for (int k = 1; k <= kCellCount; ++k) {
    barState.arrCellPanel[k]->SetLeft(CellOffsetAcrossBar(m, k));
  }
  for (int k = 1; k <= kCellCount; ++k) {
    barState.arrCellPanel[k]->SetTop(CellOffsetAlongBar(m, k));
  }
  btnMini->SetBounds(1, lblHead->Top() + lblHead->Height() + m.N * m.S + 5, m.S + m.C, 2 * m.R);
  btnChangeCase->SetBounds(1, btnMini->Top() + btnMini->Height() + 1, m.S + m.C, m.S);
  btnChangeCase->SetVisible(true);
  btnAbout->SetBounds(1, btnChangeCase->Top() + btnChangeCase->Height() + 1, m.S + m.C, m.S);
  btnEnd->SetBounds(1, btnAbout->Top() + btnAbout->Height() + 1, m.S + m.C, m.S);
  SetWidth(m.S + 8 + m.C);
  btnNull->SetLeft(Width() + 10);
  barState.intBarLength = btnEnd->Top() + btnEnd->Height() + 7;
  SetHeight(barState.intBarLength);
  barState.blnVertical = true;
}

void Tfm_Main::ShowBarHorizontal() {
  const TBarMeasures m = CurrentMeasures();
  lblHead->SetBounds(1, 1, 2 * m.R, m.S + m.C);
  for (int k = 1; k <= kCellCount; ++k) {
    barState.arrCellPanel[k]->SetTop(CellOffsetAcrossBar(m, k));
  }
  for (int k = 1; k <= kCellCount; ++k) {
    barState.arrCellPanel[k]->SetLeft(CellOffsetAlongBar(m, k));
  }
  btnMini->SetBounds(lblHead->Left() + lblHead->Width() + m.N * m.S + 5, 1, 2 * m.R, m.S + m.C);
  btnChangeCase->SetBounds(btnMini->Left() + btnMini->Width() + 1, 1, m.S, m.S + m.C);
  btnChangeCase->SetVisible(true);
  btnAbout->SetBounds(btnChangeCase->Left() + btnChangeCase->Width() + 1, 1, m.S, m.S + m.C);
  btnEnd->SetBounds(btnAbout->Left() + btnAbout->Width() + 1, 1, m.S, m.S + m.C);
  SetHeight(m.S + 8 + m.C);
  btnNull->SetTop(Height() + 10);
  barState.intBarLength = btnEnd->Left() + btnEnd->Width() + 7;
  SetWidth(barState.intBarLength);
  barState.blnVertical = false;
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
