/*
 * Keeps a picture in up to two forms, a DIB as read from a file and a device bitmap, and converts
 * one into the other when it is first asked for. Both forms, the mask and the transparent colour
 * sit in a record that several pictures can share, so a form made through one of them is there for
 * the others. Reading starts a new record, while scaling works on the device bitmap and returns a
 * separate picture.
 */
#include "windows_layer/images/picture.h"

#include <algorithm>
#include <cstdlib>

#include "windows_layer/images/bmp_file.h"
#include "windows_layer/images/gif_file.h"

namespace {

std::unique_ptr<Qv_Host_Bitmap> Bitmap_From_Dib(const Qv_Dib& dib) {
  const Qv_Host_Bitmap_Kind kind = dib.Is_Monochrome() ? Qv_Host_Bitmap_Kind::One_Bit : Qv_Host_Bitmap_Kind::Colour;
  std::unique_ptr<Qv_Host_Bitmap> bitmap = Qv_Host_Bitmap::Make({dib.Width(), dib.Height()}, kind);
  if (!bitmap) return nullptr;
  for (int y = 0; y < dib.Height(); ++y) {
    for (int x = 0; x < dib.Width(); ++x) bitmap->Set_Pixel(x, y, dib.Colour_At(x, y));
  }
  return bitmap;
}

std::optional<Qv_Dib> Dib_From_Bitmap(const Qv_Host_Bitmap& bitmap) {
  const int bit_count = bitmap.Is_One_Bit() ? 1 : 24;
  std::optional<Qv_Dib> dib =
      Qv_Dib::Make(bitmap.Width(), bitmap.Height(), bit_count, Qv_Dib::Default_Colour_Count(bit_count));
  if (!dib) return std::nullopt;
  if (bitmap.Is_One_Bit()) {
    // Set bits are white, the same meaning that Make_Mask gives the pixels of a one-bit picture.
    dib->Set_Colour(1, {255, 255, 255, 0});
    for (int y = 0; y < bitmap.Height(); ++y) {
      for (int x = 0; x < bitmap.Width(); ++x) dib->Set_Index_At(x, y, bitmap.Bit(x, y) ? 1 : 0);
    }
    return dib;
  }
  for (int y = 0; y < bitmap.Height(); ++y) {
    uint8_t* row = dib->Row(y);
    for (int x = 0; x < bitmap.Width(); ++x) {
      const Qv_Host_Colour colour = bitmap.Pixel(x, y);
      // A 24-bit DIB stores each pixel as blue, green, red.
      row[3 * x] = static_cast<uint8_t>(Qv_Host_Blue(colour));
      row[3 * x + 1] = static_cast<uint8_t>(Qv_Host_Green(colour));
      row[3 * x + 2] = static_cast<uint8_t>(Qv_Host_Red(colour));
    }
  }
  return dib;
}

}  // namespace

Qv_Picture::Qv_Picture(Format format) : format_(format), record_(std::make_shared<Qv_Picture_Record>()) {}

Qv_Picture::Qv_Picture(Format format, const Qv_Picture& sharing) : format_(format), record_(sharing.record_) {}

Qv_Picture::Qv_Picture(std::unique_ptr<Qv_Host_Bitmap> bitmap) : Qv_Picture(Format::Bmp) {
  // The size must be taken before the bitmap is moved into the record.
  record_->size = bitmap->Size();
  record_->device_bitmap = std::move(bitmap);
}

bool Qv_Picture::Read(const char* path, std::string& message) {
  Qv_Image_File_Read read = format_ == Format::Gif ? Qv_Read_Gif_File(path) : Qv_Read_Bmp_File(path);
  // A new record is made instead of clearing the old one, so pictures that share the old one keep
  // their image. After a failed read this picture is empty.
  record_ = std::make_shared<Qv_Picture_Record>();
  if (!read.dib) {
    message = std::move(read.message);
    return false;
  }
  record_->size = {read.dib->Width(), read.dib->Height()};
  record_->dib = std::move(read.dib);
  record_->transparent = read.transparent;
  record_->transparent_index = read.transparent_index;
  return true;
}

bool Qv_Picture::Write(const char* path) const {
  if (format_ == Format::Gif) return true;
  // A picture that has only a device bitmap gives false; Dib_Bits must have made the DIB
  // beforehand.
  return record_->dib && Qv_Write_Bmp_File(*record_->dib, path);
}

Qv_Host_Size Qv_Picture::Real_Size() const {
  if (record_->dib) return {record_->dib->Width(), record_->dib->Height()};
  return record_->size;
}

const Qv_Dib* Qv_Picture::Dib() const { return record_->dib ? &*record_->dib : nullptr; }

// Const methods can fill in the record because it is reached through a pointer. The DIB is made
// once and then kept.
const Qv_Dib* Qv_Picture::Dib_Bits() const {
  if (!record_->dib && record_->device_bitmap) record_->dib = Dib_From_Bitmap(*record_->device_bitmap);
  return Dib();
}

