/*
 * Holds the actions behind three gesture commands and builds their prototypes. A do method gets
 * only the command, finds the gesture interactor through SAVED_OLD_OWNER and reads the stroke's
 * numbers from that interactor's slots, so those slots must be filled before a command is done.
 * Creation passes its result, and what a repeat needs, to a separate implementation command;
 * selection writes a list of parts into a widget; the third command only reports. The prototypes
 * are reached through three global handles, set by the create function and emptied by the release
 * function.
 */
#include "gestures/gesture_commands.h"

#include <iostream>

#include "gestures/gesture_slot_keys.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/shapes/shape_support.h"
#include "graphics/core/slot_reading.h"
#include "interactors/commands/command.h"
#include "interactors/dispatch/explicit_operations.h"
#include "interactors/placement/inter_location.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/core/interactor_types.h"
#include "interactors/placement/location_slots.h"
#include "interactors/new_points/new_points_interactor.h"
#include "values_objects/values/method_wrapper.h"
#include "values_objects/lists/value_list.h"
#include "widgets/foundation/widget_slot_keys.h"

Qv_Object Gesture_Create_Command;
Qv_Object Gesture_Select_And_Do_Command;
Qv_Object Gesture_Unrecognized_Command;

namespace {

constexpr int create_or_set = Qv_Set_May_Create | Qv_Set_May_Exist;

void gesture_create_command_do_method(Qv_Object command);
void gesture_select_and_do(Qv_Object command);
void gesture_unrecognized_do(Qv_Object command);

using Command_Method = Qv_Registered_Method<Qv_Object_Method_Type>;
const Command_Method create_do_wrapper(gesture_create_command_do_method,
                                       "gesture_create_command_do_method");
const Command_Method select_do_wrapper(gesture_select_and_do, "gesture_select_and_do");
const Command_Method unrecognized_do_wrapper(gesture_unrecognized_do, "gesture_unrecognized_do");

// The gesture interactor that did the command.
Qv_Object Interactor_Of(const Qv_Object& command) {
  return Qv_Quiet_Object(command, SAVED_OLD_OWNER);
}

// The stroke as a line from its start to its end, or its box, in the
// coordinates of the interactor's owner.
Qv_Inter_Location Stroke_Location(const Qv_Object& interactor, bool as_line) {
  const Qv_Object owner = Qv_Quiet_Object(interactor, OWNER);
  auto read = [&](Qv_Slot_Key key) { return Qv_Quiet_Int(interactor, key); };
  // A line keeps the direction of drawing: a stroke from (50, 45) to (10, 20) gives its ends in
  // that order, while the box of the same stroke would be the same for either direction.
  if (as_line) {
    return Qv_Inter_Location::From_Values(true, owner, read(START_X), read(START_Y), read(END_X),
                                          read(END_Y));
  }
  // From_Values takes a width and height here, not a second corner: MIN_X 10, MAX_X 50, MIN_Y 20
  // and MAX_Y 45 give left 10, top 20, width 40 and height 25.
  return Qv_Inter_Location::From_Values(false, owner, read(MIN_X), read(MIN_Y),
                                        read(MAX_X) - read(MIN_X), read(MAX_Y) - read(MIN_Y));
}

Qv_Object Create_Object(const Qv_Object& command, const Qv_Inter_Location& location) {
  const Qv_Create_New_Object_Method method(Qv_Quiet_Slot(command, CREATE_NEW_OBJECT_METHOD));
  // The null object is an ordinary result for the caller, which still fills in all its slots with
  // it.
  if (!method.Is_Valid()) return Qv_Object();
  return method(command, location, Qv_Object());
}

void gesture_create_command_do_method(Qv_Object command) {
  const bool as_line = Qv_Quiet_Bool(command, AS_LINE);
  const Qv_Object interactor = Interactor_Of(command);
  const Qv_Inter_Location location = Stroke_Location(interactor, as_line);
  const Qv_Object created = Create_Object(command, location);

  // The part is written to without a test, so a create command has to keep the one that
  // Qv_Create_Gesture_Commands adds to the prototype.
  const Qv_Object implementation = Qv_Quiet_Object(command, GESTURE_IMPLEMENTATION_COMMAND);
  implementation.Set(SAVED_OLD_OWNER, interactor, create_or_set);
  implementation.Set(OBJECT_MODIFIED, created, create_or_set);
  // The model for repeats; nothing to repeat when nothing was made.
  if (created.Valid()) {
    // A copy, so that moving or changing the created object later does not change what a repeat
    // starts from.
    implementation.Set(START_OBJECT, created.Copy(), create_or_set);
  } else {
    implementation.Set(START_OBJECT, 0, create_or_set);
  }
  implementation.Set(VALUE, created, create_or_set);
  implementation.Set(AS_LINE, as_line, create_or_set);
  Qv_Set_Location_Slot(implementation, INTERIM_VALUE, location);
  // The same part serves each do of this command, so a mark left by an earlier undo must not carry
  // over to the new object.
  implementation.Set(HAS_BEEN_UNDONE, false, create_or_set);
  // A repeat makes its object through the implementation command's create
  // method, or else the interactor's, which has none: it gets this
  // command's.
  implementation.Set(CREATE_NEW_OBJECT_METHOD, Qv_Quiet_Slot(command, CREATE_NEW_OBJECT_METHOD), create_or_set);

  command.Set(SAVED_OLD_OWNER, interactor, create_or_set);
  command.Set(OBJECT_MODIFIED, created, create_or_set).Set(VALUE, created, create_or_set);

  const Qv_Object parent = Qv_Quiet_Object(command, IMPLEMENTATION_PARENT);
  // The first do turns the chain command, P into command, implementation, P. On a later do the
  // command's parent already is the implementation; linking again would then make the
  // implementation its own parent and close the chain into a loop.
  const bool linked = parent.Valid() && parent.Derives_From(implementation);
  if (!linked) {
    // The slot is passed on as a plain value, so a parent that is no object, such as the
    // prototype's 0, moves up unchanged. It must be read before the next statement overwrites it.
    implementation.Set(IMPLEMENTATION_PARENT, Qv_Quiet_Slot(command, IMPLEMENTATION_PARENT),
                       create_or_set);
    command.Set(IMPLEMENTATION_PARENT, implementation, create_or_set);
  }
  // Read after the linking, so it finds the former parent P on the first do as well as on later
  // ones.
  const Qv_Object above = Qv_Quiet_Object(implementation, IMPLEMENTATION_PARENT);
  if (above.Valid()) above.Set(OBJECT_MODIFIED, created, create_or_set);
}

// The object's rectangle and the box (left, top, right, bottom) share more
// than an edge.
bool Overlaps(const Qv_Object& object, int min_x, int min_y, int max_x, int max_y) {
  const int left = Qv_Quiet_Int(object, LEFT);
  const int top = Qv_Quiet_Int(object, TOP);
  // The comparisons are strict: an object with LEFT 0 and WIDTH 10 misses a box that begins at 10,
  // as 0 + 10 > 10 fails. A box without width still meets an object around it: for a box from 5 to
  // 5, both 0 < 5 and 10 > 5 hold.
  return left < max_x && left + Qv_Quiet_Int(object, WIDTH) > min_x && top < max_y &&
         top + Qv_Quiet_Int(object, HEIGHT) > min_y;
}

Qv_Object Selection_Widget_Of(const Qv_Object& command, const Qv_Object& interactor) {
  Qv_Object widget = Qv_Quiet_Object(command, SELECTION_WIDGET);
  // The command's own widget wins; the interactor's serves only when the command names none.
  if (!widget.Valid() && interactor.Valid()) {
    widget = Qv_Quiet_Object(interactor, SELECTION_WIDGET);
  }
  if (!widget.Valid()) {
    Qv_Report_Object_Error(
        "gesture_select_and_do command must have a widget in the Qv_SELECTION_WIDGET slot",
        command, SELECTION_WIDGET);
  }
  return widget;
}

void gesture_select_and_do(Qv_Object command) {
  const Qv_Object interactor = Interactor_Of(command);
  const Qv_Object widget = Selection_Widget_Of(command, interactor);
  const Qv_Object group = Qv_Quiet_Object(widget, OPERATES_ON);
  const int min_x = Qv_Quiet_Int(interactor, MIN_X);
  const int min_y = Qv_Quiet_Int(interactor, MIN_Y);
  const int max_x = Qv_Quiet_Int(interactor, MAX_X);
  const int max_y = Qv_Quiet_Int(interactor, MAX_Y);
  Qv_Value_List selection;
  const Qv_Value& parts_value = Qv_Quiet_Slot(group, GRAPHICAL_PARTS);
  if (Qv_Value_List::Is_List(parts_value)) {
    const Qv_Value_List parts(parts_value);
    for (int i = 0; i < parts.Length(); ++i) {
      const Qv_Value& entry = parts.Get_Nth(i);
      if (!Qv_Object::Value_Is_Object(entry)) continue;
      const Qv_Object part(entry);
      // The entry goes in as it stands in GRAPHICAL_PARTS, so the selection keeps the order of the
      // group's parts.
      if (part.Valid() && Overlaps(part, min_x, min_y, max_x, max_y)) selection.Add(entry);
    }
  }
  // Returning here leaves the widget's VALUE as it was, so a stroke over empty space does not
  // clear an earlier selection.
  if (selection.Is_Empty()) {
    Qv_Explicit_Abort(interactor, false);
    return;
  }
  widget.Set(VALUE, selection);
}

void gesture_unrecognized_do(Qv_Object command) {
  std::cout << "** Unrecognized Gesture" << std::endl;
  Qv_Object_Beep(Interactor_Of(command));
}

}  // namespace

