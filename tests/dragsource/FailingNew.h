// Makes every allocation through operator new fail, as it does when memory
// runs out, for as long as a FailingNew lives: the throwing forms throw
// std::bad_alloc and the nothrow forms answer null. The test program's
// operator new and delete are replaced for this; unarmed they take memory
// from malloc and give it back to free.
#pragma once

namespace dragtest {

class FailingNew {
 public:
  FailingNew();
  FailingNew(const FailingNew&) = delete;
  FailingNew& operator=(const FailingNew&) = delete;
  ~FailingNew();
};

}  // namespace dragtest
