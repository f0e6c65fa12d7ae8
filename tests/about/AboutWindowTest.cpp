// The About window on the headless backend: its design, its layout, the
// fitting of its text box, its splash timer, its clicks and its cursors.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "about/AboutFixture.h"
#include "about/AboutTexts.h"
#include "about/ZeltovarLogo.h"
#include "support/ScaledDrawing.h"
#include "ui/WindowStyles.h"

namespace about_test {
namespace {

namespace styles = ui::styles;

TEST_F(AboutFixture, DesignOfTheWindowAndItsControls) {
  TfAbout& about = Start();
  const ui::TWindowStyles s = ui::WindowStylesOf(about);
  EXPECT_EQ(s.style & (styles::Caption | styles::Sysmenu | styles::DsModalframe),
            styles::Caption | styles::Sysmenu | styles::DsModalframe);
  EXPECT_EQ(s.style & (styles::Minimizebox | styles::Maximizebox | styles::Thickframe), 0u);
  EXPECT_EQ(s.exStyle & (styles::ExTopmost | styles::ExContexthelp), 0u);
  // The design width is the client's: 545 plus a frame of 3 on both sides gives the 551 of the
  // layout test.
  EXPECT_EQ(about.Width(), 545 + 2 * headless::HeadlessBackend::kDialogFrame);
  EXPECT_EQ(about.Position(), ui::TPosition::poScreenCenter);
  EXPECT_FALSE(about.Visible());

  EXPECT_EQ(about.imgIcon->Picture().Icon()->Handle,
            headless::HeadlessBackend::IconHandleOfSize(32));
  EXPECT_EQ(about.imgIcon->Width(), 32);
  EXPECT_EQ(about.imgIcon->Height(), 32);
  const ui::TBitmap* logo = about.imgZeltovarLogo->Picture().Bitmap();
  ASSERT_NE(logo, nullptr);
  EXPECT_EQ(about.imgZeltovarLogo->Width(), 180);
  EXPECT_EQ(about.imgZeltovarLogo->Height(), 38);
  EXPECT_TRUE(about.imgZeltovarLogo->Transparent());
  EXPECT_TRUE(about.imgZeltovarLogo->Center());
  // Its background is its bottom-left pixel's colour, and there is more than background.
  const ui::TColor background = logo->Pixel(0, 37);
  EXPECT_EQ(logo->Pixel(179, 0), background);
  // More than a tenth of the 6840 pixels, 684, must differ from the background, which an empty or
  // barely drawn logo would not reach.
  EXPECT_GT(std::count_if(logo->Pixels().begin(), logo->Pixels().end(),
                          [&](ui::TColor c) { return c != background; }),
            180 * 38 / 10);

  struct FontCase {
    const char* name;
    const ui::TControl* control;
    int height;
    ui::TFontStyles style;
    ui::TColor color;
  };
  const FontCase fonts[] = {
      {"window", &about, -11, 0, ui::clWindowText},
      {"lblTitle", about.lblTitle, -21, ui::fsBold, ui::clNavy},
      {"lblCopyright", about.lblCopyright, -11, 0, ui::clWindowText},
      {"memAbout", about.memAbout, -13, 0, ui::clWindowText},
      {"lblAbout1", about.lblAbout1, -16, ui::fsBold | ui::fsUnderline, ui::clBackground},
      {"lblAbout2", about.lblAbout2, -16, ui::fsBold, ui::clMaroon},
  };
  for (const FontCase& f : fonts) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(f.control->Font().Name(), u"MS Sans Serif");
    EXPECT_EQ(f.control->Font().Height(), f.height);
    EXPECT_EQ(f.control->Font().Style(), f.style);
    EXPECT_EQ(f.control->Font().Color(), f.color);
  }
  EXPECT_EQ(about.lblAbout1->Alignment(), ui::TAlignment::taCenter);
  EXPECT_EQ(about.lblAbout2->Alignment(), ui::TAlignment::taCenter);
  EXPECT_EQ(about.lblTitle->Width(), 373);
  EXPECT_EQ(about.lblTitle->Height(), 24);
  EXPECT_EQ(about.lblCopyright->Width(), 372);
  EXPECT_EQ(about.lblCopyright->Height(), 15);
  EXPECT_EQ(about.lblAbout1->Height(), 20);
  EXPECT_EQ(about.lblAbout2->Height(), 20);

