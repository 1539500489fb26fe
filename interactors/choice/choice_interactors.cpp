/*
 * Drives a choice from press to release and builds the prototypes whose slots hold this behaviour.
 * The state methods first run the generic method of Qv_Interactor, then move the interim choice
 * with Qv_Choice_Interim_Step or complete the choice. The do-methods react to that: they move the
 * marks and turn the interim choice into VALUE. The two groups share no variables and meet in
 * INTERIM_VALUE and OLD_INTERIM_VALUE, so these slots must be written before a do-method runs. A
 * do-method may destroy the interactor, hence the Valid tests between steps.
 */
#include "interactors/choice/choice_interactors.h"

#include <iostream>

#include "interactors/choice/choice_commands.h"
#include "interactors/choice/choice_value.h"
#include "interactors/commands/inactive_commands.h"
#include "interactors/core/do_methods.h"
#include "interactors/core/inter_trace.h"
#include "interactors/core/interactor_prototype.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/core/interactor_types.h"
#include "interactors/core/where_tests.h"
#include "interactors/placement/inter_location.h"
#include "values_objects/constraints/formula.h"
#include "values_objects/objects/object_forward.h"

Qv_Object Qv_Choice_Interactor;
Qv_Object Qv_One_Shot_Interactor;
Qv_Object Choice_Interactor_Repeat_Same;

