// The value-choosing commands: a slot stepped through a list of values, and
// a slot blinking between two values.
#include <iostream>

#include "interactors/animation/animation_command_support.h"
#include "interactors/animation/animation_commands.h"
#include "interactors/animation/animation_slot_keys.h"
#include "interactors/core/inter_trace.h"
#include "interactors/core/interactor_slot_keys.h"

namespace {

// The next list position under the end action, changing CURRENT_DIRECTION
// on a bounce; -1 when the interactor is to stop. A list of one entry stays
// at its only position.
int Next_Position(const Qv_Object& command, int position, int length) {
  switch (Qv_Animation_End_Action_Of(command)) {
    case Qv_ANIMATION_BOUNCE:
      // The turning entry is not shown twice in a row: with four entries, stepping from 3 to 4
      // turns to 2, giving 2, 3, 2, 1, 0, 1.
      if (position < 0) {
        position = 1;
        command.Set(CURRENT_DIRECTION, 1, Qv_Animation_Create_Or_Set);
      } else if (position >= length) {
        position = length - 2;
        command.Set(CURRENT_DIRECTION, -1, Qv_Animation_Create_Or_Set);
      }
      // With one entry both turns above miss the list, at 1 or -1, and the caller would take -1 as
      // a stop.
      return length == 1 ? 0 : position;
    case Qv_ANIMATION_WRAP:
      if (position < 0) return length - 1;
      if (position >= length) return 0;
      return position;
    case Qv_ANIMATION_STOP:
      break;
  }
  return position < 0 || position >= length ? -1 : position;
}

// Moves a position kept in INTERNAL_CURRENT_STATE by CURRENT_DIRECTION on each tick. The position
// runs over the index list when there is one, otherwise over the values themselves.
void slot_list_setter_do(Qv_Object command) {
  const Qv_Object object = Qv_Animation_Operated_Object(command);
  if (!object.Valid()) return;
  const Qv_Slot_Key key = Qv_Animation_Key_Of(Qv_Animation_Read(command, SLOT_TO_ANIMATE));
  const Qv_Value values_value = Qv_Animation_Read(command, VALUES_FOR_SLOT_TO_ANIMATE);
  if (!Qv_Value_List::Is_List(values_value)) return;
  const Qv_Value_List values(values_value);
  const Qv_Value indices_value = Qv_Animation_Read(command, INDICES_FOR_VALUES_FOR_SLOT_TO_ANIMATE);
  const bool with_indices = Qv_Value_List::Is_List(indices_value);
  const Qv_Value_List indices = with_indices ? Qv_Value_List(indices_value) : Qv_Value_List();
  const int length = with_indices ? indices.Length() : values.Length();
  // An empty list leaves the interactor running with nothing changed. Past this point a bounce
  // could turn to position -2, which would be taken as a stop.
  if (length == 0) return;

  const int position =
      Next_Position(command,
                    static_cast<int>(Qv_Animation_Read(command, INTERNAL_CURRENT_STATE)) +
                        static_cast<int>(Qv_Animation_Read(command, CURRENT_DIRECTION)),
                    length);
  // Under the stop action the last entry stays up until the next tick: the stop comes with the
  // tick that steps past it, and this branch writes neither the state nor the slot.
  if (position < 0) {
    Qv_Animation_Stop_Interactor(command);
    return;
  }
  // Stored before the index is checked, so a bad index costs one tick and the next goes on to the
  // following entry.
  command.Set(INTERNAL_CURRENT_STATE, position, Qv_Animation_Create_Or_Set);
  // With indices 2, 0, 2 and position 1, the entry used is value number 0; an index may occur more
  // than once.
  const int index = with_indices ? static_cast<int>(indices.Get_Nth(position)) : position;
  if (index < 0 || index >= values.Length()) {
    std::cerr << "** Animation list command " << command << " index " << index
              << " is outside its list of " << values.Length() << " values; slot not set"
              << std::endl;
    return;
  }
  const Qv_Value value = values.Get_Nth(index);
  if (Qv_Trace_Code_Is_On(Qv_TRACE_SETTING_SLOTS)) {
    std::cout << "++ Animation list command " << command << " index " << index << " setting slot "
              << Qv_Animation_Key_Value(key) << " of " << object << " to be " << value << std::endl;
  }
  object.Set(key, value, Qv_Animation_Create_Or_Set);
}

void slot_blink_do(Qv_Object command) {
  const Qv_Object object = Qv_Animation_Operated_Object(command);
  if (!object.Valid()) return;
  const Qv_Slot_Key key = Qv_Animation_Key_Of(Qv_Animation_Read(command, SLOT_TO_ANIMATE));
  const Qv_Value value_1 = Qv_Animation_Read(command, VALUE_1);
  const Qv_Value value_2 = Qv_Animation_Read(command, VALUE_2);
  // Needs no stored state, since the slot itself tells which value is showing. Anything other than
  // VALUE_1, including a third value set from elsewhere, turns into VALUE_1.
  const Qv_Value value = Qv_Animation_Read(object, key) == value_1 ? value_2 : value_1;
  if (Qv_Trace_Code_Is_On(Qv_TRACE_SETTING_SLOTS)) {
    std::cout << "++ Animation blink command " << command << " setting slot "
              << Qv_Animation_Key_Value(key) << " of " << object << " to be " << value << std::endl;
  }
  object.Set(key, value, Qv_Animation_Create_Or_Set);
}

Qv_Registered_Method<Qv_Object_Method_Type> list_setter_wrapper(slot_list_setter_do,
                                                                "Qv_Slot_List_Setter_Do");
Qv_Registered_Method<Qv_Object_Method_Type> blink_wrapper(slot_blink_do, "Qv_Slot_Blink_Do");

}  // namespace

const Qv_Object_Method Qv_Slot_List_Setter_Do(&list_setter_wrapper);
const Qv_Object_Method Qv_Slot_Blink_Do(&blink_wrapper);
