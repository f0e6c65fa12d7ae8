// Colours on the screen: a form, a panel and its bevel, a label, a static
// text, an owner-drawn button and its glyph, read back from the screen's
// pixels.
#include "Win32TestSupport.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "ui/BitBtnLayout.h"
#include "ui/win32/Colors.h"

namespace win32_test {
namespace {

// Forms are put at fixed places on the screen, and the pixels captured there are compared with the
// colours that were set, after conversion to COLORREF. The checks of pixels run inside WaitUntil,
// since the screen may show a painted window a little later. Depending on the test, an area is
// searched for one colour, a glyph is compared pixel by pixel, or the box around a colour is
// measured to find where something lies. Expected places are worked out from the same bounds the
// controls were given, so the two must be changed together.
constexpr ui::TColor kFormColor = 0x00204060;
constexpr ui::TColor kPanelColor = 0x00A03010;
constexpr ui::TColor kLabelColor = 0x0010C0E0;
constexpr ui::TColor kLabelText = 0x00FF00FF;
constexpr ui::TColor kStaticColor = 0x00305020;
constexpr ui::TColor kStaticText = 0x0000FFFF;
constexpr ui::TColor kButtonText = 0x000080FF;

// Where a colour must show: the whole of `area`, or at least one pixel of it.
struct Expectation {
  const char* what;
  // In screen coordinates; right and bottom lie just outside the area, as usual for a RECT.
  RECT area;
  COLORREF color;
  // False for text: letters cover only part of their area, and smoothed edges have mixed colours,
  // so one pixel of the pure colour is enough.
  bool everywhere;
};

// Takes a single capture and judges it, so the caller has to repeat the call until the screen is
// up to date. The area must hold at least one pixel, because all_of is true for an empty range.
bool Shows(const Expectation& e) {
  const std::vector<COLORREF> pixels = CaptureScreen(e.area);
  const auto matches = [&](COLORREF pixel) { return pixel == e.color; };
  return e.everywhere ? std::all_of(pixels.begin(), pixels.end(), matches)
                      : std::any_of(pixels.begin(), pixels.end(), matches);
}

class PaintingTest : public Win32Test {};

TEST_F(PaintingTest, ControlsShowTheirColours) {
  const POINT origin{150, 120};
  ui::TForm& form = ShownForm({origin.x, origin.y, origin.x + 400, origin.y + 100}, kFormColor);

  auto* panel = new ui::TPanel(&form);
  panel->SetParent(&form);
  panel->SetBevelOuter(ui::TBevelCut::bvRaised);
  panel->SetColor(kPanelColor);
  panel->SetBounds(10, 10, 60, 60);

  auto* label = new ui::TLabel(&form);
  label->SetParent(&form);
  label->SetColor(kLabelColor);
  label->Font().SetColor(kLabelText);
  label->Font().SetHeight(-30);
  label->SetCaption(u"ЖЖ");
  label->SetBounds(90, 10, 80, 50);

  // A static text on a plain panel, as the bar's cells are built.
  auto* cell = new ui::TPanel(&form);
  cell->SetParent(&form);
  // Without a bevel the static text can cover the whole cell, up to its edges.
  cell->SetBevelOuter(ui::TBevelCut::bvNone);
  cell->SetBounds(190, 10, 90, 50);
  auto* text = new ui::TStaticText(cell);
  text->SetParent(cell);
  // Keeps the control at the 90 by 50 pixels set below; sized to its caption, it might not reach
  // the strip where its background is checked.
  text->SetAutoSize(false);
  text->SetColor(kStaticColor);
  text->Font().SetColor(kStaticText);
  text->Font().SetHeight(-30);
  text->SetCaption(u"ЖЖ");
  text->SetBounds(0, 0, 90, 50);

  auto* button = new ui::TBitBtn(&form);
  button->SetParent(&form);
  button->Font().SetColor(kButtonText);
  button->Font().SetHeight(-30);
  button->SetCaption(u"ЖЖ");
  button->SetBounds(300, 10, 90, 50);
  UpdateWindow(form.Handle());

  // Turns form coordinates into screen coordinates. The panel's corner at 10, 10 is looked for at
  // 160, 130.
  const auto at = [&](int left, int top, int right, int bottom) {
    return RECT{origin.x + left, origin.y + top, origin.x + right, origin.y + bottom};
  };
  // A raised bevel is light at the top and left and dark at the bottom and right, in the system's
  // colours and not the panel's.
  const COLORREF highlight = GetSysColor(COLOR_BTNHIGHLIGHT);
  const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
  // The panel covers 10 to 70 both ways with a bevel one pixel wide. The light top row stops at
  // 69, because the top right corner belongs to the dark side, while the dark bottom row runs the
  // full width. The background strips lie near the bottom of their controls, below the letters, so
  // that a single colour can be asked of the whole strip.
  const Expectation expectations[] = {
      {"form", at(0, 75, 400, 100), ui::win32::ColorRefOf(kFormColor), true},
      {"panel inside its bevel", at(11, 11, 69, 69), ui::win32::ColorRefOf(kPanelColor), true},
      {"panel bevel, top left", at(10, 10, 69, 11), highlight, true},
      {"panel bevel, bottom right", at(10, 69, 70, 70), shadow, true},
      {"label background", at(90, 55, 170, 60), ui::win32::ColorRefOf(kLabelColor), true},
      {"label text", at(90, 10, 170, 60), ui::win32::ColorRefOf(kLabelText), false},
      {"static text background", at(190, 55, 280, 60), ui::win32::ColorRefOf(kStaticColor), true},
      {"static text", at(190, 10, 280, 60), ui::win32::ColorRefOf(kStaticText), false},
      {"button face", at(305, 53, 385, 56), GetSysColor(COLOR_BTNFACE), true},
      {"button caption", at(300, 10, 390, 60), ui::win32::ColorRefOf(kButtonText), false},
  };
  for (const Expectation& e : expectations) {
    EXPECT_TRUE(WaitUntil([&] { return Shows(e); }, e.what));
  }
}

// A glyph strip of `count` images of 6 x 6 pixels drawn after one pattern
// ('#' opaque), each image in its own colour, magenta where transparent.
constexpr int kImageSize = 6;
// Mirrored, upside down or shifted by a pixel, the pattern no longer matches itself, so a
// misplaced or flipped image is noticed. Each row must be kImageSize characters long, or the strip
// would get the wrong number of pixels.
constexpr std::string_view kImagePattern[kImageSize] = {
    "#.##..", "##.#.#", ".###..", "#..###", "##.#.#", ".#..##",
};
constexpr ui::TColor kTransparent = 0x00FF00FF;
// The colour tells which image of the strip was drawn. TestStrip uses the image's number as an
// index here, so a strip can have at most three images.
constexpr std::array<ui::TColor, 3> kImageColors = {0x000000C0, 0x0000C000, 0x00C00000};

ui::TBitmap TestStrip(int count) {
  std::vector<ui::TColor> pixels;
  // Pixels go in row by row across the whole strip, so the first row of each image comes before
  // the second row of any. Three images give 18 by 6, or 108 pixels.
  for (const std::string_view row : kImagePattern) {
    for (int image = 0; image < count; ++image) {
      for (const char c : row) pixels.push_back(c == '#' ? kImageColors[image] : kTransparent);
    }
  }
  return ui::TBitmap(count * kImageSize, kImageSize, std::move(pixels));
}

// Whether the screen shows the test image in `color` with its top-left corner
// at `origin`, the button face where it is transparent and in a one-pixel
// ring around it.
bool ShowsImage(POINT origin, ui::TColor color) {
  // One pixel more on each side than the image, so 8 by 8 pixels are captured.
  const RECT area{origin.x - 1, origin.y - 1, origin.x + kImageSize + 1, origin.y + kImageSize + 1};
  const std::vector<COLORREF> pixels = CaptureScreen(area);
  const int width = kImageSize + 2;
  for (int y = -1; y <= kImageSize; ++y) {
    for (int x = -1; x <= kImageSize; ++x) {
      const bool inside = x >= 0 && y >= 0 && x < kImageSize && y < kImageSize;
      // `inside` has to be tested first: in the ring x or y is -1 or 6, which would index outside
      // the pattern.
      const bool opaque = inside && kImagePattern[y][static_cast<std::size_t>(x)] == '#';
      const COLORREF expected = opaque ? ui::win32::ColorRefOf(color) : GetSysColor(COLOR_BTNFACE);
      // The ring shifts the index by one row and one column, so the image's pixel 0, 0 is found at
      // 1 * 8 + 1 = 9.
      if (pixels[static_cast<std::size_t>((y + 1) * width + x + 1)] != expected) return false;
    }
  }
  return true;
}

TEST_F(PaintingTest, BitmapButtonShowsTheImageOfItsStateCentred) {
  struct Case {
    const char* what;
    int width, height;
    int images;
    bool pressed, disabled;
    // Image 1 belongs to the disabled state and image 2 to the pressed one. When the strip is too
    // short for the state, image 0 is expected, as for a pressed button with two images.
    int shown;  // the image expected on the screen
  };
  const Case cases[] = {
      {"normal, square", 24, 24, 3, false, false, 0},
      {"normal, wide", 40, 24, 3, false, false, 0},
      {"normal, tall", 30, 36, 3, false, false, 0},
      {"pressed", 30, 24, 3, true, false, 2},
      {"disabled", 24, 30, 3, false, true, 1},
      {"pressed, one image", 24, 24, 1, true, false, 0},
      {"disabled, one image", 24, 24, 1, false, true, 0},
      {"pressed, two images", 24, 24, 2, true, false, 0},
  };
  const POINT origin{100, 300};
  ui::TForm& form = ShownForm({origin.x, origin.y, origin.x + 400, origin.y + 50}, kFormColor);
  std::vector<POINT> expectedAt;
  int left = 5;
  for (const Case& c : cases) {
    auto* button = new ui::TBitBtn(&form);
    button->SetParent(&form);
    button->SetTabStop(false);
    button->SetGlyph(TestStrip(c.images));
    button->SetNumGlyphs(c.images);
    button->SetBounds(left, 5, c.width, c.height);
    button->SetEnabled(!c.disabled);
    // Gives the button its pressed look without a mouse press, so no click follows.
    if (c.pressed) SendMessageW(button->Handle(), BM_SETSTATE, TRUE, 0);
    // A pressed button draws its image one pixel further right and down.
    const int shift = c.pressed ? 1 : 0;
    // The first button is at 5, 5 and 24 wide, so its image starts at 100 + 5 + 9 = 114 across and
    // 314 down. The pressed one with three images is at left 114 and 30 by 24, which gives 100 +
    // 114 + 12 + 1 = 227 and 300 + 5 + 9 + 1 = 315.
    expectedAt.push_back({origin.x + left + (c.width - kImageSize) / 2 + shift,
                          origin.y + 5 + (c.height - kImageSize) / 2 + shift});
    left += c.width + 5;
  }
  UpdateWindow(form.Handle());
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    EXPECT_TRUE(
        WaitUntil([&] { return ShowsImage(expectedAt[i], kImageColors[c.shown]); }, c.what));
  }
}

// The smallest rectangle around the pixels of `color` in `area` of the screen,
// in the area's coordinates; empty when there are none.
RECT BoxOf(const RECT& area, COLORREF color) {
  const std::vector<COLORREF> pixels = CaptureScreen(area);
  const LONG width = area.right - area.left;
  // Starts inside out, with left and top at their largest and right and bottom at 0, so the first
  // match sets all four sides. Without a match the width stays negative, which callers see as
  // right not being greater than left.
  RECT box{width, area.bottom - area.top, 0, 0};
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    if (pixels[i] != color) continue;
    // The capture is stored row by row, so the remainder is the column and the quotient the row.
    const LONG x = static_cast<LONG>(i) % width;
    const LONG y = static_cast<LONG>(i) / width;
    // Right and bottom are one past the last match: a single pixel at 3, 2 gives the box 3, 2, 4,
    // 3.
    box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
           std::max(box.bottom, y + 1)};
  }
  return box;
}

