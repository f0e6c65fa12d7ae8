/*
 * Keeps a flat list of windows in the order they were added and answers window queries from it.
 * The tree exists only as the parent handle in each entry, so ancestry is found by looking up one
 * handle after another. Class, caption and visibility queries for a handle not in the list give an
 * empty string or false.
 */
#include "support/SimDesktop.h"

#include <algorithm>
#include <utility>

#include "core/StringRoutines.h"

namespace headless {
namespace {

// The buffer length counts the terminating null, as in Win32: a length of 5 yields at most 4
// characters, and 1 yields none.
std::u16string Truncated(const std::u16string& text, int bufferLength) {
  if (bufferLength <= 0) return {};
  return text.substr(0, static_cast<std::size_t>(bufferLength - 1));
}

bool SameLetters(std::u16string_view a, std::u16string_view b) {
  return LowerAsciiLetters(a) == LowerAsciiLetters(b);
}

}  // namespace

HWND SimDesktop::Add(std::u16string className, std::u16string caption, HWND parent, bool visible) {
  const HWND handle = reinterpret_cast<HWND>(next_);
  next_ += 4;
  windows_.push_back({handle, parent, std::move(className), std::move(caption), visible});
  return handle;
}

void SimDesktop::Remove(HWND window) {
  std::erase_if(windows_, [&](const SimWindow& w) { return w.handle == window; });
}

// The pointer goes into the vector, so it must not be kept across Add or Remove.
const SimWindow* SimDesktop::Find(HWND window) const {
  const auto it = std::find_if(windows_.begin(), windows_.end(),
                               [&](const SimWindow& w) { return w.handle == window; });
  return it == windows_.end() ? nullptr : &*it;
}

std::u16string SimDesktop::ClassName(HWND window, int bufferLength) const {
  const SimWindow* w = Find(window);
  return w != nullptr ? Truncated(w->className, bufferLength) : std::u16string();
}

std::u16string SimDesktop::Caption(HWND window, int bufferLength) const {
  const SimWindow* w = Find(window);
  return w != nullptr ? Truncated(w->caption, bufferLength) : std::u16string();
}

HWND SimDesktop::FindTopLevel(std::u16string_view className, std::u16string_view caption) const {
  for (const SimWindow& w : windows_) {
    if (w.parent == nullptr && SameLetters(w.className, className) &&
        SameLetters(w.caption, caption)) {
      return w.handle;
    }
  }
  return nullptr;
}

// The walk ends at a top-level window or at a parent that was removed. If B under A is removed,
// B's child still counts as a descendant of B but no longer of A.
bool SimDesktop::IsDescendant(HWND window, HWND ancestor) const {
  for (const SimWindow* w = Find(window); w != nullptr && w->parent != nullptr;
       w = Find(w->parent)) {
    if (w->parent == ancestor) return true;
  }
  return false;
}

// `visit` runs while the list is being iterated, so it must not add or remove windows.
void SimDesktop::EnumChildren(HWND parent, const std::function<bool(HWND)>& visit) const {
  for (const SimWindow& w : windows_) {
    if (IsDescendant(w.handle, parent) && !visit(w.handle)) return;
  }
}

bool SimDesktop::Visible(HWND window) const {
  const SimWindow* w = Find(window);
  return w != nullptr && w->visible;
}

bool SimDesktop::Hung(HWND window) const {
  return std::find(hung.begin(), hung.end(), window) != hung.end();
}

std::string SimDesktop::NameOf(HWND window) const {
  // Tested before `bar`, which is null until set; otherwise a null handle would be logged as
  // "bar".
  if (window == nullptr) return "0";
  if (window == bar) return "bar";
  const SimWindow* w = Find(window);
  if (w == nullptr) return "?";
  std::string name;
  for (const char16_t c : w->className) name += c < 0x80 ? static_cast<char>(c) : '?';
  return name;
}

}  // namespace headless
