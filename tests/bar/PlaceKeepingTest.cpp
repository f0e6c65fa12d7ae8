// "Reopen where it was": off by default, the bar starts centred as designed;
// turned on from the context menu, the bar ends keeping its place,
// orientation and size and takes them again at the next start, unless its
// monitor is gone or the kept values cannot be trusted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/PlaceSetting.h"
#include "core/TypingSetting.h"
#include "support/BarFixture.h"

namespace {

constexpr int kReopenWhereItWas = 3;

// The main monitor with its taskbar below and one of 1024 x 768 to its left.
const std::vector<ui::TRect> kTwoMonitors{{0, 0, 1280, 994}, {-1024, 0, 0, 738}};
// The vertical bar of 24 centred on the main monitor.
const ui::TRect kCentred{612, 221, 612 + 56, 221 + 552};

class PlaceKeeping : public headless::BarFixture {
 protected:
  void SetUp() override {
    BarFixture::SetUp();
    backend.workAreas = kTwoMonitors;
  }
  Tfm_Main& StartShown() {
    barState = BarState{};
    Tfm_Main& bar = Start();
    bar.Show();
    application->FormActivated(bar);
    os.desktop.bar = bar.Handle();
    return bar;
  }
  void End() {
    application.reset();
    fAbout = nullptr;
    fm_Main = nullptr;
  }
  std::u16string PickFromMenu(int item) {
    backend.popupPick = item;
    fm_Main->lblHead->MouseDown(ui::TMouseButton::mbRight, ui::ssRight, 5, 2);
    return backend.menusShown.back().items[static_cast<std::size_t>(kReopenWhereItWas)];
  }
  bool Kept(std::u16string_view name) const {
    return os.registry.contains(headless::SimPlatform::RegistryPath(kSettingsKey, name));
  }
  void KeepValue(std::u16string_view name, std::uint32_t value) {
    os.RegSetDwordValue(kSettingsKey, name, value);
  }
};

TEST_F(PlaceKeeping, OffTheBarStartsCentredAsDesignedAndKeepsNothing) {
  Tfm_Main& bar = StartShown();
  EXPECT_EQ(PickFromMenu(-1), u"Reopen where it was");
  EXPECT_EQ(bar.BoundsRect(), kCentred);
  bar.SetBounds(-900, 50, bar.Width(), bar.Height());
  char16_t space = u' ';
  bar.KeyPress(space);
  End();
  EXPECT_EQ(os.registryWrites, 0);

  Tfm_Main& again = StartShown();
  EXPECT_TRUE(fm_Main->Vertical());
  EXPECT_EQ(again.BoundsRect(), kCentred);
}

TEST_F(PlaceKeeping, OnTheBarReopensWhereItWasTurnedAndSizedAsItWas) {
  Tfm_Main& bar = StartShown();
  EXPECT_EQ(PickFromMenu(kReopenWhereItWas), u"Reopen where it was");
  EXPECT_TRUE(ReadReopenWhereItWas(os));
  EXPECT_EQ(ReadBarPlace(os), (TBarPlace{{0, 0}, {612, 221}, true, 24})) << "kept at once";

  // Moved to the monitor on the left, turned and made larger.
  bar.SetBounds(-900, 50, bar.Width(), bar.Height());
  for (char16_t key : {u' ', u'+'}) bar.KeyPress(key);
  ASSERT_EQ(bar.BoundsRect(), (ui::TRect{-900, 50, -900 + 686, 50 + 68}));
  End();
  EXPECT_EQ(ReadBarPlace(os), (TBarPlace{{-1024, 0}, {124, 50}, false, 30}));

  Tfm_Main& again = StartShown();
  EXPECT_FALSE(fm_Main->Vertical());
  EXPECT_EQ(fm_Main->CellEdge(), 30);
  EXPECT_EQ(again.BoundsRect(), (ui::TRect{-900, 50, -900 + 686, 50 + 68}))
      << "neither centred nor made as tall as the vertical bar at its first activation";
  EXPECT_EQ(PickFromMenu(-1), u"[x] Reopen where it was");

  // Turned off, the next start is the designed one again.
  EXPECT_EQ(PickFromMenu(kReopenWhereItWas), u"[x] Reopen where it was");
  EXPECT_FALSE(ReadReopenWhereItWas(os));
  End();
  Tfm_Main& third = StartShown();
  EXPECT_TRUE(fm_Main->Vertical());
  EXPECT_EQ(fm_Main->CellEdge(), 24);
  EXPECT_EQ(third.BoundsRect(), kCentred);
}

// The monitor on the left is gone: the bar keeps its orientation and size
// but starts centred on the main monitor. A bar kept mostly off every work
// area starts centred too.
TEST_F(PlaceKeeping, APlaceNoMonitorShowsLeavesTheBarCentred) {
  KeepValue(kReopenWhereItWasValue, 1);
  for (const TBarPlace& place :
       {TBarPlace{{-1024, 0}, {124, 50}, false, 30}, TBarPlace{{0, 0}, {1250, 50}, false, 30}}) {
    StoreBarPlace(os, place);
    backend.workAreas = {kTwoMonitors.front()};
    Tfm_Main& bar = StartShown();
    EXPECT_FALSE(fm_Main->Vertical());
    EXPECT_EQ(fm_Main->CellEdge(), 30);
    EXPECT_EQ(bar.BoundsRect(), (ui::TRect{297, 463, 297 + 686, 463 + 68}));
    End();
  }
}

// Values of another type or out of range: the designed start, never a bar
// off the screen or without size.
TEST_F(PlaceKeeping, KeptValuesThatCannotBeTrustedGiveTheDesignedStart) {
  KeepValue(kReopenWhereItWasValue, 1);
  struct Case {
    const char* what;
    std::u16string_view name;
    std::uint32_t value;
  };
  const Case cases[] = {{"a size of none", kPlaceSizeValue, 0},
                        {"a size of 500", kPlaceSizeValue, 500},
                        {"an orientation of 7", kPlaceVerticalValue, 7},
                        {"far beyond the screen", kPlaceLeftValue, 0x7FFFFFFF},
                        {"far before the screen", kPlaceTopValue, 0x80000000u}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StoreBarPlace(os, {{-1024, 0}, {124, 50}, false, 30});
    KeepValue(c.name, c.value);
    Tfm_Main& bar = StartShown();
    EXPECT_TRUE(fm_Main->Vertical());
    EXPECT_EQ(fm_Main->CellEdge(), 24);
    EXPECT_EQ(bar.BoundsRect(), kCentred);
    os.registryWritable = false;
    End();
    os.registryWritable = true;
  }
}

// The choice holds for the run though nothing can be kept, and the bar ends
// as usual.
TEST_F(PlaceKeeping, WritesThatFailChangeNothingElse) {
  os.registryWritable = false;
  Tfm_Main& bar = StartShown();
  PickFromMenu(kReopenWhereItWas);
  EXPECT_EQ(PickFromMenu(-1), u"[x] Reopen where it was");
  bar.SetBounds(-900, 50, bar.Width(), bar.Height());
  EXPECT_EQ(bar.BoundsRect(), (ui::TRect{-900, 50, -900 + 56, 50 + 552}));
  End();
  EXPECT_TRUE(os.registry.empty());
  EXPECT_GT(os.registryWrites, 1);
}

}  // namespace
