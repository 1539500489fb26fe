/*
 * Describes a font by family, flags and size code and turns that description into a host font when
 * one is needed. The handle's data builds a request from its fields and a resolution, has the host
 * make the font and keeps the result, so later calls skip the request. Copies take the description
 * but not the host font. Printing and the field query read the description alone and never cause a
 * host font to be made.
 */
#include "windows_layer/styles/font.h"

#include <ostream>

#include "host/fonts/font.h"
#include "host/windows/metrics.h"
#include "values_objects/support/fatal_error.h"
#include "values_objects/values/type_names.h"
#include "windows_layer/drawing/mul_div.h"

Qv_ID_Tag Qv_Font_Type() {
  static const Qv_ID_Tag id = Qv_Get_Unique_ID_Tag("Qv_Font", Qv_COUNTED_WRAPPER);
  return id;
}

namespace {

// Longest face name a host font request carries.
constexpr size_t Face_Name_Limit = 31;

constexpr int Shift_Jis_Charset = 128;
constexpr int Outline_Output_Precision = 4;
constexpr int Bold_Weight = 700;

// Shift-JIS face names of the double-byte families.
constexpr char Gothic[] = "\x82\x6C\x82\x72\x20\x83\x53\x83\x56\x83\x62\x83\x4E";
constexpr char Mincho[] = "\x82\x6C\x82\x72\x20\x96\xBE\x92\xA9";
constexpr char Proportional_Gothic[] = "\x82\x6C\x82\x72\x20\x82\x6F\x83\x53\x83\x56\x83\x62\x83\x4E";
constexpr char Proportional_Mincho[] = "\x82\x6C\x82\x72\x20\x82\x6F\x96\xBE\x92\xA9";

// The array order must follow the family codes, FIXED = 0 to KFIXED = 6. A code outside that range
// gives null, which Print takes as nothing to write.
const char* Family_Name(int family) {
  static constexpr const char* names[] = {"FIXED",         "SERIF",  "SANS_SERIF", "JFIXED",
                                          "JPROPORTIONAL", "CFIXED", "KFIXED"};
  return family >= 0 && family <= 6 ? names[family] : nullptr;
}

// A switch and not an array, because the codes jump from 3 to 16.
const char* Size_Name(int size) {
  switch (size) {
    case Qv_Font::SMALL: return "SMALL";
    case Qv_Font::MEDIUM: return "MEDIUM";
    case Qv_Font::LARGE: return "LARGE";
    case Qv_Font::VERY_LARGE: return "VERY_LARGE";
    case Qv_Font::TSMALL: return "TSMALL";
    case Qv_Font::TMEDIUM: return "TMEDIUM";
    case Qv_Font::TLARGE: return "TLARGE";
    case Qv_Font::TVERY_LARGE: return "TVERY_LARGE";
    default: return nullptr;
  }
}

// The low bits hold the pitch and the high four bits the family, as in a Windows LOGFONT: 0x12 is
// roman 0x10 plus variable pitch 0x02. An unknown family gives 0, which leaves both to the font
// mapper.
int Pitch_And_Family(int family) {
  switch (family) {
    case Qv_Font::FIXED: return 0x01;                                            // fixed pitch
    case Qv_Font::SERIF: case Qv_Font::JPROPORTIONAL: return 0x12;               // variable pitch, roman
    case Qv_Font::SANS_SERIF: return 0x22;                                       // variable pitch, swiss
    case Qv_Font::JFIXED: case Qv_Font::CFIXED: case Qv_Font::KFIXED: return 0x11;  // fixed pitch, roman
    default: return 0;
  }
}

}  // namespace

int Qv_Font_Point_Size(int size_code) {
  switch (size_code) {
    case Qv_Font::SMALL: return 6;
    case Qv_Font::MEDIUM: return 8;
    case Qv_Font::LARGE: return 12;
    case Qv_Font::VERY_LARGE: return 18;
    case Qv_Font::TSMALL: return 9;
    case Qv_Font::TMEDIUM: return 11;
    case Qv_Font::TLARGE: return 14;
    case Qv_Font::TVERY_LARGE: return 20;
    default: return 10;
  }
}

Qv_Font_Data::Qv_Font_Data(int family, bool bold, bool italic, bool underline, int size, const char* face_name)
    : family_(family), bold_(bold), italic_(italic), underline_(underline), size_(size) {
  // A null name leaves the optional unset, and Request and Print choose their branch by that. A
  // name shorter than the limit is kept whole.
  if (face_name != nullptr) face_name_ = std::string(face_name).substr(0, Face_Name_Limit);
}

