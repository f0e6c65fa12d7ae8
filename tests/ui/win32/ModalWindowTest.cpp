// Showing a form modally with real windows: the other windows are disabled
// meanwhile and active again afterwards; the application's icon.
#include "Win32TestSupport.h"

#include "ui/TTimer.h"

namespace win32_test {
namespace {

// Closes a window unless told in time that it need not.
struct Watchdog {
  HWND window;
  HANDLE done;

  static DWORD WINAPI Run(void* parameter) {
    const auto& self = *static_cast<Watchdog*>(parameter);
    if (WaitForSingleObject(self.done, 5000) == WAIT_TIMEOUT) {
      PostMessageW(self.window, WM_CLOSE, 0, 0);
    }
    return 0;
  }
};

class ModalWindowTest : public Win32Test {
 protected:
  ui::TForm& owner_ = ShownForm({100, 100, 300, 200}, ui::clWhite);
  ui::TForm& dialog_ = ShownForm({150, 150, 350, 250}, ui::clBlack);
};

TEST_F(ModalWindowTest, TheOtherWindowsWaitUntilTheModalWindowCloses) {
  dialog_.Hide();
  SetActiveWindow(owner_.Handle());
  int closes = 0;
  dialog_.OnClose = [&](ui::TObject*, ui::TCloseAction&) { ++closes; };
  bool ownerEnabled = true;
  bool dialogVisible = false;
  auto* timer = new ui::TTimer(&dialog_);
  timer->SetInterval(50);
  timer->OnTimer = [&](ui::TObject*) {
    timer->SetEnabled(false);
    ownerEnabled = IsWindowEnabled(owner_.Handle()) != FALSE;
    dialogVisible = IsWindowVisible(dialog_.Handle()) != FALSE;
    // The caption's close box.
    PostMessageW(dialog_.Handle(), WM_CLOSE, 0, 0);
  };
  EXPECT_EQ(dialog_.ShowModal(), ui::mrCancel);
  EXPECT_FALSE(ownerEnabled);
  EXPECT_TRUE(dialogVisible);
  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(IsWindowEnabled(owner_.Handle()));
  EXPECT_FALSE(IsWindowVisible(dialog_.Handle()));
  EXPECT_EQ(GetActiveWindow(), owner_.Handle());
}

TEST_F(ModalWindowTest, TerminatingTheApplicationEndsTheModalLoop) {
  dialog_.Hide();
  auto* timer = new ui::TTimer(&dialog_);
  timer->SetInterval(50);
  timer->OnTimer = [&](ui::TObject*) {
    timer->SetEnabled(false);
    app_->Terminate();
  };
  EXPECT_EQ(dialog_.ShowModal(), ui::mrCancel);
  EXPECT_TRUE(IsWindowEnabled(owner_.Handle()));
  MSG quit;
  EXPECT_TRUE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE))
      << "the quit message is left for the main loop";
}

// A quit message that another program posts ends the modal showing and the
// application with it, and stays for the main loop with its exit code. A
// posted close comes before it, so the modal loop ends even where the quit
// message kept it spinning.
TEST_F(ModalWindowTest, AQuitMessageFromOutsideEndsTheModalLoopAndTheApplication) {
  dialog_.Hide();
  auto* timer = new ui::TTimer(&dialog_);
  timer->SetInterval(50);
  timer->OnTimer = [&](ui::TObject*) {
    timer->SetEnabled(false);
    PostThreadMessageW(GetCurrentThreadId(), WM_QUIT, 7, 0);
  };
  Watchdog watchdog{dialog_.Handle(), CreateEventW(nullptr, TRUE, FALSE, nullptr)};
  const HANDLE thread = CreateThread(nullptr, 0, Watchdog::Run, &watchdog, 0, nullptr);
  ASSERT_NE(thread, nullptr);

  const ui::TModalResult result = dialog_.ShowModal();
  SetEvent(watchdog.done);
  WaitForSingleObject(thread, INFINITE);
  CloseHandle(thread);
  CloseHandle(watchdog.done);

  EXPECT_EQ(result, ui::mrCancel);
  EXPECT_TRUE(app_->Terminated());
  MSG quit;
  ASSERT_TRUE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(quit.wParam, 7u);
}

TEST_F(ModalWindowTest, TheApplicationsIconIsTheIconOfItsWindows) {
  const ui::TIcon icon = app_->Icon();
  EXPECT_NE(icon.Handle, nullptr);
  EXPECT_EQ(icon.Handle, reinterpret_cast<HICON>(GetClassLongPtrW(owner_.Handle(), GCLP_HICON)));
  EXPECT_EQ(icon.Size.cx, GetSystemMetrics(SM_CXICON));
  EXPECT_EQ(icon.Size.cy, GetSystemMetrics(SM_CYICON));
}

}  // namespace
}  // namespace win32_test
