/*
 * Loads a whole file into memory in chunks, with a size limit and a message for each kind of
 * failure. The file is closed on every return, and an empty file gives an empty vector, not a
 * failure.
 */
#include "windows_layer/images/image_file.h"

#include <cstdio>
#include <memory>

std::optional<std::vector<uint8_t>> Qv_Load_Image_File(const char* path, const char* format,
                                                       std::string& message) {
  const std::string prefix = std::string(format) + ": ";
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path, "rb"), std::fclose);
  if (!file) {
    message = prefix + "cannot open file \"" + path + "\"";
    return std::nullopt;
  }
  std::vector<uint8_t> bytes;
  uint8_t chunk[30720];
  size_t got;
  while ((got = std::fread(chunk, 1, sizeof chunk, file.get())) > 0) {
    // Tested before the chunk is added, so bytes never grows past the limit; a file of exactly
    // that size is accepted.
    if (bytes.size() + got > Qv_Image_File_Limit) {
      message = prefix + "file is larger than the limit of " + std::to_string(Qv_Image_File_Limit) + " bytes";
      return std::nullopt;
    }
    bytes.insert(bytes.end(), chunk, chunk + got);
  }
  // fread returns 0 both at the end of the file and on an error, and only ferror tells them apart.
  if (std::ferror(file.get())) {
    message = prefix + "cannot read file \"" + path + "\"";
    return std::nullopt;
  }
  return bytes;
}
