// Qv_Style: how a line is drawn and an area filled: colour, thickness, line
// cap and join, line style and dashes, fill style and rule, and an optional
// stipple. Styles are shared and never change once made, except for the pen
// and brush each makes on first use and keeps.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "values_objects/values/handle.h"
#include "values_objects/values/wrapper.h"
#include "windows_layer/host_ids.h"
#include "windows_layer/images/image_array.h"

class Qv_Host_Brush;
class Qv_Host_Context;
class Qv_Host_Pen;

// The type id of style data (a counted wrapper id), given out on first use.
Qv_ID_Tag Qv_Style_Type();

// Line styles.
inline constexpr int Qv_Solid_Line = 0;
inline constexpr int Qv_On_Off_Dash = 1;   // any value above 1: double dashes
// Fill styles.
inline constexpr int Qv_Solid_Fill = 0;
inline constexpr int Qv_Stippled_Fill = 2;         // the pattern in the colour, other pixels kept
inline constexpr int Qv_Opaque_Stippled_Fill = 3;  // the pattern in the colour on the back colour

// Every property of a style, as the constructors take them.
struct Qv_Style_Properties {
  float red = 0, green = 0, blue = 0;  // 0 to 1
  int thickness = 0;                   // line width in pixels (16 bits); 0 is the thinnest line
  int line_cap = 1;                    // 0 and 1 shorten a segment at both ends; 2 and above do not
  int line_join = 0;                   // 0 widens bounds by twice the thickness, others by half
  int line_style = Qv_Solid_Line;      // 0 solid, 1 on-off dashes, above 1 double dashes
  std::vector<uint8_t> dash_list = {4, 4};  // alternating drawn and skipped run lengths
  int fill_style = Qv_Solid_Fill;      // 0 solid, 2 stippled, 3 opaque stippled (1 chooses the brush as 2)
  int fill_rule = 0;                   // 1 winding, any other value alternate
  Qv_Image_Array stipple;              // one-bit pattern for stippled fills and lighter pens
};

// The counted data behind a Qv_Style.
class Qv_Style_Data : public Qv_Wrapper {
 public:
  // A colour from components: each is clamped to [0, 1] (NaN counts as 0),
  // scaled by 255, truncated and snapped to the nearest of 0, 64, 128, 192
  // and 255 (a tie goes up). The colour name stays empty.
  explicit Qv_Style_Data(const Qv_Style_Properties& properties);
  // A colour from a name, upper-cased and kept as the colour name; a name
  // that is not in the colour table gives black. The properties' components
  // are replaced by the channels over 255.
  Qv_Style_Data(const char* colour_name, const Qv_Style_Properties& properties);
  ~Qv_Style_Data() override;

  Qv_ID_Tag Type_ID() const override { return Qv_Style_Type(); }
  // The registered name; otherwise "Qv_Style(<address>)=[color=<name>
  // thickness=<t> ...]", or "color=(<red>,<green>,<blue>)" without a name.
  void Print(std::ostream& stream) const override;

  const Qv_Style_Properties& Properties() const { return properties_; }
  // 0x00BBGGRR.
  Qv_Host_Colour Colour_Reference() const { return colour_reference_; }
  // The stored name, else the first name in the colour table with this
  // colour's levels, else null.
  const char* Colour_Name() const;

  // The brush of the fill, made once and kept; null when there is none. Fill
  // style 0 makes a solid brush, other fill styles a pattern brush from the
  // stipple (scaled to 8 by 8 first, in this style, when it is another
  // size), and no brush without a stipple. A failure writes "Error: Ran out
  // of colors" or "Error: Pattern did not work." to the standard output and
  // is tried again next time. With a stipple and fill style 2 or 3, a given
  // context's text colour becomes the colour: the pattern's clear bits.
  const Qv_Host_Brush* Brush(Qv_Host_Context* context);
  // The pen, made once and kept; null after a failure, which writes "Error:
  // Ran out of pen handles". Its colour is the colour reference, lightened
  // channel by channel when the stipple is a gray stipple of index g (0 to
  // 16): 256 - (256 - c) g / 16, at most 255. Caps, joins and dashes are
  // drawn by the caller.
  const Qv_Host_Pen* Pen();

