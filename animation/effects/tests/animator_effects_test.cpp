// The animator kinds that run other animators and the two restarting
// commands as the set-up makes them: each under its own name, made from
// its prototype, with the methods it puts in place.
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/row_names.h"

#include "animation/animator.h"
#include "animation/animator_slot_keys.h"
#include "animation/effects/exaggerated_animator.h"
#include "animation/effects/fly_apart_animator.h"
#include "animation/effects/visible_animator.h"
#include "animation/effects/wrap_bounce_commands.h"
#include "animation/path_functions.h"
#include "interactors/commands/command.h"
#include "interactors/core/interactor_slot_keys.h"

namespace {

using quarvel_tests::PrintTo;

// Gives the slot's method as a bare wrapper pointer, so that the tests compare which method is in
// place without calling it.
const Qv_Method_Wrapper* Method_In(const Qv_Object& object, Qv_Slot_Key key) {
  return static_cast<Qv_Method_Wrapper*>(object.Get(key));
}

struct Method_Slot {
  Qv_Slot_Key key;
  const Qv_Method_Wrapper* method;
};

// The prototypes are held by address and the methods come from a function, so making a row reads
// no slot and copies no object; both wait until the test body runs.
struct Prototype_Row {
  const char* name;
  const Qv_Object* prototype;
  const Qv_Object* made_from;
  const char* registered_name;
  std::function<std::vector<Method_Slot>()> methods;
};

class Effect_Prototype : public ::testing::TestWithParam<Prototype_Row> {};

// Checks the prototype by its own name and slots, and then by looking the registered name up from
// the root object. Validity is asserted first, since the later reads need a real object.
TEST_P(Effect_Prototype, IsFoundUnderItsOwnNameWithItsMethods) {
  const Prototype_Row& row = GetParam();
  const Qv_Object& prototype = *row.prototype;
  ASSERT_TRUE(prototype.Valid());
  EXPECT_STREQ(prototype.Get_Name(), row.registered_name);
  EXPECT_EQ(prototype.Get_Prototype(), *row.made_from);
  // Compares the addresses of the object data, so the name has to lead to this very object and not
  // to another one of the same name.
  EXPECT_EQ(Qv_Root_Object.Lookup_Name(row.registered_name).Counted_Data(), prototype.Data());
  // The slot key is added to the message, as one loop covers several slots and a bare pointer
  // mismatch would not tell which one failed.
  for (const Method_Slot& slot : row.methods()) {
    EXPECT_EQ(Method_In(prototype, slot.key), slot.method) << slot.key;
  }
}

// The three animators have to come straight from Qv_Animator and the two commands straight from
// Qv_Command; a prototype put in between would fail the row.
INSTANTIATE_TEST_SUITE_P(
    SetUp, Effect_Prototype,
    ::testing::Values(
        Prototype_Row{"Exaggerated", &Qv_Exaggerated_Animator, &Qv_Animator, "Qv_Exaggerated_Animator",
                      [] {
                        return std::vector<Method_Slot>{
                            {START_DO_METHOD, Qv_Exaggerated_Animator_Start_Do.Get_Wrapper()},
                            {ABORT_DO_METHOD, Qv_Exaggerated_Animator_Abort_Do.Get_Wrapper()},
                            {INTERIM_DO_METHOD, Qv_Exaggerated_Animator_Interim_Do.Get_Wrapper()},
                            {DO_METHOD, Qv_Exaggerated_Animator_Do.Get_Wrapper()}};
                      }},
        Prototype_Row{"Visible", &Qv_Visible_Animator, &Qv_Animator, "Qv_Visible_Animator",
                      [] {
                        // The step path is expected here and for the fly-apart animator, but is
                        // not asked of the exaggerated one, whose values move by degrees through
                        // its sub-animator.
                        return std::vector<Method_Slot>{
                            {START_DO_METHOD, Qv_Visible_Animator_Start_Do.Get_Wrapper()},
                            {INTERRUPT_METHOD, Qv_Visible_Animator_Interrupt.Get_Wrapper()},
                            {ABORT_DO_METHOD, Qv_Visible_Animator_Abort_Do.Get_Wrapper()},
                            {DO_METHOD, Qv_Visible_Animator_Do.Get_Wrapper()},
                            {PATH_FUNCTION, Qv_Step_Path.Get_Wrapper()}};
                      }},
        Prototype_Row{"Fly_Apart", &Qv_Fly_Apart_Animator, &Qv_Animator, "Qv_Fly_Apart_Animator",
                      [] {
                        return std::vector<Method_Slot>{
                            {START_DO_METHOD, Qv_Visible_By_Fly_Apart_Start_Do.Get_Wrapper()},
                            {ABORT_DO_METHOD, Qv_Fly_Apart_Animator_Abort_Do.Get_Wrapper()},
                            {DO_METHOD, Qv_Fly_Apart_Animator_Do.Get_Wrapper()},
                            {PATH_FUNCTION, Qv_Step_Path.Get_Wrapper()}};
                      }},
        Prototype_Row{"Wrap_Command", &Qv_Animation_Wrap_Command, &Qv_Command, "Qv_Animation_Wrap_Command",
                      [] {
                        // Wrap and bounce share the abort method and differ in DO_METHOD, so a
                        // change to the shared one reaches both commands.
                        return std::vector<Method_Slot>{
                            {DO_METHOD, wrap_do.Get_Wrapper()},
                            {ABORT_DO_METHOD, discard_intermediate_values.Get_Wrapper()}};
                      }},
        Prototype_Row{"Bounce_Command", &Qv_Animation_Bounce_Command, &Qv_Command, "Qv_Animation_Bounce_Command",
                      [] {
                        return std::vector<Method_Slot>{
                            {DO_METHOD, bounce_do.Get_Wrapper()},
                            {ABORT_DO_METHOD, discard_intermediate_values.Get_Wrapper()}};
                      }}),
    quarvel_tests::Row_Name());

struct Sub_Animator_Row {
  const char* name;
  const Qv_Object* owner;
  const char* sub_name;
  const Qv_Object_Method* do_method;
};

class Sub_Animator : public ::testing::TestWithParam<Sub_Animator_Row> {};

// The sub-animator is a plain animator made from Qv_Animator. What ties it to its owner is the
// SUB_ANIMATOR slot, its place as a part and the DO_METHOD it ends through, so each of the three
// is checked.
TEST_P(Sub_Animator, IsAPartOfItsOwnerEndingThroughItsOwnDoMethod) {
  const Sub_Animator_Row& row = GetParam();
  const Qv_Object sub = row.owner->Get_Slot_Object(SUB_ANIMATOR);
  ASSERT_TRUE(sub.Valid());
  EXPECT_STREQ(sub.Get_Name(), row.sub_name);
  EXPECT_EQ(sub.Get_Prototype(), Qv_Animator);
  EXPECT_EQ(sub.Get_Owner_Object(), *row.owner);
  EXPECT_EQ(Method_In(sub, DO_METHOD), row.do_method->Get_Wrapper());
  // A sub-animator is run by its owner and not by a constraint set in a slot, so this has to read
  // 0.
  EXPECT_EQ(static_cast<int>(sub.Get(ANIM_CONSTRAINT)), 0);
}

INSTANTIATE_TEST_SUITE_P(
    SetUp, Sub_Animator,
    ::testing::Values(Sub_Animator_Row{"Exaggerated", &Qv_Exaggerated_Animator, "Qv_Exaggerated_Sub_Animator",
                                       &Qv_Exaggerated_Sub_Do},
                      Sub_Animator_Row{"Visible", &Qv_Visible_Animator, "Qv_Visible_Sub_Animator",
                                       &Qv_Visible_Sub_Do}),
    quarvel_tests::Row_Name());

}  // namespace
