/*
 * Builds the scene that each animator test runs on and keeps a record of what happens in it. SetUp
 * installs recording methods in the animator and its two commands; those for ticks and leg starts
 * also call the library's default method, so the run itself goes on as usual. The methods are
 * plain functions with no fixture argument, so they write to static vectors and reach the fixture
 * through current. Start notes the time that legs are measured from, and Run_For and Run_To_End
 * then drive the timers.
 */
#include "animation/tests/animator_stage.h"

#include <ostream>

namespace animator_tests {

std::vector<Tick> Animator_Stage::ticks;
std::vector<Leg> Animator_Stage::legs;
std::vector<std::string> Animator_Stage::calls;
Animator_Stage* Animator_Stage::current = nullptr;

void PrintTo(const Tick& tick, std::ostream* stream) {
  *stream << "{" << tick.elapsed << " ms, LEFT " << tick.left << "}";
}

void PrintTo(const Leg& leg, std::ostream* stream) {
  *stream << "{" << leg.from << " to " << leg.to << " at " << leg.at << " ms}";
}

namespace {

void recording_tick(Qv_Object animator, Qv_Time elapsed) {
  // The default method goes first, so that LEFT is read after this tick has moved the box.
  Qv_Animator_Animation(animator, elapsed);
  Animator_Stage::ticks.push_back(
      {elapsed.Millisecond_Count(), static_cast<int>(Animator_Stage::current->box.Get(LEFT))});
}
Qv_Registered_Method<Qv_Timer_Method_Type> recording_tick_wrapper(recording_tick,
                                                                  "animator_test_tick");

// An int end value as itself, any other as -1.
int End_Value(const Qv_Value& value) { return value.Type() == Qv_INT_ID ? static_cast<int>(value) : -1; }

void recording_start_do(Qv_Object animator) {
  // The leg is noted before the default method runs, so its ends and time are those the leg begins
  // with.
  Animator_Stage::legs.push_back({End_Value(animator.Get(VALUE_1)), End_Value(animator.Get(VALUE_2)),
                                  Animator_Stage::current->Since_Start()});
  Qv_Animator_Start_Do(animator);
}
Qv_Registered_Method<Qv_Object_Method_Type> recording_start_do_wrapper(recording_start_do,
                                                                       "animator_test_start_do");

void Record_Call(const Qv_Object& command, const char* method) {
  Animator_Stage::calls.push_back(std::string(command.Get_Name()) + " " + method + " for " +
                                  Qv_Object(command.Get(SAVED_OLD_OWNER)).Get_Name());
}
void record_do(Qv_Object command) { Record_Call(command, "do"); }
void record_abort(Qv_Object command) { Record_Call(command, "abort"); }
// These registered names appear in the trace text that animator_trace_test.cpp expects, so
// renaming one breaks those tests.
Qv_Registered_Method<Qv_Object_Method_Type> record_do_wrapper(record_do, "animator_test_do");
Qv_Registered_Method<Qv_Object_Method_Type> record_abort_wrapper(record_abort,
                                                                 "animator_test_abort");

}  // namespace

void Animator_Stage::SetUp() {
  Qv_Clear_Timers();
  // The records are static and outlive a fixture, so entries from the test before would otherwise
  // show up here.
  ticks.clear();
  legs.clear();
  calls.clear();
  current = this;
  window = Qv_Window.Create("stage");
  window.Set(LEFT, 0).Set(TOP, 0).Set(WIDTH, 200).Set(HEIGHT, 100);
  Qv_Screen.Add_Part(window);
  box = Qv_Rectangle.Create("box");
  box.Set(LEFT, 0).Set(TOP, 10).Set(WIDTH, 10).Set(HEIGHT, 10);
  window.Add_Part(box);
  animator = Qv_Animator.Create("mover");
  animator.Set(OPERATES_ON, box).Set(SLOT_TO_ANIMATE, static_cast<int>(LEFT));
  animator.Set(ANIMATION_METHOD, &recording_tick_wrapper);
  animator.Set(START_DO_METHOD, &recording_start_do_wrapper);
  command = animator.Get_Slot_Object(COMMAND);
  command.Set_Name("mover_command");
  command.Set(DO_METHOD, &record_do_wrapper).Set(ABORT_DO_METHOD, &record_abort_wrapper);
  parent = Qv_Command.Create("parent_command");
  parent.Set(DO_METHOD, &record_do_wrapper).Set(ABORT_DO_METHOD, &record_abort_wrapper);
  command.Set(IMPLEMENTATION_PARENT, parent);
  Qv_Update_Display();
}

void Animator_Stage::TearDown() {
  // Pending timers go first, so that none can fire for an animator that is already destroyed.
  Qv_Clear_Timers();
  animator.Destroy();
  parent.Destroy();
  window.Destroy();
  Qv_Update_Display();
  current = nullptr;
}

void Animator_Stage::Start(const Qv_Value& from, const Qv_Value& to) {
  // Taken before the start, because a leg that begins inside that call reads Since_Start and must
  // get 0 ms.
  started_at_ = Qv_Time::Current().Millisecond_Count();
  Qv_Start_Animator(animator, from, to);
}

std::uint32_t Animator_Stage::Since_Start() const {
  return Qv_Time::Current().Millisecond_Count() - started_at_;
}

void Step_Clock(std::uint32_t milliseconds) {
  for (std::uint32_t step = 0; step < milliseconds; ++step) {
    Qv_Windows_Test::Advance_Clock(1);
    Qv_Fire_Due_Timers();
  }
}

void Animator_Stage::Run_For(std::uint32_t milliseconds) { Step_Clock(milliseconds); }

void Animator_Stage::Run_To_End(std::uint32_t limit) {
  // Running is checked before each step, so a stopped animator leaves the clock alone; at the
  // limit the loop ends even if the animator still runs.
  for (std::uint32_t step = 0; step < limit && Running(); ++step) Run_For(1);
}

}  // namespace animator_tests
