// The pixels of an image and the forms made from them when first needed: the
// DIB (as read from a file), the device bitmap that drawing uses, and the
// one-bit mask of masked drawing. Pictures share one record; a picture is
// either a BMP picture (reads and writes BMP files, and is the kind of every
// picture made in memory) or a GIF picture (reads GIF files only).
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "host/raster/bitmap.h"
#include "host/types.h"
#include "windows_layer/images/dib.h"

// What pictures share.
struct Qv_Picture_Record {
  std::optional<Qv_Dib> dib;                       // the image as a DIB, when read or asked for
  std::unique_ptr<Qv_Host_Bitmap> device_bitmap;   // what drawing uses, made from the DIB
  std::unique_ptr<Qv_Host_Bitmap> mask;            // set bits mark transparent pixels
  Qv_Host_Size size;                               // the size while there is no DIB
  bool transparent = false;                        // the image names a transparent colour
  int transparent_index = 0;                       // its colour-table index
};

class Qv_Picture {
 public:
  enum class Format { Bmp, Gif };

  // A picture with a fresh, empty record.
  explicit Qv_Picture(Format format);
  // A picture of the format sharing another picture's record.
  Qv_Picture(Format format, const Qv_Picture& sharing);
  // A BMP picture of a bitmap made in memory (it has no DIB until one is asked for).
  explicit Qv_Picture(std::unique_ptr<Qv_Host_Bitmap> bitmap);

  Format File_Format() const { return format_; }

  // Reads a file of the picture's format into a fresh record. False on
  // failure, with the reader's message ("GIF: ...").
  bool Read(const char* path, std::string& message);
  // A BMP picture writes its DIB as a BMP file: false without a DIB or when the
  // file cannot be written. A GIF picture answers true and writes nothing.
  bool Write(const char* path) const;

  // The DIB's size when there is one, else the record's size.
  Qv_Host_Size Real_Size() const;
  // The DIB, or null.
  const Qv_Dib* Dib() const;
  // The DIB, made from the device bitmap when missing (null without either):
  // 1 bit and a black and white table for a one-bit bitmap, else 24 bits.
  const Qv_Dib* Dib_Bits() const;
  // The device bitmap, made from the DIB when missing (null without either):
  // one bit for an image of one or two colours, else colour.
  const Qv_Host_Bitmap* Device_Bitmap() const;
  bool Has_Device_Bitmap() const { return record_->device_bitmap != nullptr; }
  void Drop_Device_Bitmap() const;
  // Makes the mask anew and returns it (null without pixels): a one-bit
  // bitmap of the picture's size whose set bits are the pixels of the
  // transparent colour, or the white pixels when there is none.
  const Qv_Host_Bitmap* Make_Mask() const;
  const Qv_Host_Bitmap* Mask() const { return record_->mask.get(); }

  bool Has_Transparent_Colour() const { return record_->transparent; }
  // The colour-table entry of the transparent index, as 0x00BBGGRR.
  Qv_Host_Colour Transparent_Colour() const;

  // A BMP picture whose device bitmap is a part of this picture's, scaled:
  // the source rectangle (negative x or y count as 0, a width or height of 0
  // as the whole picture) is cut to the picture and stretched by nearest
  // sample to the new size (0 keeps the rectangle's; a negative size mirrors
  // that axis). Null when this picture has no pixels, the rectangle is empty
  // or no bitmap can be made.
  std::unique_ptr<Qv_Picture> Scaled_Part(int x, int y, int width, int height, int new_width,
                                          int new_height) const;

 private:
  Format format_;
  std::shared_ptr<Qv_Picture_Record> record_;
};
