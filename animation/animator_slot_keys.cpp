/*
 * Hands a fixed table of keys and names to Qv_Register_Slot_Key, one call for each pair in table
 * order.
 */
#include "animation/animator_slot_keys.h"

#include "interactors/core/interactor_slot_keys.h"

void Qv_Register_Animator_Slot_Names() {
  // Registered in this order, which is not the order of the numbers.
  const struct {
    // A key gets its name only through an entry here; a constant added to the header alone stays
    // without one.
    Qv_Slot_Key key;
    // Not always the constant's spelling: a key that starts with INTERNAL_ drops that prefix and
    // stands between tildes, as INTERNAL_RUNNING does with "~RUNNING~".
    const char* name;
  } names[] = {
      {ANIM_UPDATE_METHOD, "ANIM_UPDATE_METHOD"},
      {INTERRUPT_METHOD, "INTERRUPT_METHOD"},
      {ANIM_CONSTRAINT, "ANIM_CONSTRAINT"},
      {INTERNAL_RUNNING, "~RUNNING~"},
      {PATH_LENGTH, "PATH_LENGTH"},
      {VALUES, "VALUES"},
      {CURRENT_PHASE, "CURRENT_PHASE"},
      {INTERRUPTIBLE, "INTERRUPTIBLE"},
      {SUB_ANIMATOR, "SUB_ANIMATOR"},
      {VELOCITY, "VELOCITY"},
      {CURRENT_VELOCITY, "CURRENT_VELOCITY"},
      {DURATION, "DURATION"},
      {CURRENT_DURATION, "CURRENT_DURATION"},
      {INTERNAL_TIMING_MODE, "~TIMING_MODE~"},
      {MIN_REPEAT_DELAY, "MIN_REPEAT_DELAY"},
      {TIMING_FUNCTION, "TIMING_FUNCTION"},
      {PATH_FUNCTION, "PATH_FUNCTION"},
      {INITIAL_DELAY, "INITIAL_DELAY"},
      {SHARPNESS_1, "SHARPNESS_1"},
      {SHARPNESS_2, "SHARPNESS_2"},
      {RGB_COLOR, "RGB_COLOR"},
      {WINDUP_DELAY, "WINDUP_DELAY"},
      {WINDUP_AMOUNT, "WINDUP_AMOUNT"},
      {WIGGLE_DELAY, "WIGGLE_DELAY"},
      {WIGGLE_AMOUNT, "WIGGLE_AMOUNT"},
      {WIGGLES, "WIGGLES"},
      {INTERNAL_EXAGGERATOR_STATE, "~EXAGGERATOR_STATE~"},
      {VISIBLE_LOCATION, "VISIBLE_LOCATION"},
      {INVISIBLE_LOCATION, "INVISIBLE_LOCATION"},
      {INTERNAL_POINT_VALUE_1, "~POINT_VALUE_1~"},
      {INTERNAL_POINT_VALUE_2, "~POINT_VALUE_2~"},
      {INTERNAL_CURRENT_PATH, "~CURRENT_PATH~"},
      {LIST_OF_VALUES, "LIST_OF_VALUES"},
  };
  // The table is gone after the return, but the names are string literals and last as long as the
  // program.
  for (const auto& entry : names) Qv_Register_Slot_Key(entry.key, entry.name);
}
