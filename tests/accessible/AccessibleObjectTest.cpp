// The accessible object by COM's rules: one count for its three
// interfaces, identity of IUnknown, refusals of null pointers and of child
// ids that are not VT_I4 or name no element, strings handed out that the
// caller frees, no exception let out, and nothing but refusals once its
// window is gone.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "accessible/AccessibleObject.h"
#include "support/FakeAccessibleTree.h"
#include "support/SimAccessibility.h"

namespace {

// Drives one TKxAccessibleObject through its com::IAccessible pointer, with a FakeAccessibleTree
// giving the answers and a SimAccessibility making and counting the strings. The fixture takes the
// first reference in SetUp, gives it back in TearDown and then checks that no string is left
// alive. Tests steer the fake through fields such as active, throwing and parent, and read its
// records of actions and focus to see what got through to it. Two tables of Call entries let the
// tests on null pointers, bad child ids and a disconnected object run the same methods in loops.
constexpr com::LONG kLeast = std::numeric_limits<com::LONG>::min();
constexpr com::LONG kMost = std::numeric_limits<com::LONG>::max();

using headless::FakeAccessibleTree;
using headless::SimAccessibility;

// An id outside the three interfaces of the object, so QueryInterface has to refuse it.
const com::IID kOtherIid = {0x12345678, 0x9ABC, 0xDEF0, {1, 2, 3, 4, 5, 6, 7, 8}};

// Tells when it is destroyed.
class Probe : public AccessibleObject {
 public:
  Probe(AccessibleTree& tree, platform::IAccessibility& system, bool& destroyed)
      : AccessibleObject(tree, system), destroyed_(destroyed) {}
  ~Probe() override { destroyed_ = true; }

 private:
  // Refers to a variable of the test, which must outlive the probe and can still be read after the
  // probe is gone.
  bool& destroyed_;
};

class AccessibleObjectTest : public ::testing::Test {
 protected:
  // A new object starts with a count of zero. Without this reference the first Release that pairs
  // with a QueryInterface would destroy the object in the middle of a test.
  void SetUp() override { object->AddRef(); }
  void TearDown() override {
    // Released while tree and system still exist, since the object was built on references to both
    // and they are destroyed only with the fixture.
    object->Release();
    EXPECT_EQ(system.LiveStrings(), 0u) << "strings handed out were not all freed";
    EXPECT_EQ(system.badFrees, 0);
  }

  // A text of an element, as a caller reads and frees it.
  std::u16string Read(com::HRESULT (COM_STDCALL com::IAccessible::*get)(com::VARIANT, com::BSTR*),
                      long child, com::HRESULT expected = com::S_OK) {
    com::BSTR text = nullptr;
    EXPECT_EQ((acc->*get)(com::ChildVariant(child), &text), expected) << "child " << child;
    return system.Take(text);
  }

