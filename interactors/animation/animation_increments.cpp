// The incrementing commands: a fixed increment added to slots, and an
// object moved by offsets inside its owner.
#include <iostream>
#include <sstream>

#include "graphics/core/graphics_slot_keys.h"
#include "interactors/animation/animation_command_support.h"
#include "interactors/animation/animation_commands.h"
#include "interactors/animation/animation_slot_keys.h"
#include "interactors/core/inter_trace.h"
#include "interactors/core/interactor_slot_keys.h"

namespace {

// The callers trace before they store, so the line announces the coming value. The kind tells an
// int sum from a float one, which may print alike.
void Trace_Increment(const Qv_Object& command, Qv_Slot_Key key, const Qv_Object& object,
                     const Qv_Value& increment, const char* kind, const Qv_Value& sum) {
  if (!Qv_Trace_Code_Is_On(Qv_TRACE_SETTING_SLOTS)) return;
  std::cout << "++ Animation command " << command << " incrementing slot "
            << Qv_Animation_Key_Value(key) << " of " << object << " by " << increment << " to be "
            << kind << sum << std::endl;
}

void slot_incrementer_do(Qv_Object command) {
  const Qv_Object object = Qv_Animation_Operated_Object(command);
  if (!object.Valid()) return;
  const Qv_Value slots = Qv_Animation_Read(command, SLOT_TO_ANIMATE);
  const Qv_Value increment = Qv_Animation_Read(command, SMALL_INCREMENT);
  if (Qv_Value_List::Is_List(slots)) {
    // A single increment is not spread over a list of slots. It is replaced by an empty list, so
    // that with two slots, for example, the lengths 2 and 0 differ and
    // Qv_Animation_Increment_Slot_List stops the program.
    const Qv_Value_List increments =
        Qv_Value_List::Is_List(increment) ? Qv_Value_List(increment) : Qv_Value_List();
    Qv_Animation_Increment_Slot_List(Qv_Value_List(slots), increments, object, command);
    return;
  }
  if (Qv_Value_List::Is_List(increment)) {
    std::ostringstream text;
    text << "Qv_SMALL_INCREMENT can only be a list when Qv_SLOT_TO_ANIMATE is a list; for "
         << command;
    Qv_Animation_Command_Error(text.str());
  }
  Qv_Animation_Increment_Slot(Qv_Animation_Key_Of(slots), increment, object, command);
}

// The new left or top on one axis under bounce: an edge crossed reverses the
// offset for the next tick and moves the object by the offset once more.
int Bounce(int position, int size, int owner_size, int offset, const Qv_Object& command,
           Qv_Slot_Key offset_key) {
  if (position < 0) {
    // The offset is reversed only while it still points outward. An object that is still past the
    // edge on the next tick is already on its way back, and a second reversal would send it out
    // again.
    if (offset < 0) command.Set(offset_key, -offset, Qv_Animation_Create_Or_Set);
    return position + offset;
  }
  if (position + size > owner_size) {
    // With size 20, owner size 100 and offset 5, a step from 78 gives 83; 103 is beyond 100, so
    // the stored offset becomes -5 and the result is 88. The next tick steps to 83, still beyond
    // the edge, keeps -5 and gives 78, from where the object moves on inward.
    if (offset > 0) command.Set(offset_key, -offset, Qv_Animation_Create_Or_Set);
    return position + offset;
  }
  return position;
}

// Under wrap the object leaves on one side completely before it comes back
// on the other.
int Wrap(int position, int size, int owner_size) {
  // With size 20 and owner size 100, -21 becomes 100 and 101 becomes -20. The comparisons are
  // strict, so the two places the object is put at, 100 and -20, do not themselves count as
  // outside.
  if (position < -size) return owner_size;
  if (position > owner_size) return -size;
  return position;
}

void inc_object_in_owner_do(Qv_Object command) {
  const Qv_Object object = Qv_Animation_Operated_Object(command);
  if (!object.Valid()) return;
  const Qv_Object owner = Qv_Animation_Read_Object(object, OWNER);
  if (!owner.Valid()) return;
  // Missing offsets count as 0, which leaves that axis alone; the sizes and positions below are
  // read without this allowance.
  const int dx = static_cast<int>(Qv_Animation_Read(command, X_OFFSET));
  const int dy = static_cast<int>(Qv_Animation_Read(command, Y_OFFSET));
  const int width = static_cast<int>(object.Get(WIDTH));
  const int height = static_cast<int>(object.Get(HEIGHT));
  const int owner_width = static_cast<int>(owner.Get(WIDTH));
  const int owner_height = static_cast<int>(owner.Get(HEIGHT));
  // The new position is worked out in local variables first and stored at the end, so the end
  // action can still change or drop it.
  int left = static_cast<int>(object.Get(LEFT)) + dx;
  int top = static_cast<int>(object.Get(TOP)) + dy;
  switch (Qv_Animation_End_Action_Of(command)) {
    case Qv_ANIMATION_STOP:
      if (left < 0 || left + width > owner_width || top < 0 || top + height > owner_height) {
        // Returning before the slots are set leaves the object at its last position within the
        // owner, and not at the one that crossed the edge.
        Qv_Animation_Stop_Interactor(command);
        return;
      }
      break;
    case Qv_ANIMATION_WRAP:
      left = Wrap(left, width, owner_width);
      top = Wrap(top, height, owner_height);
      break;
    case Qv_ANIMATION_BOUNCE:
      // Bounce may reverse X_OFFSET in the command, but dx keeps the offset of this tick, which
      // the tests before the slots are set depend on.
      left = Bounce(left, width, owner_width, dx, command, X_OFFSET);
      top = Bounce(top, height, owner_height, dy, command, Y_OFFSET);
      break;
  }
  if (Qv_Trace_Code_Is_On(Qv_TRACE_SETTING_SLOTS)) {
    std::cout << "++ Animation command " << command << " setting LEFT, TOP of " << object
              << " to be " << left << ", " << top << std::endl;
  }
  // An axis without an offset is not written, even if Wrap gave another position for it, so an
  // animation along one axis leaves the other slot to whatever else sets it.
  if (dx != 0) object.Set(LEFT, left);
  if (dy != 0) object.Set(TOP, top);
}

Qv_Registered_Method<Qv_Object_Method_Type> slot_incrementer_wrapper(slot_incrementer_do,
                                                                     "Qv_Slot_Incrementer_Do");
Qv_Registered_Method<Qv_Object_Method_Type> object_in_owner_wrapper(inc_object_in_owner_do,
                                                                    "Qv_Inc_Object_In_Owner_Do");

}  // namespace

