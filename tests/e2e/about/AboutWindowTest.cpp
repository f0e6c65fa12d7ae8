// The real About window under Wine: alone at start, closing itself once
// after 15 seconds, opening its two pages through the shell, in each
// interface language, and shown fifty times without leaking.
#include <windows.h>

#include <tlhelp32.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cwchar>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "E2eSupport.h"
#include "IconDrawing.h"
#include "Inspector.h"
#include "QuorbelWindows.h"
#include "Resources.h"
#include "UrlHandlers.h"
#include "XInput.h"
#include "core/BarTimings.h"

namespace quorbel::e2e {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using quorbel::e2e::kStartTimeout;
using quorbel::e2e::Scaled;

constexpr auto kReaction = 10s;
constexpr std::chrono::milliseconds kSplashTime{kSplashMilliseconds};

const std::string kOtherLanguagesPage =
    "http://" QUORBEL_OTHER_LANGUAGES_HOST "/quorbel_special_keyboard_characters.asp";
const std::string kHomePage = "https://" QUORBEL_HOME_PAGE_HOST "/";

// The layout's distances below the text box, in the window's client area.
constexpr int kLinkLineBelowText = 6;
constexpr int kLineHeight = 20;
constexpr int kLogoBelowText = 6 + 20 + 16 + 20 + 8;
constexpr int kLogoWidth = 180;
constexpr int kLogoHeight = 38;
constexpr int kTextLeft = 14;
constexpr int kTextWidth = 523;

std::string Milliseconds(Clock::duration d) {
  return std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(d).count()) + " ms";
}

// Polls until `duration` has passed, failing as soon as `holds` does not.
testing::AssertionResult HoldsFor(const std::function<bool()>& holds, Clock::duration duration,
                                  std::string_view what) {
  const auto start = Clock::now();
  while (Clock::now() - start < duration) {
    if (!holds()) {
      return testing::AssertionFailure()
             << what << " no longer held after " << Milliseconds(Clock::now() - start);
    }
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
    Sleep(10);
  }
  return testing::AssertionSuccess();
}

// Whether the process has loaded the DLL of that name, or nothing when its
// modules cannot be listed.
std::optional<bool> HasLoaded(DWORD processId, const wchar_t* dll) {
  const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, processId);
  if (snapshot == INVALID_HANDLE_VALUE) return std::nullopt;
  MODULEENTRY32W module{};
  module.dwSize = sizeof(module);
  std::optional<bool> found;
  for (BOOL more = Module32FirstW(snapshot, &module); more != FALSE;
       more = Module32NextW(snapshot, &module)) {
    found = found.value_or(false) || _wcsicmp(module.szModule, dll) == 0;
  }
  CloseHandle(snapshot);
  return found;
}

// Whether `upper` comes before `lower` in the z-order of the top-level windows.
bool Above(HWND upper, HWND lower) {
  for (HWND w = GetTopWindow(nullptr); w != nullptr; w = GetWindow(w, GW_HWNDNEXT)) {
    if (w == upper) return true;
    if (w == lower) return false;
  }
  return false;
}

class AboutWindow : public testing::Test {
 protected:
  void Start(const LaunchOptions& options = {}) {
    process_ = std::make_unique<LaunchedProcess>(NextToThisProgram(L"..\\..\\src\\quorbel.exe"),
                                                 std::vector<std::wstring>{}, options);
    ASSERT_TRUE(process_->Started()) << process_->StartError();
    ASSERT_TRUE(PollUntil([&] { return (about_ = VisibleAboutWindow(Pid())) != nullptr; },
                          kStartTimeout, "the About window"));
    ASSERT_TRUE(x::Activate(about_));
  }

  DWORD Pid() const { return process_->Id(); }

  // The program's visible top-level windows that take room on the screen
  // (the application's own window has no size).
  std::vector<HWND> Shown() const {
    inspect::WindowFilter filter;
    filter.processId = Pid();
    std::vector<HWND> windows = inspect::FindTopLevelWindows(filter);
    std::erase_if(windows, [](HWND window) {
      RECT r{};
      GetWindowRect(window, &r);
      return IsRectEmpty(&r) != FALSE;
    });
    return windows;
  }

  bool AboutShown() const { return IsWindowVisible(about_) != FALSE; }

