// The gesture drawing pad: a window in which strokes drawn with the left
// button become shapes. A classifier trained at start from generated strokes
// of ten gesture templates names each stroke: a square (either way round)
// makes a rectangle from the stroke's box, a straight stroke right or down a
// line from its start to its end, a circle (a lasso) selects the shapes under
// its box, and anything else, or a stroke the classifier is not sure of,
// prints "** Unrecognized Gesture" and beeps. A polyline follows the stroke
// while the button is held. Closing the window ends the program.
//
// With the argument --scripted (on the headless host) the program draws a
// square, a line, a lasso and a scribble itself, checks what each did,
// closes its window and exits with 0 when every check held.
#include <algorithm>
#include <cstring>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "gestures/classifier_trainer.h"
#include "gestures/feature_vector.h"
#include "gestures/gesture_commands.h"
#include "gestures/gesture_interactor.h"
#include "gestures/gesture_slot_keys.h"
#include "gestures/testing/stroke_templates.h"
#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/groups/aggregates.h"
#include "graphics/loop/main_loop.h"
#include "graphics/shapes/polygon.h"
#include "graphics/shapes/standard_shapes.h"
#include "graphics/window/window_update.h"
#include "windows_layer/testing/windows_test.h"
#include "interactors/commands/command.h"
#include "interactors/commands/undo_handlers.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/core/interactor_types.h"
#include "interactors/placement/inter_location.h"
#include "toolkit/start_up.h"
#include "values_objects/lists/point_list.h"
#include "values_objects/lists/value_list.h"
#include "values_objects/objects/object.h"
#include "values_objects/values/method_wrapper.h"
#include "values_objects/values/shared_string.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "windows_layer/drawonable/drawonable.h"

