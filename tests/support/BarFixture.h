// A started bar on the headless backend and the simulated platform.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "about/AboutWindow.h"
#include "app/Program.h"
#include "bar/BarWindow.h"
#include "core/BarState.h"
#include "support/HeadlessBackend.h"
#include "support/RecordingShell.h"
#include "support/SimOleSystem.h"
#include "support/SimPlatform.h"
#include "ui/TApplication.h"

namespace headless {

class BarFixture : public ::testing::Test {
 protected:
  // A press on a cell is released over the bar, which takes no drop.
  explicit BarFixture(int pixelsPerInch = 96) : backend(pixelsPerInch), os(backend) {
    ole.dropTarget.dropEffect = com::DROPEFFECT_NONE;
  }

  void SetUp() override { barState = BarState{}; }
  void TearDown() override {
    application.reset();
    fAbout = nullptr;
    fm_Main = nullptr;
  }

  // Runs the program entry up to the message loop.
  Tfm_Main& Start() {
    application = std::make_unique<ui::TApplication>(backend);
    StartQuorbel(*application, os, shell, ole);
    return *fm_Main;
  }

  // Starts with the thread locale named `name` on an English system.
  Tfm_Main& StartWithLocaleName(const std::u16string& name) {
    os.locales = {{0x0401, u"XYZ", name}};
    os.threadLocale = 0x0401;
    return Start();
  }

  HeadlessBackend backend;
  SimPlatform os;
  RecordingShell shell;
  SimOleSystem ole;
  std::unique_ptr<ui::TApplication> application;
};

}  // namespace headless
