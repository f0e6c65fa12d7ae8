#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/BarState.h"
#include "delivery/WordProbe.h"
#include "delivery/WordVersionProbe.h"
#include "support/BarFixture.h"

namespace {

using Calls = std::vector<std::string>;

constexpr char16_t kWordClass[] = u"{6D1E3B0A-52C4-4F7B-9E2A-0C8B5D7A4E13}";

// A server registered for "Word.Application" whose version the registry
// does not name.
class WordVersionProbe : public headless::BarFixture {
 protected:
  void SetUp() override {
    BarFixture::SetUp();
    os.SetClassesText(u"Word.Application\\CLSID", kWordClass);
    os.SetClassesText(std::u16string(u"CLSID\\") + kWordClass + u"\\LocalServer32", u"word.exe");
    os.automation.registered = true;
    os.automation.version = std::u16string(u"9.0");
  }

  // The start up to the bar on screen: the About window shown and closed.
  void StartToTheBar() {
    Start();
    application->Run();
  }

  // The work the bar handed to its thread, done now, as that thread does it.
  void WorkerAnswers() {
    ASSERT_EQ(os.backgroundWork.size(), 1u);
    *os.backgroundResult = os.backgroundWork.front()(os);
  }
};

// The server is not asked while the bar is made, nor before it has been
// painted (the first timer message), and never on the user-interface thread:
// only the work handed to the thread asks it.
TEST_F(WordVersionProbe, AnAnswerBeforeTheDeadlineDecides) {
  StartToTheBar();
  EXPECT_TRUE(fm_Main->Delivery().WordTakesAltCodes());
  EXPECT_TRUE(os.backgroundWork.empty());
  backend.AdvanceTime(1);
  EXPECT_EQ(os.backgroundWork.size(), 1u);
  backend.AdvanceTime(TWordVersionProbe::kDeadline - TWordVersionProbe::kLookInterval);
  EXPECT_TRUE(os.automation.calls.empty());
  EXPECT_TRUE(fm_Main->Delivery().WordTakesAltCodes()) << "Alt codes while the answer is awaited";

  WorkerAnswers();
  EXPECT_EQ(os.automation.calls,
            (Calls{"create Word.Application", "version 3", "Quit 1", "release"}));
  backend.AdvanceTime(TWordVersionProbe::kLookInterval);
  EXPECT_FALSE(fm_Main->Delivery().WordTakesAltCodes());
  EXPECT_EQ(os.backgroundWork.size(), 1u) << "asked once";
}

// Nothing is typed before the bar shows: while the About window of the start
// is up, however long, the server is not asked and its process not started.
TEST_F(WordVersionProbe, TheServerWaitsUntilTheAboutWindowOfTheStartHasClosed) {
  backend.modalInput.push_back([this] {
    backend.AdvanceTime(10 * TWordVersionProbe::kLookInterval);
    EXPECT_TRUE(os.backgroundWork.empty()) << "asked while the About window is up";
  });
  StartToTheBar();
  backend.AdvanceTime(1);
  EXPECT_EQ(os.backgroundWork.size(), 1u);
}

TEST_F(WordVersionProbe, AnAnswerAfterTheDeadlineOrNoneLeavesAltCodesOn) {
  StartToTheBar();
  backend.AdvanceTime(1 + TWordVersionProbe::kDeadline);
  EXPECT_TRUE(fm_Main->Delivery().WordTakesAltCodes());
  WorkerAnswers();
  backend.AdvanceTime(10 * TWordVersionProbe::kLookInterval);
  EXPECT_TRUE(fm_Main->Delivery().WordTakesAltCodes());
}

TEST_F(WordVersionProbe, AnAnswerThatIsNoNumberLeavesAltCodesOn) {
  os.automation.version = std::u16string(u"nine");
  StartToTheBar();
  backend.AdvanceTime(1);
  WorkerAnswers();
  backend.AdvanceTime(TWordVersionProbe::kLookInterval);
  EXPECT_TRUE(fm_Main->Delivery().WordTakesAltCodes());
}

TEST_F(WordVersionProbe, NoThreadLeavesAltCodesOn) {
  os.backgroundStartFails = true;
  StartToTheBar();
  backend.AdvanceTime(TWordVersionProbe::kDeadline);
  EXPECT_TRUE(fm_Main->Delivery().WordTakesAltCodes());
  EXPECT_TRUE(os.automation.calls.empty());
}

// With the version in the registry no server is asked at all.
TEST_F(WordVersionProbe, NoServerIsAskedWhenTheRegistryNamesTheVersion) {
  os.SetClassesText(u"Word.Application.8\\CLSID", kWordClass);
  os.SetClassesText(u"Word.Application\\CurVer", u"Word.Application.8");
  StartToTheBar();
  EXPECT_FALSE(fm_Main->Delivery().WordTakesAltCodes());
  backend.AdvanceTime(TWordVersionProbe::kDeadline);
  EXPECT_TRUE(os.backgroundWork.empty());
  EXPECT_TRUE(os.automation.calls.empty());
}

}  // namespace