  // The text box: the About window's edit child, in its client coordinates.
  RECT TextBox() const {
    const std::optional<inspect::WindowSnapshot> s = inspect::TakeSnapshot(about_);
    const inspect::ChildWindow* edit = s ? inspect::FindDescendant(*s, L"Edit") : nullptr;
    return edit != nullptr ? edit->rectInParent : RECT{};
  }

  POINT OnAbout(POINT client) const {
    ClientToScreen(about_, &client);
    return client;
  }
  POINT LinkLine() const {
    return OnAbout({kTextLeft + kTextWidth / 2, TextBox().bottom + kLinkLineBelowText + 10});
  }
  POINT Logo() const {
    RECT window{};
    GetWindowRect(about_, &window);
    const int width = window.right - window.left;
    return OnAbout({(width - kLogoWidth) / 2 + kLogoWidth / 2,
                    TextBox().bottom + kLogoBelowText + kLogoHeight / 2});
  }

  testing::AssertionResult WaitForBarAlone() {
    return PollUntil(
        [&] {
          const std::vector<HWND> shown = Shown();
          return shown.size() == 1 && shown[0] == VisibleBarWindow(Pid());
        },
        kReaction, "the bar alone");
  }

  std::unique_ptr<LaunchedProcess> process_;
  HWND about_ = nullptr;
};

