#pragma once

// Programs that a test ended halfway (a kill, a ctest timeout) left running
// in the prefix: a bar left behind makes the next start hand over to it and
// exit, and a spy or Notepad left behind is found by the next test's search
// for its window.

namespace quorbel::e2e {

// Ends, each by its process id, the processes of the bar, of the spies and
// stand-ins the tests start, and of Notepad, but for this process and those
// it started, and waits until each has ended; prints a line for each
// ("quorbel.exe 1234"), and for one that would not end.
void EndProgramsLeftBehind();

}  // namespace quorbel::e2e
