// The bar with each alphabet, from another process: its cells read back in
// order, ґ typed into Wine's Notepad, ў as its Alt code to a WordPad spy,
// the kept alphabet taken at the start, and a later start's /alphabet=bg
// switching the running bar, which a screen reader then reads anew.

#include <windows.h>

#include <gtest/gtest.h>
#include <oleacc.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "DeliveryBar.h"
#include "E2eSupport.h"
#include "Inspector.h"
#include "SpyLog.h"
#include "XInput.h"

namespace {

using namespace std::chrono_literals;
using namespace quorbel::e2e;
namespace inspect = quorbel::inspect;
namespace x = quorbel::e2e::x;

constexpr wchar_t kSettingsKey[] = L"Software\\Quorbel";
constexpr wchar_t kAlphabetValue[] = L"Alphabet";

// MinGW's import library gives IID_IAccessible the bytes of a thunk.
constexpr GUID kIidAccessible = {
    0x618736E0, 0x3C3D, 0x11CF, {0x81, 0x0C, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71}};

struct AlphabetCase {
  const wchar_t* tag;
  // The cells' characters, one after the other.
  const wchar_t* cells;
};

void PrintTo(const AlphabetCase& c, std::ostream* os) {
  *os << ToUtf8(c.tag);
}

std::vector<std::wstring> Characters(const std::wstring& cells) {
  std::vector<std::wstring> characters;
  for (const wchar_t c : cells) characters.emplace_back(1, c);
  return characters;
}

// The number of children of the bar's client object as a screen reader
// reads it; -1 when it cannot be read.
long AccessibleChildCount(HWND bar) {
  void* object = nullptr;
  if (FAILED(AccessibleObjectFromWindow(bar, static_cast<DWORD>(OBJID_CLIENT), kIidAccessible,
                                        &object))) {
    return -1;
  }
  auto* acc = static_cast<IAccessible*>(object);
  long count = -1;
  if (FAILED(acc->get_accChildCount(&count))) count = -1;
  acc->Release();
  return count;
}

std::wstring TextsOf(const std::vector<HWND>& windows) {
  std::wstring texts;
  for (HWND w : windows) texts += inspect::TextOf(w);
  return texts;
}

class AlphabetBar : public DeliveryBar, public testing::WithParamInterface<AlphabetCase> {
 protected:
  void SetUp() override {
    arguments_ = {std::wstring(L"/alphabet=") + GetParam().tag};
    cellCount_ = std::wstring(GetParam().cells).size();
    DeliveryBar::SetUp();
  }
};

TEST_P(AlphabetBar, ItsCellsReadBackInOrder) {
  std::vector<std::wstring> read;
  for (HWND cell : CellTexts()) read.push_back(inspect::TextOf(cell));
  EXPECT_EQ(read, Characters(GetParam().cells));
}

INSTANTIATE_TEST_SUITE_P(
    Alphabets, AlphabetBar,
    testing::Values(AlphabetCase{L"ru", L"абвгдеёжзийклмнопрстуфхцчшщъыьэюя«»—"},
                    AlphabetCase{L"uk", L"абвгґдеєжзиіїйклмнопрстуфхцчшщьюяʼ«»—"},
                    AlphabetCase{L"be", L"абвгдеёжзійклмнопрстуўфхцчшыьэюя«»—"},
                    AlphabetCase{L"bg", L"абвгдежзийклмнопрстуфхцчшщъьюя„“—"},
                    AlphabetCase{L"sr", L"абвгдђежзијклљмнњопрстћуфхцчџш„“—"},
                    AlphabetCase{L"mk", L"абвгдѓежзѕијклљмнњопрстќуфхцчџш„“—"},
                    AlphabetCase{L"kk", L"аәбвгғдеёжзийкқлмнңоөпрстуұүфхһцчшщъыіьэюя«»—"}),
    [](const testing::TestParamInfo<AlphabetCase>& param) { return ToUtf8(param.param.tag); });

class UkrainianIntoNotepad : public DeliveryBar {
 protected:
  void SetUp() override {
    arguments_ = {L"/alphabet=uk"};
    cellCount_ = 37;
    DeliveryBar::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(OpenNotepadBesideBar(notepad_, editor_, edit_));
    ASSERT_TRUE(MakeLastForeground(editor_));
  }
  std::unique_ptr<LaunchedProcess> notepad_;
  HWND editor_ = nullptr;
  HWND edit_ = nullptr;
};

TEST_F(UkrainianIntoNotepad, AClickOnGheWithUpturnTypesIt) {
  constexpr std::size_t kGhe = 4;
  ASSERT_EQ(inspect::TextOf(CellTexts()[kGhe]), L"ґ");
  ASSERT_TRUE(x::Click(CellCentre(kGhe)));
  EXPECT_TRUE(PollUntil([&] { return !inspect::TextOf(edit_).empty(); }, kReactionTimeout,
                        "Notepad holding text"));
  EXPECT_EQ(inspect::TextOf(edit_), L"ґ");
}

class BelarusianIntoWordPad : public DeliveryBar {
 protected:
  void SetUp() override {
    arguments_ = {L"/alphabet=be"};
    cellCount_ = 35;
    DeliveryBar::SetUp();
  }
};

TEST_F(BelarusianIntoWordPad, AClickOnShortUGoesAsItsAltCode) {
  constexpr std::size_t kShortU = 21;
  ASSERT_EQ(inspect::TextOf(CellTexts()[kShortU]), L"ў");
  SpyWindow target;
  ASSERT_TRUE(target.Open(L"WordPadClass"));
  ASSERT_TRUE(PlaceBesideBar(target.Window()));
  ASSERT_TRUE(MakeLastForeground(target.Window()));
  const std::size_t from = target.Lines().size();
  ASSERT_TRUE(x::Click(CellCentre(kShortU)));
  std::vector<std::string> keys;
  ASSERT_TRUE(DeliveredInto(target, from, from, keys));
  EXPECT_EQ(keys, AltCodeKeys("01118"));
}

// The value is written in the test's own prefix before the bar starts, and
// removed again after it.
class KeptAlphabet : public DeliveryBar {
 protected:
  void SetUp() override {
    const std::wstring tag = L"kk";
    ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, kSettingsKey, kAlphabetValue, REG_SZ, tag.c_str(),
                              static_cast<DWORD>((tag.size() + 1) * sizeof(wchar_t))),
              ERROR_SUCCESS);
    cellCount_ = 45;
    DeliveryBar::SetUp();
  }
  void TearDown() override {
    RegDeleteKeyValueW(HKEY_CURRENT_USER, kSettingsKey, kAlphabetValue);
    DeliveryBar::TearDown();
  }
};

