/*
 * Writes, removes and reads back single DWORD values under the bar's key in the current user's
 * registry. Each call opens the key and closes it again, so no handle is kept between calls.
 */
#include "BarSettings.h"

namespace quorbel::e2e {

testing::AssertionResult StoreBarSetting(const wchar_t* name, std::optional<DWORD> value) {
  HKEY key = nullptr;
  // Creates the key when it is missing and opens it otherwise, so a removal also works before
  // anything was stored.
  if (RegCreateKeyExW(HKEY_CURRENT_USER, kBarSettingsKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                      &key, nullptr) != ERROR_SUCCESS) {
    return testing::AssertionFailure() << "the settings key cannot be opened";
  }
  LSTATUS status = ERROR_SUCCESS;
  if (value) {
    status = RegSetValueExW(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&*value),
                            sizeof(DWORD));
  } else {
    status = RegDeleteValueW(key, name);
    if (status == ERROR_FILE_NOT_FOUND) status = ERROR_SUCCESS;
  }
  RegCloseKey(key);
  if (status != ERROR_SUCCESS) return testing::AssertionFailure() << "error " << status;
  return testing::AssertionSuccess();
}

std::optional<DWORD> StoredBarSetting(const wchar_t* name) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, kBarSettingsKey, 0, KEY_QUERY_VALUE, &key) !=
      ERROR_SUCCESS) {
    return std::nullopt;
  }
  DWORD type = 0;
  DWORD data = 0;
  DWORD size = sizeof data;
  const LSTATUS status =
      RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(&data), &size);
  RegCloseKey(key);
  // The buffer holds one DWORD, so longer data already fails in the query; type and size rule out
  // the rest.
  if (status != ERROR_SUCCESS || type != REG_DWORD || size != sizeof data) return std::nullopt;
  return data;
}

}  // namespace quorbel::e2e
