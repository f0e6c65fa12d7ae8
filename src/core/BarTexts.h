// The bar's short texts in the interface languages, and the cell hint.
#pragma once

#include <string>
#include <string_view>

#include "core/TitledText.h"

struct TBarTexts {
  std::u16string_view hintPhrase;
  // The hints of the minimize, About and close buttons around the title; the
  // About and close items of the context menu read the same.
  TTitledText minimize;
  TTitledText about;
  TTitledText close;
  std::u16string_view changeCaseHint;
  // The context menu's item that turns Unicode typing on and off.
  std::u16string_view typeIntoEveryWindow;
  // The item that turns the system-wide shortcut on and off, and what it
  // adds while another program holds the shortcut.
  std::u16string_view shortcut;
  std::u16string_view shortcutTaken;
  // The item that makes the program start with Windows or not.
  std::u16string_view startWithWindows;
  // The item that makes the bar reopen where it was, as it was.
  std::u16string_view reopenWhereItWas;
  // The item whose submenu chooses the alphabet.
  std::u16string_view alphabet;
  // A letter's hint line on typing it with the stress mark; the marked
  // letter follows in parentheses.
  std::u16string_view stressMark;
};

// The bar texts of a language code, by the selection rule of TextChoice.h.
const TBarTexts& BarTextsFor(std::u16string_view languageCode);

// A cell's hint: its text, " - ", the hint phrase (barState.hintPhrase),
// the decimal code of its first character, then ")". A letter's hint has a
// second line, after "\r\n": the stress-mark line of the interface language
// (barState.languageCode), " (", the letter with the mark, ")". `text` is
// not empty.
std::u16string ComposeCellHint(std::u16string_view text);
