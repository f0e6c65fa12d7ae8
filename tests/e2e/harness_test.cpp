// Proves the end-to-end harness against programs whose behaviour is known:
// Wine's own Notepad and the locale probe built next to this test.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "E2eSupport.h"
#include "Inspector.h"

namespace {

using namespace std::chrono_literals;
using quorbel::e2e::CompletedRun;
using quorbel::e2e::LaunchedProcess;
using quorbel::e2e::LaunchOptions;
using quorbel::e2e::NextToThisProgram;
using quorbel::e2e::PollUntil;
using quorbel::e2e::RunToCompletion;
namespace inspect = quorbel::inspect;

constexpr auto kRunTimeout = 30s;
constexpr wchar_t kNotepad[] = L"C:\\windows\\notepad.exe";

// The value of "key=value" on a line of a probe's report; empty when absent.
std::string ValueOf(const std::string& report, std::string_view key) {
  // The "=" belongs to the prefix and the match is made at the start of a line, so "lcid" finds
  // neither "thread_lcid=..." nor "lcid_x=...".
  const std::string prefix = std::string(key) + "=";
  std::size_t start = 0;
  while (start < report.size()) {
    const std::size_t end = report.find('\n', start);
    // On a last line without a newline, end is npos and the length is far too large, which substr
    // cuts to the rest of the report. The break below must come before start = end + 1, which
    // would wrap round to 0 and read the report again without end.
    std::string line = report.substr(start, end - start);
    // Lines may end in CR LF. A CR left on the value would make the exact comparisons in the tests
    // fail.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind(prefix, 0) == 0) return line.substr(prefix.size());
    if (end == std::string::npos) break;
    start = end + 1;
  }
  // An absent key and a key with nothing after "=" both give the empty string, so callers that
  // need a value check for "".
  return {};
}

// A window handle the way inspector.exe prints it.
std::string Hex(HWND hwnd) {
  char text[32];
  // The cast widens the handle to the size %llx reads, whatever the pointer size. The digits are
  // lower case and without leading zeros, since the tests compare them as text.
  std::snprintf(text, sizeof(text), "0x%llx",
                static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(hwnd)));
  return text;
}

// The client area of a window, in screen coordinates.
RECT ClientAreaOnScreen(HWND window) {
  RECT area{};
  GetClientRect(window, &area);
  // GetClientRect gives a rectangle whose top left is 0,0. The RECT is handed over as its two
  // corner points, hence the count of 2, and a null target means screen coordinates.
  MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&area), 2);
  return area;
}

// The bounding box of the pixels that differ between two captures of one area.
RECT ChangedArea(const inspect::ScreenCapture& before, const inspect::ScreenCapture& after) {
  // The box starts inside out, so that the first differing pixel sets all four sides. Pixels (3,
  // 2) and (10, 5) give {3, 2, 11, 6}: right and bottom lie one past the last change. Equal
  // captures leave the width negative, below any threshold. The loops follow the size of the
  // second capture, so the first must be at least as large.
  RECT box{after.width, after.height, 0, 0};
  for (int y = 0; y < after.height; ++y) {
    for (int x = 0; x < after.width; ++x) {
      if (before.At(x, y) == after.At(x, y)) continue;
      box = {std::min<LONG>(box.left, x), std::min<LONG>(box.top, y),
             std::max<LONG>(box.right, x + 1), std::max<LONG>(box.bottom, y + 1)};
    }
  }
  return box;
}

