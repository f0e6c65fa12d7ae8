// Random requests to the data object: any FORMATETC, stale media, null
// pointers, global allocations and locks that fail, the ANSI code pages
// 1251, 1252, 65001 and 932, a text that changes between requests and a
// hook that may be destroyed while the object lives. Every answer is
// checked, every block handed out is read against the text it must hold
// and freed as a drop target does, and the simulated system must end with
// no block left, none written past its end and no handle misused.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "dragsource/DragSource.h"
#include "dragsource/TextMedium.h"
#include "support/SimCodePage.h"
#include "support/SimOleSystem.h"

namespace {

// Plays the fuzzer's bytes as a series of operations on one data object and compares the answers
// with a model computed beside it. Run owns the simulated system, the text hook and one reference
// to the object. Some operations only change the conditions, such as the code page, failure
// switches, text or the hook's life, and these stay in force until changed again. The others make
// a request, for which Deserved predicts the result code and Expected the bytes. Serve frees the
// block it receives, so none is live between operations, and the destructor makes the final
// counts.
constexpr com::DWORD kBlockFlags = com::GMEM_MOVEABLE | com::GMEM_ZEROINIT | com::GMEM_DDESHARE;

// Serves its text as the bar's hook serves its character.
class TextHook : public DragHook {
 public:
  explicit TextHook(platform::IOleSystem& ole) : DragHook(nullptr, ole) {}
  com::HRESULT DoGetData(const com::FORMATETC& formatetc, com::STGMEDIUM& medium) override {
    if (DoQueryGetData(formatetc) != com::S_OK) return com::DV_E_FORMATETC;
    // The text is read at request time, so a change made by Play shows in the next block.
    return BuildTextMedium(oleSystem_, formatetc.cfFormat, text, medium);
  }
  std::u16string text = u"x";
};

// Builds the bytes apart from BuildTextMedium, so the two can disagree. The default text u"x"
// takes four bytes as CF_UNICODETEXT and two as CF_TEXT, terminators included.
std::vector<std::uint8_t> Expected(int codePage, com::CLIPFORMAT format,
                                   const std::u16string& text) {
  std::vector<std::uint8_t> bytes;
  if (format == com::CF_UNICODETEXT) {
    // resize fills with zeros, so the last two bytes already are the terminator; an empty text
    // gives just those two.
    bytes.resize((text.size() + 1) * 2);
    std::memcpy(bytes.data(), text.data(), text.size() * 2);
  } else {
    const std::string ansi = headless::EncodeAnsi(codePage, text);
    bytes.assign(ansi.begin(), ansi.end());
    bytes.push_back(0);
  }
  return bytes;
}

class Run {
 public:
  explicit Run(FuzzedDataProvider& in) : in_(in), hook_(std::make_unique<TextHook>(ole_)) {
    // A new object starts with no reference, so this AddRef must answer 1; that reference is the
    // one the destructor gives back.
    data_ = new DragDataObject(hook_.get());
    FUZZ_CHECK(data_->AddRef() == 1);
  }

  // The body runs before the members are destroyed, so the object goes first, while the simulated
  // system can still be asked for its counts.
  ~Run() {
    FUZZ_CHECK(data_->Release() == 0);
    FUZZ_CHECK(ole_.LiveBlocks() == 0);
    FUZZ_CHECK(ole_.overruns == 0);
    FUZZ_CHECK(ole_.badHandles == 0);
  }

  void Play() {
    while (in_.remaining_bytes() > 0) {
      switch (in_.ConsumeIntegralInRange(0, 9)) {
        case 0:
          ole_.codePage = fuzz::PickCodePage(in_);
          break;
        case 1:
          // Each switch is drawn on its own, about one time in four, and lasts until this case
          // comes up again.
          ole_.failAllocations = in_.ConsumeIntegralInRange(0, 3) == 0;
          ole_.failLocks = in_.ConsumeIntegralInRange(0, 3) == 0;
          break;
        case 2:
          if (hook_) hook_->text = fuzz::PickText(in_, 8);
          break;
        case 3:
          QueryGetData();
          break;
        case 4:
        case 5:
          GetData();
          break;
        case 6:
          EnumFormatEtc();
          break;
        case 7:
          Unsupported();
          break;
        case 8:
          // The hook never comes back, so the draw is rare: an early loss would leave the rest of
          // the input testing only E_UNEXPECTED.
          if (in_.ConsumeIntegralInRange(0, 15) == 0) hook_.reset();
          break;
        default:
          StaleMediumIntoGetData();
          break;
      }
    }
  }

