#include "core/InterfaceLanguage.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "core/StringRoutines.h"

namespace {

constexpr platform::LCID kFallbackLocale = 0x0409;

// The first four letters of a language's name as the system may give it,
// lower-cased as the name is (only A to Z), each with the names it stands
// for. A name whose first four characters are none of these gives English.
constexpr std::array<std::pair<std::u16string_view, std::u16string_view>, 20> kPrefixes{{
    {u"fren", u"fr"},  // French
    {u"fran", u"fr"},  // Français, Francese, Francés, Französisch, Francuski, Francês
    {u"ital", u"it"},  // Italian, Italien, Italiano, Italienisch
    {u"włos", u"it"},  // Włoski
    {u"espa", u"es"},  // Espagnol, Español, Espanhol
    {u"spag", u"es"},  // Spagnolo
    {u"span", u"es"},  // Spanish, Spanisch
    {u"hisz", u"es"},  // Hiszpański
    {u"deut", u"de"},  // Deutsch
    {u"germ", u"de"},  // German
    {u"alle", u"de"},  // Allemand
    {u"tede", u"de"},  // Tedesco
    {u"alem", u"de"},  // Alemán, Alemão
    {u"niem", u"de"},  // Niemiecki
    {u"pols", u"pl"},  // Polski
    {u"poli", u"pl"},  // Polish
    {u"polo", u"pl"},  // Polonais, Polonês
    {u"pola", u"pl"},  // Polacco, Polaco
    {u"poln", u"pl"},  // Polnisch
    {u"port", u"pt"},  // Portuguese, Portugais, Portoghese, Portugués, Portugiesisch,
                       // Portugalski, Português
}};

// The listed name of a locale, as the locale list gives it; empty when the
// locale is not in the list of supported locales with an abbreviated name.
std::u16string ListedLanguageName(platform::IPlatform& os, platform::LCID locale) {
  const std::vector<platform::LCID> listed = os.EnumSupportedLocales();
  if (std::find(listed.begin(), listed.end(), locale) == listed.end()) return {};
  if (os.GetLocaleInfoW(locale, platform::kLocaleSAbbrevLangName).empty()) return {};
  return os.GetLocaleInfoW(locale, platform::kLocaleSLanguage);
}

}  // namespace

std::u16string DetectInterfaceLanguage(platform::IPlatform& os) {
  platform::LCID locale = os.GetThreadLocale();
  if (locale == 0) locale = kFallbackLocale;
  const std::u16string name = LowerAsciiLetters(ListedLanguageName(os, locale));
  if (name.empty()) return {};

  const std::u16string head = CopyLeft(name, 4);
  for (const auto& [prefix, code] : kPrefixes) {
    if (head == prefix) return std::u16string(code);
  }
  return u"en";
}
