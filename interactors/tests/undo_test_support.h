// Shared helpers for the undo tests: commands numbered by their VALUE whose
// methods write what ran into one list, the handler operations called
// through the handler's slots, and a formula object that follows a handler
// as a widget's activity would.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "interactors/commands/command.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/core/interactor_types.h"
#include "values_objects/objects/object.h"

namespace undo_tests {

// What ran, in order: "undo 2", "redo 2", "selective undo 2", "repeat 2",
// "repeat 2 on <objects>".
extern std::vector<std::string> calls;
// The calls joined by ", ".
std::string Calls();

// The command's VALUE; 0 for the null or a destroyed object.
int Number(const Qv_Object& command);
// A command's own value when it is an object, the first entry of a list,
// else the null object.
Qv_Object Qv_Object_Or_First(const Qv_Value& value);

bool Register(const Qv_Object& handler, const Qv_Object& command);
void Undo(const Qv_Object& handler);
void Redo(const Qv_Object& handler);

int Followed_Number(const Qv_Object& follower);

// Makes the commands of one test and destroys them, and its handler, after it.
class Undo_Test : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // A command numbered n with recording undo, redo and selective methods.
  Qv_Object Make_Command(int n);
  // An object whose VALUE is a formula giving the handler's UNDO_ALLOWED.
  Qv_Object Make_Follower(const Qv_Object& handler);

  Qv_Object handler;
  std::vector<Qv_Object> made;
};

}  // namespace undo_tests
