/*
 * Gives the gesture layer's slot keys their printable names, one registration for each key, and is
 * run before the prototypes that carry these slots are made.
 */
#include "gestures/gesture_slot_keys.h"

void Qv_Register_Gesture_Slot_Names() {
  // A key added to the header needs a line here as well; otherwise it has no registered name, as
  // is the case with GESTURE_IMPLEMENTATION_COMMAND.
  Qv_Register_Slot_Key(CLASSIFIER, "CLASSIFIER");
  Qv_Register_Slot_Key(MIN_NONAMBIGUITY_PROB, "MIN_NONAMBIGUITY_PROB");
  Qv_Register_Slot_Key(MAX_DIST_TO_MEAN, "MAX_DIST_TO_MEAN");
  Qv_Register_Slot_Key(START_X, "START_X");
  Qv_Register_Slot_Key(START_Y, "START_Y");
  Qv_Register_Slot_Key(INITIAL_SIN, "INITIAL_SIN");
  Qv_Register_Slot_Key(INITIAL_COS, "INITIAL_COS");
  Qv_Register_Slot_Key(DX2, "DX2");
  Qv_Register_Slot_Key(DY2, "DY2");
  Qv_Register_Slot_Key(MAGSQ2, "MAGSQ2");
  Qv_Register_Slot_Key(END_X, "END_X");
  Qv_Register_Slot_Key(END_Y, "END_Y");
  Qv_Register_Slot_Key(MIN_X, "MIN_X");
  Qv_Register_Slot_Key(MAX_X, "MAX_X");
  Qv_Register_Slot_Key(MIN_Y, "MIN_Y");
  Qv_Register_Slot_Key(MAX_Y, "MAX_Y");
  Qv_Register_Slot_Key(TOTAL_LENGTH, "TOTAL_LENGTH");
  Qv_Register_Slot_Key(TOTAL_ANGLE, "TOTAL_ANGLE");
  Qv_Register_Slot_Key(ABS_ANGLE, "ABS_ANGLE");
  Qv_Register_Slot_Key(SHARPNESS, "SHARPNESS");
  Qv_Register_Slot_Key(NONAMBIGUITY_PROB, "NONAMBIGUITY_PROB");
  Qv_Register_Slot_Key(DIST_TO_MEAN, "DIST_TO_MEAN");
}
