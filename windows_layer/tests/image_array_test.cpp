/*
 * Builds images from percentages, raw bit rows, files and other images, then compares the device
 * bitmap, sizes, gray index and read failure with values worked out by hand. The file tests write
 * bytes from the builders into the fixture's own directory and hand the path to the image
 * constructor. Many pictures are compared as text through Drawn, so a wrong pixel can be seen in
 * the failure message. Two sizes are kept apart: the picture's own pixels, from Image_Size, and a
 * stored size, from Size, which can be set freely.
 */
#include "windows_layer/images/image_array.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "host/messages/messages.h"
#include "host/testing/host_test.h"
#include "host/windows/windows.h"
#include "windows_layer/drawing/gray_stipples.h"
#include "windows_layer/images/bmp_file.h"
#include "windows_layer/images/gif_file.h"
#include "windows_layer/images/picture.h"
#include "windows_layer/tests/image_file_builders.h"

namespace {

using namespace image_files_test;

// The set bits of a one-bit bitmap, drawn as rows of '#' and '.'.
std::string Drawn(const Qv_Host_Bitmap& bitmap) {
  // Every row ends in a newline, the last one too, so expected strings must end in one as well.
  std::string out;
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) out += bitmap.Bit(x, y) ? '#' : '.';
    out += '\n';
  }
  return out;
}

// Copy on write as a holder does it: Make_Unique gives up the sharer's share
// of the data and answers unique data, which the sharer then holds.
Qv_Image_Array Made_Unique(Qv_Image_Array& sharer) {
  // The data is reached through the handle, so this comes before the handle is emptied. The share
  // is already given up by then, and a handle still pointing at the data would stand for a share
  // it no longer has.
  Qv_Wrapper* unique = sharer.Get_Data()->Make_Unique();
  Qv_Handle_Init_Null(sharer);
  return Qv_Image_Array(Qv_Value(unique));
}

// Image files written into a directory of their own.
class ImageArrayFiles : public testing::Test {
 protected:
  void SetUp() override { std::filesystem::create_directories(dir_); }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string Save(const std::string& name, const Bytes& bytes) {
    const std::string path = (dir_ / name).string();
    // The stream is a temporary that is destroyed at the end of this statement, which flushes and
    // closes the file before a test opens it by the returned path.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    return path;
  }
  // Only forms the path and creates nothing, so it serves for files that must be absent and for
  // files that Write is to make.
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  // A 3 by 2 GIF of four colours: row 0 is indices 0 1 2, row 1 is 3 3 1.
  static Gif_File Four_Colour_Gif() {
    Gif_File gif;
    gif.width = 3;
    gif.height = 2;
    gif.pixels = {0, 1, 2, 3, 3, 1};
    return gif;
  }

 private:
  // The process number keeps test processes that run at the same time out of each other's files;
  // TearDown removes the whole directory after each test.
  std::filesystem::path dir_ =
      std::filesystem::temp_directory_path() / ("image_array_test_" + std::to_string(getpid()));
};

TEST(ImageArray, GrayStipplesFromPercent) {
  // A set bit is drawn as '#', so percent 0 gives full rows and percent 100 empty ones. Percent 50
  // gives index 50 * 16 / 100 = 8, whose first row 0x55 is drawn as .#.#.#.# with the most
  // significant bit on the left.
  struct Case { int percent; int index; const char* rows; };
  const Case cases[] = {
      {50, 8, ".#.#.#.#\n#.#.#.#.\n.#.#.#.#\n#.#.#.#.\n.#.#.#.#\n#.#.#.#.\n.#.#.#.#\n#.#.#.#.\n"},
      {100, 16, "........\n........\n........\n........\n........\n........\n........\n........\n"},
      {0, 0, "########\n########\n########\n########\n########\n########\n########\n########\n"},
      {-3, -1, ".....###\n...#..##\n..##...#\n.###....\n....###.\n#...##..\n##..#...\n###.....\n"},
  };
  for (const Case& c : cases) {
    const Qv_Image_Array image(c.percent);
    EXPECT_EQ(image.Gray_Index(), c.index) << c.percent;
    ASSERT_TRUE(image.Picture());
    const Qv_Host_Bitmap* bitmap = image.Picture()->Device_Bitmap();
    ASSERT_TRUE(bitmap);
    EXPECT_TRUE(bitmap->Is_One_Bit());
    EXPECT_EQ(Drawn(*bitmap), c.rows) << c.percent;
    // Starting from -1, which is no possible size, shows that the calls really write their
    // results. Image_Size gives the 8 by 8 pixels, while the stored width from Size is 0 because
    // nothing has set it.
    int width = -1, height = -1;
    image.Image_Size(width, height);
    EXPECT_EQ(width, 8);
    EXPECT_EQ(height, 8);
    image.Size(width, height);
    EXPECT_EQ(width, 0);
  }
}

