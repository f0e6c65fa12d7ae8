// The real bar under Wine, read from another process: its layout at every
// size preset in both orientations, its window styles, its characters and
// their colours on screen, its tooltips, its layout at screen densities of
// 100 % to 200 % and its title under five locales.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "E2eSupport.h"
#include "Inspector.h"
#include "QuorbelWindows.h"

namespace {

using namespace std::chrono_literals;
using quorbel::e2e::kStartTimeout;
using quorbel::e2e::LaunchedProcess;
using quorbel::e2e::LaunchOptions;
using quorbel::e2e::NextToThisProgram;
using quorbel::e2e::PollUntil;
namespace inspect = quorbel::inspect;

// A character's place in this string, counted from 0, is its cell's number less one: cells 1 to 33
// are the letters, 34 and 35 the quotation marks, 36 the dash. Sort finds a cell's number by
// searching here, so the order has to match the bar's, and the letters have to be small ones.
constexpr std::wstring_view kEdition = L"абвгдеёжзийклмнопрстуфхцчшщъыьэюя«»—";
// Has to equal the length of kEdition; loops over the cells run from 1 to this number.
constexpr int kCells = 36;

// The all-presets table: where the first cell row, btnMini and btnEnd begin
// along the bar, the bar's outer length and breadth, and the cells' font
// height at 96 pixels per inch.
struct Preset {
  // The numbers hang together. At preset 24 the 18 rows take 20 + 18 * 24 = 452 pixels, btnMini
  // begins 2 further on at 454, btnEnd covers 521 to 545, and 7 more pixels make the length 552.
  // The breadth is two cells and 8 pixels: 56.
  int size, firstRow, mini, end, length, breadth, fontHeight, bias;
};

// GoogleTest finds this by its name and prints a parameter with it; without it a failure would
// show the struct's bytes.
void PrintTo(const Preset& p, std::ostream* os) {
  *os << "cells of " << p.size << " pixels";
}
// The density cases below pick presets by index, so a new row put anywhere but at the end changes
// what they test.
constexpr Preset kPresets[] = {{18, 16, 342, 393, 418, 44, 16, 3},
                               {24, 20, 454, 521, 552, 56, 21, 4},
                               {30, 24, 566, 649, 686, 68, 24, 5},
                               {36, 28, 678, 777, 820, 80, 29, 5}};

// The bar's windows, sorted out of a snapshot.
struct BarWindows {
  // Indexed by cell number, so slot 0 stays null. The pointers lead into the snapshot's
  // descendants: the snapshot has to outlive this struct and stay unchanged. A null entry means
  // that no cell shows that character.
  std::array<const inspect::ChildWindow*, kCells + 1> panel{};
  std::array<const inspect::ChildWindow*, kCells + 1> text{};
  std::vector<const inspect::ChildWindow*> glyphButtons;  // owner-drawn buttons
  // The one kind of button on the bar that is not owner-drawn.
  const inspect::ChildWindow* nullButton = nullptr;
};

// Windows ignores case in class names, so the comparison does too.
bool IsStatic(const inspect::ChildWindow& w) {
  return _wcsicmp(w.className.c_str(), L"Static") == 0;
}

// Tells the windows apart by what they are and show, not by their order in the snapshot. Buttons
// are direct children of the bar; a character is a one-character static inside a panel, and its
// text gives the cell's number. Never pass a temporary snapshot, as the result points into it.
BarWindows Sort(const inspect::WindowSnapshot& bar) {
  BarWindows out;
  for (const inspect::ChildWindow& w : bar.descendants) {
    if (w.parent == bar.hwnd && w.className == L"Button") {
      // The low four bits of a button's style hold its type as a number, not as separate flags, so
      // they are masked out and compared as a whole.
      if ((w.style & 0x0F) == BS_OWNERDRAW) {
        out.glyphButtons.push_back(&w);
      } else {
        out.nullButton = &w;
      }
    } else if (IsStatic(w) && w.parent != bar.hwnd && w.text.size() == 1) {
      const std::size_t index = kEdition.find(w.text[0]);
      // Other one-character texts are no cells. A capital letter is passed over as well, and its
      // cell then stays null.
      if (index == std::wstring_view::npos) continue;
      const int k = static_cast<int>(index) + 1;
      out.text[k] = &w;
      // The snapshot gives the parent only as a handle, so a second pass looks up the panel's own
      // entry.
      for (const inspect::ChildWindow& p : bar.descendants) {
        if (p.hwnd == w.parent) out.panel[k] = &p;
      }
    }
  }
  return out;
}

// Position and size in one value, so that a single comparison checks all four numbers and a
// failure prints them together.
struct Box {
  int left, top, width, height;
  friend bool operator==(const Box&, const Box&) = default;
};
std::ostream& operator<<(std::ostream& os, const Box& b) {
  return os << "(" << b.left << ", " << b.top << ") " << b.width << " x " << b.height;
}
// A RECT's right and bottom edges lie just outside it, so the plain difference is the size: left
// 10 and right 66 give a width of 56.
Box BoxOf(const RECT& r) {
  return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

// A bar started by the layout host with one layout applied, or by the
// program itself.
class RunningBar {
 public:
  explicit RunningBar(std::vector<std::wstring> arguments, LaunchOptions options = {})
      : process_(NextToThisProgram(L"quorbel_layout_host.exe"), arguments, options) {}
  explicit RunningBar(const std::filesystem::path& program) : process_(program) {}

  // Call this before Snapshot or Window, which depend on the handle it finds. A program that did
  // not start fails at once with its own error instead of using up the timeout.
  testing::AssertionResult WaitForWindow() {
    if (!process_.Started()) return testing::AssertionFailure() << process_.StartError();
    inspect::WindowFilter filter;
    // Bars of other processes have the same class name; the process id keeps them out.
    filter.processId = process_.Id();
    filter.className = L"QuorbelForm";
    return PollUntil(
        [&] {
          const std::vector<HWND> found = inspect::FindTopLevelWindows(filter);
          if (found.empty()) return false;
          window_ = found.front();
          return true;
        },
        kStartTimeout, "the bar window");
  }

  // Returns a copy of the bar's state at this moment; keep it in a variable while Sort's pointers
  // are in use. If no snapshot can be taken the result is empty, Sort finds no cells, and the
  // tests' null checks report it.
  inspect::WindowSnapshot Snapshot() const {
    std::optional<inspect::WindowSnapshot> s = inspect::TakeSnapshot(window_);
    return s ? *s : inspect::WindowSnapshot{};
  }

  DWORD ProcessId() const { return process_.Id(); }
  HWND Window() const { return window_; }

 private:
  LaunchedProcess process_;
  HWND window_ = nullptr;
};

// Vertical is what the host shows without a flag, so only the other orientation adds one: size 24
// lying down becomes --size 24 --horizontal.
std::vector<std::wstring> LayoutArguments(int size, bool vertical) {
  std::vector<std::wstring> args{L"--size", std::to_wstring(size)};
  if (!vertical) args.push_back(L"--horizontal");
  return args;
}

class BarLayout : public testing::TestWithParam<std::tuple<Preset, bool>> {};

TEST_P(BarLayout, ChildrenSitWhereTheLayoutPutsThem) {
  const auto [p, vertical] = GetParam();
  RunningBar bar(LayoutArguments(p.size, vertical));
  ASSERT_TRUE(bar.WaitForWindow());
  const inspect::WindowSnapshot snapshot = bar.Snapshot();
  const BarWindows w = Sort(snapshot);
  const int s = p.size;
  // A third of a cell, the unit of btnMini's length. Each preset size divides by 3, so nothing is
  // lost: 24 gives 8.
  const int r = s / 3;

  // Along the bar and across it, whatever the orientation.
  auto placed = [&](int along, int across, int length, int breadth) {
    // Lets one set of expected numbers serve both orientations: standing, the distance along the
    // bar is the top; lying, it is the left. Cell 4 at preset 24 is 44 along and 25 across, so it
    // sits at (25, 44) or at (44, 25).
    return vertical ? Box{across, along, breadth, length} : Box{along, across, length, breadth};
  };

  const Box window = BoxOf(snapshot.windowRect);
  EXPECT_EQ(window.width, vertical ? p.breadth : p.length);
  EXPECT_EQ(window.height, vertical ? p.length : p.breadth);

  for (int k = 1; k <= kCells; ++k) {
    ASSERT_NE(w.panel[k], nullptr) << "no cell shows character " << k;
    // Two cells share a row, odd numbers in the first column and even ones in the second. The
    // division has to come before the multiplication: cells 13 and 14 both give 6 whole rows, 20 +
    // 6 * 24 = 164 along at preset 24.
    EXPECT_EQ(BoxOf(w.panel[k]->rectInParent),
              placed(p.firstRow + (k - 1) / 2 * s, k % 2 == 1 ? 1 : s + 1, s, s))
        << "cell " << k;
    // The character is centred in its cell: half the free width on the
    // left (rounded to even) and half the free height plus the bias above
    // (rounded up).
    const Box text = BoxOf(w.text[k]->rectInParent);
    // Comparing doubled values avoids halves. A text 13 wide in a cell of 24 leaves 11 free, and a
    // left edge of 5 or 6 is off by 1 either way.
    EXPECT_LE(std::abs(2 * text.left - (s - text.width)), 1) << "cell " << k;
    // The added 1 makes the integer division round up. With a text 21 high at preset 24, (24 - 21
    // + 4 + 1) / 2 is 4, where the exact half is 3.5.
    EXPECT_EQ(text.top, (s - text.height + p.bias + 1) / 2) << "cell " << k;
    EXPECT_TRUE(w.text[k]->visible);
  }

  ASSERT_EQ(w.glyphButtons.size(), 4u);
  std::vector<Box> buttons;
  for (const inspect::ChildWindow* b : w.glyphButtons) buttons.push_back(BoxOf(b->rectInParent));
  // The snapshot's order need not be the order along the bar, so the buttons are sorted by
  // position before each is compared with its place.
  std::sort(buttons.begin(), buttons.end(),
            [&](const Box& a, const Box& b) { return vertical ? a.top < b.top : a.left < b.left; });
  // At preset 24 the buttons begin at 454, 471, 496 and 521, with one free pixel between
  // neighbours, and each spans both columns of cells, 48 pixels.
  EXPECT_EQ(buttons[0], placed(p.mini, 1, 2 * r, 2 * s)) << "btnMini";
  EXPECT_EQ(buttons[1], placed(p.mini + 2 * r + 1, 1, s, 2 * s)) << "btnChangeCase";
  EXPECT_EQ(buttons[2], placed(p.mini + 2 * r + s + 2, 1, s, 2 * s)) << "btnAbout";
  EXPECT_EQ(buttons[3], placed(p.end, 1, s, 2 * s)) << "btnEnd";

  ASSERT_NE(w.nullButton, nullptr);
  const Box null = BoxOf(w.nullButton->rectInParent);
  // Ten pixels beyond the bar's outer breadth, 66 at preset 24, so the button exists but cannot be
  // seen. Its size does not grow with the preset.
  EXPECT_EQ(vertical ? null.left : null.top, p.breadth + 10) << "btnNull lies outside the bar";
  EXPECT_EQ(null.width, 18);
  EXPECT_EQ(null.height, 18);
}

// Four presets times two orientations give eight tests; the bool is true for a vertical bar.
INSTANTIATE_TEST_SUITE_P(EveryPreset, BarLayout,
                         testing::Combine(testing::ValuesIn(kPresets), testing::Bool()),
                         [](const auto& p) {
                           return std::to_string(std::get<0>(p.param).size) +
                                  (std::get<1>(p.param) ? "_vertical" : "_horizontal");
                         });

TEST(QuorbelExe, StartsAsTheVerticalBarOfPreset24) {
  RunningBar bar(NextToThisProgram(L"..\\..\\src\\quorbel.exe"));
  HWND shown = nullptr;
  // The program itself shows a splash first, which has to be passed before the bar is looked for;
  // the bars of the layout host are awaited directly.
  ASSERT_TRUE(quorbel::e2e::PassTheSplash(bar.ProcessId(), kStartTimeout, shown));
  ASSERT_TRUE(bar.WaitForWindow());
  const inspect::WindowSnapshot s = bar.Snapshot();
  EXPECT_EQ(s.caption, L"Quorbel - Russian");
  EXPECT_EQ(BoxOf(s.windowRect).width, 56);
  EXPECT_EQ(BoxOf(s.windowRect).height, 552);
  const BarWindows w = Sort(s);
  for (int k = 1; k <= kCells; ++k) {
    ASSERT_NE(w.panel[k], nullptr) << "no cell shows character " << k;
    // The numbers are written out here, independent of the preset table. The parentheses around
    // the Box are needed: the macro would otherwise split its arguments at the commas between the
    // braces.
    EXPECT_EQ(BoxOf(w.panel[k]->rectInParent),
              (Box{k % 2 == 1 ? 1 : 25, 20 + (k - 1) / 2 * 24, 24, 24}));
  }
}

// Each test gets a fixture, and so a bar, of its own. The program starts when the fixture is
// built, and if its window does not come, the failed SetUp keeps the test's body from running.
class BarAtStart : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(bar_.WaitForWindow()); }
  RunningBar bar_{LayoutArguments(24, true)};
};

