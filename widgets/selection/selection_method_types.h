// The method types of the selection widget: the region test that tells
// which objects a rubber band takes, and the four methods a drop-target
// command holds. Each call site checks the type id of the method it reads.
#pragma once

#include "interactors/placement/inter_location.h"
#include "values_objects/lists/value_list.h"
#include "values_objects/objects/object.h"
#include "values_objects/values/method_wrapper.h"
#include "values_objects/values/value.h"

// REGION_WHERE_TEST: (selection widget, the group it operates on, the
// rectangle drawn) -> a new list of the objects it takes.
struct Qv_In_Region_Method_Type {
  using Procedure = Qv_Value_List(Qv_Object widget, Qv_Object group, const Qv_Inter_Location& region);
  static constexpr const char* Name = "Qv_In_Region_Method";
  static inline Qv_ID_Tag ID = 0;
};
using Qv_In_Region_Method = Qv_Method_Handle<Qv_In_Region_Method_Type>;

// DROP_TARGET_TEST of a target command: (command, the dragged selection) ->
// whether the target accepts it.
struct Qv_Drop_Target_Interim_Do_Method_Type {
  using Procedure = bool(Qv_Object command, Qv_Value selection);
  static constexpr const char* Name = "Qv_Drop_Target_Interim_Do_Method";
  static inline Qv_ID_Tag ID = 0;
};
using Qv_Drop_Target_Interim_Do_Method = Qv_Method_Handle<Qv_Drop_Target_Interim_Do_Method_Type>;

// DROP_TARGET_TEST of a group's target command: (command, the place of the
// drag, the selection) -> 0 not a target, 1 refuse, anything else take it.
struct Qv_Drop_Target_Background_Interim_Do_Method_Type {
  using Procedure = int(Qv_Object command, const Qv_Inter_Location& location, Qv_Value selection);
  static constexpr const char* Name = "Qv_Drop_Target_Background_Interim_Do_Method";
  static inline Qv_ID_Tag ID = 0;
};
using Qv_Drop_Target_Background_Interim_Do_Method =
    Qv_Method_Handle<Qv_Drop_Target_Background_Interim_Do_Method_Type>;

// DO_METHOD of a target command: (command, the dropped selection).
struct Qv_Drop_Target_Do_Method_Type {
  using Procedure = void(Qv_Object command, Qv_Value selection);
  static constexpr const char* Name = "Qv_Drop_Target_Do_Method";
  static inline Qv_ID_Tag ID = 0;
};
using Qv_Drop_Target_Do_Method = Qv_Method_Handle<Qv_Drop_Target_Do_Method_Type>;

// DO_METHOD of a group's target command: (command, the place of the
// release, the dropped selection).
struct Qv_Drop_Target_Background_Do_Method_Type {
  using Procedure = void(Qv_Object command, const Qv_Inter_Location& location, Qv_Value selection);
  static constexpr const char* Name = "Qv_Drop_Target_Background_Do_Method";
  static inline Qv_ID_Tag ID = 0;
};
using Qv_Drop_Target_Background_Do_Method = Qv_Method_Handle<Qv_Drop_Target_Background_Do_Method_Type>;

// Gives the five types their ids, in the order above.
void Qv_Register_Selection_Method_Types();
