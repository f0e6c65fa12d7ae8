// Colours on the screen: a form, a panel and its bevel, a label, a static
// text and an owner-drawn button, read back from the screen's pixels.
#include "Win32TestSupport.h"

#include <algorithm>

#include "ui/win32/Colors.h"

namespace win32_test {
namespace {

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
  RECT area;
  COLORREF color;
  bool everywhere;
};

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
  cell->SetBevelOuter(ui::TBevelCut::bvNone);
  cell->SetBounds(190, 10, 90, 50);
  auto* text = new ui::TStaticText(cell);
  text->SetParent(cell);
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

  const auto at = [&](int left, int top, int right, int bottom) {
    return RECT{origin.x + left, origin.y + top, origin.x + right, origin.y + bottom};
  };
  const COLORREF highlight = GetSysColor(COLOR_BTNHIGHLIGHT);
  const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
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

TEST_F(PaintingTest, SystemColoursAreTheSystemsColours) {
  for (const int index : {COLOR_BTNFACE, COLOR_WINDOW, COLOR_HIGHLIGHT, COLOR_WINDOWTEXT}) {
    EXPECT_EQ(ui::win32::ColorRefOf(ui::clSystemColor | static_cast<ui::TColor>(index)),
              GetSysColor(index));
  }
  EXPECT_EQ(ui::win32::ColorRefOf(0x00123456), RGB(0x56, 0x34, 0x12));
}

}  // namespace
}  // namespace win32_test
