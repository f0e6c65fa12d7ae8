// The operating-system services the program uses beyond its own windows,
// named after the operations themselves. The Win32 implementation passes each
// call straight through; tests use a simulated platform.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/Accessibility.h"
#include "ui/Types.h"

namespace platform {

using LCID = std::uint32_t;
using LCTYPE = std::uint32_t;

inline constexpr LCTYPE kLocaleSLanguage = 0x00000002u;
inline constexpr LCTYPE kLocaleSAbbrevLangName = 0x00000003u;

inline constexpr int kGwlStyle = -16;
inline constexpr int kSmCyCaption = 4;

inline constexpr int kSwHide = 0;
inline constexpr int kSwShow = 5;
inline constexpr int kSwRestore = 9;

inline constexpr std::uint32_t kWmChar = 0x0102;

// SendMessageTimeoutW: give up at once on a window whose thread has stopped
// handling its messages.
inline constexpr std::uint32_t kSmtoAbortIfHung = 0x0002;

// SetWindowPos: the topmost band, and the flags that keep the place, the size
// and the activation as they are.
// NOLINTNEXTLINE(performance-no-int-to-ptr): Windows defines HWND_TOPMOST so.
inline HWND const kHwndTopmost = reinterpret_cast<HWND>(static_cast<std::intptr_t>(-1));
inline constexpr std::uint32_t kSwpNoSize = 0x0001;
inline constexpr std::uint32_t kSwpNoMove = 0x0002;
inline constexpr std::uint32_t kSwpNoActivate = 0x0010;

// Synthesized keyboard input.
inline constexpr std::uint32_t kInputKeyboard = 1;
inline constexpr std::uint32_t kKeyEventFKeyUp = 0x0002;
// The key's wScan is a UTF-16 code unit typed as such; wVk is 0.
inline constexpr std::uint32_t kKeyEventFUnicode = 0x0004;
inline constexpr std::uint32_t kKeyEventFExtendedKey = 0x0001;
inline constexpr std::uint16_t kVkMenu = 0x12;
inline constexpr std::uint16_t kVkNumpad0 = 0x60;
// The modifier keys by side, and a key no layout assigns.
inline constexpr std::uint16_t kVkLShift = 0xA0;
inline constexpr std::uint16_t kVkRShift = 0xA1;
inline constexpr std::uint16_t kVkLControl = 0xA2;
inline constexpr std::uint16_t kVkRControl = 0xA3;
inline constexpr std::uint16_t kVkLWin = 0x5B;
inline constexpr std::uint16_t kVkRWin = 0x5C;
inline constexpr std::uint16_t kVkUnassigned = 0xE8;
inline constexpr std::uint32_t kMapVkVkToVsc = 0;

// Laid out as Windows lays out INPUT with its KEYBDINPUT member: the union is
// as large as its largest member, the mouse input.
struct KeybdInput {
  std::uint16_t wVk;
  std::uint16_t wScan;
  std::uint32_t dwFlags;
  std::uint32_t time;
  std::uintptr_t dwExtraInfo;
};

struct MouseInputSpace {
  std::int32_t dx;
  std::int32_t dy;
  std::uint32_t mouseData;
  std::uint32_t dwFlags;
  std::uint32_t time;
  std::uintptr_t dwExtraInfo;
};

struct Input {
  std::uint32_t type;
  union {
    KeybdInput ki;
    MouseInputSpace mouseSpace;
  };
};
static_assert(sizeof(void*) != 4 || sizeof(Input) == 28);

// The tag under which a later start hands the running bar its command line.
inline constexpr std::uintptr_t kCommandLineTag = 0x51424C31;  // "QBL1"

// A registry value as stored: its type (REG_DWORD is 4) and its bytes.
inline constexpr std::uint32_t kRegSz = 1;
inline constexpr std::uint32_t kRegDword = 4;
struct RegistryValue {
  std::uint32_t type;
  std::vector<std::uint8_t> data;
};

// Late-bound automation (IDispatch). Every operation that fails throws
// AutomationError.
struct AutomationError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

inline constexpr std::uint16_t kDispatchMethod = 0x1;
inline constexpr std::uint16_t kDispatchPropertyGet = 0x2;

// The value a call returned: nothing, an integer, text, or something else
// (named by its variant type).
struct OtherValue {
  std::uint16_t variantType;
};
using AutomationValue = std::variant<std::monostate, std::int32_t, std::u16string, OtherValue>;

class IAutomationObject {
 public:
  virtual ~IAutomationObject() = default;
  // Resolves the member name under the thread's locale and invokes it
  // without arguments; the result is asked for only when wanted.
  virtual AutomationValue Invoke(std::u16string_view member, std::uint16_t kind,
                                 bool wantResult) = 0;
};

// Work running on a thread of its own (see IPlatform::StartBackgroundTask).
class IBackgroundTask {
 public:
  virtual ~IBackgroundTask() = default;
  // What the work returned, once it has returned.
  virtual std::optional<std::int32_t> Result() = 0;
};

class IPlatform {
 public:
  virtual ~IPlatform() = default;

