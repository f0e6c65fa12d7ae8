// Drop targets in another process that misuse the bar's data object through
// real OLE. One calls it with null pointers, formats and media nobody
// offered, odd aspects and indices, and asks its enumerators for too much,
// on the drag's entry and on the drop. Another keeps it after the drop and
// calls it then, while the program ends and after it has ended. The bar
// answers every call, never with a medium it was not asked for or the wrong
// text, drops the right text, holds no more windows or GDI objects than
// before, types on, and ends with exit code 0.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "BarFootprint.h"
#include "E2eSupport.h"
#include "HostileDrop.h"
#include "HostileTargetWindow.h"
#include "SpyLog.h"
#include "TypingBar.h"
#include "XInput.h"

namespace {

using namespace quorbel::e2e;
namespace spy = quorbel::e2e::spy;
namespace x = quorbel::e2e::x;

constexpr std::size_t kA = 0;   // а
constexpr std::size_t kVe = 2;  // в
constexpr int kUnicodeFormat = 13;
constexpr int kAnsiFormat = 1;
constexpr int kGlobalMemory = 1;

// The answer the target wrote for text it received in a format.
std::string TextAnswer(int format, const std::wstring& text) {
  return "text cf " + std::to_string(format) + " tymed " + std::to_string(kGlobalMemory) + " " +
         (format == kUnicodeFormat ? UnicodeBytes(text) : AnsiBytes(text));
}

bool IsTextAnswer(const std::string& answer, const std::wstring& text) {
  return answer == TextAnswer(kUnicodeFormat, text) || answer == TextAnswer(kAnsiFormat, text);
}

bool IsRefusal(const std::string& answer) {
  return answer.starts_with("refused ");
}

// The rest of a line after its first `words` words.
std::string After(const std::string& line, int words) {
  std::size_t at = 0;
  for (int i = 0; i < words && at != std::string::npos; ++i) {
    at = line.find(' ', at);
    if (at != std::string::npos) ++at;
  }
  return at == std::string::npos ? std::string() : line.substr(at);
}

class HostileDrops : public TypingBar {
 protected:
  // Drags я onto the target and gives the target's line for the drop.
  testing::AssertionResult DragYaOnto(const HostileTargetWindow& target, std::string& drop) const {
    const std::size_t from = target.Lines().size();
    if (auto glided = PressAndGlide(kYa, Centre(WindowRect(target.Window()))); !glided) {
      return glided;
    }
    std::size_t line = 0;
    if (auto entered = target.WaitForLine(from, spy::kDragEnterLine, line); !entered) {
      return entered;
    }
    if (auto released = x::ButtonUp(); !released) return released;
    if (auto dropped = target.WaitForLine(from, spy::kDropLine, line); !dropped) return dropped;
    drop = target.Lines()[line];
    return WaitForTheDragToEnd();
  }

