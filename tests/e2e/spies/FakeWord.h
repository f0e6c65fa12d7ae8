// The stand-in for Microsoft Word's automation server: the class it serves
// under the ProgID "Word.Application", and the lines of its log.
#pragma once

namespace quorbel::e2e::fakeword {

inline constexpr wchar_t kProgId[] = L"Word.Application";
// The stand-in's own class, not Word's.
inline constexpr wchar_t kClsid[] = L"{6D1E3B0A-52C4-4F7B-9E2A-0C8B5D7A4E13}";

// What the server's answer waits for besides its delay in milliseconds.
inline constexpr wchar_t kNeverAnswer[] = L"never";
inline constexpr wchar_t kCrash[] = L"crash";

// Written when the server starts (with its process id after a space), when
// a member is called, and when the server ends.
inline constexpr char kStartedLine[] = "started";
inline constexpr char kVersionLine[] = "version";
inline constexpr char kQuitLine[] = "Quit";
inline constexpr char kEndedLine[] = "ended";

}  // namespace quorbel::e2e::fakeword
