// Labels and images, which have no window: the mouse over them reaches
// them through their parent's window, and the parent paints them.
#include "Win32TestSupport.h"

#include <algorithm>

#include "ui/TImage.h"
#include "ui/win32/Colors.h"

namespace win32_test {
namespace {

// Checks controls without a window through the window of their parent form. The mouse test sends
// messages to the form and expects the label, the image or the form itself to report them, in its
// own coordinates. The painting test reads pixels back from the screen and compares them with the
// colours the controls were given, so the form must be visible and uncovered at its fixed place.
constexpr ui::TColor kFormColor = 0x00204060;
constexpr ui::TColor kInk = 0x000000FF;
// The three colours differ from one another, so a captured pixel tells whether ink, bitmap
// background or form is showing.
constexpr ui::TColor kSeeThrough = 0x00FF00FF;

class GraphicControlWindowTest : public Win32Test {
 protected:
  // The painting test adds this corner, (150, 120), to positions on the form to get screen
  // positions, so moving the form means changing the captured rectangles as well.
  ui::TForm& form_ = ShownForm({150, 120, 550, 320}, kFormColor);
};

TEST_F(GraphicControlWindowTest, TheMouseOverALabelOrAnImageReachesIt) {
  auto* label = new ui::TLabel(&form_);
  label->SetParent(&form_);
  label->SetBounds(10, 10, 100, 20);
  auto* image = new ui::TImage(&form_);
  image->SetParent(&form_);
  image->SetBounds(10, 50, 40, 40);
  std::vector<std::string> events;
  const auto watch = [&](ui::TControl& control, const std::string& name) {
    // The name is captured by copy, because the handler lives on after watch returns; events is
    // captured by reference and is shared by the three controls.
    control.OnMouseMove = [&events, name](ui::TObject*, ui::TShiftState, int x, int y) {
      events.push_back(name + " move " + std::to_string(x) + "," + std::to_string(y));
    };
    control.OnClick = [&events, name](ui::TObject*) { events.push_back(name + " click"); };
  };
  watch(*label, "label");
  watch(*image, "image");
  watch(form_, "form");

  struct Case {
    const char* name;
    std::vector<std::tuple<UINT, WPARAM, int, int>> messages;
    std::vector<std::string> expected;
  };
  // The form's point minus the control's corner gives the reported one: (15, 12) on the label at
  // (10, 10) becomes (5, 2). The image covers 10 to 49 and 50 to 89, so its click uses two
  // opposite corners. A pressed label keeps the mouse: at (200, 12) it still reports the move, as
  // (190, 2), but the release there is no click.
  const Case cases[] = {
      {"moves",
       {{WM_MOUSEMOVE, 0, 15, 12}, {WM_MOUSEMOVE, 0, 20, 60}, {WM_MOUSEMOVE, 0, 200, 60}},
       {"label move 5,2", "image move 10,10", "form move 200,60"}},
      {"click on the label",
       {{WM_LBUTTONDOWN, MK_LBUTTON, 15, 12}, {WM_LBUTTONUP, 0, 100, 29}},
       {"label click"}},
      {"click on the image",
       {{WM_LBUTTONDOWN, MK_LBUTTON, 49, 89}, {WM_LBUTTONUP, 0, 10, 50}},
       {"image click"}},
      {"click on the free area",
       {{WM_LBUTTONDOWN, MK_LBUTTON, 200, 12}, {WM_LBUTTONUP, 0, 300, 150}},
       {"form click"}},
      {"pressed on the label, released off it",
       {{WM_LBUTTONDOWN, MK_LBUTTON, 15, 12},
        {WM_MOUSEMOVE, MK_LBUTTON, 200, 12},
        {WM_LBUTTONUP, 0, 200, 12}},
       {"label move 190,2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    events.clear();
    for (const auto& [message, keys, x, y] : c.messages) {
      SendMessageW(form_.Handle(), message, keys, MAKELPARAM(x, y));
    }
    EXPECT_EQ(events, c.expected);
  }
}

TEST_F(GraphicControlWindowTest, ImagesAndCentredLabelsArePainted) {
  // A 20 x 10 bitmap: a frame of ink around see-through pixels, bottom-left see-through.
  std::vector<ui::TColor> pixels(200, kSeeThrough);
  // Inks the top row, y = 0, which is the row the checks for ink look at.
  for (int x = 0; x < 20; ++x) pixels[static_cast<std::size_t>(x)] = kInk;
  const ui::TBitmap bitmap(20, 10, pixels);
  auto* transparent = new ui::TImage(&form_);
  transparent->SetParent(&form_);
  // Leaves (40 - 20) / 2 = 10 pixels at the sides and (30 - 10) / 2 = 10 above and below the
  // bitmap, so it covers x from 20 to 39 and y from 20 to 29.
  transparent->SetBounds(10, 10, 40, 30);
  transparent->SetCenter(true);
  transparent->SetTransparent(true);
  transparent->SetPicture(ui::TPicture(bitmap));
  auto* opaque = new ui::TImage(&form_);
  opaque->SetParent(&form_);
  opaque->SetBounds(60, 10, 20, 10);
  opaque->SetPicture(ui::TPicture(bitmap));
  auto* icon = new ui::TImage(&form_);
  icon->SetParent(&form_);
  icon->SetAutoSize(true);
  icon->SetPicture(ui::TPicture(app_->Icon()));
  // Moves the icon and passes on the size that automatic sizing has just given it.
  icon->SetBounds(100, 10, icon->Width(), icon->Height());
  auto* label = new ui::TLabel(&form_);
  label->SetParent(&form_);
  label->SetAutoSize(false);
  label->SetTransparent(true);
  label->SetAlignment(ui::TAlignment::taCenter);
  label->Font().SetHeight(-16);
  label->Font().SetColor(kInk);
  label->SetCaption(u"ЖЖ");
  label->SetBounds(10, 60, 300, 20);
  form_.Refresh();

  const COLORREF ink = ui::win32::ColorRefOf(kInk);
  const COLORREF form = ui::win32::ColorRefOf(kFormColor);
  const COLORREF seeThrough = ui::win32::ColorRefOf(kSeeThrough);
  const auto at = [](int x, int y) {
    return CaptureScreen({150 + x, 120 + y, 151 + x, 121 + y})[0];
  };
  // Centred: the picture's top-left corner at (20, 20).
  ASSERT_TRUE(WaitUntil([&] { return at(20, 20) == ink; }, "the images painted"));
  EXPECT_EQ(at(39, 20), ink);
  EXPECT_EQ(at(20, 19), form);
  EXPECT_EQ(at(25, 25), form) << "see-through";
  EXPECT_EQ(at(60, 10), ink);
  EXPECT_EQ(at(65, 15), seeThrough) << "opaque";
  // The icon's place (100, 10) on the screen. An icon need not fill its square, so more than a
  // quarter of it, 256 of 1024 pixels, has to differ from the form.
  const std::vector<COLORREF> iconPixels = CaptureScreen({250, 130, 250 + 32, 130 + 32});
  EXPECT_GT(
      std::count_if(iconPixels.begin(), iconPixels.end(), [&](COLORREF p) { return p != form; }),
      32 * 32 / 4);

  // The caption's ink lies in the middle of the label.
  const std::vector<COLORREF> row = CaptureScreen({160, 180, 460, 200});
  // Both start outside the range 0 to 299, so if no ink is found left stays greater than right and
  // the assertion below fails.
  int left = 300;
  int right = -1;
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 300; ++x) {
      // Compares the exact colour, so pixels blended at the edges of the letters do not count.
      if (row[static_cast<std::size_t>(y * 300 + x)] != ink) continue;
      left = std::min(left, x);
      right = std::max(right, x);
    }
  }
  ASSERT_LT(left, right);
  // Compares the free space on both sides: ink from 140 to 159 leaves 140 and 299 - 159 = 140. Two
  // pixels of difference are allowed.
  EXPECT_LE(std::abs(left - (299 - right)), 2) << left << " " << right;
}

}  // namespace
}  // namespace win32_test
