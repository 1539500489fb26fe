#include "graphics/layout/layout_formulas.h"

#include <algorithm>
#include <iostream>
#include <vector>

#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/method_types.h"
#include "values_objects/lists/value_list.h"
#include "values_objects/objects/object.h"

namespace {

// A read that allows the slot to be missing: it still records a dependency,
// but a missing slot gives zero instead of marking the formula's value bad.
constexpr int Missing_Allowed = Qv_Get_Errors_As_Values | Qv_Get_Errors_As_Zero;

int Int_Of(const Qv_Object& object, Qv_Slot_Key key) { return static_cast<int>(object.Get(key)); }

Qv_Object Owner_Of(const Qv_Object& self) { return self.Get_Slot_Object(OWNER); }

std::vector<Qv_Object> Parts_Of(const Qv_Object& group) {
  Qv_Value_List list(group.Get(GRAPHICAL_PARTS));
  std::vector<Qv_Object> parts;
  parts.reserve(static_cast<std::size_t>(list.Length()));
  for (list.Move_First(); !list.No_Current_Item(); list.Move_Next()) parts.emplace_back(list.Get());
  return parts;
}

// ---- owner-relative formulas -------------------------------------------------

int Fill_Toward_End(const Qv_Object& self, Qv_Slot_Key size, Qv_Slot_Key position, Qv_Slot_Key end_offset) {
  const Qv_Object owner = Owner_Of(self);
  if (!owner.Valid()) return 0;
  return Int_Of(owner, size) - Int_Of(self, position) - Int_Of(owner, end_offset);
}

int Fill_Rest(const Qv_Object& self, Qv_Slot_Key size, Qv_Slot_Key spacing, Qv_Slot_Key start_offset,
              Qv_Slot_Key end_offset) {
  const Qv_Object owner = Owner_Of(self);
  const std::vector<Qv_Object> parts = Parts_Of(owner);
  int others = 0;
  for (const Qv_Object& part : parts) {
    if (part != self) others += Int_Of(part, size);
  }
  const int gaps = static_cast<int>(parts.size()) - 1;
  return Int_Of(owner, size) - Int_Of(owner, spacing) * gaps - others - Int_Of(owner, start_offset) -
         Int_Of(owner, end_offset);
}

int Center_In_Owner(const Qv_Object& self, Qv_Slot_Key size) {
  const Qv_Object owner = Owner_Of(self);
  if (!owner.Valid()) return 0;
  return (Int_Of(owner, size) - Int_Of(self, size)) / 2;
}

int Align_With_Owner_End(const Qv_Object& self, Qv_Slot_Key size, Qv_Slot_Key end_offset) {
  const Qv_Object owner = Owner_Of(self);
  if (!owner.Valid()) return 0;
  return Int_Of(owner, size) - Int_Of(self, size) - Int_Of(owner, end_offset);
}

int Extent_Of_Parts(const Qv_Object& group, Qv_Slot_Key position, Qv_Slot_Key size, Qv_Slot_Key end_offset) {
  int extent = 0;
  for (const Qv_Object& part : Parts_Of(group)) {
    if (part.Get(VISIBLE).Is_Nonzero()) extent = std::max(extent, Int_Of(part, position) + Int_Of(part, size));
  }
  return extent + static_cast<int>(group.Get(end_offset, Missing_Allowed));
}

int Center_On_Reference(const Qv_Object& self, Qv_Slot_Key reference_key, Qv_Slot_Key position,
                        Qv_Slot_Key size) {
  const Qv_Value& value = self.Get(reference_key, Missing_Allowed);
  if (!Qv_Object::Value_Is_Object(value)) return 0;
  const Qv_Object reference(value);
  if (!reference.Valid()) return 0;
  return Int_Of(reference, position) + (Int_Of(reference, size) - Int_Of(self, size)) / 2;
}

int fill_to_right(const Qv_Object& self) { return Fill_Toward_End(self, WIDTH, LEFT, RIGHT_OFFSET); }
int fill_to_bottom(const Qv_Object& self) { return Fill_Toward_End(self, HEIGHT, TOP, BOTTOM_OFFSET); }
int fill_to_rest_of_width(const Qv_Object& self) {
  return Fill_Rest(self, WIDTH, H_SPACING, LEFT_OFFSET, RIGHT_OFFSET);
}
int fill_to_rest_of_height(const Qv_Object& self) {
  return Fill_Rest(self, HEIGHT, V_SPACING, TOP_OFFSET, BOTTOM_OFFSET);
}
int width_of_parts(const Qv_Object& self) { return Extent_Of_Parts(self, LEFT, WIDTH, RIGHT_OFFSET); }
int height_of_parts(const Qv_Object& self) { return Extent_Of_Parts(self, TOP, HEIGHT, BOTTOM_OFFSET); }
int center_x_is_center_of(const Qv_Object& self) {
  return Center_On_Reference(self, CENTER_X_REFERENCE, LEFT, WIDTH);
}
int center_y_is_center_of(const Qv_Object& self) {
  return Center_On_Reference(self, CENTER_Y_REFERENCE, TOP, HEIGHT);
}
int center_x_is_center_of_owner(const Qv_Object& self) { return Center_In_Owner(self, WIDTH); }
int center_y_is_center_of_owner(const Qv_Object& self) { return Center_In_Owner(self, HEIGHT); }
int right_is_right_of_owner(const Qv_Object& self) { return Align_With_Owner_End(self, WIDTH, RIGHT_OFFSET); }
int bottom_is_bottom_of_owner(const Qv_Object& self) {
  return Align_With_Owner_End(self, HEIGHT, BOTTOM_OFFSET);
}

// ---- rows and columns --------------------------------------------------------

// The slots and alignments of one direction of a layout.
struct Axis {
  Qv_Slot_Key position;    // LEFT or TOP of a part
  Qv_Slot_Key size;        // WIDTH or HEIGHT of a part
  Qv_Slot_Key offset;      // LEFT_OFFSET or TOP_OFFSET of the group
  Qv_Slot_Key spacing;     // H_SPACING or V_SPACING of the group
  Qv_Slot_Key alignment;   // H_ALIGN or V_ALIGN of the group
  Qv_Slot_Key fixed_size;  // FIXED_WIDTH or FIXED_HEIGHT of the group
  Qv_Alignment start;      // the alignment at the cell's start (left or top)
  Qv_Alignment end;        // the alignment at the cell's end (right or bottom)
  const char* name;        // the alignment slot as the error message names it
};

constexpr Axis Across_Page{LEFT,        WIDTH,         LEFT_OFFSET,    H_SPACING,   H_ALIGN,
                           FIXED_WIDTH, Qv_LEFT_ALIGN, Qv_RIGHT_ALIGN, "Qv_H_ALIGN"};
constexpr Axis Down_Page{TOP,          HEIGHT,       TOP_OFFSET,      V_SPACING,   V_ALIGN,
                         FIXED_HEIGHT, Qv_TOP_ALIGN, Qv_BOTTOM_ALIGN, "Qv_V_ALIGN"};

// One visible part with its sizes along and across the layout direction.
struct Laid_Part {
  Qv_Object object;
  int along;
  int across;
};

// The settings of one direction read from the group.
struct Axis_Settings {
  int offset = 0;
  int spacing = 0;
  int fixed = 0;  // the fixed cell size, 0 for none
  Qv_Alignment alignment = Qv_CENTER_ALIGN;
};

// An int as it is; anything else 1 when true and 0 when false; 1 becomes the
// largest size of the parts.
int Fixed_Cell_Size(const Qv_Object& group, Qv_Slot_Key key, int largest) {
  const Qv_Value& value = group.Get(key);
  const int fixed = value.Type() == Qv_INT_ID ? static_cast<int>(value) : (value.Is_Nonzero() ? 1 : 0);
  return fixed == 1 ? largest : fixed;
}

// Only an int value is a limit; anything else, or a missing slot, is none.
int Limit(const Qv_Object& group, Qv_Slot_Key key) {
  const Qv_Value& value = group.Get(key, Missing_Allowed);
  return value.Type() == Qv_INT_ID ? static_cast<int>(value) : 0;
}

Qv_Alignment Read_Alignment(const Qv_Object& group, Qv_Slot_Key key) {
  Qv_Alignment_Holder alignment = Qv_CENTER_ALIGN;
  alignment = group.Get(key);
  return alignment;
}

// Where a part of the size goes in a cell starting at position.
int Aligned(const Qv_Object& group, const Axis& axis, Qv_Alignment alignment, int position, int cell, int size) {
  if (alignment == Qv_CENTER_ALIGN) return position + (cell - size) / 2;
  if (alignment == axis.start) return position;
  if (alignment == axis.end) return position + cell - size;
  std::cerr << "** Quarvel_Error: " << "Bad alignment value " << alignment << " in " << axis.name << " of " << group
            << std::endl;
  Qv_Abort_On_Object(group, axis.alignment);
}

// Places the visible parts in lines along the first axis, the lines following
// each other along the second.
int Lay_Out(const Qv_Object& group, const Axis& along, const Axis& across) {
  std::vector<Laid_Part> parts;
  int largest_along = 0;
  int largest_across = 0;
  for (const Qv_Object& part : Parts_Of(group)) {
    if (!part.Get(VISIBLE).Is_Nonzero()) continue;
    parts.push_back({part, Int_Of(part, along.size), Int_Of(part, across.size)});
    largest_along = std::max(largest_along, parts.back().along);
    largest_across = std::max(largest_across, parts.back().across);
  }
  Axis_Settings line;   // along the line
  Axis_Settings lines;  // from line to line
  // The horizontal settings are read first whichever way the layout runs.
  Axis_Settings& horizontal = along.position == LEFT ? line : lines;
  Axis_Settings& vertical = along.position == LEFT ? lines : line;
  horizontal.fixed = Fixed_Cell_Size(group, FIXED_WIDTH, along.position == LEFT ? largest_along : largest_across);
  vertical.fixed = Fixed_Cell_Size(group, FIXED_HEIGHT, along.position == LEFT ? largest_across : largest_along);
  const int max_rank = Limit(group, MAX_RANK);
  const int max_size = Limit(group, MAX_SIZE);
  horizontal.offset = Int_Of(group, LEFT_OFFSET);
  vertical.offset = Int_Of(group, TOP_OFFSET);
  horizontal.spacing = Int_Of(group, H_SPACING);
  vertical.spacing = Int_Of(group, V_SPACING);
  horizontal.alignment = Read_Alignment(group, H_ALIGN);
  vertical.alignment = Read_Alignment(group, V_ALIGN);
  const int indent = Int_Of(group, INDENT);

  int position = line.offset;
  int line_position = lines.offset;
  std::size_t first = 0;
  while (first < parts.size()) {
    std::size_t count = 0;
    int reach = position;
    int thickness = 0;
    for (std::size_t index = first; index < parts.size(); ++index) {
      const int size = line.fixed != 0 ? line.fixed : parts[index].along;
      if (count > 0 && ((max_rank != 0 && static_cast<int>(count) == max_rank) ||
                        (max_size != 0 && reach + size >= max_size))) {
        break;
      }
      ++count;
      thickness = std::max(thickness, parts[index].across);
      reach += size + line.spacing;
    }
    const int cross_cell = lines.fixed != 0 ? lines.fixed : thickness;
    for (std::size_t index = first; index < first + count; ++index) {
      const Laid_Part& part = parts[index];
      const int at = line.fixed == 0 ? position
                                     : Aligned(group, along, line.alignment, position, line.fixed, part.along);
      const int cross_at = Aligned(group, across, lines.alignment, line_position, cross_cell, part.across);
      part.object.Set(along.position, at);
      part.object.Set(across.position, cross_at);
      position += (line.fixed != 0 ? line.fixed : part.along) + line.spacing;
    }
    first += count;
    line_position += cross_cell + lines.spacing;
    position = line.offset + indent;
  }
  return 0;
}

int horizontal_layout(const Qv_Object& self) { return Lay_Out(self, Across_Page, Down_Page); }
int vertical_layout(const Qv_Object& self) { return Lay_Out(self, Down_Page, Across_Page); }

}  // namespace

