// The animator kinds demo: slots animated through animation constraints.
// A click moves the red square to the click point (its LEFT and TOP under
// one constraint, so it flies straight there); a click while it flies turns
// it toward the new point; a shift-click puts it there at once. Beside it a
// text blinks twice a second, and keys start the others: f fades the
// rectangle to its other colour, m morphs the polygon between a triangle
// and a square, c runs the counter through its list to the other end, and
// x ends the demo, printing what the objects show ("final: mover=...").
// Every end and abort of a run prints a line ("mover stopped at 50,150").
//
// With --script ENTRY@MS,... the demo runs headless on the virtual clock,
// where an entry is KEY (typed), click:X:Y or shift:X:Y (a left click in
// the window, the second with Shift held), each that many milliseconds
// after the start; with --expect TEXT it exits with 1 unless the final
// line shows that text.
#include <cstring>
#include <initializer_list>
#include <iostream>
#include <sstream>
#include <string>
#include <utility>

#include "animation/animation_constraint.h"
#include "animation/animator.h"
#include "animation/animator_slot_keys.h"
#include "animation/kinds/animator_kinds.h"
#include "animation/demo/demo_options.h"
#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/standard_styles.h"
#include "graphics/loop/main_loop.h"
#include "graphics/shapes/polygon.h"
#include "graphics/shapes/standard_shapes.h"
#include "graphics/text/text_objects.h"
#include "graphics/window/window_update.h"
#include "interactors/animation/animation_slot_keys.h"
#include "interactors/choice/choice_interactors.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/core/interactor_types.h"
#include "toolkit/start_up.h"
#include "values_objects/lists/point_list.h"
#include "values_objects/lists/value_list.h"
#include "windows_layer/drawonable/drawonable.h"
#include "windows_layer/input/input_char.h"
#include "windows_layer/styles/style.h"
#include "windows_layer/testing/windows_test.h"
#include "windows_layer/time/time_value.h"

