// Shared fixtures for the object-system tests: named test keys, a fresh
// prototype per test, and a constraint whose answers and notices a test
// controls and records.
#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "values_objects/constraints/constraint.h"
#include "values_objects/objects/object.h"
#include "values_objects/objects/slot_key.h"
#include "values_objects/support/fatal_error.h"

namespace object_tests {

inline Qv_Slot_Key Key(const char* name) { return Qv_Register_Slot_Name(name); }

// A constraint that computes its slot with a procedure and logs every
// notice as text ("Changed A 1->2", "Invalidated A", ...).
class Test_Constraint : public Qv_Constraint {
 public:
  using Compute = std::function<bool(Qv_Slot, Qv_Value&)>;

  explicit Test_Constraint(std::vector<std::string>* log = nullptr, Compute compute = nullptr)
      : log_(log), compute_(std::move(compute)) {}

  // Set by Constraint_Removed; the test owns the object.
  bool removed = false;
  int dependency_removals = 0;
  Test_Constraint* prototype = nullptr;
  std::vector<Test_Constraint*>* made = nullptr;  // where instances are kept (owned by the test)
  bool overridden_by_sets = true;

  Qv_ID_Tag ID() const override { return 0x3000 | 0x0ABC; }
  const char* Name() const override { return nullptr; }
  void Print(std::ostream& out) const override { out << "test constraint"; }
  void Destroy() override {}
  bool Get(Qv_Slot slot, Qv_Value& value, bool&) override {
    Log("Get", slot);
    return compute_ ? compute_(slot, value) : false;
  }
  void Invalidated(Qv_Slot slot, Qv_Constraint*) override { Log("Invalidated", slot); }
  void Changed_In_Place(Qv_Slot slot, Qv_Constraint*) override { Log("Changed_In_Place", slot); }
  void Changed(Qv_Slot slot, Qv_Constraint* cause, const Qv_Value& old_value, const Qv_Value& new_value) override {
    std::ostringstream text;
    text << "Changed " << Key_Name(slot) << " " << old_value << "->" << new_value
         << (Explicit_Set::Test(cause) ? " (set)" : "");
    if (log_ != nullptr) log_->push_back(text.str());
  }
  void Slot_Event(const bool& inherited, Qv_Slot slot) override {
    Log(inherited ? "Event inherited" : "Event local", slot);
  }
  Qv_Constraint* Get_Prototype() override { return prototype; }
  bool Is_Instance_Of(Qv_Constraint* other) override {
    for (Test_Constraint* c = this; c != nullptr; c = c->prototype) {
      if (c == other) return true;
    }
    return false;
  }
  Qv_Constraint* Constraint_Added(Qv_Slot) override { return this; }
  Qv_Constraint* Dependency_Added(Qv_Slot) override { return this; }
  void Constraint_Removed(Qv_Slot slot) override {
    removed = true;
    Log("Constraint_Removed", slot);
  }
  void Dependency_Removed(Qv_Slot slot) override {
    ++dependency_removals;
    Log("Dependency_Removed", slot);
  }
  bool Is_Overridden_By(Qv_Slot, Qv_Constraint* other) override {
    return overridden_by_sets && Explicit_Set::Test(other);
  }
  Qv_Constraint* Create_Instance(Qv_Slot, Qv_Slot) override {
    if (made == nullptr) return nullptr;
    auto* instance = new Test_Constraint(log_, compute_);
    instance->prototype = this;
    instance->made = made;
    instance->overridden_by_sets = overridden_by_sets;
    made->push_back(instance);
    return instance;
  }
  Qv_Constraint* Copy(Qv_Slot old_slot, Qv_Slot new_slot) override { return Create_Instance(old_slot, new_slot); }
  const char* Get_Name() override { return "test"; }

 private:
  static std::string Key_Name(Qv_Slot slot) {
    const char* name = Qv_Find_Slot_Name(slot.Key());
    return name != nullptr ? name : std::to_string(slot.Key());
  }
  void Log(const char* what, Qv_Slot slot) {
    if (log_ != nullptr) log_->push_back(std::string(what) + " " + Key_Name(slot));
  }

  std::vector<std::string>* log_;
  Compute compute_;
};

// A prototype made from the root for each test and destroyed after it.
class Object_Test : public testing::Test {
 protected:
  void SetUp() override {
    Qv_Error_Hook = nullptr;
    prototype = Qv_Root_Object.Create("Test_Prototype");
  }
  void TearDown() override {
    prototype.Destroy();
    for (Test_Constraint* c : made) delete c;
    Qv_Slot_Change_Hook = nullptr;
    Qv_Object_Error_Hook = nullptr;
  }

  Qv_Object prototype;
  std::vector<Test_Constraint*> made;  // instance constraints the tests' constraints made
  const Qv_Slot_Key A = Key("A");
  const Qv_Slot_Key B = Key("B");
  const Qv_Slot_Key C = Key("C");
};

}  // namespace object_tests
