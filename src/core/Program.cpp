#include "core/Program.h"

#include "bar/QuorbelMain.h"
#include "core/BarState.h"

void StartQuorbel(ui::TApplication& application, platform::IPlatform& os) {
  application.Initialize();
  application.SetTitle(u"Quorbel - Russian");
  application.CreateForm(fm_Main, os);
}

int RunQuorbel(ui::IBackend& backend, platform::IPlatform& os) {
  {
    ui::TApplication application(backend);
    StartQuorbel(application, os);
    application.Run();
  }
  fm_Main = nullptr;
  ReleaseBarTexts();
  return 0;
}