TEST_F(BarAtStart, WindowHasNoTitleBarAndStaysOnTop) {
  const inspect::WindowSnapshot s = bar_.Snapshot();
  EXPECT_EQ(s.style & WS_BORDER, 0u);
  EXPECT_EQ(s.style & WS_DLGFRAME, static_cast<DWORD>(WS_DLGFRAME));
  EXPECT_EQ(s.style & DS_MODALFRAME, static_cast<DWORD>(DS_MODALFRAME));
  // WS_CAPTION is WS_BORDER and WS_DLGFRAME together, and the dialog frame is set here. A test for
  // any common bit would therefore find a title bar, so the whole mask is compared.
  EXPECT_NE(s.style & WS_CAPTION, static_cast<DWORD>(WS_CAPTION));
  EXPECT_EQ(s.exStyle & WS_EX_TOPMOST, static_cast<DWORD>(WS_EX_TOPMOST));
  EXPECT_EQ(s.caption, L"Quorbel - Russian");
  EXPECT_TRUE(s.visible);
}

TEST_F(BarAtStart, CellsShowTheEditionInItsThreeColourGroups) {
  const inspect::WindowSnapshot s = bar_.Snapshot();
  const BarWindows w = Sort(s);
  std::optional<inspect::ScreenCapture> shot;
  ASSERT_TRUE(PollUntil(
      [&] {
        // The capture begins at the window's outer corner while the cells are measured from its
        // client area, so the distance between the two origins is added to each point. Pixels read
        // as 0xRRGGBB.
        shot = inspect::CaptureScreen(s.windowRect);
        if (!shot) return false;
        // Painted once the last cell's corner shows its red background.
        const RECT last = w.panel[kCells]->rectInParent;
        return shot->At(s.clientOrigin.x - s.windowRect.left + last.left + 1,
                        s.clientOrigin.y - s.windowRect.top + last.top + 1) == 0xFF0000u;
      },
      10s, "the bar painted"));
  inspect::SaveBmp(*shot, NextToThisProgram(L"bar-preset24-vertical.bmp"));

  for (int k = 1; k <= kCells; ++k) {
    ASSERT_NE(w.panel[k], nullptr);
    const std::uint32_t background = k <= 12 ? 0xFFFFFFu : k <= 24 ? 0x3232CDu : 0xFF0000u;
    const std::uint32_t ink = k <= 12 ? 0x000000u : 0xFFFFFFu;
    const int x0 = s.clientOrigin.x - s.windowRect.left + w.panel[k]->rectInParent.left;
    const int y0 = s.clientOrigin.y - s.windowRect.top + w.panel[k]->rectInParent.top;
    EXPECT_EQ(shot->At(x0 + 1, y0 + 1), background) << "cell " << k;
    // Pixel 22 is one in from the far edge of a cell of 24, as pixel 1 is from the near edge; the
    // pair holds for this preset only.
    EXPECT_EQ(shot->At(x0 + 22, y0 + 22), background) << "cell " << k;
    // Relative to the panel, not to the bar, hence added to the cell's corner x0, y0.
    const RECT t = w.text[k]->rectInParent;
    // Only pixels of exactly the ink colour count, so the blended edges of smoothed characters add
    // nothing.
    int inkPixels = 0;
    for (int y = t.top; y < t.bottom; ++y) {
      for (int x = t.left; x < t.right; ++x) inkPixels += shot->At(x0 + x, y0 + y) == ink;
    }
    EXPECT_GT(inkPixels, 5) << "cell " << k << " shows no character in its ink colour";
  }
}