namespace {

// With these flags a missing slot reads as zero, so an absent CONTINUOUS or FIRST_ONE_ONLY counts
// as false.
constexpr int missing_as_zero = Qv_Get_Errors_As_Values | Qv_Get_Errors_As_Zero;

void Trace(const Qv_Object& interactor, const char* text) {
  if (Qv_Trace_Is_On_For(interactor)) std::cout << text << std::endl;
}

void Trace(const Qv_Object& interactor, const char* text, const Qv_Object& object) {
  if (Qv_Trace_Is_On_For(interactor)) std::cout << text << object << std::endl;
}

// Runs the generic state method that Qv_Interactor holds in the slot.
void Run_Generic(Qv_Slot_Key key, const Qv_Object& interactor, const Qv_Object& object,
                 const Qv_Object& window, const Qv_Input_Event& event) {
  // The method is taken from Qv_Interactor and not from the interactor at hand, whose slot holds
  // the choice method that is calling; reading it there would recurse without end.
  const Qv_Inter_Internal_Method generic(Qv_Interactor.Get(key));
  generic(interactor, object, window, event);
}

// Read again for each step, so a COMMAND replaced while the interactor runs is used from the next
// step on.
Qv_Object Command_Of(const Qv_Object& interactor) {
  return interactor.Get_Slot_Object(COMMAND, missing_as_zero);
}

bool Sets_Selected(const Qv_Object& interactor) {
  return interactor.Get(CHOICE_SETS_SELECTED, missing_as_zero).Is_Nonzero();
}

void Interim_Step(const Qv_Object& interactor, const Qv_Object& object, const Qv_Object& window,
                  const Qv_Input_Event& event) {
  Qv_Choice_Interim_Step(Command_Of(interactor), object, interactor, event.x, event.y, window,
                         event.input_char);
}

// The choice is complete: the do-methods run and the command is registered.
void Complete(const Qv_Object& interactor, const Qv_Object& object, const Qv_Object& window,
              const Qv_Input_Event& event) {
  // Qv_Choice_Make_Implementation is handed over as a function because the implementation command
  // has to be filled from VALUE and OLD_VALUE, which are new only after choice_do has run.
  Qv_Inter_Do_And_Register(interactor, Command_Of(interactor), event.x, event.y, window,
                           event.input_char, object, Qv_No_Location, Qv_Choice_Make_Implementation);
}

// State methods -----------------------------------------------------------------

void choice_start_method(Qv_Object interactor, Qv_Object object, Qv_Object window,
                         const Qv_Input_Event& event) {
  Trace(interactor, "Choice starting over ", object);
  // Tested before the generic start method, so a refused press neither runs that method nor
  // touches the interim slots.
  if (!Qv_Inter_Allows_Start(object, SELECT_INACTIVE, interactor)) return;
  Run_Generic(INTERNAL_INTER_START_METHOD, interactor, object, window, event);
  if (!interactor.Valid()) return;
  // The start do-method has to come before the first interim step. choice_start_do zeroes the
  // interim slots; if the last run had ended over the same object, Qv_Choice_Interim_Step would
  // otherwise see no change and leave the object unmarked.
  Qv_Inter_Run_Do_Slot(interactor, Command_Of(interactor), START_DO_METHOD, event.x, event.y, window,
                       event.input_char, object, Qv_No_Location);
  if (!interactor.Valid()) return;
  if (interactor.Get(CONTINUOUS, missing_as_zero).Is_Nonzero()) {
    Interim_Step(interactor, object, window, event);
  } else {
    // Without CONTINUOUS no interim step takes place: the object goes straight into INTERIM_VALUE,
    // where choice_do looks for it. INTERIM_DO_METHOD does not run and FIRST_ONE_ONLY is not
    // consulted on this path.
    interactor.Set(INTERIM_VALUE, object);
    Complete(interactor, object, window, event);
  }
}

void choice_running_method(Qv_Object interactor, Qv_Object object, Qv_Object window,
                           const Qv_Input_Event& event) {
  Trace(interactor, "Choice running over ", object);
  Run_Generic(INTERNAL_INTER_RUNNING_METHOD, interactor, object, window, event);
  // The generic method may have destroyed the interactor, and its slots cannot be read after that.
  if (interactor.Valid()) Interim_Step(interactor, object, window, event);
}

void choice_outside_method(Qv_Object interactor, Qv_Object object, Qv_Object window,
                           const Qv_Input_Event& event) {
  Trace(interactor, "Choice Outside");
  Run_Generic(INTERNAL_INTER_OUTSIDE_METHOD, interactor, object, window, event);
  // Outside, the null object becomes the interim choice whatever object was passed in, so the last
  // highlighted object loses its INTERIM_SELECTED mark.
  if (interactor.Valid()) Interim_Step(interactor, Qv_Object(), window, event);
}

void choice_back_inside_method(Qv_Object interactor, Qv_Object object, Qv_Object window,
                               const Qv_Input_Event& event) {
  Trace(interactor, "Choice back inside over ", object);
  Run_Generic(INTERNAL_INTER_BACK_INSIDE_METHOD, interactor, object, window, event);
  if (interactor.Valid()) Interim_Step(interactor, object, window, event);
}

void choice_stop_method(Qv_Object interactor, Qv_Object object, Qv_Object window,
                        const Qv_Input_Event& event) {
  Trace(interactor, "Choice stopping over ", object);
  Run_Generic(INTERNAL_INTER_STOP_METHOD, interactor, object, window, event);
  if (!interactor.Valid()) return;
  // The release may come over another object than the last running event did. This step brings
  // INTERIM_VALUE up to date before Complete reads it through choice_do; when nothing has changed
  // it does nothing.
  Interim_Step(interactor, object, window, event);
  if (interactor.Valid()) Complete(interactor, object, window, event);
}

void choice_abort_method(Qv_Object interactor, Qv_Object object, Qv_Object window,
                         const Qv_Input_Event& event) {
  Trace(interactor, "Choice Aborting");
  Run_Generic(INTERNAL_INTER_ABORT_METHOD, interactor, object, window, event);
  if (!interactor.Valid()) return;
  // Only the abort do-methods run here. VALUE and OLD_VALUE keep what they held before the press,
  // and nothing is registered for undo.
  Qv_Inter_Run_Do_Slot(interactor, Command_Of(interactor), ABORT_DO_METHOD, event.x, event.y, window,
                       event.input_char, object, Qv_No_Location);
}

// Do-methods (self is the interactor) --------------------------------------------

void choice_start_do(Qv_Object interactor) {
  // Zero in both slots means no interim choice yet, so the first object of a new run always counts
  // as a change.
  interactor.Set(OLD_INTERIM_VALUE, 0).Set(INTERIM_VALUE, 0);
}

// Moves the highlight by one step. Going from object A to object B, OLD_INTERIM_VALUE is A and
// INTERIM_VALUE is B, so A is unmarked and then B marked. On the first step the old slot is zero,
// and Qv_Choice_Mark skips the null object it gives.
void choice_interim_do(Qv_Object interactor) {
  if (!Sets_Selected(interactor)) return;
  Qv_Choice_Mark(Qv_Object_In(interactor, OLD_INTERIM_VALUE, missing_as_zero), INTERIM_SELECTED, false, interactor);
  Qv_Choice_Mark(Qv_Object_In(interactor, INTERIM_VALUE, missing_as_zero), INTERIM_SELECTED, true, interactor);
}

// Unmarks the current interim object and the one before it. The interim slots keep their values;
// the next start zeroes them.
void choice_abort_do(Qv_Object interactor) {
  if (!Sets_Selected(interactor)) return;
  Qv_Choice_Mark(Qv_Object_In(interactor, OLD_INTERIM_VALUE, missing_as_zero), INTERIM_SELECTED, false, interactor);
  Qv_Choice_Mark(Qv_Object_In(interactor, INTERIM_VALUE, missing_as_zero), INTERIM_SELECTED, false, interactor);
}

// Turns the interim choice into the final one. The highlight is removed first, then VALUE and
// OLD_VALUE are computed, and the command gets its values last, when all of them are new.
void choice_do(Qv_Object interactor) {
  const Qv_Object chosen = Qv_Object_In(interactor, INTERIM_VALUE, missing_as_zero);
  const bool sets = Sets_Selected(interactor);
  if (sets) Qv_Choice_Mark(chosen, INTERIM_SELECTED, false, interactor);
  Qv_Choice_Set_Value(interactor, sets);
  // This is the object acted on, which can differ from VALUE: toggling off the chosen object A
  // leaves VALUE null and OBJECT_MODIFIED at A.
  interactor.Set(OBJECT_MODIFIED, chosen);
  Qv_Copy_Values_To_Command(interactor);
}

// The interactor's own START_WHERE_TEST, so that a running choice keeps
// testing the objects it started over.
Qv_Value same_as_start_where_test(const Qv_Object& self) { return self.Get(START_WHERE_TEST); }

// The prototypes' slots are given the addresses of these wrappers, so the wrappers have static
// lifetime and outlast each interactor made from the prototypes.
Qv_Registered_Method<Qv_Inter_Internal_Method_Type> choice_start_method_wrapper(
    choice_start_method, "Qv_Choice_Start_Method");
Qv_Registered_Method<Qv_Inter_Internal_Method_Type> choice_abort_method_wrapper(
    choice_abort_method, "Qv_Choice_Abort_Method");
Qv_Registered_Method<Qv_Inter_Internal_Method_Type> choice_outside_method_wrapper(
    choice_outside_method, "Qv_Choice_Outside_Method");
Qv_Registered_Method<Qv_Inter_Internal_Method_Type> choice_back_inside_method_wrapper(
    choice_back_inside_method, "Qv_Choice_Back_Inside_Method");
Qv_Registered_Method<Qv_Inter_Internal_Method_Type> choice_running_method_wrapper(
    choice_running_method, "Qv_Choice_Running_Method");
Qv_Registered_Method<Qv_Inter_Internal_Method_Type> choice_stop_method_wrapper(
    choice_stop_method, "Qv_Choice_Stop_Method");
Qv_Registered_Method<Qv_Object_Method_Type> choice_start_do_wrapper(choice_start_do,
                                                                    "Qv_Choice_Start_Do");
Qv_Registered_Method<Qv_Object_Method_Type> choice_interim_do_wrapper(choice_interim_do,
                                                                      "Qv_Choice_Interim_Do");
Qv_Registered_Method<Qv_Object_Method_Type> choice_abort_do_wrapper(choice_abort_do,
                                                                    "Qv_Choice_Abort_Do");
Qv_Registered_Method<Qv_Object_Method_Type> choice_do_wrapper(choice_do, "Qv_Choice_Do");
Qv_Formula Same_As_Start_Where_Test(same_as_start_where_test, "same_as_start_where_test");

// Renames a part that the owner already has, so it can be called only after the part was added or
// came with Create.
void Label_Part(const Qv_Object& owner, Qv_Slot_Key key, const char* label, const char* name) {
  const Qv_Object part = owner.Get_Slot_Object(key);
  part.Set(LABEL, label);
  part.Set_Name(name);
}

// Set replaces slots known from Qv_Interactor, while Add brings in the ones that choices
// introduce. Interactors created from this prototype inherit both kinds, which is why the one-shot
// and repeat-same prototypes need so few lines.
void Make_Choice_Interactor() {
  Qv_Choice_Interactor = Qv_Interactor.Create("Qv_Choice_Interactor");
  const Qv_Object& c = Qv_Choice_Interactor;
  c.Set(INTERNAL_INTER_START_METHOD, &choice_start_method_wrapper)
      .Set(INTERNAL_INTER_ABORT_METHOD, &choice_abort_method_wrapper)
      .Set(INTERNAL_INTER_OUTSIDE_METHOD, &choice_outside_method_wrapper)
      .Set(INTERNAL_INTER_BACK_INSIDE_METHOD, &choice_back_inside_method_wrapper)
      .Set(INTERNAL_INTER_RUNNING_METHOD, &choice_running_method_wrapper)
      .Set(INTERNAL_INTER_STOP_METHOD, &choice_stop_method_wrapper)
      .Set(START_DO_METHOD, &choice_start_do_wrapper)
      .Set(INTERIM_DO_METHOD, &choice_interim_do_wrapper)
      .Set(ABORT_DO_METHOD, &choice_abort_do_wrapper)
      .Set(DO_METHOD, &choice_do_wrapper)
      .Add(FIRST_ONE_ONLY, false)
      .Set(RUNNING_WHERE_TEST, Same_As_Start_Where_Test.Make_Constraint())
      .Add(HOW_SET, static_cast<Qv_Value>(Qv_Enum_Holder<Qv_Choice_How_Set_Type>(Qv_CHOICE_TOGGLE)))
      .Add(CHOICE_SETS_SELECTED, true);
  // Choice_Internal_Command must exist by now; Qv_Set_Up_Choice_Interactors therefore makes the
  // commands first.
  c.Add_Part(IMPLEMENTATION_COMMAND, Choice_Internal_Command.Create());
  Label_Part(c, COMMAND, "Choice", "Qv_Command_in_Choice");
}

void Make_One_Shot_Interactor() {
  Qv_One_Shot_Interactor = Qv_Choice_Interactor.Create("Qv_One_Shot_Interactor");
  // CONTINUOUS false is what sends choice_start_method down its immediate branch; the state
  // methods themselves are the inherited ones.
  Qv_One_Shot_Interactor.Set(START_WHERE_TEST, Qv_Inter_In.Get_Wrapper()).Set(CONTINUOUS, false);
  Label_Part(Qv_One_Shot_Interactor, COMMAND, "One_Shot", "Qv_Command_in_One_Shot");
  Label_Part(Qv_One_Shot_Interactor, IMPLEMENTATION_COMMAND, "One_Shot", "One_Shot_Internal_Command");
}

void Make_Repeat_Same_Interactor() {
  Choice_Interactor_Repeat_Same = Qv_Choice_Interactor.Create("Choice_Interactor_Repeat_Same");
  // Only the repeat on new objects differs. Undo, selective undo and repeat same still come from
  // Choice_Internal_Command.
  Choice_Interactor_Repeat_Same.Get_Slot_Object(IMPLEMENTATION_COMMAND)
      .Set(SELECTIVE_REPEAT_ON_NEW_METHOD, Qv_Choice_Command_Repeat_New_As_Same.Get_Wrapper());
}

}  // namespace

