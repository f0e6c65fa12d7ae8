// Basic value types shared by the toolkit and the program: colours, geometry,
// mouse and key state, and the event signatures controls fire.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

// The opaque window handle, declared as the Windows headers declare it so that
// both definitions name the same type.
struct HWND__;
using HWND = HWND__*;
struct HICON__;
using HICON = HICON__*;

namespace ui {

// A 24-bit colour $00BBGGRR, or a system colour: the high byte set and the
// system colour index in the low byte.
using TColor = std::uint32_t;

inline constexpr TColor clSystemColor = 0xFF000000u;
inline constexpr TColor clBlack = 0x00000000u;
inline constexpr TColor clWhite = 0x00FFFFFFu;
inline constexpr TColor clRed = 0x000000FFu;
inline constexpr TColor clNavy = 0x00800000u;
inline constexpr TColor clMaroon = 0x00000080u;
inline constexpr TColor clBackground = clSystemColor | 1u;
inline constexpr TColor clActiveCaption = clSystemColor | 2u;
inline constexpr TColor clInactiveCaption = clSystemColor | 3u;
inline constexpr TColor clWindow = clSystemColor | 5u;
inline constexpr TColor clWindowText = clSystemColor | 8u;
inline constexpr TColor clBtnFace = clSystemColor | 15u;
inline constexpr TColor clBtnText = clSystemColor | 18u;

constexpr bool IsSystemColor(TColor c) {
  return (c & 0xFF000000u) == clSystemColor;
}
constexpr int SystemColorIndex(TColor c) {
  return static_cast<int>(c & 0xFFu);
}

struct TPoint {
  int X = 0;
  int Y = 0;
  friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TSize {
  int cx = 0;
  int cy = 0;
  friend bool operator==(const TSize&, const TSize&) = default;
};

struct TRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
  friend bool operator==(const TRect&, const TRect&) = default;
};

// An icon of the window system and the size it is drawn at. The handle
// belongs to whoever made it; an icon value never frees it.
struct TIcon {
  HICON Handle = nullptr;
  TSize Size;
};

enum class TMouseButton { mbLeft, mbRight, mbMiddle };

// Shift state bits of a mouse or key event.
using TShiftState = std::uint32_t;
inline constexpr TShiftState ssShift = 1u << 0;
inline constexpr TShiftState ssAlt = 1u << 1;
inline constexpr TShiftState ssCtrl = 1u << 2;
inline constexpr TShiftState ssLeft = 1u << 3;
inline constexpr TShiftState ssRight = 1u << 4;
inline constexpr TShiftState ssMiddle = 1u << 5;
inline constexpr TShiftState ssDouble = 1u << 6;

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };
enum class TBiDiMode { bdLeftToRight, bdRightToLeft };
enum class TBevelCut { bvNone, bvLowered, bvRaised };

// Screen cursors, with the values the windowing library gives them.
using TCursor = int;
inline constexpr TCursor crDefault = 0;
inline constexpr TCursor crHourGlass = -11;
inline constexpr TCursor crHandPoint = -21;

// Virtual-key codes, with the values Windows gives them.
using TKey = std::uint16_t;
inline constexpr TKey vkTab = 0x09;
inline constexpr TKey vkReturn = 0x0D;
inline constexpr TKey vkEscape = 0x1B;
inline constexpr TKey vkSpace = 0x20;
inline constexpr TKey vkEnd = 0x23;
inline constexpr TKey vkHome = 0x24;
inline constexpr TKey vkLeft = 0x25;
inline constexpr TKey vkUp = 0x26;
inline constexpr TKey vkRight = 0x27;
inline constexpr TKey vkDown = 0x28;
inline constexpr TKey vkApps = 0x5D;
inline constexpr TKey vkF10 = 0x79;

// Window messages the toolkit sends to its own controls' windows, with the
// values Windows gives them.
inline constexpr std::uint32_t emGetLineCount = 0x00BA;
inline constexpr std::uint32_t emLineIndex = 0x00BB;
inline constexpr std::uint32_t emLineLength = 0x00C1;
inline constexpr std::uint32_t emSetReadOnly = 0x00CF;

// Results of a window's hit test, with the values Windows gives them.
inline constexpr int htNowhere = 0;
inline constexpr int htClient = 1;
inline constexpr int htCaption = 2;
inline constexpr int htBorder = 18;

// A hit-test request: the point in screen coordinates and the answer.
struct TWMNCHitTest {
  TPoint Pos;
  int Result = htNowhere;
};

class TObject;
using TNotifyEvent = std::function<void(TObject* Sender)>;
using TMouseEvent =
    std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
using TKeyPressEvent = std::function<void(TObject* Sender, char16_t& Key)>;
// A key going down; the handler sets Key to 0 when it used the key.
using TKeyEvent = std::function<void(TObject* Sender, TKey& Key, TShiftState Shift)>;

// Root of everything that can be the sender of an event.
class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;
};

}  // namespace ui
