#include "TypingBar.h"

#include <chrono>
#include <cstdio>
#include <vector>

#include "Inspector.h"
#include "XInput.h"

namespace quorbel::e2e {
namespace {

using namespace std::chrono_literals;

constexpr UINT kBarCodePage = 1251;
// Steps of the pointer on its way, so that the drag loop sees it move.
constexpr int kGlideSteps = 4;

std::string HexBytes(const unsigned char* bytes, std::size_t count) {
  std::string hex;
  for (std::size_t i = 0; i < count; ++i) {
    char byte[4];
    std::snprintf(byte, sizeof byte, "%02X", bytes[i]);
    if (i != 0) hex += ' ';
    hex += byte;
  }
  return hex;
}

}  // namespace

std::string UnicodeBytes(const std::wstring& text) {
  const std::wstring terminated = text + L'\0';
  std::vector<unsigned char> bytes;
  for (const wchar_t unit : terminated) {
    bytes.push_back(static_cast<unsigned char>(unit & 0xFF));
    bytes.push_back(static_cast<unsigned char>((unit >> 8) & 0xFF));
  }
  return HexBytes(bytes.data(), bytes.size());
}

std::string AnsiBytes(const std::wstring& text) {
  const int size =
      WideCharToMultiByte(kBarCodePage, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
  std::vector<char> bytes(static_cast<std::size_t>(size > 0 ? size : 0));
  WideCharToMultiByte(kBarCodePage, 0, text.c_str(), -1, bytes.data(), size, nullptr, nullptr);
  return HexBytes(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

std::string DroppedBlocks(const std::wstring& text) {
  return "CF_UNICODETEXT " + UnicodeBytes(text) + " CF_TEXT " + AnsiBytes(text);
}

TypingBar::TypingBar() {
  launch_.unixLocale = L"ru_RU.UTF-8";
}

void TypingBar::SetUp() {
  DeliveryBar::SetUp();
  if (HasFatalFailure()) return;
  cells_ = CellTexts();
  SetWindowPos(bar_, nullptr, kBarCorner.x, kBarCorner.y, 0, 0,
               SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSIZE);
  ASSERT_TRUE(PollUntil(
      [&] {
        const RECT r = WindowRect(bar_);
        return r.left == kBarCorner.x && r.top == kBarCorner.y;
      },
      kReactionTimeout, "the bar in its corner"));
  ASSERT_TRUE(OpenNotepad(kNotepadPlace, notepad_, editor_, edit_));
  ASSERT_TRUE(MakeLastForeground(editor_));
}

testing::AssertionResult TypingBar::OpenNotepad(const RECT& place,
                                                std::unique_ptr<LaunchedProcess>& process,
                                                HWND& editor, HWND& edit) {
  process = std::make_unique<LaunchedProcess>(L"notepad.exe");
  if (!process->Started()) return testing::AssertionFailure() << process->StartError();
  if (auto shown = WaitForTopLevelWindow(process->Id(), kStartTimeout, editor); !shown) {
    return shown;
  }
  edit = FindWindowExW(editor, nullptr, L"Edit", nullptr);
  if (inspect::ClassNameOf(editor) != L"Notepad" || edit == nullptr) {
    return testing::AssertionFailure() << "Notepad shows no editor with an edit";
  }
  Place(editor, place);
  return PollUntil(
      [&] {
        const RECT r = WindowRect(editor);
        return EqualRect(&place, &r) != FALSE;
      },
      kReactionTimeout, "Notepad in its place");
}

void TypingBar::Place(HWND window, const RECT& place) {
  SetWindowPos(window, nullptr, place.left, place.top, place.right - place.left,
               place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

std::wstring TypingBar::Typed() const {
  return inspect::TextOf(edit_);
}

std::wstring TypingBar::CellText(std::size_t cell) const {
  return inspect::TextOf(cells_[cell]);
}

POINT TypingBar::CentreOf(std::size_t cell) const {
  return Centre(WindowRect(cells_[cell]));
}

testing::AssertionResult TypingBar::ClickTyping(std::size_t cell,
                                                const std::wstring& expected) const {
  POINT at{};
  if (testing::AssertionResult rests = RestOn(cell, at); !rests) return rests;
  if (testing::AssertionResult clicked = x::Click(at); !clicked) return clicked;
  std::wstring typed;
  testing::AssertionResult delivered = PollUntil(
      [&] {
        typed = Typed();
        if (typed != expected || GetForegroundWindow() != editor_) return false;
        for (HWND text : cells_) {
          if (!IsWindowEnabled(text)) return false;
        }
        return true;
      },
      kReactionTimeout, "the click's delivery into Notepad");
  if (!delivered) {
    delivered << "; Notepad holds \"" << ToUtf8(typed) << "\", not \"" << ToUtf8(expected) << "\"";
  }
  return delivered;
}

// The press and the glide are one run of xdotool: its events reach the X
// server in order, and the drag loop follows them as it would a hand's.
testing::AssertionResult TypingBar::PressAndGlide(std::size_t cell, POINT to) const {
  POINT from{};
  if (testing::AssertionResult rests = RestOn(cell, from); !rests) return rests;
  std::vector<std::wstring> steps{L"mousedown", L"1"};
  for (int step = 1; step <= kGlideSteps; ++step) {
    steps.insert(steps.end(),
                 {L"mousemove", std::to_wstring(from.x + (to.x - from.x) * step / kGlideSteps),
                  std::to_wstring(from.y + (to.y - from.y) * step / kGlideSteps)});
  }
  return x::XDoTool(steps);
}

// The hint the bar showed for the pointer's last place may still lie over
// the cell: after a turn or a size step the cells move under the resting
// pointer. A press on it would go to the hint's own X window, which holds
// the pointer until the hint hides at the press; the release then goes to
// the window under the pointer, another program's, and the bar never learns
// of the press. The hint hides once the pointer moves over it, long before a
// hand could press.
testing::AssertionResult TypingBar::RestOn(std::size_t cell, POINT& point) const {
  point = CentreOf(cell);
  if (testing::AssertionResult moved = x::MoveTo(point); !moved) return moved;
  return PollUntil([&] { return !HintOver(point); }, kReactionTimeout,
                   "no hint of the bar over the cell");
}

bool TypingBar::HintOver(POINT point) const {
  for (const inspect::Tooltip& hint : inspect::VisibleTooltipsOf(process_->Id())) {
    if (PtInRect(&hint.windowRect, point)) return true;
  }
  return false;
}

testing::AssertionResult TypingBar::WaitForTheDragToEnd() const {
  const DWORD thread = GetWindowThreadProcessId(bar_, nullptr);
  return PollUntil(
      [&] {
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        return GetGUIThreadInfo(thread, &info) && info.hwndCapture == nullptr;
      },
      kReactionTimeout, "the bar's drag loop to end");
}

// Wine's tooltip may let one jump of the pointer onto a tool pass without a
// hint once another hint has shown and gone: the pointer moves by a pixel
// each second until one shows.
testing::AssertionResult TypingBar::ShowAHintOnce(std::size_t cell) const {
  POINT point{};
  if (testing::AssertionResult rests = RestOn(cell, point); !rests) return rests;
  const auto shown = [&] { return !inspect::VisibleTooltipsOf(process_->Id()).empty(); };
  auto nudged = std::chrono::steady_clock::now();
  int nudges = 0;
  testing::AssertionResult seen = PollUntil(
      [&] {
        if (shown()) return true;
        if (std::chrono::steady_clock::now() - nudged >= std::chrono::seconds(1)) {
          ++nudges;
          x::MoveTo({point.x + nudges % 2, point.y});
          nudged = std::chrono::steady_clock::now();
        }
        return false;
      },
      kReactionTimeout, "a hint of the bar");
  if (!seen) return seen;
  if (testing::AssertionResult moved = x::MoveTo(Centre(WindowRect(editor_))); !moved) {
    return moved;
  }
  return PollUntil([&] { return !shown(); }, kReactionTimeout, "the hint gone");
}

testing::AssertionResult TypingBar::ReadFootprint(Footprint& footprint) const {
  const std::optional<Footprint> read = FootprintOf(process_->Id());
  if (!read) return testing::AssertionFailure() << "the bar's footprint cannot be read";
  footprint = *read;
  return testing::AssertionSuccess();
}

}  // namespace quorbel::e2e
