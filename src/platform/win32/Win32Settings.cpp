// The registry values, the command line and the program's path, passed
// straight to Windows.
#include <windows.h>

#include <string>

#include "platform/win32/Win32Platform.h"

namespace platform::win32 {
namespace {

// Types pass between callers and the registry as plain numbers, so these must agree.
static_assert(kRegSz == REG_SZ && kRegDword == REG_DWORD);

// A view need not end in a null, which the Windows calls rely on; the copy has one.
std::wstring Wide(std::u16string_view text) {
  return {text.begin(), text.end()};
}

// Shared by both readers, which differ only in the root key. The key is opened with just the right
// to query, and a failure at any step gives an empty optional.
std::optional<RegistryValue> QueryValue(HKEY root, std::u16string_view subKey,
                                        std::u16string_view valueName) {
  HKEY key = nullptr;
  if (::RegOpenKeyExW(root, Wide(subKey).c_str(), 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  const std::wstring name = Wide(valueName);
  DWORD type = 0;
  DWORD size = 0;
  // Without a buffer the call reports only type and size; the second call below fetches the data.
  LSTATUS status = ::RegQueryValueExW(key, name.c_str(), nullptr, &type, nullptr, &size);
  RegistryValue value{type, std::vector<std::uint8_t>(size)};
  // A value of size 0 needs no second call and is returned with empty data.
  if (status == ERROR_SUCCESS && size > 0) {
    // The value can change between the two calls. If it has grown, this fails and the value counts
    // as unreadable; type and size are filled in anew.
    status = ::RegQueryValueExW(key, name.c_str(), nullptr, &type, value.data.data(), &size);
  }
  ::RegCloseKey(key);
  if (status != ERROR_SUCCESS) return std::nullopt;
  value.type = type;
  // Cuts the buffer to the bytes really read, in case the value has shrunk. A string keeps
  // whatever terminator was stored with it.
  value.data.resize(size);
  return value;
}

}  // namespace

std::optional<RegistryValue> Win32Platform::RegQueryValueExW(std::u16string_view subKey,
                                                             std::u16string_view valueName) {
  return QueryValue(HKEY_CURRENT_USER, subKey, valueName);
}

std::optional<RegistryValue> Win32Platform::RegQueryClassesValue(std::u16string_view subKey,
                                                                 std::u16string_view valueName) {
  // Windows merges the user's and the machine's classes under this root.
  return QueryValue(HKEY_CLASSES_ROOT, subKey, valueName);
}

bool Win32Platform::RegSetDwordValue(std::u16string_view subKey, std::u16string_view valueName,
                                     std::uint32_t value) {
  HKEY key = nullptr;
  // Opens the key if it exists, otherwise creates it along with missing parent keys. Only the
  // right to set values is requested.
  if (::RegCreateKeyExW(HKEY_CURRENT_USER, Wide(subKey).c_str(), 0, nullptr, 0, KEY_SET_VALUE,
                        nullptr, &key, nullptr) != ERROR_SUCCESS) {
    return false;
  }
  const DWORD data = value;
  const LSTATUS status = ::RegSetValueExW(key, Wide(valueName).c_str(), 0, REG_DWORD,
                                          reinterpret_cast<const BYTE*>(&data), sizeof data);
  ::RegCloseKey(key);
  return status == ERROR_SUCCESS;
}

bool Win32Platform::RegSetStringValue(std::u16string_view subKey, std::u16string_view valueName,
                                      std::u16string_view text) {
  HKEY key = nullptr;
  if (::RegCreateKeyExW(HKEY_CURRENT_USER, Wide(subKey).c_str(), 0, nullptr, 0, KEY_SET_VALUE,
                        nullptr, &key, nullptr) != ERROR_SUCCESS) {
    return false;
  }
  const std::wstring data = Wide(text);
  // The registry wants the size in bytes, with the terminator included: "abc" takes (3 + 1) * 2 =
  // 8.
  const auto size = static_cast<DWORD>((data.size() + 1) * sizeof(wchar_t));
  const LSTATUS status = ::RegSetValueExW(key, Wide(valueName).c_str(), 0, REG_SZ,
                                          reinterpret_cast<const BYTE*>(data.c_str()), size);
  ::RegCloseKey(key);
  return status == ERROR_SUCCESS;
}

bool Win32Platform::RegDeleteValueW(std::u16string_view subKey, std::u16string_view valueName) {
  HKEY key = nullptr;
  const LSTATUS opened =
      ::RegOpenKeyExW(HKEY_CURRENT_USER, Wide(subKey).c_str(), 0, KEY_SET_VALUE, &key);
  // Without the key there is no value either, so the wanted state is already reached. Opening
  // rather than creating keeps a deletion from leaving an empty key behind.
  if (opened == ERROR_FILE_NOT_FOUND) return true;
  if (opened != ERROR_SUCCESS) return false;
  const LSTATUS status = ::RegDeleteValueW(key, Wide(valueName).c_str());
  ::RegCloseKey(key);
  // A value that was not there counts as deleted.
  return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND;
}

std::u16string Win32Platform::GetModuleFileNameW() {
  // Long paths need more than MAX_PATH; the call truncates silently and
  // says so only by filling the whole buffer.
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length =
        ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    // Shorter than the buffer means the path fitted; the length leaves out the null.
    if (length < path.size()) return {path.begin(), path.begin() + length};
    // The buffer doubles from 260 through 520 and 1040 up to 33280, the first size past this
    // bound. A path that fills even that is given up.
    if (path.size() >= 32768) return {};
    path.resize(path.size() * 2);
  }
}

// The whole line as the process received it, not split into arguments; a null gives an empty text.
std::u16string Win32Platform::GetCommandLineW() {
  const wchar_t* line = ::GetCommandLineW();
  const std::wstring_view text = line == nullptr ? std::wstring_view{} : std::wstring_view{line};
  return {text.begin(), text.end()};
}

}  // namespace platform::win32
