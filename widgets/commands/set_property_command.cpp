/*
 * Changes one slot on a list of objects and keeps on the command object what is needed to go back
 * and forth. A run fetches the new value once, flattens the selection into plain objects, then
 * reads and writes them one at a time. Undo, selective undo and both repeats go through one worker
 * that works from the slots OBJECT_MODIFIED, VALUE and OLD_VALUE, so a run must have filled these
 * first. Values are read and written through methods held in slots of the command, and the create
 * function at the end installs the defaults.
 */
#include "widgets/commands/set_property_command.h"

#include <iostream>

#include "graphics/core/graphics_slot_keys.h"
#include "graphics/groups/resize_parts_group.h"
#include "interactors/commands/command.h"
#include "interactors/core/inter_trace.h"
#include "interactors/core/interactor_slot_keys.h"
#include "values_objects/objects/slot_key.h"
#include "values_objects/support/fatal_error.h"
#include "widgets/commands/editing_support.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "widgets/selection/selection_support.h"

using namespace qv_selection;

Qv_Object Qv_Graphics_Set_Property_Command;

namespace {

// The key is kept in the slot as an int, so it is read back as an int and then cast to the key
// type.
Qv_Slot_Key Slot_For_Value(const Qv_Object& command) {
  return static_cast<Qv_Slot_Key>(static_cast<int>(command.Get(SLOT_FOR_VALUE)));
}

// The three methods of the command, each checked against its type.
struct Property_Methods {
  // The methods are looked up on the command at each run or undo, so a method set on one command
  // takes effect the next time that command is used.
  explicit Property_Methods(const Qv_Object& command)
      : widget_value(command.Get(GET_WIDGET_VALUE_METHOD, missing_as_zero)),
        object_value(command.Get(GET_OBJECT_VALUE_METHOD, missing_as_zero)),
        set_value(command.Get(SET_OBJECT_VALUE_METHOD, missing_as_zero)) {}
  Qv_Get_Widget_Property_Value_Method widget_value;
  Qv_Get_Object_Property_Value_Method object_value;
  Qv_Set_Object_Property_Value_Method set_value;
};

// A copy of the list in which each group made by the group command is
// replaced, at the end, by its parts, until none is left.
Qv_Value_List Expand_Created_Groups(const Qv_Value_List& objects) {
  Qv_Value_List expanded;
  // Given a, G, b where G is a created group of c and d, the result is a, b, c, d: G's parts join
  // the end of the queue and are tested in their turn, which also opens groups inside groups. A
  // created group with no parts simply drops out.
  std::vector<Qv_Value> pending = Items_Of(objects);
  // The loop goes by index and asks for the size each time, because push_back below lengthens the
  // vector and may move its storage, which would invalidate iterators and references.
  for (std::size_t i = 0; i < pending.size(); ++i) {
    const Qv_Object object = Qv_Object_In(pending[i]);
    if (object.Valid() && object.Get(INTERNAL_CREATED_GROUP, missing_as_zero).Is_Nonzero()) {
      for (const Qv_Value& part : Items_Of(List_Slot(object, GRAPHICAL_PARTS))) pending.push_back(part);
    } else {
      expanded.Add(pending[i], true, false);
    }
  }
  return expanded;
}

// The result is parallel to the objects: value i belongs to object i, which is the pairing
// Apply_Values relies on when it gets a list.
Qv_Value_List Read_Values(const Qv_Object& command, const Property_Methods& methods, const Qv_Value_List& objects) {
  Qv_Value_List values;
  for (const Qv_Object& object : Objects_Of(objects)) values.Add(methods.object_value(command, object), true, false);
  return values;
}

// A list is dealt out one value per object, as with recorded old values; a value that is no list
// goes to all the objects, as with the new value of a run.
void Apply_Values(const Qv_Object& command, const Property_Methods& methods, const Qv_Value_List& objects,
                  const Qv_Value& values) {
  const std::vector<Qv_Object> targets = Objects_Of(objects);
  if (Qv_Value_List::Is_List(values)) {
    const std::vector<Qv_Value> each = Items_Of(Qv_Value_List(values));
    // The shorter of the two lists ends the loop, so objects beyond the last value keep what they
    // have.
    for (std::size_t i = 0; i < targets.size() && i < each.size(); ++i) methods.set_value(command, targets[i], each[i]);
  } else {
    for (const Qv_Object& object : targets) methods.set_value(command, object, values);
  }
}

void Set_Property(Qv_Object command) {
  const Property_Methods methods(command);
  // Asked once, before the loop, so that all the objects get the same value even if one of the
  // writes changes what the widget would answer.
  const Qv_Value new_value = methods.widget_value(command);
  const Qv_Value_List objects = Expand_Created_Groups(List_Slot(Qv_Selection_Widget_Of(command), VALUE));
  command.Set(OBJECT_MODIFIED, objects, create_or_set);
  if (objects.Length() == 0) {
    // VALUE and OLD_VALUE are left as they were; OBJECT_MODIFIED already holds the empty list.
    command.Set(IMPLEMENTATION_PARENT, -1, create_or_set);
    return;
  }
  Qv_Value_List old_values;
  for (const Qv_Object& object : Objects_Of(objects)) {
    // The old value has to be read before the write in the next statement, or undo would have
    // nothing but the new value to put back.
    old_values.Add(methods.object_value(command, object), true, false);
    methods.set_value(command, object, new_value);
  }
  // The 0 in IMPLEMENTATION_PARENT also clears a -1 left on the same command by an earlier run
  // with an empty selection.
  command.Set(VALUE, new_value, create_or_set)
      .Set(OLD_VALUE, old_values, create_or_set)
      .Set(IMPLEMENTATION_PARENT, 0, create_or_set);
}

// Say a run turned red and green objects blue: VALUE is blue and OLD_VALUE is (red, green). Undo
// applies (red, green) and swaps the slots, so VALUE is (red, green) and OLD_VALUE is blue.
// Calling undo again applies blue to both and swaps back, which is why one method serves for redo
// as well.
void Property_Undo_Worker(const Qv_Object& command, bool use_old, bool read_current, bool use_new_objects,
                          const Qv_Value& new_objects) {
  // This must come before the slot is read below, so that the worker acts on the new objects and a
  // later undo finds them too.
  if (use_new_objects) command.Set(OBJECT_MODIFIED, new_objects, create_or_set);
  const Qv_Value& objects_value = command.Get(OBJECT_MODIFIED, missing_as_zero);
  if (!objects_value.Is_Nonzero()) return;
  const Property_Methods methods(command);
  Qv_Value_List objects;
  if (Qv_Value_List::Is_List(objects_value)) {
    objects = Qv_Value_List(objects_value);
  } else {
    // A single object stored without a list is wrapped in one, so the rest of the worker deals
    // with lists alone.
    objects.Add(objects_value, true, false);
  }
  // Both values are taken as copies before anything is written: the objects are about to change,
  // and the two slots are overwritten with each other's contents at the end.
  const Qv_Value current = read_current ? Qv_Value(Read_Values(command, methods, objects))
                                        : command.Get(VALUE, missing_as_zero);
  const Qv_Value applied = command.Get(use_old ? OLD_VALUE : VALUE, missing_as_zero);
  Apply_Values(command, methods, objects, applied);
  command.Set(OLD_VALUE, current, create_or_set).Set(VALUE, applied, create_or_set);
}

void undo(Qv_Object command) { Property_Undo_Worker(command, true, false, false, Qv_Value()); }
void selective_undo(Qv_Object command) { Property_Undo_Worker(command, true, true, false, Qv_Value()); }
void repeat(Qv_Object command) { Property_Undo_Worker(command, false, true, false, Qv_Value()); }
void repeat_new(Qv_Object command, Qv_Value objects) { Property_Undo_Worker(command, false, true, true, objects); }

Qv_Value widget_value(Qv_Object command) {
  const Qv_Object widget = Object_Slot(command, SAVED_OLD_OWNER);
  // Without a valid holder the expression yields an empty temporary, which the const reference
  // keeps alive until the function returns.
  const Qv_Value& value = widget.Valid() ? widget.Get(VALUE, missing_as_zero) : Qv_Value();
  // The kind of value is tested first, because the conversion to Qv_Object on the right is meant
  // for values that hold an object.
  if (!Qv_Object::Value_Is_Object(value) || !Qv_Object(value).Valid()) {
    Qv_Fatal_Error("Widget's value is not an object");
  }
  return Qv_Object(value).Get(Slot_For_Value(command), missing_as_zero);
}

Qv_Value object_value(Qv_Object command, Qv_Object object) {
  return object.Get(Slot_For_Value(command), missing_as_zero);
}

void set_object_value(Qv_Object command, Qv_Object object, Qv_Value value) {
  const Qv_Slot_Key key = Slot_For_Value(command);
  if (Qv_Trace_Code_Is_On(Qv_TRACE_SETTING_SLOTS)) {
    const char* name = Qv_Find_Slot_Name(key);
    std::cout << "++ Qv_Graphics_Set_Property_Command " << command << " setting the ";
    // A key without a name is printed as the key itself, since streaming a null char pointer is
    // undefined.
    if (name != nullptr) {
      std::cout << name;
    } else {
      std::cout << key;
    }
    std::cout << " of " << object << " to " << value << std::endl;
  }
  object.Set(key, value);
}

}  // namespace

