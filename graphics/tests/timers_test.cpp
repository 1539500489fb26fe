/*
 * Tests timers by moving the host clock by hand and checking which methods a pass calls, in what
 * order and with what elapsed time. A test puts a method in an object's TICK slot, registers a
 * timer for that object and slot, advances the clock and runs a pass; the method appends to one
 * shared list, which is compared with exact values. The timers and that list outlive a single
 * test, so the fixture clears both before each one. The death tests check the messages with which
 * misuse stops the program.
 */
#include "graphics/loop/timers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "graphics/core/method_types.h"
#include "windows_layer/testing/windows_test.h"
#include "values_objects/objects/slot_key.h"

namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

// Every firing as (object name, elapsed milliseconds).
std::vector<std::pair<std::string, std::uint32_t>> firings;

void Record_Firing(Qv_Object object, Qv_Time elapsed) {
  firings.emplace_back(object.Get_Name(), elapsed.Millisecond_Count());
}
Qv_Registered_Method<Qv_Timer_Method_Type> record_firing(Record_Firing, "record_firing");

// A timer method that removes its own timer the first time it fires.
void Remove_Self(Qv_Object object, Qv_Time elapsed) {
  Record_Firing(object, elapsed);
  Qv_Remove_Timer(object, Qv_Register_Slot_Name("TICK"));
}
Qv_Registered_Method<Qv_Timer_Method_Type> remove_self(Remove_Self, "remove_self");

class Timers : public ::testing::Test {
 protected:
  void SetUp() override {
    Qv_Clear_Timers();
    firings.clear();
  }
  void TearDown() override {
    // Timers go first, because destroying an object does not take its timers away.
    Qv_Clear_Timers();
    for (Qv_Object& object : objects_) object.Destroy();
  }

  // TearDown destroys just the objects recorded here, so a test that creates an object directly
  // must add it to objects_ or destroy it itself.
  Qv_Object Ticker(const char* name, const Qv_Method_Wrapper* method = &record_firing) {
    Qv_Object object = Qv_Root_Object.Create(name);
    object.Add(tick_, method);
    objects_.push_back(object);
    return object;
  }

  // Moves the host clock on and runs one pass; returns the next due time.
  std::uint32_t Pass_After(std::uint32_t milliseconds) {
    Qv_Windows_Test::Advance_Clock(milliseconds);
    // The result is 0 when no timer is due, as with no timers left or a paused clock.
    return Qv_Fire_Due_Timers().Millisecond_Count();
  }

  const Qv_Slot_Key tick_ = Qv_Register_Slot_Name("TICK");
  std::vector<Qv_Object> objects_;
};

TEST_F(Timers, DueTimersFireInDueOrderAndEqualDueTimesInRegistrationOrder) {
  const Qv_Object later = Ticker("later");
  const Qv_Object first = Ticker("first");
  const Qv_Object second = Ticker("second");
  Qv_Add_Timer(Qv_Time(300), later, tick_, true);
  Qv_Add_Timer(Qv_Time(100), first, tick_, true);
  Qv_Add_Timer(Qv_Time(100), second, tick_, true);
  const std::uint32_t now = Qv_Time::Current().Millisecond_Count();

  // Due exactly now: waits for the next pass.
  EXPECT_EQ(Pass_After(100), now + 100);
  EXPECT_TRUE(firings.empty());
  // At 101 ms both 100 ms timers are overdue and fire in the order they were added; what remains
  // is the timer due at 300.
  EXPECT_EQ(Pass_After(1), now + 300);
  EXPECT_THAT(firings, ElementsAre(Pair("first", 101), Pair("second", 101)));
  // The clock now stands at 601 ms. The last timer fires late and reports the full 601, and with
  // nothing left the next due time is 0.
  EXPECT_EQ(Pass_After(500), 0u);
  EXPECT_THAT(firings.back(), Pair("later", 601));
  EXPECT_EQ(Qv_Timer_Count(), 0);
}

TEST_F(Timers, ARepeatingTimerGoesBackBehindEveryTimerDueWhenItIsDue) {
  Qv_Add_Timer(Qv_Time(100), Ticker("a"), tick_, false);
  Qv_Add_Timer(Qv_Time(100), Ticker("b"), tick_, false);
  Qv_Add_Timer(Qv_Time(200), Ticker("c"), tick_, true);
  // At 200 ms c was due before a and b came back for their second turn.
  Pass_After(201);
  // After their turn at 100 ms, a and b go back with due time 200, behind c, which already waits
  // there. Their second turn also reports 201, since elapsed time runs from the timer's start, not
  // from its last firing.
  EXPECT_THAT(firings, ElementsAre(Pair("a", 201), Pair("b", 201), Pair("c", 201), Pair("a", 201),
                                   Pair("b", 201)));
}

TEST_F(Timers, ATimerBehindBySeveralIntervalsCatchesUpInOnePass) {
  Qv_Add_Timer(Qv_Time(100), Ticker("repeat"), tick_, false);
  const std::uint32_t now = Qv_Time::Current().Millisecond_Count();
  // The turns at 100, 200 and 300 ms are all past at 350, so one pass makes three calls with the
  // same elapsed time and leaves the timer due at 400.
  EXPECT_EQ(Pass_After(350), now + 400);
  EXPECT_THAT(firings, ElementsAre(Pair("repeat", 350), Pair("repeat", 350), Pair("repeat", 350)));
}

