// GIF files: reading the first image of one into a table DIB.
#pragma once

#include <cstdint>
#include <span>

#include "windows_layer/images/image_file.h"

// Reads GIF file bytes: the "GIF" signature, the logical screen descriptor
// with its optional global colour table, then blocks up to the first image:
// extensions (of which the graphic control extension may name a transparent
// colour) and the image descriptor with its optional local colour table and
// its LZW data. The DIB has 1, 4 or 8 bits per pixel for colour tables of up to
// 2, 16 or 256 entries; without any colour table the image is black (index 0)
// and white (index 1). A transparent index outside the table is ignored.
Qv_Image_File_Read Qv_Read_Gif(std::span<const uint8_t> file);
Qv_Image_File_Read Qv_Read_Gif_File(const char* path);