TEST(ImageArray, OneBitRowsPaddedToSixteenBits) {
  // 10 pixels a row: two bytes of bits, the second holding pixels 8 and 9.
  const uint8_t rows[] = {0xF0, 0x40, 0x0F, 0x80, 0xAA, 0xC0};
  // Bits are taken from the most significant end: 0xF0, 0x40 gives four set pixels, five clear
  // ones and a set pixel 9. The last six bits of the second byte are padding and are not drawn.
  const Qv_Image_Array image(rows, 10, 3);
  ASSERT_TRUE(image.Picture());
  EXPECT_EQ(image.Gray_Index(), -1);
  EXPECT_EQ(Drawn(*image.Picture()->Device_Bitmap()), "####.....#\n....#####.\n#.#.#.#.##\n");
  EXPECT_FALSE(Qv_Image_Array(rows, -1, 3).Picture()) << "no bitmap is -1 pixels wide";
}

TEST_F(ImageArrayFiles, ExtensionChoosesTheReader) {
  const Bytes gif = Four_Colour_Gif().Build();
  // The same picture as a BMP, made by decoding the GIF bytes and writing the resulting DIB, so
  // both good cases start from one source.
  const Bytes bmp = Qv_Bmp_File_Bytes(*Qv_Read_Gif(gif).dib);
  struct Case { std::string name; const Bytes* bytes; int kind; bool picture; const char* failure; };
  // The text after the last dot chooses the reader, and "Gif" shows that letter case does not
  // matter. The contents do not choose: GIF bytes named .bmp go to the BMP reader, which refuses
  // their signature. A refused file still gives an image with data, of kind 0 and with the reason
  // stored; after a good read the reason is empty.
  const Case cases[] = {
      {"picture.Gif", &gif, 2, true, ""},
      {"picture.bmp", &bmp, 0, true, ""},
      {"gif.as.bmp", &gif, 0, false, "BMP: not a BMP file (signature is not \"BM\")"},
      {"picture", &gif, 0, false, "file name has no extension"},
      {"picture.png", &gif, 0, false, "extension \"png\" is neither BMP nor GIF"},
  };
  for (const Case& c : cases) {
    const Qv_Image_Array image(Save(c.name, *c.bytes).c_str());
    ASSERT_TRUE(image.Get_Data()) << c.name;
    EXPECT_EQ(image.Get_Data()->Kind(), c.kind) << c.name;
    EXPECT_EQ(image.Picture() != nullptr, c.picture) << c.name;
    EXPECT_EQ(image.Get_Data()->Read_Failure(), c.failure) << c.name;
  }
}

long Plain_Window_Procedure(Qv_Host_Window window, Qv_Host_Message& message) {
  return Qv_Host_Default_Handling(window, message);
}

TEST_F(ImageArrayFiles, ReadingGivesBackTheCursorAndReleasesTheCapture) {
  // The host's windows, focus and cursor are shared by the whole process, so the test clears them
  // before it starts and again at its end.
  Qv_Host_Test::Reset();
  ASSERT_TRUE(Qv_Host_Register_Class("image_test", {}, Plain_Window_Procedure));
  const Qv_Host_Window window = Qv_Host_Create_Window("image_test", "", Qv_Host_Style_Visible, 0, {10, 10},
                                                      {100, 80}, 0, nullptr);
  ASSERT_NE(window, 0u);
  Qv_Host_Set_Focus(window);
  const Qv_Host_Cursor* arrow = Qv_Host_Cursor_Of(Qv_Host_Standard_Cursor::Arrow);
  Qv_Host_Show_Cursor(arrow);
  const Qv_Image_Array image(Save("busy.gif", Four_Colour_Gif().Build()).c_str());
  // Asking for the picture first makes sure that the reading is over before the cursor and the
  // capture are checked.
  EXPECT_TRUE(image.Picture());
  EXPECT_EQ(Qv_Host_Shown_Cursor(), arrow);
  EXPECT_EQ(Qv_Host_Capture(), 0u);
  Qv_Host_Test::Reset();
}

