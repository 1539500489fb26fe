/*
 * Checks the reading and writing of BMP files, mostly on byte strings in memory. Well-formed files
 * come from Patterned, which fills a DIB that is written out and read back, or from a Bmp_File
 * whose fields are set before Build lays out the bytes. Malformed ones come from the small helpers
 * Cut, Patch_32 and Changed, which feed a table of files and the exact message each must give. A
 * read answers with either a DIB or a message, so the tests assert the DIB before they look into
 * it and print the message when it is absent. The last test repeats the round trip through real
 * files in a temporary directory.
 */
#include "windows_layer/images/bmp_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/support/row_names.h"
#include "windows_layer/tests/image_file_builders.h"

namespace {

using quarvel_tests::PrintTo;

using namespace image_files_test;

// A colour as 0x00BBGGRR.
constexpr uint32_t Reference(uint32_t red, uint32_t green, uint32_t blue) { return red | green << 8 | blue << 16; }

// A DIB of the given depth whose pixels are a pattern that differs in every
// row and column, with a colour table of its default size.
Qv_Dib Patterned(int width, int height, int bit_count) {
  // The result of Make is dereferenced unchecked, so callers must pass a size and depth that it
  // accepts.
  Qv_Dib dib = *Qv_Dib::Make(width, height, bit_count, Qv_Dib::Default_Colour_Count(bit_count));
  for (int i = 0; i < dib.Colour_Count(); ++i) {
    // The second value wraps above 127, but the first alone already makes every entry different.
    dib.Set_Colour(i, {static_cast<uint8_t>(i), static_cast<uint8_t>(2 * i), static_cast<uint8_t>(255 - i), 0});
  }
  // Bytes of a row that hold pixels, rounded up: 13 pixels at 4 bits are 52 bits, so 7 bytes, of
  // which the last 4 bits are spare and are cleared with the mask 0xF0. The padding up to the
  // stride is not written.
  const int used = (width * bit_count + 7) / 8;
  for (int y = 0; y < height; ++y) {
    // Row 0 starts 1, 8, 15 and row 1 starts 32, 39, 46, so swapped rows or shifted bytes show up
    // in a comparison.
    for (int b = 0; b < used; ++b) dib.Row(y)[b] = static_cast<uint8_t>(31 * y + 7 * b + 1);
    // Keep the bits past the last pixel 0, as a writer of the file would.
    if (const int spare = used * 8 - width * bit_count; spare > 0) dib.Row(y)[used - 1] &= static_cast<uint8_t>(0xFF << spare);
  }
  return dib;
}

class BmpRoundTrip : public testing::TestWithParam<int> {};

TEST_P(BmpRoundTrip, WrittenBytesReadBackAsTheSameBlock) {
  const int bit_count = GetParam();
  // A width of 13 leaves a partly used last byte at 1 and 4 bits and needs row padding at every
  // depth but 32, where a row is exactly 52 bytes.
  const Qv_Dib dib = Patterned(13, 5, bit_count);
  const Bytes file = Qv_Bmp_File_Bytes(dib);

  // 14 bytes of file header and 40 of information header, then 4 bytes for each colour. With 256
  // colours at 8 bits the pixels start at 1078, and five rows of 16 bytes make a file of 1158.
  const uint32_t pixel_offset = 54 + 4 * static_cast<uint32_t>(dib.Colour_Count());
  EXPECT_EQ(file[0], 'B');
  EXPECT_EQ(file[1], 'M');
  EXPECT_EQ(Qv_Little_32(&file[2]), pixel_offset + static_cast<uint32_t>(dib.Stride() * 5)) << "file size";
  EXPECT_EQ(Qv_Little_32(&file[6]), 0u) << "reserved fields";
  EXPECT_EQ(Qv_Little_32(&file[10]), pixel_offset);
  EXPECT_EQ(file.size(), Qv_Little_32(&file[2]));

  const Qv_Image_File_Read read = Qv_Read_Bmp(file);
  ASSERT_TRUE(read.dib) << read.message;
  // The block starts with the information header, so a changed header field fails here as well as
  // a changed pixel.
  EXPECT_TRUE(std::ranges::equal(read.dib->Block(), dib.Block()));
}

INSTANTIATE_TEST_SUITE_P(BitCounts, BmpRoundTrip, testing::Values(1, 4, 8, 16, 24, 32));

TEST(BmpFile, TopDownRowsAreTurnedBottomUp) {
  Bmp_File bmp;
  // A negative height marks rows stored from the top down. Each row is three one-byte pixels and
  // one byte of padding.
  bmp.height = -2;
  bmp.pixels = {0, 1, 2, 0, /* second stored row */ 3, 3, 3, 0};
  const Qv_Image_File_Read read = Qv_Read_Bmp(bmp.Build());
  ASSERT_TRUE(read.dib) << read.message;
  EXPECT_EQ(read.dib->Height(), 2);
  EXPECT_EQ(read.dib->Index_At(1, 0), 1);  // the first stored row is the top one
  EXPECT_EQ(read.dib->Index_At(1, 1), 3);
  // Byte 8 of the information header is the height. It must lose its sign once the rows are
  // turned, or later readers of the block would take them as top-down again.
  EXPECT_EQ(Qv_Little_32(read.dib->Block().data() + 8), 2u) << "stored height is positive";
}

TEST(BmpFile, PixelsAreFoundAfterLargerHeadersAndGaps) {
  Bmp_File v5;
  // The longer header moves the colour table and the pixels along, so neither can be found by
  // assuming 40 bytes.
  v5.header_size = 124;
  v5.pixels = {0, 1, 2, 0, 3, 2, 1, 0};
  Bmp_File gap = v5;
  gap.header_size = 40;
  // The filler differs from the pixel values, so a reader that ignores the stored pixel offset
  // would not get the expected indices.
  gap.gap = Bytes(10, 0xEE);
  Bmp_File offset_inside_table = gap;
  offset_inside_table.gap.clear();
  offset_inside_table.pixel_offset = 20;  // points into the header: the contiguous position is used
  for (const Bmp_File& bmp : {v5, gap, offset_inside_table}) {
    const Qv_Image_File_Read read = Qv_Read_Bmp(bmp.Build());
    ASSERT_TRUE(read.dib) << read.message;
    EXPECT_EQ(read.dib->Index_At(1, 1), 1);  // bottom row first in the file
    EXPECT_EQ(read.dib->Index_At(0, 0), 3);
    // Shows that the colour table, too, was found behind the header's real length.
    EXPECT_EQ(read.dib->Colour(2).red, 2);
  }
}

TEST(BmpFile, BitFieldPixelsBecomeTwentyFourBits) {
  // 16 bits in 5-6-5 after a 40-byte header: masks follow the header.
  Bmp_File rgb565;
  rgb565.width = 2;
  rgb565.height = 1;
  rgb565.bit_count = 16;
  rgb565.compression = 3;
  rgb565.colours_used = 0;
  rgb565.table.clear();
  // The masks go in as red, green, blue; the reader tells the channels apart by this order.
  Put_32(rgb565.masks, 0xF800);
  Put_32(rgb565.masks, 0x07E0);
  Put_32(rgb565.masks, 0x001F);
  // The bytes are little-endian, so 00 F8 is 0xF800, with all five red bits set. The expected 255
  // requires scaling to the full range: a plain shift would give 248 for red and 252 for the six
  // bits of green.
  rgb565.pixels = {0x00, 0xF8, 0xE0, 0x07};  // pure red, pure green
  const Qv_Image_File_Read small = Qv_Read_Bmp(rgb565.Build());
  ASSERT_TRUE(small.dib) << small.message;
  EXPECT_EQ(small.dib->Bit_Count(), 24);
  EXPECT_EQ(small.dib->Colour_At(0, 0), Reference(255, 0, 0));
  EXPECT_EQ(small.dib->Colour_At(1, 0), Reference(0, 255, 0));

  // 32 bits, masks inside a 124-byte header, rows stored top-down.
  Bmp_File bgra = rgb565;
  // Width and compression are carried over from the first file; what differs is set here.
  bgra.header_size = 124;
  bgra.bit_count = 32;
  bgra.height = -2;
  bgra.masks.clear();
  bgra.pixels = {0x10, 0x20, 0x30, 0xFF, 0x40, 0x50, 0x60, 0xFF,   // top row
                 0x01, 0x02, 0x03, 0xFF, 0x04, 0x05, 0x06, 0xFF};  // bottom row
  Bytes file = bgra.Build();
  const uint32_t masks[3] = {0x00FF0000, 0x0000FF00, 0x000000FF};
  for (int m = 0; m < 3; ++m) {
    // The masks lie 40 bytes into the information header, after the 14 bytes of file header: red
    // at 54, green at 58, blue at 62, each with its lowest byte first.
    for (int i = 0; i < 4; ++i) file[14 + 40 + 4 * m + i] = static_cast<uint8_t>(masks[m] >> (8 * i));
  }
  const Qv_Image_File_Read large = Qv_Read_Bmp(file);
  ASSERT_TRUE(large.dib) << large.message;
  // The second stored pixel 40 50 60 FF reads as 0xFF605040, and the red mask picks 0x60. The top
  // byte is in no mask and must not affect the colour.
  EXPECT_EQ(large.dib->Colour_At(1, 0), Reference(0x60, 0x50, 0x40));
  EXPECT_EQ(large.dib->Colour_At(0, 1), Reference(0x03, 0x02, 0x01));
}

TEST(BmpFile, ATwentyFourBitFileReadAndWrittenBackKeepsItsWholeHeader) {
  Bmp_File bmp;
  bmp.bit_count = 24;
  bmp.colours_used = 0;
  bmp.table.clear();
  // Three pixels of 3 bytes are padded to 12, so two rows take 24 bytes. The padding is 0x5A as
  // well, and the comparison at the end also covers it.
  bmp.pixels = Bytes(static_cast<size_t>(Qv_Dib::Stride_For(3, 24) * 2), 0x5A);
  Bytes file = bmp.Build();
  // Stores a 32-bit value with its lowest byte first. The positions below are 14 for the file
  // header plus the field's place in the information header.
  const auto put = [&file](size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) file[at + i] = static_cast<uint8_t>(value >> (8 * i));
  };
  put(14 + 20, 24);    // biSizeImage, as written for these rows
  put(14 + 24, 3780);  // biXPelsPerMeter
  put(14 + 28, 1890);  // biYPelsPerMeter
  put(14 + 36, 7);     // biClrImportant
  const Qv_Image_File_Read read = Qv_Read_Bmp(file);
  ASSERT_TRUE(read.dib) << read.message;
  EXPECT_EQ(Qv_Bmp_File_Bytes(*read.dib), file);
}

