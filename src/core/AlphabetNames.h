// The alphabets' names in the interface languages: CLDR's names of their
// languages, with a capital first letter as the bar's title shows them.
#pragma once

#include <string_view>

// The name of the alphabet tagged `tag` in the interface language that the
// text-selection rule picks for `languageCode`. Empty for a tag that is not
// an alphabet's.
std::u16string_view AlphabetName(std::u16string_view tag, std::u16string_view languageCode);
