/*
 * Breaks a rich text into lines and paints them from the stored table. Layout asks the text for
 * one line after another and records each; Draw lays out when the flag is clear, then walks the
 * table downwards. The setters clear the flag and leave the old table in place until it is
 * overwritten.
 */
#include "graphics/text/text_viewing_context.h"

#include "values_objects/values/type_names.h"

Qv_ID_Tag Qv_Text_Viewing_Context_Type() {
  // The static asks for the tag once, on the first call, so later calls compare against the same
  // one.
  static const Qv_ID_Tag id = Qv_Get_Unique_ID_Tag("Qv_Text_Viewing_Context", Qv_COUNTED_WRAPPER);
  return id;
}

Qv_Wrapper* Qv_Text_Viewing_Context_Data::Copy() const {
  auto* copy = new Qv_Text_Viewing_Context_Data;
  copy->text_ = text_;
  copy->width_ = width_;
  return copy;
}

void Qv_Text_Viewing_Context_Data::Set_Text(const Qv_Rich_Text& text) {
  text_ = text;
  laid_out_ = false;
}

void Qv_Text_Viewing_Context_Data::Set_Width(int width) {
  width_ = width;
  laid_out_ = false;
}

const Qv_Text_Line& Qv_Text_Viewing_Context_Data::Line(int index) const {
  return blocks_[static_cast<std::size_t>(index / Lines_Per_Block)][static_cast<std::size_t>(index % Lines_Per_Block)];
}

void Qv_Text_Viewing_Context_Data::Layout(Qv_Drawonable* drawonable) {
  // The flag stays clear for a null text, which is how Draw knows there is nothing to paint.
  if (text_.Data() == nullptr) return;
  int count = 0;
  for (int32_t start = 1;; ++count) {
    const Qv_Line_Fill fill = text_.Fill_Line(drawonable, start, width_);
    const auto block = static_cast<std::size_t>(count / Lines_Per_Block);
    // The count grows by one, so at most one block is missing at a time. Blocks from an earlier
    // layout are filled again.
    if (block == blocks_.size()) blocks_.emplace_back();
    // An ascent of 12 and a descent of 4 are stored as 12 in the upper half and 16 in the lower.
    const int32_t heights = static_cast<int32_t>((static_cast<uint32_t>(fill.ascent) << 16) |
                                                 (static_cast<uint32_t>(fill.ascent + fill.descent) & 0xFFFF));
    blocks_[block][static_cast<std::size_t>(count % Lines_Per_Block)] = {start, fill.length, heights};
    if (fill.text_ended) break;
    start += fill.length;
  }
  // The loop breaks before counting its last line, hence the one added. Even an empty text that
  // ends at once has one line.
  line_count_ = count + 1;
  laid_out_ = true;
}

void Qv_Text_Viewing_Context_Data::Draw(Qv_Drawonable* drawonable, int x, int y) {
  if (!laid_out_) Layout(drawonable);
  if (!laid_out_) return;
  for (int index = 0; index < line_count_; ++index) {
    const Qv_Text_Line& line = Line(index);
    text_.Draw_Line(drawonable, x, y, line.start, line.length, line.Ascent());
    y += line.Height();
  }
}

Qv_Text_Viewing_Context Qv_Text_Viewing_Context::Create() {
  return Qv_Text_Viewing_Context(new Qv_Text_Viewing_Context_Data);
}

bool Qv_Text_Viewing_Context::Is_Text_Viewing_Context(const Qv_Value& value) {
  return value.Type() == Qv_Text_Viewing_Context_Type();
}
