// The control buttons' glyph strips: three images of the right size, a
// silver transparent corner, the symbol in navy, then blank white, then the
// same symbol in grey; at 96 dots per inch exactly the designed pixels, at
// other densities the same symbols drawn at their scaled size.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "bar/ControlGlyphs.h"
#include "support/ScaledDrawing.h"

namespace {

constexpr ui::TColor kSilver = 0x00C0C0C0;

// A colour holds red in its lowest byte, then green, then blue: 0x0000FFFF gives red 255, green
// 255 and blue 0.
int Red(ui::TColor c) {
  return static_cast<int>(c & 0xFF);
}
int Green(ui::TColor c) {
  return static_cast<int>((c >> 8) & 0xFF);
}
int Blue(ui::TColor c) {
  return static_cast<int>((c >> 16) & 0xFF);
}

// Equal channels darker than silver's 192. 0x00404040 passes with 64 in each, while silver itself
// and white fail.
bool IsGrey(ui::TColor c) {
  return Red(c) == Green(c) && Green(c) == Blue(c) && Red(c) < Red(kSilver);
}

struct GlyphCase {
  const char* button;
  // Draws the whole strip, three images side by side, in the given symbol colour.
  ui::TBitmap (*strip)(const ui::TScale& scale, ui::TColor symbol);
  // Edge of one square image at the default scale; the strip is three times as wide.
  int imageSize;
};

const GlyphCase kGlyphs[] = {{"btnAbout", AboutGlyph, 12},
                             {"btnEnd", EndGlyph, 12},
                             {"btnMini", MiniGlyph, 6},
                             {"btnChangeCase", ChangeCaseGlyph, 12}};

// The normal image's symbol: its pixels and the box around them.
struct Symbol {
  std::vector<bool> at;  // row by row
  // All four edges are inclusive. With no symbol pixel, left stays greater than right.
  int left, top, right, bottom;
};

Symbol SymbolOf(const ui::TBitmap& strip, int size) {
  // The box starts inside out, for size 12 at left 12 and right -1, so the first symbol pixel sets
  // all four edges through min and max.
  Symbol s{std::vector<bool>(static_cast<std::size_t>(size * size)), size, size, -1, -1};
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // Whatever is not silver counts as symbol, so this works only for strips whose clear colour
      // is silver. Callers pass navy for that reason.
      if (strip.Pixel(x, y) == kSilver) continue;
      s.at[static_cast<std::size_t>(y * size + x)] = true;
      s.left = std::min(s.left, x);
      s.top = std::min(s.top, y);
      s.right = std::max(s.right, x);
      s.bottom = std::max(s.bottom, y);
    }
  }
  return s;
}

TEST(ControlGlyphs, EachStripHoldsNormalDisabledAndPressedImages) {
  for (const GlyphCase& c : kGlyphs) {
    SCOPED_TRACE(c.button);
    const ui::TBitmap strip = c.strip(ui::TScale(), ui::clNavy);
    const int size = c.imageSize;
    ASSERT_EQ(strip.Width(), 3 * size);
    ASSERT_EQ(strip.Height(), size);
    EXPECT_EQ(strip.Pixel(0, size - 1), kSilver) << "the transparent colour";

    const Symbol symbol = SymbolOf(strip, size);
    int navy = 0;
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        const bool inSymbol = symbol.at[static_cast<std::size_t>(y * size + x)];
        const ui::TColor normal = strip.Pixel(x, y);
        if (inSymbol) {
          // Leaves room for shades other than pure navy: blue must exceed twice the larger of red
          // and green. The exact navy pixels are counted separately.
          EXPECT_GT(Blue(normal), 2 * std::max(Red(normal), Green(normal)))
              << "normal (" << x << ", " << y << ") is not dark blue";
          navy += normal == ui::clNavy;
        }
        // The middle image is white at every pixel, inside the symbol or not.
        EXPECT_EQ(strip.Pixel(size + x, y), ui::clWhite) << "disabled (" << x << ", " << y << ")";
        const ui::TColor pressed = strip.Pixel(2 * size + x, y);
        if (inSymbol) {
          EXPECT_TRUE(IsGrey(pressed)) << "pressed (" << x << ", " << y << ")";
        } else {
          EXPECT_EQ(pressed, kSilver) << "pressed (" << x << ", " << y << ")";
        }
      }
    }
    // Keeps the looser colour check from passing a symbol with hardly any true navy. The smallest
    // symbol, btnMini's, has 4 x 2 = 8 navy pixels against a size of 6.
    EXPECT_GT(navy, size) << "the symbol has too few navy pixels";
  }
}

