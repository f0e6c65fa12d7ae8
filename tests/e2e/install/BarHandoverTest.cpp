// bar_handover.exe, which the installer runs around the files it replaces or
// removes, against the real quorbel.exe: the bar ends when asked the way the
// restart manager asks (WM_QUERYENDSESSION, then WM_ENDSESSION with
// ENDSESSION_CLOSEAPP), with exit code 0; the marker file says whether a bar
// ran, and restart starts one only where it did. A program that does not end
// when asked makes close fail, so that the installation stops. On removal it
// deletes the Run value the bar's menu item writes and, when asked, the
// bar's settings, and nothing else.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "E2eSupport.h"
#include "InstalledProcesses.h"
#include "QuorbelWindows.h"

namespace {

using namespace std::chrono_literals;
using namespace quorbel::e2e;

constexpr auto kHandoverTimeout = 60s;

std::filesystem::path Product() {
  return NextToThisProgram(L"..\\..\\src\\quorbel.exe");
}

std::filesystem::path Handover() {
  return NextToThisProgram(L"..\\..\\packaging\\msi\\bar_handover.exe");
}

class BarHandover : public testing::Test {
 protected:
  void SetUp() override {
    marker_ = NewLogPath(L"restart-marker");
    std::filesystem::remove(marker_);
  }
  void TearDown() override { std::filesystem::remove(marker_); }

  DWORD Run(const std::vector<std::wstring>& arguments) const {
    CompletedRun run;
    EXPECT_TRUE(RunToCompletion(Handover(), arguments, kHandoverTimeout, run));
    return run.exitCode;
  }

  std::filesystem::path marker_;
};

TEST_F(BarHandover, ClosesTheRunningBarAndStartsItAgain) {
  LaunchedProcess bar(Product());
  ASSERT_TRUE(bar.Started()) << bar.StartError();
  HWND barWindow = nullptr;
  ASSERT_TRUE(PassTheSplash(bar.Id(), kStartTimeout, barWindow));

  EXPECT_EQ(Run({L"close", Product().wstring(), marker_.wstring()}), 0u);
  const std::optional<DWORD> code = bar.WaitForExit(kStartTimeout);
  ASSERT_TRUE(code.has_value()) << "the bar still runs after close";
  EXPECT_EQ(*code, 0u);
  EXPECT_TRUE(std::filesystem::exists(marker_)) << "close did not note that a bar ran";

  EXPECT_EQ(Run({L"restart", Product().wstring(), marker_.wstring()}), 0u);
  EXPECT_FALSE(std::filesystem::exists(marker_));
  std::vector<DWORD> started;
  ASSERT_TRUE(PollUntil(
      [&] {
        started = ProcessesRunning(Product());
        return started.size() == 1 && VisibleAboutWindow(started.front()) != nullptr;
      },
      kStartTimeout, "the bar started again, showing its About window"));

  // The bar ends when asked on its About window too, before its bar exists.
  EXPECT_EQ(Run({L"close", Product().wstring()}), 0u);
  EXPECT_TRUE(PollUntil([&] { return ProcessesRunning(Product()).empty(); }, kStartTimeout,
                        "the started bar to end"));
}

TEST_F(BarHandover, WithoutARunningBarLeavesNoMarkerAndStartsNothing) {
  {
    const HANDLE stale = CreateFileW(marker_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                     FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(stale, INVALID_HANDLE_VALUE);
    CloseHandle(stale);
  }
  EXPECT_EQ(Run({L"close", Product().wstring(), marker_.wstring()}), 0u);
  EXPECT_FALSE(std::filesystem::exists(marker_)) << "a marker of an earlier run was kept";
  EXPECT_EQ(Run({L"restart", Product().wstring(), marker_.wstring()}), 0u);
  EXPECT_TRUE(ProcessesRunning(Product()).empty()) << "restart started a bar that had not run";
}

// Notepad stays when asked to end the session's applications: close gives up
// after its wait and fails, and the program is left running; the
// installation that stops there will restart nothing.
TEST_F(BarHandover, FailsWhereTheProgramDoesNotEnd) {
  wchar_t system[MAX_PATH];
  ASSERT_NE(GetSystemDirectoryW(system, MAX_PATH), 0u);
  const std::filesystem::path notepad = std::filesystem::path(system) / L"notepad.exe";
  LaunchedProcess editor(notepad);
  ASSERT_TRUE(editor.Started()) << editor.StartError();
  HWND window = nullptr;
  ASSERT_TRUE(WaitForTopLevelWindow(editor.Id(), kStartTimeout, window));
  EXPECT_EQ(Run({L"close", notepad.wstring(), marker_.wstring()}), 1u);
  EXPECT_TRUE(editor.Running());
  EXPECT_FALSE(std::filesystem::exists(marker_)) << "a failed close left a marker to restart";
}

constexpr wchar_t kRunKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr wchar_t kSettingsKey[] = L"Software\\Quorbel";
constexpr wchar_t kSettingsKept[] = L"Software\\QuorbelKeptByTheHandoverTest";

bool ValueExists(const wchar_t* key, const wchar_t* name) {
  return RegGetValueW(HKEY_CURRENT_USER, key, name, RRF_RT_ANY, nullptr, nullptr, nullptr) ==
         ERROR_SUCCESS;
}

bool KeyExists(const wchar_t* key) {
  HKEY opened = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, key, 0, KEY_READ, &opened) != ERROR_SUCCESS) return false;
  RegCloseKey(opened);
  return true;
}

