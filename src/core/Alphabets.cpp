#include "core/Alphabets.h"

const TAlphabet* FindAlphabet(std::u16string_view tag) {
  for (const TAlphabet& alphabet : kAlphabets) {
    if (alphabet.tag == tag) return &alphabet;
  }
  return nullptr;
}
