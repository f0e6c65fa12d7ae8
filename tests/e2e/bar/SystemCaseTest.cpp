// The bar changes a cell's case with the system's CharUpperBuffW and
// CharLowerBuffW: under Wine they turn every letter of every alphabet to
// its capital and back by Unicode's case mapping, and leave the apostrophe,
// the quotation marks and the dash as they are.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/Alphabets.h"
#include "platform/win32/Win32Platform.h"
#include "support/CasePairs.h"

namespace {

TEST(SystemCase, EveryLetterOfEveryAlphabetTurnsToItsCapitalAndBack) {
  platform::win32::Win32Platform os;
  for (const TAlphabet& alphabet : kAlphabets) {
    for (const std::u16string_view cell : alphabet.cells) {
      SCOPED_TRACE(std::string(alphabet.tag.begin(), alphabet.tag.end()) + " U+" +
                   std::to_string(static_cast<unsigned>(cell.front())));
      const std::u16string capital = os.CharUpperBuffW(std::u16string(cell));
      EXPECT_EQ(os.CharLowerBuffW(std::u16string(cell)), cell);
      if (kCaselessCells.find(cell.front()) != std::u16string_view::npos) {
        EXPECT_EQ(capital, cell);
        continue;
      }
      EXPECT_NE(capital, cell);
      EXPECT_EQ(os.CharLowerBuffW(capital), cell);
      for (const auto& pair : kNamedCasePairs) {
        if (pair[0] == cell) {
          EXPECT_EQ(capital, pair[1]);
        }
      }
    }
  }
}

}  // namespace
