/*
 * Answers the platform calls from state that a test sets up and can inspect afterwards. Window
 * styles and show state live in the headless backend, while other programs' windows, input and
 * focus go through `desktop`, whose log records the calls made on them. The clipboard, registry
 * and hot keys are plain in-memory records with switches that make calls fail. Time and message
 * rounds come from the backend, so delays such as a late focus change or a held clipboard depend
 * on the test's progress and not on a real clock.
 */
#include "support/SimPlatform.h"

#include <algorithm>

namespace headless {

std::vector<SimLocale> SimPlatform::EnglishSystemLocales() {
  return {
      {0x0407, u"DEU", u"German (Germany)"}, {0x0409, u"ENU", u"English (United States)"},
      {0x040C, u"FRA", u"French (France)"},  {0x0410, u"ITA", u"Italian (Italy)"},
      {0x0C0A, u"ESN", u"Spanish (Spain)"},  {0x0419, u"RUS", u"Russian (Russia)"},
  };
}

std::vector<platform::LCID> SimPlatform::EnumSupportedLocales() {
  std::vector<platform::LCID> ids;
  for (const SimLocale& locale : locales) ids.push_back(locale.id);
  return ids;
}

// An unknown locale and an unsupported type both give an empty string.
std::u16string SimPlatform::GetLocaleInfoW(platform::LCID locale, platform::LCTYPE type) {
  for (const SimLocale& entry : locales) {
    if (entry.id != locale) continue;
    if (type == platform::kLocaleSAbbrevLangName) return entry.abbreviation;
    if (type == platform::kLocaleSLanguage) return entry.name;
  }
  return {};
}

std::int32_t SimPlatform::GetWindowLongW(HWND window, int index) {
  HeadlessWindow* w = backend_.Window(window);
  if (w == nullptr || index != platform::kGwlStyle) return 0;
  return static_cast<std::int32_t>(w->styles.style);
}

// The write is recorded before any check, so attempts on an unknown window or another index show
// up in `styleWrites` too. Those return 0 and change nothing; a style write returns the previous
// style, as Win32 does.
std::int32_t SimPlatform::SetWindowLongW(HWND window, int index, std::int32_t value) {
  styleWrites.push_back({window, index, value});
  HeadlessWindow* w = backend_.Window(window);
  if (w == nullptr || index != platform::kGwlStyle) return 0;
  const auto previous = static_cast<std::int32_t>(w->styles.style);
  w->styles.style = static_cast<std::uint32_t>(value);
  return previous;
}

int SimPlatform::GetSystemMetrics(int index) {
  return index == platform::kSmCyCaption ? kCaptionHeight : 0;
}

// Returns whether the window was shown before the call, not whether the call worked. Every command
// but hide marks it shown, yet only restore clears the minimized state, so a minimized window
// shown in another way stays minimized.
bool SimPlatform::ShowWindow(HWND window, int command) {
  showCalls.push_back({window, command});
  HeadlessWindow* w = backend_.Window(window);
  if (w == nullptr) return false;
  const bool wasShown = w->shown;
  w->shown = command != platform::kSwHide;
  if (command == platform::kSwRestore) w->minimized = false;
  return wasShown;
}

std::u16string SimPlatform::GetClassNameW(HWND window, int bufferLength) {
  return desktop.ClassName(window, bufferLength);
}

std::u16string SimPlatform::GetWindowTextW(HWND window, int bufferLength) {
  return desktop.Caption(window, bufferLength);
}

HWND SimPlatform::FindWindowW(std::u16string_view className, std::u16string_view caption) {
  return desktop.FindTopLevel(className, caption);
}

void SimPlatform::EnumChildWindows(HWND parent, const std::function<bool(HWND)>& visit) {
  desktop.EnumChildren(parent, visit);
}

bool SimPlatform::SendMessageTimeoutW(HWND window, std::uint32_t message, std::uintptr_t wParam,
                                      std::intptr_t /*lParam*/, std::uint32_t flags,
                                      std::uint32_t timeout) {
  const std::string name = message == platform::kWmChar ? "WM_CHAR" : std::to_string(message);
  std::string line = name + " " + desktop.NameOf(window) + " " + std::to_string(wParam);
  const bool gone = desktop.Find(window) == nullptr;
  // Decided before the `afterMessage` hook runs, so a hook that removes or hangs the window does
  // not change the answer to this message.
  const bool answers = !gone && !desktop.Hung(window);
  if (gone) {
    line += " gone";
  } else if (!answers) {
    // With the abort-if-hung flag the sender gives up at once, so no duration is logged; without
    // it the full timeout is written down, though no simulated time passes here.
    line += (flags & platform::kSmtoAbortIfHung) != 0
                ? " given up"
                : " given up after " + std::to_string(timeout) + " ms";
  }
  desktop.log.push_back(line);
  if (desktop.afterMessage) desktop.afterMessage();
  return answers;
}

bool SimPlatform::SetForegroundWindow(HWND window) {
  desktop.log.push_back("SetForegroundWindow " + desktop.NameOf(window));
  desktop.foreground = window;
  // Focus follows the foreground change by a number of message rounds: at round 10 with a delay of
  // 3, GetThreadFocusWindow answers null until round 13. Each new call starts the delay again.
  focusRound_ = backend_.messageRounds + desktop.focusDelay;
  return true;
}

HWND SimPlatform::GetThreadFocusWindow(HWND window) {
  // A negative delay has to be ruled out explicitly, since it puts `focusRound_` in the past and
  // the round comparison alone would report focus at once.
  const bool focused = window != nullptr && window == desktop.foreground &&
                       desktop.focusDelay >= 0 && backend_.messageRounds >= focusRound_;
  return focused ? window : nullptr;
}

HWND SimPlatform::SetFocus(HWND window) {
  desktop.log.push_back("SetFocus " + desktop.NameOf(window));
  return nullptr;
}

bool SimPlatform::SetWindowPos(HWND window, HWND insertAfter, int x, int y, int cx, int cy,
                               std::uint32_t flags) {
  // The topmost value is a special marker and not a window in the list, so it is recognised before
  // NameOf would log it as "?".
  const std::string after =
      insertAfter == platform::kHwndTopmost ? "topmost" : desktop.NameOf(insertAfter);
  desktop.log.push_back("SetWindowPos " + desktop.NameOf(window) + " " + after + " " +
                        std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(cx) +
                        "x" + std::to_string(cy) + " " + std::to_string(flags));
  return true;
}

// Every try is counted, but only a successful one enters `calls`. Opening fails while the
// clipboard is already open, even for the same owner, and as long as the time is before
// `heldUntil`; at exactly that time it succeeds.
bool SimPlatform::OpenClipboard(HWND owner) {
  ++clipboard.openTries;
  if (clipboard.open || backend_.Now() < clipboard.heldUntil) return false;
  clipboard.open = true;
  clipboard.calls.emplace_back("open");
  // Opening does not yet change the owner. As on Windows, ownership passes when the clipboard is
  // emptied, so the handle waits here for EmptyClipboard.
  pendingOwner_ = owner;
  return true;
}

bool SimPlatform::EmptyClipboard() {
  if (!clipboard.open) return false;
  clipboard.text.clear();
  clipboard.owner = pendingOwner_;
  clipboard.calls.emplace_back("empty");
  return true;
}

// Needs an open clipboard. A failure leaves the earlier text in place and adds nothing to `calls`,
// so after EmptyClipboard a failed set leaves the clipboard empty.
bool SimPlatform::SetClipboardUnicodeText(std::u16string_view text) {
  if (!clipboard.open || clipboard.setFails) return false;
  clipboard.text.assign(text);
  clipboard.calls.emplace_back("set");
  return true;
}

bool SimPlatform::CloseClipboard() {
  if (!clipboard.open) return false;
  clipboard.open = false;
  clipboard.calls.emplace_back("close");
  return true;
}

std::uint32_t SimPlatform::SendInput(std::uint32_t count, platform::Input* inputs, int size) {
  // The events of one call share its number, which lets a test tell a single batch from several
  // separate calls.
  const int call = ++desktop.sendInputCalls;
  for (std::uint32_t i = 0; i < count; ++i) {
    const platform::KeybdInput& key = inputs[i].ki;
    desktop.keys.push_back(
        {key, inputs[i].type, size, desktop.messageRounds ? desktop.messageRounds() : 0, call});
    // Unicode events carry a character and not a virtual key, so they must not alter the held
    // keys.
    if ((key.dwFlags & platform::kKeyEventFUnicode) != 0) continue;
    // Erasing first serves both directions: a release ends here, and a repeated press is added
    // back once, so a key is not listed twice by repeated presses and one release is enough to let
    // it go.
    std::erase(desktop.heldKeys, key.wVk);
    if ((key.dwFlags & platform::kKeyEventFKeyUp) == 0) desktop.heldKeys.push_back(key.wVk);
  }
  if (desktop.afterSendInput) desktop.afterSendInput();
  return count;
}

bool SimPlatform::IsKeyDown(std::uint16_t virtualKey) {
  return std::find(desktop.heldKeys.begin(), desktop.heldKeys.end(), virtualKey) !=
         desktop.heldKeys.end();
}

std::uint32_t SimPlatform::MapVirtualKeyW(std::uint32_t code, std::uint32_t mapType) {
  return mapType == platform::kMapVkVkToVsc ? desktop.scanCodeOf(code) : 0;
}

namespace {

// Unicode's simple case mapping of the Latin letters a-z and of the
// Cyrillic and Cyrillic Supplement blocks (U+0400 to U+052F), the letters
// every alphabet of the bar draws on: а-я and ѐ-џ lie 0x20 and 0x50 above
// their capitals, Ӏ (U+04C0) pairs with ӏ (U+04CF), and the rest of the
// letters come in pairs of a capital and its small letter, the capital on
// an even code point except from U+04C1 to U+04CE. Any other character has
// no case.
bool InEvenPairs(char16_t c) {
  // The gap from U+0482 to U+0489 holds a sign and combining marks, which have no case. U+04C0 to
  // U+04CF is left out because its pairs start on odd code points or lie apart.
  return (c >= u'\u0460' && c <= u'\u0481') || (c >= u'\u048A' && c <= u'\u04BF') ||
         (c >= u'\u04D0' && c <= u'\u052F');
}

bool InOddPairs(char16_t c) {
  return c >= u'\u04C1' && c <= u'\u04CE';
}

bool IsOdd(char16_t c) {
  return (c & 1U) != 0;
}

// Within the paired ranges parity tells a small letter from a capital: U+0461 is odd and gives
// U+0460, while U+04C2 lies in the odd pairs, is even and gives U+04C1. A capital fails these
// tests and comes back unchanged.
char16_t CapitalOf(char16_t c) {
  if ((c >= u'a' && c <= u'z') || (c >= u'\u0430' && c <= u'\u044F')) return c - 0x20;
  if (c >= u'\u0450' && c <= u'\u045F') return c - 0x50;
  if (c == u'\u04CF') return u'\u04C0';
  if ((InEvenPairs(c) && IsOdd(c)) || (InOddPairs(c) && !IsOdd(c))) return c - 1;
  return c;
}

char16_t SmallOf(char16_t c) {
  if ((c >= u'A' && c <= u'Z') || (c >= u'\u0410' && c <= u'\u042F')) return c + 0x20;
  if (c >= u'\u0400' && c <= u'\u040F') return c + 0x50;
  if (c == u'\u04C0') return u'\u04CF';
  if ((InEvenPairs(c) && !IsOdd(c)) || (InOddPairs(c) && IsOdd(c))) return c + 1;
  return c;
}

}  // namespace

// Each UTF-16 unit maps to exactly one unit, so the length stays the same, and surrogates pass
// through untouched.
std::u16string SimPlatform::CharUpperBuffW(std::u16string text) {
  for (char16_t& c : text) c = CapitalOf(c);
  return text;
}

std::u16string SimPlatform::CharLowerBuffW(std::u16string text) {
  for (char16_t& c : text) c = SmallOf(c);
  return text;
}

// Every reader and writer of `registry` and `classes` here builds its map key with this function,
// so a change to the format applies to both sides at once.
std::u16string SimPlatform::RegistryPath(std::u16string_view subKey,
                                         std::u16string_view valueName) {
  std::u16string path(subKey);
  path += u"\\";
  path += valueName;
  return path;
}

std::optional<platform::RegistryValue> SimPlatform::RegQueryValueExW(
    std::u16string_view subKey, std::u16string_view valueName) {
  const auto it = registry.find(RegistryPath(subKey, valueName));
  if (it == registry.end()) return std::nullopt;
  return it->second;
}

bool SimPlatform::RegSetDwordValue(std::u16string_view subKey, std::u16string_view valueName,
                                   std::uint32_t value) {
  // Counted before the permission check, so refused writes are included.
  ++registryWrites;
  if (!registryWritable) return false;
  std::vector<std::uint8_t> bytes;
  // Stored low byte first, as REG_DWORD is in memory: 0x12345678 becomes 78 56 34 12.
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
  registry[RegistryPath(subKey, valueName)] = {platform::kRegDword, bytes};
  return true;
}

namespace {

// UTF-16 text and its null, as REG_SZ holds it.
std::vector<std::uint8_t> StringBytes(std::u16string_view text) {
  // Each unit is split low byte first and two zero bytes end the text, so "A" becomes 41 00 00 00,
  // twice the character count plus two.
  std::vector<std::uint8_t> bytes;
  for (const char16_t unit : text) {
    bytes.push_back(static_cast<std::uint8_t>(unit & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
  }
  bytes.insert(bytes.end(), {0, 0});
  return bytes;
}

}  // namespace

bool SimPlatform::RegSetStringValue(std::u16string_view subKey, std::u16string_view valueName,
                                    std::u16string_view text) {
  ++registryWrites;
  if (!registryWritable) return false;
  SetText(subKey, valueName, text);
  return true;
}

// Succeeds whether or not the value existed; only a registry that is not writable makes it fail.
bool SimPlatform::RegDeleteValueW(std::u16string_view subKey, std::u16string_view valueName) {
  ++registryWrites;
  if (!registryWritable) return false;
  registry.erase(RegistryPath(subKey, valueName));
  return true;
}

// Stores the text without looking at `registryWritable` or counting a write, so values can be put
// in place even while the registry refuses writes. RegSetStringValue does both before calling it.
void SimPlatform::SetText(std::u16string_view subKey, std::u16string_view valueName,
                          std::u16string_view text) {
  registry[RegistryPath(subKey, valueName)] = {platform::kRegSz, StringBytes(text)};
}

std::optional<platform::RegistryValue> SimPlatform::RegQueryClassesValue(
    std::u16string_view subKey, std::u16string_view valueName) {
  const auto it = classes.find(RegistryPath(subKey, valueName));
  if (it == classes.end()) return std::nullopt;
  return it->second;
}

// Writes to `classes`, a map separate from `registry`, so RegQueryValueExW does not find this
// text; RegQueryClassesValue does.
void SimPlatform::SetClassesText(std::u16string_view subKey, std::u16string_view text) {
  classes[RegistryPath(subKey, u"")] = {platform::kRegSz, StringBytes(text)};
}

namespace {

// Holds a share of the result slot and not a copy of its value, so a result stored there after the
// task started is seen at the next Result call. The pointer must not be null, and tasks given the
// same slot report the same result.
class SimBackgroundTask final : public platform::IBackgroundTask {
 public:
  explicit SimBackgroundTask(std::shared_ptr<std::optional<std::int32_t>> result)
      : result_(std::move(result)) {}
  std::optional<std::int32_t> Result() override { return *result_; }

 private:
  std::shared_ptr<std::optional<std::int32_t>> result_;
};

}  // namespace

// The work is recorded and not run; the test decides when and whether to call it, and the outcome
// is what it puts into the shared result. A failed start returns null and records nothing.
std::unique_ptr<platform::IBackgroundTask> SimPlatform::StartBackgroundTask(
    std::int32_t (*work)(platform::IPlatform&)) {
  if (backgroundStartFails) return nullptr;
  backgroundWork.push_back(work);
  return std::make_unique<SimBackgroundTask>(backgroundResult);
}

bool SimPlatform::IsIconic(HWND window) {
  const HeadlessWindow* w = backend_.Window(window);
  return w != nullptr && w->minimized;
}

bool SimPlatform::RegisterHotKey(HWND window, int id, std::uint32_t modifiers, std::uint32_t key) {
  constexpr std::uint32_t kModNoRepeat = 0x4000;
  for (const HotKey& taken : takenKeys) {
    // The no-repeat flag is set on both sides so that it plays no part in the comparison: 0x4002
    // and 0x0002 with the same key count as the same combination.
    if ((taken.modifiers | kModNoRepeat) == (modifiers | kModNoRepeat) && taken.key == key) {
      return false;
    }
  }
  // An id already in use is refused and its existing entry kept.
  if (hotKeys.contains(id)) return false;
  hotKeys[id] = {window, modifiers, key};
  return true;
}

}  // namespace headless
