// A running formula's read of a slot its last run read too takes the value
// as it is after one test of the slot's flags, which the slot machinery
// keeps in step with the slot's value, its invalid list and its object.
// Each row changes one of them after the read has become such a read, and
// the formula runs again: what its read gives must be what the read of the
// same slot with every test gives at the same moment.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/row_names.h"
#include "values_objects/constraints/formula.h"
#include "values_objects/objects/object_data.h"
#include "values_objects/tests/object_test_support.h"

namespace object_tests {
namespace {

using quarvel_tests::PrintTo;

struct Mark_Keys {
  Qv_Slot_Key READ = Key("READ");          // the slot the formula reads, of the source
  Qv_Slot_Key EARLIER = Key("EARLIER");    // a slot of the source made before READ
  Qv_Slot_Key INPUT = Key("INPUT");        // a slot of the source whose change demon sets READ
  Qv_Slot_Key GATE = Key("GATE");          // a slot of the source that a formula of READ reads
  Qv_Slot_Key SOURCE = Key("SOURCE");      // the source, in the reader
  Qv_Slot_Key TRIGGER = Key("TRIGGER");    // read first by the formula, set to run it again
  Qv_Slot_Key RESULT = Key("RESULT");      // the formula's slot, in the reader
};

const Mark_Keys& K() {
  static const Mark_Keys keys;
  return keys;
}

// Asks of the constraint that computes READ in some rows.
int asks = 0;

// What one run of the formula saw: its read of READ, the asks of READ's
// constraint up to then, and the read of READ with every test right after
// it (past the context, errors as values).
struct Seen {
  Qv_Value read;
  int asks;
  Qv_Value checked;
};
std::vector<Seen> seen;
// Called by the formula between its read of TRIGGER and its read of READ.
std::function<void()> before_read;

int read_source(const Qv_Object& self) {
  Qv_Object source = self.Get(K().SOURCE, Qv_Get_Bypass_Context);
  const int trigger = int(self.Get(K().TRIGGER));
  if (before_read) before_read();
  Qv_Value read = source.Get(K().READ);
  seen.push_back({read, asks, source.Get(K().READ, Qv_Get_Errors_As_Values | Qv_Get_Bypass_Context)});
  return trigger;
}

const Qv_Formula Read_Source(read_source, "read_source");

int gate_plus_one(const Qv_Object& self) { return int(self.Get(K().GATE)) + 1; }

const Qv_Formula Gate_Plus_One(gate_plus_one, "gate_plus_one");

// The source's change demon of INPUT: READ becomes 100 more than INPUT.
void Raise_Read_Above_Input(Qv_Slot slot) {
  Qv_Object source = slot.Owning_Object();
  source.Set(K().READ, 100 + int(source.Get(K().INPUT)));
}

constexpr std::uint16_t Input_Demon_Bit = 2;

// A constraint for READ that gives 10 more on every ask, or the error
// value when one is given.
struct Counting_Read {
  Test_Constraint constraint{nullptr, [this](Qv_Slot, Qv_Value& value) {
                               ++asks;
                               value = Qv_Is_Error_ID(given.Type()) ? given : Qv_Value(10 * asks);
                               return true;
                             }};
  Qv_Value given;
};

class Formula_Read_Marks : public Object_Test {
 protected:
  void SetUp() override {
    Object_Test::SetUp();
    seen.clear();
    before_read = nullptr;
    asks = 0;
    demons = prototype.Get_Demons().Duplicate();
    prototype.Set_Demons(demons);
    demons.Install_Slot_Demon(Input_Demon_Bit, Raise_Read_Above_Input, Qv_Demon_On_Change);
    source = prototype.Create();
    source.Add(K().EARLIER, 1).Add(K().READ, 7).Add(K().INPUT, 0);
    source.Get_Slot(K().INPUT).Set_Demon_Bits(Input_Demon_Bit);
    reader = prototype.Create();
    reader.Add(K().SOURCE, source).Add(K().TRIGGER, 0).Add(K().RESULT, Read_Source.Make_Constraint());
    reader.Get_Slot(K().RESULT).Set_Demon_Bits(0);
  }
  void TearDown() override {
    before_read = nullptr;
    reader.Destroy();
    if (source.Valid()) source.Destroy();
    Object_Test::TearDown();
  }

