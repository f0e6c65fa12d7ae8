// The text medium under a hostile ANSI conversion: its answers to the size
// question and to the conversion disagree, claim more than the room given
// or nothing at all, and its bytes are whatever the input says; texts hold
// lone and paired surrogates and any other unit. Whatever the conversion
// does, the block is never written past its end, a block handed out holds
// a terminated text and belongs to the receiver, and a refusal leaves no
// block behind. The honest conversions of the four code pages are checked
// byte for byte.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "dragsource/TextMedium.h"
#include "support/SimCodePage.h"
#include "support/SimOleSystem.h"

namespace {

constexpr std::size_t kLargest = std::size_t(-1);

// The answers of one hostile conversion, drawn from the input call by call.
struct Hostile {
  FuzzedDataProvider& in;
  std::vector<std::size_t> answers;
  std::string written;  // what it really wrote the last time

  std::size_t operator()(std::u16string_view, char* out, std::size_t capacity) {
    std::size_t answer = 0;
    switch (in.ConsumeIntegralInRange(0, 5)) {
      case 0:
        answer = in.ConsumeIntegralInRange<std::size_t>(0, 16);
        break;
      case 1:
        answer = capacity;
        break;
      case 2:
        answer = capacity + in.ConsumeIntegralInRange<std::size_t>(1, 4);
        break;
      case 3:
        answer = kLargest - in.ConsumeIntegralInRange<std::size_t>(0, 2);
        break;
      case 4:
        answer = std::size_t{1} << in.ConsumeIntegralInRange(31, 40);
        break;
      default:
        answer = in.ConsumeIntegral<std::size_t>();
        break;
    }
    // It writes within the room it is given, as much as it likes of it.
    written.clear();
    if (capacity > 0) {
      written = in.ConsumeBytesAsString(in.ConsumeIntegralInRange<std::size_t>(0, capacity));
      std::memcpy(out, written.data(), written.size());
    }
    answers.push_back(answer);
    return answer;
  }
};

void CheckHonest(FuzzedDataProvider& in) {
  headless::SimOleSystem ole;
  ole.codePage = fuzz::PickCodePage(in);
  const com::CLIPFORMAT format = in.ConsumeBool() ? com::CF_TEXT : com::CF_UNICODETEXT;
  const std::u16string text = fuzz::PickText(in, 12);
  com::STGMEDIUM medium{};
  FUZZ_CHECK(BuildTextMedium(ole, format, text, medium) == com::S_OK);
  std::vector<std::uint8_t> expected;
  if (format == com::CF_UNICODETEXT) {
    expected.resize((text.size() + 1) * 2);
    std::memcpy(expected.data(), text.data(), text.size() * 2);
  } else {
    const std::string ansi = headless::EncodeAnsi(ole.codePage, text);
    expected.assign(ansi.begin(), ansi.end());
    expected.push_back(0);
  }
  FUZZ_CHECK(ole.Contents(medium.hGlobal) == expected);
  ole.GlobalFree(medium.hGlobal);
  FUZZ_CHECK(ole.LiveBlocks() == 0 && ole.overruns == 0 && ole.badHandles == 0);
}

void CheckHostile(FuzzedDataProvider& in) {
  headless::SimOleSystem ole;
  // Sizes past this are refused like those past the default limit; a low
  // limit spends the runs on the conversion's answers instead of on
  // filling blocks of megabytes.
  ole.largestBlock = std::size_t{1} << 16;
  Hostile hostile{in, {}, {}};
  ole.conversion = [&hostile](std::u16string_view text, char* out, std::size_t capacity) {
    return hostile(text, out, capacity);
  };
  ole.failLocks = in.ConsumeIntegralInRange(0, 7) == 0;
  // CF_TEXT, or a format that is no text at all.
  com::CLIPFORMAT format =
      in.ConsumeIntegralInRange(0, 7) == 0 ? in.ConsumeIntegral<com::CLIPFORMAT>() : com::CF_TEXT;
  if (format == com::CF_UNICODETEXT) format = 0;
  const std::u16string text = fuzz::PickText(in, 12);
  com::STGMEDIUM medium = {in.ConsumeIntegral<com::DWORD>(), nullptr, nullptr};
  const com::HRESULT answer = BuildTextMedium(ole, format, text, medium);
  FUZZ_CHECK(answer == com::S_OK || answer == com::DV_E_FORMATETC);
  FUZZ_CHECK(ole.overruns == 0 && ole.badHandles == 0);
  if (format != com::CF_TEXT) {
    FUZZ_CHECK(answer == com::DV_E_FORMATETC && hostile.answers.empty());
    return;
  }
  FUZZ_CHECK(medium.tymed == com::TYMED_HGLOBAL);
  if (answer != com::S_OK) {
    FUZZ_CHECK(medium.hGlobal == nullptr && ole.LiveBlocks() == 0);
    return;
  }
  // Room for the size first answered and a terminator; the text ends where
  // the conversion said it did, and holds what it wrote up to there.
  const std::vector<std::uint8_t> bytes = ole.Contents(medium.hGlobal);
  FUZZ_CHECK(!hostile.answers.empty() && bytes.size() == hostile.answers[0] + 1);
  const std::size_t end = hostile.answers.size() == 1 ? 0 : hostile.answers[1];
  FUZZ_CHECK(hostile.answers.size() <= 2 && end < bytes.size() && bytes[end] == 0);
  for (std::size_t i = 0; i < end; ++i) {
    const std::uint8_t wrote = i < hostile.written.size() ? hostile.written[i] : 0;
    FUZZ_CHECK(bytes[i] == wrote);
  }
  FUZZ_CHECK(medium.pUnkForRelease == nullptr && ole.LockCount(medium.hGlobal) == 0);
  ole.GlobalFree(medium.hGlobal);
  FUZZ_CHECK(ole.LiveBlocks() == 0 && ole.overruns == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  if (in.ConsumeBool()) {
    CheckHonest(in);
  } else {
    CheckHostile(in);
  }
  return 0;
}
