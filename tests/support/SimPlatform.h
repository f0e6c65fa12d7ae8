// A scripted operating system: a locale table, the window styles of the
// headless backend's windows, system metrics, and logs of style writes and
// of shown and hidden windows.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "support/HeadlessBackend.h"

namespace headless {

struct SimLocale {
  platform::LCID id;
  std::u16string abbreviation;
  std::u16string name;
};

struct ShowCall {
  HWND window;
  int command;
};

struct StyleWrite {
  HWND window;
  int index;
  std::int32_t value;
};

class SimPlatform : public platform::IPlatform {
 public:
  static constexpr int kCaptionHeight = HeadlessBackend::kCaptionHeight;

  explicit SimPlatform(HeadlessBackend& backend) : backend_(backend) {}

  // A few locales as an English system names them; the thread locale is US English.
  static std::vector<SimLocale> EnglishSystemLocales();

  platform::LCID threadLocale = 0x0409;
  std::vector<SimLocale> locales = EnglishSystemLocales();
  std::vector<StyleWrite> styleWrites;
  std::vector<ShowCall> showCalls;

  platform::LCID GetThreadLocale() override { return threadLocale; }
  std::vector<platform::LCID> EnumSupportedLocales() override;
  std::u16string GetLocaleInfoW(platform::LCID locale, platform::LCTYPE type) override;
  std::int32_t GetWindowLongW(HWND window, int index) override;
  std::int32_t SetWindowLongW(HWND window, int index, std::int32_t value) override;
  int GetSystemMetrics(int index) override;
  // Records the call and shows or hides the headless window.
  bool ShowWindow(HWND window, int command) override;
  // Basic Latin and Cyrillic letters, as a Russian or English locale maps them.
  std::u16string CharUpperBuffW(std::u16string text) override;
  std::u16string CharLowerBuffW(std::u16string text) override;

 private:
  HeadlessBackend& backend_;
};

}  // namespace headless
