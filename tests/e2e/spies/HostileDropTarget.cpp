// hostile_drop_target.exe MODE CAPTION LOG: shows a window that takes dropped
// text the way a careless or hostile program might, through real OLE, and
// writes what it gets to the file LOG, a line each (see HostileDrop.h). It
// runs until its window is closed.
//
// abuse: on a drag's entry, and again on its drop, it makes a list of calls
// with null pointers, formats nobody offers, media the object does not keep,
// odd aspects and indices, and enumerators asked for too much; then it takes
// the text as the drop spy does, with a "Drop" line.
// keep: it takes the text of a drop, keeps the data object and a format
// enumerator from it, calls them once the drop is over, and calls them again
// whenever it is posted kCallKeptMessage.

#include <windows.h>

#include <ole2.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "DropTarget.h"
#include "HostileDrop.h"
#include "SpyLog.h"
#include "SpyProgram.h"

namespace {

namespace spy = quorbel::e2e::spy;

using namespace std::string_literals;

// The limit is checked between calls, so one call that blocks can run past it.
constexpr ULONGLONG kEndingCallsMs = 20000;
// An interface the data object has no reason to know.
constexpr IID kUnknownInterface = {
    0x6d1a2f0e, 0x41b7, 0x4c55, {0x9a, 0x3e, 0x1f, 0x2b, 0x8c, 0x77, 0x05, 0xd4}};

// The sign bit of the code decides the word: E_INVALIDARG gives "refused 0x80070057", while
// S_FALSE counts as a success and gives "ok 0x00000001".
std::string Answer(HRESULT result) {
  char code[16];
  std::snprintf(code, sizeof code, "0x%08lX", static_cast<unsigned long>(result));
  return (FAILED(result) ? "refused "s : "ok "s) + code;
}

// The answer to a request for data: the code of a failure, or the medium
// received (released again).
std::string MediumAnswer(HRESULT result, CLIPFORMAT format, STGMEDIUM& medium) {
  // After a failure the medium is neither read nor released, so the caller keeps whatever it had
  // put there.
  if (FAILED(result)) return Answer(result);
  char head[48];
  // The longest head, "text cf 65535 tymed 4294967295", has 30 characters and fits. Unicode text
  // (format 13) in global memory (medium 1) starts "text cf 13 tymed 1".
  std::snprintf(head, sizeof head, "text cf %u tymed %lu", static_cast<unsigned>(format),
                static_cast<unsigned long>(medium.tymed));
  std::string text = head;
  // Bytes are read from global memory alone; another medium, such as a stream, is reported by its
  // number without content.
  if (medium.tymed == TYMED_HGLOBAL) {
    text += ' ';
    text += spy::BytesOf(medium.hGlobal);
  }
  // Releasing frees the memory behind the handle, so it has to come after the bytes have been
  // copied into the text.
  ReleaseStgMedium(&medium);
  return text;
}

// The defaults make an ordinary request for the whole content in global memory, so a hostile call
// spells out just what it bends. The parameters stand in a different order from the fields of
// FORMATETC.
FORMATETC Format(CLIPFORMAT format, DWORD media = TYMED_HGLOBAL, DWORD aspect = DVASPECT_CONTENT,
                 LONG index = -1, DVTARGETDEVICE* device = nullptr) {
  return FORMATETC{format, device, aspect, index, media};
}

// The medium goes to MediumAnswer by reference, so it is read after GetData has filled it, in
// whatever order the arguments are evaluated. The format is a copy, which leaves the caller's own
// untouched.
std::string Get(IDataObject* data, FORMATETC format) {
  STGMEDIUM medium{};
  return MediumAnswer(data->GetData(&format, &medium), format.cfFormat, medium);
}

std::string Query(IDataObject* data, FORMATETC format) {
  return Answer(data->QueryGetData(&format));
}

// The zeroed medium has no pUnkForRelease, so ReleaseStgMedium frees the block itself. Whoever
// asks for the block has to release it.
STGMEDIUM SmallBlock() {
  STGMEDIUM medium{};
  medium.tymed = TYMED_HGLOBAL;
  medium.hGlobal = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 16);
  return medium;
}

// Asks for `count` formats, and frees what came.
HRESULT NextOf(IEnumFORMATETC* formats, ULONG count) {
  // At least one element, so that a request for 0 formats still passes a real array: that call
  // tests the count, not a null pointer.
  std::vector<FORMATETC> got(std::max<ULONG>(count, 1));
  ULONG fetched = 0;
  const HRESULT result = formats->Next(count, got.data(), &fetched);
  // The smaller number bounds the loop, so an enumerator that claims more than was asked for
  // cannot lead it past the array. Asked for 1000 and given 3, it frees three device pointers;
  // CoTaskMemFree accepts the null ones.
  for (ULONG i = 0; i < std::min<ULONG>(fetched, count); ++i) CoTaskMemFree(got[i].ptd);
  return result;
}

