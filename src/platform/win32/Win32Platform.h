// The platform operations, passed straight to Windows.
#pragma once

#include "platform/Platform.h"
#include "platform/win32/Win32Accessibility.h"

namespace platform::win32 {

class Win32Platform : public IPlatform {
 public:
  Win32Platform() = default;
  ~Win32Platform() override;
  // The destructor closes the handles, so a copy would close them a second time.
  Win32Platform(const Win32Platform&) = delete;
  Win32Platform& operator=(const Win32Platform&) = delete;

  LCID GetThreadLocale() override;
  std::vector<LCID> EnumSupportedLocales() override;
  // Empty when the locale or the type is unknown.
  std::u16string GetLocaleInfoW(LCID locale, LCTYPE type) override;
  std::int32_t GetWindowLongW(HWND window, int index) override;
  // Returns the previous value; 0 can be that value or a failure.
  std::int32_t SetWindowLongW(HWND window, int index, std::int32_t value) override;
  int GetSystemMetrics(int index) override;
  // Returns whether the window was visible before the call.
  bool ShowWindow(HWND window, int command) override;
  std::u16string CharUpperBuffW(std::u16string text) override;
  std::u16string CharLowerBuffW(std::u16string text) override;

  HWND GetForegroundWindow() override;
  bool IsWindowOfThisProcess(HWND window) override;
  ui::TPoint GetCursorPos() override;
  std::u16string GetClassNameW(HWND window, int bufferLength) override;
  std::u16string GetWindowTextW(HWND window, int bufferLength) override;
  HWND FindWindowW(std::u16string_view className, std::u16string_view caption) override;
  void EnumChildWindows(HWND parent, const std::function<bool(HWND)>& visit) override;
  bool IsWindowVisible(HWND window) override;
  bool IsIconic(HWND window) override;
  bool SendMessageTimeoutW(HWND window, std::uint32_t message, std::uintptr_t wParam,
                           std::intptr_t lParam, std::uint32_t flags,
                           std::uint32_t timeout) override;
  bool SetForegroundWindow(HWND window) override;
  HWND SetFocus(HWND window) override;
  HWND GetThreadFocusWindow(HWND window) override;
  bool SetWindowPos(HWND window, HWND insertAfter, int x, int y, int cx, int cy,
                    std::uint32_t flags) override;
  bool OpenClipboard(HWND owner) override;
  bool EmptyClipboard() override;
  bool SetClipboardUnicodeText(std::u16string_view text) override;
  bool CloseClipboard() override;
  std::uint32_t SendInput(std::uint32_t count, Input* inputs, int size) override;
  std::uint32_t MapVirtualKeyW(std::uint32_t code, std::uint32_t mapType) override;
  bool IsKeyDown(std::uint16_t virtualKey) override;
  std::optional<RegistryValue> RegQueryValueExW(std::u16string_view subKey,
                                                std::u16string_view valueName) override;
  std::optional<RegistryValue> RegQueryClassesValue(std::u16string_view subKey,
                                                    std::u16string_view valueName) override;
  bool RegSetDwordValue(std::u16string_view subKey, std::u16string_view valueName,
                        std::uint32_t value) override;
  bool RegSetStringValue(std::u16string_view subKey, std::u16string_view valueName,
                         std::u16string_view text) override;
  bool RegDeleteValueW(std::u16string_view subKey, std::u16string_view valueName) override;
  bool RegisterHotKey(HWND window, int id, std::uint32_t modifiers, std::uint32_t key) override;
  bool UnregisterHotKey(HWND window, int id) override;
  bool ClaimSessionInstance() override;
  void PublishInstanceWindow(HWND window) override;
  HWND FindInstanceWindow() override;
  bool HandToInstance(HWND window, std::u16string_view commandLine) override;
  std::u16string GetCommandLineW() override;
  std::u16string GetModuleFileNameW() override;
  bool HighContrastOn() override;
  ui::TColor GetSysColor(int index) override;
  std::unique_ptr<IAutomationObject> CreateOleObject(std::u16string_view progId) override;
  std::int32_t VarI4FromStr(std::u16string_view text) override;
  std::unique_ptr<IBackgroundTask> StartBackgroundTask(std::int32_t (*work)(IPlatform&)) override;
  IAccessibility& Accessibility() override { return accessibility_; }

 private:
  // The session's named objects this start holds: the mutex that makes it
  // the first, and the block that publishes its bar's window.
  void* instanceMutex_ = nullptr;
  void* instanceBlock_ = nullptr;
  Win32Accessibility accessibility_;
};

}  // namespace platform::win32