void Qv_Set_Up_Choice_Interactors() {
  Qv_Create_Choice_Commands();
  Make_Choice_Interactor();
  Make_One_Shot_Interactor();
  Make_Repeat_Same_Interactor();
}

void Qv_Clean_Up_Choice_Interactors() {
  // Instances come before the prototypes they were created from: the two derived interactors, then
  // the choice, then the commands. The Valid test covers a prototype that was never made or is
  // already gone, so a second call does no harm.
  for (Qv_Object* prototype : {&Choice_Interactor_Repeat_Same, &Qv_One_Shot_Interactor,
                               &Qv_Choice_Interactor, &Choice_Internal_Command, &Qv_Choice_Command}) {
    if (prototype->Valid()) prototype->Destroy();
    *prototype = Qv_Object();
  }
}

void Qv_Choice_Interim_Step(const Qv_Object& command, const Qv_Object& object,
                            const Qv_Object& interactor, int x, int y, const Qv_Object& window,
                            Qv_Input_Char character) {
  Qv_Object interim = object;
  // Another object than START_OBJECT is turned into the null object and not merely ignored, so
  // sliding off the start object removes the highlight and sliding back restores it.
  if (interactor.Get(FIRST_ONE_ONLY, missing_as_zero).Is_Nonzero() &&
      interim != Qv_Object_In(interactor, START_OBJECT, missing_as_zero)) {
    interim = Qv_Object();
  }
  const Qv_Value previous = interactor.Get(INTERIM_VALUE, missing_as_zero);
  // Keeps the interim do-methods from running on each pointer movement. Starting from zero, a step
  // over A stores old 0 and new A and runs them; a second step over A returns here; a step outside
  // stores old A and new null and runs them again.
  if (Qv_Object(previous) == interim) return;
  interactor.Set(OLD_INTERIM_VALUE, previous).Set(INTERIM_VALUE, interim);
  Qv_Inter_Run_Do_Slot(interactor, command, INTERIM_DO_METHOD, x, y, window, character, interim,
                       Qv_No_Location);
}
