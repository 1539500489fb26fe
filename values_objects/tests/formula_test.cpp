#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/row_names.h"
#include "values_objects/constraints/formula.h"
#include "values_objects/tests/object_test_support.h"

namespace object_tests {
namespace {

using quarvel_tests::PrintTo;

// The keys of these tests, registered at first use (not while the program
// starts, which would take dynamic keys other tests expect to be free).
struct Formula_Keys {
  Qv_Slot_Key X = Key("X");
  Qv_Slot_Key Y = Key("Y");
  Qv_Slot_Key SUM = Key("SUM");
  Qv_Slot_Key USE_X = Key("USE_X");
  Qv_Slot_Key OTHER = Key("OTHER");
  Qv_Slot_Key NOWHERE = Key("NOWHERE");
  Qv_Slot_Key SQUARE = Key("SQUARE");
  Qv_Slot_Key TRIGGER = Key("TRIGGER");
};

const Formula_Keys& K() {
  static const Formula_Keys keys;
  return keys;
}

int runs = 0;

int sum_of_x_and_y(const Qv_Object& self) {
  ++runs;
  return int(self.Get(K().X)) + int(self.Get(K().Y));
}

// Reads X only while USE_X is true.
int x_when_used(const Qv_Object& self) {
  ++runs;
  return bool(self.Get(K().USE_X)) ? int(self.Get(K().X)) : -1;
}

// Reads USE_X without recording it, and X while USE_X is true.
int gated_x(const Qv_Object& self) {
  ++runs;
  return bool(self.Get(K().USE_X, Qv_Get_Bypass_Context)) ? int(self.Get(K().X)) : -1;
}

int x_twice(const Qv_Object& self) { return int(self.Get(K().X)) * int(self.Get(K().X)); }

// X of the object in OTHER, then its own Y.
int other_x_plus_y(const Qv_Object& self) {
  Qv_Object other = self.Get_Slot_Object(K().OTHER);
  int x = other.Valid() ? int(other.Get(K().X)) : 100;
  return x + int(self.Get(K().Y));
}

int writes_own_slot(const Qv_Object& self) {
  self.Set(K().SUM, int(self.Get(K().X)) + 1000);
  return -1;
}

// Sets TRIGGER of the object in OTHER to its own Y, then reads X of that
// object, which the change demon of TRIGGER sets.
int trigger_then_read(const Qv_Object& self) {
  Qv_Object other = self.Get_Slot_Object(K().OTHER);
  other.Set(K().TRIGGER, int(self.Get(K().Y)));
  return int(other.Get(K().X));
}

void Raise_X_Above_Trigger(Qv_Slot slot) {
  Qv_Object object = slot.Owning_Object();
  object.Set(K().X, 100 + int(object.Get(K().TRIGGER)));
}

Qv_Value missing_read(const Qv_Object& self) { return self.Get(K().NOWHERE); }
int missing_number(const Qv_Object& self) { return int(self.Get(K().NOWHERE)) + 1; }

const Qv_Formula Sum_Formula(sum_of_x_and_y, "sum_of_x_and_y");
const Qv_Formula Conditional_Formula(x_when_used, "x_when_used");
const Qv_Formula Gated_Formula(gated_x, "gated_x");
const Qv_Formula Twice_Formula(x_twice, "x_twice");
const Qv_Formula Other_Formula(other_x_plus_y, "other_x_plus_y");
const Qv_Formula Writing_Formula(writes_own_slot, "writes_own_slot");
const Qv_Formula Trigger_Formula(trigger_then_read, "trigger_then_read");
const Qv_Formula Missing_Formula(missing_read, "missing_read");
const Qv_Formula Missing_Number_Formula(missing_number, "missing_number");

std::vector<std::string> Dependencies(const Formula_Constraint* formula) {
  std::vector<std::string> keys;
  Qv_Formula_Dependency_Iterator it(formula);
  for (it.Move_First(); !it.Past_End(); it.Move_Next()) keys.push_back(Qv_Find_Slot_Name(it.Get().Key()));
  return keys;
}

int Dependant_Count(const Qv_Object& object, Qv_Slot_Key key) {
  int count = 0;
  Qv_Dependency_Iterator it(object.Get_Slot(key));
  for (it.Move_Next(); it.Get() != nullptr; it.Move_Next()) ++count;
  return count;
}

class Formulas : public Object_Test {
 protected:
  void SetUp() override {
    Object_Test::SetUp();
    runs = 0;
    object = prototype.Create();
    object.Add(K().X, 1).Add(K().Y, 2).Add(K().USE_X, true);
  }

