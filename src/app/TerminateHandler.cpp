// What ends the program when an exception finds no handler. The C++ runtime's
// own handler prints the exception's type, demangled, to the standard error
// stream, which a windowed program does not have, and then aborts, which
// shows the C runtime's message box. It also brings the demangler and a
// formatted-output library into quorbel.exe, nearly a fifth of its size.
// This one ends the program at once with abort's exit code, and shows
// nothing.
#include <cstdlib>

namespace __gnu_cxx {

void __verbose_terminate_handler();

void __verbose_terminate_handler() {
  std::_Exit(3);
}

}  // namespace __gnu_cxx