  FakeAccessibleTree tree;
  SimAccessibility system;
  AccessibleObject* object = new AccessibleObject(tree, system);
  com::IAccessible* acc = object;
};

TEST(AccessibleObjectCount, AnswersThreeInterfacesOnOneCountAndDiesAtTheLastRelease) {
  FakeAccessibleTree tree;
  SimAccessibility system;
  bool destroyed = false;
  auto* probe = new Probe(tree, system, destroyed);
  com::IAccessible* acc = probe;
  EXPECT_EQ(acc->AddRef(), 1u);

  void* unknown = nullptr;
  void* dispatch = nullptr;
  void* accessible = nullptr;
  ASSERT_EQ(acc->QueryInterface(com::IID_IUnknown, &unknown), com::S_OK);
  ASSERT_EQ(acc->QueryInterface(com::IID_IDispatch, &dispatch), com::S_OK);
  ASSERT_EQ(
      static_cast<com::IUnknown*>(dispatch)->QueryInterface(com::IID_IAccessible, &accessible),
      com::S_OK);
  EXPECT_EQ(accessible, static_cast<void*>(acc));
  EXPECT_EQ(dispatch, static_cast<void*>(acc));
  // One vtable serves the three interfaces: IUnknown is the same pointer.
  EXPECT_EQ(unknown, static_cast<void*>(acc));
  // IUnknown asked through any interface is the same pointer.
  void* unknownAgain = nullptr;
  ASSERT_EQ(
      static_cast<com::IUnknown*>(accessible)->QueryInterface(com::IID_IUnknown, &unknownAgain),
      com::S_OK);
  EXPECT_EQ(unknownAgain, unknown);

  for (const com::IID* refused :
       {&kOtherIid, &com::IID_IDropSource, &com::IID_IDataObject, &com::IID_IEnumFORMATETC}) {
    void* answer = &destroyed;
    EXPECT_EQ(acc->QueryInterface(*refused, &answer), com::E_NOINTERFACE);
    EXPECT_EQ(answer, nullptr);
  }
  EXPECT_EQ(acc->QueryInterface(com::IID_IAccessible, nullptr), com::E_POINTER);

  // The four answers took one reference each, the refusals none.
  EXPECT_EQ(acc->AddRef(), 6u);
  EXPECT_EQ(acc->Release(), 5u);
  for (void* answer : {unknown, dispatch, accessible, unknownAgain}) {
    static_cast<com::IUnknown*>(answer)->Release();
  }
  EXPECT_FALSE(destroyed);
  EXPECT_EQ(acc->Release(), 0u);
  EXPECT_TRUE(destroyed);
}

TEST_F(AccessibleObjectTest, AnswersTheTreesTextsAndFreesNothingItHandsOut) {
  EXPECT_EQ(Read(&com::IAccessible::get_accName, 0), u"bar");
  EXPECT_EQ(Read(&com::IAccessible::get_accName, 3), u"c");
  EXPECT_EQ(Read(&com::IAccessible::get_accDescription, 1), u"first");
  EXPECT_EQ(Read(&com::IAccessible::get_accDefaultAction, 2), u"type");
  // A text the element has not: S_FALSE and no string.
  EXPECT_EQ(Read(&com::IAccessible::get_accDescription, 2, com::S_FALSE), u"");
  EXPECT_EQ(Read(&com::IAccessible::get_accDefaultAction, 3, com::S_FALSE), u"");
  // Properties the bar has not.
  EXPECT_EQ(Read(&com::IAccessible::get_accValue, 1, com::DISP_E_MEMBERNOTFOUND), u"");
  EXPECT_EQ(Read(&com::IAccessible::get_accHelp, 1, com::DISP_E_MEMBERNOTFOUND), u"");
  EXPECT_EQ(Read(&com::IAccessible::get_accKeyboardShortcut, 0, com::DISP_E_MEMBERNOTFOUND), u"");

  com::VARIANT role = com::EmptyVariant();
  ASSERT_EQ(acc->get_accRole(com::ChildVariant(0), &role), com::S_OK);
  EXPECT_EQ(role.vt, com::VT_I4);
  EXPECT_EQ(role.lVal, com::ROLE_SYSTEM_TOOLBAR);
  com::VARIANT state = com::EmptyVariant();
  ASSERT_EQ(acc->get_accState(com::ChildVariant(2), &state), com::S_OK);
  EXPECT_EQ(state.vt, com::VT_I4);
  EXPECT_EQ(state.lVal, com::STATE_SYSTEM_FOCUSED);

  com::LONG count = 0;
  EXPECT_EQ(acc->get_accChildCount(&count), com::S_OK);
  EXPECT_EQ(count, 3);
  // The children are elements without objects of their own.
  com::IDispatch* child = reinterpret_cast<com::IDispatch*>(&count);
  EXPECT_EQ(acc->get_accChild(com::ChildVariant(1), &child), com::S_FALSE);
  EXPECT_EQ(child, nullptr);

  com::LONG left = 0, top = 0, width = 0, height = 0;
  EXPECT_EQ(acc->accLocation(&left, &top, &width, &height, com::ChildVariant(2)), com::S_OK);
  EXPECT_EQ((std::vector<com::LONG>{left, top, width, height}),
            (std::vector<com::LONG>{120, 200, 10, 10}));
}

TEST_F(AccessibleObjectTest, PointsDirectionsFocusAndActionsAnswerInVariants) {
  struct Hit {
    com::LONG x, y;
    com::HRESULT result;
    com::VARTYPE vt;
    com::LONG child;
  };
  for (const Hit& h : {Hit{125, 205, com::S_OK, com::VT_I4, 2},
                       Hit{101, 201, com::S_OK, com::VT_I4, com::CHILDID_SELF},
                       Hit{99, 205, com::S_FALSE, com::VT_EMPTY, 0},
                       Hit{kLeast, kMost, com::S_FALSE, com::VT_EMPTY, 0}}) {
    com::VARIANT at = com::ChildVariant(77);
    EXPECT_EQ(acc->accHitTest(h.x, h.y, &at), h.result) << h.x << "," << h.y;
    EXPECT_EQ(at.vt, h.vt) << h.x << "," << h.y;
    if (h.vt == com::VT_I4) {
      EXPECT_EQ(at.lVal, h.child) << h.x << "," << h.y;
    }
  }

  struct Move {
    com::LONG direction;
    com::LONG from;
    com::HRESULT result;
    com::LONG to;  // 0: none
  };
  for (const Move& m :
       {Move{com::NAVDIR_FIRSTCHILD, 0, com::S_OK, 1}, Move{com::NAVDIR_LASTCHILD, 0, com::S_OK, 3},
        Move{com::NAVDIR_NEXT, 1, com::S_OK, 2}, Move{com::NAVDIR_NEXT, 3, com::S_FALSE, 0},
        Move{com::NAVDIR_PREVIOUS, 1, com::S_FALSE, 0},
        // The client area's own neighbours are not its own.
        Move{com::NAVDIR_NEXT, 0, com::S_FALSE, 0},
        // Into children only from the client area.
        Move{com::NAVDIR_FIRSTCHILD, 2, com::E_INVALIDARG, 0}, Move{0, 1, com::E_INVALIDARG, 0},
        Move{com::NAVDIR_LASTCHILD + 1, 1, com::E_INVALIDARG, 0},
        Move{-1, 0, com::E_INVALIDARG, 0}}) {
    com::VARIANT end = com::ChildVariant(77);
    EXPECT_EQ(acc->accNavigate(m.direction, com::ChildVariant(m.from), &end), m.result)
        << "direction " << m.direction << " from " << m.from;
    EXPECT_EQ(end.vt, m.to == 0 ? com::VT_EMPTY : com::VT_I4) << "direction " << m.direction;
    if (m.to != 0) {
      EXPECT_EQ(end.lVal, m.to);
    }
  }

  com::VARIANT focus = com::EmptyVariant();
  EXPECT_EQ(acc->get_accFocus(&focus), com::S_OK);
  EXPECT_EQ(focus.vt, com::VT_I4);
  EXPECT_EQ(focus.lVal, 2);
  tree.active = false;
  focus = com::ChildVariant(2);
  EXPECT_EQ(acc->get_accFocus(&focus), com::S_FALSE);
  EXPECT_EQ(focus.vt, com::VT_EMPTY);
  com::VARIANT selection = com::ChildVariant(2);
  EXPECT_EQ(acc->get_accSelection(&selection), com::DISP_E_MEMBERNOTFOUND);
  EXPECT_EQ(selection.vt, com::VT_EMPTY);

  EXPECT_EQ(acc->accDoDefaultAction(com::ChildVariant(1)), com::S_OK);
  EXPECT_EQ(acc->accDoDefaultAction(com::ChildVariant(3)), com::DISP_E_MEMBERNOTFOUND);
  EXPECT_EQ(tree.actions, std::vector<int>{1});

  EXPECT_EQ(acc->accSelect(com::SELFLAG_TAKEFOCUS, com::ChildVariant(3)), com::S_OK);
  EXPECT_EQ(acc->accSelect(com::SELFLAG_TAKEFOCUS, com::ChildVariant(0)),
            com::DISP_E_MEMBERNOTFOUND);
  // Selections the elements do not know, flags of no meaning.
  EXPECT_EQ(acc->accSelect(0x2, com::ChildVariant(1)), com::DISP_E_MEMBERNOTFOUND);
  EXPECT_EQ(acc->accSelect(0, com::ChildVariant(1)), com::E_INVALIDARG);
  EXPECT_EQ(acc->accSelect(0x21, com::ChildVariant(1)), com::E_INVALIDARG);
  EXPECT_EQ(tree.focusTaken, std::vector<int>{3});

  EXPECT_EQ(acc->put_accName(com::ChildVariant(1), nullptr), com::E_NOTIMPL);
  EXPECT_EQ(acc->put_accValue(com::ChildVariant(1), nullptr), com::E_NOTIMPL);
}

TEST_F(AccessibleObjectTest, DispatchOffersNoTypeInformation) {
  com::UINT count = 7;
  EXPECT_EQ(acc->GetTypeInfoCount(&count), com::S_OK);
  EXPECT_EQ(count, 0u);
  com::ITypeInfo* info = reinterpret_cast<com::ITypeInfo*>(&count);
  EXPECT_EQ(acc->GetTypeInfo(0, 0, &info), com::E_NOTIMPL);
  EXPECT_EQ(info, nullptr);
  char16_t name[] = u"accName";
  char16_t* names[] = {name};
  com::DISPID id = 0;
  EXPECT_EQ(acc->GetIDsOfNames(com::IID_IUnknown, names, 1, 0, &id), com::E_NOTIMPL);
  EXPECT_EQ(acc->Invoke(-5003, com::IID_IUnknown, 0, 2, nullptr, nullptr, nullptr, nullptr),
            com::E_NOTIMPL);
}

// Every method of the object that takes a child id or writes through a
// pointer, called with the given id and out pointers null or real.
struct Call {
  // Only for the failure messages, as the loops would not tell otherwise which method failed.
  const char* name;
  // The system is passed in so that a successful text getter can have its string freed. Entries
  // without an out pointer ignore nullOut.
  std::function<com::HRESULT(com::IAccessible&, com::VARIANT, bool nullOut, SimAccessibility&)>
      call;
};

com::HRESULT ReadText(com::HRESULT (COM_STDCALL com::IAccessible::*get)(com::VARIANT, com::BSTR*),
                      com::IAccessible& a, com::VARIANT id, bool nullOut, SimAccessibility& s) {
  if (nullOut) return (a.*get)(id, nullptr);
  com::BSTR text = reinterpret_cast<com::BSTR>(&s);
  const com::HRESULT result = (a.*get)(id, &text);
  // A refusal leaves no string behind, nor the caller's stale pointer.
  if (result < 0) {
    EXPECT_EQ(text, nullptr);
  }
  s.Take(result < 0 ? nullptr : text);
  return result;
}

com::HRESULT ReadVariant(com::HRESULT (COM_STDCALL com::IAccessible::*get)(com::VARIANT,
                                                                           com::VARIANT*),
                         com::IAccessible& a, com::VARIANT id, bool nullOut) {
  if (nullOut) return (a.*get)(id, nullptr);
  com::VARIANT out = com::ChildVariant(77);
  const com::HRESULT result = (a.*get)(id, &out);
  if (result < 0) {
    EXPECT_EQ(out.vt, com::VT_EMPTY);
  }
  return result;
}

const std::vector<Call>& ChildCalls() {
  // Built at the first call and shared by the tests, which works because the lambdas capture
  // nothing. A method added here is checked for null pointers, for bad ids and after Disconnect.
  static const std::vector<Call> calls = {
      {"get_accName",
       [](auto& a, auto id, bool n, auto& s) {
         return ReadText(&com::IAccessible::get_accName, a, id, n, s);
       }},
      {"get_accValue",
       [](auto& a, auto id, bool n, auto& s) {
         return ReadText(&com::IAccessible::get_accValue, a, id, n, s);
       }},
      {"get_accDescription",
       [](auto& a, auto id, bool n, auto& s) {
         return ReadText(&com::IAccessible::get_accDescription, a, id, n, s);
       }},
      {"get_accHelp",
       [](auto& a, auto id, bool n, auto& s) {
         return ReadText(&com::IAccessible::get_accHelp, a, id, n, s);
       }},
      {"get_accKeyboardShortcut",
       [](auto& a, auto id, bool n, auto& s) {
         return ReadText(&com::IAccessible::get_accKeyboardShortcut, a, id, n, s);
       }},
      {"get_accDefaultAction",
       [](auto& a, auto id, bool n, auto& s) {
         return ReadText(&com::IAccessible::get_accDefaultAction, a, id, n, s);
       }},
      {"get_accRole", [](auto& a, auto id, bool n,
                         auto&) { return ReadVariant(&com::IAccessible::get_accRole, a, id, n); }},
      {"get_accState",
       [](auto& a, auto id, bool n, auto&) {
         return ReadVariant(&com::IAccessible::get_accState, a, id, n);
       }},
      {"get_accHelpTopic",
       [](com::IAccessible& a, com::VARIANT id, bool n, SimAccessibility&) {
         com::BSTR file = nullptr;
         com::LONG topic = 0;
         // The file pointer stays valid and only the topic is null, so a check of the first
         // pointer alone would not be enough.
         return n ? a.get_accHelpTopic(&file, id, nullptr) : a.get_accHelpTopic(&file, id, &topic);
       }},
      {"get_accChild",
       [](com::IAccessible& a, com::VARIANT id, bool n, SimAccessibility&) {
         com::IDispatch* child = nullptr;
         return a.get_accChild(id, n ? nullptr : &child);
       }},
      {"accLocation",
       [](com::IAccessible& a, com::VARIANT id, bool n, SimAccessibility&) {
         com::LONG l = 0, t = 0, w = 0, h = 0;
         // Only the width is null, so all four pointers have to be checked and not just the first.
         return a.accLocation(&l, &t, n ? nullptr : &w, &h, id);
       }},
      {"accNavigate",
       [](com::IAccessible& a, com::VARIANT id, bool n, SimAccessibility&) {
         com::VARIANT end = com::EmptyVariant();
         return a.accNavigate(com::NAVDIR_NEXT, id, n ? nullptr : &end);
       }},
  };
  return calls;
}

// Calls that take a child id but write nothing.
const std::vector<Call>& ActionCalls() {
  // Kept apart from ChildCalls because the test on null out pointers would have nothing to set to
  // null here.
  static const std::vector<Call> calls = {
      {"accSelect", [](com::IAccessible& a, com::VARIANT id, bool,
                       SimAccessibility&) { return a.accSelect(com::SELFLAG_TAKEFOCUS, id); }},
      {"accDoDefaultAction", [](com::IAccessible& a, com::VARIANT id, bool,
                                SimAccessibility&) { return a.accDoDefaultAction(id); }},
      {"put_accName", [](com::IAccessible& a, com::VARIANT id, bool,
                         SimAccessibility&) { return a.put_accName(id, nullptr); }},
      {"put_accValue", [](com::IAccessible& a, com::VARIANT id, bool,
                          SimAccessibility&) { return a.put_accValue(id, nullptr); }},
  };
  return calls;
}

TEST_F(AccessibleObjectTest, RefusesNullOutPointers) {
  for (const Call& c : ChildCalls()) {
    EXPECT_EQ(c.call(*acc, com::ChildVariant(1), true, system), com::E_POINTER) << c.name;
  }
  EXPECT_EQ(acc->get_accParent(nullptr), com::E_POINTER);
  EXPECT_EQ(acc->get_accChildCount(nullptr), com::E_POINTER);
  EXPECT_EQ(acc->get_accFocus(nullptr), com::E_POINTER);
  EXPECT_EQ(acc->get_accSelection(nullptr), com::E_POINTER);
  EXPECT_EQ(acc->accHitTest(0, 0, nullptr), com::E_POINTER);
  EXPECT_EQ(acc->GetTypeInfoCount(nullptr), com::E_POINTER);
  EXPECT_EQ(acc->GetTypeInfo(0, 0, nullptr), com::E_POINTER);
}

TEST_F(AccessibleObjectTest, RefusesChildIdsOfOtherTypesOrOutOfRange) {
  std::vector<com::VARIANT> ids;
  for (const com::VARTYPE vt : {com::VT_EMPTY, com::VT_BSTR, com::VT_DISPATCH,
                                com::VARTYPE{2} /* VT_I2 */, com::VARTYPE{19} /* VT_UI4 */}) {
    com::VARIANT id = com::ChildVariant(1);
    id.vt = vt;
    ids.push_back(id);
  }
  for (const com::LONG out : {com::LONG{-1}, com::LONG{4}, kLeast, kMost, com::OBJID_CLIENT}) {
    ids.push_back(com::ChildVariant(out));
  }
  for (const com::VARIANT& id : ids) {
    for (const std::vector<Call>* calls : {&ChildCalls(), &ActionCalls()}) {
      for (const Call& c : *calls) {
        EXPECT_EQ(c.call(*acc, id, false, system), com::E_INVALIDARG)
            << c.name << " with type " << id.vt << " and id " << id.lVal;
      }
    }
  }
  // The client area itself has no object of a child.
  com::IDispatch* child = nullptr;
  EXPECT_EQ(acc->get_accChild(com::ChildVariant(0), &child), com::E_INVALIDARG);
  EXPECT_TRUE(tree.actions.empty());
  EXPECT_TRUE(tree.focusTaken.empty());
}

TEST_F(AccessibleObjectTest, AnswersOutOfMemoryWhenNoStringCanBeMade) {
  system.noMemory = true;
  EXPECT_EQ(Read(&com::IAccessible::get_accName, 1, com::E_OUTOFMEMORY), u"");
  EXPECT_EQ(Read(&com::IAccessible::get_accDefaultAction, 1, com::E_OUTOFMEMORY), u"");
}

TEST_F(AccessibleObjectTest, LetsNoExceptionOut) {
  for (const auto throwing :
       {FakeAccessibleTree::Throw::BadAlloc, FakeAccessibleTree::Throw::Other}) {
    tree.throwing = throwing;
    const com::HRESULT expected =
        throwing == FakeAccessibleTree::Throw::BadAlloc ? com::E_OUTOFMEMORY : com::E_UNEXPECTED;
    EXPECT_EQ(Read(&com::IAccessible::get_accName, 1, expected), u"");
    com::VARIANT out = com::EmptyVariant();
    EXPECT_EQ(acc->get_accRole(com::ChildVariant(1), &out), expected);
    EXPECT_EQ(acc->get_accFocus(&out), expected);
    EXPECT_EQ(acc->accHitTest(110, 205, &out), expected);
    EXPECT_EQ(acc->accNavigate(com::NAVDIR_NEXT, com::ChildVariant(1), &out), expected);
    EXPECT_EQ(acc->accDoDefaultAction(com::ChildVariant(1)), expected);
    com::LONG l = 0, t = 0, w = 0, h = 0;
    EXPECT_EQ(acc->accLocation(&l, &t, &w, &h, com::ChildVariant(1)), expected);
  }
}

TEST_F(AccessibleObjectTest, HandsOnTheWindowsOwnObjectAsItsParent) {
  com::IDispatch* parent = reinterpret_cast<com::IDispatch*>(&tree);
  EXPECT_EQ(acc->get_accParent(&parent), com::S_FALSE);
  EXPECT_EQ(parent, nullptr);

  FakeAccessibleTree other;
  SimAccessibility otherSystem;
  auto* window = new AccessibleObject(other, otherSystem);
  window->AddRef();
  tree.parent = window;
  EXPECT_EQ(acc->get_accParent(&parent), com::S_OK);
  EXPECT_EQ(parent, static_cast<com::IDispatch*>(window));
  // The caller's reference and the test's.
  EXPECT_EQ(parent->Release(), 1u);
  EXPECT_EQ(window->Release(), 0u);
}

TEST_F(AccessibleObjectTest, OnceTheWindowIsGoneAnswersNotConnectedAndAsksNothing) {
  object->Disconnect();
  const int asked = tree.questions;
  for (const com::VARIANT id : {com::ChildVariant(1), com::EmptyVariant()}) {
    for (const bool nullOut : {false, true}) {
      for (const std::vector<Call>* calls : {&ChildCalls(), &ActionCalls()}) {
        for (const Call& c : *calls) {
          EXPECT_EQ(c.call(*acc, id, nullOut, system), com::CO_E_OBJNOTCONNECTED) << c.name;
        }
      }
    }
  }
  com::IDispatch* parent = nullptr;
  com::LONG count = 0;
  com::VARIANT out = com::EmptyVariant();
  com::UINT infos = 0;
  EXPECT_EQ(acc->get_accParent(&parent), com::CO_E_OBJNOTCONNECTED);
  EXPECT_EQ(acc->get_accChildCount(&count), com::CO_E_OBJNOTCONNECTED);
  EXPECT_EQ(acc->get_accFocus(&out), com::CO_E_OBJNOTCONNECTED);
  EXPECT_EQ(acc->get_accSelection(&out), com::CO_E_OBJNOTCONNECTED);
  EXPECT_EQ(acc->accHitTest(110, 205, &out), com::CO_E_OBJNOTCONNECTED);
  EXPECT_EQ(acc->GetTypeInfoCount(&infos), com::CO_E_OBJNOTCONNECTED);
  EXPECT_EQ(acc->GetTypeInfo(0, 0, nullptr), com::CO_E_OBJNOTCONNECTED);
  EXPECT_EQ(acc->GetIDsOfNames(com::IID_IUnknown, nullptr, 0, 0, nullptr),
            com::CO_E_OBJNOTCONNECTED);
  EXPECT_EQ(acc->Invoke(0, com::IID_IUnknown, 0, 0, nullptr, nullptr, nullptr, nullptr),
            com::CO_E_OBJNOTCONNECTED);
  EXPECT_EQ(tree.questions, asked);
  EXPECT_EQ(system.LiveStrings(), 0u);

  // IUnknown still works, so that the holders can let it go.
  void* again = nullptr;
  ASSERT_EQ(acc->QueryInterface(com::IID_IAccessible, &again), com::S_OK);
  EXPECT_EQ(static_cast<com::IUnknown*>(again)->Release(), 1u);
}

}  // namespace