TEST_F(PaintingTest, BitmapButtonPutsItsGlyphBesideItsCaptionAsItsLayoutSays) {
  constexpr ui::TColor kGlyphColor = 0x00800080;
  constexpr int kGlyph = 8;
  std::vector<ui::TColor> solid(kGlyph * kGlyph, kGlyphColor);
  // Index 7 * 8 = 56 is the bottom left pixel, the only one in the transparent colour; the strips
  // of TestStrip have that colour in the same corner. The other pixels still reach every edge, so
  // the glyph's box measures 8 by 8.
  solid[(kGlyph - 1) * kGlyph] = kTransparent;
  const ui::TBitmap glyph(kGlyph, kGlyph, std::move(solid));

  struct Case {
    ui::TButtonLayout layout;
    const char* what;
  };
  const Case cases[] = {{ui::TButtonLayout::blGlyphLeft, "glyph left"},
                        {ui::TButtonLayout::blGlyphRight, "glyph right"},
                        {ui::TButtonLayout::blGlyphTop, "glyph top"},
                        {ui::TButtonLayout::blGlyphBottom, "glyph bottom"}};
  constexpr int kWidth = 100;
  constexpr int kHeight = 70;
  const POINT origin{100, 400};
  ui::TForm& form = ShownForm({origin.x, origin.y, origin.x + 430, origin.y + 80}, kFormColor);
  for (int i = 0; i < 4; ++i) {
    auto* button = new ui::TBitBtn(&form);
    button->SetParent(&form);
    button->SetTabStop(false);
    button->Font().SetColor(kButtonText);
    button->Font().SetHeight(-20);
    button->SetCaption(u"Ж");
    button->SetGlyph(glyph);
    button->SetLayout(cases[i].layout);
    // Buttons start every 105 pixels, at 5, 110, 215 and 320; the last ends at 420, inside the
    // form's 430.
    button->SetBounds(5 + i * (kWidth + 5), 5, kWidth, kHeight);
  }
  UpdateWindow(form.Handle());

  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(cases[i].what);
    const int left = origin.x + 5 + i * (kWidth + 5);
    const RECT area{left, origin.y + 5, left + kWidth, origin.y + 5 + kHeight};
    RECT g{};
    RECT t{};
    // Waits for a glyph of full size and some of the caption. g and t keep the boxes of the last
    // attempt, which the checks below then use.
    ASSERT_TRUE(WaitUntil(
        [&] {
          g = BoxOf(area, ui::win32::ColorRefOf(kGlyphColor));
          t = BoxOf(area, ui::win32::ColorRefOf(kButtonText));
          return g.right - g.left == kGlyph && g.bottom - g.top == kGlyph && t.right > t.left;
        },
        "the glyph and the caption"));
    // Along the layout's direction the gap is only a minimum, because the caption's box is
    // measured from pixels of the pure text colour and can be smaller than the space the text
    // takes up. Across it the glyph must be centred exactly: at (70 - 8) / 2 = 31 from the top
    // when beside the caption, at (100 - 8) / 2 = 46 from the left when above or below.
    switch (cases[i].layout) {
      case ui::TButtonLayout::blGlyphLeft:
        EXPECT_GE(t.left - g.right, ui::kGlyphSpacing);
        EXPECT_EQ(g.top, (kHeight - kGlyph) / 2);
        break;
      case ui::TButtonLayout::blGlyphRight:
        EXPECT_GE(g.left - t.right, ui::kGlyphSpacing);
        EXPECT_EQ(g.top, (kHeight - kGlyph) / 2);
        break;
      case ui::TButtonLayout::blGlyphTop:
        EXPECT_GE(t.top - g.bottom, ui::kGlyphSpacing);
        EXPECT_EQ(g.left, (kWidth - kGlyph) / 2);
        break;
      case ui::TButtonLayout::blGlyphBottom:
        EXPECT_GE(g.top - t.bottom, ui::kGlyphSpacing);
        EXPECT_EQ(g.left, (kWidth - kGlyph) / 2);
        break;
    }
  }
}

