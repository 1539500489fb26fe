/*
 * Moves text editing through the text input widgets of a window, one per key press. A formula on
 * the interactor gathers the widgets; the command's method picks the target, counting from the
 * widget being edited or else from the one reached last, ends the running edit and starts the
 * target. Between key presses the state kept is the remembered widget in the command and the
 * KEY_SELECTED mark on it. A text check that refuses the current text stops the move before either
 * of them changes.
 */
#include "widgets/text_input/tab_traversal.h"

#include "graphics/core/graphics_slot_keys.h"
#include "interactors/choice/choice_interactors.h"
#include "interactors/commands/command.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/dispatch/explicit_operations.h"
#include "interactors/text/text_interactor.h"
#include "values_objects/lists/value_list.h"
#include "values_objects/support/fatal_error.h"
#include "values_objects/values/shared_string.h"
#include "widgets/foundation/explicit_widget_run.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "widgets/text_input/text_input_prototypes.h"
#include "windows_layer/input/input_char.h"

Qv_Object Qv_Tab_To_Next_Widget_Command;
Qv_Object Qv_Tab_To_Next_Widget_Interactor;

namespace {

constexpr int create_or_set = Qv_Set_May_Create | Qv_Set_May_Exist;
constexpr int missing_as_zero = Qv_Get_Errors_As_Values | Qv_Get_Errors_As_Zero;
constexpr int running_state = 1;

// A widget without an ACTIVE slot reads as zero and so counts as inactive.
bool Is_Active(const Qv_Object& widget) { return widget.Get(ACTIVE, missing_as_zero).Is_Nonzero(); }

// Looks at the window's direct parts and does not descend into groups. Without an owner or a part
// list the result is an empty list, on which tab_to_next does nothing.
Qv_Value list_of_text_widgets(const Qv_Object& interactor) {
  Qv_Value_List widgets;
  const Qv_Object window = interactor.Get_Owner_Object();
  if (!window.Valid()) return widgets;
  const Qv_Value& parts = window.Get(GRAPHICAL_PARTS, Qv_Get_Errors_As_Values);
  if (parts.Type() != Qv_VALUE_LIST_ID) return widgets;
  Qv_Value_List list(parts);
  for (list.Move_First(); !list.No_Current_Item(); list.Move_Next()) {
    const Qv_Object part = Qv_Object_In(list.Get());
    if (part.Valid() && part.Derives_From(Qv_Text_Input_Widget)) widgets.Add(Qv_Value(part), true, false);
  }
  return widgets;
}

// The place of the widget in the list, or -1.
int Index_Of(const Qv_Value_List& widgets, const Qv_Object& widget) {
  Qv_Value_List walk(widgets);
  int index = 0;
  for (walk.Move_First(); !walk.No_Current_Item(); walk.Move_Next(), ++index) {
    if (Qv_Object_In(walk.Get()) == widget) return index;
  }
  return -1;
}

// The list must not be empty, since its length is the divisor. Adding count before the second
// remainder handles the step back from the first widget: with three widgets, -1 % 3 is -1, then 2,
// the last one.
Qv_Object Step(const Qv_Value_List& widgets, int from, bool forward) {
  const int count = widgets.Length();
  return Qv_Object_In(widgets.Get_Nth(((forward ? from + 1 : from - 1) % count + count) % count));
}

// The widget itself when active, else the next active one after it going
// forward with wrap-around; the null object when none is active.
Qv_Object Next_Active(const Qv_Value_List& widgets, const Qv_Object& widget) {
  // The widget must be in the list, or the program stops with the fatal error. The search visits
  // each other widget once: from place 2 of three it tries 0 and 1, then ends on reaching 2 again.
  if (Is_Active(widget)) return widget;
  const int start = Index_Of(widgets, widget);
  if (start < 0) Qv_Fatal_Error("Next widget not in list");
  for (int i = (start + 1) % widgets.Length(); i != start; i = (i + 1) % widgets.Length()) {
    const Qv_Object candidate = Qv_Object_In(widgets.Get_Nth(i));
    if (Is_Active(candidate)) return candidate;
  }
  return Qv_Object();
}

// An edit is recognised by its interactor being in the running state. Widgets without an
// interactor are passed over, and -1 means that nothing is being edited.
int Edited_Index(const Qv_Value_List& widgets) {
  Qv_Value_List walk(widgets);
  int index = 0;
  for (walk.Move_First(); !walk.No_Current_Item(); walk.Move_Next(), ++index) {
    const Qv_Object interactor = Qv_Object_In(Qv_Object_In(walk.Get()).Get(INTERNAL_INTERACTOR, missing_as_zero));
    if (interactor.Valid() &&
        static_cast<int>(interactor.Get(INTERNAL_CURRENT_STATE, Qv_Get_Errors_As_Values)) == running_state) {
      return index;
    }
  }
  return -1;
}

// Ends the edit of the widget: false when its text check keeps the edit
// where it is (an aborted edit for a rejected text).
bool Leave(const Qv_Object& widget) {
  const Qv_Object interactor = widget.Get_Slot_Object(INTERNAL_INTERACTOR);
  const Qv_Object text = widget.Get_Slot_Object(INTERNAL_TEXT_WIDGET_TEXT_OBJ);
  // The check can do more than judge: the number filter also writes VALUE or beeps when it is
  // called.
  const int code = Qv_Call_Text_Check_Legal(interactor, text);
  if (code == Qv_TEXT_ABORT) {
    Qv_Explicit_Abort(interactor, true);
    return false;
  }
  if (code != Qv_TEXT_COMMIT && code != Qv_TEXT_COMMIT_TOO) return false;
  const Qv_String old_text(interactor.Get(OLD_VALUE, missing_as_zero));
  const Qv_String new_text(text.Get(TEXT));
  // Only the final text counts: "7" changed to "78" and back to "7" is treated as unchanged.
  if (old_text == new_text) {
    Qv_Explicit_Abort(interactor, true);
  } else {
    Qv_Explicit_Widget_Stop(widget, Qv_Value(0));
  }
  // The widget being edited need not be the remembered one, whose mark tab_to_next clears itself,
  // so the mark is cleared here too.
  widget.Set(KEY_SELECTED, false, create_or_set);
  return true;
}

void tab_to_next(Qv_Object command) {
  const Qv_Object interactor = command.Get_Owner_Object();
  if (!interactor.Valid()) return;
  const Qv_Value_List widgets(interactor.Get(LIST_OF_TEXT_WIDGETS));
  if (widgets.Is_Empty()) return;
  const Qv_Object remembered = Qv_Object_In(command, INTERNAL_TAB_LAST_WIDGET, Qv_Get_Errors_As_Values);
  const bool forward = !Qv_Input_Char(interactor.Get(START_CHAR, missing_as_zero)).Shift();

  const int edited = Edited_Index(widgets);
  Qv_Object next;
  if (edited >= 0) {
    next = Step(widgets, edited, forward);
    if (!Leave(Qv_Object_In(widgets.Get_Nth(edited)))) return;
  } else {
    // A remembered widget that has left the window is not found and gives -1. The move then goes
    // to the first widget, in either direction.
    const int from = remembered.Valid() ? Index_Of(widgets, remembered) : -1;
    if (from >= 0) next = Step(widgets, from, forward);
    if (!next.Valid()) next = Qv_Object_In(widgets.Get_Nth(0));
  }
  // This must come before the new mark is set, because both may be the same widget: with a single
  // widget the step from 0 leads back to 0, and clearing later would wipe out its mark.
  if (remembered.Valid()) remembered.Set(KEY_SELECTED, false, create_or_set);
  if (!next.Valid()) return;
  next = Next_Active(widgets, next);
  if (!next.Valid()) return;
  command.Set(INTERNAL_TAB_LAST_WIDGET, next, create_or_set);
  next.Set(KEY_SELECTED, true, create_or_set);
  Qv_Explicit_Widget_Start(next, Qv_Value(0));
}

// Resetting the handle makes a second call harmless, as a null handle is not destroyed again.
void Destroy(Qv_Object& object) {
  if (object.Valid()) object.Destroy();
  object = Qv_Object();
}

}  // namespace

