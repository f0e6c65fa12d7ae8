// fake_word_server.exe VERSION LOG DELAY -Embedding: a COM local server
// that stands in for Microsoft Word's automation object. Registered for the
// ProgID "Word.Application" with this command line (COM adds -Embedding),
// it serves one object through IDispatch whose "Version" property answers
// VERSION as text DELAY milliseconds after it is asked (never when DELAY is
// "never"; the server ends without an answer when it is "crash"), and whose
// "Quit" method only gets written down. Its start with its process id, every
// call of a member and its end, which comes when its object has been
// released, go to the file LOG as lines (see FakeWord.h).

#include <windows.h>

#include <objbase.h>
#include <oleauto.h>

#include <cwchar>
#include <string>
#include <utility>
#include <vector>

#include "FakeWord.h"
#include "SpyProgram.h"

namespace {

namespace fakeword = quorbel::e2e::fakeword;
namespace spy = quorbel::e2e::spy;

constexpr DISPID kVersionId = 1;
constexpr DISPID kQuitId = 2;

bool Named(const wchar_t* name, const wchar_t* member) {
  return CompareStringOrdinal(name, -1, member, -1, TRUE) == CSTR_EQUAL;
}

class Application final : public IDispatch {
 public:
  Application(std::wstring version, std::wstring delay)
      : version_(std::move(version)), delay_(std::move(delay)) {}
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (iid == IID_IUnknown || iid == IID_IDispatch) {
      *object = static_cast<IDispatch*>(this);
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override {
    // The one object of the server: its last release ends the server.
    const ULONG left = --references_;
    if (left == 0) PostQuitMessage(0);
    return left;
  }

  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    *count = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo** info) override {
    *info = nullptr;
    return E_NOTIMPL;
  }
  // The member's name comes first, then the names of its arguments, of
  // which these members have none. Names match without regard to case, as
  // in automation.
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID,
                                          DISPID* ids) override {
    for (UINT i = 0; i < count; ++i) ids[i] = DISPID_UNKNOWN;
    if (count != 1) return DISP_E_UNKNOWNNAME;
    if (Named(names[0], L"Version")) {
      ids[0] = kVersionId;
    } else if (Named(names[0], L"Quit")) {
      ids[0] = kQuitId;
    } else {
      return DISP_E_UNKNOWNNAME;
    }
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS*, VARIANT* result,
                                   EXCEPINFO*, UINT*) override {
    if (id == kVersionId) {
      spy::WriteLine(fakeword::kVersionLine);
      if (delay_ == fakeword::kNeverAnswer) Sleep(INFINITE);
      if (delay_ == fakeword::kCrash) ExitProcess(9);
      Sleep(static_cast<DWORD>(std::wcstoul(delay_.c_str(), nullptr, 10)));
      if (result == nullptr) return S_OK;
      V_VT(result) = VT_BSTR;
      V_BSTR(result) = SysAllocString(version_.c_str());
      return S_OK;
    }
    if (id == kQuitId) {
      spy::WriteLine(fakeword::kQuitLine);
      return S_OK;
    }
    return DISP_E_MEMBERNOTFOUND;
  }

 private:
  std::wstring version_;
  std::wstring delay_;
  ULONG references_ = 0;
};

class Factory final : public IClassFactory {
 public:
  explicit Factory(Application& application) : application_(application) {}

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (iid == IID_IUnknown || iid == IID_IClassFactory) {
      *object = static_cast<IClassFactory*>(this);
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  // The factory lives as long as the server's main function.
  ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }

  HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** object) override {
    *object = nullptr;
    if (outer != nullptr) return CLASS_E_NOAGGREGATION;
    return application_.QueryInterface(iid, object);
  }
  HRESULT STDMETHODCALLTYPE LockServer(BOOL) override { return S_OK; }

 private:
  Application& application_;
};

}  // namespace

int WINAPI wWinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, PWSTR /*commandLine*/,
                    int /*show*/) {
  const std::vector<std::wstring> arguments = spy::Arguments();
  if (arguments.size() < 3) return 2;
  const std::wstring& version = arguments[0];
  const std::wstring& delay = arguments[2];
  if (!spy::OpenLog(arguments[1].c_str(), true)) return 3;
  spy::WriteLine(
      (std::string(fakeword::kStartedLine) + " " + std::to_string(GetCurrentProcessId())).c_str());

  CLSID clsid{};
  if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) ||
      FAILED(CLSIDFromString(fakeword::kClsid, &clsid))) {
    return 4;
  }
  Application application(version, delay);
  Factory factory(application);
  DWORD registration = 0;
  if (FAILED(CoRegisterClassObject(clsid, &factory, CLSCTX_LOCAL_SERVER, REGCLS_SINGLEUSE,
                                   &registration))) {
    return 5;
  }
  spy::RunMessages();
  CoRevokeClassObject(registration);
  CoUninitialize();
  spy::WriteLine(fakeword::kEndedLine);
  CloseHandle(spy::logFile);
  return 0;
}