  const ui::TWindowStyles memo = ui::WindowStylesOf(*about.memAbout);
  // EsAutohscroll is in the mask but not in the expected value, so it must be clear: with it the
  // edit control would scroll long lines sideways instead of wrapping them.
  EXPECT_EQ(memo.style & (styles::EsMultiline | styles::EsReadonly | styles::EsAutohscroll),
            styles::EsMultiline | styles::EsReadonly);
  EXPECT_EQ(memo.exStyle & styles::ExClientedge, 0u);
  EXPECT_EQ(about.memAbout->Color(), ui::clBtnFace);
  EXPECT_EQ(about.memAbout->TabOrder(), 0);
  EXPECT_TRUE(about.memAbout->TabStop());

  // The timer must be off in the design, since the first activation is what turns it on; 15000
  // milliseconds are the splash's fifteen seconds.
  EXPECT_FALSE(about.timerCloseAbout->Enabled());
  EXPECT_EQ(about.timerCloseAbout->Interval(), 15000u);
}

// The worked example: a text of n lines of 16 pixels (the height of a
// 13-pixel font) and a caption bar of 23; the window is 551 wide.
TEST_F(AboutFixture, LayoutPutsTheControlsUnderOneAnother) {
  struct Case {
    int lines;
    int memoHeight, about1Top, about2Top, logoTop, windowHeight;
  };
  // For 17 lines the box is 17 * 16 + 8 = 280 high and ends at 59 + 280 = 339. The link follows 6
  // lower at 345, the lead-in at 345 + 20 + 16 = 381, the logo at 381 + 20 + 8 = 409. The logo's
  // bottom at 447, a margin of 18 and the caption's 23 make 488.
  const Case cases[] = {{17, 280, 345, 381, 409, 488}, {1, 24, 89, 125, 153, 232}};
  os.captionHeight = 23;
  TfAbout& about = Start();
  // Both rows use the same window, so the second also shows that LayOut moves everything back up
  // when the text gets shorter.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    std::u16string text = u"line";
    for (int i = 1; i < c.lines; ++i) text += u"\r\nline";
    about.memAbout->SetText(text);
    about.LayOut();
    ASSERT_EQ(about.Width(), 551);
    EXPECT_EQ(about.imgIcon->BoundsRect(), (ui::TRect{14, 4, 46, 36}));
    EXPECT_EQ(about.lblTitle->BoundsRect(), (ui::TRect{56, 8, 56 + 373, 32}));
    EXPECT_EQ(about.lblCopyright->BoundsRect(), (ui::TRect{58, 36, 58 + 372, 51}));
    EXPECT_EQ(about.memAbout->BoundsRect(), (ui::TRect{14, 59, 14 + 523, 59 + c.memoHeight}));
    EXPECT_EQ(about.lblAbout1->BoundsRect(), (ui::TRect{14, c.about1Top, 537, c.about1Top + 20}));
    EXPECT_EQ(about.lblAbout2->BoundsRect(), (ui::TRect{14, c.about2Top, 537, c.about2Top + 20}));
    // (551 - 180) / 2 is 185.5, and the half goes to the even 186.
    EXPECT_EQ(about.imgZeltovarLogo->BoundsRect(),
              (ui::TRect{186, c.logoTop, 186 + 180, c.logoTop + 38}));
    EXPECT_EQ(about.Height(), c.windowHeight);
  }
}