Qv_Formula generate_list_of_text_widgets(list_of_text_widgets, "generate_list_of_text_widgets");
Qv_Registered_Method<Qv_Object_Method_Type> tab_to_next_widget(tab_to_next, "tab_to_next_widget");

void Qv_Create_Tab_To_Next_Widget() {
  Qv_Tab_To_Next_Widget_Command = Qv_Command.Create("Tab_To_Next_Widget_Cmd");
  Qv_Tab_To_Next_Widget_Command.Set(LABEL, "To Next Widget", create_or_set)
      .Set(ACTIVE, true, create_or_set)
      .Set(ACCELERATOR, 0, create_or_set)
      .Set(DO_METHOD, &tab_to_next_widget, create_or_set)
      .Set(IMPLEMENTATION_PARENT, -1, create_or_set);
  Qv_Tab_To_Next_Widget_Interactor = Qv_One_Shot_Interactor.Create("Tab_To_Next_Widget_Interactor");
  Qv_Tab_To_Next_Widget_Interactor.Set(START_WHEN, Qv_Input_Char("ANY_TAB").Pack_As_Value(), create_or_set)
      .Set(PRIORITY, 105.0f, create_or_set)
      .Set(LIST_OF_TEXT_WIDGETS, generate_list_of_text_widgets.Make_Constraint(), create_or_set);
  // As a part, the command has the interactor as its owner, which is where tab_to_next finds the
  // widget list and the key that was pressed.
  Qv_Tab_To_Next_Widget_Interactor.Set_Part(COMMAND, Qv_Tab_To_Next_Widget_Command.Create());
}

void Qv_Destroy_Tab_To_Next_Widget() {
  // The interactor goes first, since its COMMAND part is an instance of the command prototype
  // destroyed next.
  Destroy(Qv_Tab_To_Next_Widget_Interactor);
  Destroy(Qv_Tab_To_Next_Widget_Command);
}
