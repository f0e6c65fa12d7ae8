// How the bar shows the About window: alone before the bar at its first
// show, then from its About button.
#include <gtest/gtest.h>

#include "about/AboutFixture.h"

namespace about_test {
namespace {

TEST_F(AboutFixture, AtStartTheAboutWindowIsShownAloneAndTheBarAfterItClosed) {
  TfAbout& about = Start();
  Tfm_Main& bar = *fm_Main;
  int aboutShows = 0;
  about.OnShow = [&](ui::TObject*) { ++aboutShows; };
  Script({[&] {
    EXPECT_TRUE(about.Visible());
    EXPECT_TRUE(about.Modal());
    EXPECT_FALSE(bar.Visible());
    EXPECT_FALSE(barState.aboutShown);
    EXPECT_TRUE(about.timerCloseAbout->Enabled());
  }});
  application->Run();
  EXPECT_EQ(aboutShows, 1);
  EXPECT_TRUE(barState.aboutShown);
  EXPECT_FALSE(about.Visible());
  EXPECT_TRUE(bar.Visible());
  EXPECT_TRUE(backend.modalInput.empty());

  // Later shows of the bar show the bar only.
  bar.Hide();
  bar.Show();
  EXPECT_EQ(aboutShows, 1);
  EXPECT_TRUE(bar.Visible());
}

TEST_F(AboutFixture, TheAboutButtonShowsTheWindowWithTheHourglassAndWithoutTimer) {
  TfAbout& about = Start();
  Tfm_Main& bar = *fm_Main;
  application->Run();
  application->FormActivated(bar);
  ASSERT_FALSE(about.Visible());

  Script({[&] {
            EXPECT_TRUE(about.Visible());
            EXPECT_EQ(backend.ScreenCursor(), ui::crHourGlass);
            EXPECT_TRUE(backend.Window(bar.Handle())->disabledByModal);
            EXPECT_FALSE(about.timerCloseAbout->Enabled());
            backend.AdvanceTime(60000);
          },
          [&] {
            EXPECT_FALSE(Closing());
            about.lblCopyright->Click();
          }});
  backend.ClickWithMouse(*bar.btnAbout);
  EXPECT_FALSE(about.Visible());
  EXPECT_FALSE(backend.Window(bar.Handle())->disabledByModal);
  // The bar is active again, which puts back the default cursor.
  EXPECT_EQ(application->ActiveForm(), &bar);
  EXPECT_EQ(backend.ScreenCursor(), ui::crDefault);
  EXPECT_TRUE(backend.modalInput.empty());
}

TEST_F(AboutFixture, AFocusedAboutButtonClickedBySpaceDoesNotShowTheWindow) {
  TfAbout& about = Start();
  Tfm_Main& bar = *fm_Main;
  application->Run();
  int aboutShows = 0;
  about.OnShow = [&](ui::TObject*) { ++aboutShows; };
  bar.btnAbout->SetFocus();
  backend.TypeKey(ui::vkSpace, u' ');
  EXPECT_EQ(aboutShows, 0);
  EXPECT_FALSE(barState.suppressButtonClick);

  backend.ClickWithMouse(*bar.btnAbout);
  EXPECT_EQ(aboutShows, 1);
}

// The About window is the foreground window while it is shown, and the
// target sampling records it; it never stays the window a click types into.
TEST_F(AboutFixture, TheAboutWindowNeverStaysTheTypingTarget) {
  TfAbout& about = Start();
  Tfm_Main& bar = *fm_Main;
  const auto inTheForeground = [&](HWND window) {
    return [this, window] {
      os.desktop.foreground = window;
      backend.AdvanceTime(400);
    };
  };
  Script({inTheForeground(about.Handle())});
  application->Run();
  EXPECT_EQ(fm_Main->Delivery().Target(), nullptr);

  const HWND notepad = os.desktop.Add(u"Notepad", u"Untitled - Notepad");
  os.desktop.foreground = notepad;
  backend.AdvanceTime(400);
  ASSERT_EQ(fm_Main->Delivery().Target(), notepad);
  Script({inTheForeground(about.Handle())});
  backend.ClickWithMouse(*bar.btnAbout);
  EXPECT_EQ(fm_Main->Delivery().Target(), notepad);

  // A window the user went to while the About window was shown stays the target.
  const HWND wordpad = os.desktop.Add(u"WordPadClass", u"Document - WordPad");
  Script({inTheForeground(wordpad)});
  backend.ClickWithMouse(*bar.btnAbout);
  EXPECT_EQ(fm_Main->Delivery().Target(), wordpad);
}

}  // namespace
}  // namespace about_test
