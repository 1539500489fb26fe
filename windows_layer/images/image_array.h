// Qv_Image_Array: the value type of images: a bitmap object's IMAGE and a
// style's stipple. An image is read from a BMP or GIF file, made as an 8 by 8
// gray stipple from a percentage, or made from one-bit rows in memory; it can
// be copied, scaled, measured and written to a file (always as BMP).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "values_objects/values/handle.h"
#include "values_objects/values/wrapper.h"

class Qv_Picture;

// The type id of image data (a counted wrapper id), given out on first use.
Qv_ID_Tag Qv_Image_Array_Type();

// The counted data behind a Qv_Image_Array. Its pixels never change once made.
class Qv_Image_Array_Data : public Qv_Wrapper {
 public:
  // Kind of an image read from a GIF file; every other image has kind 0.
  static constexpr int Gif_Kind = 2;
  // Gray index of an image that is not a gray stipple.
  static constexpr int Not_Gray = -1;

  Qv_Image_Array_Data(int kind, std::unique_ptr<Qv_Picture> picture, int gray_index);
  ~Qv_Image_Array_Data() override;

  Qv_ID_Tag Type_ID() const override { return Qv_Image_Array_Type(); }

  int Kind() const { return kind_; }
  // The pixels; null when there is no image (a file that could not be read).
  const Qv_Picture* Picture() const { return picture_.get(); }
  // 0 to 16 for a gray stipple, Not_Gray for other images.
  int Gray_Index() const { return gray_index_; }
  // Why a file gave no image ("GIF: image data runs past end of file"); empty
  // for every other image.
  const std::string& Read_Failure() const { return read_failure_; }
  void Set_Read_Failure(std::string why) { read_failure_ = std::move(why); }

  // The stored size: 0 by 0 for images from files, set for copies.
  void Set_Size(int width, int height);
  void Size(int& width, int& height) const;
  // The picture's real size; 0 by 0 without a picture.
  void Image_Size(int& width, int& height) const;
  // Writes the image as a BMP file whatever the name says. True without a
  // picture (nothing is written); false when the picture has no DIB (images
  // made in memory have none until one is asked for) or the file cannot be
  // written.
  bool Write(const char* file_name) const;

 protected:
  // A copy of the whole picture as a BMP picture (kind 0) with the stored
  // size and the gray index of this one.
  Qv_Wrapper* Copy() const override;

 private:
  int kind_;
  std::unique_ptr<Qv_Picture> picture_;
  int width_ = 0;
  int height_ = 0;
  int gray_index_;
  std::string read_failure_;
};

struct Qv_Image_Array_Traits {
  static Qv_ID_Tag Type_ID() { return Qv_Image_Array_Type(); }
  static constexpr const char* Class_Name = "Qv_Image_Array";
};

class Qv_Image_Array : public Qv_Typed_Handle<Qv_Image_Array_Data, Qv_Image_Array_Traits> {
 public:
  // A null handle.
  Qv_Image_Array() = default;
  // Reads a file chosen by its extension (the text after the last "."; "BMP"
  // or "GIF", letter case ignored). Without a readable file of one of those
  // kinds the image has no picture, and Read_Failure says why. While the file
  // is read, the mouse is captured for the window that has the focus and the
  // wait cursor is shown; then the cursor shown before returns and the
  // capture is released.
  explicit Qv_Image_Array(const char* file_name);
  // The 8 by 8 gray stipple of a percentage (Qv_Gray_Index_Of_Percent).
  explicit Qv_Image_Array(int percent);
  // A one-bit image from rows padded to 16 bits, top row first, the leftmost
  // pixel in the most significant bit. No picture for a size a bitmap cannot have.
  Qv_Image_Array(const uint8_t* bits, int width, int height);
  // Shares the data of an image value; a null payload (ZERO among them) gives
  // a null handle, and a value of another type stops the program.
  Qv_Image_Array(const Qv_Value& value) : Qv_Typed_Handle(value) {}

  // A copy of a part of the source scaled to a new size (see
  // Qv_Picture::Scaled_Part). Its stored size is the source's stored size
  // times the new over the real size, each axis computed only when its real
  // size is not 0; the gray index is carried over. A source without a picture
  // gives an image without one.
  static Qv_Image_Array Scaled_Copy(const Qv_Image_Array& source, int width, int height);
  static Qv_Image_Array Scaled_Part_Copy(const Qv_Image_Array& source, int x, int y, int width, int height,
                                         int new_width, int new_height);

  // A null handle reads as an image without a picture here and below.
  const Qv_Picture* Picture() const;
  int Gray_Index() const;
  void Image_Size(int& width, int& height) const;
  void Size(int& width, int& height) const;
  // Sets the stored size of the data (shared by every handle of it).
  void Set_Size(int width, int height) const;
  bool Write(const char* file_name) const;

 private:
  // Takes over the reference to new data.
  explicit Qv_Image_Array(Qv_Image_Array_Data* data) : Qv_Typed_Handle(data) {}
};

// The null image handle.
extern const Qv_Image_Array Qv_No_Image_Array;
