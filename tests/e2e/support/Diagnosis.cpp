/*
 * Writes a tick count to a heartbeat file at a limited rate, and turns the current desktop into
 * text plus a saved BMP when a wait fails. The heartbeat remembers its path and last time in
 * function-level statics, and the screenshots take their numbers from another one. Failures here
 * are dropped or put into the text, so a diagnosis does not replace the failure it describes.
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

constexpr auto kHeartbeatInterval = std::chrono::milliseconds(500);

// The DOS path of the heartbeat file, looked up once; empty when unset.
const std::wstring& HeartbeatPath() {
  // Evaluated on the first call only, so a later change of the variable goes unnoticed, and an
  // empty result is kept too.
  static const std::wstring path = [] {
    char unixPath[MAX_PATH];
    const DWORD length = GetEnvironmentVariableA("QUORBEL_E2E_HEARTBEAT", unixPath, MAX_PATH);
    // A length of MAX_PATH or more is the size the value would need; the buffer then holds no
    // usable path.
    if (length == 0 || length >= MAX_PATH) return std::wstring();
    return DosPathOfUnixFile(unixPath);
  }();
  return path;
}

std::filesystem::path NextScreenshotPath(std::string_view what) {
  static int taken = 0;
  std::string name;
  // Cut to 40 bytes and reduced to letters, digits and '-': "the end of a/b" becomes
  // "the-end-of-a-b". The process id and the counter keep equal descriptions from overwriting each
  // other.
  for (const char c : what.substr(0, 40)) {
    name += (std::isalnum(static_cast<unsigned char>(c)) != 0) ? c : '-';
  }
  return NextToThisProgram(L"diagnosis") / (std::to_string(GetCurrentProcessId()) + "-" +
                                            std::to_string(++taken) + "-" + name + ".bmp");
}

}  // namespace

void Heartbeat() {
  static std::optional<std::chrono::steady_clock::time_point> last;
  const std::wstring& path = HeartbeatPath();
  const auto now = std::chrono::steady_clock::now();
  if (path.empty() || (last && now - *last < kHeartbeatInterval)) return;
  // Set before the file is opened, so a failed open is also retried only after the interval.
  last = now;
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE,
                                  nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  const std::string stamp = std::to_string(GetTickCount64()) + "\n";
  DWORD written = 0;
  WriteFile(file, stamp.data(), static_cast<DWORD>(stamp.size()), &written, nullptr);
  CloseHandle(file);
}

std::string DescribeDesktop(std::string_view what) {
  std::ostringstream out;
  out << "\n-- the desktop when the wait for " << what << " ran out:";
  for (const HWND window : inspect::FindTopLevelWindows({})) {
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    RECT r{};
    GetWindowRect(window, &r);
    wchar_t caption[128] = {};
    GetWindowTextW(window, caption, static_cast<int>(std::size(caption)));
    out << "\n   window " << window << " process " << processId << " class \""
        << ToUtf8(inspect::ClassNameOf(window)) << "\" caption \"" << ToUtf8(caption) << "\" at ("
        << r.left << ", " << r.top << ")-(" << r.right << ", " << r.bottom << ")";
  }
  const std::optional<inspect::ScreenCapture> screen =
      inspect::CaptureScreen({0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)});
  const std::filesystem::path shot = NextScreenshotPath(what);
  std::error_code ignored;
  std::filesystem::create_directories(shot.parent_path(), ignored);
  if (screen && inspect::SaveBmp(*screen, shot)) {
    out << "\n   screenshot: " << ToUtf8(shot.wstring());
  } else {
    out << "\n   no screenshot could be taken";
  }
  return out.str();
}

}  // namespace quorbel::e2e
