// Galleries of inspector windows saved by the tests: where they go and
// how the windows' images are put side by side into one.
#pragma once

#include <algorithm>
#include <filesystem>
#include <vector>

#include "windows_layer/testing/windows_test.h"

namespace gallery_images {

inline std::filesystem::path Beside_Test_Program(const char* file_name) {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / file_name;
}

// The images in a row, tops aligned, `gap` pixels apart; what they leave
// free has the background colour.
inline Qv_Windows_Test::Image Side_By_Side(const std::vector<Qv_Windows_Test::Image>& images, int gap,
                                           Qv_Host_Colour background) {
  Qv_Windows_Test::Image row;
  for (const auto& image : images) {
    row.width += image.width;
    row.height = std::max(row.height, image.height);
  }
  row.width += gap * (static_cast<int>(images.size()) - 1);
  row.pixels.assign(static_cast<std::size_t>(row.width) * row.height, background);
  int left = 0;
  for (const auto& image : images) {
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) row.pixels[static_cast<std::size_t>(y) * row.width + left + x] = image.At(x, y);
    }
    left += image.width + gap;
  }
  return row;
}

}  // namespace gallery_images