  // The locale of the calling thread; 0 when the system gives none.
  virtual LCID GetThreadLocale() = 0;
  // The locales EnumSystemLocalesW lists with LCID_SUPPORTED, in its order.
  virtual std::vector<LCID> EnumSupportedLocales() = 0;
  // GetLocaleInfoW for one locale and one item; empty when the system has none.
  virtual std::u16string GetLocaleInfoW(LCID locale, LCTYPE type) = 0;

  virtual std::int32_t GetWindowLongW(HWND window, int index) = 0;
  virtual std::int32_t SetWindowLongW(HWND window, int index, std::int32_t value) = 0;
  virtual int GetSystemMetrics(int index) = 0;
  // Whether the window was visible before.
  virtual bool ShowWindow(HWND window, int command) = 0;

  // The text with every letter mapped to upper or lower case by the user's
  // locale, the whole text at once (CharUpperBuffW, CharLowerBuffW).
  virtual std::u16string CharUpperBuffW(std::u16string text) = 0;
  virtual std::u16string CharLowerBuffW(std::u16string text) = 0;

  // Windows of other programs. A handle that names no window gives the
  // failure answer of the call: 0, false or an empty text.
  virtual HWND GetForegroundWindow() = 0;
  // Whether the window was made by this process (GetWindowThreadProcessId
  // against GetCurrentProcessId); false for 0.
  virtual bool IsWindowOfThisProcess(HWND window) = 0;
  virtual ui::TPoint GetCursorPos() = 0;
  // The class name or caption as the call writes it into a buffer of
  // `bufferLength` characters: at most bufferLength - 1 of them.
  virtual std::u16string GetClassNameW(HWND window, int bufferLength) = 0;
  virtual std::u16string GetWindowTextW(HWND window, int bufferLength) = 0;
  // A top-level window with exactly this class name and caption, letter case
  // aside; 0 when there is none.
  virtual HWND FindWindowW(std::u16string_view className, std::u16string_view caption) = 0;
  // Calls `visit` for every descendant of `parent` until it returns false.
  virtual void EnumChildWindows(HWND parent, const std::function<bool(HWND)>& visit) = 0;
  virtual bool IsWindowVisible(HWND window) = 0;
  virtual bool IsIconic(HWND window) = 0;
  // Sends a message and waits for its answer, `timeout` milliseconds at
  // most (SendMessageTimeoutW); false when none came in time, the window's
  // thread is hung and `flags` say to give up then, or the window is gone.
  virtual bool SendMessageTimeoutW(HWND window, std::uint32_t message, std::uintptr_t wParam,
                                   std::intptr_t lParam, std::uint32_t flags,
                                   std::uint32_t timeout) = 0;
  virtual bool SetForegroundWindow(HWND window) = 0;
  virtual HWND SetFocus(HWND window) = 0;
  // The window with the keyboard focus in the thread that made `window`
  // (GetWindowThreadProcessId and GetGUIThreadInfo): 0 while that thread is
  // not the foreground thread or has not yet taken the focus.
  virtual HWND GetThreadFocusWindow(HWND window) = 0;
  virtual bool SetWindowPos(HWND window, HWND insertAfter, int x, int y, int cx, int cy,
                            std::uint32_t flags) = 0;

