/*
 * Defines the shared bar record; emptying its tables drops the pointers without deleting the
 * controls.
 */
#include "core/BarState.h"

BarState barState;

void ReleaseBarTexts() {
  barState.languageCode.clear();
  barState.editionSuffix.clear();
  barState.title.clear();
  barState.hintPhrase.clear();
  barState.cellTexts.clear();
  barState.cellPanels.clear();
}