TEST_F(ImageArrayFiles, UnreadableFilesGiveAnImageWithoutPictureAndTheReason) {
  Bytes truncated = Four_Colour_Gif().Build();
  // The header takes 13 bytes and the table of four colours 12, so the image block starts at byte
  // 25 and its descriptor ends at byte 35. Cutting at 30 leaves the file broken inside the
  // descriptor.
  truncated.resize(30);
  const Qv_Image_Array image(Save("broken.gif", truncated).c_str());
  EXPECT_FALSE(image.Picture());
  EXPECT_EQ(image.Get_Data()->Read_Failure(), "GIF: image descriptor runs past end of file");
  int width = -1, height = -1;
  image.Image_Size(width, height);
  EXPECT_EQ(width, 0);
  EXPECT_EQ(height, 0);

  const Qv_Image_Array missing(Path("absent.bmp").c_str());
  EXPECT_FALSE(missing.Picture());
  EXPECT_EQ(missing.Get_Data()->Read_Failure(), "BMP: cannot open file \"" + Path("absent.bmp") + "\"");
}

TEST_F(ImageArrayFiles, ImagesAreWrittenAsBmpWhateverTheirFile) {
  const Qv_Image_Array gif(Save("in.gif", Four_Colour_Gif().Build()).c_str());
  // The name ends in .gif on purpose: the bytes written are BMP all the same, as reading them back
  // with the BMP reader shows.
  ASSERT_TRUE(gif.Write(Path("out.gif").c_str()));
  const Qv_Image_File_Read back = Qv_Read_Bmp_File(Path("out.gif").c_str());
  ASSERT_TRUE(back.dib) << back.message;
  // Four colours do not fit in one bit per pixel, and the file uses 4 bits for them while its
  // table keeps just the four entries.
  EXPECT_EQ(back.dib->Bit_Count(), 4);
  EXPECT_EQ(back.dib->Colour_Count(), 4);
  const std::vector<Rgb> colours = Test_Colours(2);
  // Pixel (2, 0) has index 2, which is (2, 253, 6) in the test table.
  EXPECT_EQ(back.dib->Colour_At(2, 0), Qv_Host_Rgb(colours[2].red, colours[2].green, colours[2].blue));

  // Without a picture nothing is written, and that counts as success.
  const Qv_Image_Array none(Path("absent.gif").c_str());
  EXPECT_TRUE(none.Write(Path("none.bmp").c_str()));
  EXPECT_FALSE(std::filesystem::exists(Path("none.bmp")));
  EXPECT_TRUE(Qv_No_Image_Array.Write(Path("none.bmp").c_str()));

  // An image made in memory has no DIB until one is asked for.
  const Qv_Image_Array stipple(50);
  // Write does not make the DIB itself and fails while there is none. Dib_Bits makes it and the
  // picture keeps it, so the same call succeeds afterwards; the order of these three lines
  // matters.
  EXPECT_FALSE(stipple.Write(Path("stipple.bmp").c_str()));
  ASSERT_TRUE(stipple.Picture()->Dib_Bits());
  ASSERT_TRUE(stipple.Write(Path("stipple.bmp").c_str()));
  const Qv_Image_File_Read checkerboard = Qv_Read_Bmp_File(Path("stipple.bmp").c_str());
  ASSERT_TRUE(checkerboard.dib) << checkerboard.message;
  EXPECT_EQ(checkerboard.dib->Bit_Count(), 1);
  // The first checkerboard row is 0x55, so pixel 1 is set and pixel 0 clear: set bits become white
  // and clear bits black.
  EXPECT_EQ(checkerboard.dib->Colour_At(1, 0), 0xFFFFFFu);
  EXPECT_EQ(checkerboard.dib->Colour_At(0, 0), 0x000000u);

  EXPECT_FALSE(gif.Write(Path("no/such/dir.bmp").c_str()));
}

TEST_F(ImageArrayFiles, OnlyOneAndTwoColourImagesBecomeOneBitBitmaps) {
  Gif_File two = Four_Colour_Gif();
  // Depth 1 gives a table of two colours, so the pixels may use only indices 0 and 1. The LZW code
  // size stays at 2, the smallest that GIF allows.
  two.global_depth = 1;
  two.pixels = {0, 1, 1, 0, 0, 1};
  Qv_Dib true_colour = *Qv_Dib::Make(2, 1, 24, 0);
  // A 24-bit pixel is stored as blue, green, red, which puts red at offset 2.
  true_colour.Row(0)[2] = 200;  // red of pixel 0
  struct Case { std::string name; Bytes bytes; bool one_bit; };
  const Case cases[] = {
      {"two.gif", two.Build(), true},
      {"four.gif", Four_Colour_Gif().Build(), false},
      {"true_colour.bmp", Qv_Bmp_File_Bytes(true_colour), false},
  };
  for (const Case& c : cases) {
    const Qv_Image_Array image(Save(c.name, c.bytes).c_str());
    ASSERT_TRUE(image.Picture()) << image.Get_Data()->Read_Failure();
    const Qv_Host_Bitmap* bitmap = image.Picture()->Device_Bitmap();
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->Is_One_Bit(), c.one_bit) << c.name;
  }
  // Reads the file that the loop above saved under this name, so that case has to stay in the
  // table.
  const Qv_Image_Array colour(Path("true_colour.bmp").c_str());
  EXPECT_EQ(colour.Picture()->Device_Bitmap()->Pixel(0, 0), Qv_Host_Rgb(200, 0, 0));
}

