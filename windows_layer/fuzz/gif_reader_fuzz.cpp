// Feeds arbitrary bytes to the GIF reader.
#include "windows_layer/fuzz/read_checks.h"
#include "windows_layer/images/gif_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Check_Read(Qv_Read_Gif(std::span<const uint8_t>(data, size)));
  return 0;
}
