/*
 * Derives the interface language from the name of the thread's locale, not from its number, and
 * holds the small text routines used for that and elsewhere. DetectInterfaceLanguage may return an
 * empty code; SelectTextLanguage treats it like any unknown code, so the texts are then English.
 */
#include "core/QuorbelConfig.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace {

constexpr platform::LCID kFallbackLocale = 0x0409;

// The listed name of a locale, as the locale list gives it; empty when the
// locale is not in the list of supported locales with an abbreviated name.
std::u16string ListedLanguageName(platform::IPlatform& os, platform::LCID locale) {
  const std::vector<platform::LCID> listed = os.EnumSupportedLocales();
  if (std::find(listed.begin(), listed.end(), locale) == listed.end()) return {};
  // The abbreviated name is only a test of presence; the full name is what is returned.
  if (os.GetLocaleInfoW(locale, platform::kLocaleSAbbrevLangName).empty()) return {};
  return os.GetLocaleInfoW(locale, platform::kLocaleSLanguage);
}

}  // namespace

std::u16string LowerAsciiLetters(std::u16string_view text) {
  std::u16string lower(text);
  for (char16_t& c : lower) {
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  }
  return lower;
}

// "Français (France)" is lower-cased, cut to "fran" and gives "fr"; "Deutsch" matches no prefix
// and gives "en".
std::u16string DetectInterfaceLanguage(platform::IPlatform& os) {
  platform::LCID locale = os.GetThreadLocale();
  if (locale == 0) locale = kFallbackLocale;
  const std::u16string name = LowerAsciiLetters(ListedLanguageName(os, locale));
  if (name.empty()) return {};

  // The language's name can itself come in different languages, so one code has several prefixes:
  // "espa" for español, "spag" for spagnolo, "span" for Spanish.
  static constexpr std::array<std::pair<std::u16string_view, std::u16string_view>, 6> kPrefixes{{
      {u"fren", u"fr"},
      {u"fran", u"fr"},
      {u"ital", u"it"},
      {u"espa", u"es"},
      {u"spag", u"es"},
      {u"span", u"es"},
  }};
  const std::u16string head = CopyLeft(name, 4);
  for (const auto& [prefix, code] : kPrefixes) {
    if (head == prefix) return std::u16string(code);
  }
  return u"en";
}

std::u16string CopyLeft(std::u16string_view text, std::uint16_t count) {
  return std::u16string(text.substr(0, std::min<std::size_t>(count, text.size())));
}

// The result counts from the tail, not from the whole text: from 4, "c" in "abcabc" is at 3. A
// caller who needs the place in the whole text adds from - 1, here 6.
std::int32_t PosFrom(std::int32_t from, std::u16string_view text, std::u16string_view sub) {
  // An empty `sub` needs its own test, since find would report it at the start and give 1.
  if (from < 1 || sub.empty()) return 0;
  const auto start = static_cast<std::size_t>(from - 1);
  if (start >= text.size()) return 0;
  const std::size_t found = text.substr(start).find(sub);
  return found == std::u16string_view::npos ? 0 : static_cast<std::int32_t>(found + 1);
}

TTextLanguage SelectTextLanguage(std::u16string_view languageCode) {
  if (languageCode == u"fr") return TTextLanguage::French;
  if (languageCode == u"it") return TTextLanguage::Italian;
  if (languageCode == u"es") return TTextLanguage::Spanish;
  return TTextLanguage::English;
}
