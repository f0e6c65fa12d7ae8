/*
 * Starts a headless bar and checks what startup leaves behind: the shared state in barState, the
 * cell windows, the styles of the bar's window, the splash and the use of OLE. Tests call Start()
 * or StartWithLocaleName() and then read the globals fm_Main, fAbout and application beside the
 * simulated backend. The splash test goes on with application->Run(), and the OLE test runs the
 * whole program through RunQuorbel(). Both queue their probe in backend.modalInput beforehand,
 * because the call returns only after the splash has closed.
 */
#include <gtest/gtest.h>

#include "support/BarFixture.h"
#include "ui/WindowStyles.h"

namespace {

using headless::BarFixture;
namespace styles = ui::styles;

TEST_F(BarFixture, BarStateAfterStartUp) {
  const Tfm_Main& bar = Start();
  EXPECT_EQ(bar.CellEdge(), 24);
  EXPECT_TRUE(bar.Vertical());
  EXPECT_TRUE(barState.upperCaseNext);
  EXPECT_TRUE(barState.firstActivation);
  EXPECT_FALSE(barState.aboutShown);
  EXPECT_FALSE(barState.suppressButtonClick);
  EXPECT_TRUE(bar.CurrentCharacter().empty());
  EXPECT_EQ(bar.Layout().outer, (ui::TSize{56, 552}));
  EXPECT_EQ(barState.languageCode, u"en");
  EXPECT_EQ(barState.hintPhrase, u"drag and drop me... (or keys Alt+0");
  EXPECT_TRUE(barState.editionSuffix.empty());
}

TEST_F(BarFixture, EveryCellIsBuiltWithItsHintAndEntryZeroStaysNull) {
  Tfm_Main& bar = Start();
  // Cells are numbered from 1, so loops run up to and including BarCellCount().
  EXPECT_EQ(barState.cellTexts[0], nullptr);
  EXPECT_EQ(barState.cellPanels[0], nullptr);
  for (int k = 1; k <= BarCellCount(); ++k) {
    ui::TStaticText* text = barState.cellTexts[k];
    ui::TPanel* panel = barState.cellPanels[k];
    ASSERT_NE(text, nullptr);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Parent(), &bar);
    EXPECT_EQ(panel->Owner(), &bar);
    EXPECT_EQ(text->Parent(), panel);
    EXPECT_EQ(text->Owner(), panel);
    EXPECT_EQ(panel->BevelOuter(), ui::TBevelCut::bvNone);
    EXPECT_EQ(panel->Color(), text->Color()) << "cell " << k;
    EXPECT_EQ(text->Alignment(), ui::TAlignment::taCenter);
    EXPECT_TRUE(text->AutoSize());
    EXPECT_TRUE(text->ShowHint());
    EXPECT_EQ(text->Font().Name(), u"Microsoft Sans Serif");
    EXPECT_EQ(text->Font().Pitch(), ui::TFontPitch::fpFixed);
    EXPECT_FALSE(text->Hint().empty()) << "cell " << k;
    EXPECT_NE(text->Handle(), nullptr);
  }
  // A find() for an empty title would return 0, so this also needs barState.title to be filled.
  EXPECT_EQ(bar.btnChangeCase->Hint().find(barState.title), std::u16string::npos);
}

TEST_F(BarFixture, ApplicationTitleIsTheEnglishTitleUntilTheBarIsCreated) {
  StartWithLocaleName(u"Italiano");
  // The backend lists titles in the order they were set, so this rules out a third one as well.
  EXPECT_EQ(backend.titles,
            (std::vector<std::u16string>{u"Quorbel - Russian", u"Quorbel - Russo"}));
  EXPECT_EQ(application->Title(), u"Quorbel - Russo");
  EXPECT_EQ(application->MainForm(), fm_Main);
  EXPECT_EQ(fm_Main->Caption(), barState.title);
}

TEST_F(BarFixture, BarWindowLosesItsTitleBarButKeepsTheDialogFrame) {
  Tfm_Main& bar = Start();
  const auto style =
      static_cast<std::uint32_t>(os.GetWindowLongW(bar.Handle(), platform::kGwlStyle));
  // A Win32 caption is the border and dialog frame bits together, so clearing the border bit alone
  // removes the title bar.
  EXPECT_EQ(style & styles::Border, 0u);
  EXPECT_EQ(style & styles::Dlgframe, styles::Dlgframe);
  EXPECT_EQ(style & styles::DsModalframe, styles::DsModalframe);
  EXPECT_EQ(ui::WindowStylesOf(bar).exStyle & styles::ExTopmost, styles::ExTopmost);
  ASSERT_EQ(os.styleWrites.size(), 1u);
}

// The splash is on the screen before the bar's many windows are made; they
// are made while it waits for the user, before the bar is shown.
TEST_F(BarFixture, TheSplashComesBeforeTheBarsWindowsWhichAreReadyWhenItCloses) {
  Start();
  // The flags start at the opposite of what is expected, so a callback that never runs fails the
  // test.
  bool splashShown = false;
  bool barHadCells = true;
  backend.modalInput.push_back([&] {
    splashShown = fAbout->Visible() && fAbout->HandleAllocated();
    barHadCells = barState.cellTexts[1]->HandleAllocated();
  });
  bool cellsReadyAtClose = false;
  // The form's own handler is captured before the assignment replaces it, and is called after the
  // probe so that closing works as usual.
  fAbout->OnClose = [&, close = fAbout->OnClose](ui::TObject* sender, ui::TCloseAction& action) {
    cellsReadyAtClose = barState.cellTexts[BarCellCount()]->HandleAllocated();
    close(sender, action);
  };
  application->Run();
  EXPECT_TRUE(splashShown);
  EXPECT_FALSE(barHadCells);
  EXPECT_TRUE(cellsReadyAtClose);
  EXPECT_TRUE(fm_Main->Visible());
}

TEST_F(BarFixture, DestroyingTheApplicationDestroysEveryWindow) {
  Start();
  // Idle() returns true while work is left; the loop drains it so that the windows exist before
  // they are counted.
  while (application->Idle()) {
  }
  EXPECT_GT(backend.WindowCount(), 36u * 2);
  application.reset();
  EXPECT_EQ(backend.WindowCount(), 0u);
}

// Nothing before the first window needs OLE: it starts at the first timer
// message, which comes once the About window has been painted, and ends with
// the program. A run that ends before then neither starts nor ends it.
TEST_F(BarFixture, OleStartsAfterTheFirstPaintAndEndsWithTheProgram) {
  // No call counter reads -1, so that value shows a step that was not reached.
  int atFirstStep = -1;
  int afterTimer = -1;
  backend.modalInput.push_back([&] {
    atFirstStep = ole.oleInitializeCalls;
    backend.AdvanceTime(1);
    afterTimer = ole.oleInitializeCalls;
  });
  EXPECT_EQ(RunQuorbel(backend, os, shell, ole), 0);
  EXPECT_EQ(atFirstStep, 0);
  EXPECT_EQ(afterTimer, 1);
  EXPECT_EQ(ole.oleUninitializeCalls, 1);

  EXPECT_EQ(RunQuorbel(backend, os, shell, ole), 0);
  // The counters carry over from the first run, so a total still at 1 means the second run added
  // nothing.
  EXPECT_EQ(ole.oleInitializeCalls, 1);
  EXPECT_EQ(ole.oleUninitializeCalls, 1);
}

}  // namespace