TEST(BmpFile, AnImageWithMorePixelsThanTheHostCanDrawIsRefused) {
  Bmp_File bmp;
  // Each side is just within its own limit, but the product is 268435456 pixels, four times the
  // limit on the area.
  bmp.width = 16384;
  bmp.height = 16384;
  bmp.bit_count = 1;
  bmp.colours_used = 2;
  // One bit per pixel keeps this to 2048 bytes a row, 32 MiB in all. The pixels are all there, so
  // the refusal cannot come from missing data.
  bmp.pixels = Bytes(static_cast<size_t>(Qv_Dib::Stride_For(16384, 1)) * 16384, 0);
  const Qv_Image_File_Read read = Qv_Read_Bmp(bmp.Build());
  EXPECT_FALSE(read.dib);
  EXPECT_EQ(read.message, "BMP: image of 16384 by 16384 pixels is larger than the limit of 67108864 pixels");
}

TEST(BmpFile, HeaderFileSizeIsNotTrusted) {
  Bmp_File bmp;
  // One size far too large and one smaller than the headers: both must be ignored in favour of the
  // number of bytes actually given.
  bmp.file_size = 0xFFFFFFFF;
  EXPECT_TRUE(Qv_Read_Bmp(bmp.Build()).dib);
  bmp.file_size = 3;
  EXPECT_TRUE(Qv_Read_Bmp(bmp.Build()).dib);
}

