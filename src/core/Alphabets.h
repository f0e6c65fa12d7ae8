// The Cyrillic alphabets the bar can show, as Unicode CLDR gives them. An
// alphabet's cells are the main exemplar characters of its language that
// are single letters (CLDR's multi-letter sequences, such as Belarusian дж,
// are typed as their letters), in CLDR's order, then the language's opening
// and closing quotation marks and the em dash.
#pragma once

#include <span>
#include <string_view>

#include "core/CellList.h"

// The CLDR release the alphabets and their names come from.
inline constexpr int kAlphabetsCldrVersion = 41;

struct TAlphabet {
  std::u16string_view tag;  // CLDR's language tag
  std::span<const std::u16string_view> cells;
};

// Every alphabet; the first is the default.
inline constexpr TAlphabet kAlphabets[] = {
    {u"ru", kCells<u"а б в г д е ё ж з и й к л м н о п р с т у ф х ц ч ш щ ъ ы ь э ю я « » —">},
    {u"uk", kCells<u"а б в г ґ д е є ж з и і ї й к л м н о п р с т у ф х ц ч ш щ ь ю я ʼ « » —">},
    {u"be", kCells<u"а б в г д е ё ж з і й к л м н о п р с т у ў ф х ц ч ш ы ь э ю я « » —">},
    {u"bg", kCells<u"а б в г д е ж з и й к л м н о п р с т у ф х ц ч ш щ ъ ь ю я „ “ —">},
    {u"sr", kCells<u"а б в г д ђ е ж з и ј к л љ м н њ о п р с т ћ у ф х ц ч џ ш „ “ —">},
    {u"mk", kCells<u"а б в г д ѓ е ж з ѕ и ј к л љ м н њ о п р с т ќ у ф х ц ч џ ш „ “ —">},
    {u"kk", kCells<u"а ә б в г ғ д е ё ж з и й к қ л м н ң о ө п р с т у ұ ү ф х һ ц ч ш щ ъ ы і ь "
                   u"э ю я « » —">},
};

inline constexpr const TAlphabet& kDefaultAlphabet = kAlphabets[0];

// The alphabet whose tag is exactly `tag` (case and every character count);
// nullptr for any other text.
const TAlphabet* FindAlphabet(std::u16string_view tag);
