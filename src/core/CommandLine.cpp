#include "core/CommandLine.h"

#include <string>

#include "core/StringRoutines.h"

namespace {

constexpr std::u16string_view kUnicodeSwitch = u"/unicode";
constexpr std::u16string_view kAlphabetSwitch = u"/alphabet=";

bool IsBlank(char16_t c) {
  return c == u' ' || c == u'\t';
}

// The program's name: up to the closing quote when it opens with one,
// otherwise up to the first blank.
std::size_t EndOfProgramName(std::u16string_view line) {
  if (!line.empty() && line.front() == u'"') {
    const std::size_t close = line.find(u'"', 1);
    return close == std::u16string_view::npos ? line.size() : close + 1;
  }
  std::size_t end = 0;
  while (end < line.size() && !IsBlank(line[end])) ++end;
  return end;
}

// The argument that begins at `at` (past any blanks), without its quotes;
// `at` moves past it.
std::u16string NextArgument(std::u16string_view line, std::size_t& at) {
  std::u16string argument;
  bool quoted = false;
  for (; at < line.size() && (quoted || !IsBlank(line[at])); ++at) {
    if (line[at] == u'"') {
      quoted = !quoted;
    } else {
      argument.push_back(line[at]);
    }
  }
  return argument;
}

}  // namespace

TCommandLine ReadCommandLine(std::u16string_view commandLine) {
  TCommandLine read;
  std::size_t at = EndOfProgramName(commandLine);
  while (at < commandLine.size()) {
    if (IsBlank(commandLine[at])) {
      ++at;
      continue;
    }
    const std::u16string argument = LowerAsciiLetters(NextArgument(commandLine, at));
    if (argument == kUnicodeSwitch) {
      read.unicode = true;
    } else if (argument.starts_with(kAlphabetSwitch)) {
      const std::u16string_view tag = std::u16string_view(argument).substr(kAlphabetSwitch.size());
      if (const TAlphabet* alphabet = FindAlphabet(tag)) read.alphabet = alphabet;
    }
  }
  return read;
}
