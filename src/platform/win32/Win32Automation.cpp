// Late-bound automation through IDispatch.
#include <windows.h>
// After windows.h, which it needs.
#include <oleauto.h>

#include <string>
#include <utility>

#include "platform/win32/SystemFunctions.h"
#include "platform/win32/Win32Platform.h"

namespace platform::win32 {
namespace {

// Callers' kinds go to IDispatch::Invoke unchanged as its flags, so the values must match.
static_assert(kDispatchMethod == DISPATCH_METHOD && kDispatchPropertyGet == DISPATCH_PROPERTYGET);

// Turns a failed HRESULT into an exception; success codes other than S_OK pass as well.
void Check(HRESULT result, const char* what) {
  if (FAILED(result)) throw AutomationError(what);
}

// A call of OLE automation, or the answer for a function that cannot be
// had.
template <typename Function, typename... Arguments>
HRESULT Call(Function function, Arguments&&... arguments) {
  return function != nullptr ? function(std::forward<Arguments>(arguments)...) : kFunctionMissing;
}

// Clears its VARIANT at the end of the scope, which frees a string or releases an object held in
// it, also when Check throws. It cannot be copied, as two guards would clear the same content.
class VariantGuard {
 public:
  VariantGuard() = default;
  ~VariantGuard() { Call(Automation().variantClear, &value); }
  VariantGuard(const VariantGuard&) = delete;
  VariantGuard& operator=(const VariantGuard&) = delete;
  // Zeroed, as VariantInit leaves it: empty.
  VARIANT value{};
};

class DispatchObject final : public IAutomationObject {
 public:
  // Takes over the caller's reference without AddRef; the destructor gives it back. The pointer
  // must not be null.
  explicit DispatchObject(IDispatch* dispatch) : dispatch_(dispatch) {}
  ~DispatchObject() override { dispatch_->Release(); }
  DispatchObject(const DispatchObject&) = delete;
  DispatchObject& operator=(const DispatchObject&) = delete;

  // Resolves the name to an id, then calls that id without arguments. Without wantResult the
  // VARIANT stays empty, so the answer is std::monostate. Either step failing throws
  // AutomationError.
  AutomationValue Invoke(std::u16string_view member, std::uint16_t kind, bool wantResult) override {
    std::wstring name(member.begin(), member.end());
    LPOLESTR names[] = {name.data()};
    DISPID id = 0;
    const LCID locale = GetThreadLocale();
    Check(dispatch_->GetIDsOfNames(IID_NULL, names, 1, locale, &id), "unknown member");
    DISPPARAMS none{};
    VariantGuard result;
    Check(dispatch_->Invoke(id, IID_NULL, locale, kind, &none, wantResult ? &result.value : nullptr,
                            nullptr, nullptr),
          "the call failed");
    return ValueOf(result.value);
  }

 private:
  static AutomationValue ValueOf(VARIANT& value) {
    switch (V_VT(&value)) {
      case VT_EMPTY:
        return std::monostate{};
      case VT_BSTR: {
        const BSTR text = V_BSTR(&value);
        const auto length = Automation().sysStringLen;
        // A null BSTR is a valid way to write the empty string, so it is no error.
        if (length == nullptr || text == nullptr) return std::u16string();
        return std::u16string(reinterpret_cast<const char16_t*>(text), length(text));
      }
      // Other types are tried as a 32-bit integer: a VT_I2 of 7 comes back as 7. What cannot be
      // converted, or does not fit, is reported by its type alone.
      default: {
        VariantGuard number;
        // The conversion writes to a second VARIANT, so the original type is still there for
        // OtherValue.
        if (SUCCEEDED(Call(Automation().variantChangeTypeEx, &number.value, &value,
                           LOCALE_USER_DEFAULT, 0, VT_I4))) {
          return static_cast<std::int32_t>(V_I4(&number.value));
        }
        return OtherValue{V_VT(&value)};
      }
    }
  }

  IDispatch* dispatch_;
};

}  // namespace

// Needs COM initialised on the calling thread. The reference from CoCreateInstance passes to the
// DispatchObject; a failure on the way throws AutomationError.
std::unique_ptr<IAutomationObject> Win32Platform::CreateOleObject(std::u16string_view progId) {
  const std::wstring name(progId.begin(), progId.end());
  CLSID id{};
  Check(CLSIDFromProgID(name.c_str(), &id), "no class for the ProgID");
  IDispatch* dispatch = nullptr;
  Check(CoCreateInstance(id, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER, IID_IDispatch,
                         reinterpret_cast<void**>(&dispatch)),
        "the object cannot be created");
  return std::make_unique<DispatchObject>(dispatch);
}

// Reads the text by the user's locale settings, so "42" gives 42. Text that is no number, a value
// out of range and a missing function all throw AutomationError.
std::int32_t Win32Platform::VarI4FromStr(std::u16string_view text) {
  std::wstring value(text.begin(), text.end());
  LONG result = 0;
  Check(Call(Automation().varI4FromStr, value.data(), LOCALE_USER_DEFAULT, 0, &result),
        "not a number");
  return static_cast<std::int32_t>(result);
}

}  // namespace platform::win32
