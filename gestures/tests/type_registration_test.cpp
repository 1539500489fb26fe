#include "gestures/type_registration.h"

#include <gtest/gtest.h>

#include <string>

#include "gestures/feature_vector.h"
#include "gestures/gesture_classifier.h"
#include "values_objects/values/id_tag.h"
#include "values_objects/values/type_names.h"

namespace {

// The start-up has run: the gesture layer took its two ids one after the
// other, as counted wrappers under their class names.
TEST(Gesture_Types, TheStartUpRegistersBothWrapperTypesInOrder) {
  const Qv_ID_Tag features = Qv_Feature_Vector::Type_ID();
  const Qv_ID_Tag classifier = Qv_Gesture_Classifier::Type_ID();
  EXPECT_EQ(classifier, features + 1);
  EXPECT_EQ(features & ~Qv_NUMBER_MASK, Qv_COUNTED_WRAPPER);
  EXPECT_EQ(classifier & ~Qv_NUMBER_MASK, Qv_COUNTED_WRAPPER);
  EXPECT_EQ(std::string(Qv_Find_Type_Name(features)), "Qv_Feature_Vector");
  EXPECT_EQ(std::string(Qv_Find_Type_Name(classifier)), "Qv_Gesture_Classifier");
  Qv_Register_Gesture_Types();
  EXPECT_EQ(Qv_Feature_Vector::Type_ID(), features);
}

}  // namespace
