// Real X input for the programs under test: xdotool on the test's display,
// as a user's keyboard and mouse would give it. Under Wine only.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quorbel::e2e::x {

// The X window Wine made for a top-level window; 0 when there is none.
unsigned long XWindowOf(HWND window);

// Runs xdotool with the arguments and waits until it has ended; its standard
// output goes to `output` when given.
testing::AssertionResult XDoTool(const std::vector<std::wstring>& arguments,
                                 std::string* output = nullptr);

// Asks the window manager to activate the window and waits until the window
// has the X input focus.
testing::AssertionResult Activate(HWND window);

// Presses and releases a key, named by its X keysym ("space", "plus", "Escape").
testing::AssertionResult Key(std::wstring_view keysym);

// X pointer buttons.
inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 3;

// Moves the pointer to a point on the screen.
testing::AssertionResult MoveTo(POINT point);
// Presses or releases the left button where the pointer is.
testing::AssertionResult ButtonDown();
testing::AssertionResult ButtonUp();

// A click at a point on the screen, with the left button unless told otherwise.
testing::AssertionResult Click(POINT point, int button = kLeftButton);

// Two left clicks at a point, as quick as a user's double-click.
testing::AssertionResult DoubleClick(POINT point);

// Presses the left button at `from`, moves the pointer to `to` and releases
// it there. The window manager may take a moment to start moving a window
// when it is asked to: the pointer goes one pixel at a time, a few steps at
// most, until `started` holds, before it goes the rest of the way.
testing::AssertionResult Drag(POINT from, POINT to, const std::function<bool()>& started);

}  // namespace quorbel::e2e::x
