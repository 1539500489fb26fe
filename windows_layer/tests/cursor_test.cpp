/*
 * Builds host cursors from an image and a mask and reads their two planes back as drawings, so a
 * wrong bit shows as a wrong character. Drawn_Image packs rows of characters into image bits, and
 * Drawn_Plane unpacks the planes, whose rows have a different padding. The tests then follow
 * Cursor_Handle: a first call makes the handle and a second returns the same one, a missing
 * picture gives null, and a separate copy of the data makes a handle of its own.
 */
#include "windows_layer/styles/cursor.h"

#include <gtest/gtest.h>

#include <string>

#include "host/system/cursors.h"
#include "windows_layer/images/picture.h"

namespace {

// A one-bit image drawn as rows of '#' (set) and '.' (clear), rows padded to 16 bits.
Qv_Image_Array Drawn_Image(const std::vector<std::string>& rows) {
  // The first row sets the width, so rows must not be empty and the other rows must be at least as
  // long.
  const int width = static_cast<int>(rows[0].size());
  // Rounds up to whole 16-bit units: 10 pixels take 25 / 16 * 2 = 2 bytes, 17 pixels take 4.
  const size_t row_bytes = static_cast<size_t>(width + 15) / 16 * 2;
  std::vector<uint8_t> bits(row_bytes * rows.size(), 0);
  for (size_t y = 0; y < rows.size(); ++y) {
    for (int x = 0; x < width; ++x) {
      // The leftmost pixel is the highest bit of its byte: x = 9 sets 0x40 in byte 1.
      if (rows[y][static_cast<size_t>(x)] == '#') bits[y * row_bytes + static_cast<size_t>(x / 8)] |= static_cast<uint8_t>(0x80 >> (x % 8));
    }
  }
  return Qv_Image_Array(bits.data(), width, static_cast<int>(rows.size()));
}

// A plane of a host cursor drawn as rows of '#' and '.'.
std::vector<std::string> Drawn_Plane(const std::vector<uint8_t>& plane, Qv_Host_Size size) {
  std::vector<std::string> rows;
  // Here rows are padded to whole bytes only: 9 pixels take 2 bytes, 8 take 1.
  const size_t row_bytes = static_cast<size_t>(size.width + 7) / 8;
  for (int y = 0; y < size.height; ++y) {
    std::string row;
    for (int x = 0; x < size.width; ++x) {
      row += (plane[static_cast<size_t>(y) * row_bytes + static_cast<size_t>(x / 8)] >> (7 - x % 8)) & 1 ? '#' : '.';
    }
    rows.push_back(row);
  }
  return rows;
}

TEST(Cursor, HandleIsMadeFromTheMaskSizeAndBothPlanesThenKept) {
  // The image is 10 by 4 and the mask 9 by 3, so the image's last column and last row, with its
  // two set pixels, must not reach the cursor.
  const Qv_Image_Array image = Drawn_Image({"..........", "...####...", "..........", "#........#"});
  const Qv_Image_Array mask = Drawn_Image({"#########", "###....##", "#########"});
  Qv_Cursor cursor(new Qv_Cursor_Data(2, 1, image, mask));
  const Qv_Host_Cursor* handle = cursor.Cursor_Handle();
  ASSERT_NE(handle, nullptr);
  EXPECT_EQ(handle->Hot_Spot(), (Qv_Host_Point{2, 1}));
  EXPECT_EQ(handle->Size(), (Qv_Host_Size{9, 3})) << "the mask's size";
  EXPECT_EQ(Drawn_Plane(handle->And_Plane(), handle->Size()),
            (std::vector<std::string>{"#########", "###....##", "#########"}));
  EXPECT_EQ(Drawn_Plane(handle->Xor_Plane(), handle->Size()),
            (std::vector<std::string>{".........", "...####..", "........."}));
  // The same pointer shows that the second call made nothing new.
  EXPECT_EQ(cursor.Cursor_Handle(), handle);

  // The images keep their device-independent bits and drop their bitmaps.
  EXPECT_FALSE(image.Picture()->Has_Device_Bitmap());
  EXPECT_FALSE(mask.Picture()->Has_Device_Bitmap());
  EXPECT_NE(image.Picture()->Dib(), nullptr);
}

TEST(Cursor, NoHandleWithoutBothPictures) {
  const Qv_Image_Array image(50);
  const Qv_Image_Array unreadable("missing.gif");
  EXPECT_EQ(Qv_No_Cursor.Cursor_Handle(), nullptr);
  EXPECT_EQ(Qv_Cursor(new Qv_Cursor_Data(0, 0, image, Qv_No_Image_Array)).Cursor_Handle(), nullptr);
  EXPECT_EQ(Qv_Cursor(new Qv_Cursor_Data(0, 0, Qv_No_Image_Array, image)).Cursor_Handle(), nullptr);
  EXPECT_EQ(Qv_Cursor(new Qv_Cursor_Data(0, 0, unreadable, image)).Cursor_Handle(), nullptr);
  // The refused handles leave the image its device bitmap, unlike the handle made in the test
  // above.
  EXPECT_TRUE(image.Picture()->Has_Device_Bitmap()) << "nothing was dropped";
}

TEST(Cursor, CopiesShareTheImagesButNotTheHandle) {
  const Qv_Image_Array image(0);
  Qv_Cursor cursor(new Qv_Cursor_Data(3, 4, image, image));
  const Qv_Host_Cursor* handle = cursor.Cursor_Handle();
  ASSERT_NE(handle, nullptr);
  Qv_Cursor sharer = cursor;
  // The copy is made at the level of the data: Make_Unique works on the wrapper that sharer took
  // from cursor, and its result goes into copy.
  Qv_Wrapper* unique = sharer.Get_Data()->Make_Unique();
  Qv_Handle_Init_Null(sharer);
  const Qv_Cursor copy{Qv_Value(unique)};
  EXPECT_EQ(copy.Get_Data()->Image().Get_Data(), image.Get_Data());
  EXPECT_EQ(copy.Get_Data()->Hot_X(), 3);
  const Qv_Host_Cursor* own = copy.Cursor_Handle();
  ASSERT_NE(own, nullptr);
  // cursor still lives here and keeps its handle, so differing pointers mean two separate host
  // cursors.
  EXPECT_NE(own, handle);
}

TEST(CursorDeathTest, HandleRefusesOtherWrapperTypes) {
  EXPECT_FALSE(Qv_Cursor(Qv_Zero_Value).Get_Data());
  // The statement runs in a child process that must end with this message; the stars are escaped
  // because the text is a regular expression.
  EXPECT_DEATH(Qv_Cursor cursor(Qv_Value("arrow")),
               "\\*\\* Tried to set a Qv_Cursor with a non Qv_Cursor wrapper: arrow");
}

}  // namespace