 private:
  // The answer the request deserves, given the hook and the text served.
  com::HRESULT Deserved(const com::FORMATETC& request) const {
    // The order of the tests is part of the expectation: a lost hook outranks a bad field, and a
    // wrong aspect or format outranks a wrong medium. The fields ptd and lindex play no part.
    if (!hook_) return com::E_UNEXPECTED;
    const bool text = request.cfFormat == com::CF_TEXT || request.cfFormat == com::CF_UNICODETEXT;
    if (request.dwAspect != com::DVASPECT_CONTENT || !text) return com::DV_E_FORMATETC;
    // tymed is a set of bits, so a request for 3 (TYMED_HGLOBAL with TYMED_FILE) passes and one
    // for 2 alone is refused.
    if ((request.tymed & com::TYMED_HGLOBAL) == 0) return com::DV_E_TYMED;
    return com::S_OK;
  }

  void QueryGetData() {
    if (in_.ConsumeIntegralInRange(0, 15) == 0) {
      FUZZ_CHECK(data_->QueryGetData(nullptr) == com::E_INVALIDARG);
      return;
    }
    com::FORMATETC request = fuzz::PickRequest(in_);
    // Kept to show that the query leaves the caller's request as it was.
    const com::FORMATETC asked = request;
    FUZZ_CHECK(data_->QueryGetData(&request) == Deserved(asked));
    FUZZ_CHECK(std::memcmp(&request, &asked, sizeof request) == 0);
  }

  void GetData() {
    com::FORMATETC request = fuzz::PickRequest(in_);
    Serve(request, Stale());
  }

  void StaleMediumIntoGetData() {
    com::STGMEDIUM medium = Stale();
    if (in_.ConsumeBool()) {
      FUZZ_CHECK(data_->GetData(nullptr, &medium) == com::E_INVALIDARG);
      // Even a refusal for a null request must empty the medium, so that a caller who releases it
      // does not free the leftovers.
      FUZZ_CHECK(medium.tymed == com::TYMED_NULL && medium.hGlobal == nullptr &&
                 medium.pUnkForRelease == nullptr);
    } else {
      com::FORMATETC request = fuzz::PickRequest(in_);
      FUZZ_CHECK(data_->GetData(&request, nullptr) == com::E_POINTER);
    }
  }

  // A medium holding leftovers that must not be read or freed.
  com::STGMEDIUM Stale() {
    // A braced list is evaluated from left to right, so the same input bytes land in the same
    // fields on a replay.
    return {in_.ConsumeIntegral<com::DWORD>(),
            reinterpret_cast<com::HGLOBAL>(std::uintptr_t{in_.ConsumeIntegral<std::uint32_t>()}),
            reinterpret_cast<com::IUnknown*>(std::uintptr_t{in_.ConsumeIntegral<std::uint32_t>()})};
  }

  void Serve(com::FORMATETC request, com::STGMEDIUM medium) {
    // Worked out before the call, from the hook and the request alone.
    const com::HRESULT deserved = Deserved(request);
    const bool cannotAllocate = ole_.failAllocations || ole_.failLocks;
    const com::HRESULT answer = data_->GetData(&request, &medium);
    // Tested before the failure switches: a request that deserves a refusal gets its own code even
    // while allocations fail.
    if (deserved != com::S_OK) {
      FUZZ_CHECK(answer == deserved);
      FUZZ_CHECK(medium.tymed == com::TYMED_NULL && medium.hGlobal == nullptr &&
                 medium.pUnkForRelease == nullptr);
      return;
    }
    if (cannotAllocate) {
      // A failed allocation or lock is answered as DV_E_FORMATETC, with no handle left behind. The
      // check leaves tymed out, since BuildTextMedium may have set it by then.
      FUZZ_CHECK(answer == com::DV_E_FORMATETC);
      FUZZ_CHECK(medium.hGlobal == nullptr && medium.pUnkForRelease == nullptr);
      return;
    }
    FUZZ_CHECK(answer == com::S_OK);
    // A null pUnkForRelease hands the block to the receiver, who must free it with GlobalFree.
    FUZZ_CHECK(medium.tymed == com::TYMED_HGLOBAL && medium.hGlobal != nullptr &&
               medium.pUnkForRelease == nullptr);
    FUZZ_CHECK(ole_.Flags(medium.hGlobal) == kBlockFlags);
    // The lock taken to write the text must have been given back.
    FUZZ_CHECK(ole_.LockCount(medium.hGlobal) == 0);
    // hook_ can be read here because Deserved answers S_OK only while it exists.
    FUZZ_CHECK(ole_.Contents(medium.hGlobal) ==
               Expected(ole_.codePage, request.cfFormat, hook_->text));
    ole_.GlobalFree(medium.hGlobal);
  }

