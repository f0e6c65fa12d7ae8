// The bar in high contrast under Wine, read from the screen: every cell in
// the theme's window colours, lines of the window-text colour between the
// three groups, the buttons' symbols in the button-text colour, and the
// setting's change followed while the bar runs, both ways.
//
// Wine 8 keeps no high-contrast setting: SPI_SETHIGHCONTRAST fails with
// ERROR_INVALID_SPI_VALUE and SPI_GETHIGHCONTRAST always answers off. The
// layout host therefore takes the setting as on while a file exists, and
// the test sends the messages Windows sends when it changes. The colours
// are the system's, set here with SetSysColors before the bar starts: Wine
// tells other programs' windows of a later change but leaves them reading
// the colours they had.

#include <windows.h>

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "E2eSupport.h"
#include "Inspector.h"

namespace {

using namespace std::chrono_literals;
using quorbel::e2e::kStartTimeout;
using quorbel::e2e::LaunchedProcess;
using quorbel::e2e::NextToThisProgram;
using quorbel::e2e::PollUntil;
namespace inspect = quorbel::inspect;

constexpr auto kReactionTimeout = 10s;
constexpr std::wstring_view kEdition = L"абвгдеёжзийклмнопрстуфхцчшщъыьэюя«»—";
constexpr int kCells = 36;

// The colours a high-contrast theme sets, in this order.
constexpr std::array<INT, 6> kElements{COLOR_WINDOW,        COLOR_WINDOWTEXT, COLOR_HIGHLIGHT,
                                       COLOR_HIGHLIGHTTEXT, COLOR_BTNFACE,    COLOR_BTNTEXT};
using Theme = std::array<COLORREF, kElements.size()>;
constexpr Theme kBlackTheme{RGB(0, 0, 0), RGB(255, 255, 255), RGB(0, 128, 255),
                            RGB(0, 0, 0), RGB(0, 0, 0),       RGB(255, 255, 0)};

bool UseColours(const Theme& theme) {
  return SetSysColors(static_cast<int>(kElements.size()), kElements.data(), theme.data()) != FALSE;
}

// A bar's window as the screen shows it: the captured window and the cells'
// rectangles in the capture's coordinates.
struct Seen {
  inspect::ScreenCapture shot;
  std::array<RECT, kCells + 1> panel{};
  std::array<RECT, kCells + 1> text{};
  std::vector<RECT> glyphButtons;
  std::uint32_t At(POINT p) const { return shot.At(p.x, p.y); }
};

std::optional<Seen> Look(HWND bar) {
  const std::optional<inspect::WindowSnapshot> s = inspect::TakeSnapshot(bar);
  if (!s) return std::nullopt;
  const std::optional<inspect::ScreenCapture> shot = inspect::CaptureScreen(s->windowRect);
  if (!shot) return std::nullopt;
  Seen seen;
  seen.shot = *shot;
  const POINT origin{s->clientOrigin.x - s->windowRect.left, s->clientOrigin.y - s->windowRect.top};
  const auto inCapture = [&](RECT r, POINT offset) {
    OffsetRect(&r, origin.x + offset.x, origin.y + offset.y);
    return r;
  };
  int cells = 0;
  for (const inspect::ChildWindow& w : s->descendants) {
    if (w.parent == s->hwnd && w.className == L"Button" && (w.style & 0x0F) == BS_OWNERDRAW) {
      seen.glyphButtons.push_back(inCapture(w.rectInParent, {}));
    }
    if (_wcsicmp(w.className.c_str(), L"Static") != 0 || w.parent == s->hwnd ||
        w.text.size() != 1) {
      continue;
    }
    const std::size_t index = kEdition.find(w.text[0]);
    if (index == std::wstring_view::npos) continue;
    for (const inspect::ChildWindow& p : s->descendants) {
      if (p.hwnd != w.parent) continue;
      seen.panel[index + 1] = inCapture(p.rectInParent, {});
      seen.text[index + 1] = inCapture(w.rectInParent, {p.rectInParent.left, p.rectInParent.top});
      ++cells;
    }
  }
  if (cells != kCells) return std::nullopt;
  return seen;
}

int CountIn(const Seen& seen, const RECT& r, std::uint32_t pixel) {
  int count = 0;
  for (int y = r.top; y < r.bottom; ++y) {
    for (int x = r.left; x < r.right; ++x) count += seen.shot.At(x, y) == pixel;
  }
  return count;
}

class BarInHighContrast : public testing::Test {
 protected:
  void SetUp() override {
    for (std::size_t i = 0; i < kElements.size(); ++i) saved_[i] = GetSysColor(kElements[i]);
    ASSERT_TRUE(UseColours(kBlackTheme));
    std::ofstream(flag_).put('1');
    host_.emplace(
        NextToThisProgram(L"quorbel_layout_host.exe"),
        std::vector<std::wstring>{L"--size", L"24", L"--high-contrast-while", flag_.wstring()});
    ASSERT_TRUE(host_->Started()) << host_->StartError();
    inspect::WindowFilter filter;
    filter.processId = host_->Id();
    filter.className = L"QuorbelForm";
    ASSERT_TRUE(PollUntil(
        [&] {
          const std::vector<HWND> found = inspect::FindTopLevelWindows(filter);
          if (!found.empty()) bar_ = found.front();
          return bar_ != nullptr;
        },
        kStartTimeout, "the bar window"));
  }
  void TearDown() override {
    host_.reset();
    std::filesystem::remove(flag_);
    EXPECT_TRUE(UseColours(saved_));
  }

