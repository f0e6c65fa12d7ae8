/*
 * Gives the end-to-end tests their common tools: starting and ending programs, waiting, and
 * reading or changing the state around them. Waits go through PollUntil or similar loops that
 * stretch their limits with Scaled and keep the heartbeat going. LaunchedProcess owns a process
 * handle from start to destructor, whether the process was created directly or found after a start
 * through Wine's Unix loader. RunToCompletion builds on it to capture output, while
 * RunUnixProgram, which has no usable handle, learns of the end through a file.
 */
#include "E2eSupport.h"

#include <tlhelp32.h>

#include <algorithm>
#include <cstdlib>
#include <cwchar>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <type_traits>

#include "Diagnosis.h"
#include "Inspector.h"

namespace quorbel::e2e {
namespace {

using namespace std::chrono_literals;

constexpr DWORD kPollIntervalMs = 10;
constexpr DWORD kTerminateWaitMs = 5000;
constexpr long long kExitWaitSliceMs = 250;
constexpr auto kAdoptTimeout = 20s;
constexpr wchar_t kDesktopKey[] = L"Control Panel\\Desktop";
constexpr wchar_t kLogPixels[] = L"LogPixels";
constexpr char kUnixEnv[] = "/usr/bin/env";

struct HandleCloser {
  void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using UniqueHandle = std::unique_ptr<std::remove_pointer_t<HANDLE>, HandleCloser>;

// Gives 0 for a variable that is unset, not a number, or too long for the buffer; in the last case
// the call returns the needed size, which is not below the buffer's.
long EnvironmentNumber(const wchar_t* name) {
  wchar_t text[16];
  const DWORD length = GetEnvironmentVariableW(name, text, static_cast<DWORD>(std::size(text)));
  return length > 0 && length < std::size(text) ? std::wcstol(text, nullptr, 10) : 0;
}

std::string LastErrorText() {
  // Read first, because the calls that follow may overwrite the thread's last error.
  const DWORD error = GetLastError();
  char* buffer = nullptr;
  const DWORD length = FormatMessageA(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, error, 0, reinterpret_cast<char*>(&buffer), 0, nullptr);
  std::string text = "error " + std::to_string(error);
  if (length > 0) text += ": " + std::string(buffer, length);
  // FormatMessageA allocated the buffer; when it failed the pointer is still null, which LocalFree
  // accepts.
  LocalFree(buffer);
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

std::wstring EnvironmentValue(const wchar_t* name) {
  const DWORD size = GetEnvironmentVariableW(name, nullptr, 0);
  if (size == 0) return {};
  std::wstring value(size, L'\0');
  // The first call counts the terminating NUL and the second does not, so this resize drops it
  // from the string.
  value.resize(GetEnvironmentVariableW(name, value.data(), size));
  return value;
}

std::wstring NameOf(std::wstring_view entry) {
  // Entries such as "=C:=C:\dir" start with '='; their name runs to the second one.
  return std::wstring(entry.substr(0, entry.find(L'=', 1)));
}

// Ignores case, as Windows does for both environment names and file names.
int CompareNames(std::wstring_view a, std::wstring_view b) {
  return CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(),
                              static_cast<int>(b.size()), TRUE);
}

// The current environment with the extra variables set, as the sorted,
// double-NUL-terminated block CreateProcessW takes.
std::wstring EnvironmentBlock(const EnvironmentVariables& extra) {
  std::vector<std::wstring> entries;
  const std::unique_ptr<wchar_t, decltype(&FreeEnvironmentStringsW)> current(
      GetEnvironmentStringsW(), &FreeEnvironmentStringsW);
  // The block is a run of NUL-terminated strings, and an empty one marks its end.
  for (const wchar_t* entry = current.get(); entry && *entry; entry += wcslen(entry) + 1) {
    const std::wstring name = NameOf(entry);
    // Inherited entries that an extra variable overrides are left out whatever their case, so a
    // name does not appear both with its old and its new value.
    const bool replaced = std::any_of(extra.begin(), extra.end(), [&](const auto& variable) {
      return CompareNames(variable.first, name) == CSTR_EQUAL;
    });
    if (!replaced) entries.emplace_back(entry);
  }
  for (const auto& [name, value] : extra) entries.push_back(name + L"=" + value);
  std::sort(entries.begin(), entries.end(), [](const std::wstring& a, const std::wstring& b) {
    return CompareNames(NameOf(a), NameOf(b)) == CSTR_LESS_THAN;
  });

  std::wstring block;
  for (const std::wstring& entry : entries) block.append(entry).push_back(L'\0');
  // Each entry already ends in a NUL; this one more ends the block.
  block.push_back(L'\0');
  return block;
}

// Quoted the way CommandLineToArgvW (and Wine for Unix programs) splits it:
// backslashes double only before a quote.
std::wstring Quote(std::wstring_view argument) {
  std::wstring quoted = L"\"";
  std::size_t backslashes = 0;
  for (const wchar_t c : argument) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    // Backslashes held back so far are written now that the next character is known. One backslash
    // before a quote becomes three, two for itself and one to escape the quote; before any other
    // character it stays one.
    quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
    backslashes = 0;
    quoted.push_back(c);
  }
  quoted.append(backslashes * 2, L'\\');
  quoted.push_back(L'"');
  return quoted;
}

std::wstring CommandLine(const std::filesystem::path& program,
                         const std::vector<std::wstring>& arguments) {
  std::wstring line = Quote(program.wstring());
  for (const std::wstring& argument : arguments) line += L" " + Quote(argument);
  return line;
}

// Compares the bare file name without its directory, so programs of the same name from elsewhere
// are listed too. A failed snapshot gives an empty list.
std::vector<DWORD> ProcessesNamed(const std::wstring& fileName) {
  std::vector<DWORD> ids;
  const UniqueHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
  if (snapshot.get() == INVALID_HANDLE_VALUE) return ids;
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof(entry);
  for (BOOL more = Process32FirstW(snapshot.get(), &entry); more;
       more = Process32NextW(snapshot.get(), &entry)) {
    if (CompareNames(entry.szExeFile, fileName) == CSTR_EQUAL) ids.push_back(entry.th32ProcessID);
  }
  return ids;
}

std::optional<DWORD> ReadLogPixels() {
  DWORD value = 0;
  DWORD size = sizeof(value);
  // The type flag makes a value of another type fail, so it counts as absent.
  if (RegGetValueW(HKEY_CURRENT_USER, kDesktopKey, kLogPixels, RRF_RT_REG_DWORD, nullptr, &value,
                   &size) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  return value;
}

bool WriteLogPixels(DWORD dpi) {
  return RegSetKeyValueW(HKEY_CURRENT_USER, kDesktopKey, kLogPixels, REG_DWORD, &dpi,
                         sizeof(dpi)) == ERROR_SUCCESS;
}

}  // namespace

// The general scale wins whenever it is positive, so setting it to 1 also switches off the one for
// emulated runs. With a scale of 3, 20 s become 60 s; 0, 1, negative or unreadable values leave
// the timeout as it is.
std::chrono::milliseconds Scaled(std::chrono::milliseconds timeout) {
  long scale = EnvironmentNumber(L"QUORBEL_E2E_TIME_SCALE");
  if (scale <= 0 && ThirtyTwoBitCodeIsEmulated()) {
    scale = EnvironmentNumber(L"QUORBEL_E2E_EMULATED_TIME_SCALE");
  }
  return scale > 1 ? timeout * scale : timeout;
}

// The condition is tried before the deadline is looked at, so it runs at least once, and one that
// comes true late still succeeds. Conditions run on the calling thread and must be safe to repeat.
testing::AssertionResult PollUntil(const std::function<bool()>& condition,
                                   std::chrono::milliseconds timeout, std::string_view what) {
  // Only the outermost wait describes the desktop when it runs out: the
  // waits inside its condition are retried by it.
  static int depth = 0;
  // Counts down in a destructor so that each way out, an exception from the condition included,
  // restores the depth.
  struct Nesting {
    Nesting() { ++depth; }
    ~Nesting() { --depth; }
  } nesting;
  const std::chrono::milliseconds limit = Scaled(timeout);
  const auto deadline = std::chrono::steady_clock::now() + limit;
  // A test that itself stood still for long (a machine starved of time)
  // misses what showed only meanwhile: the longest pause between two looks
  // says whether it did.
  auto looked = std::chrono::steady_clock::now();
  std::chrono::steady_clock::duration longestPause{};
  while (!condition()) {
    Heartbeat();
    const auto now = std::chrono::steady_clock::now();
    longestPause = std::max(longestPause, now - looked);
    looked = now;
    if (now >= deadline) {
      testing::AssertionResult failure = testing::AssertionFailure();
      failure << "timed out after " << limit.count() << " ms waiting for " << what
              << " (the longest pause between two looks: "
              << std::chrono::duration_cast<std::chrono::milliseconds>(longestPause).count()
              << " ms)";
      if (depth == 1) failure << DescribeDesktop(what);
      return failure;
    }
    // Sleeps for at most one poll interval but wakes early for messages, even those queued before
    // the call.
    MsgWaitForMultipleObjectsEx(0, nullptr, kPollIntervalMs, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    MSG message;
    // Windows that belong to this thread get their messages only if it dispatches them, so the
    // queue is emptied between looks.
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
  return testing::AssertionSuccess();
}

// A file that cannot be opened gives no lines, the same as an empty one.
std::vector<std::string> ReadLines(const std::filesystem::path& file) {
  std::vector<std::string> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

LaunchedProcess::LaunchedProcess(const std::filesystem::path& program,
                                 const std::vector<std::wstring>& arguments,
                                 const LaunchOptions& options) {
  const std::wstring commandLine = CommandLine(program, arguments);
  // A chosen Unix locale needs the detour through the Unix side; all other programs are started
  // directly. Either way a failure leaves its reason in startError_, which gets the command line
  // put in front below.
  if (options.unixLocale.empty()) {
    Create(commandLine, options.environment, options.standardOutput, options.standardError);
  } else {
    CreateFromUnix(program, commandLine, options);
  }
  if (!Started()) startError_ = "cannot start " + ToUtf8(commandLine) + ": " + startError_;
}

// Tries again only after ERROR_INTERNAL_ERROR; any other error is returned at once. `create` must
// leave its reason in the thread's last error and must bear being called twice.
bool CreateWithOneRetry(const std::function<bool()>& create, const std::string& described) {
  if (create()) return true;
  if (GetLastError() != ERROR_INTERNAL_ERROR) return false;
  const std::string first = LastErrorText();
  const bool created = create();
  const DWORD error = GetLastError();
  RecordRetry("Wine could not start " + described + " (" + first + "); started again" +
              (created ? "" : ", in vain"));
  // Recording the retry may change the last error, so the second attempt's error is put back for
  // the caller to read.
  SetLastError(error);
  return created;
}

// Wine starts a Unix program without a handle to it, and its 32-bit build
// was seen to answer, in PROCESS_INFORMATION, with values of other handles
// of this process: closing them closed this process's registry key of the
// user. They are not taken.
void LaunchedProcess::Create(std::wstring commandLine, const EnvironmentVariables& environment,
                             HANDLE standardOutput, HANDLE standardError, bool unixProgram) {
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  // The flag makes all three standard handles count, so those not redirected are filled in with
  // this process's own.
  if (standardOutput) {
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = standardOutput;
    startup.hStdError = standardError ? standardError : GetStdHandle(STD_ERROR_HANDLE);
  }
  std::wstring block = EnvironmentBlock(environment);
  PROCESS_INFORMATION info{};
  const auto create = [&] {
    // Handles are inherited only when output is redirected. The command line is passed by value to
    // this method because CreateProcessW may write into the buffer.
    return CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, standardOutput != nullptr,
                          CREATE_UNICODE_ENVIRONMENT, block.data(), nullptr, &startup,
                          &info) != FALSE;
  };
  const bool created = unixProgram ? create() : CreateWithOneRetry(create, ToUtf8(commandLine));
  if (!created) {
    startError_ = LastErrorText();
    return;
  }
  if (unixProgram) return;
  if (info.hThread) CloseHandle(info.hThread);
  // From here on the object owns the process handle, and the destructor closes it.
  handle_ = info.hProcess;
  id_ = info.dwProcessId;
}

void LaunchedProcess::CreateFromUnix(const std::filesystem::path& program,
                                     const std::wstring& commandLine,
                                     const LaunchOptions& options) {
  // Both values come out empty without Wine's loader or its path mapping, and then there is no way
  // to set a Unix locale.
  const std::wstring loader = EnvironmentValue(L"WINELOADER");
  const std::wstring env = DosPathOfUnixFile(kUnixEnv);
  if (loader.empty() || env.empty()) {
    startError_ = "a Unix locale can only be chosen under Wine";
    return;
  }
  // LANGUAGE would outrank LC_ALL for the language of messages.
  std::wstring unixCommand = Quote(env) + L" -u LANGUAGE " + Quote(L"LC_ALL=" + options.unixLocale);
  // The extra variables go to env as arguments, as the process on the Unix side is to receive
  // them; the call to Create therefore gets none.
  for (const auto& [name, value] : options.environment)
    unixCommand += L" " + Quote(name + L"=" + value);
  // The command line is already quoted and begins with the program, so it is appended as it stands
  // after the loader.
  unixCommand += L" " + Quote(loader) + L" " + commandLine;

  const std::wstring fileName = program.filename().wstring();
  // Listed before the start, so that a copy of the program already running is not taken for the
  // new one.
  const std::vector<DWORD> before = ProcessesNamed(fileName);
  // What counts is the Windows process the loader starts.
  Create(unixCommand, {}, options.standardOutput, options.standardError, true);
  // The handle stays unset for a Unix start even on success, so the error text is what tells the
  // two apart.
  if (!startError_.empty()) return;

  // A 32-bit program is first taken up by the 64-bit loader, whose process
  // bears the program's name for a while and then hands over to the 32-bit
  // loader's: only a process of the program's own width is the program.
  DWORD binaryType = 0;
  const bool widthKnown = GetBinaryTypeW(program.c_str(), &binaryType) != FALSE;
  // When the width of either side cannot be found out, the process is accepted. Otherwise a 32-bit
  // program must run under WOW64 and a 64-bit one must not.
  const auto ofProgramsWidth = [&](HANDLE process) {
    BOOL wow64 = FALSE;
    if (!widthKnown || !IsWow64Process(process, &wow64)) return true;
    return (wow64 != FALSE) == (binaryType == SCS_32BIT_BINARY);
  };
  const auto deadline = std::chrono::steady_clock::now() + Scaled(kAdoptTimeout);
  while (std::chrono::steady_clock::now() < deadline) {
    for (const DWORD id : ProcessesNamed(fileName)) {
      if (std::find(before.begin(), before.end(), id) != before.end()) continue;
      // The rights match later use: waiting for the end, terminating in the destructor, and
      // querying width and exit code.
      const HANDLE process = OpenProcess(
          SYNCHRONIZE | PROCESS_TERMINATE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, id);
      // The process may have ended since it was listed; the search goes on with the next one.
      if (process == nullptr) continue;
      if (!ofProgramsWidth(process)) {
        CloseHandle(process);
        continue;
      }
      handle_ = process;
      id_ = id;
      return;
    }
    Heartbeat();
    // Kept short because the process has to be opened while it still runs.
    Sleep(1);
  }
  startError_ = "no new process " + ToUtf8(fileName) + " appeared";
}

LaunchedProcess::~LaunchedProcess() {
  if (!Started()) return;
  if (Running()) {
    // Termination only begins here, so the wait that follows lets the process really end, though
    // for no longer than five seconds.
    TerminateProcess(handle_, 1);
    WaitForSingleObject(handle_, kTerminateWaitMs);
  }
  CloseHandle(handle_);
}

bool LaunchedProcess::Running() const {
  // A wait of 0 ms returns at once and times out exactly while the process has not ended.
  return Started() && WaitForSingleObject(handle_, 0) == WAIT_TIMEOUT;
}

std::optional<DWORD> LaunchedProcess::WaitForExit(std::chrono::milliseconds timeout) const {
  if (!Started()) return std::nullopt;
  const auto deadline = std::chrono::steady_clock::now() + Scaled(timeout);
  // In slices, so that the heartbeat goes on during a long wait.
  DWORD waited = WAIT_TIMEOUT;
  while (waited == WAIT_TIMEOUT && std::chrono::steady_clock::now() < deadline) {
    Heartbeat();
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    // With 900 ms left this waits 250, with 100 left it waits 100. The clamp also keeps a deadline
    // that has just passed from turning into a huge unsigned wait.
    waited = WaitForSingleObject(
        handle_, static_cast<DWORD>(std::clamp<long long>(left.count(), 0, kExitWaitSliceMs)));
  }
  // Covers both a timeout and a failed wait; the exit code is read only after the process has
  // really ended.
  if (waited != WAIT_OBJECT_0) return std::nullopt;
  DWORD code = 0;
  GetExitCodeProcess(handle_, &code);
  return code;
}

namespace {

// An inheritable temporary file, deleted when its last handle closes.
UniqueHandle CaptureFile(std::string& error) {
  wchar_t directory[MAX_PATH];
  wchar_t path[MAX_PATH];
  // With 0 as the number, GetTempFileNameW picks a free name and creates the file, which
  // CREATE_ALWAYS below then opens anew.
  if (!GetTempPathW(MAX_PATH, directory) || !GetTempFileNameW(directory, L"e2e", 0, path)) {
    error = "no temporary file for the output: " + LastErrorText();
    return UniqueHandle(INVALID_HANDLE_VALUE);
  }
  // The child can write to the file only through an inherited handle, so the handle must be marked
  // inheritable.
  SECURITY_ATTRIBUTES inheritable{sizeof(inheritable), nullptr, TRUE};
  UniqueHandle file(CreateFileW(
      path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
      &inheritable, CREATE_ALWAYS, FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr));
  if (file.get() == INVALID_HANDLE_VALUE) {
    error = "cannot create " + ToUtf8(path) + ": " + LastErrorText();
  }
  return file;
}

std::string ContentsOf(HANDLE file) {
  std::string contents;
  // The child wrote through a duplicate of this handle and the two share one file position, which
  // therefore stands at the end of the output.
  SetFilePointer(file, 0, nullptr, FILE_BEGIN);
  char buffer[4096];
  DWORD read = 0;
  while (ReadFile(file, buffer, sizeof(buffer), &read, nullptr) && read > 0) {
    contents.append(buffer, read);
  }
  return contents;
}

}  // namespace

testing::AssertionResult RunToCompletion(const std::filesystem::path& program,
                                         const std::vector<std::wstring>& arguments,
                                         std::chrono::milliseconds timeout, CompletedRun& run) {
  std::string error;
  const UniqueHandle output = CaptureFile(error);
  const UniqueHandle errors = CaptureFile(error);
  // Both captures report into the same text, so one check covers them.
  if (!error.empty()) return testing::AssertionFailure() << error;

  LaunchOptions options;
  options.standardOutput = output.get();
  options.standardError = errors.get();
  // Declared after the capture files and so destroyed before them: on a timeout the program is
  // ended first and its files go afterwards.
  const LaunchedProcess process(program, arguments, options);
  if (!process.Started()) return testing::AssertionFailure() << process.StartError();
  const std::optional<DWORD> code = process.WaitForExit(timeout);
  if (!code) {
    return testing::AssertionFailure()
           << ToUtf8(program.wstring()) << " still runs after " << Scaled(timeout).count() << " ms";
  }

  // The result is filled in only here, so `run` keeps its old contents on any failure.
  run.exitCode = *code;
  run.output = ContentsOf(output.get());
  run.errors = ContentsOf(errors.get());
  return testing::AssertionSuccess();
}

// Starts the program through a Unix shell and waits for a marker file that holds its exit code.
// Success means code 0; a timeout or an unreadable code is a failure. `output` may be null, and it
// is filled even when the program ends with another code.
testing::AssertionResult RunUnixProgram(const std::vector<std::wstring>& argv,
                                        std::chrono::milliseconds timeout, std::string* output) {
  wchar_t directory[MAX_PATH];
  wchar_t marker[MAX_PATH];
  if (!GetTempPathW(MAX_PATH, directory) || !GetTempFileNameW(directory, L"e2e", 0, marker)) {
    return testing::AssertionFailure()
           << "no temporary file for the exit code: " << LastErrorText();
  }
  const std::wstring shell = DosPathOfUnixFile("/bin/sh");
  const std::wstring markerUnix = UnixPathOfDosFile(marker);
  // GetTempFileNameW has created the file, but its appearance is the signal for the end, so it
  // must be gone before the shell starts.
  DeleteFileW(marker);
  if (shell.empty() || markerUnix.empty()) {
    return testing::AssertionFailure() << "Unix programs can only be run under Wine";
  }
  // The output goes to a file beside the marker, and the exit code to another
  // one, which is then renamed to the marker: the poll never reads half of it.
  std::wstring command = Quote(shell) + L" -c " +
                         Quote(
                             L"m=$1; shift; \"$@\" > \"$m.out\"; echo $? > \"$m.part\"; "
                             L"mv \"$m.part\" \"$m\"") +
                         L" sh " + Quote(markerUnix);
  std::string described;
  for (const std::wstring& argument : argv) {
    // The arguments reach the script as positional parameters after "sh" as $0 and the marker as
    // $1, so the shell passes them on without expanding what is in them.
    command += L" " + Quote(argument);
    described += (described.empty() ? "" : " ") + ToUtf8(argument);
  }
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION info{};
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &info)) {
    return testing::AssertionFailure() << "cannot start " << described << ": " << LastErrorText();
  }
  // The handles are not this program's to close (see LaunchedProcess::Create).
  const testing::AssertionResult ended =
      PollUntil([&] { return GetFileAttributesW(marker) != INVALID_FILE_ATTRIBUTES; }, timeout,
                "the end of " + described);
  // Returned as it is, with the description of the wait; the started program is not ended, as
  // there is no handle to it.
  if (!ended) return ended;
  char code[16] = {};
  // Opened to be deleted on closing, so reading the code also removes the marker.
  const UniqueHandle file(CreateFileW(marker, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_DELETE_ON_CLOSE, nullptr));
  DWORD read = 0;
  // One byte less than the buffer is read, which leaves the terminating NUL that strtol and the
  // message below rely on.
  if (file.get() == INVALID_HANDLE_VALUE ||
      !ReadFile(file.get(), code, sizeof(code) - 1, &read, nullptr)) {
    return testing::AssertionFailure() << "cannot read the exit code of " << described;
  }
  const std::wstring outputPath = std::wstring(marker) + L".out";
  // Opened even when the caller wants no output, because closing this handle is what deletes the
  // file.
  const UniqueHandle out(CreateFileW(outputPath.c_str(), GENERIC_READ,
                                     FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                     FILE_FLAG_DELETE_ON_CLOSE, nullptr));
  if (output != nullptr) {
    output->clear();
    char buffer[4096];
    while (out.get() != INVALID_HANDLE_VALUE &&
           ReadFile(out.get(), buffer, sizeof(buffer), &read, nullptr) && read > 0) {
      output->append(buffer, read);
    }
  }
  // The shell's echo adds a line break after the number, at which strtol stops.
  if (std::strtol(code, nullptr, 10) != 0) {
    return testing::AssertionFailure() << described << " ended with code " << code;
  }
  return testing::AssertionSuccess();
}

testing::AssertionResult WaitForTopLevelWindow(DWORD processId, std::chrono::milliseconds timeout,
                                               HWND& window) {
  inspect::WindowFilter filter;
  filter.processId = processId;
  // Cleared first, or a handle left in it by the caller would satisfy the condition at once.
  window = nullptr;
  return PollUntil(
      [&] {
        const std::vector<HWND> windows = inspect::FindTopLevelWindows(filter);
        if (!windows.empty()) window = windows.front();
        return window != nullptr;
      },
      timeout, "a visible top-level window of process " + std::to_string(processId));
}

// Gives an empty string when the clipboard cannot be opened or holds no text, so the two look
// alike to a caller.
std::wstring ClipboardText() {
  if (!OpenClipboard(nullptr)) return {};
  std::wstring text;
  if (const HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
      // Copied while the memory is locked; the data belongs to the clipboard and must not be freed
      // here.
      text = chars;
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return text;
}

bool ThirtyTwoBitCodeIsEmulated() {
  wchar_t kind[16];
  const DWORD length =
      GetEnvironmentVariableW(L"QUORBEL_E2E_I386", kind, static_cast<DWORD>(std::size(kind)));
  // Only the exact lower-case word counts; an unset, longer or different value means not emulated.
  return length > 0 && length < std::size(kind) && std::wstring_view(kind) == L"emulated";
}

std::filesystem::path NextToThisProgram(std::wstring_view fileName) {
  std::wstring path(MAX_PATH, L'\0');
  DWORD length = 0;
  while ((length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()))) ==
         path.size()) {
    // A result equal to the buffer's size means the path was cut off, so the buffer doubles, 260
    // to 520 and so on, until the path fits with its NUL.
    path.resize(path.size() * 2);
  }
  path.resize(length);
  return std::filesystem::path(path).parent_path() / fileName;
}

// Only makes up a name and creates no file. The process id and a counter keep the names distinct,
// as in quorbel-spy-1234-1.log followed by quorbel-spy-1234-2.log.
std::filesystem::path NewLogPath(std::wstring_view kind) {
  static int made = 0;
  wchar_t directory[MAX_PATH];
  GetTempPathW(MAX_PATH, directory);
  return std::filesystem::path(directory) /
         (L"quorbel-" + std::wstring(kind) + L"-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
          std::to_wstring(++made) + L".log");
}

// The old value is read in the initializer, before the body overwrites it.
ScopedLogPixels::ScopedLogPixels(DWORD dpi) : previous_(ReadLogPixels()) {
  applied_ = WriteLogPixels(dpi);
}

ScopedLogPixels::~ScopedLogPixels() {
  // If the write failed there is nothing to undo, and the registry is left alone.
  if (!applied_) return;
  if (previous_) {
    WriteLogPixels(*previous_);
  } else {
    // The value was absent before, or not a DWORD, so it is removed rather than set to some
    // default.
    RegDeleteKeyValueW(HKEY_CURRENT_USER, kDesktopKey, kLogPixels);
  }
}

}  // namespace quorbel::e2e
