#include "windows_layer/entry/toolkit_directory.h"

#include <filesystem>
#include <system_error>

#include "host/system/system.h"

namespace {

// The source tree the toolkit was built from, while it is there (a build
// tree's programs and tests); otherwise the installed copy's data directory.
const char* Built_In_Directory() {
  std::error_code error;
  if (std::filesystem::is_directory(QUARVEL_SOURCE_DIRECTORY "/lib", error)) return QUARVEL_SOURCE_DIRECTORY;
  return QUARVEL_INSTALLED_DIRECTORY;
}

}  // namespace

const char* Qv_Toolkit_Directory() {
  const char* variable = Qv_Host_Environment("QUARVEL_DIR");
  return variable != nullptr ? variable : Built_In_Directory();
}

std::string Qv_Toolkit_Path(const char* relative_name) {
  return std::string(Qv_Toolkit_Directory()) + "/" + (relative_name != nullptr ? relative_name : "");
}
