/*
 * Ties the animation slot keys to their names in one pass and keeps no state of its own. A key
 * added to the header needs a line here as well to get its name.
 */
#include "interactors/animation/animation_slot_keys.h"

void Qv_Register_Animation_Slot_Names() {
  Qv_Register_Slot_Key(ANIMATION_METHOD, "ANIMATION_METHOD");
  Qv_Register_Slot_Key(REPEAT_DELAY, "REPEAT_DELAY");
  Qv_Register_Slot_Key(ELAPSED_TIME, "ELAPSED_TIME");
  Qv_Register_Slot_Key(SLOT_TO_ANIMATE, "SLOT_TO_ANIMATE");
  Qv_Register_Slot_Key(TIME_FOR_ANIMATION, "TIME_FOR_ANIMATION");
  Qv_Register_Slot_Key(VALUES_FOR_SLOT_TO_ANIMATE, "VALUES_FOR_SLOT_TO_ANIMATE");
  Qv_Register_Slot_Key(INDICES_FOR_VALUES_FOR_SLOT_TO_ANIMATE,
                       "INDICES_FOR_VALUES_FOR_SLOT_TO_ANIMATE");
  Qv_Register_Slot_Key(CURRENT_DIRECTION, "CURRENT_DIRECTION");
  Qv_Register_Slot_Key(ANIMATE_END_ACTION, "ANIMATE_END_ACTION");
  Qv_Register_Slot_Key(ANIMATE_END_METHOD, "ANIMATE_END_METHOD");
  // The registered name differs from the constant: INTERNAL_ is dropped and tildes enclose the
  // rest.
  Qv_Register_Slot_Key(INTERNAL_Qv_ANIMATE_FORWARD, "~Qv_ANIMATE_FORWARD~");
}
