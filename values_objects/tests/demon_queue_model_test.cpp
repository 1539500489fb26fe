// Random work on a blocked demon queue checked against a plain list of the
// entries it should hold: slots changed (an entry marked by its bit, once
// per slot) or queued directly without a bit, parts and whole groups of an
// owner and its part destroyed, slots removed, and now and then a run of the
// queue, whose demons may destroy another group while it runs. Every run
// must take the next entry of the list; the entries of a destroyed object
// or a removed slot never run.
#include <deque>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/row_names.h"
#include "values_objects/objects/demons.h"
#include "values_objects/tests/object_test_support.h"

namespace object_tests {
namespace {

using quarvel_tests::PrintTo;

struct Queue_Model_Case {
  const char* name;
  int groups;
  int steps_between_runs;  // at most 64 entries keep a queue walked
  int rounds;
};

class Demon_Queue_Model : public Object_Test, public testing::WithParamInterface<Queue_Model_Case> {
 protected:
  // One entry the queue should hold: its object's name, its key, and
  // whether it was queued by a change (marked by bit 2) or directly.
  struct Waiting {
    std::string object;
    Qv_Slot_Key key;
    bool marked;
  };
  struct Group {
    Qv_Object owner;
    Qv_Object part;
    int generation = 0;
  };

  void SetUp() override {
    Object_Test::SetUp();
    current = this;
    demons = prototype.Get_Demons().Duplicate();
    prototype.Set_Demons(demons);
    demons.Install_Slot_Demon(2, Name_Demon, Qv_Demon_On_Change);
    queue = prototype.Get_Queue();
    groups.resize(static_cast<std::size_t>(GetParam().groups));
    for (std::size_t g = 0; g < groups.size(); ++g) Make_Group(g);
    queue.Invoke();
    queue.Block_Invoke();
  }
  void TearDown() override {
    queue.Unblock_Invoke();
    queue.Clear();
    for (Group& group : groups) group.owner.Destroy();
    current = nullptr;
    Object_Test::TearDown();
  }

  static Qv_Object Member(const std::string& name) {
    Qv_Object object = current->prototype.Create(name.c_str());
    for (Qv_Slot_Key key : {current->A, current->B}) {
      object.Add(key, 0);
      object.Get_Slot(key).Set_Demon_Bits(2);
    }
    return object;
  }
  void Make_Group(std::size_t g) {
    Group& group = groups[g];
    const std::string name = "g" + std::to_string(g) + "." + std::to_string(group.generation++);
    group.owner = Member(name);
    group.part = Member(name + "p");
    group.owner.Add_Part(group.part);
    group_of[name] = g;
    group_of[name + "p"] = g;
  }
  void Forget(const std::string& object, Qv_Slot_Key key, bool any_key) {
    std::erase_if(model, [&](const Waiting& w) { return w.object == object && (any_key || w.key == key); });
  }
  void Destroy_Part(std::size_t g) {
    Group& group = groups[g];
    Forget(group.part.Get_Name(), 0, true);
    group.part.Destroy();
    group.part = Member(std::string(group.owner.Get_Name()) + "p" + std::to_string(group.generation++));
    group.owner.Add_Part(group.part);
    group_of[group.part.Get_Name()] = g;
  }
  void Destroy_Group(std::size_t g) {
    Group& group = groups[g];
    Forget(group.owner.Get_Name(), 0, true);
    Forget(group.part.Get_Name(), 0, true);
    group.owner.Destroy();
    Make_Group(g);
  }

  // Records the run and the entry the model expected, then takes that
  // entry from the model.
  static void Note_Run(Qv_Slot slot) {
    const std::string name = slot.Owning_Object().Get_Name();
    current->runs.push_back(name + " " + Qv_Find_Slot_Name(slot.Key()));
    if (current->model.empty()) {
      current->expected.push_back("(nothing)");
      return;
    }
    const Waiting& next = current->model.front();
    current->expected.push_back(next.object + " " + Qv_Find_Slot_Name(next.key));
    current->model.pop_front();
  }
  static void Name_Demon(Qv_Slot slot) { Note_Run(slot); }
  // Destroys the group after the slot's own while the queue runs.
  static void Destroying_Demon(Qv_Slot slot) {
    Note_Run(slot);
    const std::size_t g = current->group_of.at(slot.Owning_Object().Get_Name());
    current->Destroy_Group((g + 1) % current->groups.size());
  }

  void Step(std::mt19937& random) {
    const std::size_t g = random() % groups.size();
    Qv_Object object = random() % 2 == 0 ? groups[g].owner : groups[g].part;
    const Qv_Slot_Key key = random() % 2 == 0 ? A : B;
    const std::string name = object.Get_Name();
    switch (random() % 10) {
      case 0:
      case 1:
      case 2: {
        const bool waiting = std::any_of(model.begin(), model.end(), [&](const Waiting& w) {
          return w.object == name && w.key == key && w.marked;
        });
        object.Set(key, int(object.Get(key)) + 1);
        if (!waiting) model.push_back({name, key, true});
        break;
      }
      case 3:
      case 4:
      case 5:
        queue.Enqueue(key == A ? Name_Demon : Destroying_Demon, 0, object.Get_Slot(key));
        model.push_back({name, key, false});
        break;
      case 6:
        Destroy_Part(g);
        break;
      case 7:
        Destroy_Group(g);
        break;
      default:
        object.Remove_Slot(key);
        Forget(name, key, false);
        object.Add(key, 0);
        object.Get_Slot(key).Set_Demon_Bits(2);
        break;
    }
  }

  static inline Demon_Queue_Model* current = nullptr;
  Qv_Demon_Set demons;
  Qv_Demon_Queue queue;
  std::vector<Group> groups;
  std::map<std::string, std::size_t> group_of;
  std::deque<Waiting> model;
  std::vector<std::string> runs;
  std::vector<std::string> expected;
};

TEST_P(Demon_Queue_Model, RunsTheEntriesOfTheLivingInTheOrderTheyWereQueued) {
  const Queue_Model_Case& row = GetParam();
  std::mt19937 random(5);
  for (int round = 0; round < row.rounds; ++round) {
    for (int step = 0; step < row.steps_between_runs; ++step) Step(random);
    queue.Unblock_Invoke();
    queue.Invoke();
    queue.Block_Invoke();
    ASSERT_EQ(runs, expected) << "round " << round;
    ASSERT_TRUE(model.empty()) << "round " << round << ": " << model.size() << " entries did not run";
    ASSERT_TRUE(queue.Is_Empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Lengths, Demon_Queue_Model,
                         testing::Values(Queue_Model_Case{"Walked", 6, 40, 60},
                                         Queue_Model_Case{"Indexed", 120, 1500, 6}),
                         quarvel_tests::Row_Name());

}  // namespace
}  // namespace object_tests
