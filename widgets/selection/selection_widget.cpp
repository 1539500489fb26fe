/*
 * Builds the selection widget as a prototype object at start-up, together with the prototypes it
 * refers to and the Select All command, and destroys them again at the clean-up. The widget is a
 * group whose parts are a map of handles, five interactors and two commands. The interactors read
 * their settings from the widget through constraints, so a slot set on an instance reaches them
 * without further calls. The selection lives in the widget's VALUE, and the map makes its handles
 * from that list. Feedback objects and the move-grow command have to exist before the widget is
 * made, and outlive it at the clean-up.
 */
#include "widgets/selection/selection_widget.h"

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/standard_styles.h"
#include "graphics/groups/aggregates.h"
#include "graphics/groups/maps.h"
#include "graphics/redraw/drawn_state.h"
#include "graphics/shapes/shape_support.h"
#include "graphics/shapes/standard_shapes.h"
#include "graphics/window/window_update.h"
#include "interactors/choice/choice_interactors.h"
#include "interactors/commands/command.h"
#include "interactors/commands/selective_undo.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/core/where_tests.h"
#include "interactors/move_grow/move_grow_interactor.h"
#include "interactors/new_points/new_points_interactor.h"
#include "values_objects/constraints/parameterised_formulas.h"
#include "values_objects/values/enum_type.h"
#include "widgets/buttons/button_values.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "widgets/selection/drop_targets.h"
#include "widgets/selection/move_undo.h"
#include "widgets/selection/moving.h"
#include "widgets/selection/selecting.h"
#include "widgets/selection/selection_handles.h"
#include "widgets/selection/selection_support.h"

using namespace qv_selection;

Qv_Object Qv_Selection_Widget;
Qv_Object Qv_Select_All_Command;

