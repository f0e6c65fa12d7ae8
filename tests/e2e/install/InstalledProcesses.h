// The processes that run one program file, found by the file's full path.
#pragma once
#include <windows.h>

#include <filesystem>
#include <vector>

namespace quorbel::e2e {

// The ids of the processes whose image is `program` (compared without case).
std::vector<DWORD> ProcessesRunning(const std::filesystem::path& program);

}  // namespace quorbel::e2e
