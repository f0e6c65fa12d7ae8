// What the harnesses share: a check that ends the run as a finding, the
// records and ids they draw from, and the hook they drive the objects with.
#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/ComTypes.h"

// A broken expectation is a finding: libFuzzer saves the input that led to it.
#define FUZZ_CHECK(condition)                                                            \
  do {                                                                                   \
    if (!(condition)) {                                                                  \
      std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                      \
    }                                                                                    \
  } while (false)

namespace fuzz {

// One of the fields a caller may set, mostly near the values that matter.
inline com::CLIPFORMAT PickFormat(FuzzedDataProvider& in) {
  switch (in.ConsumeIntegralInRange(0, 3)) {
    case 0:
      return com::CF_TEXT;
    case 1:
      return com::CF_UNICODETEXT;
    default:
      return in.ConsumeIntegral<com::CLIPFORMAT>();
  }
}

inline com::DWORD PickSmallOrAny(FuzzedDataProvider& in) {
  return in.ConsumeBool() ? in.ConsumeIntegralInRange<com::DWORD>(0, 8)
                          : in.ConsumeIntegral<com::DWORD>();
}

// A request with any fields; the target device is an address nobody may read.
inline com::FORMATETC PickRequest(FuzzedDataProvider& in) {
  com::FORMATETC request{};
  request.cfFormat = PickFormat(in);
  request.ptd = in.ConsumeBool()
                    ? nullptr
                    : reinterpret_cast<com::DVTARGETDEVICE*>(std::uintptr_t{0xDEAD0000u} +
                                                             in.ConsumeIntegral<std::uint16_t>());
  request.dwAspect = PickSmallOrAny(in);
  request.lindex = in.ConsumeIntegral<com::LONG>();
  request.tymed = PickSmallOrAny(in);
  return request;
}

// UTF-16 text of up to `maxUnits` units: letters of the bar, ASCII, lone
// or paired surrogates, or any unit.
inline std::u16string PickText(FuzzedDataProvider& in, std::size_t maxUnits) {
  std::u16string text;
  const std::size_t units = in.ConsumeIntegralInRange<std::size_t>(0, maxUnits);
  for (std::size_t i = 0; i < units; ++i) {
    switch (in.ConsumeIntegralInRange(0, 4)) {
      case 0:
        text.push_back(static_cast<char16_t>(in.ConsumeIntegralInRange(0x0401, 0x0451)));
        break;
      case 1:
        text.push_back(static_cast<char16_t>(in.ConsumeIntegralInRange(0, 0x7F)));
        break;
      case 2:
        text.push_back(static_cast<char16_t>(in.ConsumeIntegralInRange(0xD800, 0xDFFF)));
        break;
      case 3:
        text.push_back(in.PickValueInArray({u'«', u'»', u'—', u'ё', u'Ё'}));
        break;
      default:
        text.push_back(in.ConsumeIntegral<char16_t>());
        break;
    }
  }
  return text;
}

inline int PickCodePage(FuzzedDataProvider& in) {
  return in.PickValueInArray({1251, 1252, 65001, 932});
}

}  // namespace fuzz
