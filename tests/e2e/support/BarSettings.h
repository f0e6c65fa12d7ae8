#pragma once

// The bar's settings in the registry of the test's Wine prefix
// (HKEY_CURRENT_USER\Software\Quorbel), as DWORD values.

#include <windows.h>

#include <gtest/gtest.h>

#include <optional>

namespace quorbel::e2e {

inline constexpr wchar_t kBarSettingsKey[] = L"Software\\Quorbel";

// Stores the setting NAME, or removes it when value is empty (a value that
// is already absent counts as removed).
testing::AssertionResult StoreBarSetting(const wchar_t* name, std::optional<DWORD> value);

// The setting NAME; empty when it is absent or not a DWORD.
std::optional<DWORD> StoredBarSetting(const wchar_t* name);

}  // namespace quorbel::e2e