TEST_F(KeptAlphabet, StartsTheBarInIt) {
  EXPECT_EQ(TextsOf(CellTexts()), L"аәбвгғдеёжзийкқлмнңоөпрстуұүфхһцчшщъыіьэюя«»—");
  wchar_t title[64] = {};
  GetWindowTextW(bar_, title, 64);
  EXPECT_EQ(std::wstring(title), L"Quorbel - Kazakh");
}

// The screen reader's calls go through COM, started for the test's thread.
class HandedAlphabet : public DeliveryBar {
 protected:
  void SetUp() override {
    DeliveryBar::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
    comStarted_ = true;
  }
  void TearDown() override {
    if (comStarted_) CoUninitialize();
    DeliveryBar::TearDown();
  }
  bool comStarted_ = false;
};

// The harness quotes every argument: the bar is handed "/alphabet=bg".
TEST_F(HandedAlphabet, ALaterStartSwitchesTheRunningBarAndAScreenReaderFindsItsCells) {
  ASSERT_EQ(AccessibleChildCount(bar_), 36 + 5);
  LaunchedProcess second(NextToThisProgram(L"..\\..\\src\\quorbel.exe"), {L"/alphabet=bg"});
  ASSERT_TRUE(second.Started()) << second.StartError();
  EXPECT_EQ(second.WaitForExit(kReactionTimeout), std::optional<DWORD>{0});
  ASSERT_TRUE(PollUntil([&] { return CellTexts().size() == 33; }, kReactionTimeout,
                        "the bar with 33 cells"));
  EXPECT_EQ(TextsOf(CellTexts()), L"абвгдежзийклмнопрстуфхцчшщъьюя„“—");
  EXPECT_EQ(AccessibleChildCount(bar_), 33 + 5);
  wchar_t title[64] = {};
  GetWindowTextW(bar_, title, 64);
  EXPECT_EQ(std::wstring(title), L"Quorbel - Bulgarian");
}

}  // namespace
