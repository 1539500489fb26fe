/*
 * Checks how a font description becomes a host font request, a host font and printed text. A
 * Qv_Font gives access to its Qv_Font_Data through Get_Data; Request computes the description for
 * a resolution, while Handle and Display_Handle make a host font from it and keep it for later
 * calls. Failures are injected for the next host font only, so the order of the calls around an
 * injection matters. The item registry and the host configuration are shared state, which the
 * tests that change them put back.
 */
#include "windows_layer/styles/font.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "host/faults.h"
#include "host/fonts/font.h"
#include "host/testing/host_test.h"
#include "values_objects/support/item_registry.h"

namespace {

std::string Printed(const Qv_Font& font) {
  std::ostringstream out;
  out << font;
  return out.str();
}

// The height is the point size times the resolution over 72, rounded and negated: 8 points at 96
// give 10.67, so -11, and 20 points give 26.67, so -27. The codes 5 and -1 have no size of their
// own and fall back to 10 points.
TEST(Font, SizeCodesGivePointsAndHeightsAtTheResolution) {
  struct Case { int size; int points; int height_at_96; };
  const Case cases[] = {{Qv_Font::SMALL, 6, -8},     {Qv_Font::MEDIUM, 8, -11},   {Qv_Font::LARGE, 12, -16},
                        {Qv_Font::VERY_LARGE, 18, -24}, {Qv_Font::TSMALL, 9, -12},  {Qv_Font::TMEDIUM, 11, -15},
                        {Qv_Font::TLARGE, 14, -19},  {Qv_Font::TVERY_LARGE, 20, -27}, {5, 10, -13}, {-1, 10, -13}};
  for (const Case& c : cases) {
    EXPECT_EQ(Qv_Font_Point_Size(c.size), c.points) << c.size;
    const Qv_Font font(Qv_Font::FIXED, false, false, false, c.size);
    EXPECT_EQ(font.Get_Data()->Request(96).height, c.height_at_96) << c.size;
  }
  // The same 8 points at 120 per inch give 13.33, which rounds to -13.
  EXPECT_EQ(Qv_Font(Qv_Font::FIXED, false, false, false, Qv_Font::MEDIUM).Get_Data()->Request(120).height, -13);
}

TEST(Font, FamiliesChoosePitchCharsetAndFace) {
  // Written as byte escapes, the expected names do not depend on the encoding of this source file.
  const std::string gothic = "\x82\x6C\x82\x72\x20\x83\x53\x83\x56\x83\x62\x83\x4E";
  const std::string mincho = "\x82\x6C\x82\x72\x20\x96\xBE\x92\xA9";
  const std::string p_gothic = "\x82\x6C\x82\x72\x20\x82\x6F\x83\x53\x83\x56\x83\x62\x83\x4E";
  const std::string p_mincho = "\x82\x6C\x82\x72\x20\x82\x6F\x96\xBE\x92\xA9";
  struct Case { int family; int size; int pitch_and_family; int charset; int precision; std::string face; };
  const Case cases[] = {
      {Qv_Font::FIXED, Qv_Font::MEDIUM, 0x01, 0, 0, ""},
      {Qv_Font::SERIF, Qv_Font::LARGE, 0x12, 0, 0, ""},
      {Qv_Font::SANS_SERIF, Qv_Font::SMALL, 0x22, 0, 0, ""},
      {Qv_Font::JFIXED, Qv_Font::TMEDIUM, 0x11, 128, 4, gothic},  // 11 points
      {Qv_Font::JFIXED, Qv_Font::LARGE, 0x11, 128, 4, mincho},    // 12 points
      {Qv_Font::JPROPORTIONAL, Qv_Font::MEDIUM, 0x12, 128, 4, p_gothic},
      {Qv_Font::JPROPORTIONAL, Qv_Font::LARGE, 0x12, 128, 4, p_mincho},
      {Qv_Font::CFIXED, 7, 0x11, 128, 4, gothic},                 // 10 points
      {Qv_Font::KFIXED, Qv_Font::TVERY_LARGE, 0x11, 128, 4, mincho},
      {7, Qv_Font::MEDIUM, 0, 128, 4, ""},
  };
  // In the J, C and K families the face follows the point size: the rows of up to 11 points expect
  // the gothic names and those from 12 points the mincho ones. The unknown family 7 keeps charset
  // 128 and precision 4 but gets no pitch and no face.
  for (const Case& c : cases) {
    const Qv_Host_Font_Request request = Qv_Font(c.family, false, false, false, c.size).Get_Data()->Request(96);
    EXPECT_EQ(request.pitch_and_family, c.pitch_and_family) << c.family << "/" << c.size;
    EXPECT_EQ(request.charset, c.charset) << c.family << "/" << c.size;
    EXPECT_EQ(request.output_precision, c.precision) << c.family << "/" << c.size;
    EXPECT_EQ(request.face, c.face) << c.family << "/" << c.size;
  }
}

TEST(Font, StyleFlagsAndOwnFaceName) {
  const Qv_Host_Font_Request plain = Qv_Font(Qv_Font::SERIF, false, false, false, 1).Get_Data()->Request(96);
  EXPECT_EQ(plain.weight, 0);
  EXPECT_FALSE(plain.italic);
  EXPECT_FALSE(plain.underline);
  const Qv_Host_Font_Request styled = Qv_Font(Qv_Font::SERIF, true, true, true, 1).Get_Data()->Request(96);
  EXPECT_EQ(styled.weight, 700);
  EXPECT_TRUE(styled.italic);
  EXPECT_TRUE(styled.underline);

  const std::string long_name(40, 'x');
  // A name of its own replaces the face that the family and size would choose, while the charset
  // still comes from the family.
  const Qv_Font own(new Qv_Font_Data(Qv_Font::JFIXED, false, false, false, 1, long_name.c_str()));
  EXPECT_EQ(own.Get_Data()->Request(96).face, std::string(31, 'x')) << "cut to the 31 characters a request holds";
  EXPECT_EQ(own.Get_Data()->Request(96).charset, 128);
}

TEST(Font, Printing) {
  const Qv_Font font(Qv_Font::FIXED, true, false, true, Qv_Font::MEDIUM);
  std::ostringstream address;
  address << std::hex << reinterpret_cast<uintptr_t>(font.Get_Data());
  // Style words appear only for flags that are set, so the false italic flag leaves no gap between
  // BOLD and UNDERLINE.
  EXPECT_EQ(Printed(font), "Font(" + address.str() + ")=[FIXED, BOLD, UNDERLINE, MEDIUM]");

  // Family 9 and size 4 have no printed names. The family leaves an empty place before the first
  // comma, whereas the size is dropped together with its comma.
  const Qv_Font odd(9, false, true, false, 4);
  std::ostringstream odd_address;
  odd_address << std::hex << reinterpret_cast<uintptr_t>(odd.Get_Data());
  EXPECT_EQ(Printed(odd), "Font(" + odd_address.str() + ")=[, ITALIC]");

  // Data with a face name prints that name alone, without family, flags or size.
  EXPECT_EQ(Printed(Qv_Font(new Qv_Font_Data(0, false, false, false, 1, "Courier"))), "Font From File(Courier)");
  // A registered name replaces the whole description. It is removed again before the font goes out
  // of scope, so that the entry does not outlive the data its key came from.
  Qv_Register_Item_Name(font.Get_Data()->Registry_Key(), "label_font");
  EXPECT_EQ(Printed(font), "label_font");
  Qv_Unregister_Item(font.Get_Data()->Registry_Key());
  EXPECT_EQ(Printed(Qv_Font()), "(Qv_Font)NULL");
}

// The injected failure hits the first Handle call, and its null result is not remembered: the
// second call makes the font and the third returns the same pointer.
TEST(Font, HostFontIsMadeOnceAndAFailureIsTriedAgain) {
  Qv_Font font(Qv_Font::SANS_SERIF, false, false, false, Qv_Font::LARGE);
  Qv_Host_Fail_Next(Qv_Host_Fault::Font);
  EXPECT_EQ(font.Get_Data()->Handle(96), nullptr);
  const Qv_Host_Font* made = font.Get_Data()->Handle(96);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(font.Get_Data()->Handle(96), made);
  // Height less internal leading is the em height, here 12 * 96 / 72 = 16.
  EXPECT_EQ(made->Metrics().height - made->Metrics().internal_leading, 16) << "the em height of 12 points";
}

TEST(Font, DisplayHandleUsesTheDisplayResolution) {
  Qv_Host_Test::Config config;
  config.pixels_per_inch = 144;
  Qv_Host_Test::Reset(config);
  Qv_Font font(Qv_Font::SERIF, false, false, false, Qv_Font::MEDIUM);
  const Qv_Host_Font* made = font.Get_Data()->Display_Handle();
  ASSERT_NE(made, nullptr);
  // Here the em height is 8 * 144 / 72 = 16. At 96 per inch it would be 11, so the display's
  // resolution must have been used.
  EXPECT_EQ(made->Metrics().height - made->Metrics().internal_leading, 16) << "8 points at 144 pixels per inch";
  // Once a host font exists, the resolution passed to Handle no longer has an effect.
  EXPECT_EQ(font.Get_Data()->Handle(96), made) << "the first resolution stays";
  // Puts the default host configuration back, so that later tests do not run at 144 pixels per
  // inch.
  Qv_Host_Test::Reset();
}

TEST(Font, GetAndCopies) {
  Qv_Font font(new Qv_Font_Data(Qv_Font::SERIF, true, false, true, Qv_Font::TLARGE, "Serif Face"));
  ASSERT_TRUE(font.Get_Data()->Handle(96));
  // The second handle makes the data shared before Make_Unique is called, so the call has to
  // produce separate data, which the ASSERT_NE below confirms.
  Qv_Font sharer = font;
  Qv_Wrapper* unique = sharer.Get_Data()->Make_Unique();
  Qv_Handle_Init_Null(sharer);
  const Qv_Font copy{Qv_Value(unique)};
  ASSERT_NE(copy.Get_Data(), font.Get_Data());
  const char* face = nullptr;
  // Each variable starts with a value other than the expected one, so a field that Get failed to
  // write would show.
  int family = -1, size = -1;
  bool bold = false, italic = true, underline = false;
  copy.Get(face, family, bold, italic, underline, size);
  EXPECT_STREQ(face, "Serif Face");
  EXPECT_NE(face, font.Get_Data()->Face_Name()) << "the face name is copied";
  EXPECT_EQ(family, Qv_Font::SERIF);
  EXPECT_TRUE(bold);
  EXPECT_FALSE(italic);
  EXPECT_TRUE(underline);
  EXPECT_EQ(size, Qv_Font::TLARGE);
  // The original already holds a host font. If the copy had taken it over, Handle would return it
  // and the injected failure would go unnoticed.
  Qv_Host_Fail_Next(Qv_Host_Fault::Font);
  EXPECT_EQ(copy.Get_Data()->Handle(96), nullptr) << "the copy makes a host font of its own";
}

TEST(FontDeathTest, GetOnANullFontAndWrongWrapperTypesStop) {
  // These stay uninitialised because Get stops the process before anything could read them.
  // EXPECT_DEATH runs the statement in a child process, so the test program itself goes on.
  const char* face;
  int family, size;
  bool bold, italic, underline;
  EXPECT_DEATH(Qv_Font().Get(face, family, bold, italic, underline, size),
               "\\*\\* Quarvel Error: Get called on NULL font");
  // The zero value is accepted and gives a null font, unlike the string wrapper below, which stops
  // with its own text in the message.
  EXPECT_FALSE(Qv_Font(Qv_Zero_Value).Get_Data());
  EXPECT_DEATH(Qv_Font font(Qv_Value("Courier")), "\\*\\* Tried to set a Qv_Font with a non Qv_Font wrapper: Courier");
}

}  // namespace
