// Child controls as real windows: self-sizing static texts and the mouse
// and click events of panels, static texts and buttons.
#include "Win32TestSupport.h"

namespace win32_test {
namespace {

// Checks child controls through their real windows: the size of a static text against GDI's own
// measurements, and the events of panels, texts and buttons against lists of strings. Child puts a
// control on the shared form_, and Send plays a sequence of mouse messages to its window. An
// EventLog watches the control and is compared after the sequence; since the messages are sent and
// not posted, the log is complete by then. The order of the strings matters as much as their
// presence.
class ControlWindowTest : public Win32Test {
 protected:
  // Runs while the fixture is constructed, before SetUp, so whatever ShownForm needs must be ready
  // once the base class is constructed.
  ui::TForm& form_ = ShownForm({100, 100, 500, 300}, ui::clWhite);

  // The form is passed as the owner, and the tests do not delete the control themselves. The
  // bounds are edges, not sizes: {100, 10, 170, 30} gives a control 70 wide and 20 high.
  template <class T>
  T& Child(ui::TRect bounds) {
    auto* control = new T(&form_);
    control->SetParent(&form_);
    control->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
    return *control;
  }
};

// A message as the window system sends it: the key flags and the point.
struct MouseMessage {
  UINT message;
  WPARAM keys;
  int x;
  int y;
};

void Send(HWND hwnd, const std::vector<MouseMessage>& messages) {
  for (const MouseMessage& m : messages) {
    // MAKELPARAM keeps the low 16 bits of each coordinate, so -2 travels as 0xFFFE and the
    // receiver has to read it as signed to report "Up(L,-2,4)".
    SendMessageW(hwnd, m.message, m.keys, MAKELPARAM(m.x, m.y));
  }
}

TEST_F(ControlWindowTest, AutoSizedStaticTextTakesItsMeasuredSize) {
  struct Case {
    int height;
    std::u16string text;
  };
  // To GDI a negative height is that of the characters, a positive one that of the whole cell, so
  // -13 and 20 take different paths. The empty texts check that the height stays that of a line.
  const Case cases[] = {{-13, u"Щука «ёж» — да"}, {20, u"Щука «ёж» — да"}, {-13, u""}, {20, u""}};
  auto& text = Child<ui::TStaticText>({10, 10, 20, 20});
  text.Font().SetName(u"Microsoft Sans Serif");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.height);
    text.Font().SetHeight(c.height);
    text.SetCaption(c.text);

    const HFONT font = CreateFontW(c.height, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET,
                                   OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                   DEFAULT_PITCH | FF_DONTCARE, L"Microsoft Sans Serif");
    const HDC dc = GetDC(nullptr);
    const HGDIOBJ previous = SelectObject(dc, font);
    // Copying unit by unit is enough, because wchar_t has 16 bits on Windows, like char16_t.
    const std::wstring wide(c.text.begin(), c.text.end());
    SIZE size{};
    GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &size);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    // The font must be out of the device context before it is deleted.
    SelectObject(dc, previous);
    ReleaseDC(nullptr, dc);
    DeleteObject(font);

    EXPECT_EQ(text.Width(), size.cx);
    // Taken from the font's metrics, which do not depend on the text, so an empty caption has an
    // expected height too.
    EXPECT_EQ(text.Height(), metrics.tmHeight);
    EXPECT_EQ(ToTRect(RectInParent(text.Handle())), text.BoundsRect());
  }
}

