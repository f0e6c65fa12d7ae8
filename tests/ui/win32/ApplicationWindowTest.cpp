// The application's window: title, ownership, the message loop,
// minimising, activation among applications, the end of the session; the
// screen and its cursor.
#include "Win32TestSupport.h"

#include "ui/TTimer.h"

namespace win32_test {
namespace {

// Drives a real application window and real forms with Win32 calls, then checks both the toolkit's
// own state and what the window system reports. The tests share the inherited app_ and backend_
// and get visible forms from ShownForm. Messages sent with SendMessageW are handled before the
// call returns, so their effects are checked at once; activation and the return of forms after a
// restore are waited for with WaitUntil. ForeignWindow runs a second thread with a window of its
// own, to take the activation away and give it back.
class ApplicationWindowTest : public Win32Test {};

// A window of another thread, which counts as another application: activating
// it deactivates ours.
class ForeignWindow {
 public:
  // Waits until Run has signalled the event, so Handle() can be used as soon as the object exists.
  // The event has to exist before the thread starts, which is why it is made in the initialiser
  // list. Run signals even when the window could not be created, so the wait still ends, with
  // hwnd_ null.
  ForeignWindow() : created_(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {
    thread_ = CreateThread(nullptr, 0, Run, this, 0, &threadId_);
    WaitForSingleObject(created_, INFINITE);
  }
  ForeignWindow(const ForeignWindow&) = delete;
  ForeignWindow& operator=(const ForeignWindow&) = delete;
  ~ForeignWindow() {
    // The thread already has a message queue, because it created a window before the constructor
    // returned, so the quit can be posted to it. Windows destroys the thread's window when the
    // thread ends. The wait comes before the handles are closed, since Run uses created_ through
    // self.
    PostThreadMessageW(threadId_, WM_QUIT, 0, 0);
    WaitForSingleObject(thread_, INFINITE);
    CloseHandle(thread_);
    CloseHandle(created_);
  }
  HWND Handle() const { return hwnd_; }

 private:
  // Creates the window and dispatches its messages on the same thread, because Windows delivers a
  // window's messages to the thread that created it. The loop ends when GetMessageW returns 0 for
  // the WM_QUIT of the destructor.
  static DWORD WINAPI Run(void* parameter) {
    auto* self = static_cast<ForeignWindow*>(parameter);
    // The handle is stored before SetEvent; in the other order the constructor could return with
    // hwnd_ still null.
    self->hwnd_ = CreateWindowExW(0, L"STATIC", L"foreign", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 600,
                                  500, 200, 100, nullptr, nullptr, nullptr, nullptr);
    SetEvent(self->created_);
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) DispatchMessageW(&msg);
    return 0;
  }

