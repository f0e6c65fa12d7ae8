// A scripted operating system: a locale table, the window styles of the
// headless backend's windows, system metrics, logs of style writes and of
// shown and hidden windows, other programs' windows (SimDesktop) and an
// automation server (SimAutomation).
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "support/HeadlessBackend.h"
#include "support/SimAccessibility.h"
#include "support/SimAutomation.h"
#include "support/SimDesktop.h"

namespace headless {

struct SimLocale {
  platform::LCID id;
  std::u16string abbreviation;
  std::u16string name;
};

struct ShowCall {
  HWND window;
  int command;
};

// The clipboard as other programs see it: the text it holds as
// CF_UNICODETEXT, whether it is open, and the calls made on it. Another
// program holds it open until `heldUntil` on the headless backend's clock;
// setting the text fails while `setFails`.
struct SimClipboard {
  std::u16string text;
  HWND owner = nullptr;
  bool open = false;
  std::uint64_t heldUntil = 0;
  bool setFails = false;
  int openTries = 0;
  std::vector<std::string> calls;
};

struct StyleWrite {
  HWND window;
  int index;
  std::int32_t value;
};

class SimPlatform : public platform::IPlatform {
 public:
  static constexpr int kCaptionHeight = HeadlessBackend::kCaptionHeight;

  explicit SimPlatform(HeadlessBackend& backend) : backend_(backend) {
    desktop.messageRounds = [this] { return backend_.messageRounds; };
  }

  // A few locales as an English system names them; the thread locale is US English.
  static std::vector<SimLocale> EnglishSystemLocales();

  platform::LCID threadLocale = 0x0409;
  std::vector<SimLocale> locales = EnglishSystemLocales();
  std::vector<StyleWrite> styleWrites;
  std::vector<ShowCall> showCalls;
  SimDesktop desktop;
  SimAutomation automation;
  // The per-user registry: values by "key\\name"; writes fail while
  // `registryWritable` is false. And the program's command line.
  std::map<std::u16string, platform::RegistryValue> registry;
  bool registryWritable = true;
  int registryWrites = 0;
  std::u16string commandLine = u"quorbel.exe";
  // The program's own file.
  std::u16string moduleFileName = u"C:\\Program Files\\Quorbel\\quorbel.exe";
  // The colour theme: high contrast on or off, and the system colours by
  // index (0 for an index not set).
  bool highContrast = false;
  std::map<int, ui::TColor> sysColors;
  // HKEY_CLASSES_ROOT, by "key\\name" as above; the default value's name is
  // empty.
  std::map<std::u16string, platform::RegistryValue> classes;
  // The work handed to StartBackgroundTask, which runs nothing: a test runs
  // it when it chooses and stores its result into `backgroundResult`, which
  // the task reports from then on. No thread starts while
  // `backgroundStartFails` is set.
  std::vector<std::int32_t (*)(platform::IPlatform&)> backgroundWork;
  std::shared_ptr<std::optional<std::int32_t>> backgroundResult =
      std::make_shared<std::optional<std::int32_t>>();
  bool backgroundStartFails = false;
  // System-wide shortcuts held by this program, by id; those of `takenKeys`
  // belong to other programs (MOD_NOREPEAT aside).
  struct HotKey {
    HWND window;
    std::uint32_t modifiers;
    std::uint32_t key;
    bool operator==(const HotKey&) const = default;
  };
  std::map<int, HotKey> hotKeys;
  std::vector<HotKey> takenKeys;
  // Another start's hold on the session, the window published by this one,
  // the running start's window, and the command lines handed to it.
  bool sessionHeldElsewhere = false;
  HWND publishedWindow = nullptr;
  HWND runningWindow = nullptr;
  std::vector<std::u16string> handedOver;

  platform::LCID GetThreadLocale() override { return threadLocale; }
  std::vector<platform::LCID> EnumSupportedLocales() override;
  std::u16string GetLocaleInfoW(platform::LCID locale, platform::LCTYPE type) override;
  std::int32_t GetWindowLongW(HWND window, int index) override;
  std::int32_t SetWindowLongW(HWND window, int index, std::int32_t value) override;
  int GetSystemMetrics(int index) override;
  // Records the call and shows or hides the headless window.
  bool ShowWindow(HWND window, int command) override;
  // Basic Latin and Cyrillic letters, as a Russian or English locale maps them.
  std::u16string CharUpperBuffW(std::u16string text) override;
  std::u16string CharLowerBuffW(std::u16string text) override;