// The About window on a screen of another density: every length and font
// height of the design at the scale (x * d / 96, halves up), the icon and the
// logo drawn at that size, the layout's steps scaled with them.
class ScaledAbout : public AboutFixture, public ::testing::WithParamInterface<int> {
 protected:
  // The density must reach the fixture's constructor, since the backend is made with it before the
  // test's body runs.
  ScaledAbout() : AboutFixture(GetParam()) {}
  // Adding 48 before the division by 96 rounds halves up. Integer division cuts toward zero, so a
  // negative font height is scaled as its positive counterpart and negated: at 144, 11 gives (1584
  // + 48) / 96 = 17 and -11 gives -17.
  static int P(int length) { return length >= 0 ? (length * GetParam() + 48) / 96 : -P(-length); }
};

TEST_P(ScaledAbout, SizesFontsPicturesAndLayoutAreTheDesignsAtTheScale) {
  os.captionHeight = 23;
  TfAbout& about = Start();
  about.memAbout->SetText(u"line\r\nline\r\nline");
  about.LayOut();
  // Only the design's length is scaled, the frame is not: at 144, 545 gives 818, and with the
  // frame 824.
  const int W = P(545) + 2 * headless::HeadlessBackend::kDialogFrame;
  ASSERT_EQ(about.Width(), W);
  const std::pair<const ui::TControl*, int> fonts[] = {
      {&about, -11},         {about.lblTitle, -21},  {about.lblCopyright, -11},
      {about.memAbout, -13}, {about.lblAbout1, -16}, {about.lblAbout2, -16}};
  for (const auto& [control, height] : fonts) EXPECT_EQ(control->Font().Height(), P(height));
  const ui::TBitmap* logo = about.imgZeltovarLogo->Picture().Bitmap();
  ASSERT_NE(logo, nullptr);
  EXPECT_EQ(logo->Width(), P(180));
  EXPECT_EQ(logo->Height(), P(38));

  // The icon is the program's image made for the scaled size, not the
  // window's 32-pixel icon stretched.
  EXPECT_EQ(backend.iconSizesAsked, std::vector<int>{P(32)});
  const ui::TIcon* shown = about.imgIcon->Picture().Icon();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->Handle, headless::HeadlessBackend::IconHandleOfSize(P(32)));
  EXPECT_EQ(shown->Size, (ui::TSize{P(32), P(32)}));
  const int lineHeight = headless::HeadlessBackend::CellHeight(P(-13));
  const ui::TRect icon{P(14), P(4), P(14) + P(32), P(4) + P(32)};
  EXPECT_EQ(about.imgIcon->BoundsRect(), icon);
  // Each distance is scaled on its own and then added. Scaling the sum can differ by a pixel: at
  // 120 the title's left is 18 + 40 + 13 = 71, while 56 scaled at once gives 70.
  const ui::TRect title{icon.Right + P(10), P(8), icon.Right + P(10) + P(373), P(8) + P(24)};
  EXPECT_EQ(about.lblTitle->BoundsRect(), title);
  const ui::TRect copyright{title.Left + P(2), title.Bottom + P(4), title.Left + P(2) + P(372),
                            title.Bottom + P(4) + P(15)};
  EXPECT_EQ(about.lblCopyright->BoundsRect(), copyright);
  // Half of the scaled margin can end in .5, which goes to the even number: at 120, 35 / 2 = 17.5
  // gives 18, and at 168, 49 / 2 = 24.5 gives 24.
  const int textLeft = RoundHalfEven(P(28) / 2.0);
  const int textRight = textLeft + W - P(28);
  const ui::TRect text{textLeft, copyright.Bottom + P(8), textRight,
                       copyright.Bottom + P(8) + 3 * lineHeight + P(8)};
  EXPECT_EQ(about.memAbout->BoundsRect(), text);
  const ui::TRect link{textLeft, text.Bottom + P(6), textRight, text.Bottom + P(6) + P(20)};
  EXPECT_EQ(about.lblAbout1->BoundsRect(), link);
  const ui::TRect leadIn{textLeft, link.Bottom + P(16), textRight, link.Bottom + P(16) + P(20)};
  EXPECT_EQ(about.lblAbout2->BoundsRect(), leadIn);
  const int logoLeft = RoundHalfEven((W - P(180)) / 2.0);
  EXPECT_EQ(
      about.imgZeltovarLogo->BoundsRect(),
      (ui::TRect{logoLeft, leadIn.Bottom + P(8), logoLeft + P(180), leadIn.Bottom + P(8) + P(38)}));
  // The 23 of the caption bar is taken as the system reports it, unlike the margin of 18 under the
  // logo, which is scaled.
  EXPECT_EQ(about.Height(), 23 + leadIn.Bottom + P(8) + P(38) + P(18));
}

