/*
 * Makes images from files, percentages or rows in memory and hands them out through counted
 * handles. Each way of making one ends in a new data object, which owns a picture or none; a
 * failed read still gives a data object, with the reason stored in it. The handle's methods pass
 * calls on to the data and supply defaults when the handle is null. The stored size lives beside
 * the picture and is independent of the picture's real size.
 */
#include "windows_layer/images/image_array.h"

#include <cctype>
#include <cstring>

#include "host/system/cursors.h"
#include "host/windows/windows.h"
#include "values_objects/values/type_names.h"
#include "windows_layer/drawing/gray_stipples.h"
#include "windows_layer/images/picture.h"

Qv_ID_Tag Qv_Image_Array_Type() {
  static const Qv_ID_Tag id = Qv_Get_Unique_ID_Tag("Qv_Image_Array", Qv_COUNTED_WRAPPER);
  return id;
}

// The extern declaration in the header gives this const object external linkage; without it the
// name would be local to this source file.
const Qv_Image_Array Qv_No_Image_Array;

Qv_Image_Array_Data::Qv_Image_Array_Data(int kind, std::unique_ptr<Qv_Picture> picture, int gray_index)
    : kind_(kind), picture_(std::move(picture)), gray_index_(gray_index) {}

// Defined here, where Qv_Picture is a complete type: the header only declares that class, and
// unique_ptr cannot delete an incomplete one.
Qv_Image_Array_Data::~Qv_Image_Array_Data() = default;

void Qv_Image_Array_Data::Set_Size(int width, int height) {
  width_ = width;
  height_ = height;
}

void Qv_Image_Array_Data::Size(int& width, int& height) const {
  width = width_;
  height = height_;
}

void Qv_Image_Array_Data::Image_Size(int& width, int& height) const {
  const Qv_Host_Size size = picture_ ? picture_->Real_Size() : Qv_Host_Size{};
  width = size.width;
  height = size.height;
}

// A GIF picture's own Write reports success without writing, so its record is wrapped in a second
// picture of BMP format. The two share the record, and no pixels are copied.
bool Qv_Image_Array_Data::Write(const char* file_name) const {
  if (!picture_) return true;
  if (picture_->File_Format() == Qv_Picture::Format::Bmp) return picture_->Write(file_name);
  return Qv_Picture(Qv_Picture::Format::Bmp, *picture_).Write(file_name);
}

// Six zeros ask Scaled_Part for the whole picture at its own size. The read failure text is not
// carried over.
Qv_Wrapper* Qv_Image_Array_Data::Copy() const {
  std::unique_ptr<Qv_Picture> copy = picture_ ? picture_->Scaled_Part(0, 0, 0, 0, 0, 0) : nullptr;
  auto* data = new Qv_Image_Array_Data(0, std::move(copy), gray_index_);
  data->Set_Size(width_, height_);
  return data;
}

namespace {

// The picture format named by a file name's extension, or nothing.
std::optional<Qv_Picture::Format> Format_Of(const char* file_name, std::string& why) {
  // The last dot of the whole path counts, so "a.b/c" yields the extension "b/c" and is refused.
  const char* dot = std::strrchr(file_name, '.');
  if (dot == nullptr) {
    why = "file name has no extension";
    return std::nullopt;
  }
  std::string extension(dot + 1);
  // The cast to unsigned char is needed because toupper is undefined for negative values other
  // than EOF.
  for (char& c : extension) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (extension == "BMP") return Qv_Picture::Format::Bmp;
  if (extension == "GIF") return Qv_Picture::Format::Gif;
  why = "extension \"" + std::string(dot + 1) + "\" is neither BMP nor GIF";
  return std::nullopt;
}

// While a file is read, the mouse is captured for the window that has the
// focus and the wait cursor is shown; afterwards the previous cursor returns
// and the capture is released.
class Busy_Reading {
 public:
  Busy_Reading() {
    Qv_Host_Set_Capture(Qv_Host_Focus());
    previous_cursor_ = Qv_Host_Show_Cursor(Qv_Host_Cursor_Of(Qv_Host_Standard_Cursor::Wait));
  }
  // A copy would restore the cursor and release the capture a second time when it is destroyed.
  Busy_Reading(const Busy_Reading&) = delete;
  Busy_Reading& operator=(const Busy_Reading&) = delete;
  ~Busy_Reading() {
    Qv_Host_Show_Cursor(previous_cursor_);
    Qv_Host_Release_Capture();
  }

