#include "windows_layer/toolkit_directory.h"

#include <string_view>

#include "host/system/system.h"

namespace {

// The toolkit is not installed anywhere else, so its files are found in
// the source tree it was built from: two levels above this file.
const char* Built_In_Directory() {
  static const std::string directory = [] {
    std::string_view path = __FILE__;
    for (int level = 0; level < 2; ++level) {
      const std::size_t slash = path.find_last_of('/');
      if (slash == std::string_view::npos) return std::string(".");
      path = path.substr(0, slash);
    }
    return std::string(path.empty() ? "/" : path);
  }();
  return directory.c_str();
}

}  // namespace

const char* Qv_Toolkit_Directory() {
  const char* variable = Qv_Host_Environment("QUARVEL_DIR");
  return variable != nullptr ? variable : Built_In_Directory();
}

std::string Qv_Toolkit_Path(const char* relative_name) {
  return std::string(Qv_Toolkit_Directory()) + "/" + (relative_name != nullptr ? relative_name : "");
}
