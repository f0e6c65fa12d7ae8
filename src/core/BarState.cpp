/*
 * Defines the shared record and empties its four strings at the end.
 */
#include "core/BarState.h"

BarState barState;

void ReleaseBarTexts() {
  barState.strLanguage.clear();
  barState.strEditionSuffix.clear();
  barState.strTitle.clear();
  barState.strHintPhrase.clear();
}
