// What an accessible object tells about a window's client area: the client
// itself (child 0) and its children, numbered from 1, which are simple
// elements with no object of their own. The object checks every argument
// before it asks; the tree is asked only about children that exist.
#pragma once

#include <string>

#include "base/AccessibilityTypes.h"
#include "ui/Types.h"

class AccessibleTree {
 public:
  // No child: outside the client area, or nowhere to go.
  static constexpr int kNone = -1;

  virtual ~AccessibleTree() = default;

  virtual int ChildCount() const = 0;
  virtual com::IDispatch* Parent() = 0;
  // Texts; empty for one that the element has not.
  virtual std::u16string Name(int child) const = 0;
  virtual std::u16string Description(int child) const = 0;
  virtual std::u16string DefaultAction(int child) const = 0;
  virtual com::LONG Role(int child) const = 0;
  virtual com::LONG State(int child) const = 0;
  // The element's rectangle on the screen, in pixels.
  virtual ui::TRect Location(int child) const = 0;
  // The element at a point of the screen: a child, 0 for the client area
  // outside every child, kNone outside the client area.
  virtual int ChildAt(ui::TPoint screenPoint) const = 0;
  // The child that lies in `direction` (NAVDIR_UP to NAVDIR_LASTCHILD) from
  // `from` (0 only with NAVDIR_FIRSTCHILD and NAVDIR_LASTCHILD); kNone when
  // there is none.
  virtual int Navigate(int from, com::LONG direction) const = 0;
  // Whether the window is the one the user works in, and then the element
  // with the keyboard focus (0: the client area itself).
  virtual bool Active() const = 0;
  virtual int Focus() const = 0;
  // Does what the element's default action says, or says false when it has
  // none; the action itself may come later, from the message loop.
  virtual bool DoDefaultAction(int child) = 0;
  // Gives the element the keyboard focus; false when it cannot take it.
  virtual bool TakeFocus(int child) = 0;
};
