/*
 * Checks how Word's version is read from the registry without starting Word. ReadRegisteredWord
 * follows the CurVer entry of Word.Application to a ProgID with a version number, and accepts it
 * only if that ProgID leads to a class with a server. The result is either a version or 0,
 * together with a flag telling whether the server is worth asking. The tests fill a simulated
 * registry with sound, damaged and incomplete entries.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "delivery/WordProbe.h"
#include "delivery/WordRegistration.h"
#include "support/HeadlessBackend.h"
#include "support/SimPlatform.h"

namespace {

constexpr char16_t kWordClass[] = u"{000209FF-0000-0000-C000-000000000046}";

class WordRegistration : public ::testing::Test {
 protected:
  // The ProgID names the class, and the class a local server.
  void RegisterServer(const std::u16string& progId) {
    // Two steps are stored because the lookup takes two: from the ProgID to its class, then from
    // the class to its server. Leaving out either makes the ProgID count for nothing.
    os.SetClassesText(progId + u"\\CLSID", kWordClass);
    os.SetClassesText(std::u16string(u"CLSID\\") + kWordClass + u"\\LocalServer32",
                      u"C:\\Office\\WINWORD.EXE /Automation");
  }
  // Takes the type and the raw bytes, so a test can store values that are no proper text.
  void SetCurVer(platform::RegistryValue value) {
    os.classes[u"Word.Application\\CurVer\\"] = std::move(value);
  }

  headless::HeadlessBackend backend;
  headless::SimPlatform os{backend};
};

// Low byte first, as Windows stores UTF-16, and without a closing null: "A" becomes 0x41, 0x00.
std::vector<std::uint8_t> Utf16(std::u16string_view text) {
  std::vector<std::uint8_t> bytes;
  for (const char16_t unit : text) {
    bytes.push_back(static_cast<std::uint8_t>(unit & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
  }
  return bytes;
}

// A registered Word names its version through CurVer and the ProgID of that
// version; the decision follows from the number as from the server's answer.
TEST_F(WordRegistration, TheVersionComesFromTheProgIdThatCurVerNames) {
  struct Case {
    std::u16string curVer;
    std::int32_t version;
    bool altCodes;
  };
  const Case cases[] = {
      {u"Word.Application.16", 16, true},  {u"Word.Application.12", 12, true},
      {u"Word.Application.9", 9, false},   {u"Word.Application.8", 8, false},
      {u"Word.Application.90", 90, false}, {u"word.APPLICATION.11", 11, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.curVer.begin(), c.curVer.end()));
    os.classes.clear();
    RegisterServer(u"Word.Application");
    // The ProgID with the version needs a server of its own, otherwise CurVer would point nowhere
    // and the version would be 0.
    RegisterServer(c.curVer);
    os.SetClassesText(u"Word.Application\\CurVer", c.curVer);
    const TRegisteredWord word = ReadRegisteredWord(os);
    EXPECT_EQ(word.version, c.version);
    // With a version found there is nothing left to ask the server.
    EXPECT_FALSE(word.askServer);
    EXPECT_EQ(WordTakesAltCodes(word.version), c.altCodes);
  }
  EXPECT_TRUE(os.automation.calls.empty()) << "no server is asked when the registry tells";
}

// A value as Windows stores it may lack its null or carry text after it.
TEST_F(WordRegistration, TheTextEndsAtItsFirstNullOrItsLastWholeCharacter) {
  RegisterServer(u"Word.Application.15");
  std::vector<std::uint8_t> bytes = Utf16(u"Word.Application.15");
  SetCurVer({platform::kRegSz, bytes});
  EXPECT_EQ(ReadRegisteredWord(os).version, 15);
  // Half a character at the end: the byte count is now odd, and the lone byte must be dropped, not
  // read as part of the number.
  bytes.push_back(0x41);
  SetCurVer({platform::kRegSz, bytes});
  EXPECT_EQ(ReadRegisteredWord(os).version, 15);
  // The length is given because the text has a null inside: 19 characters, the null, the two
  // characters of .0 and the closing null make 23. Reading past the first null would spoil the
  // number 15.
  bytes = Utf16(std::u16string(u"Word.Application.15\0.0", 23));
  SetCurVer({platform::kRegSz, bytes});
  EXPECT_EQ(ReadRegisteredWord(os).version, 15);
}

// Whatever names no version gives none; the server is then asked only when
// one is registered for "Word.Application" itself.
TEST_F(WordRegistration, AMissingOrMalformedVersionLeavesItToTheServerIfThereIsOne) {
  struct Case {
    const char* name;
    std::optional<platform::RegistryValue> curVer;
    bool versionedServer;  // the ProgID "Word.Application.16" names a server
  };
  // After the fixed name and its dot, only digits forming a number above zero that fits 32 bits
  // are a version: 9999999999 is too large, 16.0 and -9 hold other characters, and
  // Word.Applications.9 has another name in front. The last case is well formed and fails only
  // because its ProgID has no server.
  const Case cases[] = {
      {"no CurVer", std::nullopt, true},
      {"empty", platform::RegistryValue{platform::kRegSz, {}}, true},
      {"only a null", platform::RegistryValue{platform::kRegSz, {0, 0}}, true},
      {"a number, not a text", platform::RegistryValue{platform::kRegDword, {16, 0, 0, 0}}, true},
      {"no number", platform::RegistryValue{platform::kRegSz, Utf16(u"Word.Application")}, true},
      {"no number after the dot",
       platform::RegistryValue{platform::kRegSz, Utf16(u"Word.Application.")}, true},
      {"letters in the number",
       platform::RegistryValue{platform::kRegSz, Utf16(u"Word.Application.1x")}, true},
      {"a fraction", platform::RegistryValue{platform::kRegSz, Utf16(u"Word.Application.16.0")},
       true},
      {"a sign", platform::RegistryValue{platform::kRegSz, Utf16(u"Word.Application.-9")}, true},
      {"too long a number",
       platform::RegistryValue{platform::kRegSz, Utf16(u"Word.Application.9999999999")}, true},
      {"zero", platform::RegistryValue{platform::kRegSz, Utf16(u"Word.Application.0")}, true},
      {"another ProgID", platform::RegistryValue{platform::kRegSz, Utf16(u"Word.Applications.9")},
       true},
      {"a ProgID that points nowhere",
       platform::RegistryValue{platform::kRegSz, Utf16(u"Word.Application.16")}, false},
  };
  for (const Case& c : cases) {
    for (const bool serverRegistered : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (serverRegistered ? ", server" : ", no server"));
      os.classes.clear();
      if (serverRegistered) RegisterServer(u"Word.Application");
      if (c.versionedServer) {
        // With servers for 16 and 9 in place, a lenient reading of 16.0 or -9 could find one and
        // give a version, which the test would notice.
        RegisterServer(u"Word.Application.16");
        RegisterServer(u"Word.Application.9");
      }
      if (c.curVer) SetCurVer(*c.curVer);
      const TRegisteredWord word = ReadRegisteredWord(os);
      EXPECT_EQ(word.version, 0);
      EXPECT_TRUE(WordTakesAltCodes(word.version));
      // The flag follows only the server of Word.Application itself; one registered for
      // Word.Application.16 alone does not set it.
      EXPECT_EQ(word.askServer, serverRegistered);
    }
  }
}

// A ProgID counts only when its class has a server: an in-process one does.
TEST_F(WordRegistration, AClassWithoutAServerNamesNothing) {
  // Both ProgIDs lead to a class, but the class has no server entry, so neither the version nor
  // the question to the server survives.
  os.SetClassesText(u"Word.Application\\CLSID", kWordClass);
  os.SetClassesText(u"Word.Application.16\\CLSID", kWordClass);
  os.SetClassesText(u"Word.Application\\CurVer", u"Word.Application.16");
  TRegisteredWord word = ReadRegisteredWord(os);
  EXPECT_EQ(word.version, 0);
  EXPECT_FALSE(word.askServer);

  // Both ProgIDs share the class, so this single entry makes both valid, and the version 16 named
  // by CurVer now counts.
  os.SetClassesText(std::u16string(u"CLSID\\") + kWordClass + u"\\InprocServer32", u"word.dll");
  word = ReadRegisteredWord(os);
  EXPECT_EQ(word.version, 16);
  EXPECT_FALSE(word.askServer);
}

}  // namespace
