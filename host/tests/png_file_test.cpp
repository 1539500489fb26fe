/*
 * Writes small bitmaps as PNG files and judges the result from outside: libpng decodes a written
 * file for a byte-by-byte comparison, and a refused write is judged by the text it returns, where
 * an empty string means success.
 */
#include "host/raster/png_file.h"

#include <png.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

std::string Temporary_Path(const char* name) {
  return testing::TempDir() + "/" + name + "_" + std::to_string(getpid()) + ".png";
}

TEST(PngFile, WrittenPixelsReadBackAsTheSameColours) {
  auto bitmap = Qv_Host_Bitmap::Make({3, 2}, Qv_Host_Bitmap_Kind::Colour);
  bitmap->Set_Pixel(0, 0, Qv_Host_Rgb(255, 0, 0));
  bitmap->Set_Pixel(1, 0, Qv_Host_Rgb(0, 255, 0));
  bitmap->Set_Pixel(2, 1, Qv_Host_Rgb(1, 2, 3));
  const std::string path = Temporary_Path("colours");
  ASSERT_EQ(Qv_Host_Write_PNG(path, *bitmap), "");

  // libpng needs the struct zeroed and its version set before the first call. The format is chosen
  // after the header is read but before the buffer is sized: 3 x 2 pixels of 3 bytes make 18.
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  ASSERT_NE(png_image_begin_read_from_file(&image, path.c_str()), 0) << image.message;
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
  ASSERT_NE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr), 0) << image.message;
  EXPECT_EQ(image.width, 3u);
  EXPECT_EQ(image.height, 2u);
  // Pixels the test did not set are expected to be black, so a new bitmap has to start cleared.
  EXPECT_EQ(std::vector<int>(rgb.begin(), rgb.end()),
            (std::vector<int>{255, 0, 0, 0, 255, 0, 0, 0, 0,  //
                              0, 0, 0, 0, 0, 0, 1, 2, 3}));
  unlink(path.c_str());
}

TEST(PngFile, FailuresAreReportedWithTheirReason) {
  auto bitmap = Qv_Host_Bitmap::Make({1, 1}, Qv_Host_Bitmap_Kind::Colour);
  EXPECT_EQ(Qv_Host_Write_PNG("/no/such/directory/x.png", *bitmap),
            "cannot write /no/such/directory/x.png: No such file or directory");
  auto empty = Qv_Host_Bitmap::Make({0, 3}, Qv_Host_Bitmap_Kind::Colour);
  EXPECT_EQ(Qv_Host_Write_PNG("/tmp/empty.png", *empty), "cannot write /tmp/empty.png: the image is empty");
}

}  // namespace
