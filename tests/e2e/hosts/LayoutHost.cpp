// Runs the bar exactly as quorbel.exe does, with a chosen size preset and
// orientation applied before the message loop starts, so that tests can look
// at every layout of the real window.
//
//   quorbel_layout_host --size N [--horizontal] [--high-contrast-while FILE]
//       shows that layout until the process is ended. Wine 8 keeps no
//       high-contrast setting: with --high-contrast-while the bar takes it
//       as on while FILE exists, and the system colours as they are.
//   quorbel_layout_host --tour DIR
//       shows the presets 18, 24, 30 and 36, each vertical then horizontal.
//       For layout i (from 1) it writes DIR/ready-i holding
//       "<size> <v|h> <left> <top> <width> <height>" (the window's outer
//       rectangle on screen) once the layout is painted, waits for DIR/next-i
//       to appear, and ends after the last one.
#include <cstdint>
#include <cwchar>
#include <filesystem>
#include <fstream>
#include <string>

#include "about/AboutWindow.h"
#include "app/Program.h"
#include "bar/BarWindow.h"
#include "core/BarState.h"
#include "dragsource/DragSource.h"
#include "platform/win32/Win32OleSystem.h"
#include "platform/win32/Win32Platform.h"
#include "platform/win32/Win32Shell.h"
#include "ui/TTimer.h"
#include "ui/win32/Win32Backend.h"

// Last: windows.h defines as macros names that the program's own COM
// declarations use.
#include <windows.h>

namespace {

struct Layout {
  std::uint8_t size;
  bool vertical;
};

constexpr Layout kTour[] = {{18, true}, {18, false}, {24, true}, {24, false},
                            {30, true}, {30, false}, {36, true}, {36, false}};
constexpr int kTourLength = sizeof(kTour) / sizeof(kTour[0]);

void Apply(const Layout& layout) {
  // The bar's first activation restores the vertical length it was created
  // with; the layouts shown here replace that one.
  barState.firstActivation = false;
  fm_Main->SetNewButtonSize(layout.size);
  if (layout.vertical) {
    fm_Main->ShowBarVertical();
  } else {
    fm_Main->ShowBarHorizontal();
  }
  fm_Main->ResizeCells();
  // Each layout in the middle of the screen: the bar keeps its corner when
  // it turns, and a wide one would run off the screen's edge.
  const int left = (GetSystemMetrics(SM_CXSCREEN) - fm_Main->Width()) / 2;
  const int top = (GetSystemMetrics(SM_CYSCREEN) - fm_Main->Height()) / 2;
  fm_Main->SetBounds(left, top, fm_Main->Width(), fm_Main->Height());
  fm_Main->Refresh();
}

// Windows as it is, but with the high-contrast setting on while a file
// exists.
class HighContrastPlatform final : public platform::win32::Win32Platform {
 public:
  explicit HighContrastPlatform(std::filesystem::path flag) : flag_(std::move(flag)) {}
  bool HighContrastOn() override { return std::filesystem::exists(flag_); }

 private:
  std::filesystem::path flag_;
};

// Steps through the tour, one layout per handshake with the caller.
class Tour {
 public:
  Tour(std::filesystem::path directory, ui::TApplication& application)
      : directory_(std::move(directory)), application_(application) {
    timer_ = new ui::TTimer(fm_Main);
    timer_->SetInterval(50);
    timer_->OnTimer = [this](ui::TObject*) { Tick(); };
  }

 private:
  void Tick() {
    if (!announced_) {
      Announce();
      return;
    }
    if (!std::filesystem::exists(directory_ / ("next-" + std::to_string(step_ + 1)))) return;
    if (++step_ == kTourLength) {
      timer_->SetEnabled(false);
      application_.Terminate();
      return;
    }
    Apply(kTour[step_]);
    announced_ = false;
  }

  void Announce() {
    RECT r{};
    GetWindowRect(fm_Main->Handle(), &r);
    const std::filesystem::path ready = directory_ / ("ready-" + std::to_string(step_ + 1));
    const std::filesystem::path partial = ready.string() + ".part";
    {
      std::ofstream out(partial);
      out << int{kTour[step_].size} << (kTour[step_].vertical ? " v " : " h ") << r.left << ' '
          << r.top << ' ' << (r.right - r.left) << ' ' << (r.bottom - r.top) << '\n';
    }
    std::filesystem::rename(partial, ready);
    announced_ = true;
  }

  std::filesystem::path directory_;
  ui::TApplication& application_;
  ui::TTimer* timer_ = nullptr;
  int step_ = 0;
  bool announced_ = false;
};

}  // namespace

int wmain(int argc, wchar_t** argv) {
  Layout layout{24, true};
  std::filesystem::path tourDirectory;
  std::filesystem::path highContrastFlag;
  for (int i = 1; i < argc; ++i) {
    const std::wstring arg = argv[i];
    if (arg == L"--size" && i + 1 < argc) {
      layout.size = static_cast<std::uint8_t>(std::wcstoul(argv[++i], nullptr, 10));
    } else if (arg == L"--horizontal") {
      layout.vertical = false;
    } else if (arg == L"--high-contrast-while" && i + 1 < argc) {
      highContrastFlag = argv[++i];
    } else if (arg == L"--tour" && i + 1 < argc) {
      tourDirectory = argv[++i];
    } else {
      std::fwprintf(
          stderr,
          L"usage: quorbel_layout_host [--size N] [--horizontal] [--high-contrast-while FILE] "
          L"[--tour DIR]\n");
      return 2;
    }
  }

  ui::win32::Win32Backend backend;
  platform::win32::Win32Platform plain;
  HighContrastPlatform contrast(highContrastFlag);
  platform::win32::Win32Platform& os = highContrastFlag.empty() ? plain : contrast;
  platform::win32::Win32Shell shell;
  platform::win32::Win32OleSystem ole;
  StartOleForDrags(ole);
  {
    ui::TApplication application(backend);
    StartQuorbel(application, os, shell, ole);
    // The bar alone: its start-up About window counts as shown.
    barState.aboutShown = true;
    if (tourDirectory.empty()) {
      Apply(layout);
      application.Run();
    } else {
      Apply(kTour[0]);
      Tour tour(tourDirectory, application);
      application.Run();
    }
  }
  fAbout = nullptr;
  fm_Main = nullptr;
  ReleaseBarTexts();
  EndOleForDrags(ole);
  return 0;
}
