// What the backend measures text with: the screen's fonts, kept only while
// they are in use or among the last few asked for.
#include "Win32TestSupport.h"

#include <cwchar>
#include <string>
#include <vector>

#include "ui/TFont.h"

namespace win32_test {
namespace {

// The size GDI gives the text in a font of that face and height, measured
// on the screen.
ui::TSize ScreenSize(const wchar_t* face, int height, const std::wstring& text,
                     int weight = FW_NORMAL) {
  const HFONT font =
      CreateFontW(height, 0, 0, 0, weight, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                  CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face);
  const HDC dc = GetDC(nullptr);
  const HGDIOBJ previous = SelectObject(dc, font);
  SIZE size{};
  if (!text.empty()) {
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  }
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  SelectObject(dc, previous);
  ReleaseDC(nullptr, dc);
  DeleteObject(font);
  return {size.cx, metrics.tmHeight};
}

class MeasureTextTest : public Win32Test {};

// Twenty heights, more than the backend keeps, measured in turn twice over:
// every measure is the screen's, whether the font was still kept or had to
// be made again.
TEST_F(MeasureTextTest, EveryFontMeasuresAsOnTheScreen) {
  const std::u16string text = u"Щука «ёж» — да";
  const std::wstring wide(text.begin(), text.end());
  for (int round = 0; round < 2; ++round) {
    for (int height = -8; height > -28; --height) {
      SCOPED_TRACE(testing::Message() << "round " << round << ", height " << height);
      ui::TFont font;
      font.SetName(u"Microsoft Sans Serif");
      font.SetHeight(height);
      const ui::TSize measured = backend_.MeasureText(font, text);
      const ui::TSize expected = ScreenSize(L"Microsoft Sans Serif", height, wide);
      EXPECT_EQ(measured.cx, expected.cx);
      EXPECT_EQ(measured.cy, expected.cy);
      EXPECT_EQ(backend_.MeasureText(font, u"").cy, expected.cy) << "an empty text has its height";
    }
  }
}

// A text measured in one font and then in fonts that differ in height,
// style or face is measured in each of them, as the screen measures it:
// what is kept of a measure belongs to its font.
TEST_F(MeasureTextTest, EachFontHasItsOwnMeasure) {
  const std::u16string text = u"Щука «ёж» — да, Щука «ёж» — да";
  const std::wstring wide(text.begin(), text.end());
  struct Case {
    const wchar_t* face;
    int height;
    bool bold;
  };
  for (int round = 0; round < 2; ++round) {
    for (const Case& c :
         {Case{L"Microsoft Sans Serif", -13, false}, Case{L"Microsoft Sans Serif", -20, false},
          Case{L"Microsoft Sans Serif", -13, true}, Case{L"Courier New", -13, false}}) {
      SCOPED_TRACE(testing::Message()
                   << "round " << round << ", " << c.height << (c.bold ? " bold" : ""));
      ui::TFont font;
      font.SetName(std::u16string(c.face, c.face + std::wcslen(c.face)));
      font.SetHeight(c.height);
      if (c.bold) font.SetStyle(ui::fsBold);
      const ui::TSize expected = ScreenSize(c.face, c.height, wide, c.bold ? FW_BOLD : FW_NORMAL);
      const ui::TSize measured = backend_.MeasureText(font, text);
      EXPECT_EQ(measured.cx, expected.cx);
      EXPECT_EQ(measured.cy, expected.cy);
    }
  }
}

// Measuring many fonts one after the other does not keep them all: the GDI
// objects held afterwards are the few kept fonts and the measuring context.
TEST_F(MeasureTextTest, MeasuredFontsAreNotAllKept) {
  ui::TFont first;
  backend_.MeasureText(first, u"x");
  const int before = GdiObjectCount();
  for (int height = -8; height > -108; --height) {
    ui::TFont font;
    font.SetHeight(height);
    backend_.MeasureText(font, u"x");
  }
  EXPECT_LE(GdiObjectCount() - before, 8);
}

// Whether every character of `text` lies in the Unicode ranges that the font
// of that face says it covers, on the screen.
bool CoveredOnTheScreen(const wchar_t* face, const std::wstring& text) {
  const HFONT font =
      CreateFontW(-13, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                  CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face);
  const HDC dc = GetDC(nullptr);
  const HGDIOBJ previous = SelectObject(dc, font);
  std::vector<char> buffer(GetFontUnicodeRanges(dc, nullptr));
  auto* set = reinterpret_cast<GLYPHSET*>(buffer.data());
  const bool listed = !buffer.empty() && GetFontUnicodeRanges(dc, set) != 0;
  SelectObject(dc, previous);
  ReleaseDC(nullptr, dc);
  DeleteObject(font);
  if (!listed) return false;
  for (const wchar_t c : text) {
    bool in = false;
    for (DWORD i = 0; i < set->cRanges && !in; ++i) {
      in = c >= set->ranges[i].wcLow && c < set->ranges[i].wcLow + set->ranges[i].cGlyphs;
    }
    if (!in) return false;
  }
  return true;
}

// The backend's answer agrees with the ranges the font lists, for letters it
// has and for characters of a private use that no text font draws.
TEST_F(MeasureTextTest, AFontHasTheGlyphsOfTheRangesItCovers) {
  const std::u16string texts[] = {u"Quorbel", u"Zażółć gęślą jaźń", u"Щука «ёж» — да",
                                  u"Straße",  u"a\uE000b",          u"\uF8FF"};
  int had = 0;
  int lacked = 0;
  for (const wchar_t* face : {L"Microsoft Sans Serif", L"Courier New", L"MS Sans Serif"}) {
    for (const std::u16string& text : texts) {
      SCOPED_TRACE(testing::Message()
                   << std::string(face, face + std::wcslen(face)) << ", text of " << text.size()
                   << " characters beginning with " << static_cast<unsigned>(text.front()));
      ui::TFont font;
      font.SetName(std::u16string(face, face + std::wcslen(face)));
      font.SetHeight(-13);
      const bool has = backend_.FontHasGlyphs(font, text);
      EXPECT_EQ(has, CoveredOnTheScreen(face, std::wstring(text.begin(), text.end())));
      ++(has ? had : lacked);
    }
  }
  EXPECT_GT(had, 0);
  EXPECT_GT(lacked, 0);
  EXPECT_FALSE(backend_.MessageFontFace().empty());
}

TEST_F(MeasureTextTest, ScreenPixelsPerInchAreTheScreens) {
  const HDC dc = GetDC(nullptr);
  const int expected = GetDeviceCaps(dc, LOGPIXELSY);
  ReleaseDC(nullptr, dc);
  EXPECT_EQ(backend_.ScreenPixelsPerInch(), expected);
  EXPECT_EQ(backend_.ScreenPixelsPerInch(), expected) << "asked again";
}

}  // namespace
}  // namespace win32_test
