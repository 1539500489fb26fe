// The method types whose procedures interactors, commands and undo handlers
// hold in their slots, and the two enums of the interactor kinds. Every call
// site reads a slot into the holder of its type, which checks the type id.
#pragma once

#include <iosfwd>

#include "values_objects/objects/object.h"
#include "values_objects/values/enum_type.h"
#include "values_objects/values/method_wrapper.h"
#include "values_objects/values/value.h"
#include "windows_layer/input/input_char.h"
#include "windows_layer/input/input_event.h"

class Qv_Inter_Location;

// Where-tests: (interactor, owner, event window, x, y) -> the object hit, or
// the null object.
struct Qv_Where_Method_Type {
  using Procedure = Qv_Object(Qv_Object interactor, Qv_Object object, Qv_Object window, int x,
                              int y);
  static constexpr const char* Name = "Qv_Where_Method";
  static inline Qv_ID_Tag ID = 0;
};
using Qv_Where_Method = Qv_Method_Handle<Qv_Where_Method_Type>;

// When-slots: (interactor, event window, input character) -> matches.
struct Qv_Event_Method_Type {
  using Procedure = bool(Qv_Object interactor, Qv_Object window, Qv_Input_Char character);
  static constexpr const char* Name = "Qv_Event_Method";
  static inline Qv_ID_Tag ID = 0;
};
using Qv_Event_Method = Qv_Method_Handle<Qv_Event_Method_Type>;

// Gridding: (interactor, reference object, x, y, out x, out y).
struct Qv_Custom_Gridding_Method_Type {
  using Procedure = void(Qv_Object interactor, Qv_Object reference, int x, int y, int& out_x,
                         int& out_y);
  static constexpr const char* Name = "Qv_Custom_Gridding_Method";
  static inline Qv_ID_Tag ID = 0;
};
using Qv_Custom_Gridding_Method = Qv_Method_Handle<Qv_Custom_Gridding_Method_Type>;

// Object creation: (interactor, location, old object) -> the new object.
struct Qv_Create_New_Object_Method_Type {
  using Procedure = Qv_Object(Qv_Object interactor, const Qv_Inter_Location& location,
                              Qv_Object old_object);
  static constexpr const char* Name = "Qv_Create_New_Object_Method";
  static inline Qv_ID_Tag ID = 0;
};
using Qv_Create_New_Object_Method = Qv_Method_Handle<Qv_Create_New_Object_Method_Type>;

// Text editing: (text object, input character, interactor).
struct Qv_Text_Edit_Method_Type {
  using Procedure = void(Qv_Object text, Qv_Input_Char character, Qv_Object interactor);
  static constexpr const char* Name = "Qv_Text_Edit_Method";
  static inline Qv_ID_Tag ID = 0;
};
using Qv_Text_Edit_Method = Qv_Method_Handle<Qv_Text_Edit_Method_Type>;

// Undo registration: (undo handler, command) -> entered the history.
struct Qv_Register_Command_Method_Type {
  using Procedure = bool(Qv_Object handler, Qv_Object command);
  static constexpr const char* Name = "Qv_Register_Command_Method";
  static inline Qv_ID_Tag ID = 0;
};
using Qv_Register_Command_Method = Qv_Method_Handle<Qv_Register_Command_Method_Type>;

// Do-methods that want the pointer: (self, x, y, reference window, input character).
struct Qv_Mouse_Event_Method_Type {
  using Procedure = void(Qv_Object self, int x, int y, Qv_Object window, Qv_Input_Char character);
  static constexpr const char* Name = "Qv_Mouse_Event_Method";
  static inline Qv_ID_Tag ID = 0;
};
using Qv_Mouse_Event_Method = Qv_Method_Handle<Qv_Mouse_Event_Method_Type>;

// Do-methods that want a location: (self, object modified, location).
struct Qv_Current_Location_Method_Type {
  using Procedure = void(Qv_Object self, Qv_Object object_modified,
                         const Qv_Inter_Location& location);
  static constexpr const char* Name = "Qv_Current_Location_Method";
  static inline Qv_ID_Tag ID = 0;
};
using Qv_Current_Location_Method = Qv_Method_Handle<Qv_Current_Location_Method_Type>;

// Text checks: (text object, interactor) -> a code 0 to 3.
struct Qv_Text_Check_Legal_Method_Type {
  using Procedure = int(Qv_Object text, Qv_Object interactor);
  static constexpr const char* Name = "Qv_Text_Check_Legal_Method";
  static inline Qv_ID_Tag ID = 0;
};
using Qv_Text_Check_Legal_Method = Qv_Method_Handle<Qv_Text_Check_Legal_Method_Type>;

