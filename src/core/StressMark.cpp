/*
 * Appends the accent only to a single Cyrillic unit; a letter already carrying it has two units
 * and stays unchanged.
 */
#include "core/StressMark.h"

bool TakesStressMark(std::u16string_view text) {
  return text.size() == 1 && text.front() >= u'\u0400' && text.front() <= u'\u052F';
}

std::u16string WithStressMark(std::u16string_view text, bool marked) {
  std::u16string result(text);
  if (marked && TakesStressMark(text)) result += kCombiningAcuteAccent;
  return result;
}
