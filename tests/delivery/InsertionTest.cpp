/*
 * Follows a character from a click on the bar, or straight from its delivery, into the window the
 * user was working in. A sampling timer notes the foreground window as the target; on insertion
 * the target's class decides between WM_CHAR to an edit child, Alt codes, Unicode keys, or only
 * bringing a window forward. The simulated desktop logs window calls in os.desktop.log and key
 * events in os.desktop.keys, and its hooks let a test step in halfway. A target must be sampled
 * before anything is typed, which StartWithTarget() sees to.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/BarFixture.h"
#include "ui/TTimer.h"

namespace {

using headless::BarFixture;
using Log = std::vector<std::string>;

// Cells are numbered from 1 in alphabet order, and я is the 33rd letter.
constexpr int kYa = 33;
// The last entry of each full log expected below, whether the target or the bar itself came
// forward.
const std::string kTopmost = "SetWindowPos bar topmost 0,0 0x0 19";

class Insertion : public BarFixture {
 protected:
  // The desktop learns the bar's handle and the foreground window first; then the sampling timer's
  // handler is called by hand, so the target is known without any time passing.
  Tfm_Main& StartWithTarget(HWND target) {
    Tfm_Main& bar = Start();
    os.desktop.bar = bar.Handle();
    os.desktop.foreground = target;
    bar.timGetAATimer(&bar);
    return bar;
  }
  // The bar's delivery types the text, as a click's does.
  void Type(std::u16string_view text = u"я") {
    fm_Main->Delivery().InsertIntoTarget(text, fm_Main->Handle());
  }
  // The digits of each Alt code typed, the codes apart.
  std::string TypedCodes() const {
    // A press has flags 0, so releases are skipped. An Alt press starts a new code and each other
    // press adds its keypad digit: the events for а and U+0301 read back as "01072 0769". Unicode
    // keys carry a flag and leave no trace here.
    std::string codes;
    for (const headless::SentKey& sent : os.desktop.keys) {
      if (sent.key.dwFlags != 0) continue;
      if (sent.key.wVk == platform::kVkMenu) {
        codes += codes.empty() ? "" : " ";
      } else {
        codes += static_cast<char>('0' + (sent.key.wVk - platform::kVkNumpad0));
      }
    }
    return codes;
  }
  // A click on cell я with the pointer at an offset from its corner, fired
  // after the timer's 200 ms.
  void ClickYa(int dx = 3, int dy = 3) {
    // The press sets ClickCorner(), so the pointer can be placed relative to it only afterwards,
    // and must be there before the timer fires.
    barState.cellTexts[kYa]->MouseDown(ui::TMouseButton::mbLeft, ui::ssLeft, 1, 1);
    os.desktop.cursor = {fm_Main->ClickCorner().X + dx, fm_Main->ClickCorner().Y + dy};
    backend.AdvanceTime(200);
  }
};

TEST_F(Insertion, TheTargetIsTheLastForegroundWindowNotOfTheProgramItself) {
  const HWND notepad = os.desktop.Add(u"Notepad", u"a.txt - Notepad");
  Tfm_Main& bar = StartWithTarget(notepad);
  EXPECT_EQ(fm_Main->Delivery().Target(), notepad);
  // No foreground window at all, as while the activation passes to the bar,
  // keeps the target too.
  for (const HWND own : {bar.Handle(), application->Handle(), HWND{}}) {
    os.desktop.foreground = own;
    // Long enough for the sampling timer to fire by itself, so this covers the real timer and not
    // just its handler.
    backend.AdvanceTime(400);
    EXPECT_EQ(fm_Main->Delivery().Target(), notepad);
  }
  const HWND wordpad = os.desktop.Add(u"WordPadClass", u"Document - WordPad");
  os.desktop.foreground = wordpad;
  backend.AdvanceTime(400);
  EXPECT_EQ(fm_Main->Delivery().Target(), wordpad);
}

TEST_F(Insertion, TheTargetsClassDecidesHowTheCharacterGoesIn) {
  struct Case {
    const char16_t* className;
    bool withEdit;
    bool wordTakesAltCodes;
    Log log;
    std::size_t keys;
  };
  const Log barForward = {"SetForegroundWindow bar", "SetFocus bar", kTopmost};
  // File manager windows get nothing and the bar comes forward. Notepad takes the character as
  // WM_CHAR, but only through an edit child. WordPad takes the 12 events of an Alt code, and so
  // does Word while the setting allows it. Another class just comes forward, even if it has an
  // edit child.
  const Case cases[] = {
      {u"CabinetWClass", false, true, barForward, 0},
      {u"ExploreWClass", false, true, barForward, 0},
      {u"Notepad",
       true,
       true,
       {"WM_CHAR Edit 1103", "SetForegroundWindow Notepad", "SetFocus Notepad", kTopmost},
       0},
      {u"Notepad", false, true, {"SetForegroundWindow Notepad", "SetFocus Notepad", kTopmost}, 0},
      {u"OpusApp", false, true, {"SetForegroundWindow OpusApp", "SetFocus OpusApp", kTopmost}, 12},
      {u"OpusApp", false, false, {"SetForegroundWindow OpusApp", "SetFocus OpusApp", kTopmost}, 0},
      {u"WordPadClass",
       false,
       false,
       {"SetForegroundWindow WordPadClass", "SetFocus WordPadClass", kTopmost},
       12},
      {u"Chrome_WidgetWin_1",
       true,
       true,
       {"SetForegroundWindow Chrome_WidgetWin_1", "SetFocus Chrome_WidgetWin_1", kTopmost},
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(
        std::string(c.className, c.className + std::char_traits<char16_t>::length(c.className)));
    // The state and the desktop outlast a row, so both are replaced. A new desktop has lost its
    // messageRounds hook, which has to be set again.
    barState = BarState{};
    os.desktop = {};
    os.desktop.messageRounds = [this] { return backend.messageRounds; };
    const HWND target = os.desktop.Add(c.className, u"Document");
    if (c.withEdit) os.desktop.Add(u"Edit", u"", target);
    StartWithTarget(target);
    // The setting lives in the delivery of the bar just started, so it cannot be made any earlier.
    fm_Main->Delivery().SetWordTakesAltCodes(c.wordTakesAltCodes);
    Type();
    EXPECT_EQ(os.desktop.log, c.log);
    EXPECT_EQ(os.desktop.keys.size(), c.keys);
    application.reset();
  }
}

TEST_F(Insertion, AHungNotepadTakesNoMoreThanTheFirstUnitAndTheBarGoesOn) {
  const HWND notepad = os.desktop.Add(u"Notepad", u"a.txt - Notepad");
  const HWND edit = os.desktop.Add(u"Edit", u"", notepad);
  StartWithTarget(notepad);
  // U+1F600 is the pair D83D DE00, so it arrives as two messages, 55357 and 56832.
  Type(u"\U0001F600");
  EXPECT_EQ(os.desktop.log, (Log{"WM_CHAR Edit 55357", "WM_CHAR Edit 56832",
                                 "SetForegroundWindow Notepad", "SetFocus Notepad", kTopmost}));

  os.desktop.log.clear();
  // With the edit child hung, the first unit is given up and the second is not tried, so the wait
  // is paid once. Notepad still comes forward.
  os.desktop.hung = {edit};
  Type(u"\U0001F600");
  EXPECT_EQ(os.desktop.log, (Log{"WM_CHAR Edit 55357 given up", "SetForegroundWindow Notepad",
                                 "SetFocus Notepad", kTopmost}));
}

TEST_F(Insertion, WithoutALiveTargetTheBarComesForward) {
  const Log barForward = {"SetForegroundWindow bar", "SetFocus bar", kTopmost};
  StartWithTarget(nullptr);
  Type();
  EXPECT_EQ(os.desktop.log, barForward);

  // Closed since it was sampled, or only findable by a caption cut at 254
  // characters: gone either way.
  for (const std::u16string& caption : {std::u16string(u"closed"), std::u16string(300, u'x')}) {
    os.desktop.log.clear();
    const HWND window = os.desktop.Add(u"WordPadClass", caption);
    os.desktop.foreground = window;
    // The window has to be sampled while it exists; removing it first would leave no target to
    // lose.
    fm_Main->timGetAATimer(fm_Main);
    if (caption == u"closed") os.desktop.Remove(window);
    Type();
    EXPECT_EQ(os.desktop.log, barForward);
    EXPECT_TRUE(os.desktop.keys.empty());
  }
}

// The target is looked up again by class and caption, ignoring case, so the first of two matching
// windows is found although the second was sampled. The sampled target itself stays as it was.
TEST_F(Insertion, TheLookupDecidesWhichOfTwoLikeWindowsGetsTheCharacter) {
  const HWND first = os.desktop.Add(u"Notepad", u"Untitled - Notepad");
  os.desktop.Add(u"Edit", u"", first);
  const HWND second = os.desktop.Add(u"NOTEPAD", u"UNTITLED - NOTEPAD");
  const HWND secondEdit = os.desktop.Add(u"Edit", u"", second);
  StartWithTarget(second);
  Type();
  // Both edit children would log the same line, so only the handle tells which one was chosen.
  EXPECT_NE(fm_Main->Delivery().EditChild(), secondEdit);
  EXPECT_EQ(os.desktop.log.front(), "WM_CHAR Edit 1103");
  EXPECT_EQ(fm_Main->Delivery().Target(), second);
}

TEST_F(Insertion, TheEditChildIsTheFirstVisibleEditLikeOneOrElseTheLast) {
  struct Child {
    const char16_t* className;
    bool visible;
  };
  struct Case {
    std::vector<Child> children;
    int chosen;  // index into children, -1 for none
  };
  // The first row passes over the hidden edit at 1 and takes 2, the first visible one, not 3. In
  // the second none is visible, so the last edit-like child, 1, is taken. In the last row Édit
  // does not match, because the accented letter is not an E, while xEDITx contains the word in
  // capitals.
  const Case cases[] = {
      {{{u"Static", true}, {u"RICHEDIT50W", false}, {u"Edit", true}, {u"Edit", true}}, 2},
      {{{u"Edit", false}, {u"TMemoEdit", false}}, 1},
      {{{u"Static", true}, {u"Button", true}}, -1},
      {{{u"Édit", true}, {u"xEDITx", true}}, 1},
  };
  for (const Case& c : cases) {
    os.desktop = {};
    const HWND notepad = os.desktop.Add(u"Notepad", u"");
    std::vector<HWND> handles;
    HWND parent = notepad;
    for (const Child& child : c.children) {
      handles.push_back(os.desktop.Add(child.className, u"", parent, child.visible));
      // Children after the first are placed inside the first one, so the search has to reach below
      // the target's direct children.
      parent = handles.front();
    }
    // One bar serves all rows; only the desktop is replaced, and the handler called below samples
    // the new Notepad.
    if (fm_Main == nullptr) Start();
    os.desktop.foreground = notepad;
    fm_Main->timGetAATimer(fm_Main);
    Type();
    EXPECT_EQ(fm_Main->Delivery().EditChild(),
              c.chosen < 0 ? nullptr : handles[static_cast<std::size_t>(c.chosen)]);
    // Without an edit child no WM_CHAR goes out, so bringing Notepad forward is the first thing
    // logged.
    EXPECT_EQ(os.desktop.log.front() == "SetForegroundWindow Notepad", c.chosen < 0);
  }
}

TEST_F(Insertion, EveryCodePointIsItsOwnAltCodeAndOneBeyondTheBasicPlaneNone) {
  const HWND wordpad = os.desktop.Add(u"WordPadClass", u"Document - WordPad");
  StartWithTarget(wordpad);
  struct Case {
    std::u16string text;
    std::string codes;
  };
  // Every code has a leading 0, so 769 is typed as 0769. A character outside the basic plane is
  // dropped without stopping the text: the б after it is still typed.
  const Case cases[] = {
      {u"а\u0301", "01072 0769"},
      {u"абв", "01072 01073 01074"},
      {u"\U0001F600", ""},
      {u"а\U0001F600б", "01072 01073"},
      // A lone half of a pair, either half, is left out as well.
      {std::u16string{u'а', char16_t{0xD83D}, u'б', char16_t{0xDE00}}, "01072 01073"},
  };
  for (const Case& c : cases) {
    os.desktop.keys.clear();
    Type(c.text);
    EXPECT_EQ(TypedCodes(), c.codes);
  }
}

// The letter's code is typed; then the target closes, or another window
// comes in front of it, and its mark goes nowhere.
TEST_F(Insertion, ATargetGoneOrBehindAfterTheLetterGetsNothingMoreAndNothingGoesElsewhere) {
  for (const bool closes : {true, false}) {
    SCOPED_TRACE(closes ? "closed" : "behind");
    // The application of the previous pass must go before its state and desktop are replaced.
    application.reset();
    barState = BarState{};
    os.desktop = {};
    os.desktop.messageRounds = [this] { return backend.messageRounds; };
    const HWND wordpad = os.desktop.Add(u"WordPadClass", u"Document - WordPad");
    const HWND other = os.desktop.Add(u"WordPadClass", u"Other - WordPad");
    StartWithTarget(wordpad);
    // Twelve events are the whole code of а, so the target is lost exactly between the letter and
    // its mark. At any other count the hook does nothing.
    os.desktop.afterSendInput = [&] {
      if (os.desktop.keys.size() != 12) return;
      if (closes) os.desktop.Remove(wordpad);
      os.desktop.foreground = other;
    };
    Type(u"а\u0301б");
    // The б is not typed either: once the target is lost, the rest of the text is dropped.
    EXPECT_EQ(TypedCodes(), "01072");
    EXPECT_EQ(os.desktop.keys.size(), 12u);
    EXPECT_EQ(os.desktop.foreground, other);
  }
}

// Notepad closes once its edit child has the letter: the mark's message
// finds no window, and neither it nor any key goes anywhere else.
TEST_F(Insertion, ANotepadGoneAfterTheLetterGetsNoMarkAndNothingGoesElsewhere) {
  const HWND notepad = os.desktop.Add(u"Notepad", u"a.txt - Notepad");
  const HWND edit = os.desktop.Add(u"Edit", u"", notepad);
  const HWND other = os.desktop.Add(u"Notepad", u"b.txt - Notepad");
  os.desktop.Add(u"Edit", u"", other);
  StartWithTarget(notepad);
  // The hook runs after each message, and the check for the edit child lets it act only once.
  os.desktop.afterMessage = [&] {
    if (os.desktop.Find(edit) == nullptr) return;
    os.desktop.Remove(edit);
    os.desktop.Remove(notepad);
    os.desktop.foreground = other;
  };
  Type(u"а\u0301");
  // A window that is gone is logged as "?". The mark's message was tried and found nothing, and no
  // key is sent in its place.
  EXPECT_EQ(os.desktop.log, (Log{"WM_CHAR Edit 1072", "WM_CHAR ? 769 gone", "SetForegroundWindow ?",
                                 "SetFocus ?", kTopmost}));
  EXPECT_TRUE(os.desktop.keys.empty());
}

TEST_F(Insertion, TheAltCodeWaitsUntilTheTargetHasTakenTheFocus) {
  const HWND wordpad = os.desktop.Add(u"WordPadClass", u"Document - WordPad");
  StartWithTarget(wordpad);
  struct Case {
    int focusDelay;  // rounds of message handling; negative: never
    bool waitsItOut;
  };
  // The target takes the focus at once, after three rounds, or never. In the last case the wait
  // ends after half a second and the code is typed all the same.
  for (const Case c : {Case{0, false}, Case{3, false}, Case{-1, true}}) {
    SCOPED_TRACE(c.focusDelay);
    os.desktop.keys.clear();
    os.desktop.focusDelay = c.focusDelay;
    const int roundsBefore = backend.messageRounds;
    const std::uint64_t before = backend.Now();
    Type();
    ASSERT_EQ(os.desktop.keys.size(), 12u);
    if (c.focusDelay > 0) {
      EXPECT_GE(os.desktop.keys.front().messageRoundsBefore, roundsBefore + c.focusDelay);
    }
    // The sampling timer runs meanwhile, and the target stays the target.
    EXPECT_EQ(backend.Now() - before >= 500, c.waitsItOut) << backend.Now() - before;
    // The upper bound shows that the wait ends soon after its limit.
    EXPECT_LT(backend.Now() - before, 550u);
    EXPECT_EQ(fm_Main->Delivery().Target(), wordpad);
  }
}

TEST_F(Insertion, APressWhileTheCharacterIsTypedIsIgnoredAndTheCharacterStaysWhole) {
  const HWND wordpad = os.desktop.Add(u"WordPadClass", u"Document - WordPad");
  StartWithTarget(wordpad);
  os.desktop.focusDelay = 3;
  struct Case {
    std::u16string character;
    std::size_t pressAfterKeys;  // 0: while the target takes the focus
    std::string codes;
  };
  // Twelve events make up я, so 14 falls inside the second letter, after its Alt press and the
  // press of its first digit.
  const Case cases[] = {
      {u"я", 0, "01103"},
      {u"я", 5, "01103"},
      {u"яа", 14, "01103 01072"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pressAfterKeys);
    os.desktop.keys.clear();
    // The click types the cell's caption, so changing it lets one click carry two letters.
    barState.cellTexts[kYa]->SetCaption(c.character);
    const std::size_t drags = ole.drags.size();
    bool pressed = false;
    // A press on the margin of cell а: its text control is disabled, its
    // panel is not.
    backend.duringMessages = [&] {
      // The hook runs on every round of messages; the flag keeps it to one press, made at the
      // chosen moment.
      if (pressed || os.desktop.keys.size() != c.pressAfterKeys) return;
      pressed = true;
      barState.cellPanels[1]->MouseDown(ui::TMouseButton::mbLeft, ui::ssLeft, 1, 1);
    };
    ClickYa();
    // The hook refers to variables of this pass and must not outlive it.
    backend.duringMessages = nullptr;
    EXPECT_TRUE(pressed);
    EXPECT_EQ(TypedCodes(), c.codes);
    EXPECT_EQ(fm_Main->CurrentCharacter(), c.character);
    // Only the click's own press may start a drag; a second one would mean the press on cell а was
    // taken up.
    EXPECT_EQ(ole.drags.size(), drags + 1);
    EXPECT_FALSE(fm_Main->timSendKeys->Enabled());
    // A failed check does not end the loop, so the timer is stopped here to keep it from firing
    // into the next row.
    fm_Main->timSendKeys->SetEnabled(false);
  }
}

TEST_F(Insertion, AClickCountsOnlyInsideTheCellsSquareWithItsFarEdges) {
  const HWND wordpad = os.desktop.Add(u"WordPadClass", u"Document - WordPad");
  StartWithTarget(wordpad);
  bool cellsEnabledWhileTyping = true;
  // The scan code of a key is looked up while the Alt code is typed, which makes this a probe for
  // that moment. The flag turns false once cell а is seen disabled and stays so; the result is the
  // usual key + 0x100.
  os.desktop.scanCodeOf = [&](std::uint32_t vk) {
    cellsEnabledWhileTyping = cellsEnabledWhileTyping && barState.cellTexts[1]->Enabled();
    return vk + 0x100;
  };
  struct Case {
    int dx, dy;
    bool typed;
  };
  // The cell's edge is 24 and both ends count: offsets 0 and 24 type, while 25 and -1 do not.
  const Case cases[] = {{0, 0, true},   {24, 24, true}, {12, 24, true}, {25, 0, false},
                        {0, 25, false}, {-1, 3, false}, {3, -1, false}};
  for (const Case& c : cases) {
    os.desktop.keys.clear();
    ClickYa(c.dx, c.dy);
    EXPECT_EQ(os.desktop.keys.empty(), !c.typed) << c.dx << ", " << c.dy;
    EXPECT_FALSE(fm_Main->timSendKeys->Enabled());
    // The cells must be enabled again after each click, whether or not it typed anything.
    EXPECT_TRUE(barState.cellTexts[1]->Enabled());
  }
  EXPECT_FALSE(cellsEnabledWhileTyping);
  EXPECT_EQ(fm_Main->ClickCorner().X, barState.cellPanels[kYa]->ClientToScreen({0, 0}).X);
}

TEST_F(Insertion, ADoubleClickCopiesAndTheNextFiringTypesNothing) {
  const HWND wordpad = os.desktop.Add(u"WordPadClass", u"Document - WordPad");
  StartWithTarget(wordpad);
  barState.cellTexts[kYa]->MouseDown(ui::TMouseButton::mbLeft, ui::ssLeft, 1, 1);
  os.desktop.cursor = {fm_Main->ClickCorner().X + 3, fm_Main->ClickCorner().Y + 3};
  // The first press has already started the click timer, so the double-click has to keep that
  // firing from typing as well as copy the text.
  barState.cellTexts[kYa]->DblClick();
  backend.AdvanceTime(200);
  EXPECT_TRUE(os.desktop.keys.empty());
  EXPECT_EQ(os.clipboard.text, u"я");
  // The next click types again.
  ClickYa();
  // Only one firing is suppressed; if that state lasted, this click would be lost.
  EXPECT_EQ(os.desktop.keys.size(), 12u);
}

// A key of one SendInput call as the test reads it: the call, the unit, a
// release or not, and whether everything else is as a Unicode key has it.
struct UnicodeKey {
  int call;
  char16_t unit;
  bool up;
  friend bool operator==(const UnicodeKey&, const UnicodeKey&) = default;
};

std::ostream& operator<<(std::ostream& os, const UnicodeKey& k) {
  return os << "call " << k.call << " U+" << std::hex << static_cast<unsigned>(k.unit)
            << (k.up ? " up" : " down");
}

// Checks the parts that are the same for every Unicode key and returns only what varies. The unit
// travels in the scan code field and the virtual key is 0; with the release bit masked off, the
// Unicode flag must be the only one left.
std::vector<UnicodeKey> UnicodeKeysOf(const std::vector<headless::SentKey>& keys) {
  std::vector<UnicodeKey> read;
  for (const headless::SentKey& k : keys) {
    EXPECT_EQ(k.type, platform::kInputKeyboard);
    EXPECT_EQ(k.size, static_cast<int>(sizeof(platform::Input)));
    EXPECT_EQ(k.key.wVk, 0);
    EXPECT_EQ(k.key.dwFlags & ~platform::kKeyEventFKeyUp, platform::kKeyEventFUnicode);
    EXPECT_EQ(k.key.time, 0u);
    EXPECT_EQ(k.key.dwExtraInfo, 0u);
    read.push_back({k.call, k.key.wScan, (k.key.dwFlags & platform::kKeyEventFKeyUp) != 0});
  }
  return read;
}

class UnicodeInsertion : public Insertion {
 protected:
  Tfm_Main& StartTypingIntoEveryWindow(HWND target) {
    Tfm_Main& bar = StartWithTarget(target);
    // Set directly on the running bar's delivery, so these tests depend neither on the registry
    // nor on the command line.
    bar.Delivery().SetTypeIntoEveryWindow(true);
    return bar;
  }
};

TEST_F(UnicodeInsertion, WindowsThatOnlyCameForwardGetUnicodeKeysTheOthersAsBefore) {
  enum class Typed { Nothing, AltCode, Unicode };
  struct Case {
    const char16_t* className;
    bool withEdit;
    bool wordTakesAltCodes;
    Log log;
    Typed typed;
  };
  const Log barForward = {"SetForegroundWindow bar", "SetFocus bar", kTopmost};
  const auto forward = [](const std::string& name) {
    return Log{"SetForegroundWindow " + name, "SetFocus " + name, kTopmost};
  };
  // Unicode keys go only where the character would otherwise not be typed: Word with Alt codes
  // off, the browser and the console. A Notepad without an edit child still gets nothing, and
  // WordPad and Word keep their Alt codes.
  const Case cases[] = {
      {u"CabinetWClass", false, true, barForward, Typed::Nothing},
      {u"ExploreWClass", false, true, barForward, Typed::Nothing},
      {u"Notepad",
       true,
       true,
       {"WM_CHAR Edit 1103", "SetForegroundWindow Notepad", "SetFocus Notepad", kTopmost},
       Typed::Nothing},
      {u"Notepad", false, true, forward("Notepad"), Typed::Nothing},
      {u"OpusApp", false, true, forward("OpusApp"), Typed::AltCode},
      {u"OpusApp", false, false, forward("OpusApp"), Typed::Unicode},
      {u"WordPadClass", false, false, forward("WordPadClass"), Typed::AltCode},
      {u"Chrome_WidgetWin_1", true, true, forward("Chrome_WidgetWin_1"), Typed::Unicode},
      {u"ConsoleWindowClass", false, true, forward("ConsoleWindowClass"), Typed::Unicode},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(
        std::string(c.className, c.className + std::char_traits<char16_t>::length(c.className)));
    barState = BarState{};
    os.desktop = {};
    os.desktop.messageRounds = [this] { return backend.messageRounds; };
    const HWND target = os.desktop.Add(c.className, u"Document");
    if (c.withEdit) os.desktop.Add(u"Edit", u"", target);
    StartTypingIntoEveryWindow(target);
    fm_Main->Delivery().SetWordTakesAltCodes(c.wordTakesAltCodes);
    Type();
    EXPECT_EQ(os.desktop.log, c.log);
    switch (c.typed) {
      case Typed::Nothing:
        EXPECT_TRUE(os.desktop.keys.empty());
        break;
      case Typed::AltCode:
        EXPECT_EQ(os.desktop.keys.size(), 12u);
        EXPECT_EQ(os.desktop.keys.front().key.wVk, platform::kVkMenu);
        break;
      case Typed::Unicode:
        // Press and release both belong to call 1, so they went out in a single SendInput.
        EXPECT_EQ(UnicodeKeysOf(os.desktop.keys),
                  (std::vector<UnicodeKey>{{1, u'я', false}, {1, u'я', true}}));
        break;
    }
    application.reset();
  }
}

TEST_F(UnicodeInsertion, EachCharacterGoesInOneSendInputCallAPressAndAReleasePerUnit) {
  const HWND browser = os.desktop.Add(u"Chrome_WidgetWin_1", u"New Tab - Chromium");
  StartTypingIntoEveryWindow(browser);
  struct Case {
    std::u16string text;
    std::vector<UnicodeKey> keys;
  };
  // Outside the basic plane each half of the pair has its own press and release, all four in one
  // call, so U+1F600 arrives here although it has no Alt code. An empty text makes no call.
  const Case cases[] = {
      {u"я", {{1, 0x044F, false}, {1, 0x044F, true}}},
      {u"«", {{1, 0x00AB, false}, {1, 0x00AB, true}}},
      {u"—", {{1, 0x2014, false}, {1, 0x2014, true}}},
      {u"\U0001F600",
       {{1, 0xD83D, false}, {1, 0xD83D, true}, {1, 0xDE00, false}, {1, 0xDE00, true}}},
      {u"", {}},
  };
  for (const Case& c : cases) {
    os.desktop.keys.clear();
    // The expected keys name call 1 in each row, so the count starts again from zero.
    os.desktop.sendInputCalls = 0;
    Type(c.text);
    EXPECT_EQ(UnicodeKeysOf(os.desktop.keys), c.keys);
    EXPECT_EQ(os.desktop.sendInputCalls, c.keys.empty() ? 0 : 1);
  }
}

TEST_F(UnicodeInsertion, TheKeysWaitForTheFocusAndKeepTheCharacterOfThePressThatSentThem) {
  const HWND browser = os.desktop.Add(u"Chrome_WidgetWin_1", u"New Tab - Chromium");
  StartTypingIntoEveryWindow(browser);
  os.desktop.focusDelay = 3;
  // The caller's text changes during the wait; the keys still carry the
  // text as it was handed over.
  std::u16string text = u"я";
  ui::TTimer change(fm_Main);
  // The timer is due after 10 ms, within the wait for the focus; the flag proves that it did fire
  // before the keys were checked.
  change.SetInterval(10);
  bool changed = false;
  change.OnTimer = [&](ui::TObject*) {
    change.SetEnabled(false);
    changed = true;
    // Type() takes a view of this very string, so the change would show in the keys if the
    // delivery had not kept a copy.
    text[0] = u'«';
  };
  const int roundsBefore = backend.messageRounds;
  Type(text);
  ASSERT_EQ(os.desktop.keys.size(), 2u);
  EXPECT_TRUE(changed);
  EXPECT_EQ(os.desktop.keys.front().key.wScan, 0x044F);
  // The keys may go out only once the three rounds the target needs for the focus have passed.
  EXPECT_GE(os.desktop.keys.front().messageRoundsBefore, roundsBefore + 3);

  // A target that never takes the focus gets the keys after half a second.
  os.desktop.keys.clear();
  os.desktop.focusDelay = -1;
  const std::uint64_t before = backend.Now();
  Type(u"я");
  EXPECT_EQ(os.desktop.keys.size(), 2u);
  EXPECT_GE(backend.Now() - before, 500u);
  EXPECT_EQ(fm_Main->Delivery().Target(), browser);
}

}  // namespace
