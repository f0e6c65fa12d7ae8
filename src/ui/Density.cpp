/*
 * Picks by order, not by size: the answers {0, 600, 96} give 480, although 96 needs no capping.
 */
#include "ui/Density.h"

#include <algorithm>

#include "ui/TScale.h"

namespace ui {

int DensityFromAnswers(std::initializer_list<int> answers) {
  const auto* const usable = std::ranges::find_if(answers, [](int answer) { return answer > 0; });
  if (usable == answers.end()) return TScale::kDesignPixelsPerInch;
  return std::min(*usable, TScale::kMaxPixelsPerInch);
}

}  // namespace ui
