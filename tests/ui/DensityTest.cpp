// The density taken from the ways of asking for it, best first: a way the
// system lacks or a failed query answers 0 and the next way counts.
#include <gtest/gtest.h>

#include "ui/Density.h"

namespace {

TEST(Density, TheFirstAnswerAboveZeroCountsWithinTheScalesThereAre) {
  EXPECT_EQ(ui::DensityFromAnswers({144, 96}), 144) << "the newer call answers";
  EXPECT_EQ(ui::DensityFromAnswers({0, 120}), 120) << "no newer call: the screen's density";
  EXPECT_EQ(ui::DensityFromAnswers({-1, 192}), 192) << "a nonsense answer passes on";
  EXPECT_EQ(ui::DensityFromAnswers({0, 0}), 96) << "every query failed";
  EXPECT_EQ(ui::DensityFromAnswers({}), 96);
  EXPECT_EQ(ui::DensityFromAnswers({600, 96}), 480) << "above 500 %";
  EXPECT_EQ(ui::DensityFromAnswers({0, 480}), 480);
  EXPECT_EQ(ui::DensityFromAnswers({72}), 72) << "below 100 % is a density too";
}

}  // namespace
