// The About window's texts in the interface languages, its version
// line and the addresses of its two links.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/TitledText.h"

struct TAboutTexts {
  // The window caption around the edition's title.
  TTitledText caption;
  // The link to the editions in other languages, and the line above the logo.
  std::u16string_view otherLanguagesLink;
  std::u16string_view leadIn;
  // The explanation, paragraph by paragraph.
  std::array<std::u16string_view, 4> paragraphs;
};

// The About texts of a language code, by the selection rule of TextChoice.h.
const TAboutTexts& AboutTextsFor(std::u16string_view languageCode);

// The paragraphs joined by two line breaks ("\r\n\r\n"), without a break at the end.
std::u16string AboutExplanation(const TAboutTexts& texts);

// "Ver 1.4f", the edition's suffix, ", Win XP/Vista/7/10. " and the rights notice.
std::u16string VersionLine(std::u16string_view editionSuffix);

// The page of the editions in other languages and the maker's home page.
std::u16string OtherLanguagesAddress();
std::u16string HomePageAddress();
