#include "windows_layer/entry/toolkit_directory.h"

#include "host/system/system.h"

namespace {

// The toolkit is not installed anywhere else, so its files are found in
// the source tree it was built from.
const char* Built_In_Directory() { return QUARVEL_SOURCE_DIRECTORY; }

}  // namespace

const char* Qv_Toolkit_Directory() {
  const char* variable = Qv_Host_Environment("QUARVEL_DIR");
  return variable != nullptr ? variable : Built_In_Directory();
}

std::string Qv_Toolkit_Path(const char* relative_name) {
  return std::string(Qv_Toolkit_Directory()) + "/" + (relative_name != nullptr ? relative_name : "");
}