// Gives each test a Notepad of its own, together with a snapshot of its window and of its Edit
// child. Both are taken once, before anything is typed, so a test that wants the later text must
// read it anew. A fatal failure in SetUp keeps the test body from running.
class NotepadTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(notepad_.Started()) << notepad_.StartError();
    HWND window = nullptr;
    ASSERT_TRUE(
        quorbel::e2e::WaitForTopLevelWindow(notepad_.Id(), quorbel::e2e::kStartTimeout, window));
    auto snapshot = inspect::TakeSnapshot(window);
    ASSERT_TRUE(snapshot.has_value());
    top_ = std::move(*snapshot);
    const inspect::ChildWindow* edit = inspect::FindDescendant(top_, L"Edit");
    ASSERT_NE(edit, nullptr) << "Notepad has no Edit child";
    edit_ = *edit;
  }

  // Sends straight to the edit control, so neither the focus nor the keyboard layout matters.
  // SendMessageW returns only once the control has handled the character, so the text can be read
  // back without polling, though its painting may come later.
  void Type(std::wstring_view text) const {
    for (const wchar_t c : text) SendMessageW(edit_.hwnd, WM_CHAR, c, 0);
  }

  LaunchedProcess notepad_{kNotepad};
  inspect::WindowSnapshot top_;
  inspect::ChildWindow edit_;
};

TEST_F(NotepadTest, SnapshotDescribesTheWindowAndItsEditChild) {
  EXPECT_EQ(top_.className, L"Notepad");
  EXPECT_EQ(top_.processId, notepad_.Id());
  EXPECT_NE(top_.caption.find(L"Notepad"), std::wstring::npos);
  EXPECT_TRUE(top_.visible);
  EXPECT_NE(top_.style & WS_CAPTION, 0u);
  EXPECT_EQ(top_.owner, nullptr);
  // The client origin is in screen coordinates, while clientRect starts at 0,0 and so holds the
  // width and height. With an origin x of 104 and a width of 600, the window's right edge must be
  // at 704 or beyond.
  EXPECT_GE(top_.clientOrigin.x, top_.windowRect.left);
  EXPECT_GE(top_.clientOrigin.y, top_.windowRect.top);
  EXPECT_LE(top_.clientOrigin.x + top_.clientRect.right, top_.windowRect.right);
  EXPECT_LE(top_.clientOrigin.y + top_.clientRect.bottom, top_.windowRect.bottom);

  EXPECT_EQ(edit_.parent, top_.hwnd);
  EXPECT_TRUE(edit_.visible);
  EXPECT_NE(edit_.style & WS_CHILD, 0u);
  EXPECT_GT(edit_.rectInParent.right - edit_.rectInParent.left, 0);
  EXPECT_GE(edit_.rectInParent.left, 0);
  EXPECT_GE(edit_.rectInParent.top, 0);
  EXPECT_LE(edit_.rectInParent.right, top_.clientRect.right);
  EXPECT_LE(edit_.rectInParent.bottom, top_.clientRect.bottom);
}

TEST_F(NotepadTest, CharactersSentToTheEditChildAreReadBack) {
  const std::wstring typed = L"Жё «ъ» — W";
  Type(typed);
  EXPECT_EQ(inspect::TextOf(edit_.hwnd), typed);
  // A fresh snapshot is needed here, because top_ and edit_ were filled before the typing.
  const auto snapshot = inspect::TakeSnapshot(top_.hwnd);
  ASSERT_TRUE(snapshot.has_value());
  const inspect::ChildWindow* edit = inspect::FindDescendant(*snapshot, L"Edit");
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->text, typed);
}

TEST_F(NotepadTest, InspectorProgramListsTheWindowAndItsEditChild) {
  CompletedRun run;
  ASSERT_TRUE(RunToCompletion(NextToThisProgram(L"inspector.exe"),
                              {L"--pid", std::to_wstring(notepad_.Id())}, kRunTimeout, run));
  EXPECT_EQ(run.exitCode, 0u) << run.output;
  const std::string window = "window hwnd=" + Hex(top_.hwnd) +
                             " pid=" + std::to_string(notepad_.Id()) + " class=\"Notepad\"";
  const std::string edit = "child hwnd=" + Hex(edit_.hwnd) + " parent=" + Hex(top_.hwnd);
  // The window's line must open the output, while the child's may be any later line, hence the
  // newline put before it.
  EXPECT_EQ(run.output.rfind(window, 0), 0u) << run.output;
  EXPECT_NE(run.output.find("\n" + edit), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("class=\"Edit\""), std::string::npos) << run.output;
}