// A zero interval does not move the due time on, so catching up turn by turn would never end the
// pass.
TEST_F(Timers, ARepeatingTimerWithZeroIntervalFiresOncePerPass) {
  Qv_Add_Timer(Qv_Time(0), Ticker("busy"), tick_, false);
  Pass_After(10);
  Pass_After(10);
  EXPECT_EQ(firings.size(), 2u);
  EXPECT_EQ(Qv_Timer_Count(), 1);
}

TEST_F(Timers, PauseShiftsTimersAndLeavesThePauseOutOfTheElapsedTime) {
  Qv_Add_Timer(Qv_Time(100), Ticker("paused"), tick_, false);
  Pass_After(50);
  Qv_Set_Timer_Clock_Mode(Qv_Timer_Clock_Paused);
  EXPECT_EQ(Pass_After(2000), 0u);  // nothing fires and nothing is due while paused
  Qv_Set_Timer_Clock_Mode(Qv_Timer_Clock_Running);
  // 50 ms before the pause and 50 after it make exactly 100, which still waits for a later pass;
  // the 2000 paused milliseconds do not count.
  Pass_After(50);
  EXPECT_TRUE(firings.empty());
  Pass_After(1);
  EXPECT_THAT(firings, ElementsAre(Pair("paused", 101)));
}

TEST_F(Timers, SingleStepFiresOnePassThenPauses) {
  Qv_Add_Timer(Qv_Time(10), Ticker("a"), tick_, false);
  Qv_Add_Timer(Qv_Time(20), Ticker("b"), tick_, false);
  Qv_Set_Timer_Clock_Mode(Qv_Timer_Clock_Paused);
  Qv_Windows_Test::Advance_Clock(1000);
  Qv_Set_Timer_Clock_Mode(Qv_Timer_Clock_Single_Step);
  Pass_After(25);
  // The step sees 25 ms, without the 1000 spent paused: a is due at 10, b at 20, and a again at 20
  // behind b.
  EXPECT_THAT(firings, ElementsAre(Pair("a", 25), Pair("b", 25), Pair("a", 25)));
  EXPECT_EQ(Qv_Timer_Clock_Mode(), Qv_Timer_Clock_Paused);
  Pass_After(100);
  EXPECT_EQ(firings.size(), 3u);
}

TEST_F(Timers, ResetStartCountsTheElapsedTimeFromNow) {
  const Qv_Object object = Ticker("reset");
  Qv_Add_Timer(Qv_Time(100), object, tick_, false);
  Qv_Windows_Test::Advance_Clock(60);
  Qv_Reset_Timer_Start(object, tick_);
  // The reset at 60 ms leaves the due time at 100, so the timer fires at 101 but reports only the
  // 41 ms since the reset.
  Pass_After(41);
  EXPECT_THAT(firings, ElementsAre(Pair("reset", 41)));
}

TEST_F(Timers, TimersOfDestroyedObjectsStayAndAreSkipped) {
  // Created without Ticker, because the test destroys the object itself.
  Qv_Object doomed = Qv_Root_Object.Create("doomed");
  doomed.Add(tick_, &record_firing);
  Qv_Add_Timer(Qv_Time(10), doomed, tick_, false);
  doomed.Destroy();
  Pass_After(15);
  EXPECT_TRUE(firings.empty());
  EXPECT_EQ(Qv_Timer_Count(), 1);
}

TEST_F(Timers, AMethodMayRemoveItsOwnTimerWhileItFires) {
  const Qv_Object object = Ticker("self", &remove_self);
  Qv_Add_Timer(Qv_Time(10), object, tick_, false);
  // At 35 ms the turns at 10, 20 and 30 are all past; the removal during the first must cancel the
  // other two.
  Pass_After(35);
  EXPECT_THAT(firings, ElementsAre(Pair("self", 35)));
  EXPECT_EQ(Qv_Timer_Count(), 0);
}

using Timers_Death = Timers;

TEST_F(Timers_Death, ResetOfAOnceTimerThatFiredStops) {
  const Qv_Object object = Ticker("once");
  Qv_Add_Timer(Qv_Time(10), object, tick_, true);
  Pass_After(11);
  EXPECT_DEATH(Qv_Reset_Timer_Start(object, tick_),
               "\\*\\* Quarvel_Error: Qv_Reset_Timer_Start on .*once.* slot [0-9]+ but hasn't been registered\n");
}

TEST_F(Timers_Death, ATimerSlotHoldingAnotherMethodTypeStops) {
  Qv_Object object = Qv_Root_Object.Create("wrong");
  // Static, because the slot keeps its address until TearDown destroys the object, after the test
  // body has ended.
  static Qv_Registered_Method<Qv_Object_Method_Type> not_a_timer([](Qv_Object) {}, "not_a_timer");
  object.Add(tick_, &not_a_timer);
  objects_.push_back(object);
  Qv_Add_Timer(Qv_Time(10), object, tick_, false);
  // Registering the timer does not check the method's type; the program stops when the timer comes
  // to fire.
  EXPECT_DEATH(Pass_After(11),
               "\\*\\* Tried to assign a Qv_Timer_Method method with a non Qv_Timer_Method wrapper: not_a_timer");
}

}  // namespace
