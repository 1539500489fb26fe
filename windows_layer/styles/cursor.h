// Qv_Cursor: the value type of a window's CURSOR slot: a mouse cursor made
// from two one-bit images and a hot spot. Nothing in the toolkit makes cursor
// data; a window's cursor is the null cursor unless an application supplies
// one.
#pragma once

#include <memory>

#include "values_objects/values/handle.h"
#include "values_objects/values/wrapper.h"
#include "windows_layer/images/image_array.h"

class Qv_Host_Cursor;

// The type id of cursor data (a counted wrapper id), given out on first use.
Qv_ID_Tag Qv_Cursor_Type();

// The counted data behind a Qv_Cursor.
class Qv_Cursor_Data : public Qv_Wrapper {
 public:
  // The image is the XOR plane and the mask the AND plane; the mask's size is
  // the cursor's size.
  Qv_Cursor_Data(int hot_x, int hot_y, const Qv_Image_Array& image, const Qv_Image_Array& mask);
  ~Qv_Cursor_Data() override;

  Qv_ID_Tag Type_ID() const override { return Qv_Cursor_Type(); }

  int Hot_X() const { return hot_x_; }
  int Hot_Y() const { return hot_y_; }
  const Qv_Image_Array& Image() const { return image_; }
  const Qv_Image_Array& Mask() const { return mask_; }

  // The host cursor, made on first use and kept: the size is the mask's real
  // size, the planes are the images' device-independent bits (made from their
  // bitmaps when missing; a pixel is a set bit when it is light), and both
  // images then drop their device bitmaps. Null while the image or the mask
  // has no picture, or when the host cannot make the cursor.
  const Qv_Host_Cursor* Cursor_Handle();

 protected:
  // The same hot spot and images, without the host cursor.
  Qv_Wrapper* Copy() const override;

 private:
  int hot_x_;
  int hot_y_;
  Qv_Image_Array image_;
  Qv_Image_Array mask_;
  std::unique_ptr<Qv_Host_Cursor> handle_;
};

struct Qv_Cursor_Traits {
  static Qv_ID_Tag Type_ID() { return Qv_Cursor_Type(); }
  static constexpr const char* Class_Name = "Qv_Cursor";
};

class Qv_Cursor : public Qv_Typed_Handle<Qv_Cursor_Data, Qv_Cursor_Traits> {
 public:
  // A null handle.
  Qv_Cursor() = default;
  // Takes over the reference to new data.
  explicit Qv_Cursor(Qv_Cursor_Data* data) : Qv_Typed_Handle(data) {}
  // Shares the data of a cursor value; a null payload (ZERO among them) gives
  // a null handle, and a value of another type stops the program.
  Qv_Cursor(const Qv_Value& value) : Qv_Typed_Handle(value) {}

  // Null for a null handle.
  const Qv_Host_Cursor* Cursor_Handle() const;
};

// The null cursor: windows show the standard arrow.
extern const Qv_Cursor Qv_No_Cursor;