TEST(InspectorProgram, ReportsAMissingWindowWithExitCodeTwo) {
  CompletedRun run;
  // A run that ends with a nonzero code still counts as completed; only the code and the output
  // tell that no window was found.
  ASSERT_TRUE(RunToCompletion(NextToThisProgram(L"inspector.exe"),
                              {L"--class", L"NoSuchWindowClass", L"--wait-ms", L"200"}, kRunTimeout,
                              run));
  EXPECT_EQ(run.exitCode, 2u);
  EXPECT_EQ(run.output, "");
}

TEST_F(NotepadTest, ScreenCaptureShowsTheEditAreaAndItsText) {
  const RECT area = ClientAreaOnScreen(edit_.hwnd);
  // GetSysColor gives a COLORREF, with red in the lowest byte; ToPixel brings it into the form
  // that At returns.
  const std::uint32_t background = inspect::ToPixel(GetSysColor(COLOR_WINDOW));
  const std::optional<inspect::ScreenCapture> blank = inspect::CaptureScreen(area);
  ASSERT_TRUE(blank.has_value());
  ASSERT_EQ(blank->width, area.right - area.left);
  ASSERT_EQ(blank->height, area.bottom - area.top);
  EXPECT_EQ(blank->At(blank->width / 2, blank->height / 2), background);

  Type(L"WWWWWWWWWW");
  // Ten W's change far more columns than the caret, which blinks alone
  // until the edit control has painted the text.
  constexpr int kTextColumns = 20;
  // Kept outside the lambda so that the checks below look at the very capture that ended the
  // polling. A failed capture is simply tried again.
  std::optional<inspect::ScreenCapture> typed;
  RECT changed{};
  ASSERT_TRUE(PollUntil(
      [&] {
        typed = inspect::CaptureScreen(area);
        if (!typed) return false;
        changed = ChangedArea(*blank, *typed);
        return changed.right - changed.left >= kTextColumns;
      },
      5s, "the typed text to appear on the screen"));
  // The text is the first line, at the top left of the edit area, and
  // nothing else changed.
  constexpr int kMargin = 8;
  EXPECT_LT(changed.left, kMargin);
  EXPECT_LT(changed.top, kMargin);
  EXPECT_LT(changed.bottom, typed->height / 4);
  EXPECT_EQ(typed->At(typed->width / 2, typed->height / 2), background);

  const std::filesystem::path bmp =
      std::filesystem::temp_directory_path() / L"quorbel-harness-capture.bmp";
  ASSERT_TRUE(inspect::SaveBmp(*typed, bmp));
  std::ifstream file(bmp, std::ios::binary);
  const std::vector<char> bytes{std::istreambuf_iterator<char>(file), {}};
  // Windows refuses to delete a file that is still open this way, so it is closed before the
  // remove at the end.
  file.close();
  // A file header of 14 bytes and an info header of 40 make 54. Rows of 4-byte pixels need no
  // padding, so a 2 by 3 picture would take 54 + 24 = 78 bytes.
  constexpr std::size_t kHeaders = 14 + sizeof(BITMAPINFOHEADER);
  ASSERT_EQ(bytes.size(), kHeaders + 4 * typed->pixels.size());
  EXPECT_EQ(std::string(bytes.data(), 2), "BM");
  BITMAPINFOHEADER header{};
  // Copied out rather than cast, because offset 14 is not aligned for the header's 4-byte fields.
  std::memcpy(&header, bytes.data() + 14, sizeof(header));
  EXPECT_EQ(header.biWidth, typed->width);
  EXPECT_EQ(header.biHeight, typed->height);  // positive: the last row comes first
  EXPECT_EQ(header.biBitCount, 32);
  int mismatches = 0;
  for (int y = 0; y < typed->height; ++y) {
    for (int x = 0; x < typed->width; ++x) {
      std::uint32_t saved = 0;
      // Rows are stored bottom up: with a height of 3, screen row 0 is file row 2.
      const std::size_t row = static_cast<std::size_t>(typed->height - 1 - y);
      std::memcpy(&saved, bytes.data() + kHeaders + (row * typed->width + x) * 4, 4);
      // The top byte of a 32-bit BMP pixel carries no colour and is masked off. Mismatches are
      // counted, so a bad file gives one failure instead of one per pixel.
      mismatches += (saved & 0x00FFFFFFu) != typed->At(x, y);
    }
  }
  EXPECT_EQ(mismatches, 0);
  std::filesystem::remove(bmp);
}

