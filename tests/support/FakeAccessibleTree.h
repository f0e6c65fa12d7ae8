// A client area of three children with known answers, for the accessible
// object's tests and fuzzer: it counts the questions it is asked and
// records what it is told to do, and can be made to throw.
#pragma once

#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "accessible/AccessibleTree.h"

namespace headless {

class FakeAccessibleTree : public AccessibleTree {
 public:
  // The client area's origin on the screen; each child is a 10 x 10 square
  // on a row from (10, 0) of it.
  static constexpr ui::TPoint kOrigin{100, 200};

  enum class Throw { Nothing, BadAlloc, Other };
  Throw throwing = Throw::Nothing;
  bool active = true;
  int focus = 2;
  com::IDispatch* parent = nullptr;
  mutable int questions = 0;
  std::vector<int> actions;
  std::vector<int> focusTaken;

  int ChildCount() const override { return 3; }
  com::IDispatch* Parent() override {
    Ask();
    if (parent != nullptr) parent->AddRef();
    return parent;
  }
  std::u16string Name(int child) const override {
    Ask();
    return child == 0 ? u"bar" : std::u16string(1, static_cast<char16_t>(u'a' + child - 1));
  }
  // Only the first child has a description; the last has no action.
  std::u16string Description(int child) const override {
    Ask();
    return child == 1 ? u"first" : u"";
  }
  std::u16string DefaultAction(int child) const override {
    Ask();
    return child >= 1 && child <= 2 ? u"type" : u"";
  }
  com::LONG Role(int child) const override {
    Ask();
    return child == 0 ? com::ROLE_SYSTEM_TOOLBAR : com::ROLE_SYSTEM_PUSHBUTTON;
  }
  com::LONG State(int child) const override {
    Ask();
    return child == focus ? com::STATE_SYSTEM_FOCUSED : com::STATE_SYSTEM_FOCUSABLE;
  }
  ui::TRect Location(int child) const override {
    Ask();
    if (child == 0) return {kOrigin.X, kOrigin.Y, kOrigin.X + 50, kOrigin.Y + 10};
    const int left = kOrigin.X + 10 * child;
    return {left, kOrigin.Y, left + 10, kOrigin.Y + 10};
  }
  int ChildAt(ui::TPoint p) const override {
    Ask();
    const long long x = static_cast<long long>(p.X) - kOrigin.X;
    const long long y = static_cast<long long>(p.Y) - kOrigin.Y;
    if (x < 0 || x >= 50 || y < 0 || y >= 10) return kNone;
    return x >= 10 && x < 40 ? static_cast<int>(x / 10) : 0;
  }
  int Navigate(int from, com::LONG direction) const override {
    Ask();
    if (direction == com::NAVDIR_FIRSTCHILD) return 1;
    if (direction == com::NAVDIR_LASTCHILD) return 3;
    if (direction == com::NAVDIR_NEXT || direction == com::NAVDIR_RIGHT) {
      return from < 3 ? from + 1 : kNone;
    }
    if (direction == com::NAVDIR_PREVIOUS || direction == com::NAVDIR_LEFT) {
      return from > 1 ? from - 1 : kNone;
    }
    return kNone;
  }
  bool Active() const override {
    Ask();
    return active;
  }
  int Focus() const override {
    Ask();
    return focus;
  }
  bool DoDefaultAction(int child) override {
    Ask();
    if (child == 0 || child == 3) return false;
    actions.push_back(child);
    return true;
  }
  bool TakeFocus(int child) override {
    Ask();
    if (child == 0) return false;
    focusTaken.push_back(child);
    return true;
  }

 private:
  void Ask() const {
    ++questions;
    if (throwing == Throw::BadAlloc) throw std::bad_alloc();
    if (throwing == Throw::Other) throw std::runtime_error("tree");
  }
};

}  // namespace headless
