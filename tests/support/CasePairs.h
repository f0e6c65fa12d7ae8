// What a change of case does to the cells of every alphabet, as the tests of
// the bar and of the system's case mapping check it: the letters beyond the
// Russian alphabet with their capitals, and the cells that have no case.
#pragma once

#include <string_view>

inline constexpr std::u16string_view kCaselessCells = u"ʼ«»„“—";

inline constexpr std::u16string_view kNamedCasePairs[][2] = {
    {u"ґ", u"Ґ"}, {u"ў", u"Ў"}, {u"ә", u"Ә"}, {u"ѓ", u"Ѓ"}, {u"ђ", u"Ђ"}, {u"ѕ", u"Ѕ"},
    {u"џ", u"Џ"}, {u"ғ", u"Ғ"}, {u"қ", u"Қ"}, {u"ң", u"Ң"}, {u"ө", u"Ө"}, {u"ұ", u"Ұ"},
    {u"ү", u"Ү"}, {u"һ", u"Һ"}, {u"і", u"І"}, {u"ї", u"Ї"}, {u"є", u"Є"}, {u"ё", u"Ё"},
};