// A letter's tip has a second line, on the stress mark, and shows as two
// lines: it stands taller than the tip of a quotation mark.
TEST_F(BarAtStart, EveryCellHasItsTooltip) {
  const inspect::WindowSnapshot s = bar_.Snapshot();
  const BarWindows w = Sort(s);
  LONG letterHeight = 0;
  LONG markHeight = 0;
  // The first cells of two colour groups, the last letter, and two signs, so that both forms of
  // the tip are seen.
  for (int k : {1, 13, 33, 34, 36}) {
    const RECT r = w.panel[k]->rectInParent;
    SetCursorPos(s.clientOrigin.x + (r.left + r.right) / 2,
                 s.clientOrigin.y + (r.top + r.bottom) / 2);
    const wchar_t character = kEdition[static_cast<std::size_t>(k - 1)];
    // The key code is the character's number in decimal: а is U+0430, which gives Alt+01072, and «
    // gives Alt+0171.
    std::wstring expected = std::wstring(1, character) + L" - drag and drop me... (or keys Alt+0" +
                            std::to_wstring(static_cast<unsigned>(character)) + L")";
    const bool letter = k <= 33;
    if (letter) {
      expected += L"\r\nCtrl+click: with the stress mark (";
      expected += character;
      expected += L"\u0301)";
    }
    EXPECT_TRUE(PollUntil(
        [&] {
          // The tip comes some time after the pointer rests, and another cell's tip may still be
          // showing, so each poll looks for the exact text and passes over others.
          for (const inspect::Tooltip& tip : inspect::VisibleTooltipsOf(bar_.ProcessId())) {
            if (tip.text != expected) continue;
            (letter ? letterHeight : markHeight) = tip.windowRect.bottom - tip.windowRect.top;
            return true;
          }
          return false;
        },
        10s, "the tooltip of cell " + std::to_string(k)));
  }
  // Without this check a mark height of 0 would let any letter's tip pass the comparison below.
  EXPECT_GT(markHeight, 0);
  EXPECT_GT(letterHeight, markHeight * 3 / 2);
}