namespace {

struct Scene {
  Qv_Object window, mover, blinking, fading, shape, counter;
  Qv_Object mover_animator, blink_animator, fade_animator, morph_animator, count_animator;
  int mover_aborts = 0;
};
Scene scene;

Qv_Point_List Points(std::initializer_list<std::pair<float, float>> points) {
  Qv_Point_List list;
  for (const auto& [x, y] : points) list.Add(x, y);
  return list;
}

Qv_Point_List Triangle() { return Points({{420, 150}, {460, 210}, {380, 210}}); }
Qv_Point_List Square() { return Points({{380, 150}, {460, 150}, {460, 210}, {380, 210}}); }

std::string Colour_Name(const Qv_Style& style) {
  float red = 0, green = 0, blue = 0;
  style.Color_Components(red, green, blue);
  if (red == 1 && green == 0 && blue == 0) return "red";
  if (red == 0 && green == 0 && blue == 1) return "blue";
  return "between";
}

// What a value shows, for the report lines: a list of numbers as "a,b", a
// style as its colour name, a point list by its length.
std::string Shown(const Qv_Value& value) {
  std::ostringstream text;
  if (Qv_Value_List::Is_List(value)) {
    Qv_Value_List items(value);
    for (items.Move_First(); !items.No_Current_Item(); items.Move_Next()) {
      text << (text.tellp() > 0 ? "," : "") << Shown(items.Get());
    }
  } else if (Qv_Point_List::Is_Point_List(value)) {
    text << Qv_Point_List(value).Length() << " points";
  } else if (value.Type() == Qv_Style_Type()) {
    text << Colour_Name(Qv_Style(value));
  } else {
    text << value;
  }
  return text.str();
}

struct Named_Animator {
  const char* name;
  Qv_Object Scene::*animator;
};
constexpr Named_Animator named_animators[] = {{"mover", &Scene::mover_animator},
                                              {"fade", &Scene::fade_animator},
                                              {"morph", &Scene::morph_animator},
                                              {"counter", &Scene::count_animator}};

void Report(const Qv_Object& command, const char* what) {
  const Qv_Object animator(command.Get(SAVED_OLD_OWNER));
  for (const Named_Animator& named : named_animators) {
    if (scene.*named.animator != animator) continue;
    std::cout << named.name << " " << what << " at " << Shown(animator.Get(VALUE)) << std::endl;
    if (named.animator == &Scene::mover_animator && std::strcmp(what, "aborted") == 0) {
      ++scene.mover_aborts;
    }
  }
}
void report_stop(Qv_Object command) { Report(command, "stopped"); }
void report_abort(Qv_Object command) { Report(command, "aborted"); }
Qv_Registered_Method<Qv_Object_Method_Type> report_stop_wrapper(report_stop, "kinds_demo_report_stop");
Qv_Registered_Method<Qv_Object_Method_Type> report_abort_wrapper(report_abort,
                                                                 "kinds_demo_report_abort");

// The press of the left button: LEFT and TOP set back to back make one
// change of the constraint; with Shift held they are set without animation.
void move_to_click(Qv_Object, int x, int y, Qv_Object, Qv_Input_Char character) {
  const int flags = character.Shift() ? Qv_SET_WITHOUT_ANIMATION : 0;
  scene.mover.Set(LEFT, x, flags);
  scene.mover.Set(TOP, y, flags);
}
Qv_Registered_Method<Qv_Mouse_Event_Method_Type> move_to_click_wrapper(move_to_click,
                                                                      "kinds_demo_move_to_click");

void fade(Qv_Object) {
  const bool red = Colour_Name(Qv_Style(scene.fading.Get(FILL_STYLE))) == "red";
  scene.fading.Set(FILL_STYLE, red ? Qv_Blue : Qv_Red);
}
void morph(Qv_Object) {
  const bool square = Qv_Point_List(scene.shape.Get(POINT_LIST)).Length() == 4;
  scene.shape.Set(POINT_LIST, square ? Triangle() : Square());
}
void count(Qv_Object) {
  const bool at_start = Shown(scene.counter.Get(TEXT)) == "0";
  scene.counter.Set(TEXT, at_start ? "9" : "0");
}
void quit(Qv_Object) { Qv_Stop_Main_Loop(); }

Qv_Registered_Method<Qv_Object_Method_Type> fade_wrapper(fade, "kinds_demo_fade");
Qv_Registered_Method<Qv_Object_Method_Type> morph_wrapper(morph, "kinds_demo_morph");
Qv_Registered_Method<Qv_Object_Method_Type> count_wrapper(count, "kinds_demo_count");
Qv_Registered_Method<Qv_Object_Method_Type> quit_wrapper(quit, "kinds_demo_quit");

// A one-shot interactor on the window that runs the method when the input
// comes anywhere in it.
void Add_Input(const char* input, const Qv_Method_Wrapper* method) {
  const Qv_Object interactor = Qv_One_Shot_Interactor.Create();
  interactor.Set(START_WHEN, Qv_Input_Char(input).Pack_As_Value());
  interactor.Set(START_WHERE_TEST, true);
  interactor.Get_Slot_Object(COMMAND).Set(DO_METHOD, method);
  scene.window.Add_Part(interactor);
}

// An instance of the kind on the object's slot, through a constraint, its
// ends and aborts reported.
Qv_Object Animate(const Qv_Object& kind, const char* name, const Qv_Object& object, Qv_Slot_Key key) {
  const Qv_Object animator = kind.Create(name);
  animator.Get_Slot_Object(COMMAND)
      .Set(DO_METHOD, &report_stop_wrapper)
      .Set(ABORT_DO_METHOD, &report_abort_wrapper);
  object.Set(key, Qv_Get_Animation_Constraint(animator));
  return animator;
}

void Make_Scene() {
  scene.window = Qv_Window.Create("kinds_demo");
  scene.window.Set(TITLE, "Animator kinds demo").Set(LEFT, 40).Set(TOP, 40).Set(WIDTH, 480).Set(HEIGHT, 240);
  const Qv_Object& window = scene.window;

  scene.mover = Qv_Rectangle.Create("mover");
  scene.mover.Set(LEFT, 10).Set(TOP, 10).Set(WIDTH, 20).Set(HEIGHT, 20).Set(FILL_STYLE, Qv_Red);
  window.Add_Part(scene.mover);
  scene.mover_animator = Animate(Qv_Object_In_Owner_Animator, "mover_animator", scene.mover, LEFT);
  scene.mover.Set(TOP, Qv_Get_Animation_Constraint(scene.mover_animator));
  scene.mover_animator.Set(VELOCITY, 150.0f);

  scene.blinking = Qv_Text.Create("blinking");
  scene.blinking.Set(LEFT, 20).Set(TOP, 200).Set(TEXT, "Blinking");
  window.Add_Part(scene.blinking);
  scene.blink_animator = Qv_Blink_Animator.Create("blink_animator");
  scene.blink_animator.Set(OPERATES_ON, scene.blinking).Set(SLOT_TO_ANIMATE, static_cast<int>(VISIBLE));

  scene.fading = Qv_Rectangle.Create("fading");
  scene.fading.Set(LEFT, 140).Set(TOP, 180).Set(WIDTH, 60).Set(HEIGHT, 40).Set(FILL_STYLE, Qv_Blue);
  window.Add_Part(scene.fading);
  scene.fade_animator = Animate(Qv_Style_Animator, "fade_animator", scene.fading, FILL_STYLE);
  scene.fade_animator.Set(DURATION, Qv_Value(Qv_Time(1000)));

  scene.shape = Qv_Polygon.Create("shape");
  scene.shape.Set(POINT_LIST, Triangle()).Set(FILL_STYLE, Qv_Green);
  window.Add_Part(scene.shape);
  scene.morph_animator = Animate(Qv_Point_List_Animator, "morph_animator", scene.shape, POINT_LIST);
  scene.morph_animator.Set(DURATION, Qv_Value(Qv_Time(800)));

  scene.counter = Qv_Text.Create("counter");
  scene.counter.Set(LEFT, 260).Set(TOP, 190).Set(TEXT, "0");
  window.Add_Part(scene.counter);
  scene.count_animator = Animate(Qv_Through_List_Animator, "count_animator", scene.counter, TEXT);
  Qv_Value_List digits;
  for (const char* digit : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}) digits.Add(digit);
  scene.count_animator.Set(LIST_OF_VALUES, Qv_Value(digits));