bool SetString(const wchar_t* key, const wchar_t* name, const std::wstring& text) {
  return RegSetKeyValueW(HKEY_CURRENT_USER, key, name, REG_SZ, text.c_str(),
                         static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
}

// The settings other tests left are put aside for this test and back after it.
class BarHandoverForget : public BarHandover {
 protected:
  void SetUp() override {
    BarHandover::SetUp();
    RegDeleteTreeW(HKEY_CURRENT_USER, kSettingsKept);
    if (KeyExists(kSettingsKey)) {
      HKEY kept = nullptr;
      ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, kSettingsKept, 0, nullptr, 0, KEY_ALL_ACCESS,
                                nullptr, &kept, nullptr),
                ERROR_SUCCESS);
      ASSERT_EQ(RegCopyTreeW(HKEY_CURRENT_USER, kSettingsKey, kept), ERROR_SUCCESS);
      RegCloseKey(kept);
      saved_ = true;
    }
  }
  void TearDown() override {
    RegDeleteTreeW(HKEY_CURRENT_USER, kSettingsKey);
    RegDeleteKeyValueW(HKEY_CURRENT_USER, kRunKey, L"Quorbel");
    RegDeleteKeyValueW(HKEY_CURRENT_USER, kRunKey, L"QuorbelNeighbour");
    if (saved_) {
      HKEY settings = nullptr;
      RegCreateKeyExW(HKEY_CURRENT_USER, kSettingsKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                      &settings, nullptr);
      RegCopyTreeW(HKEY_CURRENT_USER, kSettingsKept, settings);
      RegCloseKey(settings);
      RegDeleteTreeW(HKEY_CURRENT_USER, kSettingsKept);
    }
    BarHandover::TearDown();
  }
  bool saved_ = false;
};

TEST_F(BarHandoverForget, DeletesTheRunValueAndTheSettingsAndNothingElse) {
  const std::wstring quoted = L"\"" + Product().wstring() + L"\"";
  ASSERT_TRUE(SetString(kRunKey, L"Quorbel", quoted));
  ASSERT_TRUE(SetString(kRunKey, L"QuorbelNeighbour", quoted));
  ASSERT_TRUE(SetString(kSettingsKey, L"Size", L"24"));
  ASSERT_TRUE(SetString((std::wstring(kSettingsKey) + L"\\Deeper").c_str(), L"Kept", L"no"));

  EXPECT_EQ(Run({L"forget-run"}), 0u);
  EXPECT_FALSE(ValueExists(kRunKey, L"Quorbel"));
  EXPECT_TRUE(ValueExists(kRunKey, L"QuorbelNeighbour"));
  EXPECT_TRUE(KeyExists(kSettingsKey)) << "forget-run deleted the settings";

  EXPECT_EQ(Run({L"forget-settings"}), 0u);
  EXPECT_FALSE(KeyExists(kSettingsKey));
  EXPECT_TRUE(ValueExists(kRunKey, L"QuorbelNeighbour"));

  // Nothing left to delete is no failure: the installation goes on.
  EXPECT_EQ(Run({L"forget-run"}), 0u);
  EXPECT_EQ(Run({L"forget-settings"}), 0u);
}

TEST_F(BarHandover, RefusesWrongArguments) {
  for (const std::vector<std::wstring>& arguments : {std::vector<std::wstring>{},
                                                     {L"close"},
                                                     {L"restart", Product().wstring()},
                                                     {L"open", Product().wstring()},
                                                     {L"forget-run", L"extra"}}) {
    EXPECT_EQ(Run(arguments), 2u) << "arguments: " << arguments.size();
  }
}

}  // namespace