struct LocaleCase {
  const wchar_t* unixLocale;
  const char* lcid;
};

// GoogleTest finds this by its name and uses it to show the parameter; otherwise it would print
// the struct's raw bytes.
void PrintTo(const LocaleCase& c, std::ostream* out) {
  *out << quorbel::e2e::ToUtf8(c.unixLocale) << " -> " << c.lcid;
}

class LocaleTest : public testing::TestWithParam<LocaleCase> {};

TEST_P(LocaleTest, LaunchedProgramRunsInTheRequestedLocale) {
  LaunchOptions options;
  options.unixLocale = GetParam().unixLocale;
  const LaunchedProcess probe(NextToThisProgram(L"locale_probe.exe"), {L"--window"}, options);
  ASSERT_TRUE(probe.Started()) << probe.StartError();
  HWND window = nullptr;
  ASSERT_TRUE(quorbel::e2e::WaitForTopLevelWindow(probe.Id(), quorbel::e2e::kStartTimeout, window));
  // With --window the probe shows its report as the window's text; without it, as in
  // ProbeLogPixels, the report comes on the output.
  const std::string report = quorbel::e2e::ToUtf8(inspect::TextOf(window));
  EXPECT_EQ(ValueOf(report, "thread_lcid"), GetParam().lcid) << report;
  EXPECT_EQ(ValueOf(report, "user_lcid"), GetParam().lcid) << report;
  EXPECT_NE(ValueOf(report, "language"), "") << report;
}

// An LCID holds the sublanguage above the low ten bits: French is 1 * 0x400 + 0x0c = 0x040c.
// Spanish has sublanguage 3, the modern sort, so 0x0c0a and not 0x040a.
INSTANTIATE_TEST_SUITE_P(Harness, LocaleTest,
                         testing::Values(LocaleCase{L"fr_FR.UTF-8", "0x040c"},
                                         LocaleCase{L"de_DE.UTF-8", "0x0407"},
                                         LocaleCase{L"it_IT.UTF-8", "0x0410"},
                                         LocaleCase{L"es_ES.UTF-8", "0x0c0a"},
                                         LocaleCase{L"en_US.UTF-8", "0x0409"}));

// EXPECT is used because ASSERT cannot return from a function that gives a value.
std::string ProbeLogPixels() {
  CompletedRun run;
  EXPECT_TRUE(RunToCompletion(NextToThisProgram(L"locale_probe.exe"), {}, kRunTimeout, run));
  return ValueOf(run.output, "logpixels");
}

TEST(LogPixels, AppliesToProgramsStartedAfterwardsAndIsRestored) {
  const std::string before = ProbeLogPixels();
  ASSERT_NE(before, "");
  // The value must differ from the present one, or the test could not see a change: 144 becomes
  // 120, anything else 144.
  const DWORD wanted = before == "144" ? 120 : 144;
  {
    // The block ends the object's life, and with it the setting, before the last probe runs.
    const quorbel::e2e::ScopedLogPixels dpi(wanted);
    ASSERT_TRUE(dpi.Applied());
    EXPECT_EQ(ProbeLogPixels(), std::to_string(wanted));
  }
  EXPECT_EQ(ProbeLogPixels(), before);
}