TEST(BmpFile, IndicesBeyondTheColourTableReadAsZero) {
  Bmp_File bmp;
  bmp.colours_used = 3;
  bmp.table.resize(3);
  // With three colours the valid indices are 0 to 2, so 3 is the first one outside and 255 the
  // last. The first four bytes are the bottom row, y = 1, and each row ends in a padding byte.
  bmp.pixels = {3, 2, 255, 0, 1, 3, 0, 0};
  const Qv_Image_File_Read read = Qv_Read_Bmp(bmp.Build());
  ASSERT_TRUE(read.dib) << read.message;
  EXPECT_EQ(read.dib->Index_At(0, 1), 0);
  EXPECT_EQ(read.dib->Index_At(1, 1), 2);
  EXPECT_EQ(read.dib->Index_At(2, 1), 0);
  EXPECT_EQ(read.dib->Index_At(1, 0), 0);
}

TEST(BmpFile, OnlyOneAndTwoColourImagesAreMonochrome) {
  // A colour count of 0 goes into the header as it is and means the default number for the depth.
  // The 4-bit case with two colours shows that the table's size decides, not the depth.
  struct Case { int bit_count, colours; bool monochrome; };
  for (const Case& c : {Case{1, 2, true}, Case{1, 1, true}, Case{4, 2, true}, Case{4, 16, false},
                        Case{8, 0, false}, Case{16, 0, false}, Case{24, 0, false}, Case{32, 0, false}}) {
    Bmp_File bmp;
    bmp.bit_count = static_cast<uint16_t>(c.bit_count);
    bmp.colours_used = static_cast<uint32_t>(c.colours);
    bmp.table = Test_Colours(8);
    // The table must have as many entries as the header implies, because the pixels come after it.
    bmp.table.resize(static_cast<size_t>(c.colours != 0 ? c.colours : Qv_Dib::Default_Colour_Count(c.bit_count)));
    bmp.pixels = Bytes(static_cast<size_t>(Qv_Dib::Stride_For(3, c.bit_count) * 2), 0);
    const Qv_Image_File_Read read = Qv_Read_Bmp(bmp.Build());
    ASSERT_TRUE(read.dib) << read.message;
    EXPECT_EQ(read.dib->Is_Monochrome(), c.monochrome) << c.bit_count << " bits, " << c.colours << " colours";
  }
}

