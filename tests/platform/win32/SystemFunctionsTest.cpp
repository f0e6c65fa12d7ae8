// The functions of OLE automation, Active Accessibility and the shell that
// the program finds at their first use: each is found under the name it is
// looked up by, in a DLL of the system folder, and works when called through
// its table.
#include <gtest/gtest.h>
#include <windows.h>

#include <cwctype>
#include <string>
#include <utility>
#include <vector>

#include "platform/win32/SystemFunctions.h"

namespace {

using platform::win32::ActiveAccessibility;
using platform::win32::Automation;
using platform::win32::Shell;

// Windows paths ignore case, so both sides of the folder comparison are lowered first.
std::wstring Lower(std::wstring text) {
  for (wchar_t& c : text) c = static_cast<wchar_t>(std::towlower(c));
  return text;
}

// The path of the DLL that holds the code at `address`.
std::wstring ModuleOf(const void* address) {
  HMODULE module = nullptr;
  // With these flags the second argument is an address inside the module, not a name, and the
  // module's reference count stays as it was, so no FreeLibrary is due.
  if (GetModuleHandleExW(
          GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
          static_cast<LPCWSTR>(address), &module) == FALSE) {
    // An empty path cannot begin with the system folder, so a failed lookup fails the caller's
    // check.
    return {};
  }
  wchar_t path[MAX_PATH];
  const DWORD length = GetModuleFileNameW(module, path, MAX_PATH);
  return Lower(std::wstring(path, length));
}

std::string Narrow(const std::wstring& text) {
  // Cuts each wchar_t to a char, which keeps ASCII text such as the DLL names intact.
  return {text.begin(), text.end()};
}

std::wstring SystemFolder() {
  wchar_t folder[MAX_PATH];
  const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
  return Lower(std::wstring(folder, length));
}

template <typename Function>
const void* Address(Function function) {
  return reinterpret_cast<const void*>(function);
}

TEST(SystemFunctions, EachIsFoundInTheSystemFolder) {
  const std::vector<std::pair<const void*, const wchar_t*>> functions{
      {Address(Automation().sysAllocStringLen), L"oleaut32.dll"},
      {Address(Automation().sysFreeString), L"oleaut32.dll"},
      {Address(Automation().sysStringLen), L"oleaut32.dll"},
      {Address(Automation().variantClear), L"oleaut32.dll"},
      {Address(Automation().variantChangeTypeEx), L"oleaut32.dll"},
      {Address(Automation().varI4FromStr), L"oleaut32.dll"},
      {Address(ActiveAccessibility().lresultFromObject), L"oleacc.dll"},
      {Address(ActiveAccessibility().accessibleObjectFromWindow), L"oleacc.dll"},
      {Address(Shell().shellExecute), L"shell32.dll"},
  };
  // The closing backslash makes the prefix end at a whole folder name: without it,
  // c:\windows\system32x\a.dll would match too.
  const std::wstring folder = SystemFolder() + L"\\";
  for (std::size_t i = 0; i < functions.size(); ++i) {
    const auto& [address, dll] = functions[i];
    // Stops the test at a null entry, before ModuleOf is asked about it; the index tells apart
    // functions of the same DLL.
    ASSERT_NE(address, nullptr) << "function " << i << " of " << Narrow(dll);
    // Searching backwards from position 0 can match only at the start: the result is 0 for a path
    // in the folder and npos otherwise.
    EXPECT_EQ(ModuleOf(address).rfind(folder, 0), 0u) << "function " << i << " of " << Narrow(dll);
  }
}

TEST(SystemFunctions, CallsThroughTheTablesKeepTheirArgumentsAndAnswers) {
  const auto& automation = Automation();
  // The length is shorter than the literal, so the string must hold "abcd" and its own terminator,
  // not all six characters.
  const BSTR text = automation.sysAllocStringLen(L"abcdef", 4);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(automation.sysStringLen(text), 4u);
  EXPECT_EQ(std::wstring(text), L"abcd");
  automation.sysFreeString(text);

  std::wstring number = L"-1234";
  LONG value = 0;
  EXPECT_EQ(automation.varI4FromStr(number.data(), LOCALE_USER_DEFAULT, 0, &value), S_OK);
  EXPECT_EQ(value, -1234);

  VARIANT from{};
  from.vt = VT_R8;
  from.dblVal = 7.0;
  // Zeroed, this is VT_EMPTY: the conversion clears its destination before writing, so it must
  // hold a valid variant.
  VARIANT to{};
  EXPECT_EQ(automation.variantChangeTypeEx(&to, &from, LOCALE_USER_DEFAULT, 0, VT_I4), S_OK);
  EXPECT_EQ(to.vt, VT_I4);
  EXPECT_EQ(to.lVal, 7);
  EXPECT_EQ(automation.variantClear(&to), S_OK);
}

}  // namespace