TEST_F(AboutWindow, AloneAtStartItClosesItselfOnceAfterFifteenSeconds) {
  Start();
  const auto shown = Clock::now();
  // Activated, it took away the taskbar button of the application's window.
  const HWND application = GetWindow(about_, GW_OWNER);
  ASSERT_TRUE(PollUntil([&] { return !IsWindowVisible(application); }, kReaction,
                        "the application's window hidden"));
  ASSERT_TRUE(HoldsFor(
      [&] {
        const std::vector<HWND> windows = Shown();
        return windows.size() == 1 && windows[0] == about_ && !IsWindowVisible(application);
      },
      kSplashTime - 2s, "the About window as the program's only window"));
  ASSERT_TRUE(PollUntil([&] { return !AboutShown(); }, 5s, "the About window closing itself"));
  const auto closed = Clock::now() - shown;
  EXPECT_GE(closed, kSplashTime - 1s) << Milliseconds(closed);
  EXPECT_LE(closed, kSplashTime + Scaled(3s)) << Milliseconds(closed);
  ASSERT_TRUE(WaitForBarAlone());
  const HWND bar = VisibleBarWindow(Pid());
  EXPECT_TRUE(IsWindowEnabled(bar));

  // From the About button it stays until it is clicked, with the bar disabled meanwhile.
  ASSERT_TRUE(x::Activate(bar));
  const std::optional<inspect::WindowSnapshot> s = inspect::TakeSnapshot(bar);
  ASSERT_TRUE(s.has_value());
  std::vector<const inspect::ChildWindow*> buttons;
  for (const inspect::ChildWindow& w : s->descendants) {
    if (w.parent == bar && w.className == L"Button" && (w.style & 0x0F) == BS_OWNERDRAW &&
        w.visible) {
      buttons.push_back(&w);
    }
  }
  ASSERT_EQ(buttons.size(), 4u);
  std::sort(buttons.begin(), buttons.end(),
            [](const auto* a, const auto* b) { return a->rectInParent.top < b->rectInParent.top; });
  // Along the vertical bar: btnMini, btnChangeCase, btnAbout, btnEnd.
  const RECT aboutButton = buttons[2]->rectInParent;
  POINT press{(aboutButton.left + aboutButton.right) / 2,
              (aboutButton.top + aboutButton.bottom) / 2};
  ClientToScreen(bar, &press);
  ASSERT_TRUE(x::Click(press));
  ASSERT_TRUE(PollUntil([&] { return AboutShown(); }, kReaction, "the About window again"));
  EXPECT_FALSE(IsWindowEnabled(bar));
  // It opens above the bar, which stays on top of every other window.
  EXPECT_TRUE(Above(about_, bar));
  EXPECT_NE(GetWindowLongW(bar, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
  EXPECT_TRUE(HoldsFor([&] { return AboutShown(); }, kSplashTime + Scaled(2s),
                       "the About window shown from the button"));
  ASSERT_TRUE(x::Click(OnAbout({500, 20})));
  ASSERT_TRUE(WaitForBarAlone());
  EXPECT_TRUE(IsWindowEnabled(bar));
  EXPECT_EQ(GetWindowLongW(about_, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
  EXPECT_NE(GetWindowLongW(bar, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
}

struct LinkCase {
  const char* name;
  bool logo;
  const std::string* address;
};

void PrintTo(const LinkCase& c, std::ostream* os) {
  *os << c.name;
}

class AboutLinks : public AboutWindow, public testing::WithParamInterface<LinkCase> {};

TEST_P(AboutLinks, OpenTheirPageThroughTheShellAndCloseTheWindow) {
  const ScopedUrlRecorder recorder(NextToThisProgram(L"url_recorder.exe"),
                                   NextToThisProgram(L"opened-addresses.txt"));
  ASSERT_TRUE(recorder.Applied());
  Start();
  // The start loads neither the shell's DLL nor OLE automation's: the shell's
  // comes with the first address opened.
  EXPECT_EQ(HasLoaded(Pid(), L"shell32.dll"), std::optional<bool>(false));
  EXPECT_EQ(HasLoaded(Pid(), L"oleaut32.dll"), std::optional<bool>(false));
  ASSERT_TRUE(x::Click(GetParam().logo ? Logo() : LinkLine()));
  EXPECT_TRUE(PollUntil([&] { return !recorder.Recorded().empty(); }, kReaction,
                        "the address reaching the browser"));
  EXPECT_EQ(recorder.Recorded(), std::vector<std::string>{*GetParam().address});
  EXPECT_EQ(HasLoaded(Pid(), L"shell32.dll"), std::optional<bool>(true));
  EXPECT_TRUE(WaitForBarAlone());
}

INSTANTIATE_TEST_SUITE_P(Links, AboutLinks,
                         testing::Values(LinkCase{"OtherLanguages", false, &kOtherLanguagesPage},
                                         LinkCase{"Logo", true, &kHomePage}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(AboutWindow, AShellThatCannotOpenTheAddressChangesNothingVisible) {
  const ScopedUrlRecorder broken(NextToThisProgram(L"no_such_program.exe"),
                                 NextToThisProgram(L"opened-addresses.txt"));
  ASSERT_TRUE(broken.Applied());
  Start();
  ASSERT_TRUE(x::Click(LinkLine()));
  ASSERT_TRUE(WaitForBarAlone());
  // A message of the shell's would have come with the click, before the key
  // that grows the bar, the marker.
  const HWND bar = VisibleBarWindow(Pid());
  const auto width = [bar] {
    RECT r{};
    GetWindowRect(bar, &r);
    return r.right - r.left;
  };
  const int before = width();
  ASSERT_TRUE(x::Activate(bar));
  ASSERT_TRUE(x::Key(L"plus"));
  ASSERT_TRUE(
      PollUntil([&] { return width() > before; }, kReaction, "the bar grown by the marker key"));
  EXPECT_EQ(Shown(), std::vector<HWND>{bar});
  EXPECT_TRUE(process_->Running());
}

struct LanguageCase {
  const char* name;
  const wchar_t* unixLocale;
  const wchar_t* caption;
  const wchar_t* textStart;
};

void PrintTo(const LanguageCase& c, std::ostream* os) {
  *os << c.name;
}

class AboutLanguages : public AboutWindow, public testing::WithParamInterface<LanguageCase> {};

// The span of columns in a band of rows where the capture differs from the
// window's background; nothing when it never does.
std::optional<std::pair<int, int>> InkColumns(const inspect::ScreenCapture& shot, int left, int top,
                                              int right, int bottom, std::uint32_t background) {
  std::optional<std::pair<int, int>> span;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      if (shot.At(x, y) == background) continue;
      span =
          span ? std::pair{std::min(span->first, x), std::max(span->second, x)} : std::pair{x, x};
    }
  }
  return span;
}

int LineHeightOfTheTextFont() {
  const HFONT font = CreateFontW(-13, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                 OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                 DEFAULT_PITCH | FF_DONTCARE, L"MS Sans Serif");
  const HDC dc = GetDC(nullptr);
  const HGDIOBJ previous = SelectObject(dc, font);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  SelectObject(dc, previous);
  ReleaseDC(nullptr, dc);
  DeleteObject(font);
  return metrics.tmHeight;
}

// The lines of the About window's text that are not painted inside their
// own place, not touching its edges, in the window's layout at the scale
// `f` below the text box `text` (client coordinates); empty when all are.
std::vector<std::string> LinesOutOfPlace(HWND about, const RECT& text, double f) {
  const auto px = [f](int designed) { return static_cast<int>(designed * f + 0.5); };
  const std::uint32_t background = inspect::ToPixel(GetSysColor(COLOR_BTNFACE));
  struct Band {
    const char* what;
    int left, top, right, bottom;
    bool centred;
  };
  RECT client{};
  GetClientRect(about, &client);
  const int link = text.bottom + px(kLinkLineBelowText);
  const int leadIn = link + px(kLineHeight) + px(16);
  const int logo =
      text.bottom + px(kLinkLineBelowText) + px(kLineHeight) + px(16) + px(kLineHeight) + px(8);
  const Band bands[] = {
      {"title", px(56), px(8), px(56) + px(373), px(8) + px(24), false},
      {"version line", px(58), px(36), px(58) + px(372), px(36) + px(15), false},
      {"link line", text.left, link, text.right, link + px(kLineHeight), true},
      {"lead-in line", text.left, leadIn, text.right, leadIn + px(kLineHeight), true},
      {"logo", 0, logo, client.right, logo + px(kLogoHeight), false},
  };
  std::vector<std::string> faults;
  MapWindowPoints(about, nullptr, reinterpret_cast<POINT*>(&client), 2);
  const std::optional<inspect::ScreenCapture> shot = inspect::CaptureScreen(client);
  if (!shot) return {"no screen capture"};
  for (const Band& b : bands) {
    const std::string what = std::string(b.what) + ": ";
    const auto ink = InkColumns(*shot, b.left, b.top, b.right, b.bottom, background);
    if (!ink) {
      faults.push_back(what + "nothing drawn");
      continue;
    }
    if (ink->second >= b.right - 1) faults.push_back(what + "clipped on the right");
    if (b.centred && ink->first <= b.left) faults.push_back(what + "clipped on the left");
    if (b.centred && std::abs((ink->first - b.left) - (b.right - 1 - ink->second)) > 2) {
      faults.push_back(what + "not centred");
    }
    if (InkColumns(*shot, b.left, b.bottom, b.right, b.bottom + 1, background)) {
      faults.push_back(what + "spills into the row below");
    }
  }
  return faults;
}

// Saves a capture of the whole window under screenshots/ beside this program.
void SaveScreenshot(HWND window, const std::string& name) {
  RECT outer{};
  GetWindowRect(window, &outer);
  const std::optional<inspect::ScreenCapture> shot = inspect::CaptureScreen(outer);
  ASSERT_TRUE(shot.has_value());
  const std::filesystem::path path = NextToThisProgram(L"screenshots") / (name + ".bmp");
  std::filesystem::create_directories(path.parent_path());
  ASSERT_TRUE(inspect::SaveBmp(*shot, path));
  std::cout << "screenshot: " << path.string() << "\n";
}

TEST_P(AboutLanguages, TheWindowFitsItsTextsInTheLanguageOfTheLocale) {
  const LanguageCase& c = GetParam();
  LaunchOptions options;
  options.unixLocale = c.unixLocale;
  Start(options);
  const std::optional<inspect::WindowSnapshot> s = inspect::TakeSnapshot(about_);
  ASSERT_TRUE(s.has_value());
  EXPECT_EQ(s->caption, c.caption);
  const inspect::ChildWindow* edit = inspect::FindDescendant(*s, L"Edit");
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->text.substr(0, std::wcslen(c.textStart)), c.textStart);

  // The text box is as tall as its lines, and the window as tall as what lies below it.
  auto lines = static_cast<int>(SendMessageW(edit->hwnd, EM_GETLINECOUNT, 0, 0));
  const auto lastStart = SendMessageW(edit->hwnd, EM_LINEINDEX, static_cast<WPARAM>(lines - 1), 0);
  if (SendMessageW(edit->hwnd, EM_LINELENGTH, static_cast<WPARAM>(lastStart), 0) == 0) --lines;
  const RECT text = edit->rectInParent;
  EXPECT_EQ(text.left, kTextLeft);
  EXPECT_EQ(text.right - text.left, kTextWidth);
  EXPECT_EQ(text.bottom - text.top, lines * LineHeightOfTheTextFont() + 8) << lines << " lines";
  const int logoBottom = text.bottom + kLogoBelowText + kLogoHeight;
  EXPECT_EQ(s->windowRect.bottom - s->windowRect.top,
            GetSystemMetrics(SM_CYCAPTION) + logoBottom + 18);
  EXPECT_LE(logoBottom, s->clientRect.bottom) << "the logo lies inside the window";

  // Painted: every line of text lies inside its own place, not touching its
  // edges. The window manager may still move the window after it is shown,
  // so each look takes the window where it is then.
  std::vector<std::string> faults;
  const auto look = [&] {
    faults = LinesOutOfPlace(about_, text, 1.0);
    return faults.empty();
  };
  EXPECT_TRUE(PollUntil(look, kReaction, "every line painted in its place"))
      << testing::PrintToString(faults);

  SaveScreenshot(about_, std::string("about-") + c.name);
}

INSTANTIATE_TEST_SUITE_P(
    Locales, AboutLanguages,
    testing::Values(LanguageCase{"fr", L"fr_FR.UTF-8", L"A propos de Quorbel - Russe",
                                 L"Quorbel est une barre d'outils"},
                    LanguageCase{"it", L"it_IT.UTF-8", L"A proposito di Quorbel - Russo",
                                 L"Quorbel è una barra degli strumenti"},
                    LanguageCase{"es", L"es_ES.UTF-8", L"Acerca de Quorbel - Ruso",
                                 L"Quorbel es una barra de herramientas"},
                    LanguageCase{"en", L"en_US.UTF-8", L"About Quorbel - Russian",
                                 L"Quorbel is a small toolbar"},
                    LanguageCase{"de", L"de_DE.UTF-8", L"Über Quorbel - Russisch",
                                 L"Quorbel ist eine kleine Symbolleiste"},
                    LanguageCase{"pl", L"pl_PL.UTF-8", L"O programie Quorbel - Rosyjski",
                                 L"Quorbel to mały pasek narzędzi"},
                    LanguageCase{"pt_PT", L"pt_PT.UTF-8", L"Sobre o Quorbel - Russo",
                                 L"O Quorbel é uma pequena barra"},
                    LanguageCase{"pt_BR", L"pt_BR.UTF-8", L"Sobre o Quorbel - Russo",
                                 L"O Quorbel é uma pequena barra"}),
    [](const auto& p) { return std::string(p.param.name); });

// The program's icon as quorbel.exe's icon group holds it for a square of
// `pixels` (the image LoadImageW chooses for that size), drawn at that size
// on `background`; nothing when the program's icon cannot be loaded.
std::optional<inspect::ScreenCapture> ProgramIconDrawn(int pixels, std::uint32_t background) {
  const HMODULE program =
      LoadLibraryExW(NextToThisProgram(L"..\\..\\src\\quorbel.exe").c_str(), nullptr,
                     LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  if (program == nullptr) return std::nullopt;
  // Its one icon group, named 1 in its resource script.
  const auto icon = static_cast<HICON>(
      LoadImageW(program, MAKEINTRESOURCEW(1), IMAGE_ICON, pixels, pixels, LR_DEFAULTCOLOR));
  std::optional<inspect::ScreenCapture> drawn;
  if (icon != nullptr) {
    drawn = inspect::DrawIcon(icon, pixels, background);
    DestroyIcon(icon);
  }
  FreeLibrary(program);
  return drawn;
}

// How many pixels of the square `expected` differ in a colour channel by
// more than a rounding step from the capture's at `origin`.
int DifferingPixels(const inspect::ScreenCapture& shot, POINT origin,
                    const inspect::ScreenCapture& expected) {
  const auto channelsNear = [](std::uint32_t a, std::uint32_t b) {
    for (int shift = 0; shift < 24; shift += 8) {
      const int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
      if (d > 2 || d < -2) return false;
    }
    return true;
  };
  int differing = 0;
  for (int y = 0; y < expected.height; ++y) {
    for (int x = 0; x < expected.width; ++x) {
      differing += !channelsNear(shot.At(origin.x + x, origin.y + y), expected.At(x, y));
    }
  }
  return differing;
}

// On screens of 100 %, 150 % and 200 % the About window's client area, its
// text box and its logo are those of 96 dots per inch times the scale; the
// frame, which the window system draws, may keep its own width. Its icon is
// the program's image made for the scaled size, not the 32-pixel one
// stretched.
class AboutAtDensity : public AboutWindow, public testing::WithParamInterface<DWORD> {};

TEST_P(AboutAtDensity, IsTheDesignTimesTheScale) {
  ScopedLogPixels dpi(GetParam());
  ASSERT_TRUE(dpi.Applied());
  Start();
  const double f = GetParam() / 96.0;
  RECT client{};
  ASSERT_TRUE(GetClientRect(about_, &client));
  EXPECT_NEAR(client.right, 545 * f, 1.0);
  const std::optional<inspect::WindowSnapshot> s = inspect::TakeSnapshot(about_);
  ASSERT_TRUE(s.has_value());
  // The text box is as wide as the window's outer width less twice its left
  // margin: the design's 545 - 28 at the scale, and the frame.
  const int frame = (s->windowRect.right - s->windowRect.left) - client.right;
  const RECT text = TextBox();
  EXPECT_NEAR(text.left, kTextLeft * f, 1.0);
  EXPECT_NEAR(text.right - text.left, (545 - 28) * f + frame, 2.0);
  // The logo: an image without a window, drawn below the lead-in line; its
  // navy emblem begins about 2 design pixels from its left edge.
  const int logoTop = text.bottom + static_cast<int>(kLogoBelowText * f + 0.5);
  std::optional<inspect::ScreenCapture> shot;
  ASSERT_TRUE(PollUntil(
      [&] {
        shot = inspect::CaptureScreen(s->windowRect);
        return shot.has_value();
      },
      kReaction, "a capture of the About window"));
  const int logoLeft = (client.right - static_cast<int>(kLogoWidth * f + 0.5)) / 2;
  const int x = s->clientOrigin.x - s->windowRect.left + logoLeft + static_cast<int>(10 * f);
  const int y =
      s->clientOrigin.y - s->windowRect.top + logoTop + static_cast<int>(kLogoHeight * f / 2);
  EXPECT_EQ(shot->At(x, y), 0x000080u) << "the logo's navy emblem, drawn at the scale";
  // The icon's square lies at the design's (14, 4) at the scale, on the
  // window's colour, which shows just left of it.
  const int iconSize = static_cast<int>(32 * f + 0.5);
  const POINT icon{s->clientOrigin.x - s->windowRect.left + static_cast<int>(14 * f + 0.5),
                   s->clientOrigin.y - s->windowRect.top + static_cast<int>(4 * f + 0.5)};
  const std::optional<inspect::ScreenCapture> made =
      ProgramIconDrawn(iconSize, shot->At(icon.x - 1, icon.y + iconSize / 2));
  ASSERT_TRUE(made.has_value()) << "quorbel.exe's icon at " << iconSize << " pixels";
  EXPECT_EQ(DifferingPixels(*shot, icon, *made), 0)
      << "pixels of the " << iconSize << "-pixel icon image that the window does not show";
  inspect::SaveBmp(*shot, NextToThisProgram(L"about-" + std::to_wstring(GetParam()) + L".bmp"));
}

INSTANTIATE_TEST_SUITE_P(Densities, AboutAtDensity, testing::Values(96u, 144u, 192u),
                         [](const auto& p) { return std::to_string(p.param) + "dpi"; });

// The longest texts, German's, and Polish with its own letters, held by the
// window at 150 % and 200 % as at 100 %: every line in its place.
struct ScaledLanguageCase {
  const char* name;
  const wchar_t* unixLocale;
  DWORD dpi;
};

void PrintTo(const ScaledLanguageCase& c, std::ostream* os) {
  *os << c.name << " at " << c.dpi << " dpi";
}

class AboutLanguagesAtDensity : public AboutWindow,
                                public testing::WithParamInterface<ScaledLanguageCase> {};

TEST_P(AboutLanguagesAtDensity, EveryLineIsPaintedInItsPlace) {
  const ScaledLanguageCase& c = GetParam();
  ScopedLogPixels dpi(c.dpi);
  ASSERT_TRUE(dpi.Applied());
  LaunchOptions options;
  options.unixLocale = c.unixLocale;
  Start(options);
  const RECT text = TextBox();
  ASSERT_GT(text.bottom, text.top);
  std::vector<std::string> faults;
  EXPECT_TRUE(PollUntil(
      [&] {
        faults = LinesOutOfPlace(about_, text, c.dpi / 96.0);
        return faults.empty();
      },
      kReaction, "every line painted in its place"))
      << testing::PrintToString(faults);
  SaveScreenshot(about_, std::string("about-") + c.name + "-" + std::to_string(c.dpi));
}

INSTANTIATE_TEST_SUITE_P(Locales, AboutLanguagesAtDensity,
                         testing::Values(ScaledLanguageCase{"de", L"de_DE.UTF-8", 144},
                                         ScaledLanguageCase{"de", L"de_DE.UTF-8", 192},
                                         ScaledLanguageCase{"pl", L"pl_PL.UTF-8", 144},
                                         ScaledLanguageCase{"pl", L"pl_PL.UTF-8", 192},
                                         ScaledLanguageCase{"pt_BR", L"pt_BR.UTF-8", 144},
                                         ScaledLanguageCase{"pt_BR", L"pt_BR.UTF-8", 192}),
                         [](const auto& p) {
                           return std::string(p.param.name) + "_" + std::to_string(p.param.dpi);
                         });

TEST_F(AboutWindow, FiftyShowingsFromTheButtonLeaveNoWindowsOrGdiObjectsBehind) {
  Start();
  ASSERT_TRUE(x::Click(OnAbout({500, 20})));
  ASSERT_TRUE(WaitForBarAlone());
  const HWND bar = VisibleBarWindow(Pid());
  ASSERT_TRUE(x::Activate(bar));
  const std::optional<inspect::WindowSnapshot> s = inspect::TakeSnapshot(bar);
  ASSERT_TRUE(s.has_value());
  std::vector<RECT> buttons;
  for (const inspect::ChildWindow& w : s->descendants) {
    if (w.parent == bar && w.className == L"Button" && (w.style & 0x0F) == BS_OWNERDRAW &&
        w.visible) {
      buttons.push_back(w.rectInParent);
    }
  }
  ASSERT_EQ(buttons.size(), 4u);
  std::sort(buttons.begin(), buttons.end(),
            [](const RECT& a, const RECT& b) { return a.top < b.top; });
  POINT aboutButton{(buttons[2].left + buttons[2].right) / 2,
                    (buttons[2].top + buttons[2].bottom) / 2};
  ClientToScreen(bar, &aboutButton);

  const auto showOnce = [&]() -> testing::AssertionResult {
    if (auto clicked = x::Click(aboutButton); !clicked) return clicked;
    if (auto shown = PollUntil([&] { return AboutShown(); }, kReaction, "the About window");
        !shown) {
      return shown;
    }
    if (auto clicked = x::Click(OnAbout({500, 20})); !clicked) return clicked;
    return PollUntil([&] { return !AboutShown() && IsWindowEnabled(bar); }, kReaction,
                     "the About window closed");
  };
  // The first showing settles what a showing keeps for later (fonts, cursors),
  // and the first showing of a hint what the tooltip keeps: the pointer may
  // rest on the About button long enough for its hint between two showings.
  ASSERT_TRUE(showOnce());
  ASSERT_TRUE(x::MoveTo(aboutButton));
  ASSERT_TRUE(PollUntil([&] { return !inspect::VisibleTooltipsOf(Pid()).empty(); }, kReaction,
                        "the About button's hint"));
  ASSERT_TRUE(x::MoveTo(OnAbout({500, 20})));
  ASSERT_TRUE(PollUntil([&] { return inspect::VisibleTooltipsOf(Pid()).empty(); }, kReaction,
                        "the hint gone"));
  const int windowsBefore = inspect::WindowCountOf(Pid());
  const std::optional<int> gdiBefore = inspect::GdiObjectCountOf(Pid());
  ASSERT_TRUE(gdiBefore.has_value());
  const std::string gdiTypesBefore = inspect::GdiObjectTypesOf(Pid());
  for (int i = 0; i < 50; ++i) ASSERT_TRUE(showOnce()) << "showing " << i + 1;
  // The bar repaints once enabled again, with objects of its own for the
  // while: the counts come back once it has, and a leak keeps them up.
  EXPECT_TRUE(PollUntil([&] { return inspect::WindowCountOf(Pid()) == windowsBefore; }, kReaction,
                        "the windows back to their count before the showings"))
      << "windows " << inspect::WindowCountOf(Pid()) << ", before " << windowsBefore;
  EXPECT_TRUE(PollUntil(
      [&] {
        const std::optional<int> now = inspect::GdiObjectCountOf(Pid());
        return now.has_value() && *now <= *gdiBefore;
      },
      kReaction, "the GDI objects back to their count before the showings"))
      << "GDI objects " << inspect::GdiObjectCountOf(Pid()).value_or(-1) << " ("
      << inspect::GdiObjectTypesOf(Pid()) << "), before " << *gdiBefore << " (" << gdiTypesBefore
      << ")";
}

}  // namespace
}  // namespace quorbel::e2e
