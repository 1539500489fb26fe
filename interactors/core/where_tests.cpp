/*
 * Finds the object, if one is there, that an event's point hits for a starting or a running
 * interactor. The two calling functions read the where slot: a number or truth value answers at
 * once without geometry, while a method runs only when the owner is visible up to the screen. The
 * registered tests first clip the point to the object's owners, then hit-test the object itself, a
 * part or a leaf, and the text versions accept only text objects. An invalid object means failure
 * throughout, and the state machine takes it as no start or as outside.
 */
#include "interactors/core/where_tests.h"

#include <iostream>

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/point_in.h"
#include "graphics/core/slot_reading.h"
#include "graphics/groups/aggregates.h"
#include "graphics/groups/maps.h"
#include "graphics/text/text_objects.h"
#include "interactors/core/inter_trace.h"
#include "interactors/core/interactor_slot_keys.h"
#include "values_objects/objects/object_forward.h"
#include "values_objects/values/type_names.h"

namespace {

constexpr int missing_as_zero = Qv_Get_Errors_As_Values | Qv_Get_Errors_As_Zero;

// A boolean or an integer; a missing slot reads as the zero value and counts
// as false.
bool Is_Number_Or_Truth(const Qv_Value& value) {
  const Qv_ID_Tag type = value.Type();
  return type == Qv_INT_ID || type == Qv_LONG_ID || type == Qv_BOOL_ID || type == Qv_ZERO_ID;
}

// The slot's where-method, or a holder without a wrapper when the slot holds
// anything else (a null method included).
Qv_Where_Method Where_Method_In(const Qv_Value& value) {
  // Both tests come before the conversion: the type must be that of a where-method, and a null one
  // carries payload 0. The caller then needs only Is_Valid to tell a usable method from the rest.
  if (value.Type() != Qv_Where_Method_Type::ID || value.Payload() == 0) return {};
  return Qv_Where_Method(value);
}

// The owner is the object handed to the test. If it or something above it is hidden the method is
// not called, so hiding the owner during a run counts as the pointer going outside.
Qv_Object Call_If_Visible(const Qv_Where_Method& method, const Qv_Object& interactor,
                          const Qv_Object& window, int x, int y) {
  const Qv_Object owner = Qv_Quiet_Object(interactor, OWNER);
  if (Qv_Visible_On_Screen(owner)) return method(interactor, owner, window, x, y);
  if (Qv_Trace_Is_On_For(interactor)) std::cout << " Object or owner(s) not visible" << std::endl;
  return Qv_Object();
}

void Trace_Result(const Qv_Object& interactor, const Qv_Object& result) {
  if (!Qv_Trace_Is_On_For(interactor)) return;
  if (result.Valid()) {
    std::cout << " ~~SUCCESS=" << result << std::endl;
  } else {
    std::cout << " ~~Failed" << std::endl;
  }
}

bool Is_Text(const Qv_Object& object) {
  // The prototype is checked as well, so Derives_From is asked only when both objects are valid.
  return object.Valid() && Qv_Text.Valid() && object.Derives_From(Qv_Text);
}

// Looks only at the one hit it is given. If that is not a text, the answer is empty and no search
// goes on for a text elsewhere.
Qv_Object Text_Only(const Qv_Object& hit) { return Is_Text(hit) ? hit : Qv_Object(); }

void Trace(const Qv_Object& interactor, const char* text, const Qv_Object& object) {
  if (Qv_Trace_Is_On_For(interactor)) std::cout << text << object << std::endl;
}

// The owners of the object clip what the interactor can hit.
bool Outside_Owners(const Qv_Object& object, int x, int y, const Qv_Object& window) {
  return !Qv_Point_Inside_Owners(object, x, y, window);
}

Qv_Object Hit_Object(const Qv_Object& object, int x, int y, const Qv_Object& window) {
  return Qv_Hit_Test_Object(object, x, y, window);
}
// The hit-test flags are set only in these helpers, so a plain test and its text version search in
// the same way.
Qv_Object Hit_Part(const Qv_Object& object, int x, int y, const Qv_Object& window) {
  return Qv_Hit_Test_Part(object, x, y, window, false, true);
}
Qv_Object Hit_Leaf(const Qv_Object& object, int x, int y, const Qv_Object& window) {
  return Qv_Hit_Test_Leaf(object, x, y, window, true, true);
}

Qv_Object inter_in(Qv_Object interactor, Qv_Object object, Qv_Object window, int x, int y) {
  Trace(interactor, " --testing in ", object);
  // Comes before the hit test: a point on a piece of the object that sticks out of its owner hits
  // nothing.
  if (Outside_Owners(object, x, y, window)) return Qv_Object();
  return Hit_Object(object, x, y, window);
}

Qv_Object inter_in_part(Qv_Object interactor, Qv_Object object, Qv_Object window, int x, int y) {
  Trace(interactor, " --testing part of ", object);
  if (Outside_Owners(object, x, y, window)) return Qv_Object();
  return Hit_Part(object, x, y, window);
}

Qv_Object inter_in_object_or_part(Qv_Object interactor, Qv_Object object, Qv_Object window, int x,
                                  int y) {
  // The kind of object decides the test: for a window the parts are tried, for a plain rectangle
  // the object itself.
  const bool group = Qv_Inter_Attached_To_Group(object);
  Trace(interactor,
        group ? " --attached to group, so testing part of "
              : " --attached to non-group, so testing in ",
        object);
  if (Outside_Owners(object, x, y, window)) return Qv_Object();
  return group ? Hit_Part(object, x, y, window) : Hit_Object(object, x, y, window);
}

Qv_Object inter_in_leaf(Qv_Object interactor, Qv_Object object, Qv_Object window, int x, int y) {
  Trace(interactor, " --testing leaf of ", object);
  if (Outside_Owners(object, x, y, window)) return Qv_Object();
  return Hit_Leaf(object, x, y, window);
}

Qv_Object inter_in_text(Qv_Object interactor, Qv_Object object, Qv_Object window, int x, int y) {
  Trace(interactor, " --testing in text ", object);
  // The object to hit is known beforehand here, so its kind can be checked before any hit test.
  if (Outside_Owners(object, x, y, window) || !Is_Text(object)) return Qv_Object();
  return Hit_Object(object, x, y, window);
}

Qv_Object inter_in_text_part(Qv_Object interactor, Qv_Object object, Qv_Object window, int x,
                             int y) {
  Trace(interactor, " --testing text part of ", object);
  if (Outside_Owners(object, x, y, window)) return Qv_Object();
  // The object may well be a group, so the text check applies to the part that was hit and not to
  // the object.
  return Text_Only(Hit_Part(object, x, y, window));
}

Qv_Object inter_in_text_object_or_part(Qv_Object interactor, Qv_Object object, Qv_Object window,
                                       int x, int y) {
  const bool group = Qv_Inter_Attached_To_Group(object);
  Trace(interactor,
        group ? " --attached to group, so testing text part of "
              : " --attached to non-group, so testing in text ",
        object);
  if (Outside_Owners(object, x, y, window)) return Qv_Object();
  // For a group the kind is checked after the hit, because only the hit tells which part is meant.
  // For anything else the object itself is checked first, and the hit test is spared when it is
  // not a text.
  if (group) return Text_Only(Hit_Part(object, x, y, window));
  return Is_Text(object) ? Hit_Object(object, x, y, window) : Qv_Object();
}

Qv_Object inter_in_text_leaf(Qv_Object interactor, Qv_Object object, Qv_Object window, int x,
                             int y) {
  Trace(interactor, " --testing text leaf of ", object);
  if (Outside_Owners(object, x, y, window)) return Qv_Object();
  return Text_Only(Hit_Leaf(object, x, y, window));
}

using Where_Wrapper = Qv_Registered_Method<Qv_Where_Method_Type>;
// Each wrapper carries the name of the exported constant that points to it. The wrappers stand
// above those constants because a file's objects are initialised in order.
Where_Wrapper inter_in_wrapper(inter_in, "Qv_Inter_In");
Where_Wrapper inter_in_part_wrapper(inter_in_part, "Qv_Inter_In_Part");
Where_Wrapper inter_in_object_or_part_wrapper(inter_in_object_or_part,
                                              "Qv_Inter_In_Object_Or_Part");
Where_Wrapper inter_in_leaf_wrapper(inter_in_leaf, "Qv_Inter_In_Leaf");
Where_Wrapper inter_in_text_wrapper(inter_in_text, "Qv_Inter_In_Text");
Where_Wrapper inter_in_text_part_wrapper(inter_in_text_part, "Qv_Inter_In_Text_Part");
Where_Wrapper inter_in_text_object_or_part_wrapper(inter_in_text_object_or_part,
                                                   "Qv_Inter_In_Text_Object_Or_Part");
Where_Wrapper inter_in_text_leaf_wrapper(inter_in_text_leaf, "Qv_Inter_In_Text_Leaf");

}  // namespace

