// The testing interface: saving images as PNG files.
#include <cstdio>

#include "host/raster/png_file.h"
#include "host/testing/host_test.h"

namespace Qv_Host_Test {

bool Save_PNG(const Image& image, const std::string& path) {
  // The pixel count must match the size before the writer gets a bare pointer, or it could read
  // past the end. The cast makes the multiplication run in size_t rather than int.
  const bool whole = image.pixels.size() == static_cast<std::size_t>(image.width) * image.height;
  const std::string problem =
      whole ? Qv_Host_Write_PNG(path, {image.width, image.height}, image.pixels.data(), image.width)
            : "cannot write " + path + ": the image is empty";
  if (problem.empty()) return true;
  std::fprintf(stderr, "host: %s\n", problem.c_str());
  return false;
}

}  // namespace Qv_Host_Test