Qv_Registered_Method<Qv_Object_Method_Type> set_property(Set_Property, "set_property");
Qv_Registered_Method<Qv_Object_Method_Type> property_undo(undo, "property_undo");
Qv_Registered_Method<Qv_Object_Method_Type> property_sel_undo(selective_undo, "property_sel_undo");
Qv_Registered_Method<Qv_Object_Method_Type> property_sel_repeat(repeat, "property_sel_repeat");
Qv_Registered_Method<Qv_Selective_Repeat_New_Method_Type> property_sel_repeat_new(repeat_new,
                                                                                  "property_sel_repeat_new");
Qv_Registered_Method<Qv_Get_Widget_Property_Value_Method_Type> default_widget_value_method(
    widget_value, "default_widget_value_method");
Qv_Registered_Method<Qv_Get_Object_Property_Value_Method_Type> default_get_object_value_method(
    object_value, "default_get_object_value_method");
Qv_Registered_Method<Qv_Set_Object_Property_Value_Method_Type> default_set_object_value_method(
    set_object_value, "default_set_object_value_method");

void Qv_Create_Set_Property_Command() {
  // The two null arguments stand where other commands give an accelerator and an active test.
  Qv_Graphics_Set_Property_Command =
      Qv_Make_Editing_Prototype("Set_Property_Command", "Change Property", nullptr, nullptr, &set_property);
  Qv_Graphics_Set_Property_Command.Set(GET_WIDGET_VALUE_METHOD, &default_widget_value_method, create_or_set)
      .Set(GET_OBJECT_VALUE_METHOD, &default_get_object_value_method, create_or_set)
      .Set(SET_OBJECT_VALUE_METHOD, &default_set_object_value_method, create_or_set)
      .Set(SLOT_FOR_VALUE, static_cast<int>(FILL_STYLE), create_or_set)
      .Set(SLOT_FOR_THIS_COMMAND_INACTIVE, SET_PROPERTY_INACTIVE, create_or_set);
  // The entries go by position: undo, selective undo, its allowed test, repeat, its allowed test,
  // repeat on new, its allowed test. The three allowed tests are given as Qv_No_Value here.
  Qv_Set_Undo_Family(Qv_Graphics_Set_Property_Command,
                     {&property_undo, &property_sel_undo, Qv_No_Value, &property_sel_repeat, Qv_No_Value,
                      &property_sel_repeat_new, Qv_No_Value});
}
