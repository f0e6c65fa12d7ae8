// The program's icon in the image made for a size: taken from the program's
// icon group (linked into this test program), loaded once per size and
// given up with the application.
#include <array>
#include <cstdint>
#include <vector>

#include "IconDrawing.h"
#include "Win32TestSupport.h"
#include "ui/win32/ProgramIcon.h"

namespace win32_test {
namespace {

class ProgramIconTest : public Win32Test {};

// The icon drawn at `pixels` x `pixels` on white, its pixels row by row.
std::vector<std::uint32_t> Drawn(HICON icon, int pixels) {
  return quorbel::inspect::DrawIcon(icon, pixels, 0xFFFFFF).pixels;
}

// The width of an icon's own image.
int ImageWidth(HICON icon) {
  ICONINFO info{};
  if (!GetIconInfo(icon, &info)) return 0;
  BITMAP mask{};
  GetObjectW(info.hbmMask, sizeof mask, &mask);
  if (info.hbmColor != nullptr) DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);
  return mask.bmWidth;
}

// Each size is the image of that size, not the windows' icon stretched;
// at the windows' own size it draws as their icon does.
TEST_F(ProgramIconTest, EachSizeIsTheImageMadeForIt) {
  const ui::TIcon windows = app_->Icon();
  ASSERT_NE(windows.Handle, nullptr);
  for (const int pixels : {16, 20, 24, 32, 40, 48, 64}) {
    SCOPED_TRACE(pixels);
    const ui::TIcon icon = app_->IconOfSize(pixels);
    ASSERT_NE(icon.Handle, nullptr);
    EXPECT_NE(icon.Handle, windows.Handle);
    EXPECT_EQ(icon.Size.cx, pixels);
    EXPECT_EQ(icon.Size.cy, pixels);
    EXPECT_EQ(ImageWidth(icon.Handle), pixels);
    if (pixels == windows.Size.cx) {
      EXPECT_EQ(Drawn(icon.Handle, pixels), Drawn(windows.Handle, pixels));
    } else {
      EXPECT_NE(Drawn(icon.Handle, pixels), Drawn(windows.Handle, pixels));
    }
  }
}

// A size the group lacks is its nearest image scaled to that size.
TEST_F(ProgramIconTest, ASizeWithoutItsOwnImageIsScaledToIt) {
  const ui::TIcon icon = app_->IconOfSize(100);
  ASSERT_NE(icon.Handle, nullptr);
  EXPECT_EQ(icon.Size.cx, 100);
  EXPECT_EQ(ImageWidth(icon.Handle), 100);
}

TEST_F(ProgramIconTest, EachSizeIsLoadedOnce) {
  const HICON first = app_->IconOfSize(48).Handle;
  EXPECT_EQ(app_->IconOfSize(48).Handle, first);
  EXPECT_NE(app_->IconOfSize(64).Handle, first);
}

// Without a size there is nothing to choose from: the windows' icon.
TEST_F(ProgramIconTest, BelowOnePixelItIsTheWindowsIcon) {
  const ui::TIcon windows = app_->Icon();
  for (const int pixels : {0, -48}) {
    const ui::TIcon icon = app_->IconOfSize(pixels);
    EXPECT_EQ(icon.Handle, windows.Handle);
    EXPECT_EQ(icon.Size, windows.Size);
  }
}

TEST(ProgramIcon, AModuleWithoutIconsHasNone) {
  const HMODULE withoutIcons = GetModuleHandleW(L"ntdll.dll");
  ASSERT_NE(withoutIcons, nullptr);
  EXPECT_EQ(ui::win32::LoadProgramIcon(withoutIcons), nullptr);
  EXPECT_EQ(ui::win32::LoadProgramIconOfSize(withoutIcons, 48), nullptr);
  EXPECT_EQ(ui::win32::LoadProgramIconOfSize(GetModuleHandleW(nullptr), 0), nullptr);
}

// The windows' small icon, in the title bar and the task switcher, is the
// image made for the system's small size.
TEST_F(ProgramIconTest, TheWindowsSmallIconIsTheImageMadeForIt) {
  const auto small = reinterpret_cast<HICON>(GetClassLongPtrW(app_->Handle(), GCLP_HICONSM));
  ASSERT_NE(small, nullptr);
  const int pixels = GetSystemMetrics(SM_CXSMICON);
  EXPECT_EQ(ImageWidth(small), pixels);
  const HICON made = ui::win32::LoadProgramIconOfSize(GetModuleHandleW(nullptr), pixels);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(Drawn(small, pixels), Drawn(made, pixels));
  DestroyIcon(made);
}

// The icons an application loaded are destroyed with it.
TEST_F(ProgramIconTest, TheIconsGoWithTheApplication) {
  constexpr std::array kSizes{20, 40, 48, 64, 100};
  const auto cycle = [&] {
    ui::TApplication application(backend_);
    for (const int pixels : kSizes) application.IconOfSize(pixels);
  };
  cycle();
  const int before = GdiObjectCount();
  ASSERT_GT(before, 0);
  for (int i = 0; i < 20; ++i) cycle();
  EXPECT_LE(GdiObjectCount(), before);
}

}  // namespace
}  // namespace win32_test