// Runs `use` on a new enumerator of the object's formats.
std::string WithEnumerator(IDataObject* data, const std::function<HRESULT(IEnumFORMATETC*)>& use) {
  IEnumFORMATETC* formats = nullptr;
  const HRESULT listed = data->EnumFormatEtc(DATADIR_GET, &formats);
  // A success code without an enumerator ends here too, as "no enumerator ok 0x00000000", so `use`
  // can rely on a pointer that is not null.
  if (FAILED(listed) || formats == nullptr) return "no enumerator " + Answer(listed);
  const HRESULT result = use(formats);
  // The enumerator goes away here, so `use` must not keep it without a reference of its own.
  formats->Release();
  return Answer(result);
}

// `make` performs the call and returns the ANSWER part of the line. `sound` is copied into the log
// and not compared with the answer here; that is left to the log's reader.
struct HostileCall {
  const char* name;
  const char* sound;  // see HostileDrop.h
  std::function<std::string(IDataObject*)> make;
};

// The list is built on first use and shared by both phases, so their lines come in the same order.
// The lambdas can use `device` and `unknownFormat` without capturing them because both are static.
const std::vector<HostileCall>& HostileCalls() {
  // The size is right and the offsets are zero, which means no driver, device or port name and no
  // DEVMODE follow.
  static DVTARGETDEVICE device{sizeof(DVTARGETDEVICE), 0, 0, 0, 0, {0}};
  // Registered formats have numbers from 0xC000 to 0xFFFF, so the cast to the 16-bit CLIPFORMAT
  // loses nothing.
  static const CLIPFORMAT unknownFormat =
      static_cast<CLIPFORMAT>(RegisterClipboardFormatW(L"Quorbel hostile format"));
  static const std::vector<HostileCall> calls = {
      {"GetData-null-format", "refuse",
       [](IDataObject* d) {
         // Zeroed, so that an object that answers success without filling it leaves nothing to
         // release. The format in such an answer is 0, as none was named.
         STGMEDIUM medium{};
         return MediumAnswer(d->GetData(nullptr, &medium), 0, medium);
       }},
      {"GetData-null-medium", "refuse",
       [](IDataObject* d) {
         FORMATETC format = Format(CF_UNICODETEXT);
         return Answer(d->GetData(&format, nullptr));
       }},
      {"GetData-stream-only", "refuse",
       [](IDataObject* d) { return Get(d, Format(CF_UNICODETEXT, TYMED_ISTREAM)); }},
      {"GetData-storage-or-file", "refuse",
       [](IDataObject* d) { return Get(d, Format(CF_TEXT, TYMED_ISTORAGE | TYMED_FILE)); }},
      {"GetData-no-medium", "refuse",
       [](IDataObject* d) { return Get(d, Format(CF_UNICODETEXT, TYMED_NULL)); }},
      {"GetData-every-medium", "text",
       [](IDataObject* d) { return Get(d, Format(CF_UNICODETEXT, 0xFFFFFFFF)); }},
      {"GetData-unknown-format", "refuse",
       [](IDataObject* d) { return Get(d, Format(unknownFormat)); }},
      {"GetData-format-0", "refuse", [](IDataObject* d) { return Get(d, Format(0)); }},
      {"GetData-format-FFFF", "refuse", [](IDataObject* d) { return Get(d, Format(0xFFFF)); }},
      {"GetData-aspect-icon", "refuse",
       [](IDataObject* d) { return Get(d, Format(CF_TEXT, TYMED_HGLOBAL, DVASPECT_ICON)); }},
      {"GetData-aspect-0", "refuse",
       [](IDataObject* d) { return Get(d, Format(CF_UNICODETEXT, TYMED_HGLOBAL, 0)); }},
      {"GetData-aspect-all-bits", "refuse",
       [](IDataObject* d) { return Get(d, Format(CF_UNICODETEXT, TYMED_HGLOBAL, 0xFFFFFFFF)); }},
      {"GetData-lindex-7", "text",
       [](IDataObject* d) {
         // The usual index is -1. Both the text and a failure code count as sound here.
         return Get(d, Format(CF_UNICODETEXT, TYMED_HGLOBAL, DVASPECT_CONTENT, 7));
       }},
      {"GetData-lindex-minus-2", "text",
       [](IDataObject* d) { return Get(d, Format(CF_TEXT, TYMED_HGLOBAL, DVASPECT_CONTENT, -2)); }},
      {"GetData-target-device", "text",
       [](IDataObject* d) {
         return Get(d, Format(CF_UNICODETEXT, TYMED_HGLOBAL, DVASPECT_CONTENT, -1, &device));
       }},
      {"GetDataHere", "refuse",
       [](IDataObject* d) {
         FORMATETC format = Format(CF_UNICODETEXT);
         STGMEDIUM medium = SmallBlock();
         const HRESULT result = d->GetDataHere(&format, &medium);
         // In GetDataHere the caller provides the medium, so it is released here whatever the
         // answer was.
         ReleaseStgMedium(&medium);
         return Answer(result);
       }},
      {"QueryGetData-null", "refuse",
       [](IDataObject* d) { return Answer(d->QueryGetData(nullptr)); }},
      {"QueryGetData-stream-only", "refuse",
       [](IDataObject* d) { return Query(d, Format(CF_UNICODETEXT, TYMED_ISTREAM)); }},
      {"QueryGetData-unknown-format", "refuse",
       [](IDataObject* d) { return Query(d, Format(unknownFormat)); }},
      {"QueryGetData-aspect-thumbnail", "refuse",
       [](IDataObject* d) { return Query(d, Format(CF_TEXT, TYMED_HGLOBAL, DVASPECT_THUMBNAIL)); }},
      {"QueryGetData-lindex-7", "any",
       [](IDataObject* d) {
         // A query brings back a code and no text, so its sound answer is "any" where the same
         // index in GetData has "text".
         return Query(d, Format(CF_TEXT, TYMED_HGLOBAL, DVASPECT_CONTENT, 7));
       }},
      {"GetCanonicalFormatEtc-null-in", "refuse",
       [](IDataObject* d) {
         // Zeroed, so that freeing its device pointer does nothing when the call leaves it alone.
         FORMATETC out{};
         const HRESULT result = d->GetCanonicalFormatEtc(nullptr, &out);
         CoTaskMemFree(out.ptd);
         return Answer(result);
       }},
      {"GetCanonicalFormatEtc-null-out", "refuse",
       [](IDataObject* d) {
         FORMATETC in = Format(CF_TEXT);
         return Answer(d->GetCanonicalFormatEtc(&in, nullptr));
       }},
      {"SetData-null-format", "refuse",
       [](IDataObject* d) {
         STGMEDIUM medium = SmallBlock();
         // FALSE leaves the medium with the caller even if the object accepts it, hence the
         // release that follows.
         const HRESULT result = d->SetData(nullptr, &medium, FALSE);
         ReleaseStgMedium(&medium);
         return Answer(result);
       }},
      {"SetData-text", "refuse",
       [](IDataObject* d) {
         FORMATETC format = Format(CF_UNICODETEXT);
         STGMEDIUM medium = SmallBlock();
         const HRESULT result = d->SetData(&format, &medium, FALSE);
         ReleaseStgMedium(&medium);
         return Answer(result);
       }},
      {"EnumFormatEtc-set-direction", "refuse",
       [](IDataObject* d) {
         IEnumFORMATETC* formats = nullptr;
         const HRESULT result = d->EnumFormatEtc(DATADIR_SET, &formats);
         if (formats != nullptr) formats->Release();
         return Answer(result);
       }},
      {"EnumFormatEtc-direction-7", "refuse",
       [](IDataObject* d) {
         IEnumFORMATETC* formats = nullptr;
         // 7 is neither DATADIR_GET (1) nor DATADIR_SET (2).
         const HRESULT result = d->EnumFormatEtc(7, &formats);
         if (formats != nullptr) formats->Release();
         return Answer(result);
       }},
      {"EnumFormatEtc-null-out", "refuse",
       [](IDataObject* d) { return Answer(d->EnumFormatEtc(DATADIR_GET, nullptr)); }},
      {"Next-none", "any",
       [](IDataObject* d) {
         return WithEnumerator(d, [](IEnumFORMATETC* e) { return NextOf(e, 0); });
       }},
      {"Next-thousand", "any",
       [](IDataObject* d) {
         return WithEnumerator(d, [](IEnumFORMATETC* e) { return NextOf(e, 1000); });
       }},
      {"Next-one-without-count", "any",
       [](IDataObject* d) {
         return WithEnumerator(d, [](IEnumFORMATETC* e) {
           FORMATETC format{};
           // The count may be left out when one element is asked for. S_OK is then the sign that
           // the format was filled in, and its device pointer is freed only in that case.
           const HRESULT result = e->Next(1, &format, nullptr);
           if (result == S_OK) CoTaskMemFree(format.ptd);
           return result;
         });
       }},
      {"Next-null-array", "refuse",
       [](IDataObject* d) {
         return WithEnumerator(d, [](IEnumFORMATETC* e) {
           ULONG fetched = 0;
           return e->Next(1, nullptr, &fetched);
         });
       }},
      {"Skip-all-then-next", "any",
       [](IDataObject* d) {
         return WithEnumerator(d, [](IEnumFORMATETC* e) {
           // The largest count there is, which would overflow a position that adds it unchecked.
           // The Next after it uses the enumerator from where this left it; the log gets the code
           // of Skip.
           const HRESULT skipped = e->Skip(0xFFFFFFFF);
           NextOf(e, 1);
           return skipped;
         });
       }},
      {"Clone-null", "refuse",
       [](IDataObject* d) {
         return WithEnumerator(d, [](IEnumFORMATETC* e) { return e->Clone(nullptr); });
       }},
      {"Clone-then-next", "any",
       [](IDataObject* d) {
         return WithEnumerator(d, [](IEnumFORMATETC* e) {
           IEnumFORMATETC* clone = nullptr;
           HRESULT result = e->Clone(&clone);
           if (SUCCEEDED(result) && clone != nullptr) {
             // The code of the clone's Next replaces that of Clone, which is logged only when
             // there is no clone to ask. WithEnumerator releases the original.
             result = NextOf(clone, 2);
             clone->Release();
           }
           return result;
         });
       }},
      {"DAdvise-null-sink", "refuse",
       [](IDataObject* d) {
         FORMATETC format = Format(CF_TEXT);
         DWORD connection = 0;
         return Answer(d->DAdvise(&format, ADVF_NODATA, nullptr, &connection));
       }},
      {"DUnadvise-unknown", "refuse", [](IDataObject* d) { return Answer(d->DUnadvise(4711)); }},
      {"EnumDAdvise", "refuse",
       [](IDataObject* d) {
         IEnumSTATDATA* advises = nullptr;
         const HRESULT result = d->EnumDAdvise(&advises);
         if (advises != nullptr) advises->Release();
         return Answer(result);
       }},
      {"QueryInterface-unknown", "refuse",
       [](IDataObject* d) {
         void* object = nullptr;
         const HRESULT result = d->QueryInterface(kUnknownInterface, &object);
         // An object that does hand out the interface has added a reference, which is given back
         // here.
         if (SUCCEEDED(result) && object != nullptr) static_cast<IUnknown*>(object)->Release();
         return Answer(result);
       }},
  };
  return calls;
}

