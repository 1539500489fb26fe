// Feeds arbitrary bytes to the BMP reader.
#include "windows_layer/fuzz/read_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Check_Read(Qv_Read_Bmp(std::span<const uint8_t>(data, size)));
  return 0;
}