struct Bad_Bmp {
  const char* name;
  // A plain function pointer, so the lambdas in the table must not capture anything. Each file is
  // built only when its own test runs.
  Bytes (*make)();
  const char* message;
};

// The length decides which part is cut: 13 is one byte short of the file header, 40 falls inside
// the information header, which ends at 54, and 60 falls inside the colour table.
Bytes Cut(size_t length) {
  Bytes file = Bmp_File{}.Build();
  file.resize(length);
  return file;
}
// Overwrites bytes after the file is built, so that a header field can contradict the rest of the
// file. Position 14 is the header size, 18 the width, 22 the height and 46 the colour count.
Bytes Patch_32(size_t at, uint32_t value) {
  Bytes file = Bmp_File{}.Build();
  for (int i = 0; i < 4; ++i) file[at + static_cast<size_t>(i)] = static_cast<uint8_t>(value >> (8 * i));
  return file;
}
// Changes the fields before building, unlike Patch_32, so Build sees the new values.
template <typename Change>
Bytes Changed(Change change) {
  Bmp_File bmp;
  change(bmp);
  return bmp.Build();
}

// The full message is given for each file, which also fixes which check speaks first when a file
// breaks several rules. 0xFFFFFFFD is -3 as a signed width. The height 0x80000000 has no positive
// counterpart in 32 signed bits, so its size, 2147483648, has to be worked out in a wider or
// unsigned type.
const Bad_Bmp bad_bmps[] = {
    {"Empty", [] { return Bytes{}; }, "BMP: file header runs past end of file"},
    {"CutFileHeader", [] { return Cut(13); }, "BMP: file header runs past end of file"},
    {"WrongSignature", [] { return Changed([](Bmp_File& b) { b.signature = 0x5A4D; }); },
     "BMP: not a BMP file (signature is not \"BM\")"},
    {"CutInformationHeader", [] { return Cut(40); }, "BMP: information header runs past end of file"},
    {"CoreHeader", [] { return Patch_32(14, 12); }, "BMP: information header size 12 is below 40"},
    {"HeaderSizePastFile", [] { return Patch_32(14, 0xFFFFFFF0); }, "BMP: information header runs past end of file"},
    {"ZeroWidth", [] { return Changed([](Bmp_File& b) { b.width = 0; }); }, "BMP: width 0 is outside 1 to 16384"},
    {"NegativeWidth", [] { return Patch_32(18, 0xFFFFFFFD); }, "BMP: width -3 is outside 1 to 16384"},
    {"WidthBeyondLimit", [] { return Patch_32(18, 16385); }, "BMP: width 16385 is outside 1 to 16384"},
    {"ZeroHeight", [] { return Changed([](Bmp_File& b) { b.height = 0; }); }, "BMP: height 0 is outside 1 to 16384"},
    {"MostNegativeHeight", [] { return Patch_32(22, 0x80000000); },
     "BMP: height 2147483648 is outside 1 to 16384"},
    {"TwoPlanes", [] { return Changed([](Bmp_File& b) { b.planes = 2; }); }, "BMP: plane count 2 is not 1"},
    {"BitCountThree", [] { return Changed([](Bmp_File& b) { b.bit_count = 3; }); },
     "BMP: bit count 3 is not 1, 4, 8, 16, 24 or 32"},
    {"BitCountZero", [] { return Changed([](Bmp_File& b) { b.bit_count = 0; }); },
     "BMP: bit count 0 is not 1, 4, 8, 16, 24 or 32"},
    {"RunLengthCompressed", [] { return Changed([](Bmp_File& b) { b.compression = 1; }); },
     "BMP: compression 1 is not supported"},
    {"BitFieldsOnEightBits", [] { return Changed([](Bmp_File& b) { b.compression = 3; }); },
     "BMP: bit fields need 16 or 32 bits per pixel, not 8"},
    {"CutBitFieldMasks",
     [] {
       return Changed([](Bmp_File& b) {
         b.compression = 3;
         b.bit_count = 32;
         b.width = 1;
         b.height = 1;
         b.colours_used = 0;
         b.table.clear();
         // The file ends at 54 + 7 = 61, while three masks after the header would need 66 bytes.
         b.pixels = {1, 2, 3, 4, 5, 6, 7};  // 4 bytes of pixel and fewer than 12 of masks are missing
         b.pixel_offset = 54;
       });
     },
     "BMP: bit field masks run past end of file"},
    {"TooManyColoursForEightBits", [] { return Patch_32(46, 257); }, "BMP: colour count 257 is outside 0 to 256"},
    {"TooManyColoursForOneBit",
     [] {
       return Changed([](Bmp_File& b) {
         // One bit can tell only two colours apart, so 3 is the first count that is too large.
         b.bit_count = 1;
         b.colours_used = 3;
       });
     },
     "BMP: colour count 3 is outside 0 to 2"},
    {"HugeColourCount", [] { return Patch_32(46, 0xFFFFFFFF); }, "BMP: colour count 4294967295 is outside 0 to 256"},
    {"CutColourTable", [] { return Cut(60); }, "BMP: colour table runs past end of file"},
    {"CutPixels", [] { return Cut(77); }, "BMP: pixel data runs past end of file"},
    {"PixelOffsetPastFile", [] { return Changed([](Bmp_File& b) { b.pixel_offset = 0x7FFFFFFF; }); },
     "BMP: pixel data runs past end of file"},
    {"TallImageInSmallFile", [] { return Patch_32(22, 16384); }, "BMP: pixel data runs past end of file"},
    {"RowTooLongForSixteenBits",
     [] {
       return Changed([](Bmp_File& b) {
         // The width is allowed by itself, but at 4 bytes a pixel the row takes 65536 bytes, one
         // more than 16 bits can hold. The pixels are not enlarged to match, so this must be found
         // before the check for missing pixel data.
         b.width = 16384;
         b.height = 1;
         b.bit_count = 32;
         b.colours_used = 0;
         b.table.clear();
       });
     },
     "BMP: row of 65536 bytes does not fit 16 bits"},
};

