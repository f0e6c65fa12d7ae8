// The window styles a control's window is created with, derived from its
// properties. Both backends use them, so the headless windows carry the same
// style bits as the real ones.
#pragma once

#include <cstdint>

namespace ui {

class TWinControl;

// Style bits with the values Windows gives them.
namespace styles {
inline constexpr std::uint32_t Popup = 0x80000000u;
inline constexpr std::uint32_t Child = 0x40000000u;
inline constexpr std::uint32_t Clipsiblings = 0x04000000u;
inline constexpr std::uint32_t Clipchildren = 0x02000000u;
inline constexpr std::uint32_t Caption = 0x00C00000u;
inline constexpr std::uint32_t Border = 0x00800000u;
inline constexpr std::uint32_t Dlgframe = 0x00400000u;
inline constexpr std::uint32_t Sysmenu = 0x00080000u;
inline constexpr std::uint32_t Thickframe = 0x00040000u;
inline constexpr std::uint32_t Minimizebox = 0x00020000u;
inline constexpr std::uint32_t Maximizebox = 0x00010000u;
inline constexpr std::uint32_t Tabstop = 0x00010000u;
inline constexpr std::uint32_t DsModalframe = 0x00000080u;
inline constexpr std::uint32_t SsCenter = 0x00000001u;
inline constexpr std::uint32_t SsRight = 0x00000002u;
inline constexpr std::uint32_t SsNotify = 0x00000100u;
inline constexpr std::uint32_t BsOwnerdraw = 0x0000000Bu;
inline constexpr std::uint32_t EsMultiline = 0x00000004u;
inline constexpr std::uint32_t EsAutovscroll = 0x00000040u;
inline constexpr std::uint32_t EsAutohscroll = 0x00000080u;
inline constexpr std::uint32_t EsReadonly = 0x00000800u;

inline constexpr std::uint32_t ExDlgmodalframe = 0x00000001u;
inline constexpr std::uint32_t ExTopmost = 0x00000008u;
inline constexpr std::uint32_t ExToolwindow = 0x00000080u;
inline constexpr std::uint32_t ExWindowedge = 0x00000100u;
inline constexpr std::uint32_t ExClientedge = 0x00000200u;
inline constexpr std::uint32_t ExContexthelp = 0x00000400u;
}  // namespace styles

struct TWindowStyles {
  std::uint32_t style = 0;
  std::uint32_t exStyle = 0;
};

// Styles of the control's window, visibility excluded (the peer shows and
// hides the window itself).
TWindowStyles WindowStylesOf(const TWinControl& control);

}  // namespace ui