  // The clipboard, one step at a time. Opening fails while another program
  // holds it open; emptying makes `owner` of the open call its owner; the
  // text goes in as CF_UNICODETEXT with its terminating null, the system
  // taking the block; closing lets other programs read it. Each says
  // whether it worked.
  virtual bool OpenClipboard(HWND owner) = 0;
  virtual bool EmptyClipboard() = 0;
  virtual bool SetClipboardUnicodeText(std::u16string_view text) = 0;
  virtual bool CloseClipboard() = 0;
  // Synthesized input and the keyboard layout.
  virtual std::uint32_t SendInput(std::uint32_t count, Input* inputs, int size) = 0;
  virtual std::uint32_t MapVirtualKeyW(std::uint32_t code, std::uint32_t mapType) = 0;
  // Whether the key is down at this moment, physically or by synthesized
  // input (the high bit of GetAsyncKeyState).
  virtual bool IsKeyDown(std::uint16_t virtualKey) = 0;

  // The settings kept per user under HKEY_CURRENT_USER. Reading gives the
  // value with its type and bytes, none when the key or the value is missing
  // or cannot be read; writing creates the key when needed and stores a
  // REG_DWORD, and says whether that worked.
  virtual std::optional<RegistryValue> RegQueryValueExW(std::u16string_view subKey,
                                                        std::u16string_view valueName) = 0;
  virtual bool RegSetDwordValue(std::u16string_view subKey, std::u16string_view valueName,
                                std::uint32_t value) = 0;
  // Stores a REG_SZ holding `text` and its terminating null, creating the key
  // when needed; removes a value, which works too when it is not there. Both
  // say whether that worked.
  virtual bool RegSetStringValue(std::u16string_view subKey, std::u16string_view valueName,
                                 std::u16string_view text) = 0;
  virtual bool RegDeleteValueW(std::u16string_view subKey, std::u16string_view valueName) = 0;
  // The same reading under HKEY_CLASSES_ROOT, where the classes and ProgIDs
  // of COM servers are registered.
  virtual std::optional<RegistryValue> RegQueryClassesValue(std::u16string_view subKey,
                                                            std::u16string_view valueName) = 0;
  // A system-wide shortcut that posts WM_HOTKEY with `id` to `window`
  // (modifiers and key as RegisterHotKey takes them); false when another
  // program holds it or the call fails.
  virtual bool RegisterHotKey(HWND window, int id, std::uint32_t modifiers, std::uint32_t key) = 0;
  virtual bool UnregisterHotKey(HWND window, int id) = 0;

  // One bar per user session. Claims the program's named object of this user
  // in this session; false when a running start holds it. The first start
  // publishes its bar's window; a later one finds it (0 when none is
  // published) and hands it its command line (WM_COPYDATA under
  // kCommandLineTag), letting it take the foreground; false when the bar
  // did not take it.
  virtual bool ClaimSessionInstance() = 0;
  virtual void PublishInstanceWindow(HWND window) = 0;
  virtual HWND FindInstanceWindow() = 0;
  virtual bool HandToInstance(HWND window, std::u16string_view commandLine) = 0;

  // The command line the process was started with, the program's name first.
  virtual std::u16string GetCommandLineW() = 0;
  // The full path of the program's own file; empty when it cannot be had.
  virtual std::u16string GetModuleFileNameW() = 0;

  // Whether the user's high-contrast theme is on (SPI_GETHIGHCONTRAST), and
  // a system colour (GetSysColor) as $00BBGGRR.
  virtual bool HighContrastOn() = 0;
  virtual ui::TColor GetSysColor(int index) = 0;

  // Automation: the object of a ProgID (in-process or local server), asked
  // for IDispatch; and VarI4FromStr under the user's default locale. Both
  // throw AutomationError on failure.
  virtual std::unique_ptr<IAutomationObject> CreateOleObject(std::u16string_view progId) = 0;
  virtual std::int32_t VarI4FromStr(std::u16string_view text) = 0;

  // Runs `work` on a new thread in a single-threaded COM apartment of its
  // own, with a platform of its own to call. Nobody waits for the thread:
  // the program's end ends it. Null when no thread can be started.
  virtual std::unique_ptr<IBackgroundTask> StartBackgroundTask(
      std::int32_t (*work)(IPlatform&)) = 0;

  // The services that let screen readers read the program's windows.
  virtual IAccessibility& Accessibility() = 0;
};

}  // namespace platform
