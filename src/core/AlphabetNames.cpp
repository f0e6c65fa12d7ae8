#include "core/AlphabetNames.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace {

constexpr std::array<std::u16string_view, 7> kLanguages = {u"en", u"fr", u"it", u"es",
                                                           u"de", u"pl", u"pt"};

struct TAlphabetNames {
  std::u16string_view tag;
  std::array<std::u16string_view, kLanguages.size()> names;  // in the order of kLanguages
};

constexpr TAlphabetNames kNames[] = {
    {u"ru", {u"Russian", u"Russe", u"Russo", u"Ruso", u"Russisch", u"Rosyjski", u"Russo"}},
    {u"uk",
     {u"Ukrainian", u"Ukrainien", u"Ucraino", u"Ucraniano", u"Ukrainisch", u"Ukraiński",
      u"Ucraniano"}},
    {u"be",
     {u"Belarusian", u"Biélorusse", u"Bielorusso", u"Bielorruso", u"Belarussisch", u"Białoruski",
      u"Bielorrusso"}},
    {u"bg",
     {u"Bulgarian", u"Bulgare", u"Bulgaro", u"Búlgaro", u"Bulgarisch", u"Bułgarski", u"Búlgaro"}},
    {u"sr", {u"Serbian", u"Serbe", u"Serbo", u"Serbio", u"Serbisch", u"Serbski", u"Sérvio"}},
    {u"mk",
     {u"Macedonian", u"Macédonien", u"Macedone", u"Macedonio", u"Mazedonisch", u"Macedoński",
      u"Macedônio"}},
    {u"kk", {u"Kazakh", u"Kazakh", u"Kazako", u"Kazajo", u"Kasachisch", u"Kazachski", u"Cazaque"}},
};

}  // namespace

std::span<const std::u16string_view> AlphabetNameLanguages() {
  return kLanguages;
}

std::u16string_view AlphabetName(std::u16string_view tag, std::u16string_view languageCode) {
  const auto* row = std::find_if(std::begin(kNames), std::end(kNames),
                                 [tag](const TAlphabetNames& names) { return names.tag == tag; });
  if (row == std::end(kNames)) return {};
  const auto* language = std::find(kLanguages.begin(), kLanguages.end(), languageCode);
  const std::size_t column =
      language == kLanguages.end() ? 0 : static_cast<std::size_t>(language - kLanguages.begin());
  return row->names[column];
}
