// The bar as screen readers read it: which accessible object WM_GETOBJECT
// hands out, the tree of the bar in the four languages, its states, places
// and ways between the cells in both orientations, the default actions
// going the way of the keyboard, the focus events of the cue, and the
// object once the bar is gone.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "bar/BarAccessibility.h"
#include "support/BarFixture.h"

namespace {

using headless::BarFixture;
using Log = std::vector<std::string>;

// The Russian bar: 36 cells, the head strip and four buttons.
constexpr int kChildren = 41;

// Reads the bar through IAccessible alone, the way a client would. The helpers wrap the child
// number in a VARIANT, check the HRESULT and unpack the out parameter, so the tests can compare
// plain values. Child 0 is the bar itself and 1 to 36 are the cells, the same numbers that index
// barState.
class BarAccessibility : public BarFixture {
 protected:
  // Every string the object handed out must have been given back by now, and none freed wrongly.
  // This holds for each test that uses the fixture, so a test that fetches a BSTR without Text has
  // to account for it itself.
  void TearDown() override {
    EXPECT_EQ(os.accessibility.LiveStrings(), 0u);
    EXPECT_EQ(os.accessibility.badFrees, 0);
    BarFixture::TearDown();
  }

  // The bar's accessible object as a screen reader receives it.
  com::IAccessible* ObjectOf(Tfm_Main& bar) {
    // An empty answer means the message is left to the system. Otherwise the value is not a
    // pointer but the message result, which the simulated oleacc turns back into the object. The
    // helper takes no reference, so a test that needs the object beyond the bar's life must call
    // AddRef.
    const std::optional<std::intptr_t> answer = bar.WMGetObject(0, com::OBJID_CLIENT);
    if (!answer) return nullptr;
    return os.accessibility.ObjectOf(*answer);
  }

  // The getter is passed as a pointer to member because name, description and default action share
  // one signature, so one helper serves all three.
  std::u16string Text(com::HRESULT (COM_STDCALL com::IAccessible::*get)(com::VARIANT, com::BSTR*),
                      com::IAccessible* acc, int child) {
    // S_FALSE passes as well as S_OK, because a COM getter may use it to say there is no text.
    // Take then accounts for the string, without which the live count in TearDown would not return
    // to zero.
    com::BSTR text = nullptr;
    const com::HRESULT result = (acc->*get)(com::ChildVariant(child), &text);
    EXPECT_TRUE(result == com::S_OK || result == com::S_FALSE) << "child " << child;
    return os.accessibility.Take(text);
  }
  com::LONG Role(com::IAccessible* acc, int child) {
    com::VARIANT role = com::EmptyVariant();
    EXPECT_EQ(acc->get_accRole(com::ChildVariant(child), &role), com::S_OK);
    return role.lVal;
  }
  com::LONG State(com::IAccessible* acc, int child) {
    com::VARIANT state = com::EmptyVariant();
    EXPECT_EQ(acc->get_accState(com::ChildVariant(child), &state), com::S_OK);
    return state.lVal;
  }
  // accLocation reports a corner with width and height, while the tests compare edges. A left of
  // 10 with a width of 24 becomes a Right of 34, the first column outside the rectangle.
  ui::TRect Location(com::IAccessible* acc, int child) {
    com::LONG l = 0, t = 0, w = 0, h = 0;
    EXPECT_EQ(acc->accLocation(&l, &t, &w, &h, com::ChildVariant(child)), com::S_OK);
    return {static_cast<int>(l), static_cast<int>(t), static_cast<int>(l + w),
            static_cast<int>(t + h)};
  }
  // Outside the bar the result is -1, since 0 is already CHILDID_SELF. S_FALSE counts as a miss
  // only together with an emptied VARIANT; S_FALSE with a value falls through to the checks and
  // fails there.
  int HitTest(com::IAccessible* acc, ui::TPoint p) {
    com::VARIANT at = com::EmptyVariant();
    const com::HRESULT result = acc->accHitTest(p.X, p.Y, &at);
    if (result == com::S_FALSE && at.vt == com::VT_EMPTY) return -1;
    EXPECT_EQ(result, com::S_OK);
    EXPECT_EQ(at.vt, com::VT_I4);
    return static_cast<int>(at.lVal);
  }
  // Here 0 stands for no neighbour, unlike HitTest with its -1. That works because no case in the
  // navigation table expects a move to end on the bar itself.
  int Navigate(com::IAccessible* acc, int from, com::LONG direction) {
    com::VARIANT end = com::EmptyVariant();
    const com::HRESULT result = acc->accNavigate(direction, com::ChildVariant(from), &end);
    if (result == com::S_FALSE && end.vt == com::VT_EMPTY) return 0;
    EXPECT_EQ(result, com::S_OK);
    return static_cast<int>(end.lVal);
  }

