/*
 * Takes the program from start to exit code. A start that the running bar has taken over returns 0
 * before OLE or a window exists. Otherwise OLE starts, both forms are created and the message loop
 * runs.
 */
#include "core/Program.h"

#include "about/uAbout.h"
#include "bar/QuorbelMain.h"
#include "core/BarState.h"
#include "core/SessionInstance.h"
#include "dragsource/KxDragSource.h"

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
  // OLE serves the drags and the word-processor probe from the first window on.
  KxDragSourceStartup(ole);
  {
    ui::TApplication application(backend);
    StartQuorbel(application, os, shell, ole);
    application.Run();
  }
  // The inner block has already destroyed the application, so these globals are cleared before the
  // texts and OLE go.
  fAbout = nullptr;
  fm_Main = nullptr;
  ReleaseBarTexts();
  KxDragSourceShutdown(ole);
  return 0;
}
