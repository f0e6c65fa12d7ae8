// Helpers of the drag-source tests: interface references released at the
// end of a scope, request records, and a fixture whose simulated OLE system
// must end every test with no block left, none written past its end and no
// bad handle.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

#include "base/ComTypes.h"
#include "support/SimOleSystem.h"

namespace com {

inline bool operator==(const FORMATETC& a, const FORMATETC& b) {
  return a.cfFormat == b.cfFormat && a.ptd == b.ptd && a.dwAspect == b.dwAspect &&
         a.lindex == b.lindex && a.tymed == b.tymed;
}

inline std::ostream& operator<<(std::ostream& os, const FORMATETC& f) {
  return os << "{cf " << f.cfFormat << ", ptd " << f.ptd << ", aspect " << f.dwAspect << ", lindex "
            << f.lindex << ", tymed " << f.tymed << "}";
}

}  // namespace com

namespace dragtest {

// One reference on an interface, released when the holder goes.
template <class Interface>
class ComRef {
 public:
  ComRef() = default;
  // Takes a new reference on `object`.
  explicit ComRef(Interface* object) : object_(object) {
    if (object_ != nullptr) object_->AddRef();
  }
  ComRef(const ComRef&) = delete;
  ComRef& operator=(const ComRef&) = delete;
  ~ComRef() {
    if (object_ != nullptr) object_->Release();
  }

  // Receives a reference through an out parameter.
  Interface** Out() { return &object_; }
  void** OutVoid() { return reinterpret_cast<void**>(&object_); }
  Interface* get() const { return object_; }
  Interface* operator->() const { return object_; }
  Interface& operator*() const { return *object_; }

 private:
  Interface* object_ = nullptr;
};

inline com::FORMATETC Request(com::CLIPFORMAT cfFormat, com::DWORD aspect = com::DVASPECT_CONTENT,
                              com::DWORD tymed = com::TYMED_HGLOBAL) {
  return {cfFormat, nullptr, aspect, -1, tymed};
}

// The entry every default enumeration hands out.
inline const com::FORMATETC kTextEntry = {com::CF_TEXT, nullptr, com::DVASPECT_CONTENT, -1,
                                          com::TYMED_HGLOBAL};

inline constexpr std::uint32_t kBlockFlags = 0x2042;

inline std::vector<std::uint8_t> Bytes(std::initializer_list<int> values) {
  std::vector<std::uint8_t> bytes;
  for (const int v : values) bytes.push_back(static_cast<std::uint8_t>(v));
  return bytes;
}

// Checks a medium handed out for a request and frees its block as the
// receiver does; returns the block's bytes.
inline std::vector<std::uint8_t> TakeBlock(headless::SimOleSystem& ole,
                                           const com::STGMEDIUM& medium) {
  EXPECT_EQ(medium.tymed, com::TYMED_HGLOBAL);
  EXPECT_EQ(medium.pUnkForRelease, nullptr);
  EXPECT_NE(medium.hGlobal, nullptr);
  if (medium.hGlobal == nullptr) return {};
  EXPECT_EQ(ole.Flags(medium.hGlobal), kBlockFlags);
  EXPECT_EQ(ole.LockCount(medium.hGlobal), 0);
  std::vector<std::uint8_t> bytes = ole.Contents(medium.hGlobal);
  ole.GlobalFree(medium.hGlobal);
  return bytes;
}

inline void ExpectCleared(const com::STGMEDIUM& medium) {
  EXPECT_EQ(medium.tymed, com::TYMED_NULL);
  EXPECT_EQ(medium.hGlobal, nullptr);
  EXPECT_EQ(medium.pUnkForRelease, nullptr);
}

// A medium filled with values a clearing must overwrite.
inline com::STGMEDIUM StaleMedium() {
  return {7, reinterpret_cast<com::HGLOBAL>(0x1234), reinterpret_cast<com::IUnknown*>(0x5678)};
}

// Checks the OLE system after the test: every block handed out was freed by
// its receiver, nothing was written past a block and no handle was misused.
inline void ExpectNoBlockTrouble(const headless::SimOleSystem& ole) {
  EXPECT_EQ(ole.LiveBlocks(), 0u) << "blocks leaked";
  EXPECT_EQ(ole.overruns, 0) << "blocks written past their end";
  EXPECT_EQ(ole.badHandles, 0) << "handles misused";
}

class OleTest : public ::testing::Test {
 protected:
  void TearDown() override { ExpectNoBlockTrouble(ole); }

  headless::SimOleSystem ole;
};

}  // namespace dragtest
