// Native micro-benchmarks of the program's logic on the headless backend
// and the simulated platform: the whole creation sequence (of the Russian
// bar and of the longest, the Kazakh one), a switch of alphabet, turning
// the bar, one size step, and one GetData call of the drag's data object.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <utility>

#include "about/AboutWindow.h"
#include "app/Program.h"
#include "bar/BarWindow.h"
#include "core/BarState.h"
#include "dragsource/DragSource.h"
#include "support/HeadlessBackend.h"
#include "support/RecordingShell.h"
#include "support/SimOleSystem.h"
#include "support/SimPlatform.h"
#include "ui/TApplication.h"

namespace {

// A bar started up to its message loop, ended when the object goes.
struct StartedBar {
  explicit StartedBar(std::u16string commandLine = u"quorbel.exe") : os(backend) {
    os.commandLine = std::move(commandLine);
    barState = BarState{};
    application = std::make_unique<ui::TApplication>(backend);
    StartQuorbel(*application, os, shell, ole);
  }
  ~StartedBar() {
    application.reset();
    fAbout = nullptr;
    fm_Main = nullptr;
    ReleaseBarTexts();
  }

  headless::HeadlessBackend backend{96};
  headless::SimPlatform os;
  headless::RecordingShell shell;
  headless::SimOleSystem ole;
  std::unique_ptr<ui::TApplication> application;
};

void CreationSequence(benchmark::State& state) {
  for (auto _ : state) {
    StartedBar bar;
    benchmark::DoNotOptimize(fm_Main);
  }
}
BENCHMARK(CreationSequence);

void CreationSequenceOfTheKazakhBar(benchmark::State& state) {
  for (auto _ : state) {
    StartedBar bar(u"quorbel.exe /alphabet=kk");
    benchmark::DoNotOptimize(fm_Main);
  }
}
BENCHMARK(CreationSequenceOfTheKazakhBar);

// Russian to Kazakh or back, alternately: the cells built anew.
void AlphabetSwitch(benchmark::State& state) {
  StartedBar bar;
  const TAlphabet* alphabets[] = {FindAlphabet(u"kk"), FindAlphabet(u"ru")};
  std::size_t next = 0;
  for (auto _ : state) {
    fm_Main->SwitchAlphabet(*alphabets[next]);
    next = 1 - next;
  }
}
BENCHMARK(AlphabetSwitch);

// Vertical to horizontal or back, alternately.
void LayoutSwitch(benchmark::State& state) {
  StartedBar bar;
  bool horizontal = false;
  for (auto _ : state) {
    horizontal = !horizontal;
    if (horizontal) {
      fm_Main->ShowBarHorizontal();
    } else {
      fm_Main->ShowBarVertical();
    }
  }
}
BENCHMARK(LayoutSwitch);

// One size up or down, alternately, so that every step changes the size.
void SizeStep(benchmark::State& state) {
  StartedBar bar;
  bool up = false;
  for (auto _ : state) {
    up = !up;
    if (up) {
      fm_Main->IncreaseBarSize();
    } else {
      fm_Main->ReduceBarSize();
    }
  }
}
BENCHMARK(SizeStep);

// CF_UNICODETEXT of the default payload, the block freed by the receiver.
void GetData(benchmark::State& state) {
  headless::SimOleSystem ole;
  DragHook hook{nullptr, ole};
  auto* data = new DragDataObject(&hook);
  data->AddRef();
  com::FORMATETC request{com::CF_UNICODETEXT, nullptr, com::DVASPECT_CONTENT, -1,
                         com::TYMED_HGLOBAL};
  for (auto _ : state) {
    com::STGMEDIUM medium{};
    benchmark::DoNotOptimize(data->GetData(&request, &medium));
    ole.GlobalFree(medium.hGlobal);
  }
  data->Release();
}
BENCHMARK(GetData);

}  // namespace

BENCHMARK_MAIN();
