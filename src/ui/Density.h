// A screen's density in pixels per inch from the answers of the ways there
// are to ask for it, best first; a way the system lacks, or a query that
// failed, answers 0.
#pragma once

#include <initializer_list>

namespace ui {

// The first answer above 0, at most 480 (500 %); 96 when none is.
int DensityFromAnswers(std::initializer_list<int> answers);

}  // namespace ui