void MakeHostileCalls(const char* phase, IDataObject* data) {
  for (const HostileCall& call : HostileCalls()) {
    // The call is made while its line is being put together, so the line appears after the call
    // returns. If a call hangs or ends the program, the log stops at the line of the call before
    // it.
    spy::WriteLine(std::string(spy::kCallLine) + " " + phase + " " + call.name + " " + call.sound +
                   " " + call.make(data));
  }
  // The count is the length of the list, so a reader can tell whether lines are missing.
  spy::WriteLine(std::string(spy::kCallsDoneLine) + " " + phase + " " +
                 std::to_string(HostileCalls().size()));
}

bool keeps = false;
HWND spyWindow = nullptr;
// Drop sets this pointer and keptFormats together, each with a reference of its own; CallKept
// after the last stage, or else wWinMain, gives them back. A keptData that is not null therefore
// implies a keptFormats that is not null.
IDataObject* keptData = nullptr;
IEnumFORMATETC* keptFormats = nullptr;

void WriteKept(const char* stage, const std::string& what) {
  spy::WriteLine(std::string(spy::kKeptLine) + " " + stage + " " + what);
}

// While the program ends, its answers change from the text to failures:
// each change is written down.
void CallWhileEnding(const char* stage) {
  const ULONGLONG until = GetTickCount64() + kEndingCallsMs;
  std::string last;
  unsigned calls = 0;
  // The loop calls at least once and stops at the first refusal. Answers of text, text and refused
  // write two GetData lines, since the empty `last` differs from the first answer, and then "calls
  // 3".
  do {
    const std::string answer = Get(keptData, Format(CF_UNICODETEXT));
    ++calls;
    if (answer != last) WriteKept(stage, "GetData " + answer);
    last = answer;
  } while (!last.starts_with("refused") && GetTickCount64() < until);
  WriteKept(stage, "calls " + std::to_string(calls));
}

