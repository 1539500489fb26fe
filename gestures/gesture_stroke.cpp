/*
 * Does the work on the stroke's data for the interactor's state methods: it appends points,
 * recognizes the finished stroke and finds the command for its name. Everything passes through the
 * interactor's slots. Adding fills POINT_LIST, recognition reads that and writes VALUE and the
 * numbers, and the choice reads VALUE and ITEMS, so the three must run in this order.
 */
#include "gestures/gesture_stroke.h"

#include <cstring>
#include <iostream>

#include "gestures/feature_vector.h"
#include "gestures/gesture_classifier.h"
#include "gestures/gesture_slot_keys.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/point_in.h"
#include "graphics/core/slot_reading.h"
#include "interactors/core/do_methods.h"
#include "interactors/core/inter_trace.h"
#include "interactors/core/interactor_slot_keys.h"
#include "values_objects/lists/point_list.h"
#include "values_objects/values/shared_string.h"
#include "values_objects/lists/value_list.h"

namespace {

Qv_Object Command_Of(const Qv_Object& interactor) { return Qv_Quiet_Object(interactor, COMMAND); }

double Quiet_Double(const Qv_Object& object, Qv_Slot_Key key) {
  return static_cast<double>(Qv_Quiet_Slot(object, key));
}

bool Accepted(const Qv_Object& interactor, const Qv_String& name, double probability,
              double distance) {
  // Without a classifier the name is never set, so such a stroke ends here whatever the limits
  // are.
  if (!Qv_Handle_Is_Set(name) || name.Text()[0] == '\0') return false;
  if (probability < Quiet_Double(interactor, MIN_NONAMBIGUITY_PROB)) return false;
  const double max_distance = Quiet_Double(interactor, MAX_DIST_TO_MEAN);
  // Both limits are inclusive: a least probability of 0.9 lets 0.9 pass and stops 0.89, and a
  // greatest distance of 20 lets 20 pass.
  return max_distance <= 0 || distance <= max_distance;
}

void Set_Measurements(const Qv_Object& interactor, const Qv_Feature_Vector& stroke) {
  auto whole = [](double v) { return static_cast<int>(v); };  // truncated toward zero
  interactor.Set(START_X, whole(stroke.Start_X())).Set(START_Y, whole(stroke.Start_Y()));
  interactor.Set(INITIAL_SIN, stroke.Initial_Sin()).Set(INITIAL_COS, stroke.Initial_Cos());
  interactor.Set(DX2, whole(stroke.Dx2())).Set(DY2, whole(stroke.Dy2()));
  interactor.Set(MAGSQ2, stroke.Magsq2());
  interactor.Set(END_X, whole(stroke.End_X())).Set(END_Y, whole(stroke.End_Y()));
  interactor.Set(MIN_X, whole(stroke.Min_X())).Set(MAX_X, whole(stroke.Max_X()));
  interactor.Set(MIN_Y, whole(stroke.Min_Y())).Set(MAX_Y, whole(stroke.Max_Y()));
  interactor.Set(TOTAL_LENGTH, stroke.Total_Length()).Set(TOTAL_ANGLE, stroke.Total_Angle());
  interactor.Set(ABS_ANGLE, stroke.Abs_Angle()).Set(SHARPNESS, stroke.Sharpness());
}

bool Label_Is(const Qv_Object& command, const char* name) {
  const Qv_Value& label = Qv_Quiet_Slot(command, LABEL);
  // The type is tested before the conversion, so a label that is no string simply does not match.
  // The comparison is exact, including upper and lower case.
  return label.Type() == Qv_STRING_ID && std::strcmp(Qv_String(label).Text(), name) == 0;
}

}  // namespace

void Qv_Gesture_Add_Point(const Qv_Object& interactor, int x, int y, const Qv_Object& window,
                          const Qv_Input_Char& character) {
  Qv_Point_List points(Qv_Quiet_Slot(interactor, POINT_LIST));
  const Qv_Object owner = Qv_Quiet_Object(interactor, OWNER);
  // Points are kept in the owner's coordinates; x and y are this function's own copies, so the
  // caller's event stays as it was.
  if (window != owner) Qv_Convert_Coordinates(window, x, y, owner, x, y);
  points.Add(static_cast<float>(x), static_cast<float>(y));
  interactor.Set(POINT_LIST, points);
  if (Qv_Trace_Is_On_For(interactor)) std::cout << x << " " << y << "\n";
  // Runs after the list is stored, because the interim do copies POINT_LIST from the interactor
  // into the feedback.
  Qv_Inter_Run_Do_Slot(interactor, Command_Of(interactor), INTERIM_DO_METHOD, x, y, window,
                       character, Qv_Object(), Qv_No_Location);
}

void Qv_Gesture_Recognize(const Qv_Object& interactor) {
  const Qv_Feature_Vector stroke{Qv_Point_List(Qv_Quiet_Slot(interactor, POINT_LIST))};
  // These two values are what the slots report when there is no classifier.
  double probability = 1.0;
  double distance = 0.0;
  Qv_String name;
  const Qv_Value& classifier_value = Qv_Quiet_Slot(interactor, CLASSIFIER);
  if (classifier_value.Is_Nonzero()) {
    const Qv_Gesture_Classifier classifier(classifier_value);
    name = classifier.Classify(stroke, &probability, &distance);
  }
  if (Accepted(interactor, name, probability, distance)) {
    interactor.Set(VALUE, name);
  } else {
    // Wipes out the name of the stroke before; left in place, it would make
    // Qv_Gesture_Chosen_Command pick that stroke's command again.
    interactor.Set(VALUE, Qv_No_Value);
  }
  // Done for rejected strokes too, since the fallback COMMAND may also work from the box or the
  // end points.
  Set_Measurements(interactor, stroke);
  interactor.Set(NONAMBIGUITY_PROB, probability).Set(DIST_TO_MEAN, distance);
}

Qv_Object Qv_Gesture_Chosen_Command(const Qv_Object& interactor) {
  const Qv_Value& items = Qv_Quiet_Slot(interactor, ITEMS);
  const Qv_Value& value = Qv_Quiet_Slot(interactor, VALUE);
  if (Qv_Value_List::Is_List(items) && value.Type() == Qv_STRING_ID) {
    const Qv_String name(value);
    const Qv_Value_List list(items);
    for (int i = 0; i < list.Length(); ++i) {
      const Qv_Value& entry = list.Get_Nth(i);
      if (!Qv_Object::Value_Is_Object(entry)) continue;
      const Qv_Object command(entry);
      // The first active match wins. An inactive one does not end the search, so a later entry
      // with the same label can take its place.
      if (command.Valid() && Label_Is(command, name.Text()) && Qv_Quiet_Bool(command, ACTIVE)) {
        return command;
      }
    }
  }
  // Reached when the stroke was rejected, when ITEMS is no list and when no active entry bears the
  // name.
  return Command_Of(interactor);
}