  Qv_Object object;
};

TEST_F(Formulas, ComputesFromTheSlotsItReadsAndFollowsTheirChanges) {
  object.Add(K().SUM, Sum_Formula.Make_Constraint());
  EXPECT_EQ(int(object.Get(K().SUM)), 3);
  object.Set(K().X, 10);
  EXPECT_EQ(int(object.Get(K().SUM)), 12);
  object.Set(K().Y, 20);
  EXPECT_EQ(int(object.Get(K().SUM)), 30);
  EXPECT_EQ(Sum_Formula.Evaluate_For(object), Qv_Value(30));
}

// With demon bit 1 (the default) an invalidated formula runs at the next
// queue run, which any Get starts; without it only a read of its own slot
// runs it.
struct Evaluation_Case {
  const char* name;
  std::uint16_t demon_bits;
  int runs_after_unrelated_read;
};

class Formula_Evaluation : public Formulas, public testing::WithParamInterface<Evaluation_Case> {};

TEST_P(Formula_Evaluation, RunsThroughTheQueueOrAtTheNextRead) {
  object.Add(K().SUM, Sum_Formula.Make_Constraint());
  object.Get_Slot(K().SUM).Set_Demon_Bits(GetParam().demon_bits);
  object.Get(K().SUM);
  runs = 0;
  object.Set(K().X, 5);
  object.Get(K().Y);
  EXPECT_EQ(runs, GetParam().runs_after_unrelated_read);
  EXPECT_EQ(int(object.Get(K().SUM)), 7);
  EXPECT_EQ(runs, 1);
}

INSTANTIATE_TEST_SUITE_P(Bits, Formula_Evaluation,
                         testing::Values(Evaluation_Case{"Eager", 1, 1}, Evaluation_Case{"Lazy", 0, 0}),
                         quarvel_tests::Row_Name());

// The first run and the second make the same reads; in both, the read of X
// finds the queue holding the demon that the run's own set queued, which
// runs before the read answers.
TEST_F(Formulas, ReadsWaitForTheQueueOfTheObjectReadAlsoWhenTheLastRunMadeThem) {
  Qv_Demon_Set demons = prototype.Get_Demons().Duplicate();
  prototype.Set_Demons(demons);
  demons.Install_Slot_Demon(2, Raise_X_Above_Trigger, Qv_Demon_On_Change);
  Qv_Object other = prototype.Create();
  other.Add(K().X, 0).Add(K().TRIGGER, 0);
  other.Get_Slot(K().TRIGGER).Set_Demon_Bits(2);
  object.Add(K().OTHER, other);
  object.Add(K().SUM, Trigger_Formula.Make_Constraint());
  object.Get_Slot(K().SUM).Set_Demon_Bits(0);
  EXPECT_EQ(int(object.Get(K().SUM)), 102);
  object.Set(K().Y, 5);
  EXPECT_EQ(int(object.Get(K().SUM)), 105);
  other.Destroy();
}

TEST_F(Formulas, DependenciesAreFoundAnewOnEveryRun) {
  Formula_Constraint* formula = Conditional_Formula.Make_Constraint();
  object.Add(K().SUM, formula);
  EXPECT_EQ(int(object.Get(K().SUM)), 1);
  EXPECT_EQ(Dependencies(formula), (std::vector<std::string>{"USE_X", "X"}));
  object.Set(K().USE_X, false);
  EXPECT_EQ(int(object.Get(K().SUM)), -1);
  EXPECT_EQ(Dependencies(formula), (std::vector<std::string>{"USE_X"}));
  EXPECT_EQ(Dependant_Count(object, K().X), 0);
  runs = 0;
  object.Set(K().X, 50);
  EXPECT_EQ(int(object.Get(K().SUM)), -1);
  EXPECT_EQ(runs, 0);
}

TEST_F(Formulas, ReadsThatBypassTheContextAreNotRecorded) {
  Formula_Constraint* formula = Gated_Formula.Make_Constraint();
  object.Add(K().SUM, formula);
  EXPECT_EQ(int(object.Get(K().SUM)), 1);
  EXPECT_EQ(Dependencies(formula), (std::vector<std::string>{"X"}));
  object.Set(K().USE_X, false);
  object.Set(K().X, 2);
  EXPECT_EQ(int(object.Get(K().SUM)), -1);
  EXPECT_TRUE(Dependencies(formula).empty());
  runs = 0;
  object.Set(K().X, 3);
  object.Get(K().SUM);
  EXPECT_EQ(runs, 0);
}

TEST_F(Formulas, SameReadsInTheSameOrderKeepTheirRecordsAndReadingTwiceRecordsTwice) {
  Formula_Constraint* formula = Twice_Formula.Make_Constraint();
  object.Add(K().SUM, formula);
  EXPECT_EQ(int(object.Get(K().SUM)), 1);
  Qv_Formula_Dependency_Iterator first(formula);
  first.Move_First();
  Qv_Slot_Record* first_slot = first.Get().Record();
  for (int value = 2; value < 5; ++value) {
    object.Set(K().X, value);
    EXPECT_EQ(int(object.Get(K().SUM)), value * value);
  }
  EXPECT_EQ(Dependencies(formula), (std::vector<std::string>{"X", "X"}));
  EXPECT_EQ(Dependant_Count(object, K().X), 2);
  Qv_Formula_Dependency_Iterator again(formula);
  again.Move_First();
  EXPECT_EQ(again.Get().Record(), first_slot);
}

TEST_F(Formulas, EqualSetDoesNotRunTheFormulaAgain) {
  object.Add(K().SUM, Sum_Formula.Make_Constraint());
  object.Get(K().SUM);
  runs = 0;
  object.Set(K().X, 1);
  EXPECT_EQ(int(object.Get(K().SUM)), 3);
  EXPECT_EQ(runs, 0);
}

// A formula of each result kind that reads the missing slot NOWHERE.
struct Missing_Read_Case {
  const char* name;
  const Qv_Formula* formula;
  int value_once_added;  // when NOWHERE is added with 41
};

class Missing_Read : public Formulas, public testing::WithParamInterface<Missing_Read_Case> {};

TEST_P(Missing_Read, LeavesTheUninitialisedErrorUntilTheSlotIsAdded) {
  object.Add(K().SUM, GetParam().formula->Make_Constraint());
  EXPECT_EQ(object.Get(K().SUM, Qv_Get_Errors_As_Values).Type(), Qv_INVALID_FORMULA_ERROR_ID);
  EXPECT_EQ(object.Get(K().SUM, Qv_Get_Errors_As_Values | Qv_Get_Errors_As_Zero).Type(), Qv_ZERO_ID);
  EXPECT_DEATH(object.Get(K().SUM), "\\*\\* Formula in slot is uninitialized  Object = <Test_Prototype_[0-9]+>, Slot = ");
  object.Add(K().NOWHERE, 41);
  EXPECT_EQ(int(object.Get(K().SUM)), GetParam().value_once_added);
}

INSTANTIATE_TEST_SUITE_P(Results, Missing_Read,
                         testing::Values(Missing_Read_Case{"Value", &Missing_Formula, 41},
                                         Missing_Read_Case{"Int", &Missing_Number_Formula, 42}),
                         quarvel_tests::Row_Name());

// Which sets remove a formula from its slot.
struct Override_Case {
  const char* name;
  bool lasting;
  int set_flags;
  bool kept;
};

class Formula_Override : public Formulas, public testing::WithParamInterface<Override_Case> {};

TEST_P(Formula_Override, SetRemovesOrKeepsTheFormula) {
  const Override_Case& c = GetParam();
  Formula_Constraint* formula = c.lasting ? Sum_Formula.Make_Lasting_Constraint() : Sum_Formula.Make_Constraint();
  object.Add(K().SUM, formula);
  EXPECT_EQ(int(object.Get(K().SUM)), 3);
  object.Set(K().SUM, 99, c.set_flags);
  EXPECT_EQ(int(object.Get(K().SUM)), 99);  // the set value stands until an input changes
  object.Set(K().X, 7);
  EXPECT_EQ(int(object.Get(K().SUM)), c.kept ? 9 : 99);
  Qv_Constraint_Iterator constraints(object.Get_Slot(K().SUM));
  constraints.Move_Next();
  EXPECT_EQ(constraints.Get() != nullptr, c.kept);
}

INSTANTIATE_TEST_SUITE_P(Sets, Formula_Override,
                         testing::Values(Override_Case{"Plain", false, 0, false},
                                         Override_Case{"Lasting", true, 0, true},
                                         Override_Case{"KeepFormulas", false, Qv_SET_KEEPS_FORMULA, true}),
                         quarvel_tests::Row_Name());

TEST_F(Formulas, FormulaThatWritesItsOwnSlotGivesNoValueFromItsRun) {
  object.Add(K().SUM, Writing_Formula.Make_Constraint());
  EXPECT_EQ(int(object.Get(K().SUM)), 1001);
  object.Set(K().X, 5);
  EXPECT_EQ(int(object.Get(K().SUM)), 1005);
}

TEST_F(Formulas, InstancesGetTheirOwnFormulasMadeFromThePrototypes) {
  const Qv_Slot_Key SQUARE = K().SQUARE;
  object.Add(SQUARE, 0);
  Formula_Constraint* formula = Sum_Formula.Make_Constraint();
  object.Add(K().SUM, formula);
  Qv_Object follower = object.Create();
  Qv_Object own_x = object.Create();
  own_x.Set(K().X, 100);
  EXPECT_EQ(int(follower.Get(K().SUM)), 3);
  EXPECT_EQ(int(own_x.Get(K().SUM)), 102);
  object.Set(K().Y, 10);
  EXPECT_EQ(int(object.Get(K().SUM)), 11);
  EXPECT_EQ(int(follower.Get(K().SUM)), 11);
  EXPECT_EQ(int(own_x.Get(K().SUM)), 110);
  Qv_Constraint_Iterator constraints(follower.Get_Slot(K().SUM));
  constraints.Move_Next();
  ASSERT_TRUE(Formula_Constraint::Test(constraints.Get()));
  EXPECT_EQ(constraints.Get()->Get_Prototype(), formula);
  EXPECT_TRUE(constraints.Get()->Is_Instance_Of(formula));
  // A formula put later into a prototype slot that instances inherit
  // reaches them as instance formulas.
  EXPECT_EQ(int(own_x.Get(SQUARE)), 0);
  object.Set(SQUARE, Twice_Formula.Make_Constraint());
  EXPECT_EQ(int(object.Get(SQUARE)), 1);
  EXPECT_EQ(int(own_x.Get(SQUARE)), 10000);
}

TEST_F(Formulas, LastingFormulaGivesWayToOneOfTheSameOriginAndHandsOverItsInstances) {
  for (bool keeps_same_origin : {false, true}) {
    SCOPED_TRACE(keeps_same_origin);
    Formula_Constraint* lasting = Sum_Formula.Make_Lasting_Constraint(keeps_same_origin);
    object.Add(K().SUM, lasting, Qv_Set_May_Exist);
    Qv_Object instance = object.Create();
    Qv_Constraint_Iterator instance_constraints(instance.Get_Slot(K().SUM));
    instance_constraints.Move_Next();
    Qv_Constraint* instance_formula = instance_constraints.Get();
    Formula_Constraint* successor = Twice_Formula.Make_Constraint();
    object.Set(K().SUM, successor);
    int constraints = 0;
    Qv_Constraint_Iterator it(object.Get_Slot(K().SUM));
    for (it.Move_Next(); it.Get() != nullptr; it.Move_Next()) ++constraints;
    EXPECT_EQ(constraints, keeps_same_origin ? 2 : 1);
    EXPECT_EQ(instance_formula->Get_Prototype(), keeps_same_origin ? lasting : successor);
    instance.Destroy();
    object.Remove_Slot(K().SUM);
  }
}

// Instances 0 (oldest) to 4 (newest) each with a formula made from the
// prototype's; those listed leave (their objects are destroyed) before the
// prototype's lasting formula gives way to one of the same origin.
struct Leaving_Case {
  const char* name;
  std::vector<int> leaving;
};

class Instance_Formulas_Leaving : public Formulas, public testing::WithParamInterface<Leaving_Case> {};

TEST_P(Instance_Formulas_Leaving, TheOthersStayInTheListThatIsHandedOver) {
  Formula_Constraint* lasting = Sum_Formula.Make_Lasting_Constraint();
  object.Add(K().SUM, lasting);
  std::vector<Qv_Object> instances;
  std::vector<Qv_Constraint*> formulas;
  for (int i = 0; i < 5; ++i) {
    instances.push_back(object.Create());
    EXPECT_EQ(int(instances.back().Get(K().SUM)), 3);
    Qv_Constraint_Iterator constraints(instances.back().Get_Slot(K().SUM));
    constraints.Move_Next();
    formulas.push_back(constraints.Get());
  }
  for (int i : GetParam().leaving) instances[i].Destroy();
  Formula_Constraint* successor = Twice_Formula.Make_Constraint();
  object.Set(K().SUM, successor);
  for (int i = 0; i < 5; ++i) {
    if (!instances[i].Valid()) continue;
    EXPECT_EQ(formulas[i]->Get_Prototype(), successor) << i;
    EXPECT_EQ(int(instances[i].Get(K().SUM)), 1) << i;  // the successor's X times X
  }
}

const Leaving_Case leaving_cases[] = {
    {"None", {}},          {"Oldest", {0}},          {"Newest", {4}},        {"Middle", {2}},
    {"EveryOther", {0, 2, 4}}, {"AllButTheEnds", {1, 2, 3}}, {"NewestFirst", {4, 3, 2, 1}},
};
INSTANTIATE_TEST_SUITE_P(Orders, Instance_Formulas_Leaving, testing::ValuesIn(leaving_cases),
                         quarvel_tests::Row_Name());

TEST_F(Formulas, NarrowChecksTheKind) {
  Formula_Constraint* formula = Sum_Formula.Make_Constraint();
  EXPECT_EQ(Formula_Constraint::Narrow(formula), formula);
  EXPECT_STREQ(formula->Get_Name(), "sum_of_x_and_y");
  Explicit_Set set(0);
  EXPECT_FALSE(Formula_Constraint::Test(&set));
  EXPECT_DEATH(Formula_Constraint::Narrow(&set),
               "\\*\\* Quarvel Error: Constraint narrowed to Formula type is not a Formula\\.");
  formula->Destroy();
}

// A formula whose first dependency is a slot of an object destroyed since
// its last run re-points that record at its next run.
TEST_F(Formulas, RecordWhoseSlotWentAwayIsReusedWithoutUnlinking) {
  Qv_Object other = prototype.Create();
  other.Add(K().X, 40);
  object.Add(K().OTHER, other);
  Formula_Constraint* formula = Other_Formula.Make_Constraint();
  object.Add(K().SUM, formula);
  EXPECT_EQ(int(object.Get(K().SUM)), 42);
  EXPECT_EQ(Dependencies(formula), (std::vector<std::string>{"OTHER", "X", "Y"}));
  object.Set(K().OTHER, Qv_Object(), 0);
  other.Destroy();
  EXPECT_EQ(Dependencies(formula), (std::vector<std::string>{"OTHER", "Y"}));
  EXPECT_EQ(int(object.Get(K().SUM)), 102);
  EXPECT_EQ(Dependencies(formula), (std::vector<std::string>{"OTHER", "Y"}));
  object.Set(K().Y, 3);
  EXPECT_EQ(int(object.Get(K().SUM)), 103);
}

TEST_F(Formulas, DestroyingTheFormulasObjectLeavesItsInputsClean) {
  Qv_Object source = prototype.Create();
  source.Add(K().X, 1);
  object.Add(K().OTHER, source);
  object.Add(K().SUM, Other_Formula.Make_Constraint());
  EXPECT_EQ(int(object.Get(K().SUM)), 3);
  EXPECT_EQ(Dependant_Count(source, K().X), 1);
  object.Destroy();
  EXPECT_EQ(Dependant_Count(source, K().X), 0);
  source.Set(K().X, 2);
  EXPECT_EQ(int(source.Get(K().X)), 2);
}

// The inputs a formula reads, in order: the X of each, read once or twice,
// and then Y of the formula's own object.
std::vector<Qv_Object> wide_inputs;
int wide_reads = 1;

int sum_of_inputs(const Qv_Object& self) {
  int sum = 0;
  for (const Qv_Object& input : wide_inputs) {
    for (int read = 0; read < wide_reads; ++read) sum += int(input.Get(K().X));
  }
  return sum + int(self.Get(K().Y));
}
const Qv_Formula Wide_Formula(sum_of_inputs, "sum_of_inputs");

// A formula that reads 40 objects (X = 1 to 40) loses the records of those
// destroyed, in the order given, and keeps the others in reading order,
// whether or not it runs between the losses, and whether or not another
// object takes the place of each destroyed one among its reads.
struct Lost_Inputs_Case {
  const char* name;
  std::vector<int> destroyed;  // positions among the 40
  int reads = 1;               // reads of each input per run
  bool runs_between = false;   // the formula runs again after each loss
  bool replaced = false;       // a new object (X = 100 + position) is read instead
};

class Lost_Inputs : public Formulas, public testing::WithParamInterface<Lost_Inputs_Case> {
 protected:
  void TearDown() override {
    wide_inputs.clear();
    wide_reads = 1;
    Formulas::TearDown();
  }
};

// The value of every slot the formula still depends on, in reading order.
std::vector<int> Dependency_Values(const Formula_Constraint* formula) {
  std::vector<int> values;
  Qv_Formula_Dependency_Iterator it(formula);
  for (it.Move_First(); !it.Past_End(); it.Move_Next()) values.push_back(int(it.Get().Get()));
  return values;
}

int Sum(const std::vector<int>& values) {
  int sum = 0;
  for (int value : values) sum += value;
  return sum;
}

TEST_P(Lost_Inputs, TheRecordsOfTheOthersStayInReadingOrder) {
  const Lost_Inputs_Case& row = GetParam();
  constexpr int count = 40;
  std::vector<Qv_Object> inputs;
  for (int i = 0; i < count; ++i) inputs.push_back(prototype.Create().Add(K().X, i + 1));
  wide_inputs = inputs;
  wide_reads = row.reads;
  Formula_Constraint* formula = Wide_Formula.Make_Constraint();
  object.Add(K().SUM, formula);
  EXPECT_EQ(int(object.Get(K().SUM)), row.reads * count * (count + 1) / 2 + 2);
  std::vector<bool> gone(count, false);
  int y = 2;
  for (int position : row.destroyed) {
    inputs[position].Destroy();
    gone[position] = !row.replaced;
    if (row.replaced) inputs[position] = prototype.Create().Add(K().X, 100 + position);
    std::vector<int> expected;
    wide_inputs.clear();
    for (int i = 0; i < count; ++i) {
      if (gone[i]) continue;
      wide_inputs.push_back(inputs[i]);
      for (int read = 0; read < row.reads; ++read) expected.push_back(int(inputs[i].Get(K().X)));
    }
    if (row.runs_between) {
      object.Set(K().Y, ++y);
      expected.push_back(y);
      EXPECT_EQ(int(object.Get(K().SUM)), Sum(expected)) << "after " << position;
      EXPECT_EQ(Dependency_Values(formula), expected) << "after " << position;
    } else {
      // The records of the slots that went away are skipped, the others
      // stay where they were.
      std::vector<int> kept = expected;
      kept.push_back(y);
      EXPECT_EQ(Dependency_Values(formula), kept) << "after " << position;
    }
  }
  // The records left still follow their slots.
  const int first_left = int(wide_inputs[0].Get(K().X));
  const int sum = Sum(Dependency_Values(formula));
  wide_inputs[0].Set(K().X, 100);
  EXPECT_EQ(int(object.Get(K().SUM)), sum + row.reads * (100 - first_left));
}

std::vector<int> Positions(int first, int past, int step) {
  std::vector<int> positions;
  for (int i = first; step > 0 ? i < past : i > past; i += step) positions.push_back(i);
  return positions;
}

const Lost_Inputs_Case lost_inputs_cases[] = {
    {"FirstToLast", Positions(0, 38, 1)},
    {"LastToFirst", Positions(39, 1, -1)},
    {"EveryOtherFromTheEnd", Positions(39, 0, -2)},
    {"OnlyTheLast", {39}},
    {"ReadTwice", Positions(39, 1, -1), 2},
    {"RunningBetween", Positions(39, 1, -1), 1, true},
    {"ReadTwiceRunningBetween", Positions(0, 38, 1), 2, true},
    {"ReplacedRunningBetween", Positions(39, 1, -1), 1, true, true},
    {"ReplacedFirstToLast", Positions(0, 38, 1), 1, true, true},
};
INSTANTIATE_TEST_SUITE_P(Orders, Lost_Inputs, testing::ValuesIn(lost_inputs_cases), quarvel_tests::Row_Name());

// The formulas of a fan-out have their validations queued by the demons
// their objects have at each change, also when the last change found
// other demons there.
std::vector<int> validated;  // Y of each follower whose formula ran
std::vector<int> noted;      // Y of each follower whose invalidation a replacing demon noted

int follow_x_of_other(const Qv_Object& self) {
  validated.push_back(int(self.Get(K().Y)));
  return int(self.Get_Slot_Object(K().OTHER).Get(K().X));
}
const Qv_Formula Follow_Formula(follow_x_of_other, "follow_x_of_other");

struct Fan_Out_World {
  Qv_Object input;
  std::vector<Qv_Object> followers;
  Qv_Demon_Set demons;  // the followers' set
};

void Note_Invalid(Qv_Slot slot) { noted.push_back(int(slot.Owning_Object().Get(K().Y))); }

struct Fan_Out_Demons_Case {
  const char* name;
  void (*between)(Fan_Out_World& world);
  std::vector<int> validated;  // by the two changes after it, sorted
  std::vector<int> noted;
};

class Fan_Out_Demons : public Formulas, public testing::WithParamInterface<Fan_Out_Demons_Case> {};

TEST_P(Fan_Out_Demons, QueueEachValidationByTheObjectsDemonsOfTheTime) {
  Fan_Out_World fan_out;
  fan_out.demons = prototype.Get_Demons().Duplicate();
  prototype.Set_Demons(fan_out.demons);
  fan_out.input = prototype.Create();
  fan_out.input.Add(K().X, 0);
  for (int i = 0; i < 4; ++i) {
    Qv_Object follower = prototype.Create();
    follower.Add(K().Y, i).Add(K().OTHER, fan_out.input).Add(K().SUM, Follow_Formula.Make_Constraint());
    follower.Get(K().SUM);
    fan_out.followers.push_back(follower);
  }
  // A first change leaves each formula with what it found of its object.
  fan_out.input.Set(K().X, 1);
  fan_out.input.Get(K().X);
  validated.clear();
  noted.clear();
  GetParam().between(fan_out);
  for (int value = 2; value <= 3; ++value) {
    fan_out.input.Set(K().X, value);
    fan_out.input.Get(K().X);
  }
  std::sort(validated.begin(), validated.end());
  std::sort(noted.begin(), noted.end());
  EXPECT_EQ(validated, GetParam().validated);
  EXPECT_EQ(noted, GetParam().noted);
  for (Qv_Object& follower : fan_out.followers) {
    if (!follower.Valid()) continue;
    EXPECT_EQ(int(follower.Get(K().SUM)), 3) << int(follower.Get(K().Y));
    follower.Destroy();
  }
  fan_out.input.Destroy();
}

const Fan_Out_Demons_Case fan_out_demons_cases[] = {
    {"Unchanged", [](Fan_Out_World&) {}, {0, 0, 1, 1, 2, 2, 3, 3}, {}},
    {"OneObjectTakesASetThatNotesInvalidations",
     [](Fan_Out_World& fan_out) {
       Qv_Demon_Set noting = fan_out.demons.Duplicate();
       noting.Install_Slot_Demon(1, Note_Invalid, Qv_Demon_On_Invalidation);
       fan_out.followers[1].Set_Demons(noting);
     },
     {0, 0, 2, 2, 3, 3}, {1}},
    {"EveryOtherObjectTakesASetOfItsOwn",
     [](Fan_Out_World& fan_out) {
       for (std::size_t i = 1; i < fan_out.followers.size(); i += 2) {
         fan_out.followers[i].Set_Demons(fan_out.demons.Duplicate());
       }
     },
     {0, 0, 1, 1, 2, 2, 3, 3}, {}},
};
INSTANTIATE_TEST_SUITE_P(Changes, Fan_Out_Demons, testing::ValuesIn(fan_out_demons_cases), quarvel_tests::Row_Name());

}  // namespace
}  // namespace object_tests