// Moved to a monitor of 150 %, the window made at 96 takes that scale: the
// same sizes, fonts and pictures as a window made there, at the suggested corner.
TEST_F(AboutFixture, ADensityChangeLaysTheWindowOutAgainAtTheNewScale) {
  TfAbout& about = Start();
  about.DoDpiChanged(144, {40, 30, 40 + 824, 30 + 700});
  EXPECT_EQ(about.Scale().PixelsPerInch(), 144);
  EXPECT_EQ(about.Width(), 818 + 2 * headless::HeadlessBackend::kDialogFrame);
  EXPECT_EQ(about.Left(), 40);
  EXPECT_EQ(about.Top(), 30);
  // 21 * 1.5 = 31.5 and 13 * 1.5 = 19.5 round away from zero, to 32 and 20; the title's 373
  // becomes 559.5 and so 560.
  EXPECT_EQ(about.lblTitle->Font().Height(), -32);
  EXPECT_EQ(about.memAbout->Font().Height(), -20);
  EXPECT_EQ(about.lblTitle->Width(), 560);
  EXPECT_EQ(about.imgIcon->Width(), 48);
  EXPECT_EQ(about.imgIcon->Picture().Icon()->Handle,
            headless::HeadlessBackend::IconHandleOfSize(48));
  EXPECT_EQ(about.imgZeltovarLogo->Width(), 270);
  EXPECT_EQ(about.imgZeltovarLogo->Height(), 57);
  // The expected height comes from the window's own layout, not from the 700 in the suggested
  // rectangle; 27 is the margin of 18 at the new scale.
  EXPECT_EQ(about.Height(),
            os.captionHeight + about.imgZeltovarLogo->Top() + about.imgZeltovarLogo->Height() + 27);
}

// The logo is drawn anew at each scale: every pixel of the design covers the
// pixels between its scaled edges, so strokes widen with the scale and no
// pixel is blurred or dropped. Its underline is 2 pixels high in the design.
TEST(ZeltovarLogo, IsDrawnAtTheScaleNotStretched) {
  const ui::TBitmap design = ZeltovarLogo(ui::TScale());
  constexpr ui::TColor kMaroon = 0x00000080u;
  // At 120 the underline's 2 rows span 2.5 pixels, and the rounded edges leave it 2 here; 144 and
  // 192 give 3 and 4 exactly.
  for (const auto& [ppi, underline] : {std::pair{96, 2}, {120, 2}, {144, 3}, {192, 4}}) {
    SCOPED_TRACE(ppi);
    const ui::TScale scale(ppi);
    const ui::TBitmap logo = ZeltovarLogo(scale);
    EXPECT_EQ(logo, headless::DrawnAtScale(design, scale));
    int maroonRows = 0;
    // Adds one for each maroon pixel in design column 60, so the count is the underline's height
    // only as long as nothing else in that column is maroon.
    for (int y = 0; y < logo.Height(); ++y) maroonRows += logo.Pixel(scale.Px(60), y) == kMaroon;
    EXPECT_EQ(maroonRows, underline);
  }
}

INSTANTIATE_TEST_SUITE_P(Densities, ScaledAbout, ::testing::Values(96, 120, 144, 168, 192, 288),
                         [](const ::testing::TestParamInfo<int>& param) {
                           return std::to_string(param.param) + "dpi";
                         });

// The faces of the window's font and of each of its texts' fonts.
std::vector<std::u16string> Faces(TfAbout& about) {
  return {about.Font().Name(),
          about.lblTitle->Font().Name(),
          about.lblCopyright->Font().Name(),
          about.memAbout->Font().Name(),
          about.lblAbout1->Font().Name(),
          about.lblAbout2->Font().Name()};
}

