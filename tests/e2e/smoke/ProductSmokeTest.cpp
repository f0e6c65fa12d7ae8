// The product as a user meets it, from its start to Esc: quorbel.exe, which
// may be a build for another processor than this test's (the 32-bit product
// read by a 64-bit test, under the same wineserver), named by the
// environment variable QUORBEL_E2E_PRODUCT. It passes its splash, types я
// into Wine's Notepad on a click, drops а onto a program that takes dropped
// text, and ends with the exit code 0 on Esc.
//
// The bar runs with the Russian locale, whose ANSI code page (1251) has а as
// the byte E0.
//
// Where the kernel runs no 32-bit x86 code, 32-bit Wine runs under
// qemu-i386, and there a 32-bit process that took part in an OLE drag
// between processes is killed by the emulator ("qemu: uncaught target signal
// 11", no Windows exception before it): a minimal drag source of a few lines
// ends the same way. Its exit code is then the emulator's, not the program's,
// so under qemu the test checks that Esc ends the program and reports the
// code; everywhere else the code must be 0.

#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "DeliveryBar.h"
#include "E2eSupport.h"
#include "Inspector.h"
#include "LeftBehind.h"
#include "QuorbelWindows.h"
#include "SpyLog.h"
#include "SpyWindow.h"
#include "XInput.h"

namespace {

using namespace std::chrono_literals;
using namespace quorbel::e2e;
namespace inspect = quorbel::inspect;
namespace spy = quorbel::e2e::spy;
namespace x = quorbel::e2e::x;

constexpr std::size_t kA = 0;  // the cell а, counted from 0
// Steps of the pointer on its way, so that the drag loop sees it move.
constexpr int kSteps = 4;

// Whether the program's 32-bit code is emulated: it is a 32-bit process and
// the environment found that 32-bit code runs through qemu-i386.
bool EmulatedBy32BitQemu(HANDLE process) {
  BOOL wow64 = FALSE;
  if (sizeof(void*) == 8 && (!IsWow64Process(process, &wow64) || !wow64)) return false;
  return ThirtyTwoBitCodeIsEmulated();
}

// The program under test; by default the quorbel.exe of this test's own build.
std::filesystem::path ProductPath() {
  wchar_t named[MAX_PATH];
  const DWORD length = GetEnvironmentVariableW(L"QUORBEL_E2E_PRODUCT", named, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return NextToThisProgram(L"..\\..\\src\\quorbel.exe");
  return std::filesystem::path(named);
}

class Product : public DeliveryBar {
 protected:
  void SetUp() override {
    EndProgramsLeftBehind();
    launch_.unixLocale = L"ru_RU.UTF-8";
    process_ =
        std::make_unique<LaunchedProcess>(ProductPath(), std::vector<std::wstring>{}, launch_);
    ASSERT_TRUE(process_->Started()) << process_->StartError();
    ASSERT_TRUE(PassTheSplash(process_->Id(), kStartTimeout, bar_));
    app_ = GetWindow(bar_, GW_OWNER);
    ASSERT_NE(app_, nullptr);
    ASSERT_EQ(CellTexts().size(), 36u);
  }

  testing::AssertionResult Glide(POINT from, POINT to) const {
    for (int step = 1; step <= kSteps; ++step) {
      const POINT p{from.x + (to.x - from.x) * step / kSteps,
                    from.y + (to.y - from.y) * step / kSteps};
      if (testing::AssertionResult moved = x::MoveTo(p); !moved) return moved;
    }
    return testing::AssertionSuccess();
  }
};

TEST_F(Product, TypesIntoNotepadDropsOntoAnotherProgramAndEndsWithEscape) {
  {
    LaunchedProcess notepad(L"notepad.exe");
    ASSERT_TRUE(notepad.Started()) << notepad.StartError();
    HWND editor = nullptr;
    ASSERT_TRUE(WaitForTopLevelWindow(notepad.Id(), kStartTimeout, editor));
    const HWND edit = FindWindowExW(editor, nullptr, L"Edit", nullptr);
    ASSERT_NE(edit, nullptr);
    ASSERT_TRUE(PlaceBesideBar(editor));
    ASSERT_TRUE(MakeLastForeground(editor));
    ASSERT_TRUE(x::Click(CellCentre(kYa)));
    EXPECT_TRUE(
        PollUntil([&] { return inspect::TextOf(edit) == L"я"; }, kReactionTimeout, "я in Notepad"))
        << "Notepad holds \"" << ToUtf8(inspect::TextOf(edit)) << "\"";
  }

  SpyWindow target;
  ASSERT_TRUE(target.OpenDropSpy());
  ASSERT_TRUE(PlaceBesideBar(target.Window()));
  const POINT a = CellCentre(kA);
  ASSERT_TRUE(x::MoveTo(a));
  ASSERT_TRUE(x::ButtonDown());
  ASSERT_TRUE(Glide(a, Centre(WindowRect(target.Window()))));
  std::string line;
  ASSERT_TRUE(target.WaitForLine(0, spy::kDragEnterLine, line));
  ASSERT_TRUE(x::ButtonUp());
  ASSERT_TRUE(target.WaitForLine(0, spy::kDropLine, line));
  EXPECT_EQ(line,
            std::string(spy::kDropLine) + " CF_UNICODETEXT 30 04 00 00 CF_TEXT E0 00 effect 1");

  ASSERT_TRUE(x::Activate(bar_));
  ASSERT_TRUE(x::Key(L"Escape"));
  if (!EmulatedBy32BitQemu(process_->Handle())) {
    EXPECT_TRUE(WaitForExitCode0());
    return;
  }
  const std::optional<DWORD> code = process_->WaitForExit(kReactionTimeout);
  ASSERT_TRUE(code.has_value()) << "the program still runs after Esc";
  std::cout << "The program ended on Esc with the exit code " << *code
            << "; under qemu-i386 the emulator may end a process that took part in a drag"
               " between processes itself, so the code is not checked here.\n";
}

}  // namespace