  void EnumFormatEtc() {
    const com::DWORD direction = fuzz::PickSmallOrAny(in_);
    if (in_.ConsumeIntegralInRange(0, 15) == 0) {
      FUZZ_CHECK(data_->EnumFormatEtc(direction, nullptr) == com::E_POINTER);
      return;
    }
    // The out pointer starts non-null, so a refusal that forgets to clear it is caught.
    int stale = 0;
    com::IEnumFORMATETC* formats = reinterpret_cast<com::IEnumFORMATETC*>(&stale);
    const com::HRESULT answer = data_->EnumFormatEtc(direction, &formats);
    // The direction is judged before the hook: a direction other than DATADIR_GET gives E_NOTIMPL
    // even after the hook is gone.
    if (direction != com::DATADIR_GET) {
      FUZZ_CHECK(answer == com::E_NOTIMPL && formats == nullptr);
      return;
    }
    if (!hook_) {
      FUZZ_CHECK(answer == com::E_UNEXPECTED && formats == nullptr);
      return;
    }
    FUZZ_CHECK(answer == com::S_OK && formats != nullptr);
    com::FORMATETC entry{};
    com::ULONG fetched = 0;
    FUZZ_CHECK(formats->Next(1, &entry, &fetched) == com::S_OK && fetched == 1);
    FUZZ_CHECK(entry.cfFormat == com::CF_TEXT && entry.ptd == nullptr &&
               entry.dwAspect == com::DVASPECT_CONTENT && entry.lindex == -1 &&
               entry.tymed == com::TYMED_HGLOBAL);
    // The enumerated entry is served.
    Serve(entry, Stale());
    // The enumerator arrives with one reference, which belongs to the caller, so this release must
    // be the last.
    FUZZ_CHECK(formats->Release() == 0);
  }

  // The transfers the object does not offer answer the same whatever comes.
  void Unsupported() {
    com::FORMATETC request = fuzz::PickRequest(in_);
    com::FORMATETC* requestOrNull = in_.ConsumeBool() ? &request : nullptr;
    com::STGMEDIUM medium = Stale();
    const com::STGMEDIUM before = medium;
    FUZZ_CHECK(data_->GetDataHere(requestOrNull, &medium) == com::DV_E_FORMATETC);
    FUZZ_CHECK(data_->SetData(requestOrNull, &medium, in_.ConsumeIntegral<com::BOOL>()) ==
               com::DV_E_FORMATETC);
    FUZZ_CHECK(std::memcmp(&medium, &before, sizeof medium) == 0);
    // An arbitrary mark: a refused DAdvise must not write a connection.
    com::DWORD connection = 77;
    FUZZ_CHECK(data_->DAdvise(requestOrNull, in_.ConsumeIntegral<com::DWORD>(), nullptr,
                              &connection) == com::OLE_E_ADVISENOTSUPPORTED);
    FUZZ_CHECK(connection == 77);
    FUZZ_CHECK(data_->DUnadvise(in_.ConsumeIntegral<com::DWORD>()) ==
               com::OLE_E_ADVISENOTSUPPORTED);
    com::IEnumSTATDATA* advise = reinterpret_cast<com::IEnumSTATDATA*>(&connection);
    FUZZ_CHECK(data_->EnumDAdvise(in_.ConsumeBool() ? &advise : nullptr) ==
               com::OLE_E_ADVISENOTSUPPORTED);
    // Both outcomes are accepted, cleared or left alone, because the call may have been given no
    // pointer at all.
    FUZZ_CHECK(advise == nullptr || advise == reinterpret_cast<com::IEnumSTATDATA*>(&connection));
    com::FORMATETC out = request;
    FUZZ_CHECK(data_->GetCanonicalFormatEtc(requestOrNull, &out) ==
               (requestOrNull == nullptr ? com::E_INVALIDARG : com::E_NOTIMPL));
    // ptd must come back null even when the request's was not; the other fields compared must keep
    // the values out was given.
    FUZZ_CHECK(out.ptd == nullptr && out.cfFormat == request.cfFormat &&
               out.tymed == request.tymed && out.lindex == request.lindex);
    FUZZ_CHECK(data_->GetCanonicalFormatEtc(requestOrNull, nullptr) == com::E_POINTER);
    FUZZ_CHECK(ole_.LiveBlocks() == 0);
  }

  FuzzedDataProvider& in_;
  // Declared before hook_, which keeps a reference to it: members are built in this order and
  // destroyed in reverse.
  headless::SimOleSystem ole_;
  std::unique_ptr<TextHook> hook_;
  com::IDataObject* data_ = nullptr;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  // The temporary Run lives to the end of this statement, so its destructor's checks run right
  // after Play.
  Run(in).Play();
  return 0;
}