TEST_F(ImageArrayFiles, MaskSetsTheTransparentColourOrElseWhite) {
  Gif_File gif = Four_Colour_Gif();
  // Index 3 appears only as the first two pixels of row 1, hence the mask "##." there and nothing
  // set in row 0.
  gif.transparent_index = 3;
  const Qv_Image_Array transparent(Save("t.gif", gif.Build()).c_str());
  ASSERT_TRUE(transparent.Picture());
  ASSERT_TRUE(transparent.Picture()->Has_Transparent_Colour());
  EXPECT_EQ(Drawn(*transparent.Picture()->Make_Mask()), "...\n##.\n");

  // Colour 0 of the test table is (0, 255, 0); paint pixel (1, 0) white.
  Qv_Dib dib = *Qv_Dib::Make(3, 1, 24, 0);
  // Bytes 3 to 5 are pixel 1 of a 24-bit row. The other two pixels stay black, so only the middle
  // one is set in the mask.
  std::fill(dib.Row(0) + 3, dib.Row(0) + 6, 255);
  const Qv_Image_Array opaque(Save("o.bmp", Qv_Bmp_File_Bytes(dib)).c_str());
  EXPECT_FALSE(opaque.Picture()->Has_Transparent_Colour());
  EXPECT_EQ(Drawn(*opaque.Picture()->Make_Mask()), ".#.\n");

  // 0xA0 starts with the bits 101, and the mask of a one-bit picture without a transparent colour
  // repeats them.
  const uint8_t rows[] = {0xA0, 0};
  const Qv_Image_Array one_bit(rows, 3, 1);
  EXPECT_EQ(Drawn(*one_bit.Picture()->Make_Mask()), "#.#\n");

  // A two-colour image is a one-bit bitmap (both test colours are light, so
  // every bit is set), but its transparent colour still decides the mask.
  Gif_File two = Four_Colour_Gif();
  two.global_depth = 1;
  two.pixels = {0, 1, 1, 0, 0, 1};
  two.transparent_index = 0;
  const Qv_Image_Array two_colours(Save("two.gif", two.Build()).c_str());
  ASSERT_TRUE(two_colours.Picture()->Device_Bitmap()->Is_One_Bit());
  // Index 0 stands at pixel 0 of row 0 and at pixels 0 and 1 of row 1. A mask taken from the
  // device bitmap would be set everywhere instead.
  EXPECT_EQ(Drawn(*two_colours.Picture()->Make_Mask()), "#..\n##.\n");
}

TEST_F(ImageArrayFiles, MakeUniqueCopiesTheWholePictureAsAnInMemoryImage) {
  Qv_Image_Array original(Save("c.gif", Four_Colour_Gif().Build()).c_str());
  original.Get_Data()->Set_Size(30, 20);
  // The original keeps its own share, so its picture can still be compared with the copy after the
  // sharer has given up its share.
  Qv_Image_Array sharer = original;
  const Qv_Image_Array copy = Made_Unique(sharer);
  ASSERT_NE(copy.Get_Data(), original.Get_Data());
  EXPECT_EQ(copy.Get_Data()->Kind(), 0);
  EXPECT_EQ(copy.Gray_Index(), -1);
  int width = 0, height = 0;
  copy.Size(width, height);
  EXPECT_EQ(width, 30);
  EXPECT_EQ(height, 20);
  const Qv_Host_Bitmap* from = original.Picture()->Device_Bitmap();
  const Qv_Host_Bitmap* to = copy.Picture()->Device_Bitmap();
  ASSERT_TRUE(to);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) EXPECT_EQ(to->Pixel(x, y), from->Pixel(x, y));
  }
  // The copy has a device bitmap only, so its DIB is made from it: 24 bits.
  EXPECT_FALSE(copy.Picture()->Dib());
  ASSERT_TRUE(copy.Picture()->Dib_Bits());
  EXPECT_EQ(copy.Picture()->Dib_Bits()->Bit_Count(), 24);
  EXPECT_EQ(copy.Picture()->Dib_Bits()->Colour_At(2, 1), from->Pixel(2, 1));

  // A gray image keeps its index through the copy: 25 * 16 / 100 = 4.
  const Qv_Image_Array gray(25);
  Qv_Image_Array gray_sharer = gray;
  const Qv_Image_Array gray_copy = Made_Unique(gray_sharer);
  EXPECT_EQ(gray_copy.Gray_Index(), 4);
  EXPECT_EQ(Drawn(*gray_copy.Picture()->Device_Bitmap()), Drawn(*gray.Picture()->Device_Bitmap()));
}