  // Waits until every cell's margin shows the theme's window colour.
  testing::AssertionResult WaitForCellsIn(const Theme& theme, Seen& seen) const {
    const std::uint32_t window = inspect::ToPixel(theme[0]);
    return PollUntil(
        [&] {
          const std::optional<Seen> now = Look(bar_);
          if (!now) return false;
          seen = *now;
          for (int k = 1; k <= kCells; ++k) {
            const RECT& p = seen.panel[k];
            if (seen.At({p.left + 1, p.top + 1}) != window ||
                seen.At({p.right - 2, p.bottom - 2}) != window) {
              return false;
            }
          }
          return true;
        },
        kReactionTimeout, "every cell in the theme's window colour");
  }

  // The lines lie between the last row of one group and the first of the
  // next, across both columns, in the window-text colour.
  static void ExpectLinesIn(const Theme& theme, const Seen& seen) {
    const std::uint32_t text = inspect::ToPixel(theme[1]);
    for (const int first : {13, 25}) {
      const RECT& above = seen.panel[first - 1];
      const RECT& below = seen.panel[first];
      EXPECT_EQ(below.top - above.bottom, 2) << "before cell " << first;
      const RECT line{seen.panel[first].left, above.bottom, above.right, below.top};
      EXPECT_EQ(CountIn(seen, line, text), (line.right - line.left) * (line.bottom - line.top))
          << "the line before cell " << first;
    }
  }

  const std::filesystem::path flag_ = NextToThisProgram(L"high-contrast-on");
  Theme saved_{};
  std::optional<LaunchedProcess> host_;
  HWND bar_ = nullptr;
};

TEST_F(BarInHighContrast, EveryPartTakesTheThemesColoursAndFollowsAChange) {
  Seen seen;
  ASSERT_TRUE(WaitForCellsIn(kBlackTheme, seen));
  ExpectLinesIn(kBlackTheme, seen);
  for (int k = 1; k <= kCells; ++k) {
    EXPECT_GT(CountIn(seen, seen.text[k], inspect::ToPixel(kBlackTheme[1])), 0)
        << "the character of cell " << k << " in the window-text colour";
  }
  ASSERT_EQ(seen.glyphButtons.size(), 4u);
  for (const RECT& button : seen.glyphButtons) {
    EXPECT_GT(CountIn(seen, button, inspect::ToPixel(kBlackTheme[5])), 0)
        << "a symbol in the button-text colour";
  }
  ASSERT_TRUE(inspect::SaveBmp(seen.shot, NextToThisProgram(L"bar-high-contrast.bmp")));

  // High contrast goes: the designed colours come back and the lines go.
  std::filesystem::remove(flag_);
  SendMessageW(bar_, WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST, 0);
  const std::uint32_t designed[] = {0xFFFFFFu, 0x3232CDu, 0xFF0000u};
  ASSERT_TRUE(PollUntil(
      [&] {
        const std::optional<Seen> now = Look(bar_);
        if (!now) return false;
        seen = *now;
        for (int k = 1; k <= kCells; ++k) {
          const RECT& p = seen.panel[k];
          if (seen.At({p.left + 1, p.top + 1}) != designed[(k - 1) / 12]) return false;
        }
        return true;
      },
      kReactionTimeout, "every cell in its designed colour"));
  EXPECT_EQ(seen.panel[13].top, seen.panel[12].bottom);
  EXPECT_EQ(seen.panel[25].top, seen.panel[24].bottom);

  // And comes back with a change of colours.
  std::ofstream(flag_).put('1');
  SendMessageW(bar_, WM_SYSCOLORCHANGE, 0, 0);
  ASSERT_TRUE(WaitForCellsIn(kBlackTheme, seen));
  ExpectLinesIn(kBlackTheme, seen);
}

}  // namespace
