// Memos as real edit windows: their lines as the window wraps them, their
// styles, their colour and their clicks.
#include "Win32TestSupport.h"

#include <algorithm>

#include "ui/TMemo.h"
#include "ui/win32/Colors.h"

namespace win32_test {
namespace {

// A read-only, borderless memo on a white form is the common start, and what the memo reports is
// compared with what its edit window holds, shows or does. Text, font and width go in through the
// memo; line counts come back from it and are also held against the backend's estimate. Mouse and
// key input is sent straight to the window, so no real pointer or keyboard is needed. A second
// memo, on a form that is not shown, covers settings made before a window exists.
class MemoWindowTest : public Win32Test {
 protected:
  MemoWindowTest() {
    memo_->SetReadOnly(true);
    memo_->SetBorderStyle(ui::TBorderStyle::bsNone);
    memo_->SetColor(kMemoColor);
    memo_->Font().SetHeight(-13);
    memo_->SetParent(&form_);
    memo_->SetBounds(10, 10, 300, 150);
  }

  // Differs from the form's white, so the colour test can tell the memo from the form behind it.
  static constexpr ui::TColor kMemoColor = 0x00336699;
  // Must stay declared before memo_: members are initialised in the order of declaration, and the
  // memo takes this form as its owner.
  ui::TForm& form_ = ShownForm({100, 100, 500, 300}, ui::clWhite);
  ui::TMemo* memo_ = new ui::TMemo(&form_);
};

TEST_F(MemoWindowTest, LineCountIsWhatTheWindowShows) {
  struct Case {
    const char* name;
    std::u16string text;
    // An edit window counts an empty last line, while the memo leaves it out. The window has 1
    // line for no text and 3 for "one\r\ntwo\r\n", where 0 and 2 are expected here.
    int lines;
  };
  const Case cases[] = {
      {"empty", u"", 0},
      {"one line", u"Жж", 1},
      {"an empty last line is left out", u"one\r\ntwo\r\n", 2},
      {"empty lines inside count", u"one\r\n\r\nthree", 3},
      {"two empty lines at the end count as one", u"one\r\n\r\n", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    memo_->SetText(c.text);
    EXPECT_EQ(memo_->LineCount(), c.lines);
  }

  std::u16string words;
  // 200 characters without a line break, so any line after the first comes from wrapping.
  for (int i = 0; i < 40; ++i) words += u"word ";
  memo_->SetText(words);
  const int wide = memo_->LineCount();
  memo_->SetWidth(100);
  const int narrow = memo_->LineCount();
  EXPECT_GT(wide, 1);
  // A third of the width should give about three times the lines; asking for more than twice
  // leaves room for words that do not fill a line.
  EXPECT_GT(narrow, 2 * wide) << "the window wraps at its new width";
}

// The backend's estimate of a box's lines, for text broken at spaces, is
// the count of the edit window itself, at each width and in two fonts.
TEST_F(MemoWindowTest, TheEstimatedLineCountIsTheWindows) {
  std::u16string text;
  // A paragraph ends at i = 6, 13, 20 and 27, so wrapped lines and hard breaks mix. The two breaks
  // added below put an empty line before the last words.
  for (int i = 0; i < 30; ++i) text += i % 7 == 6 ? u"paragraphs\r\n" : u"словами and words ";
  text += u"\r\n\r\nthe end";
  for (const int fontHeight : {-13, -20}) {
    memo_->Font().SetHeight(fontHeight);
    for (const int width : {120, 200, 300, 480}) {
      SCOPED_TRACE(std::to_string(fontHeight) + " " + std::to_string(width));
      memo_->SetText(text);
      memo_->SetWidth(width);
      // The estimate is given the memo's full width, the same number as SetWidth gets.
      EXPECT_EQ(backend_.EditLineCount(memo_->Font(), text, width), memo_->LineCount());
    }
  }
  EXPECT_EQ(backend_.EditLineCount(memo_->Font(), u"", 300), 0);
}

// A memo whose text and font are set before its window exists gets its
// window with both: the window shows the whole text, wrapped in the memo's
// font, and the memo keeps its text.
TEST_F(MemoWindowTest, TextGivenBeforeTheWindowShowsInTheMemosFont) {
  std::u16string words;
  for (int i = 0; i < 30; ++i) words += u"слово ";
  memo_->SetText(words);
  // The fixture's memo has the same width and font height as the one below, so its count is the
  // one to match.
  const int linesAtMinus13 = memo_->LineCount();

  ui::TForm* hidden = nullptr;
  app_->CreateForm(hidden);
  hidden->SetBounds(100, 100, 500, 300);
  auto* early = new ui::TMemo(hidden);
  early->Font().SetHeight(-13);
  early->SetBounds(10, 10, 300, 150);
  early->SetText(words);
  early->SetParent(hidden);
  // If one of the calls above had already created the window, the test would no longer cover
  // settings made before it.
  ASSERT_FALSE(early->HandleAllocated()) << "the window comes with the count below";

  EXPECT_EQ(early->LineCount(), linesAtMinus13);
  const HWND hwnd = early->Handle();
  // GetWindowTextW also writes a terminating null, hence the extra place; the resize then cuts the
  // string to the characters copied.
  std::wstring shown(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
  shown.resize(
      static_cast<std::size_t>(GetWindowTextW(hwnd, shown.data(), static_cast<int>(shown.size()))));
  EXPECT_EQ(shown, std::wstring(words.begin(), words.end()));
  EXPECT_EQ(early->Text(), words);

  early->Font().SetHeight(-26);
  EXPECT_GT(early->LineCount(), linesAtMinus13) << "a larger font wraps into more lines";
}

TEST_F(MemoWindowTest, ReadOnlyBorderlessWrappingBoxInItsColour) {
  const auto style = static_cast<DWORD>(GetWindowLongW(memo_->Handle(), GWL_STYLE));
  const auto exStyle = static_cast<DWORD>(GetWindowLongW(memo_->Handle(), GWL_EXSTYLE));
  // ES_AUTOHSCROLL and WS_HSCROLL are in the mask because they must be absent: with either, a
  // multiline edit window scrolls sideways instead of wrapping.
  EXPECT_EQ(style & (ES_MULTILINE | ES_READONLY | ES_AUTOHSCROLL | WS_HSCROLL | WS_VSCROLL),
            static_cast<DWORD>(ES_MULTILINE | ES_READONLY));
  EXPECT_EQ(exStyle & WS_EX_CLIENTEDGE, 0u);

  memo_->SetText(u"abc");
  SendMessageW(memo_->Handle(), WM_CHAR, L'x', 0);
  EXPECT_EQ(memo_->Text(), u"abc");
  memo_->SetReadOnly(false);
  SendMessageW(memo_->Handle(), WM_SETFOCUS, 0, 0);
  SendMessageW(memo_->Handle(), WM_CHAR, L'x', 0);
  // Only a change is asked for, so the test does not depend on where the caret stands.
  EXPECT_NE(memo_->Text(), u"abc");

  memo_->SetText(u"");
  UpdateWindow(form_.Handle());
  // In screen coordinates the memo covers 110 to 410 across and 110 to 260 down. This corner, 360
  // to 400 and 210 to 250, ends ten pixels inside its right and bottom edges.
  const RECT corner{100 + 10 + 250, 100 + 10 + 100, 100 + 10 + 290, 100 + 10 + 140};
  EXPECT_TRUE(WaitUntil(
      [&] {
        const std::vector<COLORREF> pixels = CaptureScreen(corner);
        return std::all_of(pixels.begin(), pixels.end(),
                           [](COLORREF p) { return p == ui::win32::ColorRefOf(kMemoColor); });
      },
      "the memo painted in its colour"));
}

TEST_F(MemoWindowTest, APressAndReleaseClicks) {
  EventLog log;
  log.Watch(*memo_);
  memo_->SetText(u"text");
  const HWND hwnd = memo_->Handle();
  SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  SendMessageW(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(6, 5));
  SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  // At x = 400 the release is outside the memo, which is 300 wide: the button's rise is still
  // reported, but no click.
  SendMessageW(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(400, 5));
  // The click comes before the release event. "Left" appears only with the press, whose message
  // carries MK_LBUTTON.
  EXPECT_EQ(log.events, (std::vector<std::string>{"Down(L,5,5,Left)", "Click", "Up(L,6,5)",
                                                  "Down(L,5,5,Left)", "Up(L,400,5)"}));
}

}  // namespace
}  // namespace win32_test
