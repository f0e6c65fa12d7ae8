#include "core/AlphabetSetting.h"

#include <optional>
#include <string>

#include "core/RegistryString.h"
#include "core/TypingSetting.h"

namespace {

// No tag is this long: a longer value is not read.
constexpr std::size_t kLongestValueBytes = 64;

}  // namespace

const TAlphabet& ReadKeptAlphabet(platform::IPlatform& os) {
  const std::optional<platform::RegistryValue> value =
      os.RegQueryValueExW(kSettingsKey, kAlphabetValue);
  if (!value || value->data.size() > kLongestValueBytes) return kDefaultAlphabet;
  const std::optional<std::u16string> tag = RegistryStringOf(*value);
  if (!tag) return kDefaultAlphabet;
  const TAlphabet* alphabet = FindAlphabet(*tag);
  return alphabet != nullptr ? *alphabet : kDefaultAlphabet;
}

bool StoreKeptAlphabet(platform::IPlatform& os, const TAlphabet& alphabet) {
  return os.RegSetStringValue(kSettingsKey, kAlphabetValue, alphabet.tag);
}