class BmpMalformed : public testing::TestWithParam<Bad_Bmp> {};

TEST_P(BmpMalformed, GivesNoImageAndSaysWhy) {
  const Qv_Image_File_Read read = Qv_Read_Bmp(GetParam().make());
  EXPECT_FALSE(read.dib);
  EXPECT_EQ(read.message, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Files, BmpMalformed, testing::ValuesIn(bad_bmps),
                         quarvel_tests::Row_Name());

TEST(BmpFile, FilesOnDisk) {
  // The process number keeps test programs that run at the same time out of each other's
  // directory.
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("bmp_file_test_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "picture.bmp").string();
  const Qv_Dib dib = Patterned(9, 4, 4);
  ASSERT_TRUE(Qv_Write_Bmp_File(dib, path.c_str()));
  const Qv_Image_File_Read read = Qv_Read_Bmp_File(path.c_str());
  ASSERT_TRUE(read.dib) << read.message;
  EXPECT_TRUE(std::ranges::equal(read.dib->Block(), dib.Block()));

  // The parent directory does not exist; writing must report failure and not create it.
  EXPECT_FALSE(Qv_Write_Bmp_File(dib, (dir / "missing" / "picture.bmp").string().c_str()));
  EXPECT_EQ(Qv_Read_Bmp_File((dir / "missing.bmp").string().c_str()).message,
            "BMP: cannot open file \"" + (dir / "missing.bmp").string() + "\"");
  // A directory exists but has no bytes to read as a file, so the message differs from that for a
  // missing file.
  EXPECT_EQ(Qv_Read_Bmp_File(dir.string().c_str()).message, "BMP: cannot read file \"" + dir.string() + "\"");
  std::filesystem::remove_all(dir);
}

}  // namespace
