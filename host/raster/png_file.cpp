/*
 * Packs colour words into rows of red, green and blue bytes and has libpng write them to a stream
 * opened here. An empty image or a failed open, write or close comes back as text. The bitmap form
 * hands its rows to the pointer form.
 */
#include "host/raster/png_file.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

std::string Qv_Host_Write_PNG(const std::string& path, Qv_Host_Size size, const Qv_Host_Colour* pixels,
                              int row_pixels) {
  if (size.width <= 0 || size.height <= 0 || pixels == nullptr || row_pixels < size.width) {
    return "cannot write " + path + ": the image is empty";
  }
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return "cannot write " + path + ": " + std::strerror(errno);
  // Three bytes a pixel with no padding between rows; the cast comes first so that the product is
  // computed in std::size_t, not int.
  std::vector<png_byte> rgb(static_cast<std::size_t>(size.width) * size.height * 3);
  png_byte* out = rgb.data();
  for (int y = 0; y < size.height; ++y) {
    const Qv_Host_Colour* row = pixels + static_cast<std::size_t>(y) * row_pixels;
    for (int x = 0; x < size.width; ++x) {
      *out++ = static_cast<png_byte>(Qv_Host_Red(row[x]));
      *out++ = static_cast<png_byte>(Qv_Host_Green(row[x]));
      *out++ = static_cast<png_byte>(Qv_Host_Blue(row[x]));
    }
  }
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(size.width);
  image.height = static_cast<png_uint_32>(size.height);
  image.format = PNG_FORMAT_RGB;
  const bool written = png_image_write_to_stdio(&image, file, 0, rgb.data(), size.width * 3, nullptr) != 0;
  std::string problem = written ? "" : std::string("cannot write ") + path + ": " + image.message;
  png_image_free(&image);
  // Closing flushes what stdio still buffers, so a full disk may show only here; an earlier libpng
  // message is kept, as it tells of the first failure.
  if (std::fclose(file) != 0 && problem.empty()) problem = "cannot write " + path + ": " + std::strerror(errno);
  return problem;
}

std::string Qv_Host_Write_PNG(const std::string& path, const Qv_Host_Bitmap& bitmap) {
  if (bitmap.Width() == 0 || bitmap.Height() == 0) return "cannot write " + path + ": the image is empty";
  return Qv_Host_Write_PNG(path, bitmap.Size(), bitmap.Row(0), bitmap.Width());
}
