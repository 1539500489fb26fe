// The trace lines of a traced animator, and the writes of an animator to
// more than one slot and through a constraint.
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "animation/animator.h"
#include "animation/animator_slot_keys.h"
#include "animation/tests/animator_stage.h"
#include "animation/tests/traced_output.h"
#include "interactors/core/inter_trace.h"
#include "values_objects/tests/object_test_support.h"
#include "values_objects/lists/value_list.h"

namespace animator_tests {
namespace {

using ::testing::Contains;

using Animator_Trace = Animator_Stage;

// The path is 10 long and the default velocity is 200 a second, so the run takes 50 ms. The tick
// at 26 ms is 0.52 of the way and gives 5.2, cut to 5; the one at 51 ms is past the end and gives
// exactly 10. The command lines follow the animator's own do, first its command part and then the
// parent.
TEST_F(Animator_Trace, ARunReportsItsStartTicksEndAndCommands) {
  Traced_Output output(animator);
  Start(0, 10);
  Run_To_End();
  EXPECT_EQ(output.Text(),
            "Animator Start of <mover> delay = 25 milliseconds\n"
            "Animator Animation of <mover>, time=0 milliseconds, duration=50 milliseconds, val=0\n"
            "Animator Animation of <mover>, time=26 milliseconds, duration=50 milliseconds, val=5\n"
            "Animator Animation of <mover>, time=51 milliseconds, duration=50 milliseconds, val=10\n"
            "Animator Interim Do of <mover>\n"
            "Animator Do of <mover> setting value to 10\n"
            "%%Animator <mover> executing 201 of <mover_command>=animator_test_do\n"
            "%%Animator <mover> executing 201 of <parent_command>=animator_test_do\n");
}

TEST_F(Animator_Trace, AnInterruptAndAnAbortReportThemselves) {
  Start(0, 100);
  // 100 units at 200 a second take 500 ms, so the tick at 101 ms leaves the value at 20;
  // redirecting to 50 then leaves 30 units, or 150 ms.
  Run_For(101);
  {
    Traced_Output output(animator);
    Qv_Redirect_Animator(animator, 50);
    EXPECT_EQ(output.Text(),
              "Animator Interrupt of <mover>; restarting from value 20 towards new value 50\n"
              "Animator Abort of <mover>\n"
              "%%Animator <mover> executing 200 of <mover_command>=animator_test_abort\n"
              "%%Animator <mover> executing 200 of <parent_command>=animator_test_abort\n"
              "Animator Start of <mover> delay = 25 milliseconds\n"
              "Animator Animation of <mover>, time=0 milliseconds, duration=150 milliseconds, "
              "val=20\n");
  }
  // With INTERRUPTIBLE false the redirect just reports the new value: no abort reaches the
  // commands and no restart is traced.
  animator.Set(INTERRUPTIBLE, false);
  Traced_Output output(animator);
  Qv_Redirect_Animator(animator, 70);
  EXPECT_EQ(output.Text(),
            "Animator Interrupt of <mover>(running uninterrupted); got new value 70\n");
}

TEST_F(Animator_Trace, AnUntracedAnimatorWritesNothing) {
  std::ostringstream text;
  std::streambuf* saved = std::cout.rdbuf(text.rdbuf());
  Start(0, 10);
  Run_To_End();
  // The stream's own buffer goes back before the check, since text is a local and its buffer dies
  // with the test.
  std::cout.rdbuf(saved);
  EXPECT_EQ(text.str(), "");
}

using Animator_Writes = Animator_Stage;

TEST_F(Animator_Writes, AListOfKeysTakesAListOfValuesItemByItem) {
  Qv_Value_List keys;
  keys.Add(static_cast<int>(LEFT));
  keys.Add(static_cast<int>(TOP));
  Qv_Value_List from;
  from.Add(0);
  from.Add(10);
  Qv_Value_List to;
  to.Add(40);
  to.Add(30);
  animator.Set(SLOT_TO_ANIMATE, Qv_Value(keys));
  Start(Qv_Value(from), Qv_Value(to));
  Run_For(101);
  // The path's length is 5 sqrt(20): 223 ms; 101 ms is 0.4529148 of it.
  EXPECT_EQ(Left(), 18);
  // TOP has 20 units to go: 0.4529 of that is 9.06, which added to the start of 10 is cut to 19.
  EXPECT_EQ(static_cast<int>(box.Get(TOP)), 19);
  Run_To_End();
  EXPECT_EQ(Left(), 40);
  EXPECT_EQ(static_cast<int>(box.Get(TOP)), 30);
}

TEST_F(Animator_Writes, WithoutAValidObjectOrAValueNothingIsWritten) {
  animator.Set(OPERATES_ON, 0);
  Start(0, 10);
  Run_To_End();
  EXPECT_EQ(Left(), 0);
  // The run goes on without a target: VALUE still reaches 10 while the box stays where it was.
  EXPECT_EQ(static_cast<int>(animator.Get(VALUE)), 10);
}

TEST_F(Animator_Writes, ThroughAConstraintTheValuesAreItsOwnComputedValues) {
  std::vector<std::string> log;
  object_tests::Test_Constraint constraint(&log);
  constraint.overridden_by_sets = false;
  box.Set(LEFT, &constraint);
  box.Get_Slot(LEFT).Add_Dependency(&constraint);
  animator.Set(ANIM_CONSTRAINT, static_cast<void*>(&constraint));
  // Drops what installing the constraint logged, so that the checks see the run alone.
  log.clear();
  Start(0, 10);
  Run_To_End();
  EXPECT_EQ(Left(), 10);
  EXPECT_THAT(log, Contains("Changed LEFT 5->10"));
  // The constraint is told of no direct set.
  for (const std::string& line : log) EXPECT_EQ(line.find("(set)"), std::string::npos) << line;
  // The constraint is a local that ends with the test body, before TearDown, so the box whose slot
  // points to it must go first.
  box.Destroy();  // while the constraint lives
}

}  // namespace
}  // namespace animator_tests
