// quorbel.exe's resources, read from the built program: its application
// manifest, its icon and its version information.
//
//   app_resources_test PATH_OF_QUORBEL_EXE [gtest options]

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cwctype>
#include <filesystem>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "QuorbelVersion.h"

namespace {

// Set by wmain before the tests run, and read by the fixture and the tests that open the file
// themselves.
std::filesystem::path program;

// The program loaded as a data file, for its resources.
class ProgramResources : public testing::Test {
 protected:
  void SetUp() override {
    // Loading as data maps the file without running its code or resolving its imports, so a
    // missing DLL cannot fail the test. A failed assertion here skips the test body but not
    // TearDown, which is why that checks for null.
    module_ = LoadLibraryExW(program.c_str(), nullptr,
                             LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(module_, nullptr) << "cannot load " << program.string() << ", error "
                                << GetLastError();
  }
  void TearDown() override {
    if (module_ != nullptr) FreeLibrary(module_);
  }

  // The bytes of a resource; empty when there is none.
  std::string_view Resource(LPCWSTR type, LPCWSTR name) const {
    // FindResourceW takes the name before the type, the reverse of this method's parameters.
    const HRSRC found = FindResourceW(module_, name, type);
    if (found == nullptr) return {};
    const HGLOBAL loaded = LoadResource(module_, found);
    // The view points into the mapped module and copies nothing, so it is valid only until
    // TearDown frees the library.
    return {static_cast<const char*>(LockResource(loaded)), SizeofResource(module_, found)};
  }

  HMODULE module_ = nullptr;
};

TEST_F(ProgramResources, ManifestAsksForCommonControls6PerMonitorDpiAndTheInvokersRights) {
  const std::string_view manifest = Resource(RT_MANIFEST, CREATEPROCESS_MANIFEST_RESOURCE_ID);
  ASSERT_FALSE(manifest.empty()) << "no manifest";
  // These are compared as plain text, not as parsed XML, so a change of attribute order or spacing
  // in the manifest fails the test even if the meaning is the same.
  const char* const parts[] = {
      R"(name="Microsoft.Windows.Common-Controls" version="6.0.0.0")",
      R"(processorArchitecture="*")",
      ">true/pm</dpiAware>",
      ">PerMonitorV2, PerMonitor</dpiAwareness>",
      R"(<requestedExecutionLevel level="asInvoker" uiAccess="false"/>)",
      "{e2011457-1546-43c5-a5fe-008deee3d3f0}",  // Windows Vista
      "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",  // Windows 7
      "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",  // Windows 8
      "{1f676c76-80e1-4239-95bb-83d0f6d0da78}",  // Windows 8.1
      "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}",  // Windows 10 and 11
  };
  for (const char* part : parts) {
    EXPECT_NE(manifest.find(part), std::string_view::npos) << part;
  }
}

TEST_F(ProgramResources, ManifestIsValidAndBringsCommonControls6) {
  ACTCTXW context{};
  context.cbSize = sizeof context;
  // Makes lpResourceName count, so the manifest is taken from the resources of the program named
  // in lpSource.
  context.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
  context.lpSource = program.c_str();
  context.lpResourceName = CREATEPROCESS_MANIFEST_RESOURCE_ID;
  const HANDLE activation = CreateActCtxW(&context);
  ASSERT_NE(activation, INVALID_HANDLE_VALUE)
      << "the manifest does not parse, error " << GetLastError();
  ULONG_PTR cookie = 0;
  ASSERT_TRUE(ActivateActCtx(activation, &cookie));
  // The bare name is resolved through the active context, so the manifest decides which version is
  // loaded. If loading fails, the path stays empty and both expectations below fail.
  const HMODULE controls = LoadLibraryW(L"comctl32.dll");
  wchar_t path[MAX_PATH] = L"";
  if (controls != nullptr) {
    GetModuleFileNameW(controls, path, MAX_PATH);
    FreeLibrary(controls);
  }
  // The context must be off this thread's stack before its handle is released. No assertion stands
  // between activation and this line that could leave it active.
  DeactivateActCtx(0, cookie);
  ReleaseActCtx(activation);
  // Version 6 lives among the side-by-side assemblies, named after them.
  std::wstring library(path);
  std::transform(library.begin(), library.end(), library.begin(), towlower);
  EXPECT_NE(library.find(L"\\winsxs\\"), std::wstring::npos) << std::filesystem::path(path);
  EXPECT_NE(library.find(L"microsoft.windows.common-controls_6595b64144ccf1df_6.0."),
            std::wstring::npos)
      << std::filesystem::path(path);
}

// One image of an icon resource: a BITMAPINFOHEADER with the height of
// the colour and mask bitmaps together, then the colours.
struct IconImage {
  std::string_view bytes;
  // Reads the bytes in place, so the caller first has to check that there are enough of them for a
  // header.
  const BITMAPINFOHEADER& Header() const {
    return *reinterpret_cast<const BITMAPINFOHEADER*>(bytes.data());
  }
  // Bottom-up rows of BGRA pixels.
  std::uint32_t Pixel(int x, int y) const {
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(bytes.data() + Header().biSize);
    // The width also serves as the height, because the images are square and biHeight counts the
    // mask too. At width 16, y = 0 is the last stored row, starting at index 240, and y = 15 is
    // the first, starting at 0. Rows of 32-bit pixels need no padding.
    return pixels[(Header().biWidth - 1 - y) * Header().biWidth + x];
  }
};

// Resource enumeration callbacks are stdcall in the 32-bit build, which a
// lambda cannot convert to.
BOOL CALLBACK CollectResourceName(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR list) {
  auto& names = *reinterpret_cast<std::vector<std::wstring>*>(list);
  // A numeric name is an integer in the pointer and must not be read as a string. Number 1 becomes
  // "#1", a form FindResourceW accepts, so the list can hold both kinds as text.
  names.push_back(IS_INTRESOURCE(name) ? L"#" + std::to_wstring(reinterpret_cast<ULONG_PTR>(name))
                                       : std::wstring(name));
  return TRUE;
}

TEST_F(ProgramResources, IconHasImagesOf16And32PixelsWithRoundedCorners) {
  std::vector<std::wstring> groups;
  EnumResourceNamesW(module_, RT_GROUP_ICON, CollectResourceName,
                     reinterpret_cast<LONG_PTR>(&groups));
  ASSERT_EQ(groups.size(), 1u) << "the program has one icon";
  const std::string_view directory = Resource(RT_GROUP_ICON, groups[0].c_str());
  ASSERT_FALSE(directory.empty());

  for (const int size : {16, 32}) {
    SCOPED_TRACE(size);
    auto* bytes = reinterpret_cast<BYTE*>(const_cast<char*>(directory.data()));
    // Picks the closest image in the directory, not necessarily one of the requested size, so the
    // width and height are checked afterwards.
    const int id = LookupIconIdFromDirectoryEx(bytes, TRUE, size, size, LR_DEFAULTCOLOR);
    ASSERT_NE(id, 0);
    const IconImage image{Resource(RT_ICON, MAKEINTRESOURCEW(id))};
    ASSERT_GE(image.bytes.size(), sizeof(BITMAPINFOHEADER));
    EXPECT_EQ(image.Header().biWidth, size);
    EXPECT_EQ(image.Header().biHeight, 2 * size);
    ASSERT_EQ(image.Header().biBitCount, 32);
    // Guards the pixel reads below: at size 16 with a 40-byte header, at least 40 + 4 * 256 = 1064
    // bytes are needed. The mask after the colours is not read, so it is not counted.
    ASSERT_GE(image.bytes.size(), image.Header().biSize + 4u * size * size);
    // The bytes B, G, R, A form a little-endian number with alpha on top, so the shift leaves 0
    // for transparent and 0xFF for opaque.
    const auto alpha = [&](int x, int y) { return image.Pixel(x, y) >> 24; };
    EXPECT_EQ(alpha(0, 0), 0u) << "top-left corner";
    EXPECT_EQ(alpha(size - 1, size - 1), 0u) << "bottom-right corner";
    EXPECT_EQ(alpha(size / 2, 1), 0xFFu) << "top edge";
    EXPECT_EQ(alpha(size / 2, size / 2), 0xFFu) << "centre";

    // The checks above look only at the header and a few pixels; this has the system build an icon
    // from the whole image.
    const HICON icon = CreateIconFromResourceEx(
        reinterpret_cast<BYTE*>(const_cast<char*>(image.bytes.data())),
        static_cast<DWORD>(image.bytes.size()), TRUE, 0x00030000, size, size, LR_DEFAULTCOLOR);
    EXPECT_NE(icon, nullptr) << "Windows cannot make an icon of it";
    if (icon != nullptr) DestroyIcon(icon);
  }
}

// A string of the version information's US English, UTF-16 table.
std::wstring VersionString(const std::vector<BYTE>& info, const std::wstring& name) {
  void* value = nullptr;
  UINT length = 0;
  const std::wstring path = L"\\StringFileInfo\\040904B0\\" + name;
  // Stops the subtraction below from wrapping round at length 0. A missing string also comes back
  // empty, which then differs from the expected text.
  if (!VerQueryValueW(info.data(), path.c_str(), &value, &length) || length == 0) return {};
  // The length is in characters and includes the terminator: "Quorbel" is reported as 8, and 7 are
  // kept.
  return std::wstring(static_cast<const wchar_t*>(value), length - 1);
}

TEST(ProgramVersion, NamesQuorbelAndCarriesTheVersionItsAboutWindowShows) {
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeW(program.c_str(), &ignored);
  ASSERT_GT(size, 0u) << "no version information, error " << GetLastError();
  // VerQueryValueW returns pointers into this buffer, so it must stay alive and unchanged while
  // they are used.
  std::vector<BYTE> info(size);
  ASSERT_TRUE(GetFileVersionInfoW(program.c_str(), 0, size, info.data()));

  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
  ASSERT_EQ(length, sizeof(VS_FIXEDFILEINFO));
  EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
  const WORD numbers[] = {QUORBEL_VERSION_NUMBERS};
  const WORD fileVersion[] = {HIWORD(fixed->dwFileVersionMS), LOWORD(fixed->dwFileVersionMS),
                              HIWORD(fixed->dwFileVersionLS), LOWORD(fixed->dwFileVersionLS)};
  const WORD productVersion[] = {
      HIWORD(fixed->dwProductVersionMS), LOWORD(fixed->dwProductVersionMS),
      HIWORD(fixed->dwProductVersionLS), LOWORD(fixed->dwProductVersionLS)};
  // The length comes from the macro's list, so it may hold at most four numbers, or the comparison
  // would read past the other array.
  EXPECT_TRUE(std::equal(std::begin(numbers), std::end(numbers), fileVersion));
  EXPECT_TRUE(std::equal(std::begin(numbers), std::end(numbers), productVersion));
  EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));

