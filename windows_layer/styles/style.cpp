/*
 * Holds the colour, line and fill properties of a style and makes the pen and brush that draw with
 * them. Constructors reduce a colour, given as components or as a name, to one of five levels per
 * channel and keep the result as the colour reference, which pens, brushes and name lookups use.
 * Handles share the counted data, and a change of colour goes through a fresh copy. Pen and brush
 * are made on first request and kept. Property queries on a null handle fall back on the default
 * style defined at the end.
 */
#include "windows_layer/styles/style.h"

#include <cctype>
#include <cmath>
#include <iostream>
#include <ostream>

#include "host/raster/context.h"
#include "host/raster/tools.h"
#include "values_objects/support/hash_table.h"
#include "values_objects/values/type_names.h"
#include "windows_layer/drawing/mul_div.h"
#include "windows_layer/images/picture.h"

Qv_ID_Tag Qv_Style_Type() {
  static const Qv_ID_Tag id = Qv_Get_Unique_ID_Tag("Qv_Style", Qv_COUNTED_WRAPPER);
  return id;
}

namespace {

// Channel values of the five colour levels.
constexpr int level_channels[5] = {0, 64, 128, 192, 255};

// The colour-name table: each value holds three levels from 0 to 4, red in
// bits 0-2, green in 3-5 and blue in 6-8.
const Qv_Name_Int_Table& Colour_Names() {
  // Built on the first call, so styles made during static initialisation can already look up
  // names. The table is never deleted and stays usable until the program ends.
  static const Qv_Name_Int_Table* const table = [] {
    auto* names = new Qv_Name_Int_Table(18);
    struct Entry { const char* name; int32_t levels; };
    // ORANGE is 20 = 4 + 2 * 8: red level 4, green level 2, blue level 0, thus channels 255, 128
    // and 0. GRAY and GREY share 146, and MAGENTA and PURPLE share 260, so a lookup by value may
    // give another name than the one a style was made from.
    for (const Entry& e : {Entry{"BLACK", 0}, Entry{"BLUE", 256}, Entry{"GREEN", 32}, Entry{"CYAN", 288},
                           Entry{"RED", 4}, Entry{"MAGENTA", 260}, Entry{"YELLOW", 36}, Entry{"WHITE", 292},
                           Entry{"BEIGE", 228}, Entry{"GRAY", 146}, Entry{"GREY", 146}, Entry{"LTGRAY", 219},
                           Entry{"DKGRAY", 73},
                           Entry{"ORANGE", 20}, Entry{"ORCHID", 160}, Entry{"PURPLE", 260}, Entry{"PLUM", 132}}) {
      names->Set(e.name, e.levels);
    }
    return names;
  }();
  return *table;
}

// A component in [0, 1] as the channel value of its nearest level; a tie
// between two levels goes to the upper one.
int Snapped_Channel(float component) {
  const float clamped = component >= 0.0f ? std::fmin(component, 1.0f) : 0.0f;  // NaN fails >= and gives 0
  // Truncates: 0.5 gives 127, whose nearest level is 128.
  const int channel = static_cast<int>(clamped * 255.0f);
  int best = 0;
  for (int level : level_channels) {
    // The levels rise and the test is <=, so the later, upper level wins a tie: 96 is 32 away from
    // both 64 and 128 and becomes 128.
    if (std::abs(channel - level) <= std::abs(channel - best)) best = level;
  }
  return best;
}

// Colour references in this file are built from the five level values alone, so these thresholds
// give back the exact level.
int Level_Of_Channel(int channel) {
  if (channel >= 255) return 4;
  if (channel >= 192) return 3;
  if (channel >= 128) return 2;
  if (channel >= 64) return 1;
  return 0;
}

}  // namespace

Qv_Style_Data::Qv_Style_Data(const Qv_Style_Properties& properties) : properties_(properties) {
  // Keeps the low 16 bits: a thickness of 65537 becomes 1.
  properties_.thickness = static_cast<int16_t>(properties.thickness);
  // Only the drawn colour is snapped. The stored components stay as given, so a red of 0.3 is
  // still reported as 0.3 while 64 is drawn.
  colour_reference_ = Qv_Host_Rgb(Snapped_Channel(properties.red), Snapped_Channel(properties.green),
                                  Snapped_Channel(properties.blue));
}

