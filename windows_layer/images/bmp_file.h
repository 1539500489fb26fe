// BMP files: reading one into a DIB, and writing a DIB as one. Every image is
// written in this format, whatever its file was.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "windows_layer/images/dib.h"
#include "windows_layer/images/image_file.h"

// Reads BMP file bytes: a 14-byte file header ("BM", file size, two reserved
// fields, pixel offset), an information header of at least 40 bytes, the colour
// table and the pixel rows. Uncompressed images of 1, 4, 8, 16 (5-5-5), 24 and
// 32 bits are read, and 16- and 32-bit images with channel masks (bit fields),
// which become 24-bit DIBs. A negative height marks rows stored top-down,
// which are turned the usual way. Pixel indices beyond the colour table are
// read as index 0.
Qv_Image_File_Read Qv_Read_Bmp(std::span<const uint8_t> file);
Qv_Image_File_Read Qv_Read_Bmp_File(const char* path);

// The bytes of the BMP file for a DIB: the file header (pixel offset 54 plus 4
// per colour) followed by the whole DIB block.
std::vector<uint8_t> Qv_Bmp_File_Bytes(const Qv_Dib& dib);
// Writes them; false when the file cannot be opened or written.
bool Qv_Write_Bmp_File(const Qv_Dib& dib, const char* path);