 public:
  // Runs the formula again (its slot is validated only when read).
  void Run_Again() {
    reader.Set(K().TRIGGER, ++trigger);
    reader.Get(K().RESULT, Qv_Get_Errors_As_Values);
  }

  Qv_Demon_Set demons;
  Qv_Object source;
  Qv_Object reader;
  Counting_Read counting;
  int trigger = 0;
};

struct Mark_Case {
  const char* name;
  // Changes what the mark of READ stands for and runs the formula again,
  // in the moment that the change is about.
  void (*change_and_run)(Formula_Read_Marks& test);
  // The formula's read of READ afterwards, as the read with every test
  // gives it (errors stop the run: its read gives ZERO then).
  const char* expected;
};

std::string Describe(const Qv_Value& value) {
  if (Qv_Is_Error_ID(value.Type())) return "error";
  if (value.Type() == Qv_ZERO_ID) return "zero";
  return std::to_string(int(value));
}

class Formula_Read_Mark : public Formula_Read_Marks, public testing::WithParamInterface<Mark_Case> {};

TEST_P(Formula_Read_Mark, TheRunAfterTheChangeReadsWhatEveryTestReads) {
  reader.Get(K().RESULT);
  Run_Again();
  Run_Again();
  // The read is one the last run made too, of a slot marked to be read as it is.
  EXPECT_EQ(source.Get_Slot(K().READ).Record()->flags & qv_objects::Not_Read_As_Is, 0);
  seen.clear();
  GetParam().change_and_run(*this);
  ASSERT_FALSE(seen.empty());
  for (const Seen& run : seen) {
    if (Qv_Is_Error_ID(run.checked.Type())) {
      EXPECT_EQ(run.read.Type(), Qv_ZERO_ID) << "checked " << run.checked;
    } else {
      EXPECT_EQ(run.read, run.checked);
    }
  }
  EXPECT_EQ(Describe(seen.back().checked), GetParam().expected);
  // Once the slot gives its value as it is again, so does its mark.
  if (source.Valid() && !Qv_Is_Error_ID(seen.back().checked.Type())) {
    Run_Again();
    EXPECT_EQ(source.Get_Slot(K().READ).Record()->flags & qv_objects::Not_Read_As_Is, 0);
    EXPECT_EQ(seen.back().read, seen.back().checked);
  }
}

const Mark_Case Mark_Cases[] = {
    {"ErrorStoredByAConstraint",
     [](Formula_Read_Marks& test) {
       test.source.Get_Slot(K().READ).Store_Computed_Value(Qv_Value::Empty(Qv_INVALID_FORMULA_ERROR_ID), nullptr);
       test.Run_Again();
     },
     "error"},
    {"ErrorGivenAtAValidation",
     [](Formula_Read_Marks& test) {
       Qv_Slot read = test.source.Get_Slot(K().READ);
       read.Add_Constraint(&test.counting.constraint);
       test.source.Get(K().READ);
       test.counting.given = Qv_Value::Empty(Qv_INVALID_FORMULA_ERROR_ID);
       read.Invalidate(&test.counting.constraint);
       test.source.Get(K().READ, Qv_Get_Errors_As_Values);
       test.Run_Again();
       read.Remove_Constraint(&test.counting.constraint);
     },
     "error"},
    // READ's formula is invalidated as every formula down a chain is, and
    // its run meets the error of the slot it reads.
    {"ErrorOfAFormulaRun",
     [](Formula_Read_Marks& test) {
       test.source.Add(K().GATE, 0);
       Qv_Slot gate = test.source.Get_Slot(K().GATE);
       gate.Add_Constraint(&test.counting.constraint);
       test.source.Set(K().READ, Gate_Plus_One.Make_Constraint());
       test.source.Get_Slot(K().READ).Set_Demon_Bits(0);
       test.Run_Again();
       test.Run_Again();
       EXPECT_EQ(seen.back().read, Qv_Value(1));
       EXPECT_EQ(test.source.Get_Slot(K().READ).Record()->flags & qv_objects::Not_Read_As_Is, 0);
       test.counting.given = Qv_Value::Empty(Qv_INVALID_FORMULA_ERROR_ID);
       gate.Invalidate(&test.counting.constraint);
       test.source.Get(K().READ, Qv_Get_Errors_As_Values);
       test.Run_Again();
       gate.Remove_Constraint(&test.counting.constraint);
     },
     "error"},
    {"ErrorReplacedByANumber",
     [](Formula_Read_Marks& test) {
       Qv_Slot read = test.source.Get_Slot(K().READ);
       read.Store_Computed_Value(Qv_Value::Empty(Qv_INVALID_FORMULA_ERROR_ID), nullptr);
       test.Run_Again();
       test.source.Set(K().READ, 8);
       test.Run_Again();
     },
     "8"},
    {"InvalidatedByItsConstraint",
     [](Formula_Read_Marks& test) {
       Qv_Slot read = test.source.Get_Slot(K().READ);
       read.Add_Constraint(&test.counting.constraint);
       test.source.Get(K().READ);
       read.Invalidate(&test.counting.constraint);
       test.Run_Again();
       read.Remove_Constraint(&test.counting.constraint);
     },
     "20"},
    // A constraint not yet reporting the slot invalid is asked at the next
    // read, and its value dropped.
    {"GivenAConstraintThatIsNotAskedYet",
     [](Formula_Read_Marks& test) {
       Qv_Slot read = test.source.Get_Slot(K().READ);
       read.Add_Constraint(&test.counting.constraint);
       test.Run_Again();
       EXPECT_EQ(seen.back().asks, 1);
       read.Remove_Constraint(&test.counting.constraint);
     },
     "7"},
    {"ValidatedWhileTheFormulaRuns",
     [](Formula_Read_Marks& test) {
       Qv_Slot read = test.source.Get_Slot(K().READ);
       read.Add_Constraint(&test.counting.constraint);
       test.source.Get(K().READ);
       read.Invalidate(&test.counting.constraint);
       before_read = [&test] { test.source.Get(K().READ, Qv_Get_Bypass_Context); };
       test.Run_Again();
       before_read = nullptr;
       read.Remove_Constraint(&test.counting.constraint);
     },
     "20"},
    {"Removed",
     [](Formula_Read_Marks& test) {
       test.source.Remove_Slot(K().READ);
       test.Run_Again();
     },
     "error"},
    {"RemovedAndAddedAgain",
     [](Formula_Read_Marks& test) {
       test.source.Remove_Slot(K().READ);
       test.Run_Again();
       test.source.Add(K().READ, 9);
       test.Run_Again();
     },
     "9"},
    {"ObjectDestroyedWhileTheRecordIsLinked",
     [](Formula_Read_Marks& test) {
       // EARLIER is freed before READ: the hook runs the formula while
       // READ is still in its dependant list, its object destroyed.
       static Formula_Read_Marks* running;
       running = &test;
       Qv_Slot_Change_Hook = [](Qv_Slot slot, int reason) {
         if (reason == Qv_Slot_Record_Freed && slot.Key() == K().EARLIER) running->Run_Again();
       };
       test.source.Destroy();
       Qv_Slot_Change_Hook = nullptr;
     },
     "error"},
    {"ObjectBeingDestroyed",
     [](Formula_Read_Marks& test) {
       static Formula_Read_Marks* running;
       running = &test;
       Qv_Demon_Set own = test.demons.Duplicate();
       test.source.Set_Demons(own);
       own.Install_Object_Demon(Qv_Destroy_Demon, [](Qv_Object) { running->Run_Again(); });
       test.source.Destroy();
     },
     "7"},
    {"QueueHoldsAnEntryForTheObject",
     [](Formula_Read_Marks& test) {
       before_read = [&test] { test.source.Set(K().INPUT, 5); };
       test.Run_Again();
       before_read = nullptr;
     },
     "105"},
    {"QueueBlockedWithAnEntryForTheObject",
     [](Formula_Read_Marks& test) {
       Qv_Demon_Queue queue = test.source.Get_Queue();
       queue.Block_Invoke();
       before_read = [&test] { test.source.Set(K().INPUT, 5); };
       test.Run_Again();
       before_read = nullptr;
       queue.Unblock_Invoke();
     },
     "7"},
    {"QueueUnblockedWithAnEntryForTheObject",
     [](Formula_Read_Marks& test) {
       Qv_Demon_Queue queue = test.source.Get_Queue();
       queue.Block_Invoke();
       test.source.Set(K().INPUT, 6);
       queue.Unblock_Invoke();
       test.Run_Again();
     },
     "106"},
};

INSTANTIATE_TEST_SUITE_P(Changes, Formula_Read_Mark, testing::ValuesIn(Mark_Cases), quarvel_tests::Row_Name());

}  // namespace
}  // namespace object_tests
