// The animation demo: a window of four rectangles moved by animators. The
// top three slide between the window's edges in one second each, side by
// side with the three timing functions (linear, delayed by 300 ms, slow in
// and slow out); the bottom one runs through four legs at 400 pixels a
// second. Every animator is traced, so the console shows each start, tick,
// interrupt, abort and end; each end and abort also prints a line of its
// own ("linear stopped at 370").
//
// Keys: s slides the top rows to the other edge (a row on its way turns
// round), i sends the sliding rows back to the left edge, l runs the bottom
// row through its legs, a aborts every running animator where it is, and x
// ends the demo, printing where the rows ended ("final: linear=370,...").
//
// With --script KEY@MS,KEY@MS,... the demo runs headless on the virtual
// clock and types each key that many milliseconds after the start; with
// --expect linear=N,delayed=N,slow=N,legs=N it exits with 1 unless the rows
// end there.
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "animation/animator.h"
#include "animation/animator_slot_keys.h"
#include "animation/demo/demo_keys.h"
#include "animation/demo/demo_options.h"
#include "animation/timing_functions.h"
#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/loop/main_loop.h"
#include "graphics/shapes/standard_shapes.h"
#include "graphics/core/standard_styles.h"
#include "interactors/animation/animation_slot_keys.h"
#include "interactors/core/inter_trace.h"
#include "interactors/core/interactor_slot_keys.h"
#include "toolkit/start_up.h"
#include "values_objects/lists/value_list.h"
#include "windows_layer/entry/application_main.h"
#include "windows_layer/time/time_value.h"

