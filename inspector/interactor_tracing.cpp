/*
 * Turns menu commands and typed names into calls on the interactor trace. The registered methods
 * switch a trace code on, or all tracing off, without looking at the command they receive. The two
 * functions at the end pick one object, by selection or by registered name, and pass it on only if
 * it is valid.
 */
#include "inspector/interactor_tracing.h"

#include <iostream>

#include "inspector/inspector_window.h"
#include "interactors/core/inter_trace.h"
#include "interactors/core/interactor_prototype.h"

namespace {

// The do-method signature has no room for a trace code, so the code is a template argument and
// each instantiation is a separate plain function to register.
template <Qv_Inter_Trace_Code code>
void trace_code(Qv_Object) {
  Qv_Trace_Interactors(code);
}

void stop_tracing(Qv_Object) { Qv_Stop_Tracing_Interactors(); }

}  // namespace

Qv_Registered_Method<Qv_Object_Method_Type> trace_no_interactors(stop_tracing, "trace_no_interactors");
Qv_Registered_Method<Qv_Object_Method_Type> trace_all_interactors(trace_code<Qv_TRACE_EVERYTHING>,
                                                                  "trace_all_interactors");
Qv_Registered_Method<Qv_Object_Method_Type> trace_input_events(trace_code<Qv_TRACE_EVENTS>, "trace_input_events");
Qv_Registered_Method<Qv_Object_Method_Type> trace_interactor_set_slots(trace_code<Qv_TRACE_SETTING_SLOTS>,
                                                                       "trace_interactor_set_slots");
Qv_Registered_Method<Qv_Object_Method_Type> trace_interactor_priorities(trace_code<Qv_TRACE_PRIORITIES>,
                                                                        "trace_interactor_priorities");
Qv_Registered_Method<Qv_Object_Method_Type> trace_next_interactor(trace_code<Qv_TRACE_NEXT_INTERACTOR>,
                                                                  "trace_next_interactor");
Qv_Registered_Method<Qv_Object_Method_Type> short_trace_interactors(trace_code<Qv_TRACE_SHORT>,
                                                                    "short_trace_interactors");

void trace_this_interactor(const Qv_Object& window) {
  // With nothing selected, selected_object gives the window's own object, so that one is traced.
  const Qv_Object selected = selected_object(window);
  if (selected.Valid()) Qv_Trace_One_Interactor(selected);
}

void trace_interactor_by_name(const std::string& name) {
  const Qv_Value named = Qv_Root_Object.Lookup_Name(name.c_str());
  // A name may be unknown or stand for something other than an object, so the kind of the value is
  // tested before a Qv_Object is made from it.
  const bool valid = Qv_Object::Value_Is_Object(named) && Qv_Object(named).Valid();
  if (!valid) {
    std::cerr << " ** Object " << name << " is not valid" << std::endl;
    return;
  }
  const Qv_Object object(named);
  // Kind is checked here because the menu's text dialog is not the only possible caller; any
  // derived object passes, not just direct instances.
  if (object.Derives_From(Qv_Interactor)) {
    Qv_Trace_One_Interactor(object);
  } else {
    std::cerr << "** Object " << object << " is not an Interactor" << std::endl;
  }
}
