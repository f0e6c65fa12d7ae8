// Windows come and go with their controls: nothing is left behind, nothing
// reaches a control that is gone, and no GDI object leaks.
#include "Win32TestSupport.h"

#include <algorithm>

#include "ui/TTimer.h"

namespace win32_test {
namespace {

// A form filled with nested controls, a label and a timer is painted once, so that what painting
// creates exists before anything is torn down. The tests then destroy the application, a control
// from within its own handler or a whole form, and ask Windows itself what is left. Window handles
// are read before the deletion, because the control can no longer be asked afterwards. Controls
// are made with new and given an owner, and a test deletes one itself only to end it early.
class LifetimeTest : public Win32Test {
 protected:
  // A form with one control of each kind, a label and a timer, painted once.
  ui::TForm& FullForm() {
    ui::TForm& form = ShownForm({100, 100, 400, 200}, 0x00336699);
    auto* panel = new ui::TPanel(&form);
    panel->SetParent(&form);
    panel->SetBounds(5, 5, 40, 40);
    auto* text = new ui::TStaticText(panel);
    text->SetParent(panel);
    text->SetColor(0x00112233);
    text->SetShowHint(true);
    text->SetHint(u"Подсказка");
    text->SetCaption(u"Ж");
    auto* label = new ui::TLabel(&form);
    label->SetParent(&form);
    label->SetCaption(u"Метка");
    label->SetBounds(50, 5, 100, 20);
    for (ui::TWinControl* control : std::initializer_list<ui::TWinControl*>{
             new ui::TButton(&form), new ui::TBitBtn(&form), new ui::TEdit(&form)}) {
      control->SetParent(&form);
      control->SetCaption(u"Кнопка");
      // The slot follows from the kind's number: kind 2 starts at 110 + 120 = 230 and ends at 285,
      // five pixels before the slot of kind 3.
      control->SetBounds(110 + 60 * static_cast<int>(control->Kind()), 5, 55, 25);
      // Different kinds get different heights, -17 for kind 2, so the controls do not share one
      // font.
      control->Font().SetHeight(-15 - static_cast<int>(control->Kind()));
    }
    new ui::TTimer(&form);
    // RDW_UPDATENOW paints before the call returns and RDW_ALLCHILDREN includes the controls, so
    // callers need not run a message loop first.
    RedrawWindow(form.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    return form;
  }
};

TEST_F(LifetimeTest, DestroyingTheApplicationDestroysEveryWindow) {
  // Windows the thread already has are taken out of the list below, so only those of the two forms
  // are judged.
  const std::vector<HWND> before = ThreadWindows();
  FullForm();
  FullForm();
  std::vector<HWND> windows = ThreadWindows();
  std::erase_if(windows, [&](HWND hwnd) { return std::ranges::count(before, hwnd) > 0; });
  // With an empty list the loop below would check nothing and the test would pass.
  ASSERT_FALSE(windows.empty());
  app_.reset();
  std::vector<std::wstring> left;
  for (const HWND hwnd : windows) {
    wchar_t name[64] = L"";
    // Class names are gathered instead of a count, so a failure tells what kind of window
    // survived.
    if (IsWindow(hwnd) && GetClassNameW(hwnd, name, 64) > 0) left.push_back(name);
  }
  EXPECT_EQ(left, std::vector<std::wstring>{});
}

TEST_F(LifetimeTest, HandlersMayDestroyTheirOwnControls) {
  ui::TForm& form = FullForm();
  auto* text = new ui::TStaticText(&form);
  text->SetParent(&form);
  text->SetBounds(0, 0, 20, 20);
  text->OnClick = [text](ui::TObject*) { delete text; };
  const HWND textWindow = text->Handle();
  // Press and release both lie inside the 20 by 20 control, which makes them a click. SendMessageW
  // returns only after the handler has run, so the window can be checked at once.
  SendMessageW(textWindow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(1, 1));
  SendMessageW(textWindow, WM_LBUTTONUP, 0, MAKELPARAM(1, 1));
  EXPECT_FALSE(IsWindow(textWindow));

  auto* timer = new ui::TTimer(&form);
  timer->SetInterval(10);
  bool timerGone = false;
  timer->OnTimer = [&, timer](ui::TObject*) {
    delete timer;
    timerGone = true;
  };
  // Unlike the clicks, a tick cannot be had at once, so the test waits for it.
  EXPECT_TRUE(WaitUntil([&] { return timerGone; }, "the timer's tick"));

  auto* button = new ui::TButton(&form);
  button->SetParent(&form);
  button->SetBounds(0, 0, 20, 20);
  ui::TForm* doomed = &form;
  button->OnClick = [&doomed](ui::TObject*) {
    delete doomed;
    doomed = nullptr;
  };
  const HWND formWindow = form.Handle();
  // The click deletes the form that owns the button, so both go while the button's message is
  // still being handled.
  SendMessageW(button->Handle(), BM_CLICK, 0, 0);
  EXPECT_EQ(doomed, nullptr);
  EXPECT_FALSE(IsWindow(formWindow));
}

TEST_F(LifetimeTest, MessagesFromOutsideAreHarmless) {
  ui::TForm& form = FullForm();
  auto* text = new ui::TStaticText(&form);
  text->SetParent(&form);
  const HWND stale = text->Handle();
  delete text;
  const HWND hwnd = form.Handle();
  struct Case {
    const char* name;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
  };
  const Case cases[] = {
      {"command from a window that is gone", WM_COMMAND, 0, reinterpret_cast<LPARAM>(stale)},
      {"command from another window", WM_COMMAND, 0, reinterpret_cast<LPARAM>(GetDesktopWindow())},
      {"command from the form itself", WM_COMMAND, 0, reinterpret_cast<LPARAM>(hwnd)},
      {"drawing without a structure", WM_DRAWITEM, 0, 0},
      {"colours of a window that is gone", WM_CTLCOLORSTATIC, 0, reinterpret_cast<LPARAM>(stale)},
      {"colours of the application window", WM_CTLCOLOREDIT, 0,
       reinterpret_cast<LPARAM>(app_->Handle())},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The form must answer as the default window procedure does, which shows that it took none of
    // these messages for one of its controls.
    EXPECT_EQ(SendMessageW(hwnd, c.message, c.wParam, c.lParam),
              DefWindowProcW(hwnd, c.message, c.wParam, c.lParam));
  }
  SendMessageW(stale, WM_LBUTTONDOWN, MK_LBUTTON, 0);
  EXPECT_TRUE(IsWindow(hwnd));
}

TEST_F(LifetimeTest, HugeTextsAreReadInPieces) {
  ui::TForm& form = FullForm();
  auto* edit = new ui::TEdit(&form);
  edit->SetParent(&form);
  // 131072 characters, more than a 16-bit length can hold.
  const std::u16string huge(1 << 17, u'Ж');
  for (ui::TWinControl* control : std::initializer_list<ui::TWinControl*>{&form, edit}) {
    control->SetCaption(huge);
    // The size passed with WM_GETTEXT counts the terminating null, so 16 places give 15
    // characters.
    wchar_t piece[16];
    EXPECT_EQ(SendMessageW(control->Handle(), WM_GETTEXT, std::size(piece),
                           reinterpret_cast<LPARAM>(piece)),
              15);
    EXPECT_EQ(std::wstring(piece), std::wstring(15, L'Ж'));
  }
}

TEST_F(LifetimeTest, FormsLeaveNoGdiObjectsBehind) {
  const auto cycle = [&] { delete &FullForm(); };
  // The first round creates whatever is kept for later forms, so that it belongs to the baseline
  // and does not look like a leak.
  cycle();
  const int before = GdiObjectCount();
  ASSERT_GT(before, 0);
  // One object left by each form would put the count 50 above the baseline.
  for (int i = 0; i < 50; ++i) cycle();
  EXPECT_LE(GdiObjectCount(), before);
}

}  // namespace
}  // namespace win32_test