const Qv_Where_Method Qv_Inter_In(&inter_in_wrapper);
const Qv_Where_Method Qv_Inter_In_Part(&inter_in_part_wrapper);
const Qv_Where_Method Qv_Inter_In_Object_Or_Part(&inter_in_object_or_part_wrapper);
const Qv_Where_Method Qv_Inter_In_Leaf(&inter_in_leaf_wrapper);
const Qv_Where_Method Qv_Inter_In_Text(&inter_in_text_wrapper);
const Qv_Where_Method Qv_Inter_In_Text_Part(&inter_in_text_part_wrapper);
const Qv_Where_Method Qv_Inter_In_Text_Object_Or_Part(&inter_in_text_object_or_part_wrapper);
const Qv_Where_Method Qv_Inter_In_Text_Leaf(&inter_in_text_leaf_wrapper);

Qv_Object Qv_Call_Start_Where_Test(const Qv_Object& interactor, const Qv_Object& window, int x,
                                   int y) {
  const bool traced = Qv_Trace_Is_On_For(interactor);
  if (traced) std::cout << "Checking start where.. ";
  const Qv_Value& value = interactor.Get(START_WHERE_TEST, missing_as_zero);
  Qv_Object result;
  if (Is_Number_Or_Truth(value)) {
    // True accepts any point: the owner is returned with no visibility check and no clipping.
    // False or a missing slot leaves the result invalid, so the interactor does not start.
    if (value.Is_Nonzero()) result = Qv_Quiet_Object(interactor, OWNER);
  } else if (const Qv_Where_Method method = Where_Method_In(value); method.Is_Valid()) {
    // This is the one branch where the coordinates matter; they go to the method unchanged.
    result = Call_If_Visible(method, interactor, window, x, y);
  } else {
    std::cerr << "** Quarvel_Error: Qv_START_WHERE_TEST of " << interactor
              << " should be boolean or Qv_Where_Method, but is " << value << std::endl;
    // A value of another type, or a null method, ends the program here and is not taken for a
    // failed test.
    Qv_Abort_On_Object(interactor, START_WHERE_TEST);
  }
  Trace_Result(interactor, result);
  return result;
}