// The handles take the addresses of the wrappers defined above. Static objects of one source file
// are initialized in order of definition, so the wrappers are complete by then.
const Qv_Object_Method Qv_Slot_Incrementer_Do(&slot_incrementer_wrapper);
const Qv_Object_Method Qv_Inc_Object_In_Owner_Do(&object_in_owner_wrapper);

void Qv_Animation_Increment_Slot(Qv_Slot_Key key, const Qv_Value& increment,
                                 const Qv_Object& object, const Qv_Object& command) {
  // The type of the increment chooses the arithmetic, not that of the slot: an int increment
  // stores an int sum even where the slot held a float.
  if (Qv_Animation_Is_Integer(increment)) {
    Qv_Animation_Increment_Int_Slot(object, key, static_cast<int>(increment), command);
  } else if (increment.Type() == Qv_FLOAT_ID || increment.Type() == Qv_DOUBLE_ID) {
    Qv_Animation_Increment_Float_Slot(object, key, static_cast<float>(increment), command);
  } else {
    std::ostringstream text;
    text << "Qv_SMALL_INCREMENT should be of type int or float, but it is " << increment << " in "
         << command;
    Qv_Animation_Command_Error(text.str());
  }
}

void Qv_Animation_Increment_Int_Slot(const Qv_Object& object, Qv_Slot_Key key, int increment,
                                     const Qv_Object& command) {
  // A missing slot reads as 0 and is created by the store below, so a first increment of 5 leaves
  // 5 in it.
  const int sum = static_cast<int>(Qv_Animation_Read(object, key)) + increment;
  Trace_Increment(command, key, object, increment, "(int)", sum);
  object.Set(key, sum, Qv_Animation_Create_Or_Set);
}

void Qv_Animation_Increment_Float_Slot(const Qv_Object& object, Qv_Slot_Key key, float increment,
                                       const Qv_Object& command) {
  const float sum = static_cast<float>(Qv_Animation_Read(object, key)) + increment;
  Trace_Increment(command, key, object, increment, "(float)", sum);
  object.Set(key, sum, Qv_Animation_Create_Or_Set);
}

void Qv_Animation_Increment_Slot_List(const Qv_Value_List& keys, const Qv_Value_List& increments,
                                      const Qv_Object& object, const Qv_Object& command) {
  if (keys.Length() != increments.Length()) {
    std::ostringstream text;
    text << "length of list of slots not equal to length of list of  increment values in "
         << command;
    Qv_Animation_Command_Error(text.str());
  }
  // The lengths are equal here: the two lists are walked side by side.
  Qv_Value_List key_walk(keys);
  // Walking moves a list's current position, so it is done on local lists and not on the const
  // parameters.
  Qv_Value_List increment_walk(increments);
  // Only the keys are tested for the end, which is enough because the length check above has ruled
  // out a shorter list of increments.
  for (key_walk.Move_First(), increment_walk.Move_First(); !key_walk.No_Current_Item();
       key_walk.Move_Next(), increment_walk.Move_Next()) {
    Qv_Animation_Increment_Slot(Qv_Animation_Key_Of(key_walk.Get()), increment_walk.Get(), object, command);
  }
}
