// The program entry: the application, its title, the bar window, the message
// loop and the clean-up at the end.
#pragma once

#include "platform/Platform.h"
#include "ui/Backend.h"
#include "ui/TApplication.h"

// Initialises the application, sets its title and creates the bar window
// (fm_Main), whose creation handler runs in full.
void StartQuorbel(ui::TApplication& application, platform::IPlatform& os);

// The whole run: start, message loop until terminated, forms destroyed, texts
// released. Returns the process exit code.
int RunQuorbel(ui::IBackend& backend, platform::IPlatform& os);
