// A bitmap button's face: the image of each state in the glyph strip, and
// where glyph and caption go for each layout.
#include <gtest/gtest.h>

#include <vector>

#include "ui/BitBtnLayout.h"

namespace ui {

// GoogleTest finds this printer by argument-dependent lookup, so it has to stand in the namespace
// of TRect. The four numbers are edges, not a position and a size.
inline void PrintTo(const TRect& r, std::ostream* os) {
  *os << "{" << r.Left << "," << r.Top << "," << r.Right << "," << r.Bottom << "}";
}
inline void PrintTo(const TPoint& p, std::ostream* os) {
  *os << "(" << p.X << "," << p.Y << ")";
}

}  // namespace ui

namespace {

using ui::TButtonLayout;
using ui::TButtonState;

// One colour will do, because these tests look only at sizes. The vector holds one entry per
// pixel, width times height.
ui::TBitmap Strip(int width, int height) {
  return ui::TBitmap(width, height, std::vector<ui::TColor>(width * height, ui::clNavy));
}

TEST(GlyphImageRect, EachStateShowsItsImageOrElseTheNormalOne) {
  const ui::TBitmap strip = Strip(36, 12);
  struct Case {
    int numGlyphs;
    TButtonState state;
    ui::TRect expected;
  };
  // An image is the strip's width divided by the count: 36 / 3 = 12, 36 / 4 = 9. Disabled takes
  // the second image and down the third, so down with four images is 18 to 27. With two images
  // down has none of its own and falls back to the first, 0 to 18.
  const Case cases[] = {
      {3, TButtonState::bsUp, {0, 0, 12, 12}},    {3, TButtonState::bsDisabled, {12, 0, 24, 12}},
      {3, TButtonState::bsDown, {24, 0, 36, 12}}, {2, TButtonState::bsDisabled, {18, 0, 36, 12}},
      {2, TButtonState::bsDown, {0, 0, 18, 12}},  {1, TButtonState::bsDisabled, {0, 0, 36, 12}},
      {1, TButtonState::bsDown, {0, 0, 36, 12}},  {4, TButtonState::bsDown, {18, 0, 27, 12}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ui::GlyphImageRect(strip, c.numGlyphs, c.state), c.expected)
        << c.numGlyphs << " images, state " << static_cast<int>(c.state);
  }
}

TEST(GlyphImageRect, NoImageWithoutPixelsOrWithTooManyImages) {
  EXPECT_EQ(ui::GlyphImageRect(ui::TBitmap(), 3, TButtonState::bsUp), ui::TRect{});
  // Three images in a strip 2 pixels wide leave 2 / 3 = 0 pixels for each, so the result is the
  // empty rectangle, as it is for a count of 0.
  EXPECT_EQ(ui::GlyphImageRect(Strip(2, 2), 3, TButtonState::bsUp), ui::TRect{});
  EXPECT_EQ(ui::GlyphImageRect(Strip(36, 12), 0, TButtonState::bsUp), ui::TRect{});
}

TEST(LayOutBitBtnFace, GlyphAndCaptionSideBySideAndTogetherCentred) {
  // A button of 100 x 50 at (10, 20), a 12 x 12 glyph and a 30 x 15 caption.
  const ui::TRect client{10, 20, 110, 70};
  struct Case {
    TButtonLayout layout;
    ui::TPoint glyph;
    ui::TRect caption;
  };
  // Glyph and caption stand 4 pixels apart. Side by side they take 12 + 4 + 30 = 46 of 100, which
  // leaves 27 on each side: the glyph at 10 + 27 = 37, the caption at 37 + 12 + 4 = 53. One above
  // the other they take 31 of 50, and the glyph's side gets 10 of the 19 left over.
  const Case cases[] = {
      {TButtonLayout::blGlyphLeft, {37, 39}, {53, 38, 83, 53}},
      {TButtonLayout::blGlyphRight, {71, 39}, {37, 38, 67, 53}},
      {TButtonLayout::blGlyphTop, {54, 30}, {45, 46, 75, 61}},
      {TButtonLayout::blGlyphBottom, {54, 48}, {45, 29, 75, 44}},
  };
  for (const Case& c : cases) {
    const ui::TBitBtnFace face = ui::LayOutBitBtnFace(client, {12, 12}, {30, 15}, c.layout);
    EXPECT_EQ(face.glyph, c.glyph) << "layout " << static_cast<int>(c.layout);
    EXPECT_EQ(face.caption, c.caption) << "layout " << static_cast<int>(c.layout);
  }
}

// With one part missing the gap must not count, or the other part would sit off centre: (100 - 12)
// / 2 = 44 puts the glyph at 54. The sizes leave even remainders, so rounding cannot make the
// layouts differ.
TEST(LayOutBitBtnFace, AGlyphOrACaptionAloneIsCentredWhateverTheLayout) {
  const ui::TRect client{10, 20, 110, 70};
  for (const TButtonLayout layout : {TButtonLayout::blGlyphLeft, TButtonLayout::blGlyphRight,
                                     TButtonLayout::blGlyphTop, TButtonLayout::blGlyphBottom}) {
    SCOPED_TRACE(static_cast<int>(layout));
    EXPECT_EQ(ui::LayOutBitBtnFace(client, {12, 12}, {}, layout).glyph, (ui::TPoint{54, 39}));
    EXPECT_EQ(ui::LayOutBitBtnFace(client, {}, {30, 16}, layout).caption,
              (ui::TRect{45, 37, 75, 53}));
  }
}

TEST(LayOutBitBtnFace, AnOddPixelLeftOverGoesToTheMarginOnTheGlyphsSide) {
  // Room for 11 pixels around a glyph of 6 in a button of 17 x 17.
  struct Case {
    TButtonLayout layout;
    ui::TPoint glyph;
  };
  // The 11 pixels split into 6 and 5. On the right the glyph starts at 5 and ends at 11, with 6
  // beyond it. Across the layout's direction the offset is 6 in each case.
  const Case cases[] = {{TButtonLayout::blGlyphLeft, {6, 6}},
                        {TButtonLayout::blGlyphRight, {5, 6}},
                        {TButtonLayout::blGlyphTop, {6, 6}},
                        {TButtonLayout::blGlyphBottom, {6, 5}}};
  for (const Case& c : cases) {
    EXPECT_EQ(ui::LayOutBitBtnFace({0, 0, 17, 17}, {6, 6}, {}, c.layout).glyph, c.glyph)
        << "layout " << static_cast<int>(c.layout);
  }
}

}  // namespace
