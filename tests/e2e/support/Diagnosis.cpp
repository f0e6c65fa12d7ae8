/*
 * Builds the text appended to a timed-out wait: one line per top-level window, then the path of a
 * screenshot or a note that there is none. It reports failures in the text and does not raise
 * them.
 */
#include "Diagnosis.h"

#include <windows.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <sstream>
#include <vector>

#include "E2eSupport.h"
#include "Inspector.h"

namespace quorbel::e2e {
namespace {

// Process id and counter keep names apart between runs and within one. Only letters and digits of
// the first 40 characters are kept, as in "1234-1-a-window.bmp" for "a window".
std::filesystem::path NextScreenshotPath(std::string_view what) {
  static int taken = 0;
  std::string name;
  for (const char c : what.substr(0, 40)) {
    name += (std::isalnum(static_cast<unsigned char>(c)) != 0) ? c : '-';
  }
  return NextToThisProgram(L"diagnosis") / (std::to_string(GetCurrentProcessId()) + "-" +
                                            std::to_string(++taken) + "-" + name + ".bmp");
}

}  // namespace

std::string DescribeDesktop(std::string_view what) {
  std::ostringstream out;
  out << "\n-- the desktop when the wait for " << what << " ran out:";
  for (const HWND window : inspect::FindTopLevelWindows({})) {
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    RECT r{};
    GetWindowRect(window, &r);
    wchar_t caption[128] = {};
    // Captions are cut to 127 characters; for another program's window this reads the stored
    // caption without asking that program, which may be stuck.
    GetWindowTextW(window, caption, static_cast<int>(std::size(caption)));
    out << "\n   window " << window << " process " << processId << " class \""
        << ToUtf8(inspect::ClassNameOf(window)) << "\" caption \"" << ToUtf8(caption) << "\" at ("
        << r.left << ", " << r.top << ")-(" << r.right << ", " << r.bottom << ")";
  }
  const std::filesystem::path shot = NextScreenshotPath(what);
  if (inspect::SaveScreenBmp(shot)) {
    out << "\n   screenshot: " << ToUtf8(shot.wstring());
  } else {
    out << "\n   no screenshot could be taken";
  }
  return out.str();
}

}  // namespace quorbel::e2e
