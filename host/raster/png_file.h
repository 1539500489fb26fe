// Writing pixels as PNG files (8-bit RGB), for tests and the testing
// interface: a failing pixel test can save what it drew.
#pragma once

#include <string>

#include "host/raster/bitmap.h"
#include "host/types.h"

// Writes `size` pixels, rows top to bottom, `row_pixels` words apart, each a
// colour 0x00BBGGRR. Returns an empty text on success, else why it failed
// (for example "cannot write /x/y.png: No such file or directory").
std::string Qv_Host_Write_PNG(const std::string& path, Qv_Host_Size size, const Qv_Host_Colour* pixels,
                              int row_pixels);
// A bitmap: a one-bit bitmap as black and white.
std::string Qv_Host_Write_PNG(const std::string& path, const Qv_Host_Bitmap& bitmap);
