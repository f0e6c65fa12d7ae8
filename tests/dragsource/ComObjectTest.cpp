#include <gtest/gtest.h>

#include <functional>

#include "base/ComObject.h"
#include "dragsource/DragSource.h"
#include "dragsource/DragTestSupport.h"

namespace {

using dragtest::ComRef;

// Tells when it is destroyed.
class Probe : public com::Object<com::IUnknown> {
 public:
  // The flag is held by reference and written in the destructor, so it must outlive the object.
  explicit Probe(bool& destroyed) : destroyed_(destroyed) {}
  ~Probe() override { destroyed_ = true; }

 private:
  bool& destroyed_;
};

// Belongs to no interface the objects implement, so a query for it has to be refused.
const com::IID kUnknownIid = {0x12345678, 0x9ABC, 0xDEF0, {1, 2, 3, 4, 5, 6, 7, 8}};

TEST(ComObject, CountsReferencesAndDestroysItselfAtTheLastRelease) {
  bool destroyed = false;
  auto* object = new Probe(destroyed);
  EXPECT_EQ(object->AddRef(), 1u);
  EXPECT_EQ(object->AddRef(), 2u);
  EXPECT_EQ(object->Release(), 1u);
  EXPECT_FALSE(destroyed);
  EXPECT_EQ(object->Release(), 0u);
  EXPECT_TRUE(destroyed);
}

TEST(ComObject, AnswersIUnknownAlwaysWithOnePointerAndRefusesOtherIds) {
  bool destroyed = false;
  auto* probe = new Probe(destroyed);
  ComRef<com::IUnknown> object(probe);

  ComRef<com::IUnknown> first, second;
  EXPECT_EQ(object->QueryInterface(com::IID_IUnknown, first.OutVoid()), com::S_OK);
  EXPECT_EQ(object->QueryInterface(com::IID_IUnknown, second.OutVoid()), com::S_OK);
  EXPECT_EQ(first.get(), second.get());
  EXPECT_EQ(first.get(), object.get());

  for (const com::IID* iid :
       {&kUnknownIid, &com::IID_IDropSource, &com::IID_IDataObject, &com::IID_IEnumFORMATETC}) {
    void* refused = &destroyed;
    EXPECT_EQ(object->QueryInterface(*iid, &refused), com::E_NOINTERFACE);
    EXPECT_EQ(refused, nullptr);
  }
  EXPECT_EQ(object->QueryInterface(com::IID_IUnknown, nullptr), com::E_POINTER);

  // The two successful answers added a reference each, the refusals none.
  EXPECT_EQ(object->AddRef(), 4u);
  EXPECT_EQ(object->Release(), 3u);
  EXPECT_FALSE(destroyed);
}

struct OleObjectCase {
  const char* name;
  std::function<com::IUnknown*()> make;
  const com::IID* own;
};

// Found by GoogleTest through the argument's namespace; failures then show the case name where
// they would otherwise dump the bytes of the struct.
void PrintTo(const OleObjectCase& c, std::ostream* os) {
  *os << c.name;
}

class OleObjectIdentity : public ::testing::TestWithParam<OleObjectCase> {};

// Each object answers IUnknown and its own interface, on one count, with the
// same pointer whichever interface is asked.
TEST_P(OleObjectIdentity, AnswersIUnknownAndItsOwnInterfaceOnOneCount) {
  const OleObjectCase& c = GetParam();
  com::IUnknown* object = c.make();
  EXPECT_EQ(object->AddRef(), 1u);

  void* own = nullptr;
  ASSERT_EQ(object->QueryInterface(*c.own, &own), com::S_OK);
  ASSERT_NE(own, nullptr);
  auto* ownInterface = static_cast<com::IUnknown*>(own);
  void* unknownFromObject = nullptr;
  void* unknownFromOwn = nullptr;
  ASSERT_EQ(object->QueryInterface(com::IID_IUnknown, &unknownFromObject), com::S_OK);
  ASSERT_EQ(ownInterface->QueryInterface(com::IID_IUnknown, &unknownFromOwn), com::S_OK);
  EXPECT_EQ(unknownFromObject, unknownFromOwn);
  EXPECT_EQ(unknownFromObject, static_cast<void*>(object));
  EXPECT_EQ(unknownFromObject, own);
  void* ownAgain = nullptr;
  ASSERT_EQ(ownInterface->QueryInterface(*c.own, &ownAgain), com::S_OK);
  EXPECT_EQ(ownAgain, own);

  for (const com::IID* other :
       {&com::IID_IDropSource, &com::IID_IDataObject, &com::IID_IEnumFORMATETC, &kUnknownIid}) {
    if (*other == *c.own) continue;
    void* refused = object;
    EXPECT_EQ(ownInterface->QueryInterface(*other, &refused), com::E_NOINTERFACE);
    EXPECT_EQ(refused, nullptr);
  }
  EXPECT_EQ(ownInterface->QueryInterface(*c.own, nullptr), com::E_POINTER);

  // Four references taken by the answers plus the first: released through
  // both interfaces, the last release destroys the object.
  EXPECT_EQ(ownInterface->AddRef(), 6u);
  EXPECT_EQ(ownInterface->Release(), 5u);
  EXPECT_EQ(static_cast<com::IUnknown*>(ownAgain)->Release(), 4u);
  EXPECT_EQ(static_cast<com::IUnknown*>(unknownFromOwn)->Release(), 3u);
  EXPECT_EQ(static_cast<com::IUnknown*>(unknownFromObject)->Release(), 2u);
  EXPECT_EQ(ownInterface->Release(), 1u);
  EXPECT_EQ(object->Release(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    DragObjects, OleObjectIdentity,
    ::testing::Values(
        OleObjectCase{"DropSource", [] { return new DropSource(nullptr); }, &com::IID_IDropSource},
        OleObjectCase{"DataObject", [] { return new DragDataObject(nullptr); },
                      &com::IID_IDataObject},
        OleObjectCase{"EnumFormatEtc", [] { return new DragFormatEnumerator(nullptr); },
                      &com::IID_IEnumFORMATETC}),
    [](const ::testing::TestParamInfo<OleObjectCase>& p) { return p.param.name; });

}  // namespace
