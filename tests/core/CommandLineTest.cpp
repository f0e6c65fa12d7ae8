// The command line's switches, quotes and all, as a start reads them and as
// a later start hands them to the running bar.
#include <gtest/gtest.h>

#include <string>

#include "core/CommandLine.h"

namespace {

TEST(CommandLine, ReadsTheSwitchesWhateverTheirQuotes) {
  struct Case {
    std::u16string line;
    std::u16string_view alphabet;  // empty: none
    bool unicode;
  };
  const Case cases[] = {
      {u"quorbel.exe /alphabet=uk", u"uk", false},
      {u"quorbel.exe \"/alphabet=uk\"", u"uk", false},
      {u"quorbel.exe /alphabet=\"uk\"", u"uk", false},
      {u"quorbel.exe /alpha\"bet=u\"k", u"uk", false},
      {u"quorbel.exe /alphabet=uk\"\" /unicode", u"uk", true},
      {u"\"C:\\Program Files\\Quorbel\\quorbel.exe\" /ALPHABET=BG\t/Unicode", u"bg", true},
      {u"quorbel.exe /unicode /alphabet=kk", u"kk", true},
      // The last known tag counts; an unknown one changes nothing.
      {u"quorbel.exe /alphabet=uk /alphabet=kk", u"kk", false},
      {u"quorbel.exe /alphabet=kk /alphabet=zz", u"kk", false},
      {u"quorbel.exe /alphabet=", u"", false},
      {u"quorbel.exe /alphabet=ukr", u"", false},
      {u"quorbel.exe /alphabet= uk", u"", false},
      {u"quorbel.exe /alphabet:uk", u"", false},
      {u"quorbel.exe -alphabet=uk", u"", false},
      {u"quorbel.exe alphabet=uk", u"", false},
      {u"quorbel.exe /alphabet=uk-UA", u"", false},
      {u"quorbel.exe /alphabet=" + std::u16string(40000, u'u'), u"", false},
      // A quoted run is one argument, blanks and all; one left open runs to
      // the end.
      {u"quorbel.exe \"/alphabet=uk /unicode\"", u"", false},
      {u"quorbel.exe \"/unicode", u"", true},
      {u"quorbel.exe /alphabet=\"sr /unicode", u"", false},
      // The program's name is never a switch.
      {u"/alphabet=uk", u"", false},
      {u"\"C:\\dir /alphabet=uk\\quorbel.exe\"", u"", false},
      {u"\"C:\\unclosed /alphabet=uk /unicode", u"", false},
      {u"", u"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(
        std::string(c.line.begin(), c.line.begin() + std::min<std::size_t>(c.line.size(), 60)));
    const TCommandLine read = ReadCommandLine(c.line);
    EXPECT_EQ(read.unicode, c.unicode);
    if (c.alphabet.empty()) {
      EXPECT_EQ(read.alphabet, nullptr);
    } else {
      ASSERT_NE(read.alphabet, nullptr);
      EXPECT_EQ(read.alphabet->tag, c.alphabet);
      EXPECT_EQ(read.alphabet, FindAlphabet(c.alphabet));
    }
  }
}

}  // namespace
