// quorbel.exe's two windows as another process sees them, and getting past
// the About window that it shows alone at start.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>

namespace quorbel::e2e {

// The visible About window of the process (its form has a title bar); null
// when it shows none.
HWND VisibleAboutWindow(DWORD processId);

// The visible bar of the process (its form has no title bar); null when it
// shows none.
HWND VisibleBarWindow(DWORD processId);

// The visible context menu (class "#32768") of the process; null when it
// shows none.
HWND VisibleContextMenu(DWORD processId);

// Waits for the About window the program shows at start, closes it with a
// click on its free area and waits for the bar, which `bar` then names.
testing::AssertionResult PassTheSplash(DWORD processId, std::chrono::milliseconds timeout,
                                       HWND& bar);

}  // namespace quorbel::e2e