// The bar on screens of 100 % to 200 %: its outer size and every cell are
// those of 96 dots per inch times the scale, within a pixel, and each
// character fills the share of its cell that it fills at 96, within 10 %.
struct DensityCase {
  DWORD dpi;
  Preset preset;
  bool vertical;
};

void PrintTo(const DensityCase& c, std::ostream* os) {
  *os << c.dpi << " dpi, cells of " << c.preset.size
      << (c.vertical ? ", vertical" : ", horizontal");
}

class BarAtDensity : public testing::TestWithParam<DensityCase> {};

TEST_P(BarAtDensity, IsTheDesignTimesTheScale) {
  const DensityCase& c = GetParam();
  // Set before the bar starts, and declared before it so that it outlives it: locals are destroyed
  // in reverse order.
  quorbel::e2e::ScopedLogPixels dpi(c.dpi);
  ASSERT_TRUE(dpi.Applied());
  RunningBar bar(LayoutArguments(c.preset.size, c.vertical));
  ASSERT_TRUE(bar.WaitForWindow());
  const inspect::WindowSnapshot snapshot = bar.Snapshot();
  const BarWindows w = Sort(snapshot);
  // 144 dpi gives 1.5. It stays a fraction, as 120 dpi gives 1.25.
  const double f = c.dpi / 96.0;
  const int s = c.preset.size;
  const Box window = BoxOf(snapshot.windowRect);
  EXPECT_NEAR(window.width, (c.vertical ? c.preset.breadth : c.preset.length) * f, 1.0);
  EXPECT_NEAR(window.height, (c.vertical ? c.preset.length : c.preset.breadth) * f, 1.0);
  // 21 / 24 = 0.875 at preset 24, so a share from about 0.79 to 0.96 passes.
  const double share96 = static_cast<double>(c.preset.fontHeight) / s;
  for (int k = 1; k <= kCells; ++k) {
    ASSERT_NE(w.panel[k], nullptr) << "no cell shows character " << k;
    // The position at 96 dpi is worked out first and scaled once, so rounding must not add up from
    // row to row. At preset 18 and 120 dpi a cell measures 22.5; rounding each to 23 would put the
    // last row 8.5 pixels off and fail.
    const int along = c.preset.firstRow + (k - 1) / 2 * s;
    const int across = k % 2 == 1 ? 1 : s + 1;
    const Box cell = BoxOf(w.panel[k]->rectInParent);
    EXPECT_NEAR(cell.left, (c.vertical ? across : along) * f, 1.0) << "cell " << k;
    EXPECT_NEAR(cell.top, (c.vertical ? along : across) * f, 1.0) << "cell " << k;
    EXPECT_NEAR(cell.width, s * f, 1.0) << "cell " << k;
    EXPECT_NEAR(cell.height, s * f, 1.0) << "cell " << k;
    const Box text = BoxOf(w.text[k]->rectInParent);
    EXPECT_NEAR(static_cast<double>(text.height) / cell.height, share96, share96 * 0.1)
        << "cell " << k;
    EXPECT_LE(std::abs(2 * text.left - (cell.width - text.width)), 1) << "cell " << k;
  }
  if (c.dpi == 144) {
    // Painted once cell 13, on the screen even where the bar is larger than
    // it, shows its blue background. Only the part of the bar on the screen
    // is captured.
    const RECT& bounds = snapshot.windowRect;
    // The bar's rectangle cut to the screen's. The casts are there because std::min and std::max
    // need both arguments of one type, and GetSystemMetrics returns int.
    const RECT onScreen{std::max(bounds.left, 0L), std::max(bounds.top, 0L),
                        std::min(bounds.right, static_cast<LONG>(GetSystemMetrics(SM_CXSCREEN))),
                        std::min(bounds.bottom, static_cast<LONG>(GetSystemMetrics(SM_CYSCREEN)))};
    std::optional<inspect::ScreenCapture> shot;
    const RECT blue = w.panel[13]->rectInParent;
    ASSERT_TRUE(PollUntil(
        [&] {
          // Points are counted from the cut rectangle's corner, not the window's, since cutting
          // may have moved it.
          shot = inspect::CaptureScreen(onScreen);
          return shot &&
                 shot->At(snapshot.clientOrigin.x - onScreen.left + blue.left + 1,
                          snapshot.clientOrigin.y - onScreen.top + blue.top + 1) == 0x3232CDu;
        },
        10s, "the bar painted"));
    // Preset, orientation and density are all in the name, so one case does not overwrite
    // another's picture.
    inspect::SaveBmp(*shot, NextToThisProgram(L"bar-preset" + std::to_wstring(s) +
                                              (c.vertical ? L"-vertical-" : L"-horizontal-") +
                                              std::to_wstring(c.dpi) + L".bmp"));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Densities, BarAtDensity,
    testing::Values(DensityCase{96, kPresets[1], true}, DensityCase{120, kPresets[1], true},
                    DensityCase{120, kPresets[0], false}, DensityCase{144, kPresets[1], true},
                    DensityCase{144, kPresets[3], false}, DensityCase{192, kPresets[1], true},
                    DensityCase{192, kPresets[2], false}),
    [](const auto& p) {
      // Gives names such as 144dpi_36_horizontal; GoogleTest requires them to be unique within the
      // suite.
      return std::to_string(p.param.dpi) + "dpi_" + std::to_string(p.param.preset.size) +
             (p.param.vertical ? "_vertical" : "_horizontal");
    });

// WM_DPICHANGED sent to the live bar at 96 dpi, as Windows sends it when the
// bar reaches a monitor of 150 %: the bar lays itself out at that scale. The
// message comes from another process, which cannot hand over a rectangle, so
// it carries none and the bar keeps its corner.
TEST(BarDpiChange, LaysTheLiveBarOutAtTheNewScaleWhereItStands) {
  quorbel::e2e::ScopedLogPixels dpi(96);
  ASSERT_TRUE(dpi.Applied());
  RunningBar bar(LayoutArguments(24, true));
  ASSERT_TRUE(bar.WaitForWindow());
  const Box before = BoxOf(bar.Snapshot().windowRect);
  ASSERT_EQ(before.width, 56);
  constexpr UINT kWmDpiChanged = 0x02E0;
  DWORD_PTR answer = 0;
  // The low and the high word carry the horizontal and the vertical density. The call returns
  // after the bar has handled the message, or 0 if it fails, hangs or takes over 5 seconds, so a
  // stuck bar cannot block the test.
  ASSERT_NE(SendMessageTimeoutW(bar.Window(), kWmDpiChanged, MAKEWPARAM(144, 144), 0,
                                SMTO_ABORTIFHUNG, 5000, &answer),
            0);
  // 56 * 1.5 = 84; the length becomes 552 * 1.5 = 828.
  ASSERT_TRUE(PollUntil([&] { return BoxOf(bar.Snapshot().windowRect).width == 84; }, 10s,
                        "the bar at 150 %"));
  const inspect::WindowSnapshot s = bar.Snapshot();
  const Box after = BoxOf(s.windowRect);
  EXPECT_EQ(after.height, 828);
  EXPECT_EQ(after.left, before.left);
  EXPECT_EQ(after.top, before.top);
  const BarWindows w = Sort(s);
  for (int k = 1; k <= kCells; ++k) {
    ASSERT_NE(w.panel[k], nullptr) << "no cell shows character " << k;
    // The places of preset 24 times 1.5, halves rounded up: columns 1 and 25 become 2 and 38, the
    // first row 20 becomes 30, and a cell of 24 becomes 36.
    EXPECT_EQ(BoxOf(w.panel[k]->rectInParent),
              (Box{k % 2 == 1 ? 2 : 38, 30 + (k - 1) / 2 * 36, 36, 36}))
        << "cell " << k;
    EXPECT_NEAR(BoxOf(w.text[k]->rectInParent).height, 21 * 1.5, 2.0) << "cell " << k;
  }
}

struct LocaleCase {
  const wchar_t* unixLocale;
  const wchar_t* title;
};

void PrintTo(const LocaleCase& c, std::ostream* os) {
  *os << quorbel::e2e::ToUtf8(c.unixLocale);
}

class BarTitle : public testing::TestWithParam<LocaleCase> {};

TEST_P(BarTitle, FollowsTheUserLocale) {
  // The locale goes to the new process through its launch options, so the bar has it from its
  // start.
  LaunchOptions options;
  options.unixLocale = GetParam().unixLocale;
  RunningBar bar(LayoutArguments(24, true), options);
  ASSERT_TRUE(bar.WaitForWindow());
  EXPECT_EQ(bar.Snapshot().caption, GetParam().title);
}

INSTANTIATE_TEST_SUITE_P(Locales, BarTitle,
                         testing::Values(LocaleCase{L"fr_FR.UTF-8", L"Quorbel - Russe"},
                                         LocaleCase{L"it_IT.UTF-8", L"Quorbel - Russo"},
                                         LocaleCase{L"es_ES.UTF-8", L"Quorbel - Ruso"},
                                         LocaleCase{L"en_US.UTF-8", L"Quorbel - Russian"},
                                         LocaleCase{L"de_DE.UTF-8", L"Quorbel - Russisch"},
                                         LocaleCase{L"pl_PL.UTF-8", L"Quorbel - Rosyjski"},
                                         LocaleCase{L"pt_PT.UTF-8", L"Quorbel - Russo"},
                                         LocaleCase{L"pt_BR.UTF-8", L"Quorbel - Russo"}),
                         [](const auto& p) {
                           const std::string locale = quorbel::e2e::ToUtf8(p.param.unixLocale);
                           // Test names may hold only letters, digits and underscores, so the part
                           // from the dot on is cut: fr_FR.UTF-8 becomes fr_FR. The region stays,
                           // which keeps the two Portuguese cases apart.
                           return locale.substr(0, locale.find('.'));
                         });

}  // namespace
