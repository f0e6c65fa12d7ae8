// The bar read and driven the way a screen reader does it, from another
// process through oleacc: the tool bar with its 36 cells, its head strip and
// its four control buttons, named and placed as the user sees them, and a
// cell's default action typing its character into Wine's Notepad.

#include <windows.h>

#include <gtest/gtest.h>
#include <oleacc.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "DeliveryBar.h"
#include "E2eSupport.h"
#include "Inspector.h"
#include "XInput.h"

namespace {

using namespace std::chrono_literals;
using namespace quorbel::e2e;
namespace inspect = quorbel::inspect;
namespace x = quorbel::e2e::x;

constexpr long kCells = 36;
constexpr long kHeadStrip = 37;
constexpr long kChildren = 41;

// MinGW's import library gives IID_IAccessible the bytes of a thunk.
constexpr GUID kIidAccessible = {
    0x618736E0, 0x3C3D, 0x11CF, {0x81, 0x0C, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71}};

VARIANT Child(long id) {
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_I4;
  v.lVal = id;
  return v;
}

// The client area of a window as a screen reader reads it.
class AccessibleClient {
 public:
  explicit AccessibleClient(HWND window) {
    void* object = nullptr;
    if (SUCCEEDED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT),
                                             kIidAccessible, &object))) {
      acc_ = static_cast<IAccessible*>(object);
    }
  }
  AccessibleClient(const AccessibleClient&) = delete;
  AccessibleClient& operator=(const AccessibleClient&) = delete;
  ~AccessibleClient() {
    if (acc_ != nullptr) acc_->Release();
  }

  bool Connected() const { return acc_ != nullptr; }
  IAccessible* operator->() const { return acc_; }

  std::wstring Name(long child) const { return Text(&IAccessible::get_accName, child); }
  std::wstring Description(long child) const {
    return Text(&IAccessible::get_accDescription, child);
  }
  std::wstring DefaultAction(long child) const {
    return Text(&IAccessible::get_accDefaultAction, child);
  }
  // The role, 0 when none could be read.
  long Role(long child) const {
    VARIANT role;
    VariantInit(&role);
    if (FAILED(acc_->get_accRole(Child(child), &role)) || role.vt != VT_I4) return 0;
    return role.lVal;
  }
  long ChildCount() const {
    long count = -1;
    return SUCCEEDED(acc_->get_accChildCount(&count)) ? count : -1;
  }
  RECT Location(long child) const {
    long left = 0, top = 0, width = 0, height = 0;
    if (FAILED(acc_->accLocation(&left, &top, &width, &height, Child(child)))) return {};
    return {left, top, left + width, top + height};
  }

 private:
  std::wstring Text(HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR*),
                    long child) const {
    BSTR text = nullptr;
    if (FAILED((acc_->*get)(Child(child), &text)) || text == nullptr) return L"";
    std::wstring value(text, SysStringLen(text));
    SysFreeString(text);
    return value;
  }

  IAccessible* acc_ = nullptr;
};

// A rectangle as its four edges, to compare and print.
std::vector<long> Edges(const RECT& r) {
  return {r.left, r.top, r.right, r.bottom};
}

class ScreenReader : public DeliveryBar {
 protected:
  void SetUp() override {
    ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
    comStarted_ = true;
    DeliveryBar::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(OpenNotepadBesideBar(notepad_, editor_, edit_));
    ASSERT_TRUE(x::Activate(editor_));
  }
  void TearDown() override {
    notepad_.reset();
    DeliveryBar::TearDown();
    if (comStarted_) CoUninitialize();
  }

  // The bar's own object, once the bar serves it: until its start has
  // brought COM up, the system's stand-in answers for the client area.
  testing::AssertionResult ReadTheBar(std::unique_ptr<AccessibleClient>& client) const {
    return PollUntil(
        [&] {
          client = std::make_unique<AccessibleClient>(bar_);
          return client->Connected() && client->Role(CHILDID_SELF) == ROLE_SYSTEM_TOOLBAR;
        },
        kReactionTimeout, "the bar's accessible tool bar");
  }

