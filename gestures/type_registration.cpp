/*
 * Takes both gesture type ids; the order of the calls sets their numbering.
 */
#include "gestures/type_registration.h"

#include "gestures/feature_vector.h"
#include "gestures/gesture_classifier.h"

void Qv_Register_Gesture_Types() {
  Qv_Feature_Vector::Type_ID();
  Qv_Gesture_Classifier::Type_ID();
}