TEST_F(PaintingTest, PaintingGlyphsLeavesNoGdiObjectsBehind) {
  ui::TForm& form = ShownForm({100, 500, 200, 550}, kFormColor);
  auto* button = new ui::TBitBtn(&form);
  button->SetParent(&form);
  button->SetTabStop(false);
  button->SetGlyph(TestStrip(3));
  button->SetNumGlyphs(3);
  button->SetCaption(u"Ж");
  button->SetBounds(5, 5, 60, 30);
  // RDW_UPDATENOW makes the button paint before the call returns, so one call is one finished
  // painting.
  const auto paint = [&](bool pressed) {
    SendMessageW(button->Handle(), BM_SETSTATE, pressed, 0);
    RedrawWindow(button->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  };
  // Only the normal look is painted before the baseline, so objects kept for the pressed look
  // would count as growth.
  paint(false);
  const int before = GdiObjectCount();
  ASSERT_GT(before, 0);
  // Even rounds paint the pressed look and odd ones the normal look. The last round is odd, so the
  // button ends in the state in which the baseline was taken.
  for (int i = 0; i < 100; ++i) paint(i % 2 == 0);
  EXPECT_LE(GdiObjectCount(), before);
}

TEST_F(PaintingTest, SystemColoursAreTheSystemsColours) {
  for (const int index : {COLOR_BTNFACE, COLOR_WINDOW, COLOR_HIGHLIGHT, COLOR_WINDOWTEXT}) {
    // A system colour is the clSystemColor flag combined with the index that GetSysColor takes,
    // and has to be looked up instead of converted.
    EXPECT_EQ(ui::win32::ColorRefOf(ui::clSystemColor | static_cast<ui::TColor>(index)),
              GetSysColor(index));
  }
  // A plain colour has blue in its highest used byte and red in its lowest, the order of a
  // COLORREF: 0x12 is blue, 0x34 green and 0x56 red.
  EXPECT_EQ(ui::win32::ColorRefOf(0x00123456), RGB(0x56, 0x34, 0x12));
}

}  // namespace
}  // namespace win32_test
