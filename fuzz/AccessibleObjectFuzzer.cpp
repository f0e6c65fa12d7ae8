// The accessible object driven the way a careless or hostile screen reader
// may drive it: any method, child ids of any type and value, null or real
// out-pointers, a tree that throws, references taken and given back through
// its interfaces, and its window going away at any point. Every answer is
// checked against a model: the count, the refusals COM's rules ask for,
// CO_E_OBJNOTCONNECTED once the window is gone, and every string handed
// out freed by the caller with none left over and none freed twice.
#include <cstdint>
#include <cstring>
#include <memory>

#include "FuzzCheck.h"
#include "accessible/AccessibleObject.h"
#include "support/FakeAccessibleTree.h"
#include "support/SimAccessibility.h"

namespace {

using headless::FakeAccessibleTree;
using headless::SimAccessibility;

// Four draws in six fall through to the default, where ids run from -2 to 5. With the model's
// three children, 0 to 3 name an element and -2, -1, 4 and 5 do not, so both sides of each limit
// come up often. The other two cases reach the extremes of LONG and variants that are not VT_I4.
com::VARIANT PickChild(FuzzedDataProvider& in) {
  com::VARIANT id{};
  switch (in.ConsumeIntegralInRange(0, 5)) {
    case 0:
      // The type and the 64-bit value are drawn apart, so the id may claim a pointer type with a
      // meaningless pointer in it. An answer must therefore rest on vt before the value is used.
      id.vt = in.ConsumeIntegral<com::VARTYPE>();
      id.llVal = in.ConsumeIntegral<std::int64_t>();
      break;
    case 1:
      id.vt = com::VT_I4;
      id.lVal = in.ConsumeIntegral<com::LONG>();
      break;
    default:
      id.vt = com::VT_I4;
      id.lVal = in.ConsumeIntegralInRange<com::LONG>(-2, 5);
      break;
  }
  return id;
}

com::IID PickIid(FuzzedDataProvider& in) {
  switch (in.ConsumeIntegralInRange(0, 4)) {
    case 0:
      return com::IID_IUnknown;
    case 1:
      return com::IID_IDispatch;
    case 2:
      return com::IID_IAccessible;
    case 3: {
      // IAccessible's id but for one byte.
      com::IID near = com::IID_IAccessible;
      auto* bytes = reinterpret_cast<std::uint8_t*>(&near);
      // The mask is at least 1, so the exclusive or always changes the chosen byte and the id can
      // never come out as IAccessible's own.
      bytes[in.ConsumeIntegralInRange<std::size_t>(0, sizeof near - 1)] ^=
          in.ConsumeIntegralInRange<std::uint8_t>(1, 255);
      return near;
    }
    default: {
      com::IID any{};
      const std::vector<std::uint8_t> bytes = in.ConsumeBytes<std::uint8_t>(sizeof any);
      // ConsumeBytes returns fewer bytes than asked for when the input runs short. The tail of the
      // id then stays zero, and an empty vector is kept away from memcpy.
      if (!bytes.empty()) std::memcpy(&any, bytes.data(), bytes.size());
      return any;
    }
  }
}

// What the object should know at this moment. The main loop changes the first two fields together
// with the real window and tree; the child count stays at 3 and has to agree with the fake tree's.
struct Model {
  bool connected = true;
  bool throwing = false;
  int children = 3;
};

// What a call with a child id may answer: the refusal the model predicts,
// or, for an id that names an element, any answer the method gives for one
// (checked by the caller), or an exception's translation.
com::HRESULT Expected(const Model& m, bool nullOut, const com::VARIANT& id, bool selfAllowed) {
  // The order of these tests is part of the contract: a lost window outranks a null out-pointer,
  // which outranks a bad child id. A null pointer passed with id 9 must give E_POINTER, not
  // E_INVALIDARG.
  if (!m.connected) return com::CO_E_OBJNOTCONNECTED;
  if (nullOut) return com::E_POINTER;
  // Id 0 is the object itself. Where that is not allowed the range starts at 1, so with three
  // children id 0 is refused and 1 to 3 pass.
  const com::LONG first = selfAllowed ? 0 : 1;
  if (id.vt != com::VT_I4 || id.lVal < first || id.lVal > m.children) return com::E_INVALIDARG;
  return com::S_OK;
}

// Accepts either translation, whichever kind of exception the tree was set to throw.
bool Thrown(com::HRESULT r) {
  return r == com::E_OUTOFMEMORY || r == com::E_UNEXPECTED;
}

// A text read and freed as a caller does; checks the answer.
void ReadText(FuzzedDataProvider& in, com::IAccessible& acc, SimAccessibility& system,
              const Model& m,
              com::HRESULT (COM_STDCALL com::IAccessible::*get)(com::VARIANT, com::BSTR*),
              bool hasText) {
  const bool nullOut = in.ConsumeIntegralInRange(0, 7) == 0;
  const com::VARIANT id = PickChild(in);
  // A non-null start value, never dereferenced, shows whether a failing call really clears the
  // out-pointer.
  com::BSTR text = reinterpret_cast<com::BSTR>(&system);
  const com::HRESULT r = (acc.*get)(id, nullOut ? nullptr : &text);
  const com::HRESULT expected = Expected(m, nullOut, id, true);
  if (!nullOut) FUZZ_CHECK(r == com::S_OK ? text != nullptr : text == nullptr);
  if (expected != com::S_OK) {
    FUZZ_CHECK(r == expected);
    return;
  }
  // Nothing has to be freed on this path: a thrown answer is not S_OK, so the check above has
  // already required a null text.
  if (m.throwing && hasText) {
    FUZZ_CHECK(Thrown(r));
    return;
  }
  // Methods without a text of their own must give their usual answer even while the tree throws.
  // Running out of memory is accepted only when the simulated system was told to fail.
  FUZZ_CHECK(r == com::S_OK || r == com::S_FALSE || (!hasText && r == com::DISP_E_MEMBERNOTFOUND) ||
             (system.noMemory && r == com::E_OUTOFMEMORY));
  // A null out-pointer has already returned with a refusal, so text is here either null or a
  // string this caller owns.
  system.FreeString(text);
}

void CallOne(FuzzedDataProvider& in, com::IAccessible& acc, SimAccessibility& system,
             const Model& m) {
  const bool nullOut = in.ConsumeIntegralInRange(0, 7) == 0;
  switch (in.ConsumeIntegralInRange(0, 15)) {
    case 0:
      return ReadText(in, acc, system, m, &com::IAccessible::get_accName, true);
    case 1:
      return ReadText(in, acc, system, m, &com::IAccessible::get_accDescription, true);
    case 2:
      return ReadText(in, acc, system, m, &com::IAccessible::get_accDefaultAction, true);
    case 3:
      return ReadText(in, acc, system, m, &com::IAccessible::get_accValue, false);
    case 4:
      return ReadText(in, acc, system, m, &com::IAccessible::get_accHelp, false);
    case 5: {
      const com::VARIANT id = PickChild(in);
      // The variant starts filled, so an untouched one cannot pass for the VT_EMPTY that a failure
      // must leave.
      com::VARIANT out = com::ChildVariant(99);
      const com::HRESULT r = in.ConsumeBool() ? acc.get_accRole(id, nullOut ? nullptr : &out)
                                              : acc.get_accState(id, nullOut ? nullptr : &out);
      const com::HRESULT expected = Expected(m, nullOut, id, true);
      if (expected != com::S_OK) {
        FUZZ_CHECK(r == expected);
      } else {
        FUZZ_CHECK(m.throwing ? Thrown(r) : r == com::S_OK);
      }
      if (!nullOut) FUZZ_CHECK(r == com::S_OK ? out.vt == com::VT_I4 : out.vt == com::VT_EMPTY);
      return;
    }
    case 6: {
      const com::VARIANT id = PickChild(in);
      com::IDispatch* child = reinterpret_cast<com::IDispatch*>(&system);
      const com::HRESULT r = acc.get_accChild(id, nullOut ? nullptr : &child);
      const com::HRESULT expected = Expected(m, nullOut, id, false);
      // The children have no objects of their own: a valid id gives S_FALSE and a null pointer,
      // also while the tree throws.
      FUZZ_CHECK(r == (expected == com::S_OK ? com::S_FALSE : expected));
      if (!nullOut) FUZZ_CHECK(child == nullptr);
      return;
    }
    case 7: {
      const com::VARIANT id = PickChild(in);
      com::LONG l = 1, t = 1, w = 1, h = 1;
      // Only the width pointer may be null, so a refusal can be checked to have zeroed the other
      // three, which start at 1.
      const com::HRESULT r = acc.accLocation(&l, &t, nullOut ? nullptr : &w, &h, id);
      const com::HRESULT expected = Expected(m, nullOut, id, true);
      if (expected != com::S_OK) {
        FUZZ_CHECK(r == expected && l == 0 && t == 0 && h == 0);
      } else {
        // The fake tree's widths: 50 for the object itself (id 0), 10 for a child.
        FUZZ_CHECK(m.throwing ? Thrown(r) : r == com::S_OK && w == 10 * (id.lVal == 0 ? 5 : 1));
      }
      return;
    }
    case 8: {
      const com::VARIANT id = PickChild(in);
      const com::LONG direction = in.ConsumeIntegralInRange<com::LONG>(-1, 9);
      com::VARIANT end = com::ChildVariant(99);
      const com::HRESULT r = acc.accNavigate(direction, id, nullOut ? nullptr : &end);
      const com::HRESULT expected = Expected(m, nullOut, id, true);
      if (expected != com::S_OK) {
        // A bad id is judged before the direction; only with a good id do -1, 0 and 9 count as the
        // error.
        FUZZ_CHECK(r == expected);
      } else if (direction < 1 || direction > 8) {
        FUZZ_CHECK(r == com::E_INVALIDARG);
      } else {
        FUZZ_CHECK(r == com::S_OK || r == com::S_FALSE || r == com::E_INVALIDARG || Thrown(r));
      }
      if (!nullOut && r == com::S_OK) {
        // Navigation ends on a child, never on the object itself, so 0 is wrong here, and so is
        // the initial 99.
        FUZZ_CHECK(end.vt == com::VT_I4 && end.lVal >= 1 && end.lVal <= m.children);
      } else if (!nullOut) {
        FUZZ_CHECK(end.vt == com::VT_EMPTY);
      }
      return;
    }
    case 9: {
      com::VARIANT at = com::ChildVariant(99);
      const com::HRESULT r =
          acc.accHitTest(in.ConsumeIntegral<com::LONG>(), in.ConsumeIntegral<com::LONG>(),
                         nullOut ? nullptr : &at);
      if (!m.connected) {
        FUZZ_CHECK(r == com::CO_E_OBJNOTCONNECTED);
      } else if (nullOut) {
        FUZZ_CHECK(r == com::E_POINTER);
      } else {
        FUZZ_CHECK(r == com::S_OK || r == com::S_FALSE || (m.throwing && Thrown(r)));
        FUZZ_CHECK(r == com::S_OK ? at.vt == com::VT_I4 : at.vt == com::VT_EMPTY);
      }
      return;
    }
    case 10: {
      com::VARIANT focus = com::ChildVariant(99);
      const com::HRESULT r = in.ConsumeBool() ? acc.get_accFocus(nullOut ? nullptr : &focus)
                                              : acc.get_accSelection(nullOut ? nullptr : &focus);
      if (!m.connected) {
        FUZZ_CHECK(r == com::CO_E_OBJNOTCONNECTED);
      } else if (nullOut) {
        FUZZ_CHECK(r == com::E_POINTER);
      }
      if (!nullOut && r != com::S_OK) FUZZ_CHECK(focus.vt == com::VT_EMPTY);
      return;
    }
    case 11:
    case 12: {
      const com::VARIANT id = PickChild(in);
      const com::LONG flags =
          in.ConsumeBool() ? com::SELFLAG_TAKEFOCUS : in.ConsumeIntegral<com::LONG>();
      const com::HRESULT r =
          in.ConsumeBool() ? acc.accDoDefaultAction(id) : acc.accSelect(flags, id);
      const com::HRESULT expected = Expected(m, false, id, true);
      // Only the refusals can be predicted. For a good id the result depends on the action or
      // flags, so it is left open.
      if (expected != com::S_OK) FUZZ_CHECK(r == expected);
      return;
    }
    case 13: {
      com::LONG count = -1;
      const com::HRESULT r = acc.get_accChildCount(nullOut ? nullptr : &count);
      if (!m.connected) {
        FUZZ_CHECK(r == com::CO_E_OBJNOTCONNECTED);
      } else {
        FUZZ_CHECK(nullOut ? r == com::E_POINTER : r == com::S_OK && count == m.children);
      }
      return;
    }
    case 14: {
      com::UINT infos = 9;
      const com::HRESULT r = acc.GetTypeInfoCount(nullOut ? nullptr : &infos);
      if (!m.connected) {
        FUZZ_CHECK(r == com::CO_E_OBJNOTCONNECTED);
      } else {
        FUZZ_CHECK(nullOut ? r == com::E_POINTER : r == com::S_OK && infos == 0);
      }
      return;
    }
    default: {
      com::IDispatch* parent = reinterpret_cast<com::IDispatch*>(&system);
      const com::HRESULT r = acc.get_accParent(nullOut ? nullptr : &parent);
      if (!m.connected) {
        FUZZ_CHECK(r == com::CO_E_OBJNOTCONNECTED);
      } else if (nullOut) {
        FUZZ_CHECK(r == com::E_POINTER);
      } else {
        // No parent is ever handed out, so S_OK is not accepted and the filled pointer must have
        // been cleared.
        FUZZ_CHECK(parent == nullptr && (r == com::S_FALSE || (m.throwing && Thrown(r))));
      }
      return;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  SimAccessibility system;
  auto tree = std::make_unique<FakeAccessibleTree>();
  // Owned by its reference count alone: the last Release ends it, and nothing here deletes it.
  auto* object = new AccessibleObject(*tree, system);
  com::IAccessible* acc = object;
  void* unknownPointer = nullptr;
  FUZZ_CHECK(acc->QueryInterface(com::IID_IUnknown, &unknownPointer) == com::S_OK);
  auto* unknown = static_cast<com::IUnknown*>(unknownPointer);
  // The object is created with no references, and the QueryInterface above took the first. Every
  // AddRef and Release below must return exactly this running count.
  std::uint32_t count = 1;
  Model model;
  while (count > 0 && in.remaining_bytes() > 0) {
    // Both interface pointers must act on one shared count, so either may carry the call.
    com::IUnknown* through = in.ConsumeBool() ? unknown : static_cast<com::IUnknown*>(acc);
    switch (in.ConsumeIntegralInRange(0, 9)) {
      case 0:
        // The limit keeps the releasing loop at the end short.
        if (count < 1000) FUZZ_CHECK(through->AddRef() == ++count);
        break;
      case 1:
        // When this reaches zero the object is gone, and the loop condition stops any further call
        // on it.
        FUZZ_CHECK(through->Release() == --count);
        break;
      case 2: {
        const com::IID iid = PickIid(in);
        void* answer = &model;
        const com::HRESULT r = through->QueryInterface(iid, &answer);
        if (iid == com::IID_IUnknown) {
          // COM identity: asking for IUnknown must give the same pointer each time, through
          // whichever interface.
          FUZZ_CHECK(r == com::S_OK && answer == unknown);
        } else if (iid == com::IID_IDispatch || iid == com::IID_IAccessible) {
          FUZZ_CHECK(r == com::S_OK && answer == static_cast<void*>(acc));
        } else {
          FUZZ_CHECK(r == com::E_NOINTERFACE && answer == nullptr);
          // A refusal gives no reference, so the Release below must be skipped.
          break;
        }
        FUZZ_CHECK(static_cast<com::IUnknown*>(answer)->Release() == count);
        break;
      }
      case 3:
        // The window goes: the tree with it.
        if (model.connected && in.ConsumeIntegralInRange(0, 3) == 0) {
          // Disconnect has to come before the tree is destroyed, since the object was built on a
          // reference to it. The object itself lives on and must refuse calls from now on.
          object->Disconnect();
          tree.reset();
          model.connected = false;
        }
        break;
      case 4:
        if (tree) {
          // Model and tree are set together, or answers would be judged by the wrong rule. After a
          // disconnect the old value stays, harmlessly, as the checks look at connected first.
          model.throwing = in.ConsumeIntegralInRange(0, 3) == 0;
          tree->throwing = model.throwing ? (in.ConsumeBool() ? FakeAccessibleTree::Throw::BadAlloc
                                                              : FakeAccessibleTree::Throw::Other)
                                          : FakeAccessibleTree::Throw::Nothing;
          tree->active = in.ConsumeBool();
        }
        system.noMemory = in.ConsumeIntegralInRange(0, 5) == 0;
        break;
      default:
        CallOne(in, *acc, system, model);
        break;
    }
  }
  while (count > 0) FUZZ_CHECK(acc->Release() == --count);
  // Counted after the last reference is gone, so strings still held by the object would show as
  // well.
  FUZZ_CHECK(system.LiveStrings() == 0);
  FUZZ_CHECK(system.badFrees == 0);
  return 0;
}
