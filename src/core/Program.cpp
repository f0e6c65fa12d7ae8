#include "core/Program.h"

#include "about/uAbout.h"
#include "bar/QuorbelMain.h"
#include "core/BarState.h"

void StartQuorbel(ui::TApplication& application, platform::IPlatform& os, platform::IShell& shell) {
  application.Initialize();
  application.SetTitle(u"Quorbel - Russian");
  application.CreateForm(fm_Main, os);
  application.CreateForm(fAbout, os, shell);
}

int RunQuorbel(ui::IBackend& backend, platform::IPlatform& os, platform::IShell& shell) {
  {
    ui::TApplication application(backend);
    StartQuorbel(application, os, shell);
    application.Run();
  }
  fAbout = nullptr;
  fm_Main = nullptr;
  ReleaseBarTexts();
  return 0;
}
