#include "support/SimPlatform.h"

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

bool SimPlatform::ShowWindow(HWND window, int command) {
  showCalls.push_back({window, command});
  HeadlessWindow* w = backend_.Window(window);
  if (w == nullptr) return false;
  const bool wasShown = w->shown;
  w->shown = command != platform::kSwHide;
  return wasShown;
}

}  // namespace headless