  HWND GetForegroundWindow() override { return desktop.foreground; }
  // The program's own windows are the headless backend's.
  bool IsWindowOfThisProcess(HWND window) override { return backend_.Window(window) != nullptr; }
  ui::TPoint GetCursorPos() override { return desktop.cursor; }
  std::u16string GetClassNameW(HWND window, int bufferLength) override;
  std::u16string GetWindowTextW(HWND window, int bufferLength) override;
  HWND FindWindowW(std::u16string_view className, std::u16string_view caption) override;
  void EnumChildWindows(HWND parent, const std::function<bool(HWND)>& visit) override;
  bool IsWindowVisible(HWND window) override { return desktop.Visible(window); }
  bool IsIconic(HWND window) override;
  // A hung window answers nothing: the send gives up at once when told to
  // give up on hung windows, after its time-out otherwise.
  bool SendMessageTimeoutW(HWND window, std::uint32_t message, std::uintptr_t wParam,
                           std::intptr_t lParam, std::uint32_t flags,
                           std::uint32_t timeout) override;
  bool SetForegroundWindow(HWND window) override;
  HWND SetFocus(HWND window) override;
  HWND GetThreadFocusWindow(HWND window) override;
  bool SetWindowPos(HWND window, HWND insertAfter, int x, int y, int cx, int cy,
                    std::uint32_t flags) override;
  SimClipboard clipboard;
  bool OpenClipboard(HWND owner) override;
  bool EmptyClipboard() override;
  bool SetClipboardUnicodeText(std::u16string_view text) override;
  bool CloseClipboard() override;
  std::uint32_t SendInput(std::uint32_t count, platform::Input* inputs, int size) override;
  std::uint32_t MapVirtualKeyW(std::uint32_t code, std::uint32_t mapType) override;
  bool IsKeyDown(std::uint16_t virtualKey) override;
  std::optional<platform::RegistryValue> RegQueryValueExW(std::u16string_view subKey,
                                                          std::u16string_view valueName) override;
  bool RegSetDwordValue(std::u16string_view subKey, std::u16string_view valueName,
                        std::uint32_t value) override;
  bool RegSetStringValue(std::u16string_view subKey, std::u16string_view valueName,
                         std::u16string_view text) override;
  bool RegDeleteValueW(std::u16string_view subKey, std::u16string_view valueName) override;
  // Stores a REG_SZ value with its null, as another program would.
  void SetText(std::u16string_view subKey, std::u16string_view valueName, std::u16string_view text);
  std::optional<platform::RegistryValue> RegQueryClassesValue(
      std::u16string_view subKey, std::u16string_view valueName) override;
  // Stores text as a REG_SZ value under HKEY_CLASSES_ROOT, with its null.
  void SetClassesText(std::u16string_view subKey, std::u16string_view text);
  bool RegisterHotKey(HWND window, int id, std::uint32_t modifiers, std::uint32_t key) override;
  bool UnregisterHotKey(HWND /*window*/, int id) override { return hotKeys.erase(id) != 0; }
  bool ClaimSessionInstance() override { return !sessionHeldElsewhere; }
  void PublishInstanceWindow(HWND window) override { publishedWindow = window; }
  HWND FindInstanceWindow() override { return runningWindow; }
  bool HandToInstance(HWND window, std::u16string_view line) override {
    if (window != runningWindow) return false;
    handedOver.emplace_back(line);
    return true;
  }
  std::u16string GetCommandLineW() override { return commandLine; }
  std::u16string GetModuleFileNameW() override { return moduleFileName; }
  bool HighContrastOn() override { return highContrast; }
  ui::TColor GetSysColor(int index) override {
    const auto it = sysColors.find(index);
    return it == sysColors.end() ? 0 : it->second;
  }
  static std::u16string RegistryPath(std::u16string_view subKey, std::u16string_view valueName);

  std::unique_ptr<platform::IAutomationObject> CreateOleObject(
      std::u16string_view progId) override {
    return automation.Create(progId);
  }
  std::int32_t VarI4FromStr(std::u16string_view text) override {
    return SimAutomation::ToInteger(text);
  }
  std::unique_ptr<platform::IBackgroundTask> StartBackgroundTask(
      std::int32_t (*work)(platform::IPlatform&)) override;

  SimAccessibility accessibility;
  platform::IAccessibility& Accessibility() override { return accessibility; }

 private:
  HeadlessBackend& backend_;
  // The window the clipboard was opened for, its owner once emptied.
  HWND pendingOwner_ = nullptr;
  // The round from which the window last brought forward has the focus.
  int focusRound_ = 0;
};

}  // namespace headless
