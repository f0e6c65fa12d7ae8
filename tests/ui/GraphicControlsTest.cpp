// Controls without a window of their own: which one the mouse is on, and
// how an image sizes itself and places its picture.
#include <gtest/gtest.h>

#include "support/HeadlessBackend.h"
#include "ui/Controls.h"
#include "ui/TApplication.h"
#include "ui/TForm.h"
#include "ui/TImage.h"

namespace {

class GraphicControls : public ::testing::Test {
 protected:
  // The backend is declared before the application because members are initialised in this order
  // and the application takes a reference to it.
  headless::HeadlessBackend backend;
  ui::TApplication application{backend};
  ui::TForm* form = new ui::TForm(application);
};

TEST_F(GraphicControls, TheMouseIsOnTheLastPlacedVisibleEnabledControlWithoutWindow) {
  auto* below = new ui::TLabel(form);
  below->SetParent(form);
  below->SetBounds(10, 10, 50, 20);
  auto* above = new ui::TImage(form);
  above->SetParent(form);
  above->SetBounds(40, 10, 50, 20);
  auto* panel = new ui::TPanel(form);
  panel->SetParent(form);
  panel->SetBounds(0, 0, 100, 100);

  // The label covers x from 10 to 59 and the image from 40 to 89, so the image wins the overlap.
  // Right and bottom edges lie outside: x = 90 and y = 30 hit nothing. The panel covers all these
  // points and was placed last, but it has a window of its own and is passed over.
  struct Case {
    ui::TPoint point;
    ui::TControl* expected;
  };
  const Case cases[] = {{{10, 10}, below},  {{39, 29}, below},  {{40, 10}, above},
                        {{59, 15}, above},  {{89, 29}, above},  {{90, 10}, nullptr},
                        {{9, 10}, nullptr}, {{20, 30}, nullptr}};
  for (const Case& c : cases) {
    EXPECT_EQ(form->ControlAtPos(c.point), c.expected) << c.point.X << "," << c.point.Y;
  }
  // A hidden control lets the one beneath it through, and a disabled one is skipped in the same
  // way.
  above->SetVisible(false);
  EXPECT_EQ(form->ControlAtPos({45, 15}), below);
  below->SetEnabled(false);
  EXPECT_EQ(form->ControlAtPos({45, 15}), nullptr);
}

TEST_F(GraphicControls, AnImageTakesItsPictureSizeWithAutoSizeAndCentresItWithCenter) {
  auto* image = new ui::TImage(form);
  image->SetParent(form);
  image->SetBounds(10, 20, 100, 50);
  image->SetPicture(ui::TPicture(ui::TBitmap(30, 10, std::vector<ui::TColor>(300))));
  EXPECT_EQ(image->Width(), 100);
  EXPECT_EQ(image->PictureRect(), (ui::TRect{10, 20, 40, 30}));
  // The 30 x 10 picture moves in by half of what is left: 10 + (100 - 30) / 2 = 45 and 20 + (50 -
  // 10) / 2 = 40.
  image->SetCenter(true);
  EXPECT_EQ(image->PictureRect(), (ui::TRect{45, 40, 75, 50}));

  image->SetAutoSize(true);
  EXPECT_EQ(image->BoundsRect(), (ui::TRect{10, 20, 40, 30}));
  // AutoSize stays in force for later pictures: the 32 x 32 icon resizes the control at once. A
  // picture holds a bitmap or an icon, so the bitmap is gone afterwards.
  image->SetPicture(ui::TPicture(application.Icon()));
  EXPECT_EQ(image->BoundsRect(), (ui::TRect{10, 20, 42, 52}));
  EXPECT_EQ(image->Picture().Bitmap(), nullptr);
  ASSERT_NE(image->Picture().Icon(), nullptr);
  EXPECT_EQ(image->PictureRect(), image->BoundsRect());
}

}  // namespace
