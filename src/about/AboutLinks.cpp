// The two addresses the About window opens. Their host names are build
// settings (QUORBEL_OTHER_LANGUAGES_HOST, QUORBEL_HOME_PAGE_HOST); the
// schemes and paths are fixed.
#include "about/AboutTexts.h"

std::u16string OtherLanguagesAddress() {
  return u"http://" QUORBEL_OTHER_LANGUAGES_HOST "/quorbel_special_keyboard_characters.asp";
}

std::u16string HomePageAddress() {
  return u"https://" QUORBEL_HOME_PAGE_HOST "/";
}
