// One bar per user session: a later start hands its command line to the
// running bar and ends; the running bar comes forward and takes /unicode.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Program.h"
#include "support/BarFixture.h"

namespace {

using headless::BarFixture;
using Lines = std::vector<std::u16string>;

class SessionInstance : public BarFixture {};

TEST_F(SessionInstance, ALaterStartHandsItsCommandLineToTheRunningBarAndEnds) {
  os.sessionHeldElsewhere = true;
  os.commandLine = u"\"C:\\Program Files\\Quorbel\\quorbel.exe\" /unicode";
  os.runningWindow = os.desktop.Add(u"TQuorbelForm", u"Quorbel - Russian");
  EXPECT_EQ(RunQuorbel(backend, os, shell, ole), 0);
  EXPECT_EQ(os.handedOver, (Lines{os.commandLine}));
  EXPECT_EQ(fm_Main, nullptr);
  EXPECT_EQ(ole.oleInitializeCalls, 0);

  // Started while the running bar has published no window yet: it ends all
  // the same, handing nothing.
  os.runningWindow = nullptr;
  os.handedOver.clear();
  EXPECT_EQ(RunQuorbel(backend, os, shell, ole), 0);
  EXPECT_TRUE(os.handedOver.empty());
  EXPECT_EQ(fm_Main, nullptr);
}

TEST_F(SessionInstance, TheFirstStartPublishesItsBarWhenShown) {
  Tfm_Main& bar = Start();
  EXPECT_EQ(os.publishedWindow, nullptr);
  bar.Show();
  EXPECT_EQ(os.publishedWindow, bar.Handle());
}

TEST_F(SessionInstance, TheRunningBarComesForwardAndTakesUnicodeFromTheCommandLine) {
  Tfm_Main& bar = Start();
  bar.Show();
  os.desktop.bar = bar.Handle();
  const HWND notepad = os.desktop.Add(u"Notepad", u"a.txt - Notepad");
  os.desktop.foreground = notepad;

  // Text under another tag is not a command line.
  EXPECT_FALSE(bar.WMCopyData(platform::kCommandLineTag + 1, u"quorbel.exe /unicode"));
  EXPECT_EQ(os.desktop.foreground, notepad);
  EXPECT_FALSE(fm_Main->Delivery().TypeIntoEveryWindow());

  EXPECT_TRUE(bar.WMCopyData(platform::kCommandLineTag, u"quorbel.exe"));
  EXPECT_EQ(os.desktop.foreground, bar.Handle());
  EXPECT_EQ(fm_Main->Delivery().Target(), notepad);
  EXPECT_EQ(bar.FocusedCell(), 1);
  EXPECT_FALSE(fm_Main->Delivery().TypeIntoEveryWindow());

  EXPECT_TRUE(bar.WMCopyData(platform::kCommandLineTag, u"\"quorbel.exe\" /UNICODE"));
  EXPECT_TRUE(fm_Main->Delivery().TypeIntoEveryWindow());
  // For the run only: nothing is kept.
  EXPECT_TRUE(os.registry.empty());
}

}  // namespace
