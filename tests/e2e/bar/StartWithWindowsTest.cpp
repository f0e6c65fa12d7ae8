// "Start with Windows" from the bar's context menu: the real program writes
// its quoted path as the user's Run value, removes it again, and replaces a
// value that starts another copy of the program.

#include <windows.h>

#include <gtest/gtest.h>

#include <cwctype>
#include <optional>
#include <string>

#include "E2eSupport.h"
#include "Inspector.h"
#include "LiveBar.h"
#include "QuorbelWindows.h"
#include "XInput.h"

namespace {

using namespace quorbel::e2e;
namespace inspect = quorbel::inspect;
namespace x = quorbel::e2e::x;

constexpr wchar_t kRunKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr wchar_t kRunValue[] = L"Quorbel";

struct RunValue {
  DWORD type;
  std::wstring text;
  friend bool operator==(const RunValue&, const RunValue&) = default;
};

std::optional<RunValue> StoredRunValue() {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, kRunKey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  DWORD type = 0;
  DWORD size = 0;
  LSTATUS status = RegQueryValueExW(key, kRunValue, nullptr, &type, nullptr, &size);
  std::wstring text(size / sizeof(wchar_t), L'\0');
  if (status == ERROR_SUCCESS && size > 0) {
    status = RegQueryValueExW(key, kRunValue, nullptr, &type, reinterpret_cast<BYTE*>(text.data()),
                              &size);
  }
  RegCloseKey(key);
  if (status != ERROR_SUCCESS) return std::nullopt;
  // The stored bytes end with the string's null, which the text leaves out.
  if (!text.empty() && text.back() == L'\0') text.pop_back();
  return RunValue{type, text};
}

testing::AssertionResult StoreRunValue(const std::optional<std::wstring>& text) {
  HKEY key = nullptr;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, kRunKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key,
                      nullptr) != ERROR_SUCCESS) {
    return testing::AssertionFailure() << "the Run key cannot be opened";
  }
  LSTATUS status = ERROR_SUCCESS;
  if (text) {
    status = RegSetValueExW(key, kRunValue, 0, REG_SZ, reinterpret_cast<const BYTE*>(text->c_str()),
                            static_cast<DWORD>((text->size() + 1) * sizeof(wchar_t)));
  } else {
    status = RegDeleteValueW(key, kRunValue);
    if (status == ERROR_FILE_NOT_FOUND) status = ERROR_SUCCESS;
  }
  RegCloseKey(key);
  if (status != ERROR_SUCCESS) return testing::AssertionFailure() << "error " << status;
  return testing::AssertionSuccess();
}

std::wstring Upper(std::wstring text) {
  for (wchar_t& c : text) c = static_cast<wchar_t>(std::towupper(c));
  return text;
}

class StartWithWindows : public LiveBar {
 protected:
  void SetUp() override {
    ASSERT_TRUE(StoreRunValue(before_));
    LiveBar::SetUp();
    if (HasFatalFailure()) return;
    wchar_t image[MAX_PATH * 4] = {};
    DWORD length = MAX_PATH * 4;
    ASSERT_TRUE(QueryFullProcessImageNameW(process_->Handle(), 0, image, &length));
    program_.assign(image, length);
  }
  void TearDown() override {
    EXPECT_TRUE(StoreRunValue(std::nullopt));
    LiveBar::TearDown();
  }

  // The value as the bar writes it for itself: its path in quotes. Wine may
  // spell the path's letters otherwise than the process image does.
  bool HoldsOurs() const {
    const std::optional<RunValue> value = StoredRunValue();
    return value && value->type == REG_SZ && Upper(value->text) == Upper(L"\"" + program_ + L"\"");
  }

  // Opens the menu with a right press on the head strip and clicks its third
  // item, "Start with Windows": six items and a line; 5/13 of the height lies
  // within the third whatever the line's height between none and one item.
  testing::AssertionResult PickStartWithWindows() const {
    RECT client{};
    GetClientRect(bar_, &client);
    if (testing::AssertionResult clicked = x::Click(OnBar({client.right / 2, 3}), x::kRightButton);
        !clicked) {
      return clicked;
    }
    HWND found = nullptr;
    testing::AssertionResult shown =
        PollUntil([&] { return (found = VisibleContextMenu(process_->Id())) != nullptr; },
                  kReactionTimeout, "the bar's context menu");
    if (!shown) return shown;
    const RECT menu = WindowRect(found);
    return x::Click({(menu.left + menu.right) / 2, menu.top + (menu.bottom - menu.top) * 5 / 13});
  }

  std::optional<std::wstring> before_;
  std::wstring program_;
};

class StartWithWindowsFromNothing : public StartWithWindows {};

class StartWithWindowsOverAnotherCopy : public StartWithWindows {
 protected:
  void SetUp() override {
    before_ = L"\"C:\\Old Programs\\Quorbel\\quorbel.exe\" /unicode";
    StartWithWindows::SetUp();
  }
};

TEST_F(StartWithWindowsFromNothing, TheItemWritesTheQuotedPathAndRemovesItAgain) {
  ASSERT_EQ(StoredRunValue(), std::nullopt);
  ASSERT_TRUE(PickStartWithWindows());
  EXPECT_TRUE(PollUntil([&] { return HoldsOurs(); }, kReactionTimeout,
                        "the bar's quoted path as a REG_SZ Run value"))
      << "the Run value holds " << ToUtf8(StoredRunValue().value_or(RunValue{0, L"(nothing)"}).text)
      << ", not \"" << ToUtf8(program_) << "\"";

  ASSERT_TRUE(x::Activate(bar_));
  ASSERT_TRUE(PickStartWithWindows());
  EXPECT_TRUE(PollUntil([] { return !StoredRunValue().has_value(); }, kReactionTimeout,
                        "the Run value removed"));
}

TEST_F(StartWithWindowsOverAnotherCopy, TheItemShowsOffAndReplacesTheOtherCopysValue) {
  // Shown off, the pick turns it on: this copy's path replaces the other's.
  ASSERT_TRUE(PickStartWithWindows());
  EXPECT_TRUE(PollUntil([&] { return HoldsOurs(); }, kReactionTimeout,
                        "the other copy's value replaced by the bar's own"));
}

}  // namespace