  std::wstring Typed() const { return inspect::TextOf(edit_); }

  bool comStarted_ = false;
  std::unique_ptr<LaunchedProcess> notepad_;
  HWND editor_ = nullptr;
  HWND edit_ = nullptr;
};

TEST_F(ScreenReader, ReadsEveryCellAndButtonWithItsNameRoleAndPlace) {
  std::unique_ptr<AccessibleClient> bar;
  ASSERT_TRUE(ReadTheBar(bar));
  const std::wstring title = inspect::TextOf(bar_);
  ASSERT_FALSE(title.empty());
  EXPECT_EQ(bar->Name(CHILDID_SELF), title);
  ASSERT_EQ(bar->ChildCount(), kChildren);

  const std::vector<HWND> cells = CellTexts();
  ASSERT_EQ(cells.size(), static_cast<std::size_t>(kCells));
  for (long k = 1; k <= kCells; ++k) {
    SCOPED_TRACE("cell " + std::to_string(k));
    const std::wstring shown = inspect::TextOf(cells[static_cast<std::size_t>(k - 1)]);
    EXPECT_EQ(bar->Name(k), shown);
    EXPECT_EQ(bar->Role(k), ROLE_SYSTEM_PUSHBUTTON);
    EXPECT_EQ(bar->DefaultAction(k), L"type");
    // The tooltip's text: the character, then its Alt code.
    const std::wstring description = bar->Description(k);
    EXPECT_EQ(description.rfind(shown + L" - ", 0), 0u) << ToUtf8(description);
    EXPECT_NE(description.find(L"Alt+0" + std::to_wstring(static_cast<unsigned>(shown.at(0)))),
              std::wstring::npos)
        << ToUtf8(description);
    EXPECT_EQ(Edges(bar->Location(k)),
              Edges(WindowRect(GetParent(cells[static_cast<std::size_t>(k - 1)]))));
  }

  EXPECT_EQ(bar->Name(kHeadStrip), title);
  EXPECT_EQ(bar->Role(kHeadStrip), ROLE_SYSTEM_GRIP);
  // The buttons in their order along the bar, named by their tooltips.
  const std::vector<HWND> buttons = ControlButtons();
  ASSERT_EQ(buttons.size(), 4u);
  const std::wstring names[] = {L"Minimize " + title, L"Change case (lower/upper)",
                                L"About " + title, L"Close " + title};
  for (long b = 0; b < 4; ++b) {
    const long child = kHeadStrip + 1 + b;
    EXPECT_EQ(bar->Name(child), names[b]) << "child " << child;
    EXPECT_EQ(bar->Role(child), ROLE_SYSTEM_PUSHBUTTON) << "child " << child;
    EXPECT_EQ(Edges(bar->Location(child)), Edges(WindowRect(buttons[static_cast<std::size_t>(b)])))
        << "child " << child;
  }

  // A point on a cell is that cell.
  const POINT onCell = Centre(WindowRect(GetParent(cells[kYa])));
  VARIANT at;
  VariantInit(&at);
  ASSERT_EQ((*bar)->accHitTest(onCell.x, onCell.y, &at), S_OK);
  EXPECT_EQ(at.vt, VT_I4);
  EXPECT_EQ(at.lVal, static_cast<long>(kYa + 1));
}

TEST_F(ScreenReader, ACellsDefaultActionTypesItIntoNotepad) {
  std::unique_ptr<AccessibleClient> bar;
  ASSERT_TRUE(ReadTheBar(bar));
  ASSERT_EQ(GetForegroundWindow(), editor_);
  ASSERT_EQ((*bar)->accDoDefaultAction(Child(3)), S_OK);
  EXPECT_TRUE(PollUntil([&] { return Typed() == L"в" && GetForegroundWindow() == editor_; },
                        kReactionTimeout, "в in Notepad, and Notepad in front"))
      << "Notepad holds \"" << ToUtf8(Typed()) << "\"";
  EXPECT_NE(GetWindowLongW(bar_, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
}

}  // namespace
