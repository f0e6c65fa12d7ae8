// Random sequences of Next, Skip, Reset, Clone and releases on the format
// enumerators of a hook whose count changes between calls (negative counts
// included) and that may be destroyed while they live, with counts up to
// 0xFFFFFFFF and null pointers; every answer, every entry written and every
// position is checked against a model of each enumerator.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "FuzzCheck.h"
#include "dragsource/DragSource.h"
#include "support/SimOleSystem.h"

namespace {

// Formats numbered by position; the count is whatever the run sets.
class CountingHook : public DragHook {
 public:
  explicit CountingHook(platform::IOleSystem& ole) : DragHook(nullptr, ole) {}
  std::int32_t GetFormatCount() override { return count; }
  void GetFormatEtc(std::int32_t Index, com::FORMATETC& FormatEtc) override {
    // Catches an enumerator that asks for a position outside the present count, for instance after
    // the count has dropped below its position.
    FUZZ_CHECK(Index >= 0 && Index < count);
    // The entry carries its own position twice: Index 3 gives format 1003 and lindex 3, so Next
    // can tell which one it received.
    FormatEtc = {static_cast<com::CLIPFORMAT>(1000 + Index), nullptr, com::DVASPECT_CONTENT, Index,
                 com::TYMED_HGLOBAL};
  }
  std::int32_t count = 1;
};

// Play never sets a count above this, which is what lets Next cap its array at the same size.
constexpr std::int32_t kMostFormats = 64;
constexpr std::size_t kMostEnumerators = 8;
// Fills the array before a call. Its format, 0xEEEE, lies far above the 1000 to 1063 that the hook
// can produce, so an overwritten entry shows.
const com::FORMATETC kUntouched = {0xEEEE, nullptr, 0xEE, 0x0E, 0xE};

// Pairs a real enumerator, on which the run holds exactly one reference, with the position it
// ought to have.
struct Enumerator {
  com::IEnumFORMATETC* object;
  std::int64_t position;  // the model's
};

class Run {
 public:
  explicit Run(FuzzedDataProvider& in) : in_(in), hook_(std::make_unique<CountingHook>(ole_)) {}

  ~Run() {
    for (const Enumerator& e : enumerators_) FUZZ_CHECK(e.object->Release() == 0);
    FUZZ_CHECK(ole_.LiveBlocks() == 0);
  }

  void Play() {
    Add(new DragFormatEnumerator(hook_.get()));
    // Pick and Release draw an index up to size() - 1, which would wrap on an empty list, so the
    // loop ends once the last enumerator is gone.
    while (in_.remaining_bytes() > 0 && !enumerators_.empty()) {
      switch (in_.ConsumeIntegralInRange(0, 8)) {
        case 0:
        case 1:
          Next(Pick());
          break;
        case 2:
          Skip(Pick());
          break;
        case 3: {
          Enumerator& e = Pick();
          // Reset must succeed even after the hook is destroyed.
          FUZZ_CHECK(e.object->Reset() == com::S_OK);
          e.position = 0;
          break;
        }
        case 4:
          Clone(Pick());
          break;
        case 5:
          Release();
          break;
        case 6: {
          // The remainder keeps the sign of the number divided, so the second draw gives -64 to
          // 64; -100, for example, becomes -35.
          const std::int32_t count = in_.ConsumeBool()
                                         ? in_.ConsumeIntegralInRange(-3, kMostFormats)
                                         : in_.ConsumeIntegral<std::int32_t>() % (kMostFormats + 1);
          if (hook_) hook_->count = count;
          break;
        }
        case 7:
          if (in_.ConsumeIntegralInRange(0, 15) == 0) hook_.reset();
          break;
        default:
          Identity(Pick());
          break;
      }
    }
  }

 private:
  // The reference is good only until the list grows or shrinks, so callers must not use it after a
  // push_back or erase.
  Enumerator& Pick() {
    return enumerators_[in_.ConsumeIntegralInRange<std::size_t>(0, enumerators_.size() - 1)];
  }

  // For a newly built object, whose count is still 0. A clone comes with its reference already
  // counted and is not passed through here.
  void Add(com::IEnumFORMATETC* object) {
    FUZZ_CHECK(object->AddRef() == 1);
    enumerators_.push_back({object, 0});
  }

  std::int64_t Count() const { return hook_ ? hook_->count : 0; }

