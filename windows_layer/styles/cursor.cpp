/*
 * Turns two images and a hot spot into a host mouse cursor the first time one is asked for. The
 * handle passes the request to its counted data, which gets the bits of both pictures, packs them
 * into one-bit planes of the mask's size and hands them to the host. The result stays with the
 * data, so handles that share the data share one cursor.
 */
#include "windows_layer/styles/cursor.h"

#include <vector>

#include "host/raster/bitmap.h"
#include "host/system/cursors.h"
#include "values_objects/values/type_names.h"
#include "windows_layer/images/picture.h"

Qv_ID_Tag Qv_Cursor_Type() {
  static const Qv_ID_Tag id = Qv_Get_Unique_ID_Tag("Qv_Cursor", Qv_COUNTED_WRAPPER);
  return id;
}

const Qv_Cursor Qv_No_Cursor;

namespace {

// A plane of the cursor's size from an image's DIB: rows top first, (width +
// 7) / 8 bytes a row, the leftmost pixel in the most significant bit. Pixels
// beyond the image are clear.
std::vector<uint8_t> Plane_Of(const Qv_Dib& dib, Qv_Host_Size size) {
  // Rounds up to whole bytes: a width of 9 gives 16 / 8 = 2.
  const size_t row_bytes = static_cast<size_t>(size.width + 7) / 8;
  std::vector<uint8_t> plane(row_bytes * static_cast<size_t>(size.height), 0);
  for (int y = 0; y < std::min(size.height, dib.Height()); ++y) {
    for (int x = 0; x < std::min(size.width, dib.Width()); ++x) {
      if (Qv_Host_Is_Light(dib.Colour_At(x, y))) {
        // Pixel x = 10 falls in byte 1 and sets 0x80 >> 2 = 0x20.
        plane[static_cast<size_t>(y) * row_bytes + static_cast<size_t>(x / 8)] |= static_cast<uint8_t>(0x80 >> (x % 8));
      }
    }
  }
  return plane;
}

}  // namespace

Qv_Cursor_Data::Qv_Cursor_Data(int hot_x, int hot_y, const Qv_Image_Array& image, const Qv_Image_Array& mask)
    : hot_x_(hot_x), hot_y_(hot_y), image_(image), mask_(mask) {}

Qv_Cursor_Data::~Qv_Cursor_Data() = default;

Qv_Wrapper* Qv_Cursor_Data::Copy() const { return new Qv_Cursor_Data(hot_x_, hot_y_, image_, mask_); }

const Qv_Host_Cursor* Qv_Cursor_Data::Cursor_Handle() {
  const Qv_Picture* image = image_.Picture();
  const Qv_Picture* mask = mask_.Picture();
  if (handle_ || image == nullptr || mask == nullptr) return handle_.get();
  const Qv_Host_Size size = mask->Real_Size();
  const Qv_Dib* and_bits = mask->Dib_Bits();
  const Qv_Dib* xor_bits = image->Dib_Bits();
  if (and_bits == nullptr || xor_bits == nullptr) return nullptr;
  const std::vector<uint8_t> and_plane = Plane_Of(*and_bits, size);
  const std::vector<uint8_t> xor_plane = Plane_Of(*xor_bits, size);
  // Both planes were made with the mask's size, so the one byte count holds for both.
  handle_ = Qv_Host_Make_Cursor({hot_x_, hot_y_}, size, and_plane.data(), xor_plane.data(), and_plane.size());
  // The device bitmaps are dropped only once the cursor exists, so a failed attempt keeps them for
  // the next call.
  if (handle_) {
    image->Drop_Device_Bitmap();
    mask->Drop_Device_Bitmap();
  }
  return handle_.get();
}

const Qv_Host_Cursor* Qv_Cursor::Cursor_Handle() const {
  return Get_Data() != nullptr ? Get_Data()->Cursor_Handle() : nullptr;
}