namespace {

// The prototypes the widget refers to; they die with the objects they
// derive from, and the handles are let go at the clean-up.
Qv_Object fake_group, rect_feedback, line_feedback, move_grow_command, one_selection_handle;
// The destroy demon that the handles prototype had before destroy_handles_part took its place.
// Create_Handles_Map stores it so that the replacement can still call it.
Qv_Object_Demon graphical_destroy_demon = nullptr;

// A handles part that goes redraws its place first: the map does not redraw
// itself when its parts change (see Create_Handles_Map).
void destroy_handles_part(Qv_Object part) {
  // The area comes from the drawn state, not from the part's slots, because the place to repaint
  // is the one where the part was last drawn. A part that was not drawn, is not visible or has no
  // owner leaves nothing to repaint.
  const Qv_Drawn_State* state = Qv_Drawn_State_Of(part);
  if (state != nullptr && state->visible && state->owner.Valid() && !Qv_Shutting_Down) {
    Qv_Invalidate_Area(state->owner, part, state->left, state->top, state->width, state->height);
  }
  // Runs after the redraw request, because the request still needs the part and its drawn state.
  if (graphical_destroy_demon != nullptr) graphical_destroy_demon(part);
}

// Replaces the part under the key by 0: the kind's internal command is not
// used.
void Drop_Part(const Qv_Object& owner, Qv_Slot_Key key) {
  // The handle is fetched before the removal, since the slot no longer leads to the part
  // afterwards. The part is destroyed when the removal leaves it without an owner; one that still
  // has an owner stays alive.
  Qv_Object part = owner.Get_Slot_Object(key);
  owner.Remove_Part(key);
  if (part.Valid() && !part.Get_Owner_Object().Valid()) part.Destroy();
  owner.Set(key, 0, create_or_set);
}

// One method serves both undo and redo. This is called for the click command, and the commands of
// the background click and the rubber band are created from that command, so they take over the
// same methods. The 0 for a repeat on new objects means that a selection offers no such repeat.
void Set_Selection_Undo(const Qv_Object& command) {
  command.Set(UNDO_METHOD, &Qv_Widget_Inter_Command_Undo, create_or_set)
      .Set(REDO_METHOD, &Qv_Widget_Inter_Command_Undo, create_or_set)
      .Set(SELECTIVE_UNDO_METHOD, &Qv_Widget_Inter_Command_Selective_Undo, create_or_set)
      .Set(SELECTIVE_REPEAT_SAME_METHOD, &Qv_Widget_Inter_Command_Selective_Repeat, create_or_set)
      .Set(SELECTIVE_REPEAT_ON_NEW_METHOD, 0, create_or_set);
}

// Makes the objects that the widget's INTERNAL_ slots and its move-grow command are built on, so
// it has to run before Create_Selection_Widget. The group and both feedback objects start
// invisible.
void Create_Move_Grow_Objects() {
  fake_group = Qv_Rectangle.Create("Fake_group");
  fake_group.Set(VISIBLE, false);
  rect_feedback = Qv_Rectangle.Create("Sel_Rect_Feedback");
  rect_feedback.Set(OPERATES_ON, Qv_Object(), create_or_set)
      .Set(VISIBLE, false)
      .Set(LINE_STYLE, Qv_Dashed_Line)
      .Set(FILL_STYLE, Qv_No_Style);
  line_feedback = Qv_Line.Create("Sel_Line_Feedback");
  line_feedback.Set(OPERATES_ON, Qv_Object(), create_or_set).Set(VISIBLE, false).Set(LINE_STYLE, Qv_Dashed_Line);
  move_grow_command = Qv_Command.Create("Move_Grow_Command");
  move_grow_command.Set(GROWING, false, create_or_set).Set(LABEL, move_or_grow_label.Make_Constraint());
}

// Makes one handles part for each object in the widget's VALUE. LAYOUT is 0 because the parts
// place themselves: LEFT and WIDTH carry constraints of their own. Nothing here sets TOP or
// HEIGHT, yet the tests expect them to follow the object too, so these two formulas have to look
// after all four slots.
Qv_Object Create_Handles_Map() {
  one_selection_handle = Qv_Graphical_Object.Create("Qv_One_Selection_Handle");
  one_selection_handle.Set(ITEM, 0, create_or_set)
      .Set(FILL_STYLE, 0, create_or_set)
      .Set(LEFT, selections_handles_lt.Make_Constraint())
      .Set(WIDTH, selections_handles_wh.Make_Constraint())
      .Set(INTERNAL_DRAW_METHOD, &selection_handles_draw, create_or_set);
  // Read before the new demon is installed; read later, it would be destroy_handles_part itself,
  // which would then call itself without end.
  graphical_destroy_demon = one_selection_handle.Get_Demons().Object_Demon(Qv_Destroy_Demon);
  // The demon goes into a duplicate, so that the set this object got from Qv_Graphical_Object, and
  // with it other graphical objects, keeps its own destroy demon.
  Qv_Demon_Set demons = one_selection_handle.Get_Demons().Duplicate();
  demons.Install_Object_Demon(Qv_Destroy_Demon, destroy_handles_part);
  one_selection_handle.Set_Demons(demons);
  // Created after Set_Demons, so that the item prototype, and the handles parts made from it,
  // start out with the redrawing demon.
  const Qv_Object handle_prototype = one_selection_handle.Create("Sel_Handle_Proto");
  Qv_Object map = Qv_Map.Create("Selection_Handles");
  map.Set_Part(ITEM_PROTOTYPE, handle_prototype, create_or_set);
  map.Set(ITEMS, Qv_From_Owner(VALUE).Make_Constraint(), create_or_set).Set(LAYOUT, 0, create_or_set);
  map.Set(INTERNAL_DRAW_METHOD, &selection_handles_map_draw, create_or_set);
  // The map covers the widget, whose bounds clip the handles anyway; sizing
  // it from its parts would walk every handle at each change. Each handles
  // part redraws its own place when it comes, moves or goes, so a change of
  // the parts list does not redraw the whole map (with 10,000 objects under
  // it, every click would redraw them all).
  map.Set(WIDTH, Qv_From_Owner(WIDTH).Make_Constraint()).Set(HEIGHT, Qv_From_Owner(HEIGHT).Make_Constraint());
  map.Get_Slot(GRAPHICAL_PARTS).Set_Demon_Bits(0x1);
  qv_keep_handles_group_place(map);
  return map;
}

// Selects the object under a press. Its priority of 3 lies above the move interactor's 2 and below
// the grow interactor's 40. RUN_ALSO lets the move interactor take part in the same press, so one
// drag can select an object and move it; the drag tests press on boxes that are not selected yet.
Qv_Object Create_Click_Interactor() {
  Qv_Object interactor = Qv_One_Shot_Interactor.Create("inter_in_sel_widget");
  interactor.Set(PRIORITY, 3.0f, create_or_set)
      .Set(HOW_SET, Qv_Value(Qv_Enum_Holder<Qv_Choice_How_Set_Type>(Qv_CHOICE_SET)), create_or_set)
      .Set(START_WHERE_TEST, &owner_start_where_operates_on, create_or_set)
      .Set(RUN_ALSO, return_move_inter.Make_Constraint(), create_or_set)
      .Set(START_WHEN, Qv_From_Owner(START_WHEN).Make_Constraint(), create_or_set)
      .Set(ACTIVE, Qv_From_Owner(ACTIVE).Make_Constraint(), create_or_set)
      .Set(INTERIM_DO_METHOD, 0, create_or_set)
      .Set(ABORT_DO_METHOD, 0, create_or_set)
      .Set(DO_METHOD, &sel_object, create_or_set);
  Drop_Part(interactor, IMPLEMENTATION_COMMAND);
  const Qv_Object command = interactor.Get_Slot_Object(COMMAND);
  command.Set_Name("selection_command_in_sel_widget");
  // Leads from this command to the widget's own COMMAND, whose IMPLEMENTATION_PARENT then decides
  // whether selections are recorded.
  command.Set(IMPLEMENTATION_PARENT, Qv_Get_Owners_Command.Make_Constraint(), create_or_set);
  Set_Selection_Undo(command);
  return interactor;
}

// Takes presses anywhere in the widget, since its where test is Qv_Inter_In and not a test for an
// object. It runs the same sel_object method as the click interactor.
Qv_Object Create_Background_Click(const Qv_Object& click_command) {
  Qv_Object interactor = Qv_One_Shot_Interactor.Create("sel_widget_background");
  interactor.Set(HOW_SET, Qv_Value(Qv_Enum_Holder<Qv_Choice_How_Set_Type>(Qv_CHOICE_SET)), create_or_set)
      .Set(START_WHERE_TEST, Qv_Inter_In.Get_Wrapper(), create_or_set)
      .Set(START_WHEN, compute_click_start_when.Make_Constraint(), create_or_set)
      .Set(ACTIVE, Qv_From_Owner(ACTIVE).Make_Constraint(), create_or_set)
      .Set(INTERIM_DO_METHOD, 0, create_or_set)
      .Set(ABORT_DO_METHOD, 0, create_or_set)
      .Set(DO_METHOD, &sel_object, create_or_set);
  Drop_Part(interactor, IMPLEMENTATION_COMMAND);
  // An instance is used because click_command itself already belongs to the click interactor. The
  // instance inherits its undo methods and its IMPLEMENTATION_PARENT.
  interactor.Set_Part(COMMAND, click_command.Create("sel2_command"), create_or_set);
  return interactor;
}

// Selects by a dragged rectangle; AS_LINE is false, so the new-points interactor yields a box and
// not a line. Its command is again an instance of the click command, which gives a rubber-band
// selection the same undo as a click.
Qv_Object Create_Rubber_Band(const Qv_Object& click_command) {
  Qv_Object interactor = Qv_New_Points_Interactor.Create("drag_in_background");
  interactor.Set(START_WHEN, compute_drag_start_when.Make_Constraint(), create_or_set)
      .Set(AS_LINE, false, create_or_set)
      .Set(ACTIVE, Qv_From_Owner(ACTIVE).Make_Constraint(), create_or_set)
      .Set(FEEDBACK_OBJECT, Qv_Compute_MG_Feedback_Object.Make_Constraint(), create_or_set)
      .Set(START_WHERE_TEST, Qv_Inter_In.Get_Wrapper(), create_or_set)
      .Set(START_DO_METHOD, &new_points_start_do, create_or_set)
      .Set(DO_METHOD, &background_sel_do, create_or_set);
  Drop_Part(interactor, IMPLEMENTATION_COMMAND);
  interactor.Set_Part(COMMAND, click_command.Create("internal_command_for_background"), create_or_set);
  return interactor;
}

// Constraints rather than copied values: a grid changed on the widget later still holds for both
// the move and the grow interactor.
void Set_Grid_From_Owner(const Qv_Object& interactor) {
  for (Qv_Slot_Key key : {GRID_X, GRID_Y, GRID_METHOD}) {
    interactor.Set(key, Qv_From_Owner(key).Make_Constraint(), create_or_set);
  }
}

// Moves the selected objects, within the widget or to another one listed in MULTI_SELECTIONS.
// ALL_WINDOWS, MULTI_OWNERS and MULTI_FEEDBACK_OWNERS are constraints, so drag and drop and the
// set of possible owners follow the widget's current slots.
Qv_Object Create_Move_Interactor() {
  Qv_Object interactor = Qv_Move_Grow_Interactor.Create("move_inter_in_handle");
  interactor.Set(PRIORITY, 2.0f, create_or_set)
      .Set(START_WHERE_TEST, &owner_start_where_or_fake, create_or_set)
      .Set(FEEDBACK_OBJECT, Qv_Compute_MG_Feedback_Object.Make_Constraint(), create_or_set)
      .Set(START_WHEN, compute_drag_start_when.Make_Constraint(), create_or_set)
      .Set(ACTIVE, Qv_From_Owner(ACTIVE).Make_Constraint(), create_or_set)
      .Set(INTERIM_DO_METHOD, &sel_move_inter_interim_do, create_or_set)
      .Set(DO_METHOD, &sel_move_do, create_or_set)
      .Set(ALL_WINDOWS, qv_drag_drop_on.Make_Constraint(), create_or_set)
      .Set(MULTI_OWNERS, qv_operates_list.Make_Constraint(), create_or_set)
      .Set(MULTI_FEEDBACK_OWNERS, Qv_From_Owner(MULTI_SELECTIONS).Make_Constraint(), create_or_set)
      .Set(DROP_TARGET, Qv_Object(), create_or_set);
  Set_Grid_From_Owner(interactor);
  interactor.Set(CHECK_INACTIVE_COMMANDS, false, create_or_set).Set(SAVED_OLD_OWNER, Qv_Object(), create_or_set);
  Drop_Part(interactor, IMPLEMENTATION_COMMAND);
  const Qv_Object command = interactor.Get_Slot_Object(COMMAND);
  command.Set_Name("move_command_in_sel_widget");
  // LEFT, TOP and SELECTION_WIDGET are created here with 0 so that the slots exist before the
  // first move. The command reports to the widget's move-grow command, not to its COMMAND, so
  // moves can be recorded while selections are not. As with selections, one method handles undo
  // and redo.
  command.Set(LEFT, 0, create_or_set)
      .Set(TOP, 0, create_or_set)
      .Set(SELECTION_WIDGET, 0, create_or_set)
      .Set(IMPLEMENTATION_PARENT, get_owners_move_grow_command.Make_Constraint(), create_or_set)
      .Set(START_DO_METHOD, &sel_move_start_do, create_or_set)
      .Set(LABEL, "Move", create_or_set)
      .Set(GROWING, false, create_or_set)
      .Set(UNDO_METHOD, &sel_move_undo, create_or_set)
      .Set(REDO_METHOD, &sel_move_undo, create_or_set)
      .Set(SELECTIVE_UNDO_METHOD, &sel_move_selective_undo, create_or_set)
      .Set(SELECTIVE_REPEAT_SAME_METHOD, &sel_move_selective_repeat, create_or_set)
      .Set(SELECTIVE_REPEAT_ON_NEW_METHOD, &sel_move_selective_repeat_new, create_or_set);
  return interactor;
}

// The priority of 40 beats the click's 3 and the move's 2, because handle squares overlap their
// object. For a box at (100, 50), the point (102, 52) lies both in the box and in its north-west
// square, and a press there has to grow.
Qv_Object Create_Grow_Interactor() {
  Qv_Object interactor = Qv_Move_Grow_Interactor.Create("grow_inter_in_handle");
  interactor.Set(START_WHERE_TEST, &selection_handles_where_function, create_or_set)
      .Set(GROWING, true, create_or_set)
      .Set(START_WHEN, compute_mg_start_when.Make_Constraint(), create_or_set)
      .Set(FEEDBACK_OBJECT, Qv_Compute_MG_Feedback_Object.Make_Constraint(), create_or_set)
      .Set(PRIORITY, 40.0f, create_or_set)
      .Set(START_DO_METHOD, &grow_start_do, create_or_set);
  Set_Grid_From_Owner(interactor);
  // Unlike the other four interactors, this one keeps its implementation command. A grow belongs
  // to the handle of one object, so the two slots set here refuse a repeat on other objects;
  // growing_test.cpp expects a message and a beep.
  interactor.Get_Slot_Object(IMPLEMENTATION_COMMAND)
      .Set(SELECTIVE_REPEAT_NEW_ALLOWED, Qv_Selective_New_Allowed_Return_False.Get_Wrapper(), create_or_set)
      .Set(SELECTIVE_REPEAT_ON_NEW_METHOD, &sel_grow_repeat_new, create_or_set);
  const Qv_Object command = interactor.Get_Slot_Object(COMMAND);
  command.Set_Name("grow_command_in_sel_widget");
  command.Set(LABEL, "Grow", create_or_set)
      .Set(IMPLEMENTATION_PARENT, get_owners_move_grow_command.Make_Constraint(), create_or_set)
      .Set(DO_METHOD, &copy_values_for_grow, create_or_set);
  return interactor;
}

// Sets the defaults that instances inherit, then adds the parts.
void Create_Selection_Widget() {
  Qv_Selection_Widget = Qv_Group.Create("Qv_Selection_Widget");
  const Qv_Object& w = Qv_Selection_Widget;
  // The feedback objects and the fake group are stored with Set and not with Add_Part, so the
  // widget refers to them without owning them. That is why the clean-up destroys them separately.
  w.Set(START_WHEN, Qv_Input_Char("ANY_LEFT_DOWN").Pack_As_Value(), create_or_set)
      .Set(FILL_STYLE, Qv_Black, create_or_set)
      .Set(VALUE, Qv_Value_List(), create_or_set)
      .Set(ACTIVE, true, create_or_set)
      .Set(OPERATES_ON, 0, create_or_set)
      .Set(START_WHERE_TEST, Qv_Inter_In_Part.Get_Wrapper(), create_or_set)
      .Set(REGION_WHERE_TEST, &Qv_Group_Parts_Inside, create_or_set)
      .Set(MULTI_SELECTIONS, false, create_or_set)
      .Set(DROP_TARGET_TEST, false, create_or_set)
      .Set(GRID_METHOD, false, create_or_set)
      .Set(GRID_X, 0, create_or_set)
      .Set(GRID_Y, 0, create_or_set)
      .Set(SELECT_CLOSEST_POINT_STYLE, 0, create_or_set)
      .Set(SELECT_CLOSEST_POINT_METHOD, &Qv_Default_Closest_Select_Point, create_or_set)
      .Set(SELECT_CLOSEST_POINT_OBJ, 0, create_or_set)
      .Set(SELECT_CLOSEST_POINT_WHERE, 0, create_or_set)
      .Set(LEFT, 0)
      .Set(TOP, 0)
      .Set(WIDTH, width_from_owner_or_zero.Make_Constraint())
      .Set(HEIGHT, height_from_owner_or_zero.Make_Constraint())
      .Set(INTERNAL_SET_COMMAND_OLD_OWNER, set_command_and_move_old_owner.Make_Constraint(), create_or_set)
      .Set(INTERNAL_LINE_FEEDBACK_OBJECT, line_feedback, create_or_set)
      .Set(INTERNAL_RECT_FEEDBACK_OBJECT, rect_feedback, create_or_set)
      .Set(INTERNAL_FAKE_GROUP, fake_group, create_or_set);
  w.Add_Part(FEEDBACK_OBJECT, Create_Handles_Map());
  // LAYOUT does not arrange anything here. Its constraint is a hook that runs when the group is
  // laid out and takes objects that can no longer be selected, such as hidden ones, out of VALUE.
  w.Set(LAYOUT, remove_from_value_if_invalid.Make_Constraint(), create_or_set);

  // Made first, because the background click and the rubber band derive their commands from this
  // interactor's command.
  const Qv_Object click = Create_Click_Interactor();
  const Qv_Object click_command = click.Get_Slot_Object(COMMAND);
  w.Add_Part(INTERNAL_INTERACTOR, click);
  w.Add_Part(INTERNAL_MOVE_INTERACTOR, Create_Move_Interactor());
  w.Add_Part(INTERNAL_SELECT_OUTSIDE_INTERACTOR, Create_Background_Click(click_command));
  w.Add_Part(INTERNAL_BACKGROUND_INTERACTOR, Create_Rubber_Band(click_command));
  w.Add_Part(INTERNAL_GROW_INTERACTOR, Create_Grow_Interactor());
  Qv_Object selection_command = Qv_Command.Create("Selection_Command");
  selection_command.Set(IMPLEMENTATION_PARENT, -1, create_or_set).Set(LABEL, "Select", create_or_set);
  w.Add_Part(COMMAND, selection_command);
  // An instance, so that the prototype itself stays outside the widget and can be destroyed after
  // it.
  w.Add_Part(INTERNAL_MOVE_GROW_COMMAND, move_grow_command.Create("Move_Grow_Command"));
  // The handles are painted from these two slots: their style, and which square is highlighted. A
  // change to either therefore has to count as a change of appearance and cause a redraw.
  for (Qv_Slot_Key key : {FILL_STYLE, SELECT_CLOSEST_POINT_WHERE}) {
    w.Get_Slot(key).Set_Demon_Bits(Qv_Appearance_Demon_Bits);
  }
}

void Create_Select_All_Command() {
  Qv_Select_All_Command = Qv_Command.Create("Select_All_Command");
  Qv_Select_All_Command.Set(LABEL, "Select All", create_or_set)
      .Set(SELECTION_WIDGET, 0, create_or_set)
      .Set(DO_METHOD, &select_all_do, create_or_set)
      .Set(UNDO_METHOD, &select_all_undo, create_or_set)
      .Set(REDO_METHOD, &select_all_undo, create_or_set)
      .Set(SELECTIVE_UNDO_METHOD, &select_all_selective_undo, create_or_set)
      .Set(SELECTIVE_REPEAT_SAME_METHOD, &select_all_selective_repeat, create_or_set)
      .Set(SELECTIVE_REPEAT_ON_NEW_METHOD, 0, create_or_set)
      .Set(IMPLEMENTATION_PARENT, get_sel_widgets_impl_parent.Make_Constraint(), create_or_set)
      .Set(ACCELERATOR, Qv_Input_Char("CONTROL_a").Pack_As_Value(), create_or_set);
}

// Takes a reference so that the caller's own handle is emptied. An empty handle is skipped, which
// lets the clean-up run when the set-up has not.
void Destroy(Qv_Object& object) {
  if (object.Valid()) object.Destroy();
  object = Qv_Object();
}

}  // namespace

// The order matters: the widget stores the feedback objects and creates an instance of
// move_grow_command, so both must exist by then.
void Qv_Set_Up_Selection_Widget() {
  Create_Move_Grow_Objects();
  Create_Selection_Widget();
  Create_Select_All_Command();
  Qv_Create_Drop_Target_Command();
}

// Goes from the derived objects to their prototypes. Were one_selection_handle destroyed first,
// the item prototype derived from it would go while the widget's map still used it.
void Qv_Clean_Up_Selection_Widget() {
  Destroy(Qv_Drop_Target_Command);
  Destroy(Qv_Select_All_Command);
  Destroy(Qv_Selection_Widget);
  // Pointers to the handles, so that Destroy empties the originals and not copies of them.
  for (Qv_Object* prototype : {&one_selection_handle, &move_grow_command, &line_feedback, &rect_feedback, &fake_group}) {
    Destroy(*prototype);
  }
}
