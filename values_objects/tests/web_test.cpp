/*
 * Exercises webs, constraints that watch several input slots and write several outputs, on objects
 * made from the fixture's prototype. Each web is built from three procedures: one recognises its
 * create slot, one declares inputs and outputs, and one handles the changed inputs. A test
 * installs the web by setting the create slot and reads that slot once, which makes the
 * declarations; later changes to inputs become events, and the next read shows what the web made
 * of them. The logging webs report through the shared vector validations, which the fixture
 * empties before each test.
 */
#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/row_names.h"
#include "values_objects/constraints/parameterised_formulas.h"
#include "values_objects/constraints/web.h"
#include "values_objects/tests/object_test_support.h"

namespace object_tests {
namespace {

using quarvel_tests::PrintTo;

// The keys of these tests, registered at first use (not while the program
// starts, which would take dynamic keys other tests expect to be free).
struct Web_Keys {
  Qv_Slot_Key X1 = Key("W_X1");
  Qv_Slot_Key X2 = Key("W_X2");
  Qv_Slot_Key LEFT = Key("W_LEFT");
  Qv_Slot_Key WIDTH = Key("W_WIDTH");
  Qv_Slot_Key IN_A = Key("W_A");
  Qv_Slot_Key IN_B = Key("W_B");
  Qv_Slot_Key OUT = Key("W_OUT");
  Qv_Slot_Key REMOTE = Key("W_REMOTE");
  Qv_Slot_Key SOURCE = Key("W_SOURCE");
  Qv_Slot_Key SPARE = Key("W_SPARE");
};

// The static is built in the first call, which registers all the keys together; later calls only
// return it.
const Web_Keys& K() {
  static const Web_Keys keys;
  return keys;
}

// --- A two-way web: end points X1, X2 against LEFT and WIDTH --------------------

bool created_through_left(Qv_Slot slot) { return slot.Key() == K().LEFT; }

// Each of the four slots is both input and output, because a change on either side has to rewrite
// the other.
void declare_line(Qv_Slot slot, Qv_Web_Init& init) {
  Qv_Object self = slot.Owning_Object();
  for (Qv_Slot_Key key : {K().X1, K().X2, K().LEFT, K().WIDTH}) {
    init.Note_Input(self, key);
    init.Add_Output(self, key);
  }
}

// The event that End stops at decides the direction: an end point recomputes LEFT and WIDTH, any
// other slot recomputes the end points. X1 = 50 with X2 = 30 gives LEFT = min(50, 30) = 30 and
// WIDTH = |30 - 50| = 20; LEFT = 100 with WIDTH = 20 gives X1 = 100 and X2 = 120.
void keep_line(Qv_Web_Events& events) {
  events.End();
  Qv_Object self = events.Get().Owning_Object();
  Qv_Slot_Key changed = events.Get().Key();
  if (changed == K().X1 || changed == K().X2) {
    int x1 = self.Get(K().X1);
    int x2 = self.Get(K().X2);
    self.Set(K().LEFT, std::min(x1, x2));
    self.Set(K().WIDTH, std::abs(x2 - x1));
  } else {
    int left = self.Get(K().LEFT);
    self.Set(K().X1, left);
    self.Set(K().X2, left + int(self.Get(K().WIDTH)));
  }
}

const Qv_Web Line_Web(created_through_left, declare_line, keep_line);

struct Line_Case {
  const char* name;
  // Naming a member instead of a key lets the table of cases be built without calling K(), so no
  // key is registered for it.
  Qv_Slot_Key Web_Keys::*key;  // the slot set
  int value;
  int x1, x2, left, width;
};

class Two_Way_Web : public Object_Test, public testing::WithParamInterface<Line_Case> {};

TEST_P(Two_Way_Web, KeepsBothSidesConsistentWhicheverSideIsSet) {
  Qv_Object line = prototype.Create();
  // The start values already agree (min(10, 30) = 10 and 30 - 10 = 20), so each case's result
  // follows from its single Set.
  line.Add(K().X1, 10).Add(K().X2, 30).Add(K().WIDTH, 20);
  line.Add(K().LEFT, 10);
  line.Set(K().LEFT, Line_Web.Make_Constraint());
  line.Get(K().LEFT);  // first validation: the web declares its inputs and outputs
  const Line_Case& c = GetParam();
  line.Set(K().*c.key, c.value);
  EXPECT_EQ(int(line.Get(K().X1)), c.x1);
  EXPECT_EQ(int(line.Get(K().X2)), c.x2);
  EXPECT_EQ(int(line.Get(K().LEFT)), c.left);
  EXPECT_EQ(int(line.Get(K().WIDTH)), c.width);
  // The other side keeps working afterwards.
  line.Set(K().X2, 0);
  // With X2 at 0 and a positive X1, LEFT is min(X1, 0) = 0 and WIDTH is |0 - X1| = X1, which holds
  // for every row.
  EXPECT_EQ(int(line.Get(K().LEFT)), 0);
  EXPECT_EQ(int(line.Get(K().WIDTH)), c.x1);
}

// After the slot and the value set, each row gives the expected X1, X2, LEFT and WIDTH. The first
// row moves X1 beyond X2, so it fails if LEFT is taken from X1 or WIDTH keeps its sign.
INSTANTIATE_TEST_SUITE_P(Sides, Two_Way_Web,
                         testing::Values(Line_Case{"EndPoint", &Web_Keys::X1, 50, 50, 30, 30, 20},
                                         Line_Case{"OtherEndPoint", &Web_Keys::X2, 15, 10, 15, 10, 5},
                                         Line_Case{"Left", &Web_Keys::LEFT, 100, 100, 120, 100, 20},
                                         Line_Case{"Width", &Web_Keys::WIDTH, 5, 10, 15, 10, 5}),
                         quarvel_tests::Row_Name());

// --- A logging web: inputs A and B, output OUT ------------------------------------

std::vector<std::string> validations;

bool created_through_out(Qv_Slot slot) { return slot.Key() == K().OUT; }

void declare_logged(Qv_Slot slot, Qv_Web_Init& init) {
  Qv_Object self = slot.Owning_Object();
  init.Note_Input(self, K().IN_A);
  init.Note_Input(self, K().IN_B);
  init.Add_Output(self, K().OUT);
}

// Logs "A:old->new B:old->new" for one validation and sets OUT to A + B.
void log_events(Qv_Web_Events& events) {
  std::ostringstream text;
  Qv_Object self;
  // The iterator has to be advanced once before the first Get, and the loop visits the events from
  // the oldest to the newest.
  for (events.Move_Next(); !events.Past_End(); events.Move_Next()) {
    self = events.Get().Owning_Object();
    // The write position is still 0 for the first event, so blanks appear only between entries.
    if (text.tellp() > 0) text << " ";
    text << Qv_Find_Slot_Name(events.Get().Key()) << ":" << events.Get_Prev_Value() << "->" << events.Get().Get();
  }
  validations.push_back(text.str());
  // Both inputs belong to the same object, so the owner left over from the last event is also the
  // owner of OUT.
  self.Set(K().OUT, int(self.Get(K().IN_A)) + int(self.Get(K().IN_B)));
}

const Qv_Web Logged_Web(created_through_out, declare_logged, log_events);

// Counts the constraints that depend on the slot if dependants is true, otherwise those attached
// to the slot itself. Both iterators start before their first element and return null past the
// last.
int Count(Qv_Slot slot, bool dependants) {
  int count = 0;
  if (dependants) {
    Qv_Dependency_Iterator it(slot);
    for (it.Move_Next(); it.Get() != nullptr; it.Move_Next()) ++count;
  } else {
    Qv_Constraint_Iterator it(slot);
    for (it.Move_Next(); it.Get() != nullptr; it.Move_Next()) ++count;
  }
  return count;
}

class Webs : public Object_Test {
 protected:
  void SetUp() override {
    Object_Test::SetUp();
    validations.clear();
    // OUT starts at 0 and not at the sum 3, so a test can tell whether the validate procedure has
    // run.
    prototype.Add(K().IN_A, 1).Add(K().IN_B, 2).Add(K().OUT, 0);
  }

