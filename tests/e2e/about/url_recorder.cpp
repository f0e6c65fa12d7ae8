// Stands in for the web browser: registered as the opener of http and https
// addresses, it appends the address it is given, and a line break, to a file.
//
//   url_recorder LOG_FILE ADDRESS
#include <windows.h>

#include <cstdio>
#include <string>

int wmain(int argc, wchar_t** argv) {
  if (argc != 3) return 2;
  const int size = WideCharToMultiByte(CP_UTF8, 0, argv[2], -1, nullptr, 0, nullptr, nullptr);
  if (size <= 0) return 1;
  std::string line(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, argv[2], -1, line.data(), size, nullptr, nullptr);
  line.back() = '\n';
  FILE* log = _wfopen(argv[1], L"ab");
  if (log == nullptr) return 1;
  const bool written = std::fwrite(line.data(), 1, line.size(), log) == line.size();
  return std::fclose(log) == 0 && written ? 0 : 1;
}