TEST_F(ControlWindowTest, PanelsAndStaticTextsReportMouseAndClicks) {
  struct Case {
    const char* name;
    std::vector<MouseMessage> messages;
    std::vector<std::string> expected;
  };
  // A click needs press and release inside the control, and it comes before the Up of that
  // release. The second press of a double click gives DblClick before its Down, and its release
  // gives no further Click. The right button gives neither.
  const Case cases[] = {
      {"press and release inside",
       {{WM_LBUTTONDOWN, MK_LBUTTON, 3, 4}, {WM_LBUTTONUP, 0, 5, 6}},
       {"Down(L,3,4,Left)", "Click", "Up(L,5,6)"}},
      {"release outside",
       {{WM_LBUTTONDOWN, MK_LBUTTON, 3, 4}, {WM_LBUTTONUP, 0, -2, 4}},
       {"Down(L,3,4,Left)", "Up(L,-2,4)"}},
      {"release without a press", {{WM_LBUTTONUP, 0, 3, 4}}, {"Up(L,3,4)"}},
      {"double click",
       {{WM_LBUTTONDOWN, MK_LBUTTON, 3, 4},
        {WM_LBUTTONUP, 0, 3, 4},
        {WM_LBUTTONDBLCLK, MK_LBUTTON, 3, 4},
        {WM_LBUTTONUP, 0, 3, 4}},
       {"Down(L,3,4,Left)", "Click", "Up(L,3,4)", "DblClick", "Down(L,3,4,Left+Double)",
        "Up(L,3,4)"}},
      {"right button with shift",
       {{WM_RBUTTONDOWN, MK_RBUTTON | MK_SHIFT, 7, 8}, {WM_RBUTTONUP, MK_SHIFT, 7, 8}},
       {"Down(R,7,8,Shift+Right)", "Up(R,7,8,Shift)"}},
      {"right double click", {{WM_RBUTTONDBLCLK, MK_RBUTTON, 1, 2}}, {"Down(R,1,2,Right+Double)"}},
  };
  auto& panel = Child<ui::TPanel>({10, 10, 60, 40});
  auto& text = Child<ui::TStaticText>({80, 10, 120, 40});
  // Keeps the text 40 by 30, so that points such as (7, 8) are inside it whatever its caption
  // measures.
  text.SetAutoSize(false);
  for (ui::TWinControl* control : std::initializer_list<ui::TWinControl*>{&panel, &text}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " on kind " +
                   std::to_string(static_cast<int>(control->Kind())));
      EventLog log;
      log.Watch(*control);
      Send(control->Handle(), c.messages);
      EXPECT_EQ(log.events, c.expected);
    }
  }
}

TEST_F(ControlWindowTest, ButtonsClickOnceForEachPress) {
  struct Case {
    const char* name;
    std::vector<MouseMessage> messages;
    std::vector<std::string> expected;
  };
  // Unlike panels and texts, a button clicks again on the second press of a double click, so quick
  // presses are not lost. The release at x = 300 is outside both buttons, which are 70 wide.
  const Case cases[] = {
      {"press and release",
       {{WM_LBUTTONDOWN, MK_LBUTTON, 3, 4}, {WM_LBUTTONUP, 0, 3, 4}},
       {"Down(L,3,4,Left)", "Click", "Up(L,3,4)"}},
      {"release outside",
       {{WM_LBUTTONDOWN, MK_LBUTTON, 3, 4}, {WM_LBUTTONUP, 0, 300, 4}},
       {"Down(L,3,4,Left)", "Up(L,300,4)"}},
      {"double click",
       {{WM_LBUTTONDOWN, MK_LBUTTON, 3, 4},
        {WM_LBUTTONUP, 0, 3, 4},
        {WM_LBUTTONDBLCLK, MK_LBUTTON, 3, 4},
        {WM_LBUTTONUP, 0, 3, 4}},
       {"Down(L,3,4,Left)", "Click", "Up(L,3,4)", "DblClick", "Down(L,3,4,Left+Double)", "Click",
        "Up(L,3,4)"}},
  };
  auto& button = Child<ui::TButton>({10, 10, 80, 30});
  auto& bitBtn = Child<ui::TBitBtn>({100, 10, 170, 30});
  for (ui::TButton* control : std::initializer_list<ui::TButton*>{&button, &bitBtn}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " on kind " +
                   std::to_string(static_cast<int>(control->Kind())));
      EventLog log;
      log.Watch(*control);
      Send(control->Handle(), c.messages);
      EXPECT_EQ(log.events, c.expected);
    }
    EventLog log;
    log.Watch(*control);
    // The notification a Windows button sends to its parent. The identifier is 0, so the form must
    // find the control by the handle in lParam, and without mouse messages Click has to be the
    // sole event.
    SendMessageW(form_.Handle(), WM_COMMAND, MAKEWPARAM(0, BN_CLICKED),
                 reinterpret_cast<LPARAM>(control->Handle()));
    EXPECT_EQ(log.events, std::vector<std::string>{"Click"});
  }
}

}  // namespace
}  // namespace win32_test
