// The program started up to its message loop on the headless backend, with
// a caption bar of a chosen height and a shell that records what it opens.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "about/AboutWindow.h"
#include "app/Program.h"
#include "bar/BarWindow.h"
#include "core/BarState.h"
#include "support/HeadlessBackend.h"
#include "support/RecordingShell.h"
#include "support/SimOleSystem.h"
#include "support/SimPlatform.h"
#include "ui/TApplication.h"

namespace about_test {

class CaptionPlatform : public headless::SimPlatform {
 public:
  using SimPlatform::SimPlatform;
  int GetSystemMetrics(int index) override {
    return index == platform::kSmCyCaption ? captionHeight : SimPlatform::GetSystemMetrics(index);
  }
  int captionHeight = kCaptionHeight;
};

class AboutFixture : public ::testing::Test {
 protected:
  explicit AboutFixture(int pixelsPerInch = 96) : backend(pixelsPerInch), os(backend) {}

  void SetUp() override { barState = BarState{}; }
  void TearDown() override {
    application.reset();
    fAbout = nullptr;
    fm_Main = nullptr;
  }

  // Runs the program entry up to the message loop, with the thread locale
  // named `localeName` on an English system.
  TfAbout& Start(const std::u16string& localeName = u"English (United States)") {
    os.locales = {{0x0401, u"XYZ", localeName}};
    os.threadLocale = 0x0401;
    application = std::make_unique<ui::TApplication>(backend);
    StartQuorbel(*application, os, shell, ole);
    return *fAbout;
  }

  // Shows the About window modally as the bar's first show does, with the
  // window system activating it first and then `steps`, one per message.
  void ShowSplash(std::initializer_list<std::function<void()>> steps) {
    Script(steps);
    fm_Main->Show();
  }

  // The steps of the next modal loop, after the activation of the About window.
  void Script(std::initializer_list<std::function<void()>> steps) {
    backend.modalInput = {[this] { application->FormActivated(*fAbout); }};
    backend.modalInput.insert(backend.modalInput.end(), steps);
  }

  bool Closing() const { return fAbout->ModalResult() != ui::mrNone; }

  headless::HeadlessBackend backend;
  CaptionPlatform os;
  headless::RecordingShell shell;
  headless::SimOleSystem ole;
  std::unique_ptr<ui::TApplication> application;
};

}  // namespace about_test
