// Timers and hints.
#include "Win32TestSupport.h"

#include <commctrl.h>

#include "ui/TTimer.h"

namespace win32_test {
namespace {

class TimerTest : public Win32Test {
 protected:
  // A timer on the application that counts its ticks.
  ui::TTimer& CountingTimer(unsigned interval, int& ticks) {
    auto* timer = new ui::TTimer(app_.get());
    timer->SetInterval(interval);
    timer->OnTimer = [&ticks](ui::TObject*) { ++ticks; };
    return *timer;
  }
};

TEST_F(TimerTest, FiresWhileEnabledAndStopsWhenDisabled) {
  int ticks = 0;
  int clockTicks = 0;
  ui::TTimer& timer = CountingTimer(20, ticks);
  ASSERT_TRUE(WaitUntil([&] { return ticks >= 3; }, "three ticks"));

  timer.SetEnabled(false);
  const int ticksWhenStopped = ticks;
  // A second timer of the same interval measures the time in which the first stays silent.
  CountingTimer(20, clockTicks);
  ASSERT_TRUE(WaitUntil([&] { return clockTicks >= 10; }, "ten ticks of the clock"));
  EXPECT_EQ(ticks, ticksWhenStopped);

  timer.SetEnabled(true);
  EXPECT_TRUE(WaitUntil([&] { return ticks > ticksWhenStopped; }, "a tick after enabling"));
}

TEST_F(TimerTest, IntervalChangeRestartsTheTimer) {
  int ticks = 0;
  ui::TTimer& timer = CountingTimer(600000, ticks);
  timer.SetInterval(20);
  EXPECT_TRUE(WaitUntil([&] { return ticks >= 2; }, "ticks at the new interval"));
}

// A timer that ends itself in its first tick gets no second one, and the
// message of a stopped timer that was already queued reaches no one.
TEST_F(TimerTest, ATimerEndedInItsOwnTickFiresNoMore) {
  int ticks = 0;
  auto* ending = new ui::TTimer(app_.get());
  ending->SetInterval(10);
  ending->OnTimer = [&ticks, ending](ui::TObject*) {
    ++ticks;
    delete ending;
  };
  int clockTicks = 0;
  CountingTimer(20, clockTicks);
  ASSERT_TRUE(WaitUntil([&] { return clockTicks >= 5; }, "five ticks of the clock"));
  EXPECT_EQ(ticks, 1);
}

// Timers are the thread's own: running them makes no window.
TEST_F(TimerTest, TimersMakeNoWindow) {
  const auto windowsOfThread = [] {
    std::size_t count = ThreadWindows().size();
    for (HWND hwnd = nullptr; (hwnd = FindWindowExW(HWND_MESSAGE, hwnd, nullptr, nullptr));) {
      if (GetWindowThreadProcessId(hwnd, nullptr) == GetCurrentThreadId()) ++count;
    }
    return count;
  };
  const std::size_t before = windowsOfThread();
  int ticks = 0;
  for (int i = 0; i < 3; ++i) CountingTimer(10, ticks);
  ASSERT_TRUE(WaitUntil([&] { return ticks >= 6; }, "ticks of three timers"));
  EXPECT_EQ(windowsOfThread(), before);
}

class TooltipTest : public Win32Test {
 protected:
  // The tooltip windows of the thread.
  static std::vector<HWND> Tooltips() {
    std::vector<HWND> tooltips;
    for (HWND hwnd : ThreadWindows()) {
      wchar_t name[64];
      GetClassNameW(hwnd, name, 64);
      if (lstrcmpiW(name, TOOLTIPS_CLASSW) == 0) tooltips.push_back(hwnd);
    }
    return tooltips;
  }

  static int ToolCount(HWND tooltip) {
    return static_cast<int>(SendMessageW(tooltip, TTM_GETTOOLCOUNT, 0, 0));
  }

