// Microsoft Word's windows get the Alt code unless the version that Word's
// automation object reports at the bar's start is 9 or 8, and a start
// without any automation object costs no more than one with it. A fake
// "Word.Application" server of ours answers the version the test chooses.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "DeliveryBar.h"
#include "E2eSupport.h"
#include "FakeWord.h"
#include "FakeWordRegistration.h"
#include "Inspector.h"
#include "SpyWindow.h"
#include "XInput.h"

namespace {

using namespace std::chrono_literals;
using namespace quorbel::e2e;
namespace fakeword = quorbel::e2e::fakeword;
namespace inspect = quorbel::inspect;
namespace x = quorbel::e2e::x;

constexpr auto kStartTimeout = 30s;

struct VersionCase {
  const wchar_t* version;  // nothing registered when null
  bool typed;              // the Alt code of я reaches Word's window
  const char* name;
};

void PrintTo(const VersionCase& c, std::ostream* os) {
  *os << c.name;
}

class WordVersions : public DeliveryBar, public testing::WithParamInterface<VersionCase> {
 protected:
  void SetUp() override {
    if (GetParam().version != nullptr) {
      word_.emplace(GetParam().version);
      ASSERT_TRUE(word_->Registered());
    } else {
      ASSERT_FALSE(WordApplicationRegistered());
    }
    DeliveryBar::SetUp();
  }

  std::optional<FakeWordRegistration> word_;
};

TEST_P(WordVersions, DecideWhetherWordsWindowReceivesTheAltCode) {
  if (word_) {
    // Asked once at start, told to quit, released: the server has ended.
    const std::vector<std::string> calls{fakeword::kVersionLine, fakeword::kQuitLine,
                                         fakeword::kEndedLine};
    EXPECT_TRUE(PollUntil([&] { return word_->LogLines() == calls; }, kReactionTimeout,
                          "the server asked for its version, told to quit and ended"))
        << "its log holds " << word_->LogLines().size() << " lines";
  }
  SpyWindow word;
  ASSERT_TRUE(word.Open(L"OpusApp"));
  ASSERT_TRUE(PlaceBesideBar(word.Window()));
  ASSERT_TRUE(MakeLastForeground(word.Window()));
  const std::size_t from = word.Lines().size();

  std::vector<std::string> keys;
  ASSERT_TRUE(ClickYaInto(word, from, keys));
  const std::vector<std::string> expected =
      GetParam().typed ? AltCodeKeysOfYa() : std::vector<std::string>{};
  EXPECT_EQ(keys, expected);
  EXPECT_EQ(GetForegroundWindow(), word.Window());
}

INSTANTIATE_TEST_SUITE_P(
    Versions, WordVersions,
    testing::Values(VersionCase{L"9.0", false, "Word9"}, VersionCase{L"8.0", false, "Word8"},
                    VersionCase{L"16.0", true, "Word16"}, VersionCase{nullptr, true, "NoWord"}),
    [](const testing::TestParamInfo<VersionCase>& param) { return std::string(param.param.name); });

// From starting quorbel.exe to its first form on the screen: the probe runs
// while the bar is being created, before any form is shown.
testing::AssertionResult MeasureStart(std::chrono::milliseconds& took) {
  const auto start = std::chrono::steady_clock::now();
  const LaunchedProcess bar(NextToThisProgram(L"..\\..\\src\\quorbel.exe"));
  if (!bar.Started()) return testing::AssertionFailure() << bar.StartError();
  inspect::WindowFilter filter;
  filter.processId = bar.Id();
  filter.className = L"QuorbelForm";
  HWND form = nullptr;
  if (testing::AssertionResult shown = PollUntil(
          [&] {
            const std::vector<HWND> found = inspect::FindTopLevelWindows(filter);
            form = found.empty() ? nullptr : found.front();
            return form != nullptr;
          },
          kStartTimeout, "a form of quorbel.exe on the screen");
      !shown) {
    return shown;
  }
  took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                               start);
  // The program is ended only once the window manager has taken its form
  // on: a window that goes while it is being taken on stays in the manager's
  // list, and a later window that gets the same X id is then never shown.
  return x::Activate(form);
}

std::chrono::milliseconds Median(std::vector<std::chrono::milliseconds> times) {
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

TEST(WordProbeAtStart, AMissingServerDelaysTheStartNoMoreThanAnAnsweringOne) {
  constexpr int kStarts = 5;
  ASSERT_FALSE(WordApplicationRegistered());
  std::vector<std::chrono::milliseconds> without;
  std::vector<std::chrono::milliseconds> with;
  // In turns, so that a change in the machine's load weighs on both.
  for (int start = 0; start < kStarts; ++start) {
    ASSERT_TRUE(MeasureStart(without.emplace_back()));
    const FakeWordRegistration word(L"16.0");
    ASSERT_TRUE(word.Registered());
    ASSERT_TRUE(MeasureStart(with.emplace_back()));
    // The server answers before the bar shows anything.
    const std::vector<std::string> calls = word.LogLines();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), fakeword::kVersionLine), 1)
        << "the server was not asked at start " << start;
  }
  std::cout << "start to the first form, median of " << kStarts << ": " << Median(without).count()
            << " ms without a server, " << Median(with).count() << " ms with one\n";
  RecordProperty("start_without_server_ms", std::to_string(Median(without).count()));
  RecordProperty("start_with_server_ms", std::to_string(Median(with).count()));
  EXPECT_LE(Median(without), Median(with));
}

}  // namespace
