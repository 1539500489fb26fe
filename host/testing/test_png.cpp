// The testing interface: saving images as PNG files.
#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "host/testing/host_test.h"

namespace Qv_Host_Test {

bool Save_PNG(const Image& image, const std::string& path) {
  if (image.width <= 0 || image.height <= 0 ||
      image.pixels.size() != static_cast<std::size_t>(image.width) * image.height) {
    std::fprintf(stderr, "host: cannot save an empty image as %s\n", path.c_str());
    return false;
  }
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
  if (!file) {
    std::fprintf(stderr, "host: cannot open %s for writing\n", path.c_str());
    return false;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png == nullptr ? nullptr : png_create_info_struct(png);
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fprintf(stderr, "host: writing %s failed\n", path.c_str());
    return false;
  }
  png_init_io(png, file.get());
  png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  std::vector<png_byte> row(static_cast<std::size_t>(image.width) * 3);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const Qv_Host_Colour colour = image.At(x, y);
      row[static_cast<std::size_t>(x) * 3] = static_cast<png_byte>(Qv_Host_Red(colour));
      row[static_cast<std::size_t>(x) * 3 + 1] = static_cast<png_byte>(Qv_Host_Green(colour));
      row[static_cast<std::size_t>(x) * 3 + 2] = static_cast<png_byte>(Qv_Host_Blue(colour));
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace Qv_Host_Test