// MS Sans Serif as a Western system has it: no ą, ć, ę, ł, ń, ś, ź, ż, and a
// bitmap font's box for the control characters.
TEST_F(AboutFixture, WhereMsSansSerifLacksALetterEveryTextTakesTheMessageFont) {
  const std::u16string msSansSerif = u"MS Sans Serif";
  const std::u16string message = u"Segoe UI";
  const struct {
    std::u16string localeName;
    std::u16string messageFontFace;
    std::u16string face;
  } cases[] = {
      {u"Polski (Polska)", message, message},
      {u"Deutsch (Deutschland)", message, msSansSerif},
      {u"Português (Brasil)", message, msSansSerif},
      // The paragraphs' line breaks are not drawn and do not count.
      {u"English (United States)", message, msSansSerif},
      // A system that names no message font keeps the design's.
      {u"Polski (Polska)", u"", msSansSerif},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.localeName.begin(), c.localeName.end()));
    barState = BarState{};
    backend.missingGlyphs = {{msSansSerif, u"ąćęłńśźżĄĆĘŁŃŚŹŻ\r\n\t"}};
    backend.messageFontFace = c.messageFontFace;
    TfAbout& about = Start(c.localeName);
    EXPECT_EQ(Faces(about), std::vector<std::u16string>(6, c.face));
    // Only the face changes: the heights and styles stay the design's.
    EXPECT_EQ(about.lblTitle->Font().Height(), -21);
    EXPECT_EQ(about.lblTitle->Font().Style(), ui::fsBold);
    EXPECT_EQ(about.memAbout->Font().Height(), -13);
    EXPECT_EQ(about.lblAbout1->Font().Style(), ui::fsBold | ui::fsUnderline);
    application.reset();
  }
}

// Lines of 16 pixels; the box is as tall as its lines and 8 pixels more.
TEST_F(AboutFixture, FitMemoHeightCountsTheLinesTheBoxShows) {
  struct Case {
    const char* name;
    std::u16string text;
    int lines;
  };
  // 52 of these characters still fit the box's 523 pixels, so the row that adds words to them
  // wraps to a second line.
  const std::u16string fiftyTwo(52, u'x');
  const Case cases[] = {
      {"one line", u"a", 1},
      {"an empty box shows one line", u"", 1},
      {"an empty last line does not count", u"a\r\n", 1},
      {"empty lines inside count", u"a\r\n\r\nb", 3},
      {"only the last empty line is left out", u"a\r\n\r\n", 2},
      {"a line wider than the box wraps", fiftyTwo + u" more words", 2},
      {"a line that just fits does not", fiftyTwo, 1},
  };
  Start();
  auto* form = new ui::TForm(*application);
  auto* memo = new ui::TMemo(form);
  memo->Font().SetHeight(-13);
  memo->SetParent(form);
  memo->SetBounds(0, 0, 523, 100);
  form->SetBounds(0, 0, 600, 500);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The box is reused from row to row, so the heights are taken anew before each text: from one
    // line to three it grows from 24 to 56, and the form has to grow by the same 32.
    const int formHeight = form->Height();
    const int memoHeight = memo->Height();
    memo->SetText(c.text);
    FitMemoHeight(*memo);
    EXPECT_EQ(memo->Height(), c.lines * 16 + 8);
    EXPECT_EQ(form->Height() - formHeight, memo->Height() - memoHeight);
  }
}

