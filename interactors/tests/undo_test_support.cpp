/*
 * Builds command objects whose undo, redo and repeat methods append a line of text to a shared
 * list, so a test can compare what an undo handler ran, and in what order, with one string. The
 * fixture empties that list before each test, hands out numbered commands and followers, and
 * destroys them afterwards together with the handler. Registering, undoing and redoing fetch the
 * method from the handler's slot at the moment of the call, so whatever method the slot holds then
 * is the one that runs.
 */
#include "interactors/tests/undo_test_support.h"

#include <sstream>

#include "values_objects/constraints/formula.h"
#include "values_objects/lists/value_list.h"

namespace undo_tests {

std::vector<std::string> calls;

namespace {

void record(const char* what, const Qv_Object& command) {
  calls.push_back(std::string(what) + " " + std::to_string(Number(command)));
}
void record_undo(Qv_Object command) { record("undo", command); }
void record_redo(Qv_Object command) { record("redo", command); }
void record_selective_undo(Qv_Object command) { record("selective undo", command); }
void record_repeat(Qv_Object command) { record("repeat", command); }
void record_repeat_on_new(Qv_Object command, Qv_Value new_objects) {
  std::ostringstream text;
  text << "repeat " << Number(command) << " on " << new_objects;
  calls.push_back(text.str());
}

// Make_Command puts the addresses of these wrappers into slots, so they live at namespace scope
// and outlast the commands.
Qv_Registered_Method<Qv_Object_Method_Type> record_undo_wrapper(record_undo, "test_record_undo");
Qv_Registered_Method<Qv_Object_Method_Type> record_redo_wrapper(record_redo, "test_record_redo");
Qv_Registered_Method<Qv_Object_Method_Type> record_selective_undo_wrapper(
    record_selective_undo, "test_record_selective_undo");
Qv_Registered_Method<Qv_Object_Method_Type> record_repeat_wrapper(record_repeat,
                                                                  "test_record_repeat");
Qv_Registered_Method<Qv_Selective_Repeat_New_Method_Type> record_repeat_on_new_wrapper(
    record_repeat_on_new, "test_record_repeat_on_new");

// Takes two hops: the follower's ID slot names the handler, and that handler's UNDO_ALLOWED is the
// result. As a formula it is given nothing but the follower, so the handler has to be reachable
// from there.
Qv_Object follow_undo_allowed(const Qv_Object& follower) {
  const Qv_Object handler(follower.Get(ID));
  return Qv_Object(handler.Get(UNDO_ALLOWED));
}
const Qv_Formula follow_undo_allowed_formula(follow_undo_allowed, "test_follow_undo_allowed");

}  // namespace

std::string Calls() {
  std::string text;
  // The text is empty only before the first call, so that one gets no separator: "undo 2" then
  // "redo 2" gives "undo 2, redo 2".
  for (const std::string& call : calls) text += (text.empty() ? "" : ", ") + call;
  return text;
}

int Number(const Qv_Object& command) {
  // Validity is tested before the slot is read. Since 0 stands for no command, number commands
  // from 1 to keep the two apart.
  return command.Valid() ? static_cast<int>(command.Get(VALUE)) : 0;
}

Qv_Object Qv_Object_Or_First(const Qv_Value& value) {
  if (Qv_Object::Value_Is_Object(value)) return Qv_Object(value);
  if (!Qv_Value_List::Is_List(value)) return Qv_Object();
  const Qv_Value_List list(value);
  return list.Is_Empty() ? Qv_Object() : Qv_Object(list.Get_Nth(0));
}

bool Register(const Qv_Object& handler, const Qv_Object& command) {
  return Qv_Register_Command_Method(handler.Get(REGISTER_COMMAND))(handler, command);
}
void Undo(const Qv_Object& handler) { Qv_Object_Method(handler.Get(PERFORM_UNDO))(handler); }
void Redo(const Qv_Object& handler) { Qv_Object_Method(handler.Get(PERFORM_REDO))(handler); }


int Followed_Number(const Qv_Object& follower) { return Number(follower.Get_Slot_Object(VALUE)); }

void Undo_Test::SetUp() { calls.clear(); }

void Undo_Test::TearDown() {
  for (Qv_Object& object : made) {
    // A test may have destroyed some of its commands itself; those handles are no longer valid and
    // are passed over.
    if (object.Valid()) object.Destroy();
  }
  if (handler.Valid()) handler.Destroy();
}

Qv_Object Undo_Test::Make_Command(int n) {
  const Qv_Object command = Qv_Command.Create(("command_" + std::to_string(n)).c_str());
  command.Set(VALUE, n)
      .Set(UNDO_METHOD, &record_undo_wrapper)
      .Set(REDO_METHOD, &record_redo_wrapper)
      .Set(SELECTIVE_UNDO_METHOD, &record_selective_undo_wrapper)
      .Set(SELECTIVE_REPEAT_SAME_METHOD, &record_repeat_wrapper)
      .Set(SELECTIVE_REPEAT_ON_NEW_METHOD, &record_repeat_on_new_wrapper);
  made.push_back(command);
  return command;
}

Qv_Object Undo_Test::Make_Follower(const Qv_Object& handler) {
  const Qv_Object follower = Qv_Root_Object.Create("follower");
  // The parameter hides the fixture's member of the same name, so the follower is tied to the
  // handler passed in. ID is filled before the formula goes into VALUE, so the formula finds a
  // handler whenever it is evaluated.
  follower.Add(ID, handler).Add(VALUE, follow_undo_allowed_formula.Make_Constraint());
  made.push_back(follower);
  return follower;
}

}  // namespace undo_tests
