// Forms as real windows: styles, bounds, client size, texts, closing and activation.
#include "Win32TestSupport.h"

#include "ui/WindowStyles.h"

namespace win32_test {
namespace {

using ui::TFormBorderStyle;
using ui::TFormStyle;

// Compares what a form or control was told with what its real window has, and changes made
// directly to the window with what the toolkit then reports. NewForm supplies forms that are not
// yet shown, so a test can set borders, bounds or handlers first. The styles are checked against
// WindowStylesOf, the rectangles and texts against Win32 queries. Closing and activation are
// driven by messages and by SetActiveWindow, with a wait where activation is concerned.
class FormWindowTest : public Win32Test {
 protected:
  // CreateForm fills in the pointer it is given. The order of calls matters: the first form made
  // here is the application's main form, whose closing ends the application.
  ui::TForm& NewForm() {
    ui::TForm* form = nullptr;
    app_->CreateForm(form);
    return *form;
  }
};

std::wstring WindowText(HWND hwnd) {
  // One more than the length, for the terminating null that GetWindowTextW writes. Its result
  // excludes the null, so the second resize cuts it off: "борщ" takes a buffer of 5 and ends with
  // 4. An empty text goes from 1 to 0.
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
  return text;
}

TEST_F(FormWindowTest, RealStylesAreTheToolkitStyles) {
  struct Case {
    const char* name;
    TFormBorderStyle border;
    ui::TBorderIcons icons;
    TFormStyle style;
  };
  // The cases change one visible form in turn, so each also tests the step from the one before.
  // The last repeats the settings of the first, to show that staying on top and the missing border
  // leave nothing behind.
  const Case cases[] = {
      {"dialog", TFormBorderStyle::bsDialog, ui::biSystemMenu, TFormStyle::fsNormal},
      {"dialog on top", TFormBorderStyle::bsDialog, ui::biSystemMenu, TFormStyle::fsStayOnTop},
      {"dialog without system menu", TFormBorderStyle::bsDialog, 0, TFormStyle::fsStayOnTop},
      {"no border on top", TFormBorderStyle::bsNone, ui::biSystemMenu, TFormStyle::fsStayOnTop},
      {"dialog back from top", TFormBorderStyle::bsDialog, ui::biSystemMenu, TFormStyle::fsNormal},
  };
  ui::TForm& form = NewForm();
  form.SetBounds(50, 60, 200, 100);
  form.Show();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    form.SetBorderStyle(c.border);
    form.SetBorderIcons(c.icons);
    form.SetFormStyle(c.style);
    const ui::TWindowStyles expected = ui::WindowStylesOf(form);
    // The handle is asked for anew in each case, so the test does not depend on the form keeping
    // the same window.
    const auto style = static_cast<DWORD>(GetWindowLongW(form.Handle(), GWL_STYLE));
    const auto exStyle = static_cast<DWORD>(GetWindowLongW(form.Handle(), GWL_EXSTYLE));
    // The form is shown, so its window has WS_VISIBLE, which the expected style does not include.
    // The extended style is compared whole.
    EXPECT_EQ(style & ~DWORD{WS_VISIBLE}, expected.style);
    EXPECT_EQ(exStyle, expected.exStyle);
  }
}

TEST_F(FormWindowTest, BoundsReachTheWindows) {
  ui::TForm& form = NewForm();
  form.SetBorderStyle(TFormBorderStyle::bsDialog);
  auto* panel = new ui::TPanel(&form);
  panel->SetParent(&form);
  auto* text = new ui::TStaticText(panel);
  text->SetParent(panel);
  // With automatic sizing the text would take its measured size instead of the bounds given below.
  text->SetAutoSize(false);
  form.Show();
  // The form's rectangle is in screen coordinates, the others are relative to the direct parent,
  // so the text's is relative to the panel. Its left edge of -3 in the second case checks that a
  // child may begin outside its parent.
  const ui::TRect cases[][3] = {
      {{120, 130, 420, 330}, {10, 20, 110, 70}, {5, 6, 45, 36}},
      {{200, 150, 500, 260}, {0, 0, 60, 40}, {-3, 2, 20, 12}},
  };
  for (const auto& [formRect, panelRect, textRect] : cases) {
    form.SetBounds(formRect.Left, formRect.Top, formRect.Width(), formRect.Height());
    panel->SetBounds(panelRect.Left, panelRect.Top, panelRect.Width(), panelRect.Height());
    text->SetBounds(textRect.Left, textRect.Top, textRect.Width(), textRect.Height());
    RECT outer;
    GetWindowRect(form.Handle(), &outer);
    EXPECT_EQ(ToTRect(outer), formRect);
    EXPECT_EQ(ToTRect(RectInParent(panel->Handle())), panelRect);
    EXPECT_EQ(ToTRect(RectInParent(text->Handle())), textRect);
    EXPECT_EQ(form.BoundsRect(), formRect);
  }
}

TEST_F(FormWindowTest, MovesByTheWindowSystemAreRecorded) {
  ui::TForm& form = NewForm();
  form.SetBounds(100, 100, 200, 120);
  form.Show();
  // Bypasses the toolkit. The form must learn of the move from its window's messages, which arrive
  // before the call returns: 230 + 250 gives the right edge 480, 240 + 130 the bottom edge 370.
  SetWindowPos(form.Handle(), nullptr, 230, 240, 250, 130, SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_EQ(form.BoundsRect(), (ui::TRect{230, 240, 480, 370}));
}

TEST_F(FormWindowTest, ClientSizeGivesTheClientArea) {
  ui::TForm& form = NewForm();
  for (const TFormBorderStyle border : {TFormBorderStyle::bsDialog, TFormBorderStyle::bsSingle,
                                        TFormBorderStyle::bsNone, TFormBorderStyle::bsToolWindow}) {
    SCOPED_TRACE(static_cast<int>(border));
    form.SetBorderStyle(border);
    // The border is set first, because the outer size for the same client area depends on it. A
    // client rectangle starts at (0, 0), so its right and bottom are the width and height.
    form.SetClientSize(173, 41);
    RECT client;
    GetClientRect(form.Handle(), &client);
    EXPECT_EQ(client.right, 173);
    EXPECT_EQ(client.bottom, 41);
  }
}

TEST_F(FormWindowTest, TextsAndStatesReachTheWindows) {
  ui::TForm& form = NewForm();
  auto* button = new ui::TButton(&form);
  button->SetParent(&form);
  auto* edit = new ui::TEdit(&form);
  edit->SetParent(&form);
  form.Show();
  for (ui::TWinControl* control : std::initializer_list<ui::TWinControl*>{&form, button, edit}) {
    SCOPED_TRACE(static_cast<int>(control->Kind()));
    control->SetCaption(u"Ёлка «ель» — 1");
    EXPECT_EQ(WindowText(control->Handle()), L"Ёлка «ель» — 1");
    control->SetEnabled(false);
    EXPECT_FALSE(IsWindowEnabled(control->Handle()));
    control->SetEnabled(true);
    EXPECT_TRUE(IsWindowEnabled(control->Handle()));
  }
  // Checked while the form is still shown: IsWindowVisible is also false for a child of a hidden
  // window, which would prove nothing about the button.
  button->SetVisible(false);
  EXPECT_FALSE(IsWindowVisible(button->Handle()));
  form.Hide();
  EXPECT_FALSE(IsWindowVisible(form.Handle()));
}

TEST_F(FormWindowTest, EditTextFollowsTheWindow) {
  ui::TForm& form = NewForm();
  auto* edit = new ui::TEdit(&form);
  edit->SetParent(&form);
  form.Show();
  SetWindowTextW(edit->Handle(), L"щи");
  EXPECT_EQ(edit->Text(), u"щи");
  // Puts the caret behind the two letters; at the start of the text the typed character would give
  // "жщи".
  SendMessageW(edit->Handle(), EM_SETSEL, 2, 2);
  SendMessageW(edit->Handle(), WM_CHAR, L'ж', 1);
  EXPECT_EQ(edit->Text(), u"щиж");
  edit->SetText(u"борщ");
  EXPECT_EQ(WindowText(edit->Handle()), L"борщ");
}

TEST_F(FormWindowTest, CloseHidesAFormAndTheMainFormEndsTheApplication) {
  ui::TForm& main = NewForm();
  ui::TForm& other = NewForm();
  main.Show();
  other.Show();
  // A form that is not the main one is just hidden, and the application goes on.
  SendMessageW(other.Handle(), WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindowVisible(other.Handle()));
  EXPECT_FALSE(app_->Terminated());
  SendMessageW(main.Handle(), WM_CLOSE, 0, 0);
  EXPECT_TRUE(app_->Terminated());
  // Closing the main form asks the application to end but does not destroy the window.
  EXPECT_TRUE(IsWindow(main.Handle()));
}

TEST_F(FormWindowTest, ActivateFiresWhenAnotherFormBecomesActive) {
  ui::TForm& first = NewForm();
  ui::TForm& second = NewForm();
  std::vector<const ui::TObject*> activated;
  for (ui::TForm* form : {&first, &second}) {
    form->SetBounds(100, 100, 200, 100);
    // Set before Show, so that the activation by showing is recorded too.
    form->OnActivate = [&](ui::TObject* sender) { activated.push_back(sender); };
    form->Show();
  }
  // Showing leaves the second form active after two events. The four steps then add first,
  // nothing, second and first, which makes five events in all.
  for (ui::TForm* form : {&first, &first, &second, &first}) {
    SetActiveWindow(form->Handle());
    ASSERT_TRUE(WaitUntil([&] { return GetActiveWindow() == form->Handle(); }, "activation"));
  }
  // Showing a form activates it; activating the active form again fires nothing.
  const std::vector<const ui::TObject*> expected = {&first, &second, &first, &second, &first};
  EXPECT_EQ(activated, expected);
}

}  // namespace
}  // namespace win32_test
