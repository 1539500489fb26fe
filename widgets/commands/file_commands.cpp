/*
 * Reads a value list from a text file into the application, or writes one from the application to
 * a file. Open, Save and Save_As obtain a name, then pass it to Load_Items_From_File or
 * Save_Items_To_File, which call the application's method from the command's
 * HANDLE_OPEN_SAVE_METHOD slot. The name travels between runs through the selection widget, not
 * the command. Loading and saving share one default context, whose records are cleared around each
 * use. Replace_File does the disk work for saving and reports success, which decides whether the
 * name is remembered.
 */
#include "widgets/commands/file_commands.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <system_error>

#include "interactors/commands/command.h"
#include "interactors/commands/selective_undo.h"
#include "interactors/core/interactor_slot_keys.h"
#include "values_objects/lists/value_list.h"
#include "values_objects/load_save/load_save_context.h"
#include "values_objects/values/shared_string.h"
#include "widgets/commands/editing_method_types.h"
#include "widgets/commands/editing_support.h"
#include "widgets/dialogs/dialog_calls.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "widgets/selection/selection_support.h"

using namespace qv_selection;

Qv_Object Qv_Open_Command;
Qv_Object Qv_Save_Command;
Qv_Object Qv_Save_As_Command;

namespace {

// A null text means there is no name, which differs from an empty string. Holds_A_Name turns both
// away and must test for null before it reads the first character.
bool Holds_Text(const Qv_String& name) { return name.Text() != nullptr; }
bool Holds_A_Name(const Qv_String& name) { return Holds_Text(name) && name.Text()[0] != '\0'; }

// A missing slot reads as zero, which is not a string, so it gives Qv_No_String just as a missing
// widget or a value of another type does.
Qv_String Remembered_File_Name(const Qv_Object& command) {
  const Qv_Object widget = Qv_Selection_Widget_Of(command);
  if (!widget.Valid()) return Qv_No_String;
  const Qv_Value& name = widget.Get(DEFAULT_LOAD_SAVE_FILENAME, missing_as_zero);
  return name.Type() == Qv_STRING_ID ? Qv_String(name) : Qv_No_String;
}

void Remember_File_Name(const Qv_Object& command, const Qv_String& name) {
  const Qv_Object widget = Qv_Selection_Widget_Of(command);
  if (widget.Valid()) widget.Set(DEFAULT_LOAD_SAVE_FILENAME, name, create_or_set);
}

// Typed "my file" in quotes gives my file, and an opening quote without a closing one is dropped
// too. A name that does not start with a quote comes back unchanged, even if it ends in one.
Qv_String Strip_Surrounding_Quotes(const Qv_String& name) {
  if (!Holds_Text(name) || name.Text()[0] != '"') return name;
  std::string text(name.Text() + 1);
  // A lone quote leaves an empty string here, and back() must not be called on that.
  if (!text.empty() && text.back() == '"') text.pop_back();
  return Qv_String(text.c_str());
}

void Alert(const char* first_line, const Qv_String& name) {
  Qv_Value_List lines;
  lines.Add(first_line, true, false);
  lines.Add(name, true, false);
  Qv_Display_Alert(lines, Qv_CENTER_DIALOG, Qv_CENTER_DIALOG, true);
}

// Being noreturn, it lets both workers use the method right after their validity check without
// another branch.
[[noreturn]] void Stop_Without_Method(const char* which, const Qv_Object& command) {
  std::cerr << "** Quarvel_Error: " << which << " Command " << command
            << " must have a method in Qv_HANDLE_OPEN_SAVE_METHOD slot" << std::endl;
  Qv_Abort_On_Object(command, HANDLE_OPEN_SAVE_METHOD);
}

// Objects a rejected file made belong to nobody; they go with the file.
void Discard(const Qv_Value& value) {
  // Numbers, strings and other plain values need no destroying. An object that already has an
  // owner is left to that owner.
  if (!Qv_Object::Value_Is_Object(value)) return;
  Qv_Object object(value);
  if (object.Valid() && !object.Get_Owner_Object().Valid()) object.Destroy();
}

void Load_Items_From_File(const Qv_Object& command, const Qv_String& typed_name) {
  const Qv_String name = Strip_Surrounding_Quotes(typed_name);
  Remember_File_Name(command, name);
  std::ifstream file(name.Text());
  if (!file) {
    Alert("File could not be opened:", name);
    return;
  }
  // The context is shared with saving, so records from an earlier run are dropped before the load
  // and this run's records right after it.
  Qv_Default_Load_Save_Context.Clear_Records();
  const Qv_Value loaded = Qv_Default_Load_Save_Context.Load(file);
  Qv_Default_Load_Save_Context.Clear_Records();
  // Zero is turned away as well as values of other types. Save_Items_To_File therefore writes a
  // real empty list when there is nothing to save, so that its files pass this test.
  if (!loaded.Is_Nonzero() || !Qv_Value_List::Is_List(loaded)) {
    Discard(loaded);
    Alert("File does not contain valid data:", name);
    return;
  }
  // The method is fetched after the file has proved valid, so a command without one stops here and
  // not on a failed open or bad data.
  const Qv_Handle_Loaded_Items_Method handle(command.Get(HANDLE_OPEN_SAVE_METHOD));
  if (!handle.Is_Valid()) Stop_Without_Method("Open", command);
  Qv_Value_List items(loaded);
  handle(command, items);
}

// A name beside the target that no file has yet.
std::filesystem::path Unused_Name_Beside(const std::filesystem::path& target) {
  // For a target a.txt the candidates are a.txt.saving-0, then a.txt.saving-1, and so on. The
  // suffix is appended to the file name, so the candidate stays in the target's directory and the
  // later rename does not cross file systems.
  for (int attempt = 0;; ++attempt) {
    std::filesystem::path candidate = target;
    candidate += ".saving-" + std::to_string(attempt);
    std::error_code ignored;
    // A failed check counts as "does not exist", which ends the loop; opening the file then
    // decides.
    if (!std::filesystem::exists(candidate, ignored)) return candidate;
  }
}

// Writes the text to a new file beside the target, with the target's
// permissions when it exists, and renames it over the target; on any
// failure the new file goes and the target is untouched. A target that
// exists must be writable itself (opened to append, which keeps its text),
// so a file the user may not write is not replaced.
bool Replace_File(const std::filesystem::path& target, const std::string& text) {
  std::error_code ignored;
  // The stream is a temporary that closes at the end of this condition, so it does not hold the
  // target open during the rename.
  if (std::filesystem::exists(target, ignored) && !std::ofstream(target, std::ios::out | std::ios::app)) return false;
  const std::filesystem::path written = Unused_Name_Beside(target);
  {
    std::ofstream file(written, std::ios::out | std::ios::trunc);
    if (file) file << text;
    // Buffered text may reach the disk only on close, and close sets the fail state if that goes
    // wrong. Leaving it to the destructor would hide a full disk and let a cut-off file replace
    // the target.
    if (file) file.close();
    if (!file) {
      std::filesystem::remove(written, ignored);
      return false;
    }
  }
  // The permissions are copied before the rename, so the file already has them when it appears
  // under the final name. With no old file the new one keeps its default permissions, and a failed
  // copy does not stop the save.
  const std::filesystem::file_status old_file = std::filesystem::status(target, ignored);
  if (std::filesystem::is_regular_file(old_file)) {
    std::filesystem::permissions(written, old_file.permissions(), ignored);
  }
  std::error_code failed;
  std::filesystem::rename(written, target, failed);
  if (!failed) return true;
  std::filesystem::remove(written, ignored);
  return false;
}

void Save_Items_To_File(const Qv_Object& command, const Qv_String& name) {
  const Qv_Items_To_Save_Method items_to_save(command.Get(HANDLE_OPEN_SAVE_METHOD));
  if (!items_to_save.Is_Valid()) Stop_Without_Method("Save", command);
  Qv_Value items = items_to_save(command);
  // Nothing to save comes as the list without data, which would be written
  // as a null record and read back as no list; an empty list of its own is
  // written as a list of no items instead.
  if (!Qv_Value_List::Is_List(items)) items = Qv_Value(static_cast<Qv_Wrapper*>(new Qv_Value_List_Data));
  // The whole list is turned into text in memory first, so no file is touched until the text is
  // complete.
  std::ostringstream text;
  Qv_Default_Load_Save_Context.Clear_Records();
  Qv_Default_Load_Save_Context.Save(text, items);
  Qv_Default_Load_Save_Context.Clear_Records();
  if (!Replace_File(name.Text(), text.str())) {
    Alert("File could not be opened for writing:", name);
    return;
  }
  Remember_File_Name(command, name);
}

void Open(Qv_Object command) {
  const Qv_String answer = Qv_Ask_File_Name_For_Read(Remembered_File_Name(command));
  if (Holds_A_Name(answer)) Load_Items_From_File(command, answer);
}

void Save_As(Qv_Object command) {
  const Qv_String answer = Qv_Ask_File_Name_For_Write(Remembered_File_Name(command));
  if (Holds_A_Name(answer)) Save_Items_To_File(command, answer);
}

// Save_As remembers the name after a successful write, so the next Save on the same widget goes
// straight to the file.
void Save(Qv_Object command) {
  const Qv_String remembered = Remembered_File_Name(command);
  if (Holds_Text(remembered)) {
    Save_Items_To_File(command, remembered);
  } else {
    Save_As(command);
  }
}

Qv_Object File_Prototype(const char* name, const char* label, const char* accelerator, const Qv_Value& do_method,
                         const Qv_Value& selective_undo_allowed) {
  const Qv_Object prototype = Qv_Make_Editing_Prototype(name, label, accelerator, nullptr, do_method);
  if (accelerator == nullptr) prototype.Set(ACCELERATOR, 0, create_or_set);
  // The application has to replace this 0 before the command runs, since both workers stop the
  // program without a valid method.
  prototype.Set(HANDLE_OPEN_SAVE_METHOD, 0, create_or_set);
  // The values go by position: undo, selective undo and its allowed test, selective repeat and its
  // allowed test, repeat on new and its allowed test. The zeros mean that file commands bring no
  // undo or repeat methods.
  Qv_Set_Undo_Family(prototype, {0, 0, selective_undo_allowed, 0, Qv_Selective_Allowed_Return_False.Get_Wrapper(),
                                 0, Qv_Selective_New_Allowed_Return_False.Get_Wrapper()});
  return prototype;
}

}  // namespace

Qv_Registered_Method<Qv_Object_Method_Type> open_do(Open, "open_do");
Qv_Registered_Method<Qv_Object_Method_Type> save_do(Save, "save_do");
Qv_Registered_Method<Qv_Object_Method_Type> save_as_do(Save_As, "save_as_do");

void Qv_Create_File_Commands() {
  Qv_Open_Command = File_Prototype("Open_Command", "Open...", "CONTROL_o", &open_do,
                                   Qv_Selective_Allowed_Return_True.Get_Wrapper());
  Qv_Save_Command = File_Prototype("Save_Command", "Save", "CONTROL_s", &save_do,
                                   Qv_Selective_Allowed_Return_False.Get_Wrapper());
  Qv_Save_As_Command = File_Prototype("Save_As_Command", "Save As...", nullptr, &save_as_do,
                                      Qv_Selective_Allowed_Return_False.Get_Wrapper());
}