  // The bar shown beside Notepad, which is in front.
  Tfm_Main& StartBesideNotepad() {
    // Notepad gets the foreground last, after Show, so the tests begin with the bar visible but
    // not in front. The Edit window is Notepad's child and is where typed characters are expected
    // to arrive.
    Tfm_Main& bar = Start();
    bar.Show();
    os.desktop.bar = bar.Handle();
    notepad = os.desktop.Add(u"Notepad", u"a.txt - Notepad");
    os.desktop.Add(u"Edit", u"", notepad);
    os.desktop.foreground = notepad;
    return bar;
  }
  // Stays null in tests that call Start directly; only StartBesideNotepad sets it.
  HWND notepad = nullptr;
};

TEST_F(BarAccessibility, ServesOneObjectForTheClientAreaAndLeavesEveryOtherIdToTheSystem) {
  Tfm_Main& bar = Start();
  // The two requests carry different first arguments, 0x1234 and 0, so that the flags recorded
  // below show each one passed on unchanged and in order.
  const std::optional<std::intptr_t> first = bar.WMGetObject(0x1234, com::OBJID_CLIENT);
  const std::optional<std::intptr_t> second = bar.WMGetObject(0, com::OBJID_CLIENT);
  ASSERT_TRUE(first && second);
  ASSERT_NE(os.accessibility.ObjectOf(*first), nullptr);
  // The answers are resolved before they are compared, because the rule is one shared object
  // behind both, not equal message results.
  EXPECT_EQ(os.accessibility.ObjectOf(*first), os.accessibility.ObjectOf(*second));
  EXPECT_EQ(os.accessibility.handedFlags, (std::vector<std::uintptr_t>{0x1234, 0}));

  // The window, its frame's parts, the caret, the cursor, UI Automation's
  // root (-25), and ids of no meaning.
  for (const std::int32_t id :
       {0, -1, -2, -3, -5, -6, -7, -8, -9, -25, 1, 36, std::numeric_limits<std::int32_t>::max(),
        std::numeric_limits<std::int32_t>::min()}) {
    // The ids 1 and 36 are valid child numbers, yet they are no object ids here: a child is
    // reached through the bar's object, not by asking the window for it.
    EXPECT_EQ(bar.WMGetObject(0, id), std::nullopt) << "object id " << id;
  }
  // Still the two entries from above, so none of the refused ids got as far as handing out an
  // object.
  EXPECT_EQ(os.accessibility.handedFlags.size(), 2u);

  // Without oleacc the system answers for the client area too.
  os.accessibility.oleaccMissing = true;
  EXPECT_EQ(bar.WMGetObject(0, com::OBJID_CLIENT), std::nullopt);
}

// One language's expected texts. The minimize, about and close texts end in a space because the
// title is appended to them, as in "Close " followed by the title; changeCase is a whole name.
// hintPhrase is the middle of a cell's hint and opens the bracket that the key number closes.
struct LanguageCase {
  // Becomes the test's suffix, where GoogleTest allows letters and digits but no accents, so it is
  // kept apart from localeName.
  const char* name;
  std::u16string localeName;
  std::u16string title;
  std::u16string hintPhrase;
  std::u16string typeAction;
  std::u16string pressAction;
  std::u16string minimize;
  std::u16string changeCase;
  std::u16string about;
  std::u16string close;
};

// WithParamInterface adds the parameter to a fixture that already derives from testing::Test.
// TestWithParam would bring in that base a second time.
class BarAccessibilityInLanguages : public BarAccessibility,
                                    public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(BarAccessibilityInLanguages, NamesRolesDescriptionsAndActions) {
  const LanguageCase& c = GetParam();
  Tfm_Main& bar = StartWithLocaleName(c.localeName);
  com::IAccessible* acc = ObjectOf(bar);
  ASSERT_NE(acc, nullptr);

  // The count leaves out the bar itself: 36 cells, the strip and four buttons make 41, so valid
  // child numbers run from 0 to 41.
  com::LONG count = 0;
  EXPECT_EQ(acc->get_accChildCount(&count), com::S_OK);
  EXPECT_EQ(count, kChildren);

  EXPECT_EQ(Text(&com::IAccessible::get_accName, acc, 0), c.title);
  EXPECT_EQ(Role(acc, 0), com::ROLE_SYSTEM_TOOLBAR);
  EXPECT_EQ(Text(&com::IAccessible::get_accDefaultAction, acc, 0), u"");
  EXPECT_EQ(Text(&com::IAccessible::get_accName, acc, TBarAccessibility::HeadStripChild()),
            c.title);
  // Strip and bar share the title as their name, so the role, grip against toolbar, is what tells
  // them apart.
  EXPECT_EQ(Role(acc, TBarAccessibility::HeadStripChild()), com::ROLE_SYSTEM_GRIP);
  EXPECT_EQ(Text(&com::IAccessible::get_accDefaultAction, acc, TBarAccessibility::HeadStripChild()),
            u"");

  // The first cell, я and the dash; every cell as it shows.
  EXPECT_EQ(Text(&com::IAccessible::get_accName, acc, 1), u"а");
  // The 33 letters of the Russian alphabet fill children 1 to 33, which leaves 34 to 36 for signs
  // without case.
  EXPECT_EQ(Text(&com::IAccessible::get_accName, acc, 33), u"я");
  EXPECT_EQ(Text(&com::IAccessible::get_accName, acc, 36), u"—");
  // The number is the character's decimal code after a zero: the dash is U+2014, which is 8212,
  // hence Alt+08212.
  EXPECT_EQ(Text(&com::IAccessible::get_accDescription, acc, 36),
            u"— - " + c.hintPhrase + u"Alt+08212)");
  // One description is spelled out above; here each cell is held against its own control, so an
  // accessible text that drifts from what the bar shows fails in every language.
  for (int k = 1; k <= BarCellCount(); ++k) {
    EXPECT_EQ(Text(&com::IAccessible::get_accName, acc, k), barState.cellTexts[k]->Caption());
    EXPECT_EQ(Text(&com::IAccessible::get_accDescription, acc, k), barState.cellTexts[k]->Hint());
    EXPECT_EQ(Role(acc, k), com::ROLE_SYSTEM_PUSHBUTTON) << k;
    EXPECT_EQ(Text(&com::IAccessible::get_accDefaultAction, acc, k), c.typeAction) << k;
  }

  struct Button {
    int child;
    std::u16string name;
  };
  // The change case button is the one whose name does not carry the title. Unlike the cells, the
  // buttons have no description, so an empty string is expected from each.
  for (const Button& b : {Button{TBarAccessibility::MinimizeChild(), c.minimize + c.title},
                          Button{TBarAccessibility::ChangeCaseChild(), c.changeCase},
                          Button{TBarAccessibility::AboutChild(), c.about + c.title},
                          Button{TBarAccessibility::CloseChild(), c.close + c.title}}) {
    EXPECT_EQ(Text(&com::IAccessible::get_accName, acc, b.child), b.name);
    EXPECT_EQ(Role(acc, b.child), com::ROLE_SYSTEM_PUSHBUTTON);
    EXPECT_EQ(Text(&com::IAccessible::get_accDefaultAction, acc, b.child), c.pressAction);
    EXPECT_EQ(Text(&com::IAccessible::get_accDescription, acc, b.child), u"");
  }
}

// The fourth case starts with the locale name Russian and expects English texts, while the first
// three use the language's own name for itself. The lambda turns the name field into the test
// suffix.
INSTANTIATE_TEST_SUITE_P(
    Languages, BarAccessibilityInLanguages,
    ::testing::Values(
        LanguageCase{"French", u"Français", u"Quorbel - Russe", u"glisser-déplacer... (ou touches ",
                     u"taper", u"appuyer", u"Réduire ", u"Changer la casse (maj/min)",
                     u"A propos de ", u"Fermer "},
        LanguageCase{"Italian", u"Italiano", u"Quorbel - Russo", u"trascinare... (o tasti ",
                     u"scrivere", u"premere", u"Ridurre ", u"Convertire in minusculo/maiuscolo",
                     u"A proposito di ", u"Chiudere "},
        LanguageCase{"Spanish", u"Español", u"Quorbel - Ruso", u"arrastrar y colocar... (o teclas ",
                     u"escribir", u"pulsar", u"Minimizar ", u"Convertir en mayúscula/minúscula",
                     u"Acerca de ", u"Cerrar "},
        LanguageCase{"English", u"Russian", u"Quorbel - Russian", u"drag and drop me... (or keys ",
                     u"type", u"press", u"Minimize ", u"Change case (lower/upper)", u"About ",
                     u"Close "}),
    [](const ::testing::TestParamInfo<LanguageCase>& p) { return p.param.name; });

TEST_F(BarAccessibility, NamesAndDescriptionsFollowTheCellsCase) {
  Tfm_Main& bar = Start();
  com::IAccessible* acc = ObjectOf(bar);
  ASSERT_NE(acc, nullptr);
  // A right press turns one cell; the button turns every letter.
  barState.cellTexts[33]->MouseDown(ui::TMouseButton::mbRight, 0, 1, 1);
  EXPECT_EQ(Text(&com::IAccessible::get_accName, acc, 33), u"Я");
  // The description is built from the character now shown: я is 1103 and Я is 1071, so the key
  // number changes with the case. The second line shows the letter followed by the combining acute
  // U+0301.
  EXPECT_EQ(Text(&com::IAccessible::get_accDescription, acc, 33),
            u"Я - drag and drop me... (or keys Alt+01071)\r\nCtrl+click: with the stress mark "
            u"(Я\u0301)");
  // Cell 1 is still small, which proves that the right press reached cell 33 alone before the
  // button turns the letters.
  EXPECT_EQ(Text(&com::IAccessible::get_accName, acc, 1), u"а");
  bar.btnChangeCase->Click();
  EXPECT_EQ(Text(&com::IAccessible::get_accName, acc, 1), u"А");
  // A sign without case has to come through the button's click unchanged.
  EXPECT_EQ(Text(&com::IAccessible::get_accName, acc, 34), u"«");
}

TEST_F(BarAccessibility, StatesShowTheHiddenBarTheCueAndTheBusyCells) {
  Tfm_Main& bar = StartBesideNotepad();
  // The object is fetched while the bar is hidden, so it must be available then too and report the
  // later Show without being fetched again.
  bar.Hide();
  com::IAccessible* acc = ObjectOf(bar);
  ASSERT_NE(acc, nullptr);
  for (int child = 0; child <= kChildren; ++child) {
    EXPECT_NE(State(acc, child) & com::STATE_SYSTEM_INVISIBLE, 0) << child;
  }
  bar.Show();
  for (int child = 0; child <= kChildren; ++child) {
    EXPECT_EQ(State(acc, child) & com::STATE_SYSTEM_INVISIBLE, 0) << child;
  }
  // Not in front: focusable, nothing focused, and no focus to tell.
  EXPECT_EQ(State(acc, 0), com::STATE_SYSTEM_FOCUSABLE);
  EXPECT_EQ(State(acc, 5), com::STATE_SYSTEM_FOCUSABLE);
  // The strip and the button report exactly 0, not even focusable, because the cue stands on cells
  // alone.
  EXPECT_EQ(State(acc, TBarAccessibility::HeadStripChild()), 0);
  EXPECT_EQ(State(acc, TBarAccessibility::CloseChild()), 0);
  // The VARIANT starts out holding child 3, so finding it empty afterwards shows that the call
  // cleared it and did not merely leave it alone.
  com::VARIANT focus = com::ChildVariant(3);
  EXPECT_EQ(acc->get_accFocus(&focus), com::S_FALSE);
  EXPECT_EQ(focus.vt, com::VT_EMPTY);

  // The shortcut: the cue on the first cell is the focus.
  bar.WMHotKey(os.hotKeys.begin()->first);
  EXPECT_EQ(State(acc, 1), com::STATE_SYSTEM_FOCUSABLE | com::STATE_SYSTEM_FOCUSED);
  // With the cue on a cell the bar gives up the focused state, so one element at a time claims the
  // focus.
  EXPECT_EQ(State(acc, 0), com::STATE_SYSTEM_FOCUSABLE);
  EXPECT_EQ(acc->get_accFocus(&focus), com::S_OK);
  EXPECT_EQ(focus.vt, com::VT_I4);
  EXPECT_EQ(focus.lVal, 1);
  // In front without the cue, the bar itself has the focus.
  application->DoDeactivate();
  // DoDeactivate takes the cue away but leaves the simulated foreground window as it was, which
  // gives the state of a bar in front without a cue.
  EXPECT_EQ(State(acc, 0), com::STATE_SYSTEM_FOCUSABLE | com::STATE_SYSTEM_FOCUSED);
  EXPECT_EQ(acc->get_accFocus(&focus), com::S_OK);
  EXPECT_EQ(focus.lVal, com::CHILDID_SELF);

  // While a character is being typed the cells take nothing.
  bar.SetCellsEnabled(false);
  EXPECT_NE(State(acc, 7) & com::STATE_SYSTEM_UNAVAILABLE, 0);
  bar.SetCellsEnabled(true);
  EXPECT_EQ(State(acc, 7) & com::STATE_SYSTEM_UNAVAILABLE, 0);
}

TEST_F(BarAccessibility, PlacesAndPointsMatchTheControlsInBothOrientations) {
  Tfm_Main& bar = StartBesideNotepad();
  com::IAccessible* acc = ObjectOf(bar);
  ASSERT_NE(acc, nullptr);
  // The object was fetched once before the loop, so places have to be worked out at each call;
  // remembered rectangles would fail on the second pass.
  for (const bool vertical : {true, false}) {
    SCOPED_TRACE(vertical ? "upright" : "lying");
    if (vertical) {
      bar.ShowBarVertical();
    } else {
      bar.ShowBarHorizontal();
    }
    const ui::TPoint origin = bar.ClientToScreen({0, 0});
    const ui::TRect client = Location(acc, 0);
    EXPECT_EQ(client.Left, origin.X);
    EXPECT_EQ(client.Top, origin.Y);
    EXPECT_GT(client.Width(), 0);
    EXPECT_GT(client.Height(), 0);
    // Width and Height of the bar include its frame, so the client area may reach the outer edges
    // but never pass them.
    EXPECT_LE(client.Right, bar.Left() + bar.Width());
    EXPECT_LE(client.Bottom, bar.Top() + bar.Height());
    EXPECT_EQ(client.Width() > client.Height(), !vertical);

    for (int k = 1; k <= BarCellCount(); ++k) {
      const ui::TPanel& panel = *barState.cellPanels[k];
      const ui::TPoint corner = panel.ClientToScreen({0, 0});
      EXPECT_EQ(Location(acc, k), (ui::TRect{corner.X, corner.Y, corner.X + panel.Width(),
                                             corner.Y + panel.Height()}))
          << "cell " << k;
    }
    // Going from place to point and back ties the two calls together: the middle of a child's
    // rectangle must name that same child, so no other child may cover it.
    for (int child = 1; child <= kChildren; ++child) {
      const ui::TRect r = Location(acc, child);
      EXPECT_EQ(HitTest(acc, {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}), child);
    }
    // The margin at the client area's corner, and the world outside it.
    EXPECT_EQ(HitTest(acc, {client.Left, client.Top}), com::CHILDID_SELF);
    EXPECT_EQ(HitTest(acc, {client.Left - 1, client.Top}), -1);
    // Right is the first column outside, while Bottom - 1 is still the last row inside, so the
    // miss comes from the horizontal coordinate alone.
    EXPECT_EQ(HitTest(acc, {client.Right, client.Bottom - 1}), -1);
    // Turning such a point into client coordinates could overflow an int, for example when a
    // positive origin is subtracted from the smallest value. The answer must still be a miss.
    for (const int far : {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
      EXPECT_EQ(HitTest(acc, {far, client.Top}), -1);
      EXPECT_EQ(HitTest(acc, {client.Left, far}), -1);
    }
  }
}

TEST_F(BarAccessibility, NavigationFollowsTheChildrenAndTheCuesArrows) {
  Tfm_Main& bar = Start();
  com::IAccessible* acc = ObjectOf(bar);
  ASSERT_NE(acc, nullptr);
  struct Case {
    bool vertical;
    int from;
    com::LONG direction;
    int to;  // 0: none
  };
  // Upright, odd cells are on the left and even ones on the right, so right adds 1 and down adds
  // 2: from 1 to 2 and to 3. Lying, the two swap. A move past an edge yields 0, as from 35 down,
  // and next and previous follow the child numbers.
  const Case cases[] = {
      {true, 0, com::NAVDIR_FIRSTCHILD, 1},
      {true, 0, com::NAVDIR_LASTCHILD, kChildren},
      {true, 36, com::NAVDIR_NEXT, TBarAccessibility::HeadStripChild()},
      {true, kChildren, com::NAVDIR_NEXT, 0},
      {true, 1, com::NAVDIR_PREVIOUS, 0},
      {true, 1, com::NAVDIR_RIGHT, 2},
      {true, 1, com::NAVDIR_DOWN, 3},
      {true, 1, com::NAVDIR_LEFT, 0},
      {true, 36, com::NAVDIR_UP, 34},
      {true, 35, com::NAVDIR_DOWN, 0},
      {false, 1, com::NAVDIR_DOWN, 2},
      {false, 1, com::NAVDIR_RIGHT, 3},
      {false, 36, com::NAVDIR_LEFT, 34},
      {false, 1, com::NAVDIR_UP, 0},
      // The buttons and the strip lie out of the arrows' way.
      {true, TBarAccessibility::AboutChild(), com::NAVDIR_DOWN, 0},
      {false, TBarAccessibility::HeadStripChild(), com::NAVDIR_RIGHT, 0},
  };
  // The layout is set anew for each case, since the same arrow leads to a different cell in the
  // other orientation.
  for (const Case& c : cases) {
    if (c.vertical) {
      fm_Main->ShowBarVertical();
    } else {
      fm_Main->ShowBarHorizontal();
    }
    EXPECT_EQ(Navigate(acc, c.from, c.direction), c.to)
        << "from " << c.from << " direction " << c.direction
        << (c.vertical ? " upright" : " lying");
  }
}

TEST_F(BarAccessibility, ACellsDefaultActionTypesItAsEnterDoesOnceTheCallHasReturned) {
  Tfm_Main& bar = StartBesideNotepad();
  com::IAccessible* acc = ObjectOf(bar);
  ASSERT_NE(acc, nullptr);
  // No sampling has seen Notepad in front: the action samples it itself.
  EXPECT_EQ(fm_Main->Delivery().Target(), nullptr);
  os.desktop.log.clear();
  // Child 3 is в, whose code 1074 appears in the log below. S_OK says only that the action was
  // accepted; the empty log right after shows that nothing is typed inside the call.
  EXPECT_EQ(acc->accDoDefaultAction(com::ChildVariant(3)), com::S_OK);
  EXPECT_TRUE(os.desktop.log.empty());
  backend.AdvanceTime(1);
  // One delivery leaves four entries: the character, two calls that give Notepad the foreground
  // and focus, and the bar put back on top. The count of 8 and the index 4 further down rest on
  // this.
  EXPECT_EQ(os.desktop.log, (Log{"WM_CHAR Edit 1074", "SetForegroundWindow Notepad",
                                 "SetFocus Notepad", "SetWindowPos bar topmost 0,0 0x0 19"}));
  EXPECT_EQ(bar.CurrentCharacter(), u"в");
  for (int k = 1; k <= BarCellCount(); ++k) EXPECT_TRUE(barState.cellTexts[k]->Enabled()) << k;

  // Two asked at once are typed in their order; the strip and the bar
  // itself have no action.
  os.desktop.log.clear();
  EXPECT_EQ(acc->accDoDefaultAction(com::ChildVariant(33)), com::S_OK);
  EXPECT_EQ(acc->accDoDefaultAction(com::ChildVariant(1)), com::S_OK);
  EXPECT_EQ(acc->accDoDefaultAction(com::ChildVariant(TBarAccessibility::HeadStripChild())),
            com::DISP_E_MEMBERNOTFOUND);
  EXPECT_EQ(acc->accDoDefaultAction(com::ChildVariant(0)), com::DISP_E_MEMBERNOTFOUND);
  backend.AdvanceTime(1);
  // Two deliveries of four entries each, so the refused strip and bar added nothing. It is an
  // ASSERT because indexes 0 and 4 are read next.
  ASSERT_EQ(os.desktop.log.size(), 8u);
  EXPECT_EQ(os.desktop.log[0], "WM_CHAR Edit 1103");
  EXPECT_EQ(os.desktop.log[4], "WM_CHAR Edit 1072");
}

TEST_F(BarAccessibility, AButtonsDefaultActionClicksIt) {
  Tfm_Main& bar = StartBesideNotepad();
  com::IAccessible* acc = ObjectOf(bar);
  ASSERT_NE(acc, nullptr);
  EXPECT_EQ(acc->accDoDefaultAction(com::ChildVariant(TBarAccessibility::ChangeCaseChild())),
            com::S_OK);
  backend.AdvanceTime(1);
  EXPECT_EQ(barState.cellTexts[1]->Caption(), u"А");
  EXPECT_EQ(acc->accDoDefaultAction(com::ChildVariant(TBarAccessibility::CloseChild())), com::S_OK);
  // The application must not end inside the call, while a method of the bar's own object is still
  // running; it ends once the queued click is carried out.
  EXPECT_FALSE(application->Terminated());
  backend.AdvanceTime(1);
  EXPECT_TRUE(application->Terminated());
}

TEST_F(BarAccessibility, TheCuesMovesAreAnnouncedAndTakingTheFocusMovesTheCue) {
  Tfm_Main& bar = StartBesideNotepad();
  com::IAccessible* acc = ObjectOf(bar);
  ASSERT_NE(acc, nullptr);
  using Event = headless::SimAccessibility::FocusEvent;
  bar.WMHotKey(os.hotKeys.begin()->first);
  backend.TypeKey(ui::vkRight, 0);
  // A key that leaves the cue where it is tells nothing.
  backend.TypeKey(ui::vkHome, 0);
  backend.TypeKey(ui::vkHome, 0);
  // The shortcut, Right and the first Home give 1, 2 and 1. The second Home finds the cue on cell
  // 1 already, so four inputs make three events.
  EXPECT_EQ(os.accessibility.focusEvents,
            (std::vector<Event>{{bar.Handle(), 1}, {bar.Handle(), 2}, {bar.Handle(), 1}}));

  // A screen reader gives cell 20 the focus from Notepad: the bar comes
  // forward with the cue there, and Notepad stays the target.
  application->DoDeactivate();
  // The foreground is set by hand because deactivating the application drops the cue without
  // changing the simulated desktop.
  os.desktop.foreground = notepad;
  os.accessibility.focusEvents.clear();
  EXPECT_EQ(acc->accSelect(com::SELFLAG_TAKEFOCUS, com::ChildVariant(20)), com::S_OK);
  EXPECT_EQ(bar.FocusedCell(), 20);
  EXPECT_EQ(os.desktop.foreground, bar.Handle());
  // The bar is now in front itself, so the target has to be taken from the window that was there
  // before; otherwise the next character would have nowhere to go.
  EXPECT_EQ(fm_Main->Delivery().Target(), notepad);
  EXPECT_EQ(os.accessibility.focusEvents, (std::vector<Event>{{bar.Handle(), 20}}));
  // A button cannot take the cue, and the refusal must not disturb it, so cell 20 keeps it.
  EXPECT_EQ(
      acc->accSelect(com::SELFLAG_TAKEFOCUS, com::ChildVariant(TBarAccessibility::AboutChild())),
      com::DISP_E_MEMBERNOTFOUND);
  EXPECT_EQ(bar.FocusedCell(), 20);
}

TEST_F(BarAccessibility, TheObjectOutlivingTheBarAnswersNotConnected) {
  Tfm_Main& bar = Start();
  com::IAccessible* acc = ObjectOf(bar);
  ASSERT_NE(acc, nullptr);
  // A screen reader's reference keeps the object after the bar is gone.
  acc->AddRef();
  // Destroys the bar, which leaves the reference bar dangling; from here on the test may use acc
  // alone. The global pointer is cleared with it so that nothing reaches the dead form.
  application.reset();
  fm_Main = nullptr;
  com::BSTR name = nullptr;
  // A detached object must refuse before it touches the bar. The name stays null, so there is no
  // string to free and the count in TearDown still holds.
  EXPECT_EQ(acc->get_accName(com::ChildVariant(1), &name), com::CO_E_OBJNOTCONNECTED);
  EXPECT_EQ(name, nullptr);
  EXPECT_EQ(acc->accDoDefaultAction(com::ChildVariant(1)), com::CO_E_OBJNOTCONNECTED);
  com::VARIANT at = com::EmptyVariant();
  EXPECT_EQ(acc->accHitTest(0, 0, &at), com::CO_E_OBJNOTCONNECTED);
  // The handing over's reference and the reader's are all that is left.
  os.accessibility.ReleaseHandedObjects();
  // Release returns the references left. Zero proves that the bar dropped its own when it went,
  // and acc must not be used after this.
  EXPECT_EQ(acc->Release(), 0u);
}

}  // namespace