// State methods: (interactor, start or current object, event window, event).
struct Qv_Inter_Internal_Method_Type {
  using Procedure = void(Qv_Object interactor, Qv_Object object, Qv_Object window,
                         const Qv_Input_Event& event);
  static constexpr const char* Name = "Qv_Inter_Internal_Method";
  static inline Qv_ID_Tag ID = 0;
};
using Qv_Inter_Internal_Method = Qv_Method_Handle<Qv_Inter_Internal_Method_Type>;

// Selective operations of commands and undo handlers.
struct Qv_Selective_Allowed_Method_Type {
  using Procedure = bool(Qv_Object command);
  static constexpr const char* Name = "Qv_Selective_Allowed_Method";
  static inline Qv_ID_Tag ID = 0;
};
using Qv_Selective_Allowed_Method = Qv_Method_Handle<Qv_Selective_Allowed_Method_Type>;

struct Qv_Selective_New_Allowed_Method_Type {
  using Procedure = bool(Qv_Object command, Qv_Value new_objects);
  static constexpr const char* Name = "Qv_Selective_New_Allowed_Method";
  static inline Qv_ID_Tag ID = 0;
};
using Qv_Selective_New_Allowed_Method = Qv_Method_Handle<Qv_Selective_New_Allowed_Method_Type>;

struct Qv_Selective_Repeat_New_Method_Type {
  using Procedure = void(Qv_Object command, Qv_Value new_objects);
  static constexpr const char* Name = "Qv_Selective_Repeat_New_Method";
  static inline Qv_ID_Tag ID = 0;
};
using Qv_Selective_Repeat_New_Method = Qv_Method_Handle<Qv_Selective_Repeat_New_Method_Type>;

struct Qv_Handler_Selective_Undo_Method_Type {
  using Procedure = void(Qv_Object handler, Qv_Object command);
  static constexpr const char* Name = "Qv_Handler_Selective_Undo_Method";
  static inline Qv_ID_Tag ID = 0;
};
using Qv_Handler_Selective_Undo_Method = Qv_Method_Handle<Qv_Handler_Selective_Undo_Method_Type>;

struct Qv_Handler_Selective_Repeat_New_Method_Type {
  using Procedure = void(Qv_Object handler, Qv_Object command, Qv_Value new_objects);
  static constexpr const char* Name = "Qv_Handler_Selective_Repeat_New_Method";
  static inline Qv_ID_Tag ID = 0;
};
using Qv_Handler_Selective_Repeat_New_Method =
    Qv_Method_Handle<Qv_Handler_Selective_Repeat_New_Method_Type>;

// How a choice interactor sets its value. The underlying type is fixed, so
// that a slot holding a number outside the four rules reads back as that
// number and can be refused.
enum Qv_Choice_How_Set : int {
  Qv_CHOICE_SET = 0,
  Qv_CHOICE_CLEAR = 1,
  Qv_CHOICE_TOGGLE = 2,
  Qv_CHOICE_LIST_TOGGLE = 3,
};
struct Qv_Choice_How_Set_Type {
  using Enum = Qv_Choice_How_Set;
  static constexpr const char* Name = "Qv_Choice_How_Set";
  static inline Qv_ID_Tag ID = 0;
};

// Which point or side of an object follows the mouse in a move or grow.
enum Qv_Move_Grow_Where_Attach : int {
  Qv_ATTACH_WHERE_HIT = 0,
  Qv_ATTACH_NW = 1,
  Qv_ATTACH_N = 2,
  Qv_ATTACH_NE = 3,
  Qv_ATTACH_E = 4,
  Qv_ATTACH_SE = 5,
  Qv_ATTACH_S = 6,
  Qv_ATTACH_SW = 7,
  Qv_ATTACH_W = 8,
  Qv_ATTACH_END_1 = 9,
  Qv_ATTACH_END_2 = 10,
  Qv_ATTACH_CENTER = 11,
};
struct Qv_Move_Grow_Where_Attach_Type {
  using Enum = Qv_Move_Grow_Where_Attach;
  static constexpr const char* Name = "Qv_Move_Grow_Where_Attach";
  static inline Qv_ID_Tag ID = 0;
};

// Writes the value's name through the enum's handler.
void Qv_Print_How_Set(std::ostream& stream, Qv_Choice_How_Set value);
void Qv_Print_Where_Attach(std::ostream& stream, Qv_Move_Grow_Where_Attach value);

// Gives the priority-list and location value types, the method types, the
// enums above and the edit translation table type their ids, in this order;
// calling it again changes nothing.
void Qv_Register_Interactor_Types();
