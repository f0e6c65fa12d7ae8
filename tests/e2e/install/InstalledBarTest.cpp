// The installed bar while packages come and go, as tests/release/msi-install.sh
// runs it once it has installed the older of two packages of one build. The
// environment names them:
//   QUORBEL_E2E_PRODUCT        the installed quorbel.exe
//   QUORBEL_E2E_OLDER_MSI      the package installed
//   QUORBEL_E2E_NEWER_MSI      a package of a later version
//   QUORBEL_E2E_NEWER_VERSION  its version as the list of installed programs shows it
// With the bar running, the newer package replaces the older one: the bar
// ends with exit code 0 and starts again, and one entry of the newer version
// remains; the older package then refuses to replace the newer one, and
// leaves the bar and the entry alone; last the removal ends the bar and takes
// the entry.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "E2eSupport.h"
#include "InstalledProcesses.h"
#include "QuorbelWindows.h"

namespace {

using namespace std::chrono_literals;
using namespace quorbel::e2e;

constexpr auto kInstallTimeout = 180s;

std::wstring Variable(const wchar_t* name) {
  wchar_t value[MAX_PATH];
  const DWORD length = GetEnvironmentVariableW(name, value, MAX_PATH);
  return length == 0 || length >= MAX_PATH ? std::wstring() : std::wstring(value, length);
}

DWORD Msiexec(const std::vector<std::wstring>& arguments) {
  wchar_t system[MAX_PATH];
  EXPECT_NE(GetSystemDirectoryW(system, MAX_PATH), 0u);
  CompletedRun run;
  EXPECT_TRUE(RunToCompletion(std::filesystem::path(system) / L"msiexec.exe", arguments,
                              kInstallTimeout, run));
  return run.exitCode;
}

std::wstring StringValue(HKEY key, const wchar_t* name) {
  wchar_t text[256];
  DWORD size = sizeof text;
  if (RegGetValueW(key, nullptr, name, RRF_RT_REG_SZ, nullptr, text, &size) != ERROR_SUCCESS) {
    return {};
  }
  return text;
}

// The versions of the entries named Quorbel in the list of installed
// programs, per user and per machine, in both registry views.
std::vector<std::wstring> InstalledVersions() {
  std::map<std::wstring, std::wstring> entries;  // by product code
  for (const HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) {
    for (const REGSAM view : {KEY_WOW64_64KEY, KEY_WOW64_32KEY}) {
      HKEY list = nullptr;
      if (RegOpenKeyExW(root, L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall", 0,
                        KEY_READ | view, &list) != ERROR_SUCCESS) {
        continue;
      }
      wchar_t name[256];
      for (DWORD i = 0;; ++i) {
        DWORD length = 256;
        if (RegEnumKeyExW(list, i, name, &length, nullptr, nullptr, nullptr, nullptr) !=
            ERROR_SUCCESS) {
          break;
        }
        HKEY entry = nullptr;
        if (RegOpenKeyExW(list, name, 0, KEY_READ | view, &entry) != ERROR_SUCCESS) continue;
        // A key both views show is one entry.
        if (StringValue(entry, L"DisplayName") == L"Quorbel") {
          entries[name] = StringValue(entry, L"DisplayVersion");
        }
        RegCloseKey(entry);
      }
      RegCloseKey(list);
    }
  }
  std::vector<std::wstring> versions;
  for (const auto& [code, version] : entries) versions.push_back(version);
  return versions;
}

TEST(InstalledBar, IsReplacedWhileRunningAndRemovedWhileRunning) {
  const std::filesystem::path product = Variable(L"QUORBEL_E2E_PRODUCT");
  const std::wstring older = Variable(L"QUORBEL_E2E_OLDER_MSI");
  const std::wstring newer = Variable(L"QUORBEL_E2E_NEWER_MSI");
  const std::wstring newerVersion = Variable(L"QUORBEL_E2E_NEWER_VERSION");
  ASSERT_TRUE(!product.empty() && !older.empty() && !newer.empty() && !newerVersion.empty())
      << "QUORBEL_E2E_PRODUCT, _OLDER_MSI, _NEWER_MSI and _NEWER_VERSION must be set";

  LaunchedProcess bar(product);
  ASSERT_TRUE(bar.Started()) << bar.StartError();
  HWND barWindow = nullptr;
  ASSERT_TRUE(PassTheSplash(bar.Id(), kStartTimeout, barWindow));

  EXPECT_EQ(Msiexec({L"/i", newer, L"/qn"}), 0u);
  const std::optional<DWORD> code = bar.WaitForExit(kStartTimeout);
  ASSERT_TRUE(code.has_value()) << "the bar still runs after the upgrade";
  EXPECT_EQ(*code, 0u);
  std::vector<DWORD> restarted;
  ASSERT_TRUE(PollUntil(
      [&] {
        restarted = ProcessesRunning(product);
        return restarted.size() == 1 && VisibleAboutWindow(restarted.front()) != nullptr;
      },
      kStartTimeout, "the bar started again after the upgrade"));
  EXPECT_EQ(InstalledVersions(), std::vector<std::wstring>{newerVersion});

  EXPECT_NE(Msiexec({L"/i", older, L"/qn"}), 0u) << "the older package replaced the newer one";
  EXPECT_EQ(ProcessesRunning(product), restarted) << "the refused package touched the bar";
  EXPECT_EQ(InstalledVersions(), std::vector<std::wstring>{newerVersion});

  EXPECT_EQ(Msiexec({L"/x", newer, L"/qn"}), 0u);
  EXPECT_TRUE(ProcessesRunning(product).empty()) << "the bar runs on after its removal";
  EXPECT_FALSE(std::filesystem::exists(product));
  EXPECT_TRUE(InstalledVersions().empty());
}

}  // namespace
