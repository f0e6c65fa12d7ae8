// What a click on a cell does to the window the user came from, by the
// window's class, seen from spy windows that write down every key they get:
// WordPad receives the Alt code, Explorer windows are never typed into and
// the bar comes forward instead, any other window only gets the front back.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DeliveryBar.h"
#include "E2eSupport.h"
#include "SpyWindow.h"
#include "XInput.h"

namespace {

using namespace quorbel::e2e;
namespace x = quorbel::e2e::x;

struct ClassCase {
  const wchar_t* className;
  bool typed;      // the Alt code of я reaches the window
  bool comesBack;  // the window is brought forward; otherwise the bar is
};

void PrintTo(const ClassCase& c, std::ostream* os) {
  *os << ToUtf8(c.className);
}

class DeliveryByClass : public DeliveryBar, public testing::WithParamInterface<ClassCase> {};

TEST_P(DeliveryByClass, AClickOnYa) {
  SpyWindow target;
  ASSERT_TRUE(target.Open(GetParam().className));
  ASSERT_TRUE(PlaceBesideBar(target.Window()));
  ASSERT_TRUE(MakeLastForeground(target.Window()));
  const std::size_t from = target.Lines().size();

  if (GetParam().comesBack) {
    std::vector<std::string> keys;
    ASSERT_TRUE(ClickYaInto(target, from, keys));
    const std::vector<std::string> expected =
        GetParam().typed ? AltCodeKeysOfYa() : std::vector<std::string>{};
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(GetForegroundWindow(), target.Window());
  } else {
    ASSERT_TRUE(x::Click(CellCentre(kYa)));
    ASSERT_TRUE(WaitOutTheClickDelay());
    EXPECT_EQ(GetForegroundWindow(), bar_);
    // The marker goes to a WordPad spy made the bar's target: the bar types
    // one click after the other, so whatever it sent the Explorer window went
    // before the marker, whose target takes two of the bar's looks to become.
    SpyWindow wordPad;
    ASSERT_TRUE(wordPad.Open(L"WordPadClass"));
    ASSERT_TRUE(MakeLastForeground(wordPad.Window()));
    std::vector<std::string> keys;
    ASSERT_TRUE(ClickMarkerInto(wordPad, wordPad.Lines().size(), keys));
    EXPECT_EQ(keys, AltCodeKeysOfMarker());
    EXPECT_EQ(target.LinesBesidesLosingFocus(from), std::vector<std::string>{});
  }
  EXPECT_NE(GetWindowLongW(bar_, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
}

INSTANTIATE_TEST_SUITE_P(Classes, DeliveryByClass,
                         testing::Values(ClassCase{L"WordPadClass", true, true},
                                         ClassCase{L"CabinetWClass", false, false},
                                         ClassCase{L"ExploreWClass", false, false},
                                         ClassCase{L"QuorbelSomeEditor", false, true}),
                         [](const testing::TestParamInfo<ClassCase>& param) {
                           return ToUtf8(param.param.className);
                         });

}  // namespace
