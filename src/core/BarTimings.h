// How long the bar and its About window wait before they act on their own.
#pragma once

// From the release of a press on a cell that dropped nothing to the typing
// of its click (which a double-click meanwhile drops).
inline constexpr unsigned kClickDelayMilliseconds = 200;
// Between two looks at the window in front, the one a click types into.
inline constexpr unsigned kTargetLookMilliseconds = 400;
// How long a copy waits for another program to let go of the clipboard.
inline constexpr unsigned kClipboardWaitMilliseconds = 500;
// The About window shown at the start closes itself after this long.
inline constexpr unsigned kSplashMilliseconds = 15000;
