// What the hostile drop target (hostile_drop_target.exe) and the tests that
// drive it agree on: its window class, the message that makes it call the
// objects it kept, and the beginnings of its log's lines.
//
// Besides the drop spy's lines for a drag's entry and a drop (SpyLog.h), it
// writes:
//   "Call PHASE NAME SOUND ANSWER" for each call of its list of hostile
//     calls, made during the drag's entry (PHASE "enter") and during the drop
//     (PHASE "drop"), and "Calls done PHASE COUNT" after the last;
//   "Kept STAGE NAME ANSWER" for each call of the objects it kept from a
//     drop, and "Kept STAGE done" after the last of a stage;
//   "Released" once it has let go of them.
// SOUND is what a sound data object answers the call: "refuse" (a failure
// code), "text" (the text asked for, or a failure code) or "any" (any code).
// ANSWER is "refused 0xCODE", "ok 0xCODE", or for a medium received
// "text cf FORMAT tymed MEDIUM BYTES", its bytes as two-digit hex.
#pragma once

#include <windows.h>

namespace quorbel::e2e::spy {

inline constexpr wchar_t kHostileTargetClass[] = L"QuorbelHostileDropTarget";

// Its modes, its first argument.
inline constexpr wchar_t kAbuseMode[] = L"abuse";
inline constexpr wchar_t kKeepMode[] = L"keep";

// Posted to its window in the keep mode: call the kept objects now. The
// WPARAM tells the moment; while the program ends, the target calls until
// a call fails (for 20 seconds at most) and writes down each change of answer.
inline constexpr UINT kCallKeptMessage = WM_APP + 1;
enum KeptStage : WPARAM { kAfterDrop = 0, kWhileEnding = 1, kAfterEnd = 2 };
inline constexpr const char* kKeptStageNames[] = {"after-drop", "while-ending", "after-end"};

inline constexpr char kCallLine[] = "Call";
inline constexpr char kCallsDoneLine[] = "Calls done";
inline constexpr char kKeptLine[] = "Kept";
inline constexpr char kReleasedLine[] = "Released";

}  // namespace quorbel::e2e::spy