  // Every hostile call of a phase from line `from` on, checked against what
  // a sound data object answers it: the calls that answered otherwise.
  static std::vector<std::string> UnsoundAnswers(const std::vector<std::string>& lines,
                                                 std::size_t from, const std::string& phase,
                                                 const std::wstring& text) {
    std::vector<std::string> unsound;
    std::size_t calls = 0;
    std::size_t listed = 0;
    bool done = false;
    for (std::size_t i = from; i < lines.size(); ++i) {
      const std::string& line = lines[i];
      if (line.starts_with(std::string(spy::kCallsDoneLine) + " " + phase + " ")) {
        listed = std::stoul(After(line, 3));
        done = true;
        break;
      }
      if (!line.starts_with(std::string(spy::kCallLine) + " " + phase + " ")) continue;
      ++calls;
      std::istringstream words(line);
      std::string word, callPhase, name, sound;
      words >> word >> callPhase >> name >> sound;
      const std::string answer = After(line, 4);
      const bool sound_ = sound == "refuse" ? IsRefusal(answer)
                          : sound == "text" ? IsRefusal(answer) || IsTextAnswer(answer, text)
                          : sound == "any"  ? !answer.starts_with("text")
                                            : false;
      if (!sound_) unsound.push_back(line);
    }
    if (!done) unsound.push_back("no end of the " + phase + " calls");
    if (calls != listed) {
      unsound.push_back(std::to_string(calls) + " " + phase + " calls written of " +
                        std::to_string(listed));
    }
    return unsound;
  }
};

TEST_F(HostileDrops, CallsWithNullPointersAndOddFormatsGetSoundAnswersAndTheBarTypesOn) {
  HostileTargetWindow target;
  ASSERT_TRUE(target.Open(spy::kAbuseMode));
  Place(target.Window(), kDropTargetPlace);
  // The window manager may have given the new window the front.
  ASSERT_TRUE(MakeLastForeground(editor_));
  // The first two drags and clicks leave what the program keeps for later
  // ones, and the first hint what the tooltip keeps (the pointer rests on
  // cells between them); the third must add nothing to it.
  ASSERT_TRUE(ShowAHintOnce(kA));
  std::wstring expected;
  Footprint footprints[3];
  for (Footprint& footprint : footprints) {
    const std::size_t from = target.Lines().size();
    std::string drop;
    ASSERT_TRUE(DragYaOnto(target, drop));
    EXPECT_EQ(drop, std::string(spy::kDropLine) + " " + DroppedBlocks(L"я") + " effect 1");
    const std::vector<std::string> lines = target.Lines();
    for (const char* phase : {"enter", "drop"}) {
      EXPECT_EQ(UnsoundAnswers(lines, from, phase, L"я"), std::vector<std::string>{});
    }
    expected += L"а";
    ASSERT_TRUE(ClickTyping(kA, expected));
    ASSERT_TRUE(ReadFootprint(footprint));
  }
  EXPECT_TRUE(target.Running());
  EXPECT_EQ(footprints[2].windows, footprints[1].windows);
  EXPECT_EQ(footprints[2].gdiObjects, footprints[1].gdiObjects)
      << "third round: " << footprints[2] << "; second: " << footprints[1];
}

TEST_F(HostileDrops, AKeptDataObjectAnswersAfterTheDropAndFailsCleanlyOnceTheProgramHasEnded) {
  HostileTargetWindow target;
  ASSERT_TRUE(target.Open(spy::kKeepMode));
  Place(target.Window(), kDropTargetPlace);
  // The window manager may have given the new window the front.
  ASSERT_TRUE(MakeLastForeground(editor_));
  std::string drop;
  ASSERT_TRUE(DragYaOnto(target, drop));
  EXPECT_EQ(drop, std::string(spy::kDropLine) + " " + DroppedBlocks(L"я") + " effect 1");

  // Once the drop is over, the object still serves the bar's current character.
  std::size_t done = 0;
  ASSERT_TRUE(target.WaitForLine(0, "Kept after-drop done", done));
  std::vector<std::string> lines = target.Lines();
  EXPECT_EQ(std::vector<std::string>(lines.begin() + static_cast<std::ptrdiff_t>(done) - 4,
                                     lines.begin() + static_cast<std::ptrdiff_t>(done)),
            (std::vector<std::string>{
                "Kept after-drop GetData " + TextAnswer(kUnicodeFormat, L"я"),
                "Kept after-drop QueryGetData ok 0x00000000",
                "Kept after-drop EnumFormatEtc ok 0x00000000",
                "Kept after-drop Next ok 0x00000000",
            }));
  ASSERT_TRUE(ClickTyping(kVe, L"в"));

  // The target calls on while the program ends: each answer is the current
  // character or a failure.
  std::size_t first = 0;
  ASSERT_TRUE(target.CallKept(spy::kWhileEnding, first));
  std::size_t calling = 0;
  ASSERT_TRUE(target.WaitForLine(first, "Kept while-ending GetData", calling));
  ASSERT_TRUE(x::Activate(bar_));
  ASSERT_TRUE(x::Key(L"Escape"));
  EXPECT_TRUE(WaitForExitCode0());
  ASSERT_TRUE(target.WaitForLine(first, "Kept while-ending done", done));
  lines = target.Lines();
  for (std::size_t i = first; i < done; ++i) {
    const std::string& line = lines[i];
    std::cout << line << "\n";
    if (!line.starts_with("Kept while-ending GetData ")) continue;
    const std::string answer = After(line, 3);
    EXPECT_TRUE(IsRefusal(answer) || answer == TextAnswer(kUnicodeFormat, L"в")) << line;
  }

  // Once it has ended, every call fails, and the target lets go.
  ASSERT_TRUE(target.CallKept(spy::kAfterEnd, first));
  std::size_t released = 0;
  ASSERT_TRUE(target.WaitForLine(first, spy::kReleasedLine, released));
  lines = target.Lines();
  for (std::size_t i = first; i < released; ++i) {
    const std::string& line = lines[i];
    std::cout << line << "\n";
    if (line == "Kept after-end done") continue;
    EXPECT_TRUE(IsRefusal(After(line, 3)) || After(line, 3).starts_with("no enumerator refused"))
        << line;
  }
  EXPECT_TRUE(target.Running());
}

}  // namespace