 private:
  const Qv_Host_Cursor* previous_cursor_;
};

Qv_Image_Array_Data* Read_Image(const char* file_name) {
  std::string why;
  // The null test must come before Format_Of, which searches the name with strrchr.
  std::optional<Qv_Picture::Format> format = file_name != nullptr ? Format_Of(file_name, why) : std::nullopt;
  if (file_name == nullptr) why = "no file name";
  std::unique_ptr<Qv_Picture> picture;
  if (format) {
    // Lives until the end of this block, so the cursor and capture are restored even when reading
    // fails. A name refused for its extension never gets here.
    const Busy_Reading busy;
    picture = std::make_unique<Qv_Picture>(*format);
    if (!picture->Read(file_name, why)) picture.reset();
  }
  // The kind follows the extension alone: a GIF file that could not be read still has Gif_Kind. An
  // empty format compares unequal and gives 0.
  const int kind = format == Qv_Picture::Format::Gif ? Qv_Image_Array_Data::Gif_Kind : 0;
  auto* data = new Qv_Image_Array_Data(kind, std::move(picture), Qv_Image_Array_Data::Not_Gray);
  if (!data->Picture()) data->Set_Read_Failure(why);
  return data;
}

std::unique_ptr<Qv_Picture> One_Bit_Picture(const uint8_t* rows, int width, int height) {
  // The stride rounds the width up to whole 16-bit words: 8 pixels take 2 bytes, 17 take 4. A
  // negative width counts as 0 so that the stride is not negative.
  std::unique_ptr<Qv_Host_Bitmap> bitmap =
      Qv_Host_Bitmap::From_Packed_Rows({width, height}, rows, (std::max(width, 0) + 15) / 16 * 2);
  if (!bitmap) return nullptr;
  return std::make_unique<Qv_Picture>(std::move(bitmap));
}

Qv_Image_Array_Data* Gray_Stipple(int percent) {
  const int index = Qv_Gray_Index_Of_Percent(percent);
  // Eight rows of one 16-bit word each make the 16 bytes, which matches the stride One_Bit_Picture
  // computes for width 8.
  const std::array<uint8_t, 16> rows = Qv_Stipple_Word_Rows(index);
  return new Qv_Image_Array_Data(0, One_Bit_Picture(rows.data(), 8, 8), index);
}

}  // namespace

Qv_Image_Array::Qv_Image_Array(const char* file_name) : Qv_Typed_Handle(Read_Image(file_name)) {}

Qv_Image_Array::Qv_Image_Array(int percent) : Qv_Typed_Handle(Gray_Stipple(percent)) {}

Qv_Image_Array::Qv_Image_Array(const uint8_t* bits, int width, int height)
    : Qv_Typed_Handle(new Qv_Image_Array_Data(0, One_Bit_Picture(bits, width, height),
                                              Qv_Image_Array_Data::Not_Gray)) {}

Qv_Image_Array Qv_Image_Array::Scaled_Copy(const Qv_Image_Array& source, int width, int height) {
  return Scaled_Part_Copy(source, 0, 0, 0, 0, width, height);
}

Qv_Image_Array Qv_Image_Array::Scaled_Part_Copy(const Qv_Image_Array& source, int x, int y, int width, int height,
                                                int new_width, int new_height) {
  const Qv_Image_Array_Data* from = source.Get_Data();
  if (from == nullptr) return Qv_Image_Array();
  const Qv_Picture* picture = from->Picture();
  std::unique_ptr<Qv_Picture> copy =
      picture ? picture->Scaled_Part(x, y, width, height, new_width, new_height) : nullptr;
  int real_width = 0, real_height = 0, stored_width = 0, stored_height = 0;
  from->Image_Size(real_width, real_height);
  from->Size(stored_width, stored_height);
  // Zeros are replaced only after Scaled_Part has seen them, since it reads 0 as the size of the
  // cut part. With the real size filled in, scale returns the stored size unchanged.
  if (new_width == 0) new_width = real_width;
  if (new_height == 0) new_height = real_height;
  // A stored width of 100 for a picture 200 wide, scaled to 50, becomes 100 * 50 / 200 = 25. The
  // product is formed in 64 bits because two ints can overflow 32.
  auto scale = [](int stored, int now, int real) {
    return real != 0 ? static_cast<int>(int64_t{stored} * now / real) : stored;
  };
  auto* data = new Qv_Image_Array_Data(0, std::move(copy), from->Gray_Index());
  data->Set_Size(scale(stored_width, new_width, real_width), scale(stored_height, new_height, real_height));
  return Qv_Image_Array(data);
}

const Qv_Picture* Qv_Image_Array::Picture() const { return Get_Data() ? Get_Data()->Picture() : nullptr; }

int Qv_Image_Array::Gray_Index() const {
  return Get_Data() ? Get_Data()->Gray_Index() : Qv_Image_Array_Data::Not_Gray;
}

void Qv_Image_Array::Image_Size(int& width, int& height) const {
  width = height = 0;
  if (Get_Data()) Get_Data()->Image_Size(width, height);
}

void Qv_Image_Array::Size(int& width, int& height) const {
  width = height = 0;
  if (Get_Data()) Get_Data()->Size(width, height);
}

// Can be const because it changes the shared data and not the handle; on a null handle it does
// nothing.
void Qv_Image_Array::Set_Size(int width, int height) const {
  if (Qv_Image_Array_Data* data = Get_Data()) data->Set_Size(width, height);
}

bool Qv_Image_Array::Write(const char* file_name) const { return Get_Data() ? Get_Data()->Write(file_name) : true; }