 protected:
  // The same properties, colour, name and stipple, without pen or brush.
  Qv_Wrapper* Copy() const override;

 private:
  friend class Qv_Style;
  Qv_Style_Data(const Qv_Style_Data& other);

  Qv_Style_Properties properties_;
  std::optional<std::string> colour_name_;  // upper-cased name, or a standard style's name
  Qv_Host_Colour colour_reference_ = 0;     // the colour actually drawn
  // Made on first use and kept for the style's life.
  std::unique_ptr<Qv_Host_Brush> brush_;
  std::unique_ptr<Qv_Host_Pen> pen_;
};

struct Qv_Style_Traits {
  static Qv_ID_Tag Type_ID() { return Qv_Style_Type(); }
  static constexpr const char* Class_Name = "Qv_Style";
};

class Qv_Style : public Qv_Typed_Handle<Qv_Style_Data, Qv_Style_Traits> {
 public:
  // A null handle.
  Qv_Style() = default;
  Qv_Style(float red, float green, float blue, const Qv_Style_Properties& others = {});
  Qv_Style(float red, float green, float blue, int thickness, int line_cap, int line_join, int line_style,
           const uint8_t* dash_list, int dash_length, int fill_style, int fill_rule,
           const Qv_Image_Array& stipple);
  explicit Qv_Style(const char* colour_name, const Qv_Style_Properties& others = {});
  Qv_Style(const char* colour_name, int thickness, int line_cap, int line_join, int line_style,
           const uint8_t* dash_list, int dash_length, int fill_style, int fill_rule,
           const Qv_Image_Array& stipple);
  // Shares the data of a style value; a null payload (ZERO among them) gives
  // a null handle, and a value of another type stops the program.
  Qv_Style(const Qv_Value& value) : Qv_Typed_Handle(value) {}

  // Black, thickness 0, cap 1, the default dashes, the fill style, and the 8
  // by 8 stipple of the gray percentage.
  static Qv_Style Gray_Stipple_Style(int percent, int fill_style);
  // This style's properties with the other's colour (components, name and
  // colour reference); no pen or brush is carried over. A null handle reads
  // as Qv_Style_Default on either side.
  Qv_Style With_Color_Of(const Qv_Style& other) const;

  // Queries; a null handle reads Qv_Style_Default, except that its colour
  // components are 0, 0, 0.
  void Color_Components(float& red, float& green, float& blue) const;
  void Thickness_And_Cap(int& thickness, int& line_cap) const;
  const Qv_Style_Properties& All_Properties() const;
  // The colour name (see Qv_Style_Data::Colour_Name); null for a null handle.
  const char* Colour_Name() const;

  // "(Qv_Style)NULL" for a null handle.
  void Print(std::ostream& stream) const;

  // The default style's properties in a gray of the channel, under a name.
  static Qv_Style Named_Gray(const char* name, float channel);

 private:
  explicit Qv_Style(Qv_Style_Data* data) : Qv_Typed_Handle(data) {}
};

std::ostream& operator<<(std::ostream& stream, const Qv_Style& style);

// The null style: as a background it means the window class brush.
extern const Qv_Style Qv_No_Style;
// What property queries read for a null style: black, thickness 0, cap 1,
// join 0, solid line, dashes 4 and 4, solid fill, alternate rule, no stipple.
extern const Qv_Style Qv_Style_Default;
// The default style's properties in white and in black, named "Qv_On_Bits"
// and "Qv_Off_Bits": the set and clear bits of mask drawing.
extern const Qv_Style Qv_On_Bits;
extern const Qv_Style Qv_Off_Bits;
