// The reference-counted object base of the OLE objects: IUnknown with a
// plain, single-threaded reference count.
#pragma once

#include <cstdint>

#include "base/ComTypes.h"
#include "ui/TForm.h"

// Answers IUnknown. The count is 0 after construction: the creator's first
// reference brings it to 1, and the release of the last one destroys the
// object. Derived classes that add an interface override GetInterface and
// route that interface's IUnknown methods to the ones here.
class TKxInterfacedObject : public com::IUnknown {
 public:
  TKxInterfacedObject() = default;
  TKxInterfacedObject(const TKxInterfacedObject&) = delete;
  TKxInterfacedObject& operator=(const TKxInterfacedObject&) = delete;
  virtual ~TKxInterfacedObject() = default;

  com::HRESULT KX_STDCALL QueryInterface(const com::IID& iid, void** object) override;
  com::ULONG KX_STDCALL AddRef() override;
  com::ULONG KX_STDCALL Release() override;

 protected:
  // This object's pointer for interface `iid`, looked up in the class and
  // then in its bases; null when none of them answers it.
  virtual void* GetInterface(const com::IID& iid);

 private:
  std::int32_t FRefCount = 0;
};

// Answers no further interface.
class TKxMonInterfacedObject : public TKxInterfacedObject {
 protected:
  // An object number that stays 0.
  std::int32_t FMyObjectId = 0;
};

// A monitor window for OLE objects; no part of the program creates one.
class Tfm_OLEMonitor : public ui::TForm {
 public:
  using ui::TForm::TForm;
};
