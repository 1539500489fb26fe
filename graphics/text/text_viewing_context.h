// The layout and drawing state of a rich text viewer: the text, the width it
// is laid out for, and the line table (start, length and heights of each
// line) kept in blocks of 16 entries. Setting the text or the width clears
// the laid-out flag; the next draw lays the text out again.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "graphics/text/rich_text.h"

Qv_ID_Tag Qv_Text_Viewing_Context_Type();

// One laid-out line.
struct Qv_Text_Line {
  int32_t start = 0;   // position of its first character, from 1
  int32_t length = 0;  // characters
  int32_t heights = 0;  // ascent in the upper 16 bits, ascent + descent in the lower

  int Ascent() const { return static_cast<int>(static_cast<uint32_t>(heights) >> 16); }
  int Height() const { return heights & 0xFFFF; }
};

class Qv_Text_Viewing_Context_Data : public Qv_Wrapper {
 public:
  static constexpr int Lines_Per_Block = 16;
  using Line_Block = std::array<Qv_Text_Line, Lines_Per_Block>;

  Qv_Text_Viewing_Context_Data() : blocks_(1) {}
  Qv_ID_Tag Type_ID() const override { return Qv_Text_Viewing_Context_Type(); }

  void Set_Text(const Qv_Rich_Text& text);
  void Set_Width(int width);
  // Breaks the text into lines; nothing for the null rich text.
  void Layout(Qv_Drawonable* drawonable);
  // Lays out first when needed, then draws the lines from (x, y) down.
  void Draw(Qv_Drawonable* drawonable, int x, int y);

  bool Laid_Out() const { return laid_out_; }
  int Line_Count() const { return line_count_; }
  const Qv_Text_Line& Line(int index) const;
  std::size_t Block_Count() const { return blocks_.size(); }

 protected:
  // The copy that makes a shared context unique: the same text and width,
  // not laid out.
  Qv_Wrapper* Copy() const override;

 private:
  bool laid_out_ = false;
  Qv_Rich_Text text_;
  int width_ = 0;
  int line_count_ = 0;
  std::vector<Line_Block> blocks_;  // kept while the context lives
};

struct Qv_Text_Viewing_Context_Traits {
  static Qv_ID_Tag Type_ID() { return Qv_Text_Viewing_Context_Type(); }
  static constexpr const char* Class_Name = "Qv_Text_Viewing_Context";
};

class Qv_Text_Viewing_Context
    : public Qv_Typed_Handle<Qv_Text_Viewing_Context_Data, Qv_Text_Viewing_Context_Traits> {
 public:
  Qv_Text_Viewing_Context() = default;
  Qv_Text_Viewing_Context(const Qv_Value& value) : Qv_Typed_Handle(value) {}

  static Qv_Text_Viewing_Context Create();
  static bool Is_Text_Viewing_Context(const Qv_Value& value);
};
