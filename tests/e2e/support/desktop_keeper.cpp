// desktop_keeper.exe STOP_FILE: holds the session's desktop until STOP_FILE
// exists, as the user's shell does on Windows. Wine closes its desktop about
// a second after the last program using it ends and starts it again, for
// hundreds of milliseconds, with the next program that needs it; without a
// holder, a start measured after a pause would pay for that and one measured
// right after another program would not, and a program started while the
// desktop restarts can fail to start at all.
#include <windows.h>

#include <cstdio>
#include <filesystem>

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: desktop_keeper STOP_FILE\n");
    return 64;
  }
  if (GetDesktopWindow() == nullptr) {
    std::printf("error no desktop\n");
    return 1;
  }
  std::printf("desktop_ready\n");
  std::fflush(stdout);
  const std::filesystem::path stop = argv[1];
  std::error_code ignored;
  while (!std::filesystem::exists(stop, ignored)) Sleep(50);
  return 0;
}
