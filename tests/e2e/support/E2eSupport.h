// Helpers for the Windows-side end-to-end test drivers: launching the
// programs under test, waiting for them without fixed sleeps, and choosing
// the regional and display settings they start with.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Heartbeat.h"
#include "Utf8.h"

namespace quorbel::e2e {

// How long a program started by a test may take to show its first window (or
// to end, where ending is what it does at its start). A bound, not a
// measure: a start that takes longer only makes a failing test fail later.
inline constexpr std::chrono::seconds kStartTimeout{60};

// Every timeout given to these helpers is multiplied by the environment
// variable QUORBEL_E2E_TIME_SCALE when it is set, for hosts where Wine runs
// slower than usual; otherwise, where 32-bit code runs through qemu-i386, by
// QUORBEL_E2E_EMULATED_TIME_SCALE (which the 32-bit build's tests set).
// Scaled gives a duration so multiplied, for a bound of the test's own that
// follows the product's clock (its timers fire late where it runs slowly).
std::chrono::milliseconds Scaled(std::chrono::milliseconds timeout);

// Whether this machine runs 32-bit x86 code through qemu-i386, as the test
// environment found at its start (QUORBEL_E2E_I386).
bool ThirtyTwoBitCodeIsEmulated();

// Calls condition until it holds or timeout passes, handling the calling
// thread's messages in between. The failure names what was awaited.
testing::AssertionResult PollUntil(const std::function<bool()>& condition,
                                   std::chrono::milliseconds timeout, std::string_view what);

// The lines of a text file that another program writes, as far as it has
// written them; none when the file is not there.
std::vector<std::string> ReadLines(const std::filesystem::path& file);

// Variables added to, or replacing those of, the environment a program inherits.
using EnvironmentVariables = std::vector<std::pair<std::wstring, std::wstring>>;

struct LaunchOptions {
  EnvironmentVariables environment;
  // The Unix locale the program runs in, such as L"fr_FR.UTF-8"; empty to
  // inherit. Wine gives a process the Windows user locale that matches its
  // Unix locale, which must be installed on the host (locale -a).
  std::wstring unixLocale;
  // Where the program's standard output and standard error go, when the
  // output is set; must be inheritable. The errors go to this program's own
  // standard error unless set.
  HANDLE standardOutput = nullptr;
  HANDLE standardError = nullptr;
};

// Calls create, which starts a program with CreateProcessW, and calls it once
// more when it fails with ERROR_INTERNAL_ERROR: Wine's answer when the new
// process's Unix side ended before it registered with the wineserver, which
// is before any code of the program ran. The second try is recorded for the
// watch (RecordRetry), described naming the program. On failure the last
// error is create's.
bool CreateWithOneRetry(const std::function<bool()>& create, const std::string& described);

// A running program; ended when the object goes away if it still runs then.
//
// Wine sets up a process's locale from the Unix environment it starts with,
// and CreateProcessW passes the parent's Unix environment on unchanged: the
// Windows environment block does not reach it. So a program with a
// unixLocale is started from the Unix side, through env(1) and the Wine
// loader, and adopted once it appears among the processes: such a program
// must not exit on its own right after it starts.
class LaunchedProcess {
 public:
  explicit LaunchedProcess(const std::filesystem::path& program,
                           const std::vector<std::wstring>& arguments = {},
                           const LaunchOptions& options = {});
  ~LaunchedProcess();
  LaunchedProcess(const LaunchedProcess&) = delete;
  LaunchedProcess& operator=(const LaunchedProcess&) = delete;

  bool Started() const { return handle_ != nullptr; }
  // Why the program could not be started, with its command line.
  const std::string& StartError() const { return startError_; }
  DWORD Id() const { return id_; }
  HANDLE Handle() const { return handle_; }
  bool Running() const;
  // The exit code, or nothing when the program still runs after timeout.
  std::optional<DWORD> WaitForExit(std::chrono::milliseconds timeout) const;

 private:
  // A Unix program is started without taking its handles: see the definition.
  void Create(std::wstring commandLine, const EnvironmentVariables& environment,
              HANDLE standardOutput, HANDLE standardError, bool unixProgram = false);
  void CreateFromUnix(const std::filesystem::path& program, const std::wstring& commandLine,
                      const LaunchOptions& options);

  HANDLE handle_ = nullptr;
  DWORD id_ = 0;
  std::string startError_;
};

struct CompletedRun {
  DWORD exitCode = 0;
  std::string output;  // everything written to standard output
  std::string errors;  // everything written to standard error
};

// Runs a program until it exits and collects its standard output and error.
testing::AssertionResult RunToCompletion(const std::filesystem::path& program,
                                         const std::vector<std::wstring>& arguments,
                                         std::chrono::milliseconds timeout, CompletedRun& run);

// Runs a Unix program with its arguments (under Wine only) and waits until it
// has ended; fails when it does not end in time or ends with a non-zero code.
// Its standard output goes to `output` when given. Wine hands out no waitable
// handle for a Unix process: a shell runs the program and leaves its exit
// code in a file, which is polled for.
testing::AssertionResult RunUnixProgram(const std::vector<std::wstring>& argv,
                                        std::chrono::milliseconds timeout,
                                        std::string* output = nullptr);

// Waits for a visible top-level window of the process.
testing::AssertionResult WaitForTopLevelWindow(DWORD processId, std::chrono::milliseconds timeout,
                                               HWND& window);

using inspect::ToUtf8;

// The text on the Windows clipboard; empty when it holds none.
std::wstring ClipboardText();

// A file in the directory of the running test program, where the build puts
// the helper programs.
std::filesystem::path NextToThisProgram(std::wstring_view fileName);
// A log file of its own in the temporary folder for a helper program this
// test starts: quorbel-<kind>-<process id>-<count>.log.
std::filesystem::path NewLogPath(std::wstring_view kind);

// Sets HKCU\Control Panel\Desktop\LogPixels for the programs started while
// the object lives, and restores the previous value (or its absence) after.
class ScopedLogPixels {
 public:
  explicit ScopedLogPixels(DWORD dpi);
  ~ScopedLogPixels();
  ScopedLogPixels(const ScopedLogPixels&) = delete;
  ScopedLogPixels& operator=(const ScopedLogPixels&) = delete;

  bool Applied() const { return applied_; }

 private:
  std::optional<DWORD> previous_;
  bool applied_ = false;
};

}  // namespace quorbel::e2e