const Qv_Host_Bitmap* Qv_Picture::Device_Bitmap() const {
  if (!record_->device_bitmap && record_->dib) {
    record_->device_bitmap = Bitmap_From_Dib(*record_->dib);
    record_->size = Real_Size();
  }
  return record_->device_bitmap.get();
}

// Ends the life of the bitmap that Device_Bitmap returned earlier. The next call there builds it
// again, but only from a DIB.
void Qv_Picture::Drop_Device_Bitmap() const { record_->device_bitmap.reset(); }

Qv_Host_Colour Qv_Picture::Transparent_Colour() const {
  if (!record_->dib) return Qv_Host_Black;
  const Qv_Dib_Colour entry = record_->dib->Colour(record_->transparent_index);
  return Qv_Host_Rgb(entry.red, entry.green, entry.blue);
}

// Builds the mask anew on each call and keeps it in the record, so the pointer from an earlier
// call is no longer valid. Transparent pixels become white in the mask, all others black.
const Qv_Host_Bitmap* Qv_Picture::Make_Mask() const {
  record_->mask.reset();
  const Qv_Host_Bitmap* picture = Device_Bitmap();
  if (!picture) return nullptr;
  record_->mask = Qv_Host_Bitmap::Make(picture->Size(), Qv_Host_Bitmap_Kind::One_Bit);
  if (!record_->mask) return nullptr;
  // A transparent colour is looked for in the DIB, where a one-bit picture
  // still has its table colours; otherwise the white pixels are transparent,
  // which are the set bits of a one-bit picture.
  const Qv_Dib* dib = Has_Transparent_Colour() ? Dib() : nullptr;
  const Qv_Host_Colour transparent = dib != nullptr ? Transparent_Colour() : Qv_Host_White;
  for (int y = 0; y < picture->Height(); ++y) {
    for (int x = 0; x < picture->Width(); ++x) {
      // Colours are compared, not table indexes, so another table entry with the same colour is
      // transparent too.
      const Qv_Host_Colour colour = dib != nullptr ? dib->Colour_At(x, y) : picture->Pixel(x, y);
      record_->mask->Set_Pixel(x, y, colour == transparent ? Qv_Host_White : Qv_Host_Black);
    }
  }
  return record_->mask.get();
}

std::unique_ptr<Qv_Picture> Qv_Picture::Scaled_Part(int x, int y, int width, int height, int new_width,
                                                    int new_height) const {
  const Qv_Host_Bitmap* source = Device_Bitmap();
  if (!source) return nullptr;
  // Cut in 64 bits: the rectangle may reach beyond the int range.
  auto cut = [](int start, int length, int whole, int& from, int& to) {
    // A negative start moves to 0 without shortening the length: start -5 and length 10 give 0 to
    // 10. In a picture 100 wide, start 90 and length 20 give 90 to 100. A negative length, or a
    // start at or past the far edge, leaves an empty part and no copy.
    const int64_t first = std::max(start, 0);
    const int64_t last = length == 0 ? whole : first + std::max(length, 0);
    from = static_cast<int>(std::min<int64_t>(first, whole));
    to = static_cast<int>(std::min<int64_t>(last, whole));
  };
  Qv_Host_Rect part;
  cut(x, width, source->Width(), part.left, part.right);
  cut(y, height, source->Height(), part.top, part.bottom);
  if (part.Is_Empty()) return nullptr;
  if (new_width == 0) new_width = part.Width();
  if (new_height == 0) new_height = part.Height();
  // Widened before abs because the smallest int has no positive counterpart in 32 bits. The sign
  // is used further down, where a negative size mirrors that axis.
  const int64_t wide_columns = std::abs(int64_t{new_width});
  const int64_t wide_rows = std::abs(int64_t{new_height});
  if (wide_columns > Qv_Host_Bitmap::max_side || wide_rows > Qv_Host_Bitmap::max_side) return nullptr;
  const int columns = static_cast<int>(wide_columns);
  const int rows = static_cast<int>(wide_rows);
  std::unique_ptr<Qv_Host_Bitmap> copy = Qv_Host_Bitmap::Make({columns, rows}, source->Kind());
  if (!copy) return nullptr;
  for (int row = 0; row < rows; ++row) {
    // Takes the nearest earlier row without blending: 10 rows scaled to 4 sample rows 0, 2, 5 and
    // 7, or 9, 7, 4 and 2 when mirrored. Columns work the same way.
    const int64_t sampled_row = int64_t{row} * part.Height() / rows;
    const int from_y = part.top + static_cast<int>(new_height < 0 ? part.Height() - 1 - sampled_row : sampled_row);
    for (int column = 0; column < columns; ++column) {
      const int64_t sampled_column = int64_t{column} * part.Width() / columns;
      const int from_x =
          part.left + static_cast<int>(new_width < 0 ? part.Width() - 1 - sampled_column : sampled_column);
      copy->Row(row)[column] = source->Pixel(from_x, from_y);
    }
  }
  // The copy gets its own record with only a device bitmap; the source's transparent colour is not
  // passed on.
  return std::make_unique<Qv_Picture>(std::move(copy));
}