namespace {

constexpr int Near = 10;    // the left edge of a row
constexpr int Middle = 190;
constexpr int Far = 370;    // the right edge
constexpr int Sliding_Rows = 3;

struct Row {
  const char* name;
  Qv_Object box;
  Qv_Object animator;
};
std::vector<Row> rows;

int Left_Of(const Row& row) { return static_cast<int>(row.box.Get(LEFT)); }

void Report(const Qv_Object& command, const char* what) {
  const Qv_Object animator(command.Get(SAVED_OLD_OWNER));
  for (const Row& row : rows) {
    if (row.animator == animator) std::cout << row.name << " " << what << " at " << Left_Of(row) << std::endl;
  }
}
void report_stop(Qv_Object command) { Report(command, "stopped"); }
void report_abort(Qv_Object command) { Report(command, "aborted"); }
Qv_Registered_Method<Qv_Object_Method_Type> report_stop_wrapper(report_stop, "demo_report_stop");
Qv_Registered_Method<Qv_Object_Method_Type> report_abort_wrapper(report_abort, "demo_report_abort");

bool Running(const Row& row) { return static_cast<bool>(row.animator.Get(INTERNAL_RUNNING)); }

// Starts an idle row towards the target, or turns a running one round.
void Move_Towards(const Row& row, int target) {
  if (Running(row)) {
    Qv_Redirect_Animator(row.animator, target);
  } else {
    Qv_Start_Animator(row.animator, Left_Of(row), target);
  }
}

void slide(Qv_Object) {
  for (int index = 0; index < Sliding_Rows; ++index) {
    Move_Towards(rows[index], Left_Of(rows[index]) == Near ? Far : Near);
  }
}

void send_back(Qv_Object) {
  for (int index = 0; index < Sliding_Rows; ++index) {
    if (Running(rows[index])) Qv_Redirect_Animator(rows[index].animator, Near);
  }
}

void run_legs(Qv_Object) {
  const Row& row = rows[Sliding_Rows];
  if (Running(row)) return;
  Qv_Value_List waypoints;
  for (int point : {Left_Of(row), Far, Middle, Far, Near}) waypoints.Add(point);
  row.animator.Set(VALUES, Qv_Value(waypoints)).Set(CURRENT_PHASE, 0);
  Qv_Start_Animator(row.animator, Left_Of(row), Far);
}

void abort_all(Qv_Object) {
  for (const Row& row : rows) Qv_Abort_Animator(row.animator);
}

void quit(Qv_Object) { Qv_Stop_Main_Loop(); }

Qv_Registered_Method<Qv_Object_Method_Type> slide_wrapper(slide, "demo_slide");
Qv_Registered_Method<Qv_Object_Method_Type> send_back_wrapper(send_back, "demo_send_back");
Qv_Registered_Method<Qv_Object_Method_Type> run_legs_wrapper(run_legs, "demo_run_legs");
Qv_Registered_Method<Qv_Object_Method_Type> abort_all_wrapper(abort_all, "demo_abort_all");
Qv_Registered_Method<Qv_Object_Method_Type> quit_wrapper(quit, "demo_quit");

Row Make_Row(const Qv_Object& window, const char* name, int top, const Qv_Style& fill) {
  const Qv_Object box = Qv_Rectangle.Create(name);
  box.Set(LEFT, Near).Set(TOP, top).Set(WIDTH, 20).Set(HEIGHT, 20);
  box.Set(FILL_STYLE, fill);
  window.Add_Part(box);
  const Qv_Object animator = Qv_Animator.Create((std::string(name) + "_animator").c_str());
  animator.Set(OPERATES_ON, box).Set(SLOT_TO_ANIMATE, static_cast<int>(LEFT));
  const Qv_Object command = animator.Get_Slot_Object(COMMAND);
  command.Set(DO_METHOD, &report_stop_wrapper).Set(ABORT_DO_METHOD, &report_abort_wrapper);
  return Row{name, box, animator};
}

Qv_Object Make_Window() {
  const Qv_Object window = Qv_Window.Create("animation_demo");
  window.Set(TITLE, "Animation demo").Set(LEFT, 40).Set(TOP, 40).Set(WIDTH, 400).Set(HEIGHT, 180);
  rows.push_back(Make_Row(window, "linear", 20, Qv_Red));
  rows.push_back(Make_Row(window, "delayed", 60, Qv_Green));
  rows.push_back(Make_Row(window, "slow", 100, Qv_Blue));
  rows.push_back(Make_Row(window, "legs", 140, Qv_Orange));
  for (int index = 0; index < Sliding_Rows; ++index) {
    rows[index].animator.Set(DURATION, Qv_Value(Qv_Time(1000)));
  }
  rows[1].animator.Set(TIMING_FUNCTION, Qv_Delayed_Timing.Get_Wrapper());
  rows[1].animator.Add(INITIAL_DELAY, Qv_Value(Qv_Time(300)));
  rows[2].animator.Set(TIMING_FUNCTION, Qv_Slow_In_Slow_Out.Get_Wrapper());
  rows[2].animator.Add(SHARPNESS_1, 3.0f).Add(SHARPNESS_2, 3.0f);
  rows[3].animator.Set(VELOCITY, 400.0f);
  Demo_Add_Key(window, "s", &slide_wrapper);
  Demo_Add_Key(window, "i", &send_back_wrapper);
  Demo_Add_Key(window, "l", &run_legs_wrapper);
  Demo_Add_Key(window, "a", &abort_all_wrapper);
  Demo_Add_Key(window, "x", &quit_wrapper);
  for (const Row& row : rows) Qv_Trace_One_Interactor(row.animator);
  return window;
}

}  // namespace

int main(int argument_count, char** arguments) {
  const char* script = Demo_Option(argument_count, arguments, "--script");
  const char* expected = Demo_Option(argument_count, arguments, "--expect");
  Qv_Object window = Demo_Run(script, Make_Window);

  std::ostringstream ends;
  for (const Row& row : rows) ends << (&row == &rows.front() ? "" : ",") << row.name << "=" << Left_Of(row);
  std::cout << "final: " << ends.str() << std::endl;
  rows.clear();
  if (window.Valid()) window.Destroy();
  Qv_Shut_Down();
  return Demo_Exit_Code(ends.str(), expected);
}
