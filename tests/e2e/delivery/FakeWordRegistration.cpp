/*
 * Points the ProgID and class id of Word.Application at a test server by writing its command line
 * under HKEY_CLASSES_ROOT, and takes all of it back on destruction. The constructor cannot return
 * a failure, so it leaves a text that Registered() turns into a test result. The log path handed
 * to the server on its command line is the only link to it: the destructor reads from it which
 * process to end, and the other queries read what happened.
 */
#include "FakeWordRegistration.h"

#include <windows.h>

#include <objbase.h>

#include "E2eSupport.h"
#include "FakeWord.h"

namespace quorbel::e2e {
namespace {

// Wine's COM looks classes up in HKEY_CLASSES_ROOT only: unlike Windows, it
// does not merge HKEY_CURRENT_USER\Software\Classes into it.
const HKEY kClassesRoot = HKEY_CLASSES_ROOT;
const std::wstring kProgIdKey = fakeword::kProgId;
const std::wstring kClsidKey = std::wstring(L"CLSID\\") + fakeword::kClsid;

bool KeyExists(const std::wstring& path) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(kClassesRoot, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
  RegCloseKey(key);
  return true;
}

// Creates the key when it is missing. The size is in bytes and counts the terminating null, as
// REG_SZ requires: a text of one character takes 2 * 2 = 4 bytes.
bool SetDefaultValue(const std::wstring& path, const std::wstring& value) {
  return RegSetKeyValueW(kClassesRoot, path.c_str(), nullptr, REG_SZ, value.c_str(),
                         static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
}

std::wstring Quoted(const std::wstring& text) {
  return L"\"" + text + L"\"";
}

}  // namespace

bool WordApplicationRegistered() {
  CLSID clsid{};
  return SUCCEEDED(CLSIDFromProgID(fakeword::kProgId, &clsid));
}

FakeWordRegistration::FakeWordRegistration(const std::wstring& version, const std::wstring& delay,
                                           const std::wstring& curVer)
    : curVer_(curVer) {
  // Nothing has been written yet at this point, so returning here with added_ still false keeps
  // the destructor away from keys that belong to someone else.
  if (KeyExists(kProgIdKey) || KeyExists(kClsidKey) || WordApplicationRegistered() ||
      (!curVer.empty() && KeyExists(curVer))) {
    error_ = "a class for Word.Application is registered already";
    return;
  }
  wchar_t directory[MAX_PATH];
  GetTempPathW(MAX_PATH, directory);
  // The counter keeps the logs of several registrations in one process apart: in process 120 the
  // first two end in 120-1.log and 120-2.log.
  static int registered = 0;
  log_ = std::filesystem::path(directory) /
         (L"quorbel-fake-word-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
          std::to_wstring(++registered) + L".log");
  DeleteFileW(log_.c_str());
  // Set before the first write, so that a registration that fails halfway is still removed by the
  // destructor.
  added_ = true;
  const std::wstring server = NextToThisProgram(L"fake_word_server.exe").wstring();
  if (!SetDefaultValue(kProgIdKey + L"\\CLSID", fakeword::kClsid) ||
      !SetDefaultValue(kClsidKey + L"\\LocalServer32", Quoted(server) + L" " + Quoted(version) +
                                                           L" " + Quoted(log_.wstring()) + L" " +
                                                           Quoted(delay)) ||
      (!curVer.empty() && (!SetDefaultValue(kProgIdKey + L"\\CurVer", curVer) ||
                           !SetDefaultValue(curVer + L"\\CLSID", fakeword::kClsid)))) {
    error_ = "cannot write the registration";
  }
}

FakeWordRegistration::~FakeWordRegistration() {
  if (!added_) return;
  RegDeleteTreeW(kClassesRoot, kProgIdKey.c_str());
  RegDeleteTreeW(kClassesRoot, kClsidKey.c_str());
  if (!curVer_.empty()) RegDeleteTreeW(kClassesRoot, curVer_.c_str());
  // A server whose answer is still to come, or never comes, outlives its
  // client: it is ended by the process id it wrote down.
  const std::vector<std::string> lines = ReadLines(log_);
  // The server's first line is this word, a space and its process id; the id is what follows the
  // space.
  const std::string started = std::string(fakeword::kStartedLine) + " ";
  if (!lines.empty() && lines.front().starts_with(started)) {
    const DWORD id = std::stoul(lines.front().substr(started.size()));
    if (const HANDLE server = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, id)) {
      TerminateProcess(server, 1);
      // TerminateProcess does not wait for the process to be gone, and a log still held open might
      // not be deletable.
      WaitForSingleObject(server, 5000);
      CloseHandle(server);
    }
  }
  DeleteFileW(log_.c_str());
}

testing::AssertionResult FakeWordRegistration::Registered() const {
  if (!error_.empty()) return testing::AssertionFailure() << error_;
  return testing::AssertionSuccess();
}

std::vector<std::string> FakeWordRegistration::LogLines() const {
  std::vector<std::string> lines = ReadLines(log_);
  // The first line holds the process id the destructor needs, not a call, so callers get the log
  // without it.
  if (!lines.empty()) lines.erase(lines.begin());
  return lines;
}

bool FakeWordRegistration::ServerStarted() const {
  return !ReadLines(log_).empty();
}

}  // namespace quorbel::e2e