// A box whose window is not made yet gets it at the height of the lines it
// is expected to show; its own count changes that height only when the two
// differ, since each change of its size lays its text out again.
TEST_F(AboutFixture, FitMemoHeightMakesTheBoxAtTheHeightItKeeps) {
  Start();
  // The text below shows 3 lines, two of them from the wrapped first paragraph. An error of 1 or
  // -1 makes the estimate 4 or 2 lines, so a box made 72 or 40 high has to be corrected to 56.
  for (const int estimateError : {0, 1, -1}) {
    SCOPED_TRACE(estimateError);
    backend.editLineCountError = estimateError;
    auto* form = new ui::TForm(*application);
    auto* memo = new ui::TMemo(form);
    memo->Font().SetHeight(-13);
    memo->SetParent(form);
    memo->SetBounds(0, 0, 523, 100);
    memo->SetText(std::u16string(52, u'x') + u" more words\r\nand a second paragraph");
    ASSERT_FALSE(memo->HandleAllocated());
    FitMemoHeight(*memo);
    ASSERT_TRUE(memo->HandleAllocated());
    EXPECT_EQ(memo->Height(), 3 * 16 + 8);
    EXPECT_EQ(backend.Window(memo->Handle())->boundsChanges, estimateError == 0 ? 0 : 1);
  }
}

TEST_F(AboutFixture, TheSplashClosesFifteenSecondsAfterItsFirstActivation) {
  TfAbout& about = Start();
  // The steps run inside Show, in the modal loop, after a first activation that ShowSplash puts
  // before them and that starts the timer at time 0.
  ShowSplash({[&] {
                EXPECT_TRUE(about.timerCloseAbout->Enabled());
                backend.AdvanceTime(10000);
                // Activated again, as after another window of the program had the focus.
                application->FormActivated(*fm_Main);
                application->FormActivated(about);
                // 10000 + 4999 leaves the splash one millisecond short of 15000. Had the second
                // activation restarted the timer, the single millisecond of the next step would
                // not close the window.
                backend.AdvanceTime(4999);
                EXPECT_FALSE(Closing());
              },
              [&] {
                backend.AdvanceTime(1);
                EXPECT_TRUE(Closing());
                EXPECT_FALSE(about.timerCloseAbout->Enabled());
                EXPECT_EQ(backend.ScreenCursor(), ui::crHourGlass);
              }});
  // An empty queue shows that both steps ran; without this a loop that ended early would skip
  // their checks unnoticed.
  EXPECT_TRUE(backend.modalInput.empty());
  EXPECT_FALSE(about.Visible());
  EXPECT_EQ(backend.ScreenCursor(), ui::crDefault);
  EXPECT_TRUE(shell.calls.empty());
}

TEST_F(AboutFixture, EveryActivationHidesTheTaskbarButtonButOnlyTheSplashStartsTheTimer) {
  TfAbout& about = Start();
  const HWND app = application->Handle();
  barState.aboutShown = true;
  about.DoActivate();
  EXPECT_FALSE(about.timerCloseAbout->Enabled());
  ASSERT_FALSE(os.showCalls.empty());
  EXPECT_EQ(os.showCalls.back().window, app);
  EXPECT_EQ(os.showCalls.back().command, platform::kSwHide);

  barState.aboutShown = false;
  os.showCalls.clear();
  about.DoActivate();
  EXPECT_TRUE(about.timerCloseAbout->Enabled());
  ASSERT_EQ(os.showCalls.size(), 1u);
  EXPECT_EQ(os.showCalls[0].command, platform::kSwHide);
}

