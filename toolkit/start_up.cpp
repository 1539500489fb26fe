/*
 * Brings the toolkit's layers up and down in a fixed order. Start-up registers the type ids of the
 * layers and the slot-key support before the first set-up call, and invokes the graphics demon
 * queue once the set-up calls are done. Shut-down is not the mirror image: graphics is cleaned up
 * right after the inspector, ahead of gestures, widgets, interactors and animators.
 */
#include "toolkit/start_up.h"

#include "animation/animation_types.h"
#include "animation/set_up.h"
#include "gestures/gesture_set_up.h"
#include "gestures/type_registration.h"
#include "graphics/core/core_prototypes.h"
#include "graphics/core/method_types.h"
#include "graphics/set_up.h"
#include "inspector/inspector_set_up.h"
#include "interactors/core/interactor_types.h"
#include "interactors/set_up.h"
#include "values_objects/objects/object.h"
#include "values_objects/objects/slot_key.h"
#include "values_objects/type_registration.h"
#include "widgets/foundation/widget_set_up.h"
#include "widgets/foundation/widget_types.h"
#include "windows_layer/type_registration.h"

void Qv_Start_Up() {
  Qv_Register_Values_Objects_Types();
  Qv_Register_Windows_Layer_Types();
  Qv_Register_Graphics_Types();
  Qv_Register_Interactor_Types();
  Qv_Register_Animation_Types();
  Qv_Register_Widget_Types();
  Qv_Register_Gesture_Types();
  Qv_Register_Slot_Key_Support();
  Qv_Set_Up_Graphics();
  Qv_Set_Up_Interactors();
  Qv_Set_Up_Animators();
  Qv_Set_Up_Widgets();
  Qv_Set_Up_Gesture_Interactor();
  Qv_Set_Up_Inspector();
  Qv_Graphics_Demon_Queue.Invoke();
}

void Qv_Shut_Down() {
  Qv_Clean_Up_Inspector();
  Qv_Clean_Up_Graphics();
  Qv_Clean_Up_Gesture_Interactor();
  Qv_Clean_Up_Widgets();
  Qv_Clean_Up_Interactors();
  Qv_Clean_Up_Animators();
  // Comes last because it takes the remaining objects with it, which the clean-ups above may still
  // use.
  Qv_Root_Object.Destroy();
}