void Qv_Create_Gesture_Commands() {
  Gesture_Create_Command = Qv_Command.Create("Gesture_Create_Command");
  const Qv_Object& create = Gesture_Create_Command;
  create.Set(DO_METHOD, &create_do_wrapper);
  create.Add(AS_LINE, false);
  create.Set(VALUE, 0);
  create.Add(CREATE_NEW_OBJECT_METHOD, 0);
  create.Set(IMPLEMENTATION_PARENT, 0);
  // The instance is made from the command that the new-points interactor already holds, so that
  // interactor has to exist by now.
  const Qv_Object points_command =
      Qv_Quiet_Object(Qv_New_Points_Interactor, IMPLEMENTATION_COMMAND);
  create.Add_Part(GESTURE_IMPLEMENTATION_COMMAND, points_command.Create());

  Gesture_Select_And_Do_Command = Qv_Command.Create("Gesture_Select_And_Do_Command");
  const Qv_Object& select = Gesture_Select_And_Do_Command;
  select.Set(DO_METHOD, &select_do_wrapper);
  select.Add(SELECTION_WIDGET, 0);
  select.Add(GESTURE_IMPLEMENTATION_COMMAND, 0);
  select.Set(IMPLEMENTATION_PARENT, 0);

  Gesture_Unrecognized_Command = Qv_Command.Create("Gesture_Unrecognized_Command");
  Gesture_Unrecognized_Command.Set(DO_METHOD, &unrecognized_do_wrapper);
  Gesture_Unrecognized_Command.Set(IMPLEMENTATION_PARENT, true);
}

void Qv_Release_Gesture_Commands() {
  Gesture_Create_Command = Qv_Object();
  Gesture_Select_And_Do_Command = Qv_Object();
  Gesture_Unrecognized_Command = Qv_Object();
}
