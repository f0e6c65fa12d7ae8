/*
 * Drives the simulated bar with keys, mouse clicks, activations and hit-test messages, and checks
 * its size, place and focus and whether the program was minimised or ended. Most tests begin with
 * a bar that is shown, active and focused, which starts vertical with cells of size 24. Some call
 * the form's methods directly, while others send input through the backend so that focus and key
 * preview take part. A space runs through many of them: it turns the bar and leaves
 * barState.suppressButtonClick behind, which a button's click or Esc then uses up.
 */
#include <gtest/gtest.h>

#include "support/BarFixture.h"

namespace {

using headless::BarFixture;

// Gathers size and direction in one value, so that a single comparison covers them all and a
// failure prints the whole shape.
struct Shape {
  int preset;
  bool vertical;
  int width, height;
  friend bool operator==(const Shape&, const Shape&) = default;
};

// Lets GoogleTest print a Shape in words. It has to stay in the namespace of Shape to be found.
std::ostream& operator<<(std::ostream& os, const Shape& s) {
  return os << "preset " << s.preset << (s.vertical ? " vertical " : " horizontal ") << s.width
            << " x " << s.height;
}

Shape ShapeOf(const Tfm_Main& bar) {
  return {bar.CellEdge(), bar.Vertical(), bar.Width(), bar.Height()};
}

// Keys go in through the backend, so they reach whichever window has the focus, as typed keys do.
class BarBehaviour : public BarFixture {
 protected:
  Tfm_Main& StartShown() {
    Tfm_Main& bar = Start();
    bar.Show();
    application->FormActivated(bar);
    // Gives the bar the focus, so that keys typed next reach it until a test moves the focus to a
    // control.
    bar.SetFocus();
    return bar;
  }
  void Space() { backend.TypeKey(ui::vkSpace, u' '); }
  void Esc(ui::TShiftState shift = 0) { backend.TypeKey(ui::vkEscape, u'\x1b', shift); }
  bool Terminated() const { return application->Terminated(); }
  // The minimised state is read from the application's own window, not from the bar's.
  bool Minimized() { return backend.Window(application->Handle())->minimized; }
};

TEST_F(BarBehaviour, KeysTurnAndResizeTheBarAndStillReachTheControl) {
  Tfm_Main& bar = StartShown();
  struct Case {
    char16_t key;
    int preset;
    bool vertical;
    Shape after;
  };
  // A turn swaps width and height: 56 x 552 becomes 552 x 56. Plus and minus step through 18, 24,
  // 30 and 36 and stop at the ends, so plus at 36 and minus at 18 change nothing.
  const Case cases[] = {
      {u' ', 24, true, {24, false, 552, 56}},  {u' ', 24, false, {24, true, 56, 552}},
      {u' ', 36, true, {36, false, 820, 80}},  {u'+', 24, true, {30, true, 68, 686}},
      {u'+', 30, false, {36, false, 820, 80}}, {u'+', 36, true, {36, true, 80, 820}},
      {u'-', 24, false, {18, false, 418, 44}}, {u'-', 18, true, {18, true, 44, 418}},
      {u'a', 24, true, {24, true, 56, 552}},   {u'=', 30, false, {30, false, 686, 68}},
  };
  for (const Case& c : cases) {
    // Size and direction are set anew for each case, because the bar keeps what the last key did
    // to it.
    bar.SetNewButtonSize(static_cast<std::uint8_t>(c.preset));
    bar.ResizeCells();
    if (c.vertical) {
      bar.ShowBarVertical();
    } else {
      bar.ShowBarHorizontal();
    }
    // KeyPress takes the key by reference and could change it, so it gets a copy. An unchanged key
    // is what lets the control still receive it.
    char16_t key = c.key;
    EXPECT_TRUE(bar.KeyPress(key)) << char(c.key);
    EXPECT_EQ(key, c.key);
    EXPECT_EQ(ShapeOf(bar), c.after) << char(c.key) << " from " << c.preset;
  }
}

// The headless work area is 1280 x 994. A turn or a larger size that would
// take the bar past an edge moves it just inside, so its buttons stay in
// reach; a bar that fits stays where it is.
TEST_F(BarBehaviour, ATurnOrALargerSizeKeepsTheBarInsideItsWorkArea) {
  Tfm_Main& bar = StartShown();
  struct Case {
    const char* what;
    char16_t key;
    bool vertical;
    ui::TPoint from, to;
  };
  // At the right edge 1000 + 552 passes 1280, so the left side moves to 728. At the bottom 900 +
  // 552 passes 994, so the top moves to 442, and the larger bar's 950 + 68 gives 926. In the last
  // case 938 + 56 is exactly 994, and the smaller bar needs no move.
  const Case cases[] = {
      {"turned where it fits", u' ', true, {100, 100}, {100, 100}},
      {"turned at the right edge", u' ', true, {1000, 100}, {1280 - 552, 100}},
      {"turned at the bottom", u' ', false, {100, 900}, {100, 994 - 552}},
      {"larger at the bottom", u'+', false, {100, 950}, {100, 994 - 68}},
      {"smaller stays", u'-', false, {100, 938}, {100, 938}},
  };
  for (const Case& c : cases) {
    bar.SetNewButtonSize(24);
    bar.ResizeCells();
    if (c.vertical) {
      bar.ShowBarVertical();
    } else {
      bar.ShowBarHorizontal();
    }
    // Comes after the turn, so that Width and Height are those of the case's direction.
    bar.SetBounds(c.from.X, c.from.Y, bar.Width(), bar.Height());
    char16_t key = c.key;
    bar.KeyPress(key);
    EXPECT_EQ((ui::TPoint{bar.Left(), bar.Top()}), c.to) << c.what;
  }
}

TEST_F(BarBehaviour, KeysPressedOnAControlArePreviewedByTheBar) {
  Tfm_Main& bar = StartShown();
  // With the focus on btnNull the keys go to that control first, and the bar must still act on
  // them.
  bar.btnNull->SetFocus();
  backend.TypeKey(u'+', u'+');
  EXPECT_EQ(ShapeOf(bar), (Shape{30, true, 68, 686}));
  Space();
  EXPECT_EQ(ShapeOf(bar), (Shape{30, false, 686, 68}));
}

TEST_F(BarBehaviour, EscEndsTheProgramUnlessASpaceCameBefore) {
  // Where the focus rests when the space comes: the bar itself or btnNull,
  // neither of which clicks anything on the space.
  for (const bool onNull : {false, true}) {
    SCOPED_TRACE(onNull ? "focus on btnNull" : "focus on the bar");
    // The pass before ended the program and left its state in barState, so each pass begins with a
    // fresh one.
    barState = BarState{};
    Tfm_Main& bar = StartShown();
    if (onNull) bar.btnNull->SetFocus();
    Space();
    // The first Esc after a space just clears the flag. The second one ends the program.
    Esc();
    EXPECT_FALSE(Terminated());
    EXPECT_FALSE(barState.suppressButtonClick);
    Esc();
    EXPECT_TRUE(Terminated());
  }
}

TEST_F(BarBehaviour, EscWithAModifierDoesNothing) {
  StartShown();
  for (const ui::TShiftState shift : {ui::ssShift, ui::ssCtrl, ui::ssAlt}) Esc(shift);
  EXPECT_FALSE(Terminated());
  Esc();
  EXPECT_TRUE(Terminated());
}

// The flag left by the space holds back a click made by the keyboard, not one made with the mouse.
TEST_F(BarBehaviour, AMouseClickAfterASpaceActs) {
  Tfm_Main& bar = StartShown();
  Space();
  backend.ClickWithMouse(*bar.btnEnd);
  EXPECT_TRUE(Terminated());
}

// A space typed on a focused button does two things: the bar previews it and turns, and the button
// would then click. The click is dropped and clears the flag, so nothing lingers for the next key.
// The two spaces turn the bar to horizontal and back.
TEST_F(BarBehaviour, TheSpaceOnAFocusedButtonTurnsTheBarAndItsClickIsAbsorbed) {
  Tfm_Main& bar = StartShown();
  bar.btnEnd->SetFocus();
  Space();
  EXPECT_FALSE(Terminated());
  EXPECT_FALSE(fm_Main->Vertical());
  EXPECT_FALSE(barState.suppressButtonClick);

  bar.btnMini->SetFocus();
  Space();
  EXPECT_FALSE(Minimized());
  EXPECT_TRUE(fm_Main->Vertical());
  EXPECT_FALSE(barState.suppressButtonClick);
}

TEST_F(BarBehaviour, AMouseClickOnAButtonParksTheFocusOnBtnNull) {
  Tfm_Main& bar = StartShown();
  backend.ClickWithMouse(*bar.btnChangeCase);
  EXPECT_TRUE(bar.btnNull->Focused());

  // A hidden bar cannot take the focus: it stays where the press put it.
  bar.Hide();
  backend.ClickWithMouse(*bar.btnAbout);
  EXPECT_TRUE(bar.btnAbout->Focused());
}

// Parking the focus on btnNull after a click must not happen once btnMini has minimised the
// program, so no window holds the focus.
TEST_F(BarBehaviour, TheMinimisedBarTakesNoFocusBack) {
  Tfm_Main& bar = StartShown();
  backend.ClickWithMouse(*bar.btnMini);
  ASSERT_TRUE(Minimized());
  EXPECT_EQ(backend.FocusedWindow(), nullptr);
  EXPECT_FALSE(bar.btnNull->Focused());
}

// The application's own window is what gives the taskbar button. Painting the bar hides it,
// minimising shows it, and the next paint hides it again.
TEST_F(BarBehaviour, MinimiseGivesTheProgramATaskbarButtonAndPaintingTakesItAway) {
  Tfm_Main& bar = StartShown();
  const HWND app = application->Handle();
  application->Run();
  bar.Refresh();
  EXPECT_FALSE(backend.Window(app)->shown);

  backend.ClickWithMouse(*bar.btnMini);
  EXPECT_TRUE(Minimized());
  EXPECT_TRUE(backend.Window(app)->shown);
  ASSERT_FALSE(os.showCalls.empty());
  EXPECT_EQ(os.showCalls.back().command, platform::kSwShow);

  bar.Refresh();
  EXPECT_FALSE(backend.Window(app)->shown);
}

// The first activation replaces the height of 100 with 552, the length for cells of size 24. A
// later one leaves 300 alone, but both put the cursor back to the default.
TEST_F(BarBehaviour, TheFirstActivationSetsTheBarLengthOnce) {
  Tfm_Main& bar = Start();
  application->SetScreenCursor(ui::crHourGlass);
  bar.SetHeight(100);
  application->FormActivated(bar);
  EXPECT_EQ(bar.Height(), 552);
  EXPECT_FALSE(barState.firstActivation);
  EXPECT_EQ(backend.ScreenCursor(), ui::crDefault);

  bar.SetHeight(300);
  application->SetScreenCursor(ui::crHourGlass);
  bar.DoActivate();
  EXPECT_EQ(bar.Height(), 300);
  EXPECT_EQ(backend.ScreenCursor(), ui::crDefault);
}

TEST_F(BarBehaviour, TheHeadStripFollowsTheApplicationsActivation) {
  Tfm_Main& bar = Start();
  EXPECT_EQ(bar.lblHead->Color(), ui::clActiveCaption);
  application->DoDeactivate();
  EXPECT_EQ(bar.lblHead->Color(), ui::clInactiveCaption);
  application->DoActivate();
  EXPECT_EQ(bar.lblHead->Color(), ui::clActiveCaption);
}

// Hit-test messages carry screen coordinates, so the bar's corner is added to each point. The bar
// is 56 x 552, which makes 55, 551 its last pixel.
TEST_F(BarBehaviour, TheBodyActsAsATitleBar) {
  Tfm_Main& bar = Start();
  const int left = bar.Left();
  const int top = bar.Top();
  struct Case {
    int x, y, result;
  };
  const Case cases[] = {
      {left + 10, top + 10, ui::htCaption},   // head strip
      {left + 28, top + 300, ui::htCaption},  // between the cells
      {left + 1, top + 300, ui::htBorder},    // dialog frame
      {left - 5, top + 300, ui::htNowhere},   // outside
      {left + 55, top + 551, ui::htBorder},   // bottom-right corner
  };
  for (const Case& c : cases) {
    ui::TWMNCHitTest message{{c.x, c.y}};
    bar.WMNCHitTest(message);
    EXPECT_EQ(message.Result, c.result) << c.x - left << ", " << c.y - top;
  }
}

}  // namespace
