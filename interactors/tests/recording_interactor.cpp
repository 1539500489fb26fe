/*
 * Builds interactors whose state methods write a line to a shared log and store a state number in
 * the interactor, so that a test can drive one and then read both back. Recording_Interactor fills
 * in the slots and points the method slots at the wrappers below; the functions behind them go
 * through Log and, apart from the running one, end in Set_State. The log is a single vector for
 * the whole process and nothing here empties it, so a caller that wants only its own lines must
 * clear it first.
 */
#include "interactors/tests/recording_interactor.h"

#include "interactors/core/interactor_slot_keys.h"
#include "interactors/core/interactor_types.h"
#include "values_objects/objects/object_forward.h"
#include "windows_layer/input/input_char.h"

namespace interactor_tests {

namespace {

constexpr int create_or_set = Qv_Set_May_Create | Qv_Set_May_Exist;

void Log(const Qv_Object& interactor, const std::string& what, const Qv_Object& object) {
  std::string line = std::string(interactor.Get_Name()) + " " + what;
  if (object.Valid()) line += std::string(" over ") + object.Get_Name();
  State_Log().push_back(line);
}

void Set_State(const Qv_Object& interactor, int state) {
  interactor.Set(INTERNAL_CURRENT_STATE, state, create_or_set);
}

void start(Qv_Object interactor, Qv_Object object, Qv_Object, const Qv_Input_Event&) {
  Log(interactor, "start", object);
  // An interactor fresh from Recording_Interactor is CONTINUOUS and goes to 1; with the slot set
  // to false it stays at 0 and can start again without a stop.
  Set_State(interactor, static_cast<bool>(interactor.Get(CONTINUOUS)) ? 1 : 0);
}
void running(Qv_Object interactor, Qv_Object object, Qv_Object, const Qv_Input_Event&) {
  Log(interactor, "running", object);
}
void outside(Qv_Object interactor, Qv_Object object, Qv_Object, const Qv_Input_Event&) {
  Log(interactor, "outside", object);
  Set_State(interactor, 2);
}
void back_inside(Qv_Object interactor, Qv_Object object, Qv_Object, const Qv_Input_Event&) {
  Log(interactor, "back inside", object);
  Set_State(interactor, 1);
}
void stop(Qv_Object interactor, Qv_Object object, Qv_Object, const Qv_Input_Event&) {
  Log(interactor, "stop", object);
  Set_State(interactor, 0);
}
void abort(Qv_Object interactor, Qv_Object object, Qv_Object, const Qv_Input_Event&) {
  Log(interactor, "abort", object);
  Set_State(interactor, 3);
}
void outside_stop(Qv_Object interactor, Qv_Object object, Qv_Object window,
                  const Qv_Input_Event& event) {
  Log(interactor, "outside stop", object);
  // The direct call makes one outside stop log two lines, "outside stop" and then "abort", and
  // leaves state 3. It doesn't look at the interactor's abort slot, so another method put there is
  // not used on this path.
  abort(interactor, object, window, event);
}

Qv_Object left_half(Qv_Object, Qv_Object owner, Qv_Object, int x, int) {
  // The bound is exclusive: x 99 gives the owner, x 100 a null object. The y coordinate plays no
  // part.
  return x < 100 ? owner : Qv_Object();
}

using State_Method = Qv_Registered_Method<Qv_Inter_Internal_Method_Type>;
// Interactors are given the addresses of these wrappers, so they live at namespace scope and last
// as long as the process.
State_Method start_wrapper(start, "recording_start");
State_Method running_wrapper(running, "recording_running");
State_Method outside_wrapper(outside, "recording_outside");
State_Method back_inside_wrapper(back_inside, "recording_back_inside");
State_Method stop_wrapper(stop, "recording_stop");
State_Method outside_stop_wrapper(outside_stop, "recording_outside_stop");
State_Method abort_wrapper(abort, "recording_abort");
Qv_Registered_Method<Qv_Where_Method_Type> left_half_wrapper(left_half, "recording_left_half");

}  // namespace

Qv_Input_Char Test_Char(const char* name) {
  // Building a string compares the text; comparing the two pointers would not. The name must not
  // be null.
  if (std::string(name) == "MOUSE_MOVED") {
    return Qv_Input_Char(Qv_CODE_MOUSE_MOVED, false, false, false, Qv_NO_BUTTON_STATE, 1);
  }
  return Qv_Input_Char(name);
}

Qv_Input_Event Test_Event(const char* name, int x, int y) {
  return Qv_Input_Event{Test_Char(name), x, y, nullptr, 0};
}

std::vector<std::string>& State_Log() {
  // Built on the first call, so the log is ready whatever order the files' globals are set up in.
  static std::vector<std::string> log;
  return log;
}

Qv_Object Recording_Interactor(const char* name, const Qv_Object& owner) {
  Qv_Object interactor = Qv_Root_Object.Create(name);
  interactor.Add(START_WHEN, Qv_Input_Char("LEFT_DOWN").Pack_As_Value())
      .Add(ABORT_WHEN, Qv_Input_Char("CONTROL_g").Pack_As_Value())
      .Add(STOP_WHEN, Qv_Input_Char("ANY_MOUSE_UP").Pack_As_Value())
      .Add(START_WHERE_TEST, true)
      .Add(RUNNING_WHERE_TEST, true)
      .Add(INTERNAL_INTER_START_METHOD, &start_wrapper)
      .Add(INTERNAL_INTER_RUNNING_METHOD, &running_wrapper)
      .Add(INTERNAL_INTER_OUTSIDE_METHOD, &outside_wrapper)
      .Add(INTERNAL_INTER_BACK_INSIDE_METHOD, &back_inside_wrapper)
      .Add(INTERNAL_INTER_STOP_METHOD, &stop_wrapper)
      .Add(INTERNAL_INTER_OUTSIDE_STOP_METHOD, &outside_stop_wrapper)
      .Add(INTERNAL_INTER_ABORT_METHOD, &abort_wrapper)
      .Add(CONTINUOUS, true)
      .Add(ACTIVE, true)
      .Add(RUN_ALSO, false)
      .Add(PRIORITY, 1.0)
      .Add(INTER_BEEP_ON_ABORT, true)
      .Add(INTERNAL_CURRENT_STATE, 0);
  for (Qv_Slot_Key key :
       {WINDOW, START_OBJECT, CURRENT_OBJECT, START_CHAR, FIRST_X, FIRST_Y, INTERIM_X, INTERIM_Y}) {
    interactor.Add(key, 0);
  }
  // Attached last, when all the slots are in place. A null owner leaves the interactor without
  // one.
  if (owner.Valid()) owner.Add_Part(interactor);
  return interactor;
}

void Use_Left_Half_Running_Test(const Qv_Object& interactor) {
  interactor.Set(RUNNING_WHERE_TEST, &left_half_wrapper);
}

int Stored_State(const Qv_Object& interactor) { return interactor.Get(INTERNAL_CURRENT_STATE); }

}  // namespace interactor_tests