  HANDLE created_;
  HANDLE thread_ = nullptr;
  HWND hwnd_ = nullptr;
  DWORD threadId_ = 0;
};

TEST_F(ApplicationWindowTest, OwnsTheFormsWithoutSizeAndCarriesTheTitle) {
  ui::TForm& form = ShownForm({100, 100, 300, 200}, ui::clWhite);
  const HWND app = app_->Handle();
  app_->SetTitle(u"Заголовок — 2");
  wchar_t title[64];
  GetWindowTextW(app, title, 64);
  EXPECT_STREQ(title, L"Заголовок — 2");
  RECT rect;
  GetWindowRect(app, &rect);
  EXPECT_EQ(rect.right - rect.left, 0);
  EXPECT_EQ(rect.bottom - rect.top, 0);
  // Windows hides an owned window while its owner is minimised and keeps it above the owner.
  EXPECT_EQ(GetWindow(form.Handle(), GW_OWNER), app);
}

TEST_F(ApplicationWindowTest, RunShowsTheWindowsAndEndsOnTerminate) {
  ui::TForm* main = nullptr;
  app_->CreateForm(main);
  bool shown = false;
  auto* timer = new ui::TTimer(app_.get());
  timer->SetInterval(10);
  // Runs from within Run, whose loop would otherwise not end. The handler records the visibility
  // before it terminates the application; the locals it captures by reference outlive the call of
  // Run.
  timer->OnTimer = [&](ui::TObject*) {
    shown = IsWindowVisible(app_->Handle()) && IsWindowVisible(main->Handle());
    app_->Terminate();
  };
  app_->Run();
  EXPECT_TRUE(shown);
  EXPECT_TRUE(app_->Terminated());
}

TEST_F(ApplicationWindowTest, ProcessMessagesHandlesPendingMessagesAndLeavesTheQuit) {
  ui::TForm& main = ShownForm({100, 100, 300, 200}, ui::clWhite);
  ui::TForm& other = ShownForm({100, 300, 300, 400}, ui::clWhite);
  PostMessageW(other.Handle(), WM_CLOSE, 0, 0);
  // Windows hands out the quit after the other posted messages, so ProcessMessages meets WM_CLOSE
  // first. It must then leave the quit, with its exit code 7, for the loop outside it.
  PostQuitMessage(7);
  app_->ProcessMessages();
  EXPECT_FALSE(other.Visible());
  EXPECT_TRUE(main.Visible());
  MSG msg;
  // An assertion, because msg is not filled in when no quit is waiting. PM_REMOVE also keeps the
  // quit from reaching whatever runs next on this thread.
  ASSERT_TRUE(PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(msg.wParam, 7u);
}

// What the restart manager sends to close a program whose files an
// installation replaces, and Windows at the end of the session: the program
// agrees, and ends once the session does end, not when it goes on.
TEST_F(ApplicationWindowTest, EndsWhenTheSessionEndsOrTheRestartManagerClosesIt) {
  ShownForm({100, 100, 300, 200}, ui::clWhite);
  const HWND app = app_->Handle();
  // A nonzero answer means agreement. It must not end the program yet, which the checks after the
  // next message confirm.
  EXPECT_NE(SendMessageW(app, WM_QUERYENDSESSION, 0, ENDSESSION_CLOSEAPP), 0);
  // FALSE says that the session goes on after all, so there must be neither termination nor a quit
  // in the queue.
  SendMessageW(app, WM_ENDSESSION, FALSE, ENDSESSION_CLOSEAPP);
  EXPECT_FALSE(app_->Terminated());
  MSG msg;
  EXPECT_FALSE(PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE));
  SendMessageW(app, WM_ENDSESSION, TRUE, ENDSESSION_CLOSEAPP);
  EXPECT_TRUE(app_->Terminated());
  // Terminated() alone would not wake a loop that waits for messages, so a quit must be queued
  // too. It is removed here to leave the thread's queue without it.
  EXPECT_TRUE(PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE))
      << "the message loop goes on";
}

TEST_F(ApplicationWindowTest, FormsDisappearWithTheMinimisedApplication) {
  struct Case {
    const char* name;
    std::function<void()> minimize;
    std::function<void()> restore;
  };
  const Case cases[] = {
      {"Minimize, restored from the taskbar", [&] { app_->Minimize(); },
       [&] { SendMessageW(app_->Handle(), WM_SYSCOMMAND, SC_RESTORE, 0); }},
      {"minimised from the taskbar, restored by a program",
       [&] { SendMessageW(app_->Handle(), WM_SYSCOMMAND, SC_MINIMIZE, 0); },
       [&] { ShowWindow(app_->Handle(), SW_RESTORE); }},
  };
  ui::TForm& form = ShownForm({100, 100, 300, 200}, ui::clWhite);
  ui::TForm& hidden = ShownForm({100, 300, 300, 400}, ui::clWhite);
  // Restoring must bring back the forms that were visible before and leave this one hidden.
  hidden.Hide();
  // The cases use the same windows one after the other, so the second starts from the state that
  // the first one restored.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.minimize();
    EXPECT_TRUE(IsIconic(app_->Handle()));
    EXPECT_FALSE(IsWindowVisible(form.Handle()));
    c.restore();
    EXPECT_FALSE(IsIconic(app_->Handle()));
    EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(form.Handle()) != FALSE; }, "the form"));
    EXPECT_FALSE(IsWindowVisible(hidden.Handle()));
  }
}

