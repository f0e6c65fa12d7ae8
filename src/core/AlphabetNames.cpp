#include "core/AlphabetNames.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "core/TextChoice.h"

namespace {

struct TAlphabetNames {
  std::u16string_view tag;
  std::array<std::u16string_view, kTextLanguageCount> names;  // in the order of TTextLanguage
};

constexpr TAlphabetNames kNames[] = {
    {u"ru", {u"Russe", u"Russo", u"Ruso", u"Russisch", u"Rosyjski", u"Russo", u"Russian"}},
    {u"uk",
     {u"Ukrainien", u"Ucraino", u"Ucraniano", u"Ukrainisch", u"Ukraiński", u"Ucraniano",
      u"Ukrainian"}},
    {u"be",
     {u"Biélorusse", u"Bielorusso", u"Bielorruso", u"Belarussisch", u"Białoruski", u"Bielorrusso",
      u"Belarusian"}},
    {u"bg",
     {u"Bulgare", u"Bulgaro", u"Búlgaro", u"Bulgarisch", u"Bułgarski", u"Búlgaro", u"Bulgarian"}},
    {u"sr", {u"Serbe", u"Serbo", u"Serbio", u"Serbisch", u"Serbski", u"Sérvio", u"Serbian"}},
    {u"mk",
     {u"Macédonien", u"Macedone", u"Macedonio", u"Mazedonisch", u"Macedoński", u"Macedônio",
      u"Macedonian"}},
    {u"kk", {u"Kazakh", u"Kazako", u"Kazajo", u"Kasachisch", u"Kazachski", u"Cazaque", u"Kazakh"}},
};

}  // namespace

std::u16string_view AlphabetName(std::u16string_view tag, std::u16string_view languageCode) {
  const auto* row = std::find_if(std::begin(kNames), std::end(kNames),
                                 [tag](const TAlphabetNames& names) { return names.tag == tag; });
  if (row == std::end(kNames)) return {};
  return row->names[static_cast<std::size_t>(SelectTextLanguage(languageCode))];
}
