/*
 * Builds the scrolling group prototype: a widget group with its own draw, mask, damage and
 * point-lookup methods and two scroll bars as parts. One function makes both scrollers, and a
 * table for each direction supplies the formulas, slots and command methods that differ. Scrolling
 * runs in a loop: a scroller's command methods move the group's offset, and a formula in the
 * scroller brings the offset back into its VALUE, so a change by the program arrives the same way.
 * Order matters at the end: a scroller must be added as a part before it can be taken out of
 * GRAPHICAL_PARTS.
 */
#include "widgets/scrolling/scrolling_group_prototype.h"

#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/standard_styles.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/core/state_methods.h"
#include "values_objects/constraints/parameterised_formulas.h"
#include "values_objects/lists/value_list.h"
#include "values_objects/support/fatal_error.h"
#include "widgets/foundation/widget_prototypes.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "widgets/scroll_bars/scroll_bar_prototypes.h"
#include "widgets/scrolling/scrolling_group_commands.h"
#include "widgets/scrolling/scrolling_group_formulas.h"
#include "widgets/scrolling/scrolling_group_methods.h"

Qv_Object Qv_Scrolling_Group;

namespace {

// Lets one Set call serve both for slots that the new object already has and for slots that must
// be made.
constexpr int create_or_set = Qv_Set_May_Create | Qv_Set_May_Exist;

// The formulas and methods that tell one scroller from the other.
struct Scroller_Kind {
  const char* name;
  Qv_Slot_Key key;
  // "Across" is at right angles to the scrolling and "along" is in its direction, so the
  // horizontal scroller has TOP as across, LEFT as along and WIDTH as length. Each position must
  // be paired with its key below.
  Qv_Formula& across_position;  // LEFT of the vertical scroller
  Qv_Formula& along_position;   // TOP of the vertical scroller
  Qv_Formula& length;           // HEIGHT of the vertical scroller
  Qv_Slot_Key across_key, along_key, length_key;
  Qv_Formula& visible;
  Qv_Formula& active;
  // The upper end of the range, content size less inner size but not below 1: content of 400 in an
  // inner area of 130 gives 270.
  Qv_Formula& value_2;
  Qv_Formula& percent_visible;
  // Carries the group's offset into the scroller's VALUE, so the indicator also moves when the
  // program sets the offset and no command takes part.
  Qv_Formula& value_from_offset;
  Qv_Slot_Key value_from_offset_key;  // Y1 of the vertical scroller
  Qv_Slot_Key small_increment, large_increment;
  const char* label;
  Qv_Method_Wrapper& do_method;
  Qv_Method_Wrapper& undo;
  Qv_Method_Wrapper& selective_undo;
  Qv_Method_Wrapper& selective_repeat;
  Qv_Method_Wrapper& drag_abort;
};

const Scroller_Kind vertical_kind{"V_Scroll_In_Group", INTERNAL_V_SCROLLER, v_scroll_left, v_scroll_top,
                                  v_scroll_height, LEFT, TOP, HEIGHT, v_scroll_visible, v_scroll_active,
                                  v_scroll_value_2, v_scroll_percent_visible, set_v_scroller_value_from_y_offset,
                                  Y1, V_SMALL_INCREMENT, V_LARGE_INCREMENT, "Scroll Vertical", scroll_group_v_do,
                                  scroll_group_v_undo, scroll_group_v_selective_undo,
                                  scroll_group_v_selective_repeat, scroll_group_v_inter_abort_do};
const Scroller_Kind horizontal_kind{"H_Scroll_In_Group", INTERNAL_H_SCROLLER, h_scroll_top, h_scroll_left,
                                    h_scroll_width, TOP, LEFT, WIDTH, h_scroll_visible, h_scroll_active,
                                    h_scroll_value_2, h_scroll_percent_visible,
                                    set_h_scroller_value_from_x_offset, X1, H_SMALL_INCREMENT, H_LARGE_INCREMENT,
                                    "Scroll Horizontal", scroll_group_h_do, scroll_group_h_undo,
                                    scroll_group_h_selective_undo, scroll_group_h_selective_repeat,
                                    scroll_group_h_inter_abort_do};

// Makes an instance of the given scroll bar and replaces its fixed slots with constraints. Many of
// them read the owner, so they only take on useful values once the scroller has been added to a
// group.
Qv_Object Make_Scroller(const Qv_Object& bar, const Scroller_Kind& kind) {
  Qv_Object scroller = bar.Create(kind.name);
  scroller.Set(VALUE, 0, create_or_set)
      .Set(kind.across_key, kind.across_position.Make_Constraint(), create_or_set)
      .Set(kind.along_key, kind.along_position.Make_Constraint(), create_or_set)
      .Set(kind.length_key, kind.length.Make_Constraint(), create_or_set)
      .Set(VISIBLE, kind.visible.Make_Constraint(), create_or_set)
      .Set(ACTIVE, kind.active.Make_Constraint(), create_or_set)
      .Set(ACTIVE_2, Qv_From_Owner(ACTIVE_2).Make_Constraint(), create_or_set)
      .Set(WIDGET_LOOK, Qv_From_Owner(WIDGET_LOOK).Make_Constraint(), create_or_set)
      .Set(FILL_STYLE, Qv_From_Owner(FILL_STYLE).Make_Constraint(), create_or_set)
      .Set(VALUE_1, 0, create_or_set)
      .Set(VALUE_2, kind.value_2.Make_Constraint(), create_or_set)
      .Set(SMALL_INCREMENT, Qv_From_Owner(kind.small_increment).Make_Constraint(), create_or_set)
      .Set(LARGE_INCREMENT, Qv_From_Owner(kind.large_increment).Make_Constraint(), create_or_set)
      .Set(PERCENT_VISIBLE, kind.percent_visible.Make_Constraint(), create_or_set)
      .Set(kind.value_from_offset_key, kind.value_from_offset.Make_Constraint(), create_or_set);
  // These methods act on the group's offset as well as on the scroller. Undo and redo share one
  // method because it exchanges VALUE and OLD_VALUE: after a scroll from 40 to 120 the first call
  // goes to 40 and a second would return to 120.
  scroller.Get_Slot_Object(COMMAND)
      .Set(LABEL, kind.label, create_or_set)
      .Set(DO_METHOD, &kind.do_method, create_or_set)
      .Set(UNDO_METHOD, &kind.undo, create_or_set)
      .Set(REDO_METHOD, &kind.undo, create_or_set)
      .Set(SELECTIVE_UNDO_METHOD, &kind.selective_undo, create_or_set)
      .Set(SELECTIVE_REPEAT_SAME_METHOD, &kind.selective_repeat, create_or_set)
      .Set(SELECTIVE_REPEAT_ON_NEW_METHOD, 0, create_or_set)
      // Lasting: the mark an operation sets here leaves the formula in place,
      // so the parent follows a later change of the group's COMMAND.
      .Set(IMPLEMENTATION_PARENT, get_impl_parent_from_group.Make_Lasting_Constraint(), create_or_set)
      .Set(INTERNAL_IMPLEMENTATION_CHILD, -2, create_or_set);
  // A drag is aborted through the command of the inner interactor, not the scroller's own COMMAND,
  // so the method that scrolls the group back has to be set here.
  scroller.Get_Slot_Object(INTERNAL_INTERACTOR)
      .Get_Slot_Object(COMMAND)
      .Set(ABORT_DO_METHOD, &kind.drag_abort, create_or_set);
  return scroller;
}

// The scrollers stay parts of the group but leave its GRAPHICAL_PARTS.
void Take_Out_Of_Graphical_Parts(const Qv_Object& group, const Qv_Object& scroller, const char* missing) {
  // The list is edited in place below, so the group first needs its own copy; otherwise the
  // deletion would also show in other objects that share the value.
  group.Unshare_Slot_Value(GRAPHICAL_PARTS);
  Qv_Value_List parts(group.Get(GRAPHICAL_PARTS));
  parts.Move_First();
  // Find leaves the list at the scroller, which is the element that Delete then removes. A missing
  // scroller is fatal because the group could not have been put together properly.
  if (!parts.Find(Qv_Value(scroller))) Qv_Fatal_Error(missing);
  parts.Delete(false);
  // An edit inside the list is no Set, so whatever depends on the slot has to be told of it.
  group.Note_Changed(GRAPHICAL_PARTS);
}

}  // namespace