Qv_Font_Data::~Qv_Font_Data() = default;

Qv_Wrapper* Qv_Font_Data::Copy() const {
  // Face_Name() is null when no face is set, so the copy's optional stays unset too.
  return new Qv_Font_Data(family_, bold_, italic_, underline_, size_, Face_Name());
}

Qv_Host_Font_Request Qv_Font_Data::Request(int pixels_per_inch) const {
  const int points = Qv_Font_Point_Size(size_);
  Qv_Host_Font_Request request;
  // A negative height asks Windows for the character height, without the internal leading a
  // positive one would include. LARGE is 12 points, so at 96 pixels per inch this is -(12 * 96 /
  // 72) = -16.
  request.height = -Qv_Mul_Div(points, pixels_per_inch, 72);
  // The font's own face wins over the family's. FIXED, SERIF and SANS_SERIF without a face set
  // none here, so the host has the pitch and family below to go by.
  if (face_name_) {
    request.face = *face_name_;
  } else if (family_ == Qv_Font::JPROPORTIONAL) {
    request.face = points <= 11 ? Proportional_Gothic : Proportional_Mincho;
  } else if (family_ == Qv_Font::JFIXED || family_ == Qv_Font::CFIXED || family_ == Qv_Font::KFIXED) {
    // The face changes between 11 and 12 points: TMEDIUM (11) still gets the first one, LARGE (12)
    // the second.
    request.face = points <= 11 ? Gothic : Mincho;
  }
  request.pitch_and_family = Pitch_And_Family(family_);
  // Weight 0 lets the font mapper use its default weight.
  request.weight = bold_ ? Bold_Weight : 0;
  request.italic = italic_;
  request.underline = underline_;
  // Relies on the order of the enum: the double-byte families are the codes after SANS_SERIF = 2.
  if (family_ > Qv_Font::SANS_SERIF) {
    request.charset = Shift_Jis_Charset;
    request.output_precision = Outline_Output_Precision;
  }
  return request;
}

const Qv_Host_Font* Qv_Font_Data::Handle(int pixels_per_inch) {
  // The resolution counts only when the font is made. Once there is one, it is returned whatever
  // resolution is passed.
  if (!handle_) handle_ = Qv_Host_Font::Make(Request(pixels_per_inch));
  return handle_.get();
}

const Qv_Host_Font* Qv_Font_Data::Display_Handle() { return Handle(Qv_Host_Display_Facts().pixels_per_inch_y); }

void Qv_Font_Data::Print(std::ostream& stream) const {
  if (const char* name = Name()) {
    stream << name;
    return;
  }
  if (face_name_) {
    stream << "Font From File(" << *face_name_ << ")";
    return;
  }
  // The hex setting stays on a stream until changed, so it is switched back before anything else
  // is written.
  stream << "Font(" << std::hex << reinterpret_cast<uintptr_t>(this) << std::dec << ")=[";
  if (const char* family = Family_Name(family_)) stream << family;
  if (bold_) stream << ", BOLD";
  if (italic_) stream << ", ITALIC";
  if (underline_) stream << ", UNDERLINE";
  if (const char* size = Size_Name(size_)) stream << ", " << size;
  stream << "]";
}

Qv_Font::Qv_Font(int family, bool bold, bool italic, bool underline, int size)
    : Qv_Font(new Qv_Font_Data(family, bold, italic, underline, size)) {}

void Qv_Font::Get(const char*& face_name, int& family, bool& bold, bool& italic, bool& underline,
                  int& size) const {
  const Qv_Font_Data* data = Get_Data();
  if (data == nullptr) Qv_Fatal_Error("Get called on NULL font");
  // This points into the string held by the font's data, so it must not be used after that data is
  // gone.
  face_name = data->Face_Name();
  family = data->Family();
  bold = data->Bold();
  italic = data->Italic();
  underline = data->Underline();
  size = data->Size();
}

void Qv_Font::Print(std::ostream& stream) const {
  if (const Qv_Font_Data* data = Get_Data()) {
    data->Print(stream);
  } else {
    stream << "(Qv_Font)NULL";
  }
}

std::ostream& operator<<(std::ostream& stream, const Qv_Font& font) {
  font.Print(stream);
  return stream;
}