  void Next(Enumerator& e) {
    const std::uint32_t requested = in_.ConsumeBool() ? in_.ConsumeIntegralInRange(0u, 4u)
                                                      : in_.ConsumeIntegral<std::uint32_t>();
    const bool noArray = in_.ConsumeIntegralInRange(0, 15) == 0;
    const bool noCount = in_.ConsumeIntegralInRange(0, 3) == 0;
    // The caller's array holds what it asks for; no hook count exceeds it.
    const std::size_t size = std::min<std::size_t>(requested, kMostFormats);
    std::unique_ptr<com::FORMATETC[]> entries(new com::FORMATETC[size]);
    std::fill_n(entries.get(), size, kUntouched);
    // A mark that must survive a refused call.
    com::ULONG fetched = 0xABCD;
    const com::HRESULT answer =
        e.object->Next(requested, noArray ? nullptr : entries.get(), noCount ? nullptr : &fetched);

    com::HRESULT expected = com::S_OK;
    std::int64_t delivered = 0;
    // The refusals rank in this order: a null array, then a missing count for more than one entry,
    // then a lost hook. Asking for one entry or none without a count is allowed.
    if (noArray) {
      expected = com::E_POINTER;
    } else if (noCount && requested > 1) {
      expected = com::E_INVALIDARG;
    } else if (!hook_) {
      expected = com::E_UNEXPECTED;
    } else {
      // With count 5 and position 3, a request for 4 delivers 2 and answers S_FALSE. With the
      // count lowered to 2 and position 5, the difference of -3 is clamped to 0. A request for 0
      // is met in full and answers S_OK.
      delivered = std::clamp<std::int64_t>(Count() - e.position, 0, requested);
      expected = delivered == requested ? com::S_OK : com::S_FALSE;
    }
    FUZZ_CHECK(answer == expected);
    const bool wrote = answer == com::S_OK || answer == com::S_FALSE;
    FUZZ_CHECK(fetched == (wrote && !noCount ? static_cast<com::ULONG>(delivered) : 0xABCDu));
    for (std::size_t i = 0; i < size; ++i) {
      const com::FORMATETC& entry = entries[i];
      if (static_cast<std::int64_t>(i) < delivered) {
        FUZZ_CHECK(entry.lindex == e.position + static_cast<std::int64_t>(i));
        FUZZ_CHECK(entry.cfFormat == 1000 + entry.lindex);
      } else {
        // Entries past those delivered must still hold the filling.
        FUZZ_CHECK(entry.cfFormat == kUntouched.cfFormat && entry.lindex == kUntouched.lindex);
      }
    }
    // A refusal delivers 0, so the position stays.
    e.position += delivered;
  }

  void Skip(Enumerator& e) {
    const std::uint32_t count = in_.ConsumeBool() ? in_.ConsumeIntegralInRange(0u, 4u)
                                                  : in_.ConsumeIntegral<std::uint32_t>();
    const com::HRESULT answer = e.object->Skip(count);
    if (!hook_) {
      FUZZ_CHECK(answer == com::E_UNEXPECTED);
      return;
    }
    // Added in 64 bits, so that a skip of 0xFFFFFFFF goes past the end instead of wrapping round.
    const std::int64_t position = e.position + count;
    // With count 5 and position 3, skipping 2 lands exactly on the end and is S_OK; skipping 3 is
    // S_FALSE.
    if (Count() >= position) {
      FUZZ_CHECK(answer == com::S_OK);
      e.position = position;
    } else {
      FUZZ_CHECK(answer == com::S_FALSE);
      // A skip that falls short stops at the count, which may move the position back: at 5 with
      // the count lowered to 2, even a skip of 0 ends at 2. A negative count stops it at 0.
      e.position = std::max<std::int64_t>(Count(), 0);
    }
  }

  void Clone(Enumerator& e) {
    if (in_.ConsumeIntegralInRange(0, 7) == 0) {
      FUZZ_CHECK(e.object->Clone(nullptr) == com::E_POINTER);
      return;
    }
    // Starts as the original's pointer, so that a success must replace it and a refusal must clear
    // it.
    com::IEnumFORMATETC* clone = e.object;
    const com::HRESULT answer = e.object->Clone(&clone);
    if (!hook_) {
      FUZZ_CHECK(answer == com::E_UNEXPECTED && clone == nullptr);
      return;
    }
    FUZZ_CHECK(answer == com::S_OK && clone != nullptr && clone != e.object);
    // The clone arrives with one reference, so AddRef answers 2 and the matching Release 1.
    FUZZ_CHECK(clone->AddRef() == 2 && clone->Release() == 1);
    if (enumerators_.size() == kMostEnumerators) {
      FUZZ_CHECK(clone->Release() == 0);
      return;
    }
    enumerators_.push_back({clone, 0});
  }

  void Release() {
    const std::size_t i = in_.ConsumeIntegralInRange<std::size_t>(0, enumerators_.size() - 1);
    FUZZ_CHECK(enumerators_[i].object->Release() == 0);
    enumerators_.erase(enumerators_.begin() + static_cast<std::ptrdiff_t>(i));
  }

  // IUnknown and its own interface answer with the one pointer and leave the
  // count as it was once the references are given back.
  void Identity(Enumerator& e) {
    void* own = nullptr;
    void* unknown = nullptr;
    FUZZ_CHECK(e.object->QueryInterface(com::IID_IEnumFORMATETC, &own) == com::S_OK);
    FUZZ_CHECK(own == e.object);
    FUZZ_CHECK(e.object->QueryInterface(com::IID_IUnknown, &unknown) == com::S_OK);
    FUZZ_CHECK(unknown == own);
    // Starts non-null to prove that a refused query clears it.
    void* refused = &e;
    FUZZ_CHECK(e.object->QueryInterface(com::IID_IDataObject, &refused) == com::E_NOINTERFACE);
    FUZZ_CHECK(refused == nullptr);
    // The list's reference and the two from the successful queries make 3, so the releases answer
    // 2 and then 1; the refused query must have added none.
    FUZZ_CHECK(static_cast<com::IUnknown*>(unknown)->Release() == 2);
    FUZZ_CHECK(static_cast<com::IUnknown*>(own)->Release() == 1);
  }

  FuzzedDataProvider& in_;
  headless::SimOleSystem ole_;
  // Null once Play destroys it, while the enumerators live on and must then answer without it.
  std::unique_ptr<CountingHook> hook_;
  std::vector<Enumerator> enumerators_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  Run(in).Play();
  return 0;
}