Qv_Style_Data::Qv_Style_Data(const char* colour_name, const Qv_Style_Properties& properties)
    : Qv_Style_Data(properties) {
  std::string name = colour_name != nullptr ? colour_name : "";
  // The cast to unsigned char is needed because toupper is undefined for negative values other
  // than EOF, which a plain char above 127 can be.
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const int32_t levels = Colour_Names().Get(name.c_str());
  colour_reference_ = 0;
  // A negative result means no levels were found and leaves the black set just above. For "blue"
  // the value is 256, and 256 >> 6 = 4 picks channel 255 for blue.
  if (levels >= 0) {
    colour_reference_ = Qv_Host_Rgb(level_channels[levels & 7], level_channels[(levels >> 3) & 7],
                                    level_channels[(levels >> 6) & 7]);
  }
  // Component queries read the properties and not the colour reference, so both must describe the
  // same colour.
  properties_.red = static_cast<float>(Qv_Host_Red(colour_reference_)) / 255.0f;
  properties_.green = static_cast<float>(Qv_Host_Green(colour_reference_)) / 255.0f;
  properties_.blue = static_cast<float>(Qv_Host_Blue(colour_reference_)) / 255.0f;
  // Stored even when the table lacks it, so Colour_Name returns the unknown name although black is
  // drawn.
  colour_name_ = std::move(name);
}

// Written out because the pen and brush pointers cannot be copied. They start null here, so a copy
// whose colour is then changed makes its own tools in the new colour.
Qv_Style_Data::Qv_Style_Data(const Qv_Style_Data& other)
    : Qv_Wrapper(other),
      properties_(other.properties_),
      colour_name_(other.colour_name_),
      colour_reference_(other.colour_reference_) {}

Qv_Wrapper* Qv_Style_Data::Copy() const { return new Qv_Style_Data(*this); }

const char* Qv_Style_Data::Colour_Name() const {
  if (colour_name_) return colour_name_->c_str();
  // Packs the levels as the colour table does: channels 255, 128 and 0 give 4 + 8 * 2 + 64 * 0 =
  // 20, which is ORANGE.
  const int32_t levels = Level_Of_Channel(Qv_Host_Red(colour_reference_)) +
                         8 * Level_Of_Channel(Qv_Host_Green(colour_reference_)) +
                         64 * Level_Of_Channel(Qv_Host_Blue(colour_reference_));
  return Colour_Names().Find_Name(levels);
}

void Qv_Style_Data::Print(std::ostream& stream) const {
  if (const char* name = Name()) {
    stream << name;
    return;
  }
  stream << "Qv_Style(" << std::hex << reinterpret_cast<uintptr_t>(this) << std::dec << ")=[";
  if (colour_name_) {
    stream << "color=" << *colour_name_;
  } else {
    stream << "color=(" << properties_.red << "," << properties_.green << "," << properties_.blue << ")";
  }
  stream << " thickness=" << properties_.thickness << " ...]";
}

// Defined here because destroying the kept pen and brush needs their full types, which the header
// only declares.
Qv_Style_Data::~Qv_Style_Data() = default;

namespace {

// The pen or brush the host made, kept on its own; null when it made none.
template <class Tool>
std::unique_ptr<Tool> Kept(std::optional<Tool> made) {
  return made ? std::make_unique<Tool>(*made) : nullptr;
}

}  // namespace