TEST(ControlGlyphs, SymbolsAreCentredAndDistinct) {
  std::vector<std::vector<bool>> seen;
  for (const GlyphCase& c : kGlyphs) {
    SCOPED_TRACE(c.button);
    const Symbol s = SymbolOf(c.strip(ui::TScale(), ui::clNavy), c.imageSize);
    // Stops at an empty symbol, whose inside-out box would make the margins below meaningless.
    ASSERT_LE(s.left, s.right) << "no symbol";
    // Clear columns right of the symbol. The question mark fills columns 3 to 8 of 12, so the
    // right margin is 11 - 8 = 3, equal to the left one.
    const int right = c.imageSize - 1 - s.right;
    const int bottom = c.imageSize - 1 - s.bottom;
    EXPECT_GE(std::min(s.left, right), 1) << "the symbol touches a side";
    EXPECT_GE(std::min(s.top, bottom), 1) << "the symbol touches the top or the bottom";
    // A difference of one is allowed, since an odd number of spare columns cannot be split evenly.
    EXPECT_LE(std::abs(s.left - right), 1) << "left " << s.left << ", right " << right;
    EXPECT_LE(std::abs(s.top - bottom), 1) << "top " << s.top << ", bottom " << bottom;
    // Compares with the glyphs already seen, which by the end of the loop covers each pair once.
    EXPECT_EQ(std::ranges::count(seen, s.at), 0) << "the same symbol as another button";
    seen.push_back(s.at);
  }
}

// The designed symbols, pixel for pixel: 'N' navy, '.' silver.
struct DesignedGlyph {
  const char* button;
  ui::TBitmap (*strip)(const ui::TScale& scale, ui::TColor symbol);
  // The number of rows also gives the image size, so every row must have as many characters as
  // there are rows; the test indexes them without a bounds check.
  std::vector<std::string> rows;
};

// clang-format off
const DesignedGlyph kDesigned[] = {
    {"btnAbout", AboutGlyph, {
        "............",
        "....NNNN....",
        "...NN..NN...",
        "...NN..NN...",
        ".......NN...",
        "......NN....",
        ".....NN.....",
        ".....NN.....",
        "............",
        ".....NN.....",
        ".....NN.....",
        "............"}},
    {"btnEnd", EndGlyph, {
        "............",
        "............",
        "..NN....NN..",
        "..NNN..NNN..",
        "...NNNNNN...",
        "....NNNN....",
        "....NNNN....",
        "...NNNNNN...",
        "..NNN..NNN..",
        "..NN....NN..",
        "............",
        "............"}},
    {"btnMini", MiniGlyph, {
        "......",
        "......",
        ".NNNN.",
        ".NNNN.",
        "......",
        "......"}},
    {"btnChangeCase", ChangeCaseGlyph, {
        "............",
        "............",
        "...N........",
        "..N.N.......",
        "..N.N.......",
        ".N...N..NN..",
        ".N...N....N.",
        ".NNNNN..NNN.",
        ".N...N.N..N.",
        ".N...N..NNN.",
        "............",
        "............"}},
};
// clang-format on

TEST(ControlGlyphs, AtTheDesignDensityEachImageIsTheDesignedPattern) {
  for (const DesignedGlyph& g : kDesigned) {
    SCOPED_TRACE(g.button);
    const ui::TBitmap strip = g.strip(ui::TScale(96), ui::clNavy);
    const int size = static_cast<int>(g.rows.size());
    ASSERT_EQ(strip.Width(), 3 * size);
    ASSERT_EQ(strip.Height(), size);
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        const bool ink = g.rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == 'N';
        EXPECT_EQ(strip.Pixel(x, y), ink ? ui::clNavy : kSilver) << "(" << x << ", " << y << ")";
        // In the pressed image navy becomes exactly this grey, and the background stays silver.
        EXPECT_EQ(strip.Pixel(2 * size + x, y), ink ? ui::TColor{0x00404040} : kSilver)
            << "pressed (" << x << ", " << y << ")";
      }
    }
  }
}

