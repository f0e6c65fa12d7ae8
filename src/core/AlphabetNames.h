// The alphabets' names in the interface languages: CLDR's names of their
// languages, with a capital first letter as the bar's title shows them.
#pragma once

#include <span>
#include <string_view>

// The interface languages that have names, by code; English is the first.
std::span<const std::u16string_view> AlphabetNameLanguages();

// The name of the alphabet tagged `tag` in interface language
// `languageCode`: an exact code of AlphabetNameLanguages(), any other code
// gives English. Empty for a tag that is not an alphabet's.
std::u16string_view AlphabetName(std::u16string_view tag, std::u16string_view languageCode);
