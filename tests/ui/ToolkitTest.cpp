/*
 * Checks the toolkit's arithmetic (rounding, density scaling, window placement, font heights) with
 * tables of worked values, and then the behaviour of forms, controls and the application on a
 * headless backend. Each test of the Toolkit fixture starts with a fresh backend and application.
 * Input is given by calling the controls' own methods, such as MouseDown, KeyPress and DialogKey,
 * and the outcome is read from what the handlers recorded. Window counts, message rounds and the
 * clock come from the backend. Windows are made on demand, so asking for a handle can itself
 * change a count.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "support/HeadlessBackend.h"
#include "ui/Controls.h"
#include "ui/MulDiv.h"
#include "ui/ScreenPlacement.h"
#include "ui/TApplication.h"
#include "ui/TForm.h"
#include "ui/TMemo.h"
#include "ui/TScale.h"
#include "ui/TTimer.h"
#include "ui/WindowStyles.h"

namespace {

TEST(MulDiv, RoundsHalfAwayFromZero) {
  struct Case {
    int a, b, c, expected;
  };
  // 3 * 1 / 2 = 1.5 gives 2 and -1.5 gives -2, so halves go away from zero on both sides. A
  // divisor of 0 answers -1. In the last case the product, 4000000000, does not fit in 32 bits
  // although the result does, so it must be formed in a wider type.
  const Case cases[] = {{16, 96, 72, 21}, {22, 96, 72, 29}, {3, 1, 2, 2},
                        {-3, 1, 2, -2},   {5, 1, -2, -3},   {16, 120, 72, 27},
                        {0, 96, 72, 0},   {7, 3, 0, -1},    {2000000000, 2, 4, 1000000000}};
  for (const Case& c : cases) {
    EXPECT_EQ(ui::MulDiv(c.a, c.b, c.c), c.expected) << c.a << "*" << c.b << "/" << c.c;
  }
}

// Lengths of the design at a density: halves away from zero, failed
// queries as 96, densities past 500 % as 500 %; rectangles by their edges.
TEST(TScale, ScalesLengthsAndRectanglesByTheirEdges) {
  struct Case {
    int ppi, effective, length, pixels;
  };
  // Pixels are the length times the density over 96: 18 * 120 / 96 = 22.5 becomes 23, and 552 *
  // 168 / 96 is exactly 966. A density of 0 or less counts as 96, and 481 is already cut to 480.
  const Case cases[] = {{96, 96, 24, 24},  {120, 120, 18, 23}, {120, 120, 2, 3},
                        {144, 144, 3, 5},  {144, 144, -3, -5}, {168, 168, 552, 966},
                        {0, 96, 7, 7},     {-120, 96, 7, 7},   {480, 480, 7, 35},
                        {481, 480, 7, 35}, {100000, 480, 1, 5}};
  for (const Case& c : cases) {
    const ui::TScale scale(c.ppi);
    EXPECT_EQ(scale.PixelsPerInch(), c.effective) << c.ppi;
    EXPECT_EQ(scale.Px(c.length), c.pixels) << c.ppi << " " << c.length;
  }
  // At 125 % cells of 18 from 16 on: 20 to 43 is 23 wide, 43 to 65 is 22,
  // and each begins where the one before ends.
  const ui::TScale scale(120);
  // Scaling each width by itself would give 23 for both cells, and the second would end at 66
  // instead of 65. Rounding the edges 34 and 52 to 43 and 65 keeps neighbours free of gaps and
  // overlaps.
  EXPECT_EQ(scale.Rect(16, 1, 18, 18), (ui::TRect{20, 1, 43, 24}));
  EXPECT_EQ(scale.Rect(34, 1, 18, 18), (ui::TRect{43, 1, 65, 24}));
}

// Two monitors side by side, the right one's work area shorter; a window
// 56 x 552 (the bar), wherever the screens left it.
TEST(BroughtOnScreen, OnlyAWindowMostlyOutsideEveryWorkAreaMoves) {
  const std::vector<ui::TRect> two{{0, 0, 1280, 994}, {1280, 0, 2560, 700}};
  const ui::TRect left = two[0];
  const ui::TRect right = two[1];
  struct Case {
    const char* what;
    std::vector<ui::TRect> workAreas;
    ui::TRect window, nearest, expected;
  };
  // Exactly half inside is enough to stay: from 718 to 994 are 276 of 552 rows. With only 200 rows
  // left the window moves, and just as far as needed: 700 - 552 = 148, its x unchanged. If it is
  // taller than the work area its top edge wins and the bottom hangs out. An empty window stays
  // where it is.
  const Case cases[] = {
      {"inside", two, {100, 100, 156, 652}, left, {100, 100, 156, 652}},
      {"across both monitors", two, {1250, 100, 1306, 652}, left, {1250, 100, 1306, 652}},
      {"half out at the bottom", two, {100, 718, 156, 1270}, left, {100, 718, 156, 1270}},
      {"mostly below the right one", two, {1400, 500, 1456, 1052}, right, {1400, 148, 1456, 700}},
      {"on a monitor that went", {left}, {1400, 100, 1456, 652}, left, {1224, 100, 1280, 652}},
      {"far up and left", two, {-30000, -30000, -29944, -29448}, left, {0, 0, 56, 552}},
      {"taller than the work area",
       {{0, 0, 800, 500}},
       {900, -50, 956, 502},
       {0, 0, 800, 500},
       {744, 0, 800, 552}},
      {"empty", two, {-5000, 0, -5000, 0}, left, {-5000, 0, -5000, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ui::BroughtOnScreen(c.window, c.workAreas, c.nearest), c.expected) << c.what;
  }
}

// Size and height have opposite signs: 12 points at 96 per inch give -12 * 96 / 72 = -16, and a
// size of -16 gives 21.3, rounded to 21. At 144 per inch the same 12 points give -24.
TEST(TFont, SizeAndHeightFollowThePixelsPerInch) {
  ui::TFont font(96);
  font.SetSize(12);
  EXPECT_EQ(font.Height(), -16);
  EXPECT_EQ(font.Size(), 12);
  font.SetSize(-16);
  EXPECT_EQ(font.Height(), 21);
  font.SetSize(0);
  EXPECT_EQ(font.Height(), 0);
  ui::TFont large(144);
  large.SetSize(12);
  EXPECT_EQ(large.Height(), -24);
}

class Toolkit : public ::testing::Test {
 protected:
  // A form holding a panel that holds a static text.
  struct Nest {
    ui::TForm* form;
    ui::TPanel* panel;
    ui::TStaticText* text;
  };
  // Each control has the one above it both as owner, which destroys it, and as parent, which
  // contains it. The two are set separately: the constructor takes the owner, SetParent the
  // parent.
  Nest NewNest() {
    auto* form = new ui::TForm(application);
    auto* panel = new ui::TPanel(form);
    panel->SetParent(form);
    auto* text = new ui::TStaticText(panel);
    text->SetParent(panel);
    return {form, panel, text};
  }

  headless::HeadlessBackend backend;
  ui::TApplication application{backend};
};

TEST_F(Toolkit, ChildrenTakeTheirParentsFontUntilTheyChangeTheirOwn) {
  auto* form = new ui::TForm(application);
  form->Font().SetHeight(-12);
  form->Font().SetName(u"MS Sans Serif");
  auto* panel = new ui::TPanel(form);
  panel->SetParent(form);
  auto* text = new ui::TStaticText(panel);
  text->SetParent(panel);
  EXPECT_EQ(text->Font().Name(), u"MS Sans Serif");
  EXPECT_EQ(text->Font().Height(), -12);

  // The change reaches the text through the panel, which has no font of its own either.
  form->Font().SetHeight(-20);
  EXPECT_EQ(text->Font().Height(), -20);

  // Changing a control's own font switches ParentFont off, so the form's next change no longer
  // arrives.
  text->Font().SetHeight(30);
  EXPECT_FALSE(text->ParentFont());
  form->Font().SetHeight(-8);
  EXPECT_EQ(text->Font().Height(), 30);
}

TEST_F(Toolkit, StaticTextSizesItselfToItsTextOnlyWithAutoSize) {
  auto* form = new ui::TForm(application);
  auto* text = new ui::TStaticText(form);
  text->SetParent(form);
  text->Font().SetHeight(21);
  // The width follows the characters, 26 for two and 0 for none, while the height stays that of
  // the font, so an empty text keeps its line.
  text->SetCaption(u"ab");
  EXPECT_EQ(text->Width(), 26);
  EXPECT_EQ(text->Height(), 21);
  text->SetCaption(u"");
  EXPECT_EQ(text->Width(), 0);
  EXPECT_EQ(text->Height(), 21);

  text->SetAutoSize(false);
  text->SetBounds(2, 3, 40, 50);
  text->SetCaption(u"abc");
  EXPECT_EQ(text->Width(), 40);
  EXPECT_EQ(text->Height(), 50);
}

TEST_F(Toolkit, ScreenCentredFormIsCentredInTheWorkAreaOnItsFirstShowOnly) {
  auto* form = new ui::TForm(application);
  form->SetPosition(ui::TPosition::poScreenCenter);
  form->SetBounds(5, 5, 56, 552);
  int shows = 0;
  // OnShow runs before the form becomes visible, and on every showing, not just the first.
  form->OnShow = [&](ui::TObject*) {
    ++shows;
    EXPECT_FALSE(form->Visible());
  };
  form->Show();
  EXPECT_EQ(shows, 1);
  EXPECT_TRUE(form->Visible());
  EXPECT_EQ(form->Left(), (1280 - 56) / 2);
  EXPECT_EQ(form->Top(), (994 - 552) / 2);

  form->Hide();
  // The second Show must leave this position alone, or a form the user has moved would jump back
  // to the centre.
  form->SetLeft(10);
  form->Show();
  EXPECT_EQ(form->Left(), 10);
  EXPECT_EQ(shows, 2);
}

// A form larger than the work area is not centred out of it: the side that
// does not fit starts at the work area's edge, as at 200 % on a short screen.
TEST_F(Toolkit, ScreenCentredFormLargerThanTheWorkAreaKeepsItsTopLeftCornerInIt) {
  struct Case {
    ui::TRect work;
    int width, height;
    ui::TPoint expected;
  };
  // Plain centring would put the first form at (994 - 1104) / 2 = -55, above the screen; it starts
  // at 0 instead. Each direction is treated by itself: the second form is held at the left edge
  // but still centred vertically, at 40 + 442 = 482. The third shows that the edge may be
  // negative.
  const Case cases[] = {
      {{0, 0, 1280, 994}, 112, 1104, {(1280 - 112) / 2, 0}},
      {{0, 40, 1280, 1024}, 1400, 100, {0, 40 + (984 - 100) / 2}},
      {{-1920, 0, 0, 1040}, 2000, 1200, {-1920, 0}},
  };
  for (const Case& c : cases) {
    backend.workAreas = {c.work};
    auto* form = new ui::TForm(application);
    form->SetPosition(ui::TPosition::poScreenCenter);
    form->SetBounds(c.work.Left + 5, c.work.Top + 5, c.width, c.height);
    form->Show();
    EXPECT_EQ(form->Left(), c.expected.X) << c.width << " x " << c.height;
    EXPECT_EQ(form->Top(), c.expected.Y) << c.width << " x " << c.height;
  }
}

TEST_F(Toolkit, DialogFormStylesAndClientSize) {
  auto* form = new ui::TForm(application);
  form->SetBorderStyle(ui::TFormBorderStyle::bsDialog);
  form->SetBorderIcons(ui::biHelp);
  form->SetFormStyle(ui::TFormStyle::fsStayOnTop);
  const ui::TWindowStyles s = ui::WindowStylesOf(*form);
  // Each style is compared with its whole mask, because a mask of several bits would pass a mere
  // test for non-zero with only one of them set.
  EXPECT_EQ(s.style & ui::styles::Caption, ui::styles::Caption);
  EXPECT_EQ(s.style & ui::styles::DsModalframe, ui::styles::DsModalframe);
  EXPECT_EQ(s.style & (ui::styles::Sysmenu | ui::styles::Minimizebox | ui::styles::Maximizebox),
            0u);
  EXPECT_EQ(s.exStyle & ui::styles::ExDlgmodalframe, ui::styles::ExDlgmodalframe);
  EXPECT_EQ(s.exStyle & ui::styles::ExTopmost, ui::styles::ExTopmost);
  EXPECT_EQ(backend.Window(form->Handle())->styles.exStyle, s.exStyle);

  // The outer size adds the frame on both sides, and in height the caption once.
  form->SetClientSize(102, 275);
  EXPECT_EQ(form->Width(), 102 + 2 * headless::HeadlessBackend::kDialogFrame);
  EXPECT_EQ(form->Height(), 275 + 2 * headless::HeadlessBackend::kDialogFrame +
                                headless::HeadlessBackend::kCaptionHeight);
}

TEST_F(Toolkit, OwnersDestroyWhatTheyOwnAndChildrenLeaveTheirParents) {
  // Counts are taken relative to this one, so windows that exist before the form's do not matter.
  const std::size_t baseline = backend.WindowCount();
  const auto [form, panel, text] = NewNest();
  form->CreateHandles();
  EXPECT_EQ(backend.WindowCount(), baseline + 3);
  EXPECT_EQ(form->Controls().size(), 1u);

  // The panel takes the text it owns with it and leaves the form's list of controls, so only the
  // form's window remains. Neither panel nor text may be used after this.
  delete panel;
  EXPECT_TRUE(form->Controls().empty());
  EXPECT_EQ(backend.WindowCount(), baseline + 1);
  delete form;
  EXPECT_EQ(backend.WindowCount(), baseline);
}

// Windows cost time: a form and its controls get theirs only when they are
// needed, a parent's before its child's.
TEST_F(Toolkit, WindowsAreMadeWhenFirstNeeded) {
  const std::size_t baseline = backend.WindowCount();
  const auto [form, panel, text] = NewNest();
  auto* other = new ui::TPanel(form);
  other->SetParent(form);
  auto* loose = new ui::TMemo(form);
  EXPECT_EQ(loose->Handle(), nullptr) << "a control without a parent";
  // Asking for the line count works without a window and does not make one, as the unchanged count
  // below shows.
  EXPECT_EQ(loose->LineCount(), 0);
  EXPECT_EQ(backend.WindowCount(), baseline);

  // Asking for the innermost handle makes the windows of its parents as well, but not that of the
  // sibling panel.
  ASSERT_NE(text->Handle(), nullptr);
  EXPECT_TRUE(form->HandleAllocated());
  EXPECT_TRUE(panel->HandleAllocated());
  EXPECT_FALSE(other->HandleAllocated());

  form->Show();
  EXPECT_TRUE(other->HandleAllocated());
  auto* late = new ui::TStaticText(other);
  late->SetParent(other);
  EXPECT_TRUE(late->HandleAllocated()) << "a control placed on a shown form";
  loose->SetParent(form);
  EXPECT_TRUE(loose->HandleAllocated());
  // The six are the form, the two panels, the two static texts and the memo.
  EXPECT_EQ(backend.WindowCount(), baseline + 6);
}

TEST_F(Toolkit, AnIdleApplicationMakesTheWindowsOfOneHiddenFormAtATime) {
  ui::TForm* first = nullptr;
  ui::TForm* second = nullptr;
  application.CreateForm(first);
  application.CreateForm(second);
  auto* panel = new ui::TPanel(second);
  panel->SetParent(second);
  // The first form already has its own window here, yet the first Idle still spends its turn on
  // it, because HandlesCreated has to hold for the whole form.
  first->Handle();

  EXPECT_TRUE(application.Idle());
  EXPECT_TRUE(first->HandlesCreated());
  EXPECT_FALSE(second->HandleAllocated());
  EXPECT_TRUE(application.Idle());
  EXPECT_TRUE(panel->HandleAllocated());
  EXPECT_FALSE(second->Visible());
  // False means that nothing is left to prepare; the two calls before each did one form and
  // answered true.
  EXPECT_FALSE(application.Idle());
}

TEST_F(Toolkit, MouseEventsReachTheirHandlers) {
  auto* form = new ui::TForm(application);
  auto* text = new ui::TStaticText(form);
  text->SetParent(form);
  std::vector<std::string> log;
  text->OnMouseDown = [&](ui::TObject* sender, ui::TMouseButton button, ui::TShiftState shift,
                          int x, int y) {
    EXPECT_EQ(sender, text);
    log.push_back("down " + std::to_string(static_cast<int>(button)) + " " + std::to_string(shift) +
                  " " + std::to_string(x) + "," + std::to_string(y));
  };
  text->OnDblClick = [&](ui::TObject*) { log.push_back("dblclick"); };
  text->MouseDown(ui::TMouseButton::mbRight, ui::ssShift, 3, 4);
  text->DblClick();
  // Button and shift state are logged as numbers: mbRight is 1 and ssShift is 1.
  EXPECT_EQ(log, (std::vector<std::string>{"down 1 1 3,4", "dblclick"}));
}

TEST_F(Toolkit, TheFormPreviewsCharactersOnlyWithKeyPreviewAndMayStopThem) {
  auto* form = new ui::TForm(application);
  auto* edit = new ui::TEdit(form);
  edit->SetParent(form);
  std::u16string seen;
  // The key is passed by reference: setting it to 0 swallows the character, and KeyPress then
  // returns false.
  form->OnKeyPress = [&](ui::TObject*, char16_t& key) {
    seen += key;
    if (key == u'x') key = 0;
  };
  char16_t key = u'a';
  EXPECT_TRUE(edit->KeyPress(key));
  EXPECT_EQ(seen, u"");

  form->SetKeyPreview(true);
  EXPECT_TRUE(edit->KeyPress(key));
  key = u'x';
  EXPECT_FALSE(edit->KeyPress(key));
  // Typed on the form itself, the form sees the key once, preview or not.
  form->SetKeyPreview(false);
  key = u'b';
  EXPECT_TRUE(form->KeyPress(key));
  EXPECT_EQ(seen, u"axb");
}

TEST_F(Toolkit, EscClicksTheFirstCancelButtonThatCanTakeTheFocus) {
  auto* form = new ui::TForm(application);
  form->Show();
  std::string clicked;
  // The form owns every button, whatever its parent. The name is captured as a pointer, which is
  // fine for the string literals passed here.
  auto addButton = [&](ui::TWinControl* parent, const char* name, bool cancel) {
    auto* button = new ui::TButton(form);
    button->SetParent(parent);
    button->SetCancel(cancel);
    button->OnClick = [&clicked, name](ui::TObject*) { clicked += name; };
    return button;
  };
  auto* plain = addButton(form, "plain ", false);
  auto* panel = new ui::TPanel(form);
  panel->SetParent(form);
  auto* inPanel = addButton(panel, "inPanel ", true);
  auto* later = addButton(form, "later ", true);

  // The button with the focus need not be the cancel button: Esc on the plain one clicks inPanel,
  // the first in order. Ctrl+Esc does nothing.
  EXPECT_TRUE(plain->DialogKey(ui::vkEscape, 0));
  EXPECT_FALSE(plain->DialogKey(ui::vkEscape, ui::ssCtrl));
  EXPECT_FALSE(plain->DialogKey(ui::vkSpace, 0));
  // Hiding the panel rules out the button inside it, although that button itself is still visible
  // and enabled, so the next cancel button gets the click.
  panel->SetVisible(false);
  EXPECT_TRUE(later->DialogKey(ui::vkEscape, 0));
  later->SetEnabled(false);
  inPanel->SetCancel(false);
  EXPECT_FALSE(form->DialogKey(ui::vkEscape, 0));
  EXPECT_EQ(clicked, "inPanel later ");
}

// The form's key-down handler sees the keys of its controls before the cancel
// button does; a key it leaves alone goes on.
TEST_F(Toolkit, KeyDownSeesAControlsKeysFirstAndKeepsThoseItLeaves) {
  auto* form = new ui::TForm(application);
  form->Show();
  auto* button = new ui::TButton(form);
  button->SetParent(form);
  button->SetCancel(true);
  int clicks = 0;
  button->OnClick = [&clicks](ui::TObject*) { ++clicks; };
  std::vector<std::pair<ui::TKey, ui::TShiftState>> seen;
  // Unlike OnKeyPress, this handler gets the controls' keys without KeyPreview being set. A key
  // set to 0 counts as handled.
  form->OnKeyDown = [&seen](ui::TObject*, ui::TKey& key, ui::TShiftState shift) {
    seen.emplace_back(key, shift);
    if (key == ui::vkReturn) key = 0;
  };

  EXPECT_TRUE(button->DialogKey(ui::vkReturn, ui::ssShift));
  // Neither the handler nor a button wants this key, so the answer is false, although the handler
  // has seen it.
  EXPECT_FALSE(button->DialogKey(ui::vkLeft, 0));
  EXPECT_TRUE(button->DialogKey(ui::vkEscape, 0));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(seen, (std::vector<std::pair<ui::TKey, ui::TShiftState>>{
                      {ui::vkReturn, ui::ssShift}, {ui::vkLeft, 0}, {ui::vkEscape, 0}}));
}

TEST_F(Toolkit, ProcessingMessagesUntilAConditionEndsWhenItHoldsTimesOutOrTerminates) {
  ui::TForm* form = nullptr;
  application.CreateForm(form);
  int fired = 0;
  auto* timer = new ui::TTimer(form);
  timer->SetInterval(100);
  timer->OnTimer = [&](ui::TObject*) { ++fired; };

  const int before = backend.messageRounds;
  // The condition is checked between message rounds and ends the wait at the third, before the
  // timer's first 100 ms have passed.
  EXPECT_TRUE(
      application.ProcessMessagesUntil([&] { return backend.messageRounds - before == 3; }, 500));
  EXPECT_LT(backend.Now(), 100u);

  // Waiting lets time pass, and the timers with it.
  const std::uint64_t start = backend.Now();
  EXPECT_FALSE(application.ProcessMessagesUntil([] { return false; }, 500));
  EXPECT_EQ(backend.Now() - start, 500u);
  // A span of 500 ms holds five ticks of 100 ms, wherever between two ticks it begins.
  EXPECT_EQ(fired, 5);

  application.Terminate();
  const std::uint64_t terminated = backend.Now();
  EXPECT_FALSE(application.ProcessMessagesUntil([] { return false; }, 500));
  // After Terminate the wait gives up at once, without letting any time pass.
  EXPECT_EQ(backend.Now(), terminated);
}

}  // namespace
