// The interactor state machine: what one input event does to one interactor.
// The state in ~CURRENT_STATE~ (waiting, running inside, running outside,
// aborted, ignoring), the when-slots START_WHEN, STOP_WHEN and ABORT_WHEN
// matched against the event, and the where-tests decide which of the seven
// state methods runs. Everything is re-read from slots at each event, because
// a state method may run nested event steps before it returns.
#pragma once

#include "values_objects/objects/object.h"
#include "values_objects/objects/slot_key.h"
#include "values_objects/values/value.h"
#include "windows_layer/input/input_char.h"
#include "windows_layer/input/input_event.h"

// Offers the event of the window to the interactor; true when the
// interactor used it. A press matching a click or drag START_WHEN parks the
// start (see deferred_starts.h) and is not used. An illegal state stops the
// program.
bool Qv_Interactor_Go(const Qv_Object& interactor, const Qv_Input_Event& event,
                      const Qv_Object& window);

// Calls the state method (a Qv_Inter_Internal_Method) held in the slot; an
// empty slot reaches the invalid-method procedure, which stops the program.
void Qv_Call_Inter_State_Method(const Qv_Object& interactor, Qv_Slot_Key key,
                                const Qv_Object& object, const Qv_Object& window,
                                const Qv_Input_Event& event);

// Records a start in the interactor: WINDOW, START_OBJECT, CURRENT_OBJECT,
// START_CHAR and both the first and the interim point.
void Qv_Record_Inter_Start(const Qv_Object& interactor, const Qv_Object& window,
                           const Qv_Object& object, const Qv_Input_Event& event);

// Whether the character matches the when-slot, which holds a value (see
// Qv_Match_When_Value) or a list of them (any one matching).
// `click_drag_pattern` receives the click or drag pattern that matched
// through its press, or code 0.
bool Qv_Match_When_Slot(const Qv_Object& interactor, const Qv_Object& window,
                        const Qv_Input_Char& character, Qv_Slot_Key key,
                        Qv_Input_Char& click_drag_pattern);

// One when-value: no value and zero never match, a number or a boolean
// matches when nonzero, an input character (or a string naming one, which
// is stored back into the slot when key is not 0) by pattern, an event
// method by its answer. Any other value stops the program.
bool Qv_Match_When_Value(const Qv_Object& interactor, const Qv_Object& window,
                         const Qv_Input_Char& character, Qv_Slot_Key key, const Qv_Value& value,
                         Qv_Input_Char& click_drag_pattern);

// Whether a click or drag pattern matches the event as the press of its button.
bool Qv_Click_Drag_Match(const Qv_Object& interactor, const Qv_Input_Char& pattern,
                         const Qv_Input_Char& character);