namespace {

constexpr int create_or_set = Qv_Set_May_Create | Qv_Set_May_Exist;

// The limits usually taken for this kind of classifier: a probability of at
// least 0.95, and a distance of at most half the square of the 11 features.
constexpr double least_probability = 0.95;
constexpr double greatest_distance = 0.5 * 11 * 11;

// The group of drawn shapes, which the lasso selects from.
Qv_Object drawing;
// The pad's gesture interactor.
Qv_Object gestures;
// Stands in for a selection widget: the lasso's command sets its VALUE to
// the shapes selected.
Qv_Object selection;

Qv_Gesture_Classifier Trained_Classifier() {
  Qv_Stroke_Templates templates(1);
  Qv_Gesture_Trainer trainer;
  for (int round = 0; round < 20; ++round) {
    for (size_t t = 0; t < Qv_Stroke_Templates::Names().size(); ++t) {
      const Qv_Template_Stroke stroke = templates.Stroke(t);
      trainer.Add_Example(stroke.name, Qv_Feature_Vector(Qv_Stroke_Templates::Point_List_Of(stroke)));
    }
  }
  const Qv_Gesture_Training training = trainer.Train();
  if (!training.message.empty()) std::cout << training.message << std::endl;
  return training.classifier;
}

// Makes a rectangle, or a line for a line location, in the drawing.
Qv_Object create_shape(Qv_Object, const Qv_Inter_Location& location, Qv_Object) {
  bool as_line = false;
  Qv_Object reference;
  int a = 0, b = 0, c = 0, d = 0;
  location.Get_Location(as_line, reference, a, b, c, d);
  Qv_Object shape;
  if (as_line) {
    shape = Qv_Line.Create();
    shape.Set(X1, a).Set(Y1, b).Set(X2, c).Set(Y2, d);
    std::cout << "created a line from (" << a << ", " << b << ") to (" << c << ", " << d << ")"
              << std::endl;
  } else {
    shape = Qv_Rectangle.Create();
    shape.Set(LEFT, a).Set(TOP, b).Set(WIDTH, c).Set(HEIGHT, d);
    std::cout << "created a rectangle at (" << a << ", " << b << ") of " << c << " by " << d
              << std::endl;
  }
  drawing.Add_Part(shape);
  return shape;
}
const Qv_Registered_Method<Qv_Create_New_Object_Method_Type> create_shape_wrapper(
    create_shape, "drawing_pad_create_shape");

int Selected_Count() {
  const Qv_Value& value = selection.Get(VALUE);
  return Qv_Value_List::Is_List(value) ? Qv_Value_List(value).Length() : 0;
}

// The lasso's command: the select command's own work, then a line saying
// what it selected.
void select_and_report(Qv_Object command) {
  selection.Set(VALUE, 0);
  const Qv_Object_Method select(Gesture_Select_And_Do_Command.Get(DO_METHOD));
  select(command);
  if (Selected_Count() == 0) {
    std::cout << "the lasso caught nothing" << std::endl;
  } else {
    std::cout << "selected " << Selected_Count() << " shape(s)" << std::endl;
  }
}
const Qv_Registered_Method<Qv_Object_Method_Type> select_and_report_wrapper(
    select_and_report, "drawing_pad_select_and_report");

Qv_Object Labelled(const Qv_Object& prototype, const char* label) {
  Qv_Object command = prototype.Create();
  command.Set(LABEL, label);
  return command;
}

Qv_Value_List Gesture_Commands() {
  Qv_Value_List items;
  for (const char* square : {"square_cw", "square_ccw"}) {
    const Qv_Object rectangle = Labelled(Gesture_Create_Command, square);
    rectangle.Set(CREATE_NEW_OBJECT_METHOD, &create_shape_wrapper);
    items.Add(Qv_Value(rectangle));
  }
  for (const char* straight : {"right", "down"}) {
    const Qv_Object line = Labelled(Gesture_Create_Command, straight);
    line.Set(CREATE_NEW_OBJECT_METHOD, &create_shape_wrapper).Set(AS_LINE, true);
    items.Add(Qv_Value(line));
  }
  for (const char* lasso : {"circle_cw", "circle_ccw"}) {
    const Qv_Object select = Labelled(Gesture_Select_And_Do_Command, lasso);
    select.Set(SELECTION_WIDGET, selection).Set(DO_METHOD, &select_and_report_wrapper);
    items.Add(Qv_Value(select));
  }
  return items;
}

Qv_Object Make_Pad() {
  Qv_Object window = Qv_Window.Create("drawing_pad_window");
  window.Set(TITLE, "Gesture drawing pad").Set(LEFT, 60).Set(TOP, 60).Set(WIDTH, 400).Set(HEIGHT, 300);
  window.Set(UNDO_HANDLER, Qv_Multiple_Undo_Object.Create("drawing_pad_history"));
  drawing = Qv_Group.Create("drawing");
  drawing.Set(LEFT, 0).Set(TOP, 0).Set(WIDTH, 400).Set(HEIGHT, 300);
  window.Add_Part(drawing);
  const Qv_Object feedback = Qv_Polygon.Create("stroke_feedback");
  feedback.Set(VISIBLE, false);
  window.Add_Part(feedback);
  selection = Qv_Root_Object.Create("selection");
  selection.Set(OPERATES_ON, drawing, create_or_set).Set(VALUE, 0, create_or_set);

  gestures = Qv_Gesture_Interactor.Create("drawing_pad_gestures");
  const Qv_Object& interactor = gestures;
  interactor.Set(CLASSIFIER, Qv_Value(Trained_Classifier()));
  interactor.Set(MIN_NONAMBIGUITY_PROB, least_probability).Set(MAX_DIST_TO_MEAN, greatest_distance);
  interactor.Set(FEEDBACK_OBJECT, feedback).Set(ITEMS, Gesture_Commands());
  // Strokes with another name, and those the classifier is unsure of.
  interactor.Set_Part(COMMAND, Gesture_Unrecognized_Command.Create());
  window.Add_Part(interactor);
  Qv_Screen.Add_Part(window);
  return window;
}

// ---- the scripted run -------------------------------------------------------

int failures = 0;

void Check(bool holds, const std::string& what) {
  if (holds) return;
  ++failures;
  std::cout << "  FAILED: " << what << std::endl;
}

int Shapes() { return Qv_Value_List(drawing.Get(GRAPHICAL_PARTS)).Length(); }

// A stroke of the template moved so that its box starts at (left, top).
std::vector<std::pair<int, int>> Template_Stroke(const char* name, int left, int top) {
  static Qv_Stroke_Templates templates(2);
  const std::vector<std::string>& names = Qv_Stroke_Templates::Names();
  size_t index = 0;
  while (names[index] != name) ++index;
  Qv_Template_Stroke stroke = templates.Stroke(index);
  int min_x = stroke.points[0].first, min_y = stroke.points[0].second;
  for (const auto& [x, y] : stroke.points) {
    min_x = std::min(min_x, x);
    min_y = std::min(min_y, y);
  }
  for (auto& [x, y] : stroke.points) {
    x += left - min_x;
    y += top - min_y;
  }
  return stroke.points;
}

// A zig-zag of sharp turns back and forth, which no template resembles.
std::vector<std::pair<int, int>> Scribble(int left, int top) {
  std::vector<std::pair<int, int>> points;
  for (int i = 0; i < 12; ++i) {
    points.emplace_back(left + (i % 2) * 60 + i * 3, top + ((i / 2) % 2) * 25 + i * 4);
    points.emplace_back(left + 30 + (i % 3) * 7, top + 12 + i * 2);
  }
  return points;
}

// What the classifier made of the last stroke.
void Report_Stroke() {
  const Qv_Value& name = gestures.Get(VALUE);
  std::cout << "  named " << (name.Type() == Qv_STRING_ID ? Qv_String(name).Text() : "nothing")
            << ", probability " << static_cast<double>(gestures.Get(NONAMBIGUITY_PROB))
            << ", distance " << static_cast<double>(gestures.Get(DIST_TO_MEAN)) << std::endl;
}

// Runs event steps, as the main loop does, until the host's queue is empty.
void Deliver() {
  while (Qv_Windows_Test::Queue_Length() > 0) Qv_Run_Event_Step(false);
}

// Presses at the first point, moves through the others and releases at the
// last one, each taken in before the next comes (the host keeps only the
// latest position of moves not yet taken).
void Draw(Qv_Host_Window host, const std::vector<std::pair<int, int>>& points, const char* what) {
  std::cout << "drawing " << what << std::endl;
  Qv_Windows_Test::Move_Pointer_In(host, points.front().first, points.front().second);
  Qv_Windows_Test::Press(Qv_Windows_Test::Button::Left);
  Deliver();
  for (const auto& [x, y] : points) {
    Qv_Windows_Test::Move_Pointer_In(host, x, y);
    Deliver();
  }
  Qv_Windows_Test::Release(Qv_Windows_Test::Button::Left);
  Deliver();
  Report_Stroke();
}

Qv_Object Shape(int index) { return Qv_Object(Qv_Value_List(drawing.Get(GRAPHICAL_PARTS)).Get_Nth(index)); }

// Draws the four strokes, checks what each did and asks for the window to
// be closed, which the main loop then does.
void Script(const Qv_Object& window) {
  Qv_Update_Display();
  const Qv_Host_Window host = Qv_Window_Drawonable(window)->window;
  Draw(host, Template_Stroke("square_cw", 40, 40), "a square");
  Check(Shapes() == 1 && Shape(0).Derives_From(Qv_Rectangle), "the square made a rectangle");
  Draw(host, Template_Stroke("right", 60, 250), "a straight stroke");
  Check(Shapes() == 2 && Shape(1).Derives_From(Qv_Line), "the straight stroke made a line");
  Draw(host, Template_Stroke("circle_cw", 30, 30), "a lasso");
  Check(Selected_Count() == 1, "the lasso selected the rectangle alone");
  const int beeps_before = Qv_Windows_Test::Beeps();
  Draw(host, Scribble(250, 60), "a scribble");
  Check(Qv_Windows_Test::Beeps() == beeps_before + 1, "the scribble beeped once");
  Check(Shapes() == 2, "the scribble made nothing");
  const Qv_Object history = window.Get_Slot_Object(UNDO_HANDLER);
  Check(Qv_Value_List(history.Get(COMMAND)).Length() == 3,
        "the two shapes and the selection were recorded for undo");
  std::cout << "closing the window" << std::endl;
  Qv_Windows_Test::Request_Close(host);
}

}  // namespace

int main(int argc, char** argv) {
  const bool scripted = argc > 1 && std::strcmp(argv[1], "--scripted") == 0;
  Qv_Start_Up();
  Qv_Object window = Make_Pad();
  if (scripted) Script(window);
  Qv_Run_Main_Loop();
  window = Qv_Object();
  drawing = Qv_Object();
  gestures = Qv_Object();
  selection = Qv_Object();
  Qv_Shut_Down();
  if (!scripted) return 0;
  std::cout << (failures == 0 ? "demo finished: every check held" : "demo finished with failures") << std::endl;
  return failures == 0 ? 0 : 1;
}