TEST(ImageArray, ScaledCopiesSampleAndMirror) {
  // 4 by 2: row 0 "#..#" shifted... columns 0 and 1 set in row 0, column 3 in row 1.
  const uint8_t rows[] = {0xC0, 0, 0x10, 0};
  const Qv_Image_Array image(rows, 4, 2);
  struct Case { int width, height; const char* drawn; };
  // A size of 0 keeps the picture's own size, and a negative one mirrors that direction. Pixels
  // are picked, not blended: 2 by 1 takes one column of each pair from row 0, and 8 by 2 doubles
  // each column.
  const Case cases[] = {
      {0, 0, "##..\n...#\n"},
      {2, 1, "#.\n"},
      {8, 2, "####....\n......##\n"},
      {-4, 2, "..##\n#...\n"},
      {4, -2, "...#\n##..\n"},
  };
  for (const Case& c : cases) {
    const Qv_Image_Array scaled = Qv_Image_Array::Scaled_Copy(image, c.width, c.height);
    ASSERT_TRUE(scaled.Picture()) << c.width << " x " << c.height;
    EXPECT_EQ(Drawn(*scaled.Picture()->Device_Bitmap()), c.drawn) << c.width << " x " << c.height;
  }
  // The part starts at column 1; the top of -5 is moved to row 0, and the width of 0 means all
  // that is left, three columns. Row 0 "##.." therefore gives "#..".
  EXPECT_EQ(Drawn(*Qv_Image_Array::Scaled_Part_Copy(image, 1, -5, 0, 1, 0, 0).Picture()->Device_Bitmap()), "#..\n");
  EXPECT_FALSE(Qv_Image_Array::Scaled_Part_Copy(image, 9, 0, 0, 0, 0, 0).Picture()) << "outside the picture";
  EXPECT_FALSE(Qv_Image_Array::Scaled_Copy(image, 1 << 30, 2).Picture()) << "too wide for a bitmap";
}

TEST(ImageArray, ScaledCopyScalesTheStoredSizeAndKeepsTheGrayIndex) {
  const Qv_Image_Array stipple(75);
  // The stored size is scaled by the same ratio as the pixels: the picture goes from 8 by 8 to 4
  // by 16, so 16 becomes 16 * 4 / 8 = 8 and 24 becomes 24 * 16 / 8 = 48.
  stipple.Set_Size(16, 24);
  const Qv_Image_Array scaled = Qv_Image_Array::Scaled_Copy(stipple, 4, 16);
  int width = 0, height = 0;
  scaled.Size(width, height);
  EXPECT_EQ(width, 8);
  EXPECT_EQ(height, 48);
  EXPECT_EQ(scaled.Gray_Index(), 12);

  // Without a picture the real size is 0 by 0: the stored size is kept as it is.
  Qv_Image_Array nothing("no_extension");
  // A name without an extension leaves the image without a picture, so no ratio can be formed from
  // its size of 0 by 0.
  nothing.Get_Data()->Set_Size(5, 7);
  const Qv_Image_Array scaled_nothing = Qv_Image_Array::Scaled_Copy(nothing, 3, 0);
  EXPECT_FALSE(scaled_nothing.Picture());
  scaled_nothing.Size(width, height);
  EXPECT_EQ(width, 5);
  EXPECT_EQ(height, 7);
}

TEST(ImageArrayDeathTest, HandleRefusesOtherWrapperTypes) {
  // The zero value is accepted and gives a handle without data, whereas a wrapper of another type
  // ends the program. The death check runs in a child process, so the other tests go on.
  EXPECT_FALSE(Qv_Image_Array(Qv_Zero_Value).Get_Data());
  EXPECT_DEATH(Qv_Image_Array image(Qv_Value("text")),
               "\\*\\* Tried to set a Qv_Image_Array with a non Qv_Image_Array wrapper: text");
}

}  // namespace