  WORD* translation = nullptr;
  ASSERT_TRUE(VerQueryValueW(info.data(), L"\\VarFileInfo\\Translation",
                             reinterpret_cast<void**>(&translation), &length));
  // Exactly one language and code page pair is expected, two WORDs in all.
  ASSERT_EQ(length, 2 * sizeof(WORD));
  EXPECT_EQ(translation[0], 0x0409);
  // 1200 is 0x04B0 in hexadecimal; with the language before it, this gives the 040904B0 in the
  // path that VersionString looks up.
  EXPECT_EQ(translation[1], 1200);

  // The empty wide literal before the version macro joins with its narrow literal and makes the
  // whole text wide.
  const std::pair<const wchar_t*, std::wstring> strings[] = {
      {L"FileDescription", L"Quorbel"},
      {L"ProductName", L"Quorbel"},
      {L"CompanyName", L"Quorbel"},
      {L"OriginalFilename", L"quorbel.exe"},
      {L"FileVersion", L"" QUORBEL_VERSION_TEXT},
      {L"ProductVersion", L"" QUORBEL_VERSION_TEXT},
  };
  for (const auto& [name, expected] : strings) {
    EXPECT_EQ(VersionString(info, name), expected) << std::filesystem::path(name).string();
  }
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  // Removes the options gtest recognises from argv and lowers argc, so the count below sees only
  // the program name and the path.
  testing::InitGoogleTest(&argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: app_resources_test PATH_OF_QUORBEL_EXE [gtest options]\n");
    return 2;
  }
  // Turns forward slashes into backslashes, so C:/out/quorbel.exe becomes C:\out\quorbel.exe
  // before any test hands it to Windows.
  program = std::filesystem::path(argv[1]).make_preferred();
  return RUN_ALL_TESTS();
}
