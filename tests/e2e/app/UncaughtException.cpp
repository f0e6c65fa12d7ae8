// A windowed program built as quorbel.exe is, with its handler for an
// exception that nothing catches, which it then throws.
#include <windows.h>

#include <stdexcept>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  throw std::runtime_error("nothing catches this");
}