void CallKept(WPARAM stage) {
  // The stage comes from a message and indexes the array of names, so a number above 2 is dropped
  // without a line. WPARAM is unsigned and needs no lower check.
  if (stage > spy::kAfterEnd) return;
  const char* name = spy::kKeptStageNames[stage];
  // No drop has been kept yet, or the objects have already been released. This stage then writes
  // no "done" line.
  if (keptData == nullptr) {
    WriteKept(name, "nothing");
    return;
  }
  if (stage == spy::kWhileEnding) {
    CallWhileEnding(name);
  } else {
    WriteKept(name, "GetData " + Get(keptData, Format(CF_UNICODETEXT)));
    WriteKept(name, "QueryGetData " + Query(keptData, Format(CF_TEXT)));
    WriteKept(name, "EnumFormatEtc " +
                        WithEnumerator(keptData, [](IEnumFORMATETC* e) { return NextOf(e, 1); }));
    // The enumerator keeps its position between stages. Without the reset, the next stage would
    // ask for the second format instead of the first.
    keptFormats->Reset();
    WriteKept(name, "Next " + Answer(NextOf(keptFormats, 1)));
  }
  WriteKept(name, "done");
  if (stage == spy::kAfterEnd) {
    keptFormats->Release();
    keptData->Release();
    // Cleared so that wWinMain does not release them a second time and a later message finds
    // nothing to call.
    keptFormats = nullptr;
    keptData = nullptr;
    spy::WriteLine(spy::kReleasedLine);
  }
}

