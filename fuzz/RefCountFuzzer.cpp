// Reference counting of the drop source, the data object and the format
// enumerator through the pointers QueryInterface answers for IUnknown and
// for the object's own interface, against a model count: AddRef and Release
// answer the model's count, the answers to QueryInterface are one fixed
// pointer for the two ids and refusals that leave the count alone for every
// other, and the last release destroys the object (the leak checker sees
// one that stays, the address checker a use after the end).
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "FuzzCheck.h"
#include "dragsource/DragSource.h"
#include "support/SimOleSystem.h"

namespace {

struct Object {
  com::IUnknown* unknown;  // as QueryInterface answers IID_IUnknown
  com::IUnknown* own;      // the object's own interface, as an IUnknown
  const com::IID* ownIid;
  std::uint32_t count;  // the model's
};

com::IID PickIid(FuzzedDataProvider& in) {
  switch (in.ConsumeIntegralInRange(0, 5)) {
    case 0:
      return com::IID_IUnknown;
    case 1:
      return com::IID_IDropSource;
    case 2:
      return com::IID_IDataObject;
    case 3:
      return com::IID_IEnumFORMATETC;
    case 4: {
      // IUnknown's id but for one byte.
      com::IID near = com::IID_IUnknown;
      auto* bytes = reinterpret_cast<std::uint8_t*>(&near);
      bytes[in.ConsumeIntegralInRange<std::size_t>(0, sizeof near - 1)] ^=
          in.ConsumeIntegralInRange<std::uint8_t>(1, 255);
      return near;
    }
    default: {
      com::IID any{};
      const std::vector<std::uint8_t> bytes = in.ConsumeBytes<std::uint8_t>(sizeof any);
      if (!bytes.empty()) std::memcpy(&any, bytes.data(), bytes.size());
      return any;
    }
  }
}

// A new object of one of the three classes, with its first reference taken
// through its own interface.
Object Make(FuzzedDataProvider& in, DragHook* hook) {
  com::IUnknown* object = nullptr;
  const com::IID* iid = nullptr;
  switch (in.ConsumeIntegralInRange(0, 2)) {
    case 0:
      object = new DropSource(hook);
      iid = &com::IID_IDropSource;
      break;
    case 1:
      object = new DragDataObject(hook);
      iid = &com::IID_IDataObject;
      break;
    default:
      object = new DragFormatEnumerator(hook);
      iid = &com::IID_IEnumFORMATETC;
      break;
  }
  void* own = nullptr;
  FUZZ_CHECK(object->QueryInterface(*iid, &own) == com::S_OK && own != nullptr);
  void* unknown = nullptr;
  FUZZ_CHECK(static_cast<com::IUnknown*>(own)->QueryInterface(com::IID_IUnknown, &unknown) ==
             com::S_OK);
  FUZZ_CHECK(unknown == object && unknown == own);
  FUZZ_CHECK(static_cast<com::IUnknown*>(unknown)->Release() == 1);
  return {static_cast<com::IUnknown*>(unknown), static_cast<com::IUnknown*>(own), iid, 1};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  headless::SimOleSystem ole;
  auto hook = std::make_unique<DragHook>(nullptr, ole);
  std::vector<Object> objects;
  while (in.remaining_bytes() > 0) {
    const int op = in.ConsumeIntegralInRange(0, 6);
    if (op == 0 || objects.empty()) {
      if (objects.size() < 6) objects.push_back(Make(in, in.ConsumeBool() ? hook.get() : nullptr));
      continue;
    }
    const std::size_t i = in.ConsumeIntegralInRange<std::size_t>(0, objects.size() - 1);
    Object& o = objects[i];
    com::IUnknown* through = in.ConsumeBool() ? o.unknown : o.own;
    switch (op) {
      case 1:
        if (o.count < 1000) FUZZ_CHECK(through->AddRef() == ++o.count);
        break;
      case 2:
      case 3:
        FUZZ_CHECK(through->Release() == --o.count);
        if (o.count == 0) objects.erase(objects.begin() + static_cast<std::ptrdiff_t>(i));
        break;
      case 4: {
        const com::IID iid = PickIid(in);
        void* answer = &o;
        const com::HRESULT result = through->QueryInterface(iid, &answer);
        if (iid == com::IID_IUnknown || iid == *o.ownIid) {
          FUZZ_CHECK(result == com::S_OK);
          FUZZ_CHECK(answer == (iid == com::IID_IUnknown ? o.unknown : o.own));
          ++o.count;
          // The new reference is given back at once or kept on the count.
          if (in.ConsumeBool())
            FUZZ_CHECK(static_cast<com::IUnknown*>(answer)->Release() == --o.count);
        } else {
          FUZZ_CHECK(result == com::E_NOINTERFACE && answer == nullptr);
        }
        break;
      }
      case 5:
        FUZZ_CHECK(through->QueryInterface(PickIid(in), nullptr) == com::E_POINTER);
        break;
      default:
        if (in.ConsumeIntegralInRange(0, 7) == 0) hook.reset();
        break;
    }
  }
  // Whatever is left is released the way it was counted.
  for (Object& o : objects) {
    while (o.count > 0) FUZZ_CHECK(o.own->Release() == --o.count);
  }
  return 0;
}
