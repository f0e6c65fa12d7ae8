// Microsoft Word's windows get the Alt code unless Word's version is 9 or
// 8. The registry names the version of a registered Word, and then no
// server is started; a server registered without its version is asked in
// the background once the bar is on the screen, and the bar waits for it
// neither to appear nor to end. A fake "Word.Application" server of
// ours answers the version the test chooses, when the test chooses.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "DeliveryBar.h"
#include "E2eSupport.h"
#include "FakeWord.h"
#include "FakeWordRegistration.h"
#include "QuorbelWindows.h"
#include "SpyWindow.h"

namespace {

using namespace std::chrono_literals;
using namespace quorbel::e2e;
namespace fakeword = quorbel::e2e::fakeword;

struct VersionCase {
  const wchar_t* version;          // nothing registered when null
  const wchar_t* delay;            // before the server answers
  const wchar_t* curVer;           // the registry's CurVer, empty for none
  bool typed;                      // the Alt code of я reaches Word's window
  std::vector<std::string> calls;  // the server's log once the bar has done with it
  const char* name;
};

void PrintTo(const VersionCase& c, std::ostream* os) {
  *os << c.name;
}

const std::vector<std::string> kAnswered{fakeword::kVersionLine, fakeword::kQuitLine,
                                         fakeword::kEndedLine};
const std::vector<std::string> kNotAnswered{fakeword::kVersionLine};

class WordVersions : public DeliveryBar, public testing::WithParamInterface<VersionCase> {
 protected:
  void SetUp() override {
    if (GetParam().version != nullptr) {
      word_.emplace(GetParam().version, GetParam().delay, GetParam().curVer);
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
    EXPECT_TRUE(PollUntil([&] { return word_->LogLines() == GetParam().calls; }, kReactionTimeout,
                          "the server's log to hold what the bar asked of it"))
        << "its log holds " << word_->LogLines().size() << " lines";
    if (GetParam().calls.empty()) {
      EXPECT_FALSE(word_->ServerStarted());
    }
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
  // The bar ends at once, whatever its question to the server became.
  PostMessageW(bar_, WM_CLOSE, 0, 0);
  EXPECT_TRUE(WaitForExitCode0());
}

// The registry's version wins over what the server would answer, which is
// never asked; a server asked in the background decides once it answers,
// and Alt codes stay on while it does not.
INSTANTIATE_TEST_SUITE_P(
    Versions, WordVersions,
    testing::Values(
        VersionCase{L"9.0", L"0", L"", false, kAnswered, "Word9"},
        VersionCase{L"8.0", L"0", L"", false, kAnswered, "Word8"},
        VersionCase{L"16.0", L"0", L"", true, kAnswered, "Word16"},
        VersionCase{nullptr, L"0", L"", true, {}, "NoWord"},
        VersionCase{L"16.0", L"0", L"Word.Application.9", false, {}, "Registry9"},
        VersionCase{L"9.0", L"0", L"Word.Application.16", true, {}, "Registry16"},
        VersionCase{L"9.0", L"2000", L"", false, kAnswered, "Word9AfterTwoSeconds"},
        VersionCase{L"9.0", fakeword::kNeverAnswer, L"", true, kNotAnswered, "Word9NeverAnswering"},
        VersionCase{L"9.0", fakeword::kCrash, L"", true, kNotAnswered, "Word9Crashing"}),
    [](const testing::TestParamInfo<VersionCase>& param) { return std::string(param.param.name); });

// A server slow to answer, or answering never, keeps neither the About
// window nor the bar from appearing: both are on the screen before its
// answer, and the bar ends at once all the same.
class SlowServers : public testing::TestWithParam<const wchar_t*> {};

TEST_P(SlowServers, NeitherTheAboutWindowNorTheBarWaitsForTheAnswer) {
  ASSERT_FALSE(WordApplicationRegistered());
  const FakeWordRegistration word(L"9.0", GetParam());
  ASSERT_TRUE(word.Registered());
  const LaunchedProcess bar(NextToThisProgram(L"..\\..\\src\\quorbel.exe"));
  ASSERT_TRUE(bar.Started()) << bar.StartError();
  const auto answered = [&] {
    const std::vector<std::string> calls = word.LogLines();
    return std::find(calls.begin(), calls.end(), fakeword::kQuitLine) != calls.end();
  };
  ASSERT_TRUE(PollUntil([&] { return VisibleAboutWindow(bar.Id()) != nullptr; }, kStartTimeout,
                        "the About window"));
  EXPECT_FALSE(answered()) << "the About window came after the server's answer";
  HWND form = nullptr;
  ASSERT_TRUE(PassTheSplash(bar.Id(), kStartTimeout, form));
  EXPECT_FALSE(answered()) << "the bar came after the server's answer";
  // The question is asked in the background all the same.
  EXPECT_TRUE(PollUntil([&] { return word.LogLines().size() >= 1; }, kReactionTimeout,
                        "the server to be asked its version"));
  PostMessageW(form, WM_CLOSE, 0, 0);
  const std::optional<DWORD> code = bar.WaitForExit(kReactionTimeout);
  ASSERT_TRUE(code.has_value()) << "the bar still runs";
  EXPECT_EQ(*code, 0u);
}

INSTANTIATE_TEST_SUITE_P(Delays, SlowServers, testing::Values(L"2000", fakeword::kNeverAnswer),
                         [](const testing::TestParamInfo<const wchar_t*>& param) {
                           return std::string(param.param[0] == L'n' ? "Never" : "TwoSeconds");
                         });

}  // namespace
