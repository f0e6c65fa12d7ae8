#include "app/Program.h"

#include "about/AboutWindow.h"
#include "bar/BarWindow.h"
#include "core/BarState.h"
#include "core/SessionInstance.h"
#include "dragsource/DragSource.h"
#include "ui/TTimer.h"

namespace {

// OLE serves the drags, which need the bar on the screen: it is started
// once the first window has been painted, so that the start does not wait
// for it. A timer's message comes only when no window of the thread waits
// to be painted. `started` tells the end whether to end OLE.
void StartOleAfterFirstPaint(ui::TApplication& application, platform::IOleSystem& ole,
                             bool& started) {
  auto* timer = new ui::TTimer(&application);
  timer->SetInterval(1);
  timer->OnTimer = [timer, &ole, &started](ui::TObject* /*sender*/) {
    timer->SetEnabled(false);
    StartOleForDrags(ole);
    started = true;
  };
}

}  // namespace

void StartQuorbel(ui::TApplication& application, platform::IPlatform& os, platform::IShell& shell,
                  platform::IOleSystem& ole) {
  application.Initialize();
  application.SetTitle(u"Quorbel - Russian");
  application.CreateForm(fm_Main, os, ole);
  application.CreateForm(fAbout, os, shell);
}

int RunQuorbel(ui::IBackend& backend, platform::IPlatform& os, platform::IShell& shell,
               platform::IOleSystem& ole) {
  if (HandedToRunningBar(os)) return 0;
  bool oleStarted = false;
  {
    ui::TApplication application(backend);
    StartQuorbel(application, os, shell, ole);
    StartOleAfterFirstPaint(application, ole, oleStarted);
    application.Run();
  }
  fAbout = nullptr;
  fm_Main = nullptr;
  ReleaseBarTexts();
  if (oleStarted) EndOleForDrags(ole);
  return 0;
}
