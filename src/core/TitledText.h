// A text that names the program: the words before its title and after it,
// in the order the language puts them ("Close Quorbel - Russian",
// "Quorbel - Russisch schließen").
#pragma once

#include <string>
#include <string_view>

struct TTitledText {
  std::u16string_view before;
  std::u16string_view after;

  std::u16string With(std::u16string_view title) const {
    std::u16string text(before);
    text += title;
    text += after;
    return text;
  }
};