  Add_Input("ANY_LEFT_DOWN", &move_to_click_wrapper);
  Add_Input("f", &fade_wrapper);
  Add_Input("m", &morph_wrapper);
  Add_Input("c", &count_wrapper);
  Add_Input("x", &quit_wrapper);
}

std::string Final_State() {
  std::ostringstream text;
  text << "mover=" << static_cast<int>(scene.mover.Get(LEFT)) << ","
       << static_cast<int>(scene.mover.Get(TOP)) << ",aborts=" << scene.mover_aborts
       << ",fill=" << Shown(scene.fading.Get(FILL_STYLE))
       << ",shape=" << Shown(scene.shape.Get(POINT_LIST))
       << ",counter=" << Shown(scene.counter.Get(TEXT)) << ",blink="
       << (static_cast<bool>(scene.blink_animator.Get(INTERNAL_RUNNING)) ? "running" : "stopped");
  return text.str();
}

// Schedules each entry of the script ("ENTRY@MS,...") at its time.
void Schedule(const std::string& script) {
  const Qv_Host_Window host = Qv_Window_Drawonable(scene.window)->window;
  const std::uint32_t start = Qv_Time::Current().Millisecond_Count();
  std::istringstream entries(script);
  for (std::string entry; std::getline(entries, entry, ',');) {
    const std::size_t at = entry.find('@');
    if (at == std::string::npos) {
      std::cerr << "a script entry is ENTRY@MS, not " << entry << std::endl;
      continue;
    }
    const std::string what = entry.substr(0, at);
    const std::uint32_t time = static_cast<std::uint32_t>(std::stoul(entry.substr(at + 1)));
    int x = 0, y = 0;
    char separator = 0;
    std::string kind = what.substr(0, what.find(':'));
    std::istringstream point(what.substr(kind.size()));
    const bool is_click = (kind == "click" || kind == "shift") &&
                          (point >> separator >> x >> separator >> y);
    Qv_Windows_Test::At(start + time, [host, what, kind, is_click, x, y] {
      if (!is_click) {
        Qv_Windows_Test::Move_Pointer_In(host, 5, 5);
        Qv_Windows_Test::Type(what);
        return;
      }
      if (kind == "shift") Qv_Windows_Test::Hold(Qv_Windows_Test::Key_Shift);
      Qv_Windows_Test::Click(host, x, y);
      if (kind == "shift") Qv_Windows_Test::Let_Go(Qv_Windows_Test::Key_Shift);
    });
  }
}

}  // namespace

int main(int argument_count, char** arguments) {
  const char* script = Demo_Option(argument_count, arguments, "--script");
  const char* expected = Demo_Option(argument_count, arguments, "--expect");
  if (script != nullptr) Demo_Use_Virtual_Clock();
  Qv_Start_Up();
  Make_Scene();
  Qv_Screen.Add_Part(scene.window);
  Qv_Update_Display();
  Qv_Start_Animator(scene.blink_animator, Qv_No_Value, Qv_No_Value);
  if (script != nullptr) Schedule(script);
  Qv_Run_Main_Loop();

  const std::string final_state = Final_State();
  std::cout << "final: " << final_state << std::endl;
  if (scene.window.Valid()) scene.window.Destroy();
  for (Qv_Object* animator : {&scene.mover_animator, &scene.blink_animator, &scene.fade_animator,
                              &scene.morph_animator, &scene.count_animator}) {
    if (animator->Valid()) animator->Destroy();
  }
  scene = Scene();
  Qv_Shut_Down();
  if (expected != nullptr && final_state != expected) {
    std::cout << "expected: " << expected << std::endl;
    return 1;
  }
  return 0;
}
