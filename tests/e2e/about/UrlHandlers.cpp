/*
 * Points the default command of each scheme's shell key at the recorder for the lifetime of one
 * object. The constructor saves the current command before writing its own, and the destructor
 * puts back what was saved. In between, opened addresses reach the log through the recorder
 * process, and Recorded reads them from there. The keys are machine-wide, so objects whose
 * lifetimes overlap must end in reverse order.
 */
#include "UrlHandlers.h"

#include "E2eSupport.h"

namespace quorbel::e2e {
namespace {

// Wine's shell finds the opener of an address scheme here; a per-user entry
// under HKCU\Software\Classes is not consulted by Wine 8.
std::wstring CommandKey(const std::wstring& scheme) {
  return L"Software\\Classes\\" + scheme + L"\\shell\\open\\command";
}

std::optional<std::wstring> ReadCommand(const std::wstring& scheme) {
  DWORD bytes = 0;
  if (RegGetValueW(HKEY_LOCAL_MACHINE, CommandKey(scheme).c_str(), nullptr, RRF_RT_REG_SZ, nullptr,
                   nullptr, &bytes) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  // The size is in bytes and counts the terminator: a stored "ab" takes 6 bytes, hence 3
  // characters, and the loop below trims the null.
  std::wstring value(bytes / sizeof(wchar_t), L'\0');
  if (RegGetValueW(HKEY_LOCAL_MACHINE, CommandKey(scheme).c_str(), nullptr, RRF_RT_REG_SZ, nullptr,
                   value.data(), &bytes) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  value.resize(bytes / sizeof(wchar_t));
  while (!value.empty() && value.back() == L'\0') value.pop_back();
  return value;
}

bool WriteCommand(const std::wstring& scheme, const std::wstring& command) {
  HKEY key = nullptr;
  if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, CommandKey(scheme).c_str(), 0, nullptr, 0, KEY_SET_VALUE,
                      nullptr, &key, nullptr) != ERROR_SUCCESS) {
    return false;
  }
  const LSTATUS status =
      RegSetValueExW(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(command.c_str()),
                     static_cast<DWORD>((command.size() + 1) * sizeof(wchar_t)));
  RegCloseKey(key);
  return status == ERROR_SUCCESS;
}

}  // namespace

ScopedUrlRecorder::ScopedUrlRecorder(const std::filesystem::path& recorder,
                                     const std::filesystem::path& log)
    : log_(log) {
  std::error_code ignored;
  std::filesystem::remove(log_, ignored);
  const std::wstring command = L"\"" + recorder.wstring() + L"\" \"" + log.wstring() + L"\" \"%1\"";
  applied_ = true;
  for (const std::wstring scheme : {L"http", L"https"}) {
    previous_.push_back({scheme, ReadCommand(scheme)});
    // The write stands first in the expression so that https is still attempted after http has
    // failed.
    applied_ = WriteCommand(scheme, command) && applied_;
  }
}

ScopedUrlRecorder::~ScopedUrlRecorder() {
  for (const Previous& p : previous_) {
    if (p.command) {
      WriteCommand(p.scheme, *p.command);
    } else {
      // With no earlier command to put back, only the default value is deleted; the key itself
      // stays.
      RegDeleteKeyValueW(HKEY_LOCAL_MACHINE, CommandKey(p.scheme).c_str(), nullptr);
    }
  }
}

std::vector<std::string> ScopedUrlRecorder::Recorded() const {
  return ReadLines(log_);
}

}  // namespace quorbel::e2e
