// The program entry: the application, its title, the bar window, the message
// loop and the clean-up at the end.
#pragma once

#include "platform/OleSystem.h"
#include "platform/Platform.h"
#include "platform/Shell.h"
#include "ui/Backend.h"
#include "ui/TApplication.h"

// Initialises the application, sets its title and creates the bar window
// (fm_Main), then the About window (fAbout); the creation handlers run in full.
void StartQuorbel(ui::TApplication& application, platform::IPlatform& os, platform::IShell& shell,
                  platform::IOleSystem& ole);

// The whole run, unless another start runs in the session (which is handed
// the command line instead): start, message loop until terminated (OLE is
// started once the first window has been painted), forms destroyed, texts
// released, OLE ended. Returns the process exit code.
int RunQuorbel(ui::IBackend& backend, platform::IPlatform& os, platform::IShell& shell,
               platform::IOleSystem& ole);
