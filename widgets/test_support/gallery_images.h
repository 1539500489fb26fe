// Galleries saved by the tests: where they go, and how window images of
// several looks or windows are put together into one picture.
#pragma once

#include <algorithm>
#include <filesystem>
#include <vector>

#include "windows_layer/testing/windows_test.h"

namespace gallery_images {

using Image = Qv_Windows_Test::Image;

inline std::filesystem::path Beside_Test_Program(const char* file_name) {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / file_name;
}

// Copies the piece into the image with its top-left corner at (left, top);
// the piece must fit.
inline void Paste(Image& into, const Image& piece, int left, int top) {
  for (int y = 0; y < piece.height; ++y) {
    for (int x = 0; x < piece.width; ++x) {
      into.pixels[static_cast<std::size_t>(top + y) * into.width + left + x] = piece.At(x, y);
    }
  }
}

// The images in a row, tops aligned, `gap` pixels apart; what they leave
// free has the background colour.
inline Image Side_By_Side(const std::vector<Image>& images, int gap, Qv_Host_Colour background) {
  Image row;
  for (const Image& image : images) {
    row.width += image.width;
    row.height = std::max(row.height, image.height);
  }
  row.width += gap * (static_cast<int>(images.size()) - 1);
  row.pixels.assign(static_cast<std::size_t>(row.width) * row.height, background);
  int left = 0;
  for (const Image& image : images) {
    Paste(row, image, left, 0);
    left += image.width + gap;
  }
  return row;
}

inline bool Images_Differ(const Image& a, const Image& b) {
  return a.width != b.width || a.height != b.height || a.pixels != b.pixels;
}

}  // namespace gallery_images
