/*
 * Brings the gesture layer up in order, slot names before the prototypes that use them, and lets
 * its handles go.
 */
#include "gestures/gesture_set_up.h"

#include "gestures/gesture_commands.h"
#include "gestures/gesture_interactor.h"
#include "gestures/gesture_slot_keys.h"

void Qv_Set_Up_Gesture_Interactor() {
  Qv_Register_Gesture_Slot_Names();
  Qv_Create_Gesture_Interactor();
  Qv_Create_Gesture_Commands();
}

void Qv_Clean_Up_Gesture_Interactor() {
  Qv_Release_Gesture_Interactor();
  Qv_Release_Gesture_Commands();
}