  // The closing Get makes the web declare its inputs; without it, later Sets would not be seen as
  // changes. It logs nothing, so tests can compare validations with their own changes alone.
  Qv_Object Made_With_Web() {
    Qv_Object object = prototype.Create();
    object.Set(K().OUT, Logged_Web.Make_Constraint());
    object.Get(K().OUT);
    return object;
  }
};

// Two changes before one Get make a single validation whose events follow the order of the Sets, B
// before A, not the order of declaration. OUT becomes 10 + 20 = 30.
TEST_F(Webs, ValidateSeesTheChangedInputsInOrderWithTheirPreviousValues) {
  Qv_Object object = Made_With_Web();
  object.Set(K().IN_B, 20);
  object.Set(K().IN_A, 10);
  EXPECT_EQ(int(object.Get(K().OUT)), 30);
  EXPECT_EQ(validations, (std::vector<std::string>{"W_B:2->20 W_A:1->10"}));
}

// An event holds one previous value, so the pending change 1->5 is validated before 5->6 is
// recorded. That makes two log entries for one Get, and OUT ends as 6 + 2 = 8.
TEST_F(Webs, SecondChangeOfAnInputRunsTheFirstOneThroughFirst) {
  Qv_Object object = Made_With_Web();
  object.Set(K().IN_A, 5);
  object.Set(K().IN_A, 6);
  EXPECT_EQ(int(object.Get(K().OUT)), 8);
  EXPECT_EQ(validations, (std::vector<std::string>{"W_A:1->5", "W_A:5->6"}));
}

// IN_A already holds 1 from the prototype, so this Set changes nothing and the Get has no event to
// validate.
TEST_F(Webs, EqualSetRecordsNoEvent) {
  Qv_Object object = Made_With_Web();
  object.Set(K().IN_A, 1);
  object.Get(K().OUT);
  EXPECT_TRUE(validations.empty());
}

// The value 99 stands until an input changes; the web is still attached and then overwrites it
// with 4 + 2 = 6.
TEST_F(Webs, SettingAnOutputNeverRemovesTheWeb) {
  Qv_Object object = Made_With_Web();
  object.Set(K().OUT, 99);
  EXPECT_EQ(int(object.Get(K().OUT)), 99);
  EXPECT_EQ(Count(object.Get_Slot(K().OUT), false), 1);
  object.Set(K().IN_A, 4);
  EXPECT_EQ(int(object.Get(K().OUT)), 6);
}

// Creating an instance gives it a separate web whose prototype is the web of the prototype object.
// Changing the instance's IN_A yields 7 + 2 = 9 there, while the prototype's OUT stays 0. A copy
// starts from the instance's values, so its own change gives 7 + 3 = 10 and leaves the instance at
// 9.
TEST_F(Webs, InstancesGetTheirOwnWebThroughTheCreateSlot) {
  prototype.Set(K().OUT, Logged_Web.Make_Constraint());
  prototype.Get(K().OUT);
  Qv_Constraint_Iterator prototype_webs(prototype.Get_Slot(K().OUT));
  prototype_webs.Move_Next();
  Qv_Object instance = prototype.Create();
  Qv_Constraint_Iterator instance_webs(instance.Get_Slot(K().OUT));
  instance_webs.Move_Next();
  ASSERT_TRUE(Web_Constraint::Test(instance_webs.Get()));
  EXPECT_NE(instance_webs.Get(), prototype_webs.Get());
  EXPECT_EQ(instance_webs.Get()->Get_Prototype(), prototype_webs.Get());
  EXPECT_STREQ(instance_webs.Get()->Get_Name(), "*WEB*");
  // The instance web declared its own inputs when it was first validated.
  instance.Set(K().IN_A, 7);
  EXPECT_EQ(int(instance.Get(K().OUT)), 9);
  EXPECT_EQ(int(prototype.Get(K().OUT)), 0);
  EXPECT_EQ(Count(instance.Get_Slot(K().IN_A), true), 1);
  Qv_Object copy = instance.Copy();
  copy.Set(K().IN_B, 3);
  EXPECT_EQ(int(copy.Get(K().OUT)), 10);
  EXPECT_EQ(int(instance.Get(K().OUT)), 9);
}

// Removing the create slot must detach the web from both inputs and from the extra output SPARE,
// which is a different slot. The final Set and Get confirm that a change to a former input no
// longer reaches log_events.
TEST_F(Webs, RemovingTheWebFromItsCreateSlotDismantlesIt) {
  Qv_Object object = Made_With_Web();
  const Qv_Slot_Key SPARE = K().SPARE;
  object.Add(SPARE, 0);
  // A second output, made by a write from the validate procedure's context.
  Qv_Constraint_Iterator webs(object.Get_Slot(K().OUT));
  webs.Move_Next();
  object.Get_Slot(SPARE).Add_Constraint(webs.Get());
  EXPECT_EQ(Count(object.Get_Slot(SPARE), false), 1);
  object.Remove_Slot(K().OUT);
  EXPECT_EQ(Count(object.Get_Slot(K().IN_A), true), 0);
  EXPECT_EQ(Count(object.Get_Slot(K().IN_B), true), 0);
  EXPECT_EQ(Count(object.Get_Slot(SPARE), false), 0);
  object.Set(K().IN_A, 3);
  object.Get(K().IN_A);
  EXPECT_TRUE(validations.empty());
}

// --- A web with an input in another object that a formula computes -------------

void declare_remote(Qv_Slot slot, Qv_Web_Init& init) {
  Qv_Object self = slot.Owning_Object();
  // REMOTE is declared on the object that SOURCE refers to at this moment, so the web depends on a
  // slot outside its own object.
  init.Note_Input(self, K().IN_A);
  init.Note_Input(self.Get_Slot_Object(K().SOURCE), K().REMOTE);
  init.Add_Output(self, K().OUT);
}

// Logs the first changed input of each validation.
void log_first_event(Qv_Web_Events& events) {
  events.Move_First();
  validations.push_back(Qv_Find_Slot_Name(events.Get().Key()));
}

const Qv_Web Remote_Web(created_through_out, declare_remote, log_first_event);

// REMOTE is evaluated before IN_B changes, because only a valid formula can become invalid and
// leave a pending input. The source is then destroyed while that input is still waiting. The next
// validation must start with the change of SOURCE, and a later change of IN_A must still get
// through.
TEST_F(Webs, DestroyingTheObjectOfAPendingInputLeavesNothingDangling) {
  Qv_Object source = prototype.Create();
  source.Set(K().IN_B, 1);
  source.Add(K().REMOTE, Qv_Same_As(K().IN_B).Make_Constraint());
  Qv_Object object = prototype.Create();
  object.Add(K().SOURCE, source);
  object.Set(K().OUT, Remote_Web.Make_Constraint());
  object.Get(K().OUT);
  source.Get(K().REMOTE);
  // Read-only evaluation, so that nothing runs the pending input early.
  source.Get_Slot(K().REMOTE).Set_Demon_Bits(0);
  object.Get_Slot(K().OUT).Set_Demon_Bits(0);
  source.Set(K().IN_B, 2);  // REMOTE becomes invalid: the web's input is pending
  source.Destroy();
  object.Set(K().SOURCE, Qv_Object());
  object.Get(K().OUT);
  object.Set(K().IN_A, 5);
  object.Get(K().OUT);
  // SOURCE became an input when the initialise procedure read it.
  EXPECT_EQ(validations, (std::vector<std::string>{"W_SOURCE", "W_A"}));
}

}  // namespace
}  // namespace object_tests