const Qv_Formula Qv_Fill_To_Bottom(fill_to_bottom, "Qv_Fill_To_Bottom");
const Qv_Formula Qv_Fill_To_Right(fill_to_right, "Qv_Fill_To_Right");
const Qv_Formula Qv_Fill_To_Rest_Of_Width(fill_to_rest_of_width, "Qv_Fill_To_Rest_Of_Width");
const Qv_Formula Qv_Fill_To_Rest_Of_Height(fill_to_rest_of_height, "Qv_Fill_To_Rest_Of_Height");
const Qv_Formula Qv_Width_Of_Parts(width_of_parts, "Qv_Width_Of_Parts");
const Qv_Formula Qv_Height_Of_Parts(height_of_parts, "Qv_Height_Of_Parts");
const Qv_Formula Qv_Center_X_Is_Center_Of(center_x_is_center_of, "Qv_Center_X_Is_Center_Of");
const Qv_Formula Qv_Center_Y_Is_Center_Of(center_y_is_center_of, "Qv_Center_Y_Is_Center_Of");
const Qv_Formula Qv_Center_X_Is_Center_Of_Owner(center_x_is_center_of_owner, "Qv_Center_X_Is_Center_Of_Owner");
const Qv_Formula Qv_Center_Y_Is_Center_Of_Owner(center_y_is_center_of_owner, "Qv_Center_Y_Is_Center_Of_Owner");
const Qv_Formula Qv_Right_Is_Right_Of_Owner(right_is_right_of_owner, "Qv_Right_Is_Right_Of_Owner");
const Qv_Formula Qv_Bottom_Is_Bottom_Of_Owner(bottom_is_bottom_of_owner, "Qv_Bottom_Is_Bottom_Of_Owner");
const Qv_Formula Qv_Horizontal_Layout(horizontal_layout, "Qv_Horizontal_Layout");
const Qv_Formula Qv_Vertical_Layout(vertical_layout, "Qv_Vertical_Layout");
