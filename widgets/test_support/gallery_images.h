// Putting window images of several looks together into one gallery picture
// saved beside the test program.
#pragma once

#include <filesystem>

#include "windows_layer/testing/windows_test.h"

namespace gallery_images {

using Image = Qv_Windows_Test::Image;

// Copies the piece into the image with its top-left corner at (left, top);
// the piece must fit.
inline void Paste(Image& into, const Image& piece, int left, int top) {
  for (int y = 0; y < piece.height; ++y) {
    for (int x = 0; x < piece.width; ++x) {
      into.pixels[static_cast<std::size_t>(top + y) * into.width + left + x] = piece.At(x, y);
    }
  }
}

inline bool Images_Differ(const Image& a, const Image& b) {
  return a.width != b.width || a.height != b.height || a.pixels != b.pixels;
}

inline std::filesystem::path Beside_Test_Program(const char* file_name) {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / file_name;
}

}  // namespace gallery_images
