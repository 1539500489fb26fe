// Starting, stopping and aborting a widget from program code, as if the
// user had begun or finished operating it. Each widget answers through its
// method slots:
//   ~WIDGET_START_METHOD~  Qv_Explicit_Widget_Run_Method (widget, initial value)
//   ~WIDGET_STOP_METHOD~   Qv_Explicit_Widget_Run_Method (widget, final value)
//   ~WIDGET_ABORT_METHOD~  Qv_Object_Method (widget)
// Widgets that simply run their ~INTERACTOR~ part install the three
// standard methods below.
#pragma once

#include "values_objects/objects/object.h"
#include "values_objects/values/method_wrapper.h"
#include "values_objects/values/value.h"

struct Qv_Explicit_Widget_Run_Method_Type {
  using Procedure = void(Qv_Object widget, Qv_Value value);
  static constexpr const char* Name = "Qv_Explicit_Widget_Run_Method";
  static inline Qv_ID_Tag ID = 0;  // given by Qv_Register_Widget_Types
};
using Qv_Explicit_Widget_Run_Method = Qv_Method_Handle<Qv_Explicit_Widget_Run_Method_Type>;

// Calls the widget's start method. A widget without one writes "**
// Quarvel_Error: Widget <widget> has no start method" and stops; a method of
// another type stops with the method type's "Tried to assign" message.
void Qv_Explicit_Widget_Start(const Qv_Object& widget, const Qv_Value& initial_value);
// Calls the widget's stop method; a widget without one is left alone.
void Qv_Explicit_Widget_Stop(const Qv_Object& widget, const Qv_Value& final_value);
// Aborts a widget, or the widget a command was done by (its SAVED_OLD_OWNER;
// the command is then marked ~COMMAND_IS_ABORTING~, so the chain being done
// stops at it). An interactor is aborted directly; any other widget through
// its abort method, when it has one.
void Qv_Explicit_Widget_Abort(const Qv_Object& widget_or_command);

// "Qv_Standard_Widget_Start_Method": a non-zero value becomes the widget's
// VALUE; then its ~INTERACTOR~ part starts with the default start character.
extern Qv_Registered_Method<Qv_Explicit_Widget_Run_Method_Type> Qv_Standard_Widget_Start_Method;
// "Qv_Standard_Widget_Stop_Method": the same, stopping with "ANY_MOUSE_UP".
extern Qv_Registered_Method<Qv_Explicit_Widget_Run_Method_Type> Qv_Standard_Widget_Stop_Method;
// "Qv_Standard_Widget_Abort_Method": aborts the ~INTERACTOR~ part.
extern Qv_Registered_Method<Qv_Object_Method_Type> Qv_Standard_Widget_Abort_Method;
