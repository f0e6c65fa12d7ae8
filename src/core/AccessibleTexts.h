// What screen readers say the bar's elements do, in the interface languages.
#pragma once

#include <string_view>

struct TAccessibleTexts {
  // The default action of a cell: its character typed into the user's window.
  std::u16string_view typeAction;
  // The default action of a control button.
  std::u16string_view pressAction;
};

// The texts of a language code, by the selection rule of TextChoice.h.
const TAccessibleTexts& AccessibleTextsFor(std::u16string_view languageCode);
