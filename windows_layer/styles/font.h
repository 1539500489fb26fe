// Qv_Font: the value type of text objects' FONT slots: a family, bold, italic
// and underline flags and a size code, turned into a host font on first use
// and kept.
#pragma once

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "values_objects/values/handle.h"
#include "values_objects/values/wrapper.h"

class Qv_Host_Font;
struct Qv_Host_Font_Request;

// The type id of font data (a counted wrapper id), given out on first use.
Qv_ID_Tag Qv_Font_Type();

// The counted data behind a Qv_Font. It never changes once made, except for
// the host font it keeps.
class Qv_Font_Data : public Qv_Wrapper {
 public:
  // A face name is used as given, cut to 31 characters; no constructor of
  // the toolkit sets one, but copies carry it.
  Qv_Font_Data(int family, bool bold, bool italic, bool underline, int size, const char* face_name = nullptr);
  ~Qv_Font_Data() override;

  Qv_ID_Tag Type_ID() const override { return Qv_Font_Type(); }
  // The registered name; else "Font From File(<face>)" for a font with a face
  // name; else "Font(<address>)=[<family>, BOLD, ITALIC, UNDERLINE, <size>]"
  // with only the set flags, and nothing for a family or size without a name.
  void Print(std::ostream& stream) const override;

  int Family() const { return family_; }
  bool Bold() const { return bold_; }
  bool Italic() const { return italic_; }
  bool Underline() const { return underline_; }
  int Size() const { return size_; }
  // Null when the font has none.
  const char* Face_Name() const { return face_name_ ? face_name_->c_str() : nullptr; }

  // What the host is asked for at a vertical resolution: height minus the
  // point size scaled from 72 to that many pixels per inch, the face (its own,
  // or for the double-byte families the Shift-JIS face for its point size),
  // the pitch-and-family byte, weight 700 when bold, and for families above 2
  // the Shift-JIS character set and the outline output precision.
  Qv_Host_Font_Request Request(int pixels_per_inch) const;
  // The host font, made on first use and kept; null when the host cannot make
  // it, which is tried again next time.
  const Qv_Host_Font* Handle(int pixels_per_inch);
  // The same at the display's vertical resolution, which every context of the
  // host shares.
  const Qv_Host_Font* Display_Handle();

 protected:
  // The same fields and face name, without the host font.
  Qv_Wrapper* Copy() const override;

 private:
  int family_;
  bool bold_;
  bool italic_;
  bool underline_;
  int size_;
  std::optional<std::string> face_name_;
  std::unique_ptr<Qv_Host_Font> handle_;
};

struct Qv_Font_Traits {
  static Qv_ID_Tag Type_ID() { return Qv_Font_Type(); }
  static constexpr const char* Class_Name = "Qv_Font";
};

class Qv_Font : public Qv_Typed_Handle<Qv_Font_Data, Qv_Font_Traits> {
 public:
  // Families.
  enum : int { FIXED = 0, SERIF = 1, SANS_SERIF = 2, JFIXED = 3, JPROPORTIONAL = 4, CFIXED = 5, KFIXED = 6 };
  // Size codes; any other code is 10 points.
  enum : int {
    SMALL = 0,         // 6 points
    MEDIUM = 1,        // 8
    LARGE = 2,         // 12
    VERY_LARGE = 3,    // 18
    TSMALL = 16,       // 9
    TMEDIUM = 17,      // 11
    TLARGE = 18,       // 14
    TVERY_LARGE = 19,  // 20
  };

  // A null handle.
  Qv_Font() = default;
  Qv_Font(int family, bool bold, bool italic, bool underline, int size);
  // Takes over the reference to new data.
  explicit Qv_Font(Qv_Font_Data* data) : Qv_Typed_Handle(data) {}
  // Shares the data of a font value; a null payload (ZERO among them) gives a
  // null handle, and a value of another type stops the program.
  Qv_Font(const Qv_Value& value) : Qv_Typed_Handle(value) {}

  // The fields; a null font stops the program with "Get called on NULL font".
  void Get(const char*& face_name, int& family, bool& bold, bool& italic, bool& underline, int& size) const;

  // "(Qv_Font)NULL" for a null handle.
  void Print(std::ostream& stream) const;
};

std::ostream& operator<<(std::ostream& stream, const Qv_Font& font);

// The point size of a size code.
int Qv_Font_Point_Size(int size_code);