TEST_F(ApplicationWindowTest, ActivationAmongApplicationsFiresOncePerChange) {
  // 'A' for OnActivate, 'D' for OnDeactivate. Every top-level window of the
  // thread receives WM_ACTIVATEAPP; the application reports each change once.
  std::string events;
  // The handlers are set before either window exists, so changes caused by the windows appearing
  // are logged as well.
  app_->OnActivate = [&](ui::TObject*) { events += 'A'; };
  app_->OnDeactivate = [&](ui::TObject*) { events += 'D'; };
  // Created first: a new window takes the activation when it appears.
  ForeignWindow other;
  ui::TForm& form = ShownForm({100, 100, 300, 200}, ui::clWhite);
  int formActivations = 0;
  // Set after the form is shown, so its first activation is not counted.
  form.OnActivate = [&](ui::TObject*) { ++formActivations; };
  // Each switch waits for its own letter before the next one starts; otherwise quick changes could
  // merge.
  for (const auto& [window, last] : {std::pair{form.Handle(), 'A'}, std::pair{other.Handle(), 'D'},
                                     std::pair{form.Handle(), 'A'}}) {
    SetForegroundWindow(window);
    ASSERT_TRUE(WaitUntil([&] { return !events.empty() && events.back() == last; },
                          std::string("the application's event ") + last));
  }
  EXPECT_EQ(events.find("AA"), std::string::npos) << events;
  EXPECT_EQ(events.find("DD"), std::string::npos) << events;
  // A search instead of a comparison with the whole log, because the windows' creation may add
  // events in front: "DADA" passes, while "AADA" fails for its "AA".
  EXPECT_NE(events.find("ADA"), std::string::npos) << events;
  // Coming back from another application does not make the form active anew.
  EXPECT_EQ(formActivations, 0);
}

TEST_F(ApplicationWindowTest, ScreenMetricsAreTheScreens) {
  const HDC screen = GetDC(nullptr);
  EXPECT_EQ(backend_.ScreenPixelsPerInch(), GetDeviceCaps(screen, LOGPIXELSY));
  ReleaseDC(nullptr, screen);
  RECT work;
  // Gives the work area of the primary monitor, so the rectangle at (10, 10) has to lie on that
  // monitor, and it has to be the nearest one to (-500, -500).
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  EXPECT_EQ(backend_.WorkAreaFor({10, 10, 50, 50}), ToTRect(work));
  // A rectangle off every monitor belongs to the nearest one.
  EXPECT_EQ(backend_.WorkAreaFor({-500, -500, -400, -400}), ToTRect(work));
}

TEST_F(ApplicationWindowTest, ScreenCursorShowsOverEveryWindow) {
  ui::TForm& form = ShownForm({100, 100, 300, 200}, ui::clWhite);
  auto* text = new ui::TStaticText(&form);
  text->SetParent(&form);
  auto* panel = new ui::TPanel(&form);
  panel->SetParent(&form);
  const HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW);
  const std::pair<ui::TCursor, HCURSOR> cases[] = {
      {ui::crHourGlass, LoadCursorW(nullptr, IDC_WAIT)},
      {ui::crHandPoint, LoadCursorW(nullptr, IDC_HAND)},
      {ui::crDefault, arrow},
  };
  // crDefault comes last, so it also shows that an earlier screen cursor is undone.
  for (const auto& [cursor, shown] : cases) {
    app_->SetScreenCursor(cursor);
    for (const HWND hwnd : {app_->Handle(), form.Handle(), text->Handle(), panel->Handle()}) {
      SCOPED_TRACE(cursor);
      // Starts from a cursor other than the expected one, so GetCursor can match only if
      // WM_SETCURSOR changed it: the arrow before the hourglass and the hand, none before the
      // arrow.
      SetCursor(cursor == ui::crDefault ? nullptr : arrow);
      SendMessageW(hwnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(hwnd),
                   MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
      EXPECT_EQ(GetCursor(), shown);
    }
  }
}

}  // namespace
}  // namespace win32_test