const Qv_Host_Brush* Qv_Style_Data::Brush(Qv_Host_Context* context) {
  const bool stippled = properties_.stipple.Get_Data() != nullptr;
  // Comes before the return of the kept brush because the text colour belongs to the context, not
  // to the brush: a context passed later needs it as well.
  if (context != nullptr && stippled &&
      (properties_.fill_style == Qv_Stippled_Fill || properties_.fill_style == Qv_Opaque_Stippled_Fill)) {
    context->Set_Text_Colour(colour_reference_);
  }
  if (brush_) return brush_.get();
  if (properties_.fill_style == Qv_Solid_Fill) {
    brush_ = Kept(Qv_Host_Brush::Make_Solid(colour_reference_));
    if (!brush_) std::cout << "Error: Ran out of colors" << std::endl;
  } else if (stippled) {
    int width = 0, height = 0;
    properties_.stipple.Image_Size(width, height);
    // The scaled pattern replaces the stored stipple, so All_Properties shows the 8 by 8 image
    // from then on and a later attempt need not scale again.
    if (width != 8 || height != 8) properties_.stipple = Qv_Image_Array::Scaled_Copy(properties_.stipple, 8, 8);
    const Qv_Picture* picture = properties_.stipple.Picture();
    const Qv_Host_Bitmap* pattern = picture != nullptr ? picture->Device_Bitmap() : nullptr;
    if (pattern != nullptr) brush_ = Kept(Qv_Host_Brush::Make_Pattern(*pattern));
    if (!brush_) std::cout << "Error: Pattern did not work." << std::endl;
  }
  return brush_.get();
}

const Qv_Host_Pen* Qv_Style_Data::Pen() {
  if (pen_) return pen_.get();
  Qv_Host_Colour colour = colour_reference_;
  const int gray = properties_.stipple.Gray_Index();
  if (properties_.stipple.Get_Data() != nullptr && gray >= 0) {
    // A lower index gives a lighter pen. Index 16 returns the channel itself, index 8 turns 0 into
    // 256 - 128 = 128, and index 0 gives 256, which is capped at 255 to fit a channel.
    auto lighten = [gray](int channel) { return std::min(256 - Qv_Mul_Div(256 - channel, gray, 16), 255); };
    colour = Qv_Host_Rgb(lighten(Qv_Host_Red(colour)), lighten(Qv_Host_Green(colour)), lighten(Qv_Host_Blue(colour)));
  }
  pen_ = Kept(Qv_Host_Pen::Make(properties_.thickness, colour));
  if (!pen_) std::cout << "Error: Ran out of pen handles" << std::endl;
  return pen_.get();
}

namespace {

Qv_Style_Properties Properties_Of(int thickness, int line_cap, int line_join, int line_style,
                                  const uint8_t* dash_list, int dash_length, int fill_style, int fill_rule,
                                  const Qv_Image_Array& stipple) {
  Qv_Style_Properties p;
  p.thickness = thickness;
  p.line_cap = line_cap;
  p.line_join = line_join;
  p.line_style = line_style;
  // Replaces the default dashes of 4 and 4 even when the result is empty. A null list or a
  // negative length counts as no dashes, which keeps the end of the range from lying before its
  // start.
  p.dash_list.assign(dash_list, dash_list + (dash_list != nullptr ? std::max(dash_length, 0) : 0));
  p.fill_style = fill_style;
  p.fill_rule = fill_rule;
  p.stipple = stipple;
  return p;
}

// Takes the properties by value, so the caller's set keeps its own components.
Qv_Style_Properties With_Components(Qv_Style_Properties p, float red, float green, float blue) {
  p.red = red;
  p.green = green;
  p.blue = blue;
  return p;
}

}  // namespace

Qv_Style::Qv_Style(float red, float green, float blue, const Qv_Style_Properties& others)
    : Qv_Style(new Qv_Style_Data(With_Components(others, red, green, blue))) {}

Qv_Style::Qv_Style(float red, float green, float blue, int thickness, int line_cap, int line_join,
                   int line_style, const uint8_t* dash_list, int dash_length, int fill_style, int fill_rule,
                   const Qv_Image_Array& stipple)
    : Qv_Style(red, green, blue,
               Properties_Of(thickness, line_cap, line_join, line_style, dash_list, dash_length, fill_style,
                             fill_rule, stipple)) {}