void Qv_Create_Scrolling_Group() {
  Qv_Scrolling_Group = Qv_Widget_Group.Create("Scrolling_Group");
  const Qv_Object& group = Qv_Scrolling_Group;
  // The scrollers' formulas read many of these slots through their owner, so the names and
  // defaults here are part of their contract. The large increments are formulas and follow the
  // size: 150 gives 140. The method slots replace those of the plain group, which knows neither an
  // offset nor an inner area.
  group.Set(X_OFFSET, 0, create_or_set)
      .Set(Y_OFFSET, 0, create_or_set)
      .Set(INNER_WIDTH, 400, create_or_set)
      .Set(INNER_HEIGHT, 400, create_or_set)
      .Set(WIDTH, 150, create_or_set)
      .Set(HEIGHT, 150, create_or_set)
      .Set(ACTIVE, true, create_or_set)
      .Set(ACTIVE_2, true, create_or_set)
      .Set(FILL_STYLE, Qv_Quarvel_Purple, create_or_set)
      .Set(LINE_STYLE, Qv_Black, create_or_set)
      .Set(INNER_FILL_STYLE, 0, create_or_set)
      .Set(H_SCROLL_BAR, true, create_or_set)
      .Set(V_SCROLL_BAR, true, create_or_set)
      .Set(H_SCROLL_BAR_ON_TOP, false, create_or_set)
      .Set(V_SCROLL_BAR_ON_LEFT, false, create_or_set)
      .Set(H_SMALL_INCREMENT, 10, create_or_set)
      .Set(V_SMALL_INCREMENT, 10, create_or_set)
      .Set(H_LARGE_INCREMENT, h_scroll_jump_page.Make_Constraint(), create_or_set)
      .Set(V_LARGE_INCREMENT, v_scroll_jump_page.Make_Constraint(), create_or_set)
      .Set(INTERNAL_CLIP_LEFT, scroll_clip_left.Make_Constraint(), create_or_set)
      .Set(INTERNAL_CLIP_TOP, scroll_clip_top.Make_Constraint(), create_or_set)
      .Set(INTERNAL_CLIP_WIDTH, scroll_clip_width.Make_Constraint(), create_or_set)
      .Set(INTERNAL_CLIP_HEIGHT, scroll_clip_height.Make_Constraint(), create_or_set)
      .Set(COMMAND, -1, create_or_set)
      .Set(INTERNAL_SET_COMMAND_OLD_OWNER, Qv_Set_Old_Owner_To_Me.Make_Constraint(), create_or_set)
      .Set(INTERNAL_DRAW_METHOD, &scrolling_group_draw, create_or_set)
      .Set(INTERNAL_MASK_METHOD, &scrolling_group_mask, create_or_set)
      .Set(INTERNAL_INVALID_METHOD, &scrolling_group_invalid, create_or_set)
      .Set(INTERNAL_TRANSLATE_COORDINATES_METHOD, &scroll_group_translate_coordinates, create_or_set)
      .Set(INTERNAL_POINT_IN_OBJ_METHOD, &scroll_group_point_in_obj, create_or_set)
      .Set(INTERNAL_POINT_IN_PART_METHOD, &scroll_group_point_in_part, create_or_set)
      .Set(INTERNAL_POINT_IN_LEAF_METHOD, &scroll_group_point_in_leaf, create_or_set);
  // A change of these slots has to repaint the group. With the offsets among them, setting
  // X_OFFSET or Y_OFFSET is enough to show the content at its new place.
  qv_set_redraw_demon_bits(group, {LINE_STYLE, X_OFFSET, Y_OFFSET, H_SCROLL_BAR, V_SCROLL_BAR, H_SCROLL_BAR_ON_TOP,
                         V_SCROLL_BAR_ON_LEFT, INNER_FILL_STYLE});
  const Qv_Object vertical = Make_Scroller(Qv_Vertical_Scroll_Bar, vertical_kind);
  const Qv_Object horizontal = Make_Scroller(Qv_Horizontal_Scroll_Bar, horizontal_kind);
  // Added under a key, the scroller can be reached as a slot of the group and has the group as
  // owner, which its formulas need.
  group.Add_Part(INTERNAL_V_SCROLLER, vertical);
  group.Add_Part(INTERNAL_H_SCROLLER, horizontal);
  // Left in GRAPHICAL_PARTS, the scrollers would be treated as content: shifted by the offset and
  // clipped to the inner area.
  Take_Out_Of_Graphical_Parts(group, vertical, "Scroll group doesn't contain V_scroller");
  Take_Out_Of_Graphical_Parts(group, horizontal, "Scroll group doesn't contain H_scroller");
}

void Qv_Destroy_Scrolling_Group() { qv_destroy_prototype(Qv_Scrolling_Group); }