// `keeps` chooses between the two behaviours, in entry and drop alike; DropTargetBase supplies the
// rest of the interface.
class HostileTarget final : public spy::DropTargetBase {
 public:
  HRESULT STDMETHODCALLTYPE DragEnter(IDataObject* data, DWORD, POINTL, DWORD* effect) override {
    if (data == nullptr || effect == nullptr) return E_INVALIDARG;
    spy::WriteLine(spy::kDragEnterLine);
    if (!keeps) MakeHostileCalls("enter", data);
    *effect = spy::CopyIfAllowed(*effect);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD, POINTL, DWORD* effect) override {
    if (data == nullptr || effect == nullptr) return E_INVALIDARG;
    *effect = spy::CopyIfAllowed(*effect);
    if (!keeps) {
      MakeHostileCalls("drop", data);
      // Taken after the hostile calls, so the line shows what the object still gives once it has
      // been through the whole list.
      spy::WriteLine(spy::DropLine(data, *effect));
      return S_OK;
    }
    spy::WriteLine(spy::DropLine(data, *effect));
    // The null check comes first, so a later drop does not overwrite the enumerator already held
    // and lose its reference. Such a drop gets its "Drop" line and nothing more.
    if (keptData == nullptr && SUCCEEDED(data->EnumFormatEtc(DATADIR_GET, &keptFormats)) &&
        keptFormats != nullptr) {
      keptData = data;
      // The object is lent for the length of Drop, so keeping it takes a reference. The enumerator
      // already came with one.
      keptData->AddRef();
      // Posted rather than called, so that the kept objects are used from the message loop after
      // Drop has returned.
      PostMessageW(spyWindow, spy::kCallKeptMessage, spy::kAfterDrop, 0);
    }
    return S_OK;
  }
};

LRESULT CALLBACK SpyProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case spy::kCallKeptMessage:
      CallKept(wParam);
      return 0;
    default:
      return spy::DropWindowProc(window, message, wParam, lParam);
  }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE /*previous*/, PWSTR /*commandLine*/,
                    int /*show*/) {
  const std::vector<std::wstring> arguments = spy::Arguments();
  if (arguments.size() != 3) return 2;
  const std::wstring& mode = arguments[0];
  if (mode != spy::kAbuseMode && mode != spy::kKeepMode) return 2;
  // Set before the window exists, because DragEnter and Drop read it.
  keeps = mode == spy::kKeepMode;
  // OLE drag and drop needs OleInitialize; CoInitializeEx would not be enough.
  if (!spy::OpenLog(arguments[2].c_str(), false) || FAILED(OleInitialize(nullptr))) return 3;
  HostileTarget target;
  spyWindow = spy::ShowDropWindow(instance, spy::kHostileTargetClass, arguments[1].c_str(), SpyProc,
                                  target);
  if (spyWindow == nullptr) return 4;
  spy::RunMessages();
  // This covers a window closed before the last stage. The references have to go before
  // OleUninitialize shuts down the COM library they depend on.
  if (keptFormats != nullptr) keptFormats->Release();
  if (keptData != nullptr) keptData->Release();
  OleUninitialize();
  CloseHandle(spy::logFile);
  return 0;
}