Qv_Style::Qv_Style(const char* colour_name, const Qv_Style_Properties& others)
    : Qv_Style(new Qv_Style_Data(colour_name, others)) {}

Qv_Style::Qv_Style(const char* colour_name, int thickness, int line_cap, int line_join, int line_style,
                   const uint8_t* dash_list, int dash_length, int fill_style, int fill_rule,
                   const Qv_Image_Array& stipple)
    : Qv_Style(colour_name, Properties_Of(thickness, line_cap, line_join, line_style, dash_list, dash_length,
                                          fill_style, fill_rule, stipple)) {}

Qv_Style Qv_Style::Gray_Stipple_Style(int percent, int fill_style) {
  Qv_Style_Properties p;
  p.fill_style = fill_style;
  // The stipple matters even with a solid fill: Brush then ignores it, but Pen still reads its
  // gray index and lightens the black.
  p.stipple = Qv_Image_Array(percent);
  return Qv_Style(0.0f, 0.0f, 0.0f, p);
}

Qv_Style Qv_Style::With_Color_Of(const Qv_Style& other) const {
  const Qv_Style_Data& mine = *(Get_Data() != nullptr ? Get_Data() : Qv_Style_Default.Get_Data());
  const Qv_Style_Data& theirs = *(other.Get_Data() != nullptr ? other.Get_Data() : Qv_Style_Default.Get_Data());
  // The new data has no handle yet, so changing it below cannot affect a style that someone else
  // shares.
  auto* data = new Qv_Style_Data(mine);
  data->properties_.red = theirs.properties_.red;
  data->properties_.green = theirs.properties_.green;
  data->properties_.blue = theirs.properties_.blue;
  // The name and the colour reference move along with the components. Otherwise Colour_Name could
  // report one colour while another is drawn.
  data->colour_name_ = theirs.colour_name_;
  data->colour_reference_ = theirs.colour_reference_;
  return Qv_Style(data);
}

void Qv_Style::Color_Components(float& red, float& green, float& blue) const {
  // Set first, so a null handle leaves all three at zero without reading the default style.
  red = green = blue = 0.0f;
  if (const Qv_Style_Data* data = Get_Data()) {
    red = data->Properties().red;
    green = data->Properties().green;
    blue = data->Properties().blue;
  }
}

void Qv_Style::Thickness_And_Cap(int& thickness, int& line_cap) const {
  thickness = All_Properties().thickness;
  line_cap = All_Properties().line_cap;
}

const Qv_Style_Properties& Qv_Style::All_Properties() const {
  // The reference points into the counted data and is good only while some handle keeps that data.
  // On a null handle, Qv_Style_Default must already have been constructed.
  return (Get_Data() != nullptr ? Get_Data() : Qv_Style_Default.Get_Data())->Properties();
}

const char* Qv_Style::Colour_Name() const { return Get_Data() != nullptr ? Get_Data()->Colour_Name() : nullptr; }

void Qv_Style::Print(std::ostream& stream) const {
  if (const Qv_Style_Data* data = Get_Data()) {
    data->Print(stream);
  } else {
    stream << "(Qv_Style)NULL";
  }
}

std::ostream& operator<<(std::ostream& stream, const Qv_Style& style) {
  style.Print(stream);
  return stream;
}

Qv_Style Qv_Style::Named_Gray(const char* name, float channel) {
  Qv_Style style(channel, channel, channel);
  // Set directly and not through the constructor that takes a name, which would upper-case it,
  // fail to find it in the colour table and draw black.
  style.Get_Data()->colour_name_ = name;
  return style;
}

const Qv_Style Qv_No_Style;
const Qv_Style Qv_Style_Default(0.0f, 0.0f, 0.0f);
// A component of 1 snaps to 255 in all channels. The stored name makes Colour_Name answer
// "Qv_On_Bits" where a plain white style would answer from the colour table.
const Qv_Style Qv_On_Bits = Qv_Style::Named_Gray("Qv_On_Bits", 1.0f);
const Qv_Style Qv_Off_Bits = Qv_Style::Named_Gray("Qv_Off_Bits", 0.0f);