// Each pixel of the design covers the pixels between its scaled edges: the
// images grow to the scaled size, strokes widen with the scale, and nothing
// is blurred or dropped as a stretch would.
TEST(ControlGlyphs, AtOtherDensitiesTheSymbolsAreDrawnAtTheirScaledSize) {
  for (const int ppi : {120, 144, 192, 288}) {
    const ui::TScale scale(ppi);
    for (const GlyphCase& c : kGlyphs) {
      SCOPED_TRACE(testing::Message() << c.button << " at " << ppi);
      const ui::TBitmap strip = c.strip(scale, ui::clNavy);
      // The scaled edge of one image: 12 becomes 18 at 144 and 24 at 192.
      const int size = scale.Px(c.imageSize);
      ASSERT_EQ(strip.Width(), 3 * size);
      ASSERT_EQ(strip.Height(), size);
      // Compares whole bitmaps, so the disabled and pressed images are checked along with the
      // normal one.
      EXPECT_EQ(strip, headless::DrawnAtScale(c.strip(ui::TScale(), ui::clNavy), scale, 3));
      EXPECT_EQ(strip.Pixel(0, size - 1), kSilver) << "the transparent colour";
    }
  }
  // The question mark's dot: 2 x 2 at 96, 3 x 3 at 144, 4 x 4 at 192.
  for (const auto& [ppi, edge] : {std::pair{96, 2}, {144, 3}, {192, 4}}) {
    const ui::TScale scale(ppi);
    const ui::TBitmap strip = AboutGlyph(scale, ui::clNavy);
    // The dot's place in the design: columns 5 and 6, rows 9 and 10. At 192 it starts at (10, 18)
    // and is 4 x 4.
    const ui::TRect dot = scale.Rect(5, 9, 2, 2);
    EXPECT_EQ(dot.Width(), edge);
    EXPECT_EQ(dot.Height(), edge);
    // Runs one pixel past the dot on each side, as Right and Bottom are exclusive. The silver ring
    // shows that the dot neither spreads nor joins the stroke above it.
    for (int y = dot.Top - 1; y <= dot.Bottom; ++y) {
      for (int x = dot.Left - 1; x <= dot.Right; ++x) {
        const bool inside = x >= dot.Left && x < dot.Right && y >= dot.Top && y < dot.Bottom;
        EXPECT_EQ(strip.Pixel(x, y), inside ? ui::clNavy : kSilver)
            << "(" << x << ", " << y << ") at " << ppi;
      }
    }
  }
}

// In another colour the symbol keeps its shape in the normal and the pressed
// image, and the clear colour stays apart from it, silver included.
TEST(ControlGlyphs, ASymbolColourRecoloursTheSymbolAndKeepsTheClearColourApart) {
  for (const GlyphCase& c : kGlyphs) {
    // The navy strip serves as the mask that tells symbol from background, since in the recoloured
    // strip silver may be the symbol itself.
    const ui::TBitmap designed = c.strip(ui::TScale(), ui::clNavy);
    for (const ui::TColor symbol : {0x0000FFFFu, kSilver}) {
      SCOPED_TRACE(c.button);
      const ui::TBitmap strip = c.strip(ui::TScale(), symbol);
      // Read from the bottom left corner instead of assumed, because a silver symbol forces
      // another clear colour.
      const ui::TColor clear = strip.Pixel(0, strip.Height() - 1);
      EXPECT_NE(clear, symbol);
      for (int y = 0; y < c.imageSize; ++y) {
        for (int x = 0; x < c.imageSize; ++x) {
          const bool inSymbol = designed.Pixel(x, y) != kSilver;
          EXPECT_EQ(strip.Pixel(x, y), inSymbol ? symbol : clear) << x << ", " << y;
          // Unlike navy, which turns grey when pressed, these colours stay as given in the pressed
          // image.
          EXPECT_EQ(strip.Pixel(2 * c.imageSize + x, y), inSymbol ? symbol : clear)
              << x << ", " << y;
        }
      }
    }
  }
}

}  // namespace