Qv_Object Qv_Call_Running_Where_Test(const Qv_Object& interactor, const Qv_Object& window, int x,
                                     int y) {
  const bool traced = Qv_Trace_Is_On_For(interactor);
  if (traced) std::cout << "Checking running where.. ";
  const Qv_Value& value = interactor.Get(RUNNING_WHERE_TEST, missing_as_zero);
  Qv_Object result;
  if (Is_Number_Or_Truth(value)) {
    // Unlike the start test, true gives the window and not the owner. As long as the window is
    // valid the interactor never goes outside, and its CURRENT_OBJECT becomes the window.
    if (value.Is_Nonzero()) result = window;
  } else if (const Qv_Where_Method method = Where_Method_In(value); method.Is_Valid()) {
    result = Call_If_Visible(method, interactor, window, x, y);
  } else {
    std::cerr << "** Quarvel Error: Contents of Qv_RUNNING_WHERE_TEST slot of inter "
              << interactor << " is not Boolean or Qv_Where_Method, type = ";
    // Prints the name of the type, where the start test prints the value itself.
    Qv_Print_Type_Name(std::cerr, value.Type());
    std::cerr << " Aborting" << std::endl;
    Qv_Abort_On_Object(interactor, RUNNING_WHERE_TEST);
  }
  Trace_Result(interactor, result);
  return result;
}

// Climbs from the object through its owners, each of which must be VISIBLE, until it meets a
// screen. A rectangle in a window on Qv_Screen passes two VISIBLE checks and then answers true.
bool Qv_Visible_On_Screen(const Qv_Object& object) {
  for (Qv_Object current = object; current.Valid(); current = Qv_Quiet_Object(current, OWNER)) {
    // Checked before VISIBLE, so a screen needs no such slot. Qv_Screen itself counts, and so does
    // an object made directly from it.
    if (current == Qv_Screen || current.Get_Prototype() == Qv_Screen) return true;
    if (!Qv_Quiet_Bool(current, VISIBLE)) return false;
  }
  // The chain of owners ended without reaching a screen, as for an object not yet added to a
  // window; an invalid object comes straight here.
  return false;
}

bool Qv_Inter_Attached_To_Group(const Qv_Object& object) {
  if (!object.Valid()) return false;
  // The loop goes over pointers, so the prototypes are read as they are at the time of the call.
  // Each must be valid before Derives_From may use it.
  for (const Qv_Object* kind : {&Qv_Group, &Qv_Map, &Qv_Window, &Qv_Screen}) {
    if (kind->Valid() && object.Derives_From(*kind)) return true;
  }
  return false;
}