// Every click stops the timer, shows the hourglass and closes the window;
// only the link line and the logo open a page first, and a shell that
// cannot open it changes nothing else.
TEST_F(AboutFixture, EveryClickStopsTheTimerAndClosesTheWindow) {
  struct Case {
    const char* name;
    // A function, not a pointer to the control, because each round starts the program anew and its
    // controls do not exist when the table is built.
    ui::TControl* (*control)(TfAbout&);
    std::u16string (*address)();
  };
  const Case cases[] = {
      {"free area", [](TfAbout& a) -> ui::TControl* { return &a; }, nullptr},
      {"icon", [](TfAbout& a) -> ui::TControl* { return a.imgIcon; }, nullptr},
      {"title", [](TfAbout& a) -> ui::TControl* { return a.lblTitle; }, nullptr},
      {"version line", [](TfAbout& a) -> ui::TControl* { return a.lblCopyright; }, nullptr},
      {"text box", [](TfAbout& a) -> ui::TControl* { return a.memAbout; }, nullptr},
      {"lead-in line", [](TfAbout& a) -> ui::TControl* { return a.lblAbout2; }, nullptr},
      {"other languages link", [](TfAbout& a) -> ui::TControl* { return a.lblAbout1; },
       OtherLanguagesAddress},
      {"logo", [](TfAbout& a) -> ui::TControl* { return a.imgZeltovarLogo; }, HomePageAddress},
  };
  for (const bool shellFails : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (shellFails ? ", the shell fails" : ""));
      // Each round must be a first show again: once the splash has been shown, the timer would not
      // start and the assertion in the step would fail.
      barState = BarState{};
      shell.calls.clear();
      // ShellExecute reports success with a value above 32, so 42 stands for an opened page and 2
      // for a failure.
      shell.result = shellFails ? 2 : 42;
      TfAbout& about = Start();
      ShowSplash({[&] {
        ASSERT_TRUE(about.timerCloseAbout->Enabled());
        c.control(about)->Click();
        EXPECT_TRUE(Closing());
        EXPECT_FALSE(about.timerCloseAbout->Enabled());
        EXPECT_EQ(backend.ScreenCursor(), ui::crHourGlass);
      }});
      EXPECT_FALSE(about.Visible());
      EXPECT_EQ(backend.ScreenCursor(), ui::crDefault);
      if (c.address == nullptr) {
        EXPECT_TRUE(shell.calls.empty());
      } else {
        const headless::ShellCall expected{nullptr, u"open", c.address(),
                                           u"",     u"",     platform::kSwShowNormal};
        // Exactly one call is expected, also when the shell fails: the click does not try again.
        EXPECT_EQ(shell.calls, std::vector<headless::ShellCall>{expected});
      }
    }
  }
}

TEST_F(AboutFixture, TheCloseBoxDuringTheSplashStopsTheTimer) {
  TfAbout& about = Start();
  ShowSplash({[&] {
    ASSERT_TRUE(about.timerCloseAbout->Enabled());
    about.Close();
  }});
  EXPECT_FALSE(about.Visible());
  // The window was closed without a click on a control, so the timer has to be stopped on this way
  // out too.
  EXPECT_FALSE(about.timerCloseAbout->Enabled());
  EXPECT_EQ(backend.ScreenCursor(), ui::crDefault);

  // Shown again from the About button, it stays beyond the splash's time.
  Script({[&] { backend.AdvanceTime(20000); },
          [&] {
            // At 20000 the splash's 15000 are long past. The result that ended the first show must
            // be gone too, or Closing would still be true.
            EXPECT_FALSE(Closing());
            EXPECT_TRUE(about.Visible());
          }});
  // The click runs the modal loop before it returns, so the steps have to be set by Script first.
  fm_Main->btnAbout->Click();
  EXPECT_TRUE(backend.modalInput.empty());
}

TEST_F(AboutFixture, TheLinksShowTheHandAndEverythingElseTheDefaultCursor) {
  TfAbout& about = Start();
  struct Case {
    ui::TControl* control;
    ui::TCursor cursor;
  };
  // Links and other controls take turns, so each default cursor is checked right after a hand.
  // Without the hand before it, a control that leaves the cursor as it finds it would pass.
  const Case cases[] = {
      {about.lblAbout1, ui::crHandPoint},       {&about, ui::crDefault},
      {about.imgZeltovarLogo, ui::crHandPoint}, {about.imgIcon, ui::crDefault},
      {about.lblAbout1, ui::crHandPoint},       {about.lblTitle, ui::crDefault},
      {about.imgZeltovarLogo, ui::crHandPoint}, {about.lblCopyright, ui::crDefault},
      {about.lblAbout1, ui::crHandPoint},       {about.memAbout, ui::crDefault},
      {about.lblAbout1, ui::crHandPoint},       {about.lblAbout2, ui::crDefault}};
  for (const Case& c : cases) {
    c.control->MouseMove(0, 1, 1);
    EXPECT_EQ(backend.ScreenCursor(), c.cursor);
  }
}

}  // namespace
}  // namespace about_test