  // The text of the tool for a window; empty when there is none.
  static std::wstring ToolText(HWND tooltip, HWND tool) {
    wchar_t text[1024] = L"";
    TTTOOLINFOW info{};
    info.cbSize = TTTOOLINFOW_V2_SIZE;
    info.hwnd = tool;
    info.uId = reinterpret_cast<UINT_PTR>(tool);
    info.lpszText = text;
    SendMessageW(tooltip, TTM_GETTEXTW, std::size(text), reinterpret_cast<LPARAM>(&info));
    return text;
  }
};

TEST_F(TooltipTest, ControlsThatShowHintsAreTools) {
  ui::TForm& form = ShownForm({100, 100, 300, 200}, ui::clWhite);
  auto* text = new ui::TStaticText(&form);
  text->SetParent(&form);
  auto* panel = new ui::TPanel(&form);
  panel->SetParent(&form);
  panel->SetHint(u"Панель");
  EXPECT_TRUE(Tooltips().empty()) << "no window of the form shows a hint yet";

  // The form's one tooltip window, once there is one.
  const auto tooltip = [] {
    const std::vector<HWND> tooltips = Tooltips();
    EXPECT_LE(tooltips.size(), 1u);
    return tooltips.empty() ? nullptr : tooltips.front();
  };
  struct Step {
    const char* name;
    std::function<void()> change;
    bool tooltipMade;
    std::wstring textHint;
    std::wstring panelHint;
  };
  const Step steps[] = {
      {"hint without ShowHint", [&] { text->SetHint(u"Щ — буква"); }, false, L"", L""},
      {"ShowHint", [&] { text->SetShowHint(true); }, true, L"Щ — буква", L""},
      {"new hint", [&] { text->SetHint(u"Ъ"); }, true, L"Ъ", L""},
      {"inherited ShowHint", [&] { form.SetShowHint(true); }, true, L"Ъ", L"Панель"},
      {"empty hint", [&] { text->SetHint(u""); }, true, L"", L"Панель"},
      {"hint again", [&] { text->SetHint(u"Ё"); }, true, L"Ё", L"Панель"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.change();
    const HWND shown = tooltip();
    EXPECT_EQ(shown != nullptr, step.tooltipMade);
    if (shown == nullptr) continue;
    EXPECT_EQ(ToolText(shown, text->Handle()), step.textHint);
    EXPECT_EQ(ToolText(shown, panel->Handle()), step.panelHint);
    EXPECT_EQ(ToolCount(shown),
              static_cast<int>(!step.textHint.empty()) + static_cast<int>(!step.panelHint.empty()));
  }
  const HWND shown = tooltip();
  ASSERT_NE(shown, nullptr);
  delete panel;
  EXPECT_EQ(ToolCount(shown), 1);
  delete &form;
  EXPECT_TRUE(Tooltips().empty());
}

// A window made on a form whose windows already exist, with its hint set
// before: it becomes a tool of the form's tooltip window, the one its
// first hint made.
TEST_F(TooltipTest, WindowsMadeLaterJoinTheFormsTooltip) {
  ui::TForm& form = ShownForm({100, 100, 300, 200}, ui::clWhite);
  form.SetShowHint(true);
  auto* first = new ui::TPanel(&form);
  first->SetHint(u"первая");
  first->SetParent(&form);
  auto* second = new ui::TStaticText(&form);
  second->SetHint(u"вторая");
  second->SetParent(&form);
  const std::vector<HWND> tooltips = Tooltips();
  ASSERT_EQ(tooltips.size(), 1u);
  EXPECT_EQ(ToolText(tooltips.front(), first->Handle()), L"первая");
  EXPECT_EQ(ToolText(tooltips.front(), second->Handle()), L"вторая");
  EXPECT_EQ(GetWindow(tooltips.front(), GW_OWNER), app_->Handle())
      << "owned by the application's window, so that the form can still be made topmost";
}

// Hints show over a form on the screen: the tools of a hidden form's windows
// wait for its showing, with the hint they have by then.
TEST_F(TooltipTest, HintsOfAHiddenFormWaitForItsShowing) {
  ui::TForm* form = nullptr;
  app_->CreateForm(form);
  form->SetBorderStyle(ui::TFormBorderStyle::bsNone);
  form->SetBounds(100, 100, 300, 200);
  form->SetShowHint(true);
  auto* panel = new ui::TPanel(form);
  panel->SetHint(u"до показа");
  panel->SetParent(form);
  auto* text = new ui::TStaticText(panel);
  text->SetParent(panel);
  text->SetHint(u"внутри");
  ASSERT_NE(text->Handle(), nullptr);
  EXPECT_TRUE(Tooltips().empty());

  form->Show();
  std::vector<HWND> tooltips = Tooltips();
  ASSERT_EQ(tooltips.size(), 1u);
  EXPECT_EQ(ToolText(tooltips.front(), panel->Handle()), L"до показа");
  EXPECT_EQ(ToolText(tooltips.front(), text->Handle()), L"внутри") << "a window within a window";

  form->Hide();
  panel->SetHint(u"после");
  text->SetHint(u"");
  form->Show();
  tooltips = Tooltips();
  ASSERT_EQ(tooltips.size(), 1u);
  EXPECT_EQ(ToolText(tooltips.front(), panel->Handle()), L"после");
  EXPECT_EQ(ToolText(tooltips.front(), text->Handle()), L"");
  EXPECT_EQ(ToolCount(tooltips.front()), 1);
}

}  // namespace
}  // namespace win32_test
