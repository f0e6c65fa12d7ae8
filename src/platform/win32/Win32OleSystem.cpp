/*
 * Hands OLE, global memory and text conversion calls to Windows and keeps no state of its own. The
 * assertions compare the program's COM records with the Windows ones by size and field offset, so
 * a mismatch stops the build instead of corrupting data during a drag. A drag needs a successful
 * OleInitialize on the same thread beforehand, and each success is balanced by one
 * OleUninitialize. Global memory is reached between GlobalLock and GlobalUnlock.
 */
#include "platform/win32/Win32OleSystem.h"

#include <windows.h>

#include <ole2.h>

#include <climits>
#include <cstddef>
#include <type_traits>

// The objects of the drag source are handed to ole32 as its own interfaces:
// the records and scalar types declared for them must be the Windows ones.
static_assert(std::is_same_v<com::HRESULT, ::HRESULT> && std::is_same_v<com::ULONG, ::ULONG> &&
              std::is_same_v<com::DWORD, ::DWORD> && std::is_same_v<com::LONG, ::LONG> &&
              std::is_same_v<com::BOOL, ::BOOL> && std::is_same_v<com::CLIPFORMAT, ::CLIPFORMAT>);
static_assert(sizeof(com::GUID) == sizeof(::GUID));
static_assert(sizeof(com::FORMATETC) == sizeof(::FORMATETC));
static_assert(offsetof(com::FORMATETC, cfFormat) == offsetof(::FORMATETC, cfFormat));
static_assert(offsetof(com::FORMATETC, ptd) == offsetof(::FORMATETC, ptd));
static_assert(offsetof(com::FORMATETC, dwAspect) == offsetof(::FORMATETC, dwAspect));
static_assert(offsetof(com::FORMATETC, lindex) == offsetof(::FORMATETC, lindex));
static_assert(offsetof(com::FORMATETC, tymed) == offsetof(::FORMATETC, tymed));
static_assert(sizeof(com::STGMEDIUM) == sizeof(::STGMEDIUM));
static_assert(offsetof(com::STGMEDIUM, tymed) == offsetof(::STGMEDIUM, tymed));
static_assert(offsetof(com::STGMEDIUM, hGlobal) == offsetof(::STGMEDIUM, hGlobal));
static_assert(offsetof(com::STGMEDIUM, pUnkForRelease) == offsetof(::STGMEDIUM, pUnkForRelease));

namespace platform::win32 {
com::HRESULT Win32OleSystem::OleInitialize() {
  // S_FALSE, for a thread already initialised, is a success too and also needs its
  // OleUninitialize.
  return ::OleInitialize(nullptr);
}

void Win32OleSystem::OleUninitialize() {
  ::OleUninitialize();
}

com::HRESULT Win32OleSystem::DoDragDrop(com::IDataObject* data, com::IDropSource* source,
                                        com::DWORD okEffects, com::DWORD* effect) {
  // Returns only when the drag has ended, calling back into both objects meanwhile. A drop and a
  // cancel have different success codes, so the result must be compared, not just tested for
  // failure.
  return ::DoDragDrop(reinterpret_cast<::IDataObject*>(data),
                      reinterpret_cast<::IDropSource*>(source), okEffects, effect);
}

com::HGLOBAL Win32OleSystem::GlobalAlloc(std::uint32_t flags, std::size_t bytes) {
  return static_cast<com::HGLOBAL>(::GlobalAlloc(flags, bytes));
}

void* Win32OleSystem::GlobalLock(com::HGLOBAL block) {
  return ::GlobalLock(block);
}

void Win32OleSystem::GlobalUnlock(com::HGLOBAL block) {
  ::GlobalUnlock(block);
}

std::size_t Win32OleSystem::GlobalSize(com::HGLOBAL block) {
  return ::GlobalSize(block);
}

void Win32OleSystem::GlobalFree(com::HGLOBAL block) {
  ::GlobalFree(block);
}

std::size_t Win32OleSystem::WideCharToAnsi(std::u16string_view text, char* out,
                                           std::size_t capacity) {
  // WideCharToMultiByte treats a length of zero as an error and takes an int, so both cases are
  // answered here.
  if (text.empty() || text.size() > INT_MAX) return 0;
  // Capped rather than cast, as a larger capacity could turn negative.
  const int limit = capacity > INT_MAX ? INT_MAX : static_cast<int>(capacity);
  const int bytes = ::WideCharToMultiByte(CP_ACP, 0, reinterpret_cast<const wchar_t*>(text.data()),
                                          static_cast<int>(text.size()), limit == 0 ? nullptr : out,
                                          limit, nullptr, nullptr);
  return bytes > 0 ? static_cast<std::size_t>(bytes) : 0;
}

}  // namespace platform::win32
