/*
 * Checks the GIF reader on files built in memory: what it decodes, what it refuses and the message
 * it gives. A Gif_File describes a picture, Build turns it into bytes, and Qv_Read_Gif returns
 * either a DIB or a message. Some tests let the helper encode the pixels, while others supply LZW
 * codes packed by hand to reach cases an ordinary encoder would not produce. Unless changed, the
 * picture is 2 by 2 pixels with the indices 0, 1, 2, 3 and a global table of four colours.
 */
#include "windows_layer/images/gif_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>

#include "tests/support/row_names.h"
#include "windows_layer/tests/image_file_builders.h"

namespace {

using quarvel_tests::PrintTo;

using namespace image_files_test;

// The pixel indices of a DIB, row by row from the top.
std::vector<uint8_t> Indices(const Qv_Dib& dib) {
  // This is the order of Gif_File::pixels, so the result for an image that is not interlaced can
  // be compared directly with what was encoded.
  std::vector<uint8_t> out;
  for (int y = 0; y < dib.Height(); ++y) {
    for (int x = 0; x < dib.Width(); ++x) out.push_back(static_cast<uint8_t>(dib.Index_At(x, y)));
  }
  return out;
}

TEST(GifLzw, HandPackedCodesDecodeAndMatchTheTestEncoder) {
  // Four pixels of index 0: clear (4), 0, 6 (the string "00", defined by its
  // own use), 0, end (5); the end code is read 4 bits wide after entry 7.
  const Bytes packed = Pack_Codes({{4, 3}, {0, 3}, {6, 3}, {0, 3}, {5, 4}});
  // Codes are packed from the lowest bit up: 4 at bit 0, 0 at bit 3, 6 at bit 6, 0 at bit 9 and 5
  // at bit 12. The sum 4 + 384 + 20480 is 0x5184, stored low byte first.
  EXPECT_EQ(packed, (Bytes{0x84, 0x51}));
  // The round trips below rely on this encoder, so it is tied here to a result worked out by hand.
  EXPECT_EQ(Lzw_Encode({0, 0, 0, 0}, 2), packed);

  Gif_File gif;
  gif.pixels = {0, 0, 0, 0};
  gif.data = Sub_Blocks(packed);
  const Qv_Image_File_Read read = Qv_Read_Gif(gif.Build());
  ASSERT_TRUE(read.dib) << read.message;
  EXPECT_EQ(Indices(*read.dib), (std::vector<uint8_t>{0, 0, 0, 0}));
}

TEST(GifLzw, StreamWithoutLeadingClearCodeTakesZeroAsThePreviousCode) {
  // Codes 1, 2, end: the first is decoded against previous code 0 and defines
  // entry 6 = "0" + "1"; the second then defines entry 7.
  Gif_File gif;
  gif.width = 2;
  gif.height = 1;
  // Entry 7 uses up the last 3-bit code, so the end code after it has to be packed 4 bits wide.
  gif.data = Sub_Blocks(Pack_Codes({{1, 3}, {2, 3}, {5, 4}}));
  const Qv_Image_File_Read read = Qv_Read_Gif(gif.Build());
  ASSERT_TRUE(read.dib) << read.message;
  EXPECT_EQ(Indices(*read.dib), (std::vector<uint8_t>{1, 2}));
}

TEST(GifLzw, DataEndingBeforeTheImageIsFullLeavesIndexZero) {
  Gif_File gif;
  // Clear, one pixel of index 3, end. The first code after a clear defines no entry, so the end
  // code is still 3 bits wide. The other three pixels of the 2 by 2 image are never written.
  gif.data = Sub_Blocks(Pack_Codes({{4, 3}, {3, 3}, {5, 3}}));
  const Qv_Image_File_Read read = Qv_Read_Gif(gif.Build());
  ASSERT_TRUE(read.dib) << read.message;
  EXPECT_EQ(Indices(*read.dib), (std::vector<uint8_t>{3, 0, 0, 0}));
}

// One picture to encode and read back. The depth sets the size of the global table, 1 << depth
// colours, and is kept apart from the minimum code size because a file may use wider codes than
// its table needs.
struct Round_Trip {
  const char* name;
  int width, height, depth, minimum_code_size;
  int expected_bit_count;
  std::vector<uint8_t> (*pixels)(int count, int colours);
};

std::vector<uint8_t> Random_Pixels(int count, int colours) {
  // With a fixed seed the generator gives the same sequence on every run, so a failure can be
  // repeated. Taking the remainder also avoids the standard distributions, whose results differ
  // between libraries.
  std::mt19937 random(7);
  std::vector<uint8_t> out;
  for (int i = 0; i < count; ++i) out.push_back(static_cast<uint8_t>(random() % static_cast<unsigned>(colours)));
  return out;
}

std::vector<uint8_t> Long_Runs(int count, int colours) {
  std::vector<uint8_t> out;
  // The index changes after every 97 pixels and starts again at 0 after the last colour, so the
  // encoder meets ever longer repeated strings.
  for (int i = 0; i < count; ++i) out.push_back(static_cast<uint8_t>((i / 97) % colours));
  return out;
}

class GifRoundTrip : public testing::TestWithParam<Round_Trip> {};

TEST_P(GifRoundTrip, DecodesWhatWasEncodedIntoTheDibDepthOfItsTable) {
  const Round_Trip& c = GetParam();
  Gif_File gif;
  gif.width = c.width;
  gif.height = c.height;
  gif.global_depth = c.depth;
  gif.minimum_code_size = c.minimum_code_size;
  // The generator gets the colour count of the table, so no pixel index falls outside it.
  gif.pixels = c.pixels(c.width * c.height, 1 << c.depth);
  const Qv_Image_File_Read read = Qv_Read_Gif(gif.Build());
  ASSERT_TRUE(read.dib) << read.message;
  const Qv_Dib& dib = *read.dib;
  EXPECT_EQ(dib.Width(), c.width);
  EXPECT_EQ(dib.Height(), c.height);
  EXPECT_EQ(dib.Bit_Count(), c.expected_bit_count);
  EXPECT_EQ(dib.Colour_Count(), 1 << c.depth);
  // The count has to be stored because the bit depth does not give it: a table of 4 colours sits
  // in a 4-bit DIB, which could hold 16.
  EXPECT_EQ(Qv_Little_32(dib.Block().data() + 32), static_cast<uint32_t>(1 << c.depth)) << "biClrUsed";
  EXPECT_EQ(Indices(dib), gif.pixels);
  const std::vector<Rgb> colours = Test_Colours(c.depth);
  for (int i = 0; i < dib.Colour_Count(); ++i) {
    EXPECT_EQ(dib.Colour(i).red, colours[static_cast<size_t>(i)].red);
    EXPECT_EQ(dib.Colour(i).green, colours[static_cast<size_t>(i)].green);
    EXPECT_EQ(dib.Colour(i).blue, colours[static_cast<size_t>(i)].blue);
  }
  // Bytes past the packed pixels of a row stay 0 up to the stride.
  const int used = (c.width * c.expected_bit_count + 7) / 8;
  // For example, 13 pixels of 1 bit use (13 + 7) / 8 = 2 bytes, and since DIB rows are padded to a
  // multiple of 4, bytes 2 and 3 must be 0.
  for (int y = 0; y < dib.Height(); ++y) {
    for (int b = used; b < dib.Stride(); ++b) ASSERT_EQ(dib.Row(y)[b], 0) << "row " << y << " byte " << b;
  }
}

// Two colours give 1 bit per pixel, 4 to 16 give 4 bits, and 32 or more give 8. The last row pairs
// 4 colours with code size 8 to show that the table, not the code size, decides the depth. The
// 60000 random pixels of the 300 by 200 row are enough to fill the 4096-entry code table.
INSTANTIATE_TEST_SUITE_P(
    Tables, GifRoundTrip,
    testing::Values(Round_Trip{"TwoColoursGiveOneBit", 13, 5, 1, 2, 1, Random_Pixels},
                    Round_Trip{"FourColoursGiveFourBits", 7, 3, 2, 2, 4, Random_Pixels},
                    Round_Trip{"SixteenColoursGiveFourBits", 9, 9, 4, 4, 4, Random_Pixels},
                    Round_Trip{"ThirtyTwoColoursGiveEightBits", 5, 4, 5, 5, 8, Random_Pixels},
                    Round_Trip{"FullTableIsClearedAndRestarted", 300, 200, 8, 8, 8, Random_Pixels},
                    Round_Trip{"LongRunsReachTwelveBitCodes", 640, 480, 3, 3, 4, Long_Runs},
                    Round_Trip{"SmallTableUnderLargeCodeSize", 31, 17, 2, 8, 4, Random_Pixels}),
    quarvel_tests::Row_Name());

// The passes start at rows 0, 4, 2 and 1 with steps of 8, 8, 4 and 2. Ten rows therefore arrive as
// 0, 8, then 4, then 2, 6, then 1, 3, 5, 7, 9.
TEST(GifFile, InterlacedRowsArriveInPassOrder) {
  // Row k of the file (pixel value k) lands in display row order[k].
  const std::vector<std::vector<int>> orders = {
      {0, 8, 4, 2, 6, 1, 3, 5, 7, 9},  // ten rows: all four passes
      {0},                              // one row: passes 2 to 4 start below it
      {0, 1},                           // two rows: passes 2 and 3 are empty
      {0, 4, 2, 1, 3},
  };
  for (const std::vector<int>& order : orders) {
    const int height = static_cast<int>(order.size());
    Gif_File gif;
    gif.width = 3;
    gif.height = height;
    // Sixteen colours give each of up to ten rows an index of its own and leave 15 free to mark
    // the surplus pixels.
    gif.global_depth = 4;
    gif.minimum_code_size = 4;
    gif.interlaced = true;
    gif.pixels.clear();
    for (int k = 0; k < height; ++k) gif.pixels.insert(gif.pixels.end(), 3, static_cast<uint8_t>(k));
    // These are two more rows of three pixels. If the reader wrapped round instead of dropping
    // them, a 15 would show up in a checked row.
    gif.pixels.insert(gif.pixels.end(), 6, 15);  // past the last row: dropped
    const Qv_Image_File_Read read = Qv_Read_Gif(gif.Build());
    ASSERT_TRUE(read.dib) << read.message;
    for (int k = 0; k < height; ++k) {
      for (int x = 0; x < 3; ++x) EXPECT_EQ(read.dib->Index_At(x, order[static_cast<size_t>(k)]), k) << height;
    }
  }
}

TEST(GifFile, ColourTablesAndTransparency) {
  Gif_File plain;
  const Qv_Image_File_Read global = Qv_Read_Gif(plain.Build());
  ASSERT_TRUE(global.dib) << global.message;
  EXPECT_FALSE(global.transparent);
  EXPECT_EQ(global.dib->Colour(1).red, 1);

  Gif_File local = plain;
  // The global table is still in the file, so red 1 + 7 = 8 for colour 1 shows that the local
  // table takes precedence.
  local.local_depth = 2;  // red shifted by 7
  const Qv_Image_File_Read with_local = Qv_Read_Gif(local.Build());
  ASSERT_TRUE(with_local.dib) << with_local.message;
  EXPECT_EQ(with_local.dib->Colour(1).red, 8);

  Gif_File none = plain;
  // Without a table in the file the reader supplies black and white, which gives a 1-bit DIB. The
  // pixels are therefore limited to 0 and 1.
  none.global_depth = 0;
  none.pixels = {0, 1, 1, 0};
  const Qv_Image_File_Read black_white = Qv_Read_Gif(none.Build());
  ASSERT_TRUE(black_white.dib) << black_white.message;
  EXPECT_EQ(black_white.dib->Bit_Count(), 1);
  EXPECT_EQ(black_white.dib->Colour_At(0, 0), 0x000000u);
  EXPECT_EQ(black_white.dib->Colour_At(1, 0), 0xFFFFFFu);

  Gif_File transparent = plain;
  // Index 3 is the last entry of the 4-colour table, the highest value that still counts as
  // transparent.
  transparent.transparent_index = 3;
  const Qv_Image_File_Read inside = Qv_Read_Gif(transparent.Build());
  ASSERT_TRUE(inside.dib) << inside.message;
  EXPECT_TRUE(inside.transparent);
  EXPECT_EQ(inside.transparent_index, 3);

  transparent.transparent_index = 4;  // outside the 4-entry table: ignored
  const Qv_Image_File_Read outside = Qv_Read_Gif(transparent.Build());
  ASSERT_TRUE(outside.dib) << outside.message;
  EXPECT_FALSE(outside.transparent);
}

TEST(GifFile, ExtensionsBeforeTheImageAndBytesAfterItAreSkipped) {
  Gif_File gif;
  gif.before_image = {0x21, 0xFE, 3, 'h', 'i', '!', 0,                                  // comment
                      0x21, 0xFF, 11, 'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0',  // application
                      3, 1, 0, 0, 0};
  Bytes file = gif.Build();
  // The last byte is the trailer, so the new bytes go between the first image and the trailer,
  // where a reader that carried on would find a second image separator.
  file.insert(file.end() - 1, {0x2C, 0xFF, 0xFF});  // a broken second image is never reached
  const Qv_Image_File_Read read = Qv_Read_Gif(file);
  ASSERT_TRUE(read.dib) << read.message;
  EXPECT_EQ(Indices(*read.dib), (std::vector<uint8_t>{0, 1, 2, 3}));
}

// A malformed or truncated file, named for its fault.
struct Bad_Gif {
  const char* name;
  // A plain function pointer, so the lambdas in the table cannot capture anything. Each file is
  // built only when its row runs.
  Bytes (*make)();
  const char* message;
};

Bytes Good() { return Gif_File{}.Build(); }
Bytes Cut(size_t length) {
  Bytes file = Good();
  // The length must not exceed that of the good file, because resize would then add zero bytes
  // instead of cutting.
  file.resize(length);
  return file;
}
// Offsets in the default file: signature 0-5, screen 6-12, global table 13-24,
// image descriptor 25-34, code size 35, data from 36.
Bytes With(size_t at, std::initializer_list<uint8_t> bytes) {
  Bytes file = Good();
  // The bytes are overwritten in place and the file does not grow, so the offset plus the number
  // of bytes must stay within it.
  std::copy(bytes.begin(), bytes.end(), file.begin() + static_cast<long>(at));
  return file;
}
Bytes Image_Of(int width, int height) {
  Gif_File gif;
  gif.width = width;
  gif.height = height;
  // The data holds four pixels whatever size is declared. The size checks come before the check of
  // data against pixel count, so the rows using this get the size message.
  gif.data = Sub_Blocks({0x84, 0x51});
  return gif.Build();
}
Bytes With_Before_Image(Bytes blocks, bool keep_image) {
  Gif_File gif;
  gif.before_image = std::move(blocks);
  Bytes file = gif.Build();
  // The blocks start at offset 25, right after the default global table. Cutting at 25 plus their
  // length makes the file end with their last byte.
  if (!keep_image) file.resize(25 + gif.before_image.size());
  return file;
}

// The rows follow the layout of a file from signature to image data. Where the cut falls decides
// the message: 20 bytes end inside the global table, while 25 end exactly after it, so the reader
// finds no block at all. In TooManyPixels both sides are within 16384, but their product,
// 268435456, is over the pixel limit.
const Bad_Gif bad_gifs[] = {
    {"Empty", [] { return Bytes{}; }, "GIF: signature runs past end of file"},
    {"CutSignature", [] { return Cut(3); }, "GIF: signature runs past end of file"},
    {"WrongSignature", [] { return With(0, {'G', 'A', 'F'}); }, "GIF: not a GIF file (signature is not \"GIF\")"},
    {"EightInFourthByteOnly", [] { return With(0, {'P', 'N', 'G', '8'}); },
     "GIF: not a GIF file (signature is not \"GIF\")"},
    {"CutScreenDescriptor", [] { return Cut(10); }, "GIF: logical screen descriptor runs past end of file"},
    {"CutGlobalTable", [] { return Cut(20); }, "GIF: global colour table runs past end of file"},
    {"EndsBeforeAnyBlock", [] { return Cut(25); }, "GIF: file ends before an image"},
    {"TrailerBeforeImage", [] { return With(25, {0x3B}); }, "GIF: trailer comes before any image"},
    {"UnknownBlock", [] { return With(25, {0x99}); }, "GIF: unknown block 0x99"},
    {"ExtensionWithoutLabel", [] { return With_Before_Image({0x21}, false); }, "GIF: extension runs past end of file"},
    {"CutGraphicControl", [] { return With_Before_Image({0x21, 0xF9, 4, 1}, false); },
     "GIF: graphic control extension runs past end of file"},
    {"CommentWithoutTerminator", [] { return With_Before_Image({0x21, 0xFE, 3, 'a', 'b', 'c'}, false); },
     "GIF: extension runs past end of file"},
    {"CutApplicationBlock", [] { return With_Before_Image({0x21, 0xFF, 11, 'N', 'E'}, false); },
     "GIF: extension runs past end of file"},
    {"SubBlockLongerThanFile", [] { return With_Before_Image({0x21, 0xFE, 255, 'x'}, false); },
     "GIF: extension runs past end of file"},
    {"CutImageDescriptor", [] { return Cut(30); }, "GIF: image descriptor runs past end of file"},
    {"ZeroWidth", [] { return Image_Of(0, 2); }, "GIF: image width 0 is outside 1 to 16384"},
    {"ZeroHeight", [] { return Image_Of(2, 0); }, "GIF: image height 0 is outside 1 to 16384"},
    {"WidthBeyondLimit", [] { return Image_Of(16385, 1); }, "GIF: image width 16385 is outside 1 to 16384"},
    {"HeightBeyondLimit", [] { return Image_Of(1, 65535); }, "GIF: image height 65535 is outside 1 to 16384"},
    {"TooManyPixels", [] { return Image_Of(16384, 16384); },
     "GIF: image of 16384 by 16384 pixels is larger than the limit of 67108864 pixels"},
    {"CutLocalTable",
     [] {
       Gif_File gif;
       gif.local_depth = 8;
       Bytes file = gif.Build();
       // The local table starts at offset 35 and needs 256 * 3 = 768 bytes, so a cut at 100 falls
       // inside it.
       file.resize(100);
       return file;
     },
     "GIF: local colour table runs past end of file"},
    {"NoCodeSize", [] { return Cut(35); }, "GIF: image data runs past end of file"},
    {"CodeSizeOne", [] { return With(35, {1}); }, "GIF: LZW minimum code size 1 is outside 2 to 8"},
    {"CodeSizeNine", [] { return With(35, {9}); }, "GIF: LZW minimum code size 9 is outside 2 to 8"},
    {"CutInsideData", [] { return Cut(38); }, "GIF: image data runs past end of file"},
    {"DataWithoutTerminator",
     [] {
       Gif_File gif;
       gif.data = {2, 0x84};
       Bytes file = gif.Build();
       // The sub-block announces 2 bytes and holds one. Left in place, the trailer would be read
       // as the second.
       file.pop_back();  // trailer
       return file;
     },
     "GIF: image data runs past end of file"},
    {"SelfReferringCode",
     [] {
       // Code 7 read while it is being defined gets prefix 7: its string never ends.
       Gif_File gif;
       // Following the prefixes of code 7 leads back to code 7, so only the limit on the string
       // length ends the decoding.
       gif.data = Sub_Blocks(Pack_Codes({{4, 3}, {0, 3}, {7, 3}, {7, 3}, {7, 4}}));
       return gif.Build();
     },
     "GIF: LZW code string is longer than 4093 pixels"},
};

class GifMalformed : public testing::TestWithParam<Bad_Gif> {};

TEST_P(GifMalformed, GivesNoImageAndSaysWhy) {
  const Qv_Image_File_Read read = Qv_Read_Gif(GetParam().make());
  EXPECT_FALSE(read.dib);
  // The whole text is compared, so a change to the wording of a message in the reader needs the
  // same change in the table.
  EXPECT_EQ(read.message, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Files, GifMalformed, testing::ValuesIn(bad_gifs),
                         quarvel_tests::Row_Name());

TEST(GifMalformed, EveryTruncationOfAGoodFileIsRefusedWithAMessage) {
  Gif_File gif;
  gif.width = 40;
  gif.height = 30;
  gif.global_depth = 8;
  gif.minimum_code_size = 8;
  // Transparency adds a graphic control extension to the file, so some of the cuts fall inside
  // that block too.
  gif.transparent_index = 5;
  // Random pixels hardly compress, so the data is far longer than the 255 bytes a sub-block can
  // hold, and the cuts also fall between sub-blocks.
  gif.pixels = Random_Pixels(1200, 256);
  const Bytes file = gif.Build();
  // The reader stops at the end code, so it needs neither the empty sub-block
  // after the data nor the trailer.
  for (size_t length = 0; length + 2 < file.size(); ++length) {
    // The span shows the reader just the first bytes of the one file, without a copy for each
    // length.
    const Qv_Image_File_Read read = Qv_Read_Gif(std::span<const uint8_t>(file.data(), length));
    ASSERT_FALSE(read.dib) << length;
    ASSERT_THAT(read.message, testing::StartsWith("GIF: ")) << length;
  }
}

// 48336848 pixels are below the limit of 67108864, so the size check lets this image through and
// the amount of data has to refuse it. One byte holds two 3-bit codes, and at 4095 pixels for each
// code that makes 8190.
TEST(GifDataBound, TwentySevenBytesDeclaringFortyEightMillionPixelsAreRefused) {
  const Bytes file = {'G', 'I', 'F', '8', '9', 'a',
                      0x9E, 0x3F, 0x98, 0x0B, 0, 0, 0,              // screen 16286 by 2968, no table
                      0x2C, 0, 0, 0, 0, 0x9E, 0x3F, 0x98, 0x0B, 0,  // image 16286 by 2968
                      2,                                            // minimum code size
                      1, 0x44, 0};                                  // one byte of data: two codes
  ASSERT_EQ(file.size(), 27u);
  const Qv_Image_File_Read read = Qv_Read_Gif(file);
  EXPECT_FALSE(read.dib);
  EXPECT_EQ(read.message, "GIF: image data can give at most 8190 of the 48336848 pixels of a 16286 by 2968 image");
}

// LZW data of `count` pixels of one index, packed as tightly as a reader
// allows: after the first pixel each code is the previous string plus one
// pixel until the table is full, then the longest string over and over.
Bytes Most_Compressed(int count, int index, int minimum_code_size) {
  const int clear = 1 << minimum_code_size;
  // Codes start one bit wider than the minimum size, and the first free entry follows the clear
  // and end codes. With size 2, clear is 4, end is 5, the first entry is 6 and the width is 3.
  int width = minimum_code_size + 1;
  int free_code = clear + 2;
  std::vector<std::pair<int, int>> codes = {{clear, width}, {index, width}};
  for (int remaining = count - 1; remaining > 0;) {
    // The string of n pixels has code clear + n. With clear 4 and free code 6 the length is 2 and
    // the code is 6, the entry which that same code defines; the next is 7 for 3 pixels. Once the
    // table is full the length stays at 4095 - 4 = 4091. A single pixel left at the end is written
    // as the plain index.
    const int length = std::min(remaining, std::min(free_code, 4095) - clear);
    codes.push_back({length == 1 ? index : clear + length, width});
    remaining -= length;
    // Each code adds an entry until 4096 is reached. When the next free entry no longer fits the
    // width, as 8 does not fit 3 bits, the codes grow by one bit, up to 12.
    if (free_code < 4096 && ++free_code >= (1 << width) && width < 12) ++width;
  }
  codes.push_back({clear + 1, width});
  return Pack_Codes(codes);
}

struct Compressed_Image {
  const char* name;
  int width, height, depth, minimum_code_size;
};

class GifMostCompressed : public testing::TestWithParam<Compressed_Image> {};

// The counterpart of the refusal above: data that really is this dense must pass the check of data
// against pixel count.
TEST_P(GifMostCompressed, SingleColourImageStillReads) {
  const Compressed_Image& c = GetParam();
  Gif_File gif;
  gif.width = c.width;
  gif.height = c.height;
  gif.global_depth = c.depth;
  gif.minimum_code_size = c.minimum_code_size;
  // Index 1 is used because pixels that were never decoded stay 0 and would otherwise look
  // correct.
  gif.data = Sub_Blocks(Most_Compressed(c.width * c.height, 1, c.minimum_code_size));
  const Qv_Image_File_Read read = Qv_Read_Gif(gif.Build());
  ASSERT_TRUE(read.dib) << read.message;
  for (int y = 0; y < c.height; ++y) {
    // ASSERT stops at the first wrong pixel; with EXPECT a broken decoder could report some ten
    // million failures.
    for (int x = 0; x < c.width; ++x) ASSERT_EQ(read.dib->Index_At(x, y), 1) << x << ", " << y;
  }
}

// Large enough that the table fills and its longest string repeats.
INSTANTIATE_TEST_SUITE_P(Images, GifMostCompressed,
                         testing::Values(Compressed_Image{"SmallestCodes", 4096, 2560, 2, 2},
                                         Compressed_Image{"LargestCodes", 4096, 2560, 8, 8},
                                         Compressed_Image{"WideAndShort", 16384, 700, 8, 8},
                                         Compressed_Image{"OnePixel", 1, 1, 1, 2}),
                         quarvel_tests::Row_Name());

TEST(GifFile, MissingFileGivesAMessage) {
  // A file that cannot be opened is reported like a malformed one, with no DIB and a message, here
  // including the path.
  const Qv_Image_File_Read read = Qv_Read_Gif_File("/nonexistent/picture.gif");
  EXPECT_FALSE(read.dib);
  EXPECT_EQ(read.message, "GIF: cannot open file \"/nonexistent/picture.gif\"");
}

}  // namespace
