// The program's command line: the program's name, then arguments set apart
// by blanks. A double quote opens or closes a quoted run, in which blanks
// belong to the argument, and is itself dropped: "/alphabet=uk" and
// /alphabet="uk" are /alphabet=uk. A quote left open runs to the end.
#pragma once

#include <string_view>

#include "core/Alphabets.h"

struct TCommandLine {
  // /unicode: Unicode typing on for the run.
  bool unicode = false;
  // /alphabet=<tag>: the alphabet of that CLDR tag for the run; the last
  // such argument with a known tag counts, and null when there is none.
  const TAlphabet* alphabet = nullptr;
};

// The switches are read without regard to letter case, and so are the
// tags; any other argument is passed over. The program's name may be quoted
// and contain spaces (it ends at its closing quote), and is never read as a
// switch.
TCommandLine ReadCommandLine(std::u16string_view commandLine);
