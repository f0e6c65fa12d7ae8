#include "ui/win32/ProgramIcon.h"

namespace ui::win32 {
namespace {

// What the enumeration of the icon groups loads from the first one.
struct IconRequest {
  int pixels;  // 0 for the system's icon size, shared
  HICON icon;
};

BOOL CALLBACK LoadFromFirstGroup(HMODULE module, LPCWSTR /*type*/, LPWSTR name, LONG_PTR param) {
  auto& request = *reinterpret_cast<IconRequest*>(param);
  request.icon = request.pixels == 0
                     ? LoadIconW(module, name)
                     : static_cast<HICON>(LoadImageW(module, name, IMAGE_ICON, request.pixels,
                                                     request.pixels, LR_DEFAULTCOLOR));
  return FALSE;
}

HICON LoadFirst(HINSTANCE instance, int pixels) {
  IconRequest request{pixels, nullptr};
  EnumResourceNamesW(instance, RT_GROUP_ICON, LoadFromFirstGroup,
                     reinterpret_cast<LONG_PTR>(&request));
  return request.icon;
}

}  // namespace

HICON LoadProgramIcon(HINSTANCE instance) {
  return LoadFirst(instance, 0);
}

HICON LoadProgramIconOfSize(HINSTANCE instance, int pixels) {
  return pixels > 0 ? LoadFirst(instance, pixels) : nullptr;
}

}  // namespace ui::win32
