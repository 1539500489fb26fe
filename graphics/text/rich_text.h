// Rich texts: a text made of character fragments and style runs, each run
// with its own font, character colour and background, measured and drawn a
// line at a time. Character positions count from 1. Text marks and text
// cursors are value types registered beside it, with no operations yet.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "values_objects/values/handle.h"
#include "values_objects/values/wrapper.h"
#include "windows_layer/drawonable/drawonable.h"
#include "windows_layer/styles/font.h"
#include "windows_layer/styles/style.h"

Qv_ID_Tag Qv_Rich_Text_Type();
Qv_ID_Tag Qv_Text_Mark_Type();
Qv_ID_Tag Qv_Text_Cursor_Type();

// A piece of the text's characters.
struct Qv_Text_Fragment {
  std::string characters;
};

// The look of a stretch of characters.
struct Qv_Style_Run {
  int32_t length = 0;  // characters covered
  Qv_Font font;
  Qv_Style text_style;        // colour of the characters
  Qv_Style background_style;  // null: no background
};

// Where a character lies: its fragment and the offset within it.
struct Qv_Fragment_Place {
  std::size_t fragment = 0;
  int32_t offset = 0;
};

// What a line of the layout holds.
struct Qv_Line_Fill {
  int32_t length = 0;  // characters, trailing blanks included
  int ascent = 0;
  int descent = 0;
  bool text_ended = false;  // the line holds the last character
};

class Qv_Rich_Text_Data : public Qv_Wrapper {
 public:
  Qv_Rich_Text_Data() = default;
  Qv_ID_Tag Type_ID() const override { return Qv_Rich_Text_Type(); }

  std::vector<Qv_Text_Fragment> fragments;  // the text, in order
  std::vector<Qv_Style_Run> runs;           // cover the text from its first character

 protected:
  Qv_Wrapper* Copy() const override { return new Qv_Rich_Text_Data(*this); }

 private:
  Qv_Rich_Text_Data(const Qv_Rich_Text_Data&) = default;
};

struct Qv_Rich_Text_Traits {
  static Qv_ID_Tag Type_ID() { return Qv_Rich_Text_Type(); }
  static constexpr const char* Class_Name = "Qv_Rich_Text";
};

class Qv_Rich_Text : public Qv_Typed_Handle<Qv_Rich_Text_Data, Qv_Rich_Text_Traits> {
 public:
  // The null rich text.
  Qv_Rich_Text() = default;
  Qv_Rich_Text(const Qv_Value& value) : Qv_Typed_Handle(value) {}

  // A new, empty rich text.
  static Qv_Rich_Text Create();
  // Whether the value holds a rich text.
  static bool Is_Rich_Text(const Qv_Value& value);

  // Appends characters to the text and a style run to the runs.
  void Add_Fragment(std::string characters) const;
  void Add_Style_Run(int32_t length, const Qv_Font& font, const Qv_Style& text_style,
                     const Qv_Style& background_style = Qv_Style()) const;

  // The words that fit in the width from the start position on: each word is
  // its visible characters and the blanks and controls after it. A line
  // always takes its first word, even when it is wider than the width.
  Qv_Line_Fill Fill_Line(Qv_Drawonable* drawonable, int32_t start, int maximum_width) const;
  // Draws the line's characters from (x, y), each run on the line's baseline
  // (the line ascent below y).
  void Draw_Line(Qv_Drawonable* drawonable, int x, int y, int32_t start, int32_t length,
                 int line_ascent) const;
};

// The width of count characters from the place, measured with the run's
// font across fragments, and the font's ascent and descent; the place moves
// past them. A text shorter than the range stops the program.
void Calc_SR_Dim(Qv_Drawonable* drawonable, const Qv_Rich_Text_Data& text, const Qv_Style_Run& run,
                 Qv_Fragment_Place& place, int32_t count, int& width, int& ascent, int& descent);