// A start that Wine failed before any code of the program ran is tried once
// more and recorded for the watch, by the program's name; any other failed
// start is not tried again and records nothing.
TEST(StartRetry, OnlyWinesInternalErrorIsTriedOnceMoreAndRecorded) {
  struct Case {
    std::vector<DWORD> answers;  // what each call gives: 0 starts, or the error
    bool started;
    std::size_t calls;
    DWORD lastError;
    std::vector<std::string> recorded;
  };
  // Only the beginning of the recorded line, compared as a prefix; the rest depends on how the
  // second try went.
  const std::string internal = "Wine could not start probe.exe (error 1359";
  const std::vector<Case> cases = {
      {{0}, true, 1, 0, {}},
      {{ERROR_INTERNAL_ERROR, 0}, true, 2, 0, {internal}},
      {{ERROR_INTERNAL_ERROR, ERROR_INTERNAL_ERROR}, false, 2, ERROR_INTERNAL_ERROR, {internal}},
      {{ERROR_FILE_NOT_FOUND}, false, 1, ERROR_FILE_NOT_FOUND, {}},
  };
  wchar_t directory[MAX_PATH];
  wchar_t record[MAX_PATH];
  // With 0 as its number, GetTempFileNameW also creates the file, so the path exists when it is
  // turned into a Unix path.
  ASSERT_TRUE(GetTempPathW(MAX_PATH, directory) && GetTempFileNameW(directory, L"rt", 0, record));
  const std::string unixRecord = quorbel::e2e::ToUtf8(quorbel::e2e::UnixPathOfDosFile(record));
  ASSERT_NE(unixRecord, "");
  char watched[MAX_PATH] = {};
  // The variable's outer value is kept, so that the retries staged here go to the temporary file
  // and the old setting can be put back.
  const bool wasSet = GetEnvironmentVariableA("QUORBEL_E2E_RETRIES", watched, MAX_PATH) > 0;
  ASSERT_TRUE(SetEnvironmentVariableA("QUORBEL_E2E_RETRIES", unixRecord.c_str()));
  for (const Case& c : cases) {
    SCOPED_TRACE("the first answer " + std::to_string(c.answers.front()));
    // Each case starts without a record. A missing file is fine, as a case that records nothing
    // leaves none behind.
    ASSERT_TRUE(DeleteFileW(record) || GetLastError() == ERROR_FILE_NOT_FOUND);
    std::size_t calls = 0;
    const bool started = quorbel::e2e::CreateWithOneRetry(
        [&] {
          // Stands in for the real start. One call more than the case has answers makes at()
          // throw, which fails the test.
          const DWORD answer = c.answers.at(calls++);
          SetLastError(answer);
          return answer == 0;
        },
        "probe.exe");
    // Read at once, before the checks below can call anything that changes it.
    const DWORD lastError = GetLastError();
    EXPECT_EQ(started, c.started);
    EXPECT_EQ(calls, c.calls);
    if (!started) {
      EXPECT_EQ(lastError, c.lastError);
    }
    const std::vector<std::string> lines = quorbel::e2e::ReadLines(record);
    // Must be fatal, since the loop indexes c.recorded by the number of lines read.
    ASSERT_EQ(lines.size(), c.recorded.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_EQ(lines[i].rfind(c.recorded[i], 0), 0U) << lines[i];
      EXPECT_EQ(lines[i].find("in vain") != std::string::npos, !c.started) << lines[i];
    }
  }
  DeleteFileW(record);
  // A null value removes the variable, which restores the state of not being set.
  SetEnvironmentVariableA("QUORBEL_E2E_RETRIES", wasSet ? watched : nullptr);
}

}  // namespace
