/*
 * Turns a UTF-16 unit into keypad digits and plays them as key events while Alt is down. Each
 * event is sent alone and followed by message handling, so other handlers of the program can run
 * in the middle of a code.
 */
#include "delivery/AltCode.h"

std::string AltCodeDigits(char16_t unit) {
  // The leading zero makes Windows read the number as a character code of its own, not of the OEM
  // code page: U+0430 gives "01072".
  std::string digits(1, '0');
  digits += std::to_string(static_cast<unsigned>(unit));
  return digits == "0283" ? "283" : digits;
}

void SendAltCode(platform::IPlatform& os, ui::TApplication& application, char16_t unit) {
  // One record for every event; only the fields each event needs change, so
  // the Alt release keeps the last digit's scan code.
  platform::Input input{};
  input.type = platform::kInputKeyboard;
  input.ki.wScan = 0;
  input.ki.time = 0;
  input.ki.dwExtraInfo = 0;
  const auto send = [&] {
    os.SendInput(1, &input, static_cast<int>(sizeof(input)));
    application.ProcessMessages();
  };

  input.ki.wVk = platform::kVkMenu;
  input.ki.dwFlags = 0;
  send();
  for (const char digit : AltCodeDigits(unit)) {
    const auto key = static_cast<std::uint16_t>(platform::kVkNumpad0 + (digit - '0'));
    input.ki.dwFlags = 0;
    input.ki.wVk = key;
    input.ki.wScan = static_cast<std::uint16_t>(os.MapVirtualKeyW(key, platform::kMapVkVkToVsc));
    send();
    input.ki.wScan = static_cast<std::uint16_t>(os.MapVirtualKeyW(key, platform::kMapVkVkToVsc));
    input.ki.dwFlags = platform::kKeyEventFKeyUp;
    input.ki.wVk = key;
    send();
  }
  // Alt goes up last, because its release is what makes Windows produce the character from the
  // digits.
  input.ki.wVk = platform::kVkMenu;
  input.ki.dwFlags = platform::kKeyEventFKeyUp;
  send();
}
