// Open, Save and Save As run from their buttons: the remembered name, when
// they ask and what they propose, quotes stripped on Open, the alerts for
// files that cannot be read or written or hold no value list (malformed
// files among them), the old file kept whole when a save fails, and a saved
// list of objects read back equal.
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "graphics/loop/main_loop.h"
#include "tests/support/row_names.h"
#include "values_objects/load_save/object_records.h"
#include "widgets/commands/editing_method_types.h"
#include "widgets/commands/file_commands.h"
#include "widgets/commands/tests/editing_scene.h"
#include "widgets/dialogs/tests/dialog_scene.h"
#include "widgets/selection/selection_support.h"

namespace {

using dialog_scene::Front_Modal_Window;
using editing_scene::Editing_Canvas;
using quarvel_tests::PrintTo;

// What the open command handed over, and what the save commands write.
Qv_Value_List loaded_items;
int loads = 0;
Qv_Value_List items_to_save;

void keep_loaded(Qv_Object, Qv_Value_List& items) {
  loaded_items = items;
  ++loads;
}
Qv_Value_List give_items(Qv_Object) { return items_to_save; }
Qv_Registered_Method<Qv_Handle_Loaded_Items_Method_Type> keep_loaded_items(keep_loaded, "test_keep_loaded_items");
Qv_Registered_Method<Qv_Items_To_Save_Method_Type> give_items_to_save(give_items, "test_give_items_to_save");

// A box prototype registered for saving its place, size and fill.
const Qv_Object& Saved_Box() {
  static const Qv_Object prototype = [] {
    Qv_Object box = Qv_Rectangle.Create("Test_Saved_Box");
    box.Set(SAVE_OBJECT_METHOD, Qv_Standard_Save_Object.Get_Wrapper(), qv_selection::create_or_set);
    Qv_Value_List keys;
    for (const int key : {LEFT, TOP, WIDTH, HEIGHT, FILL_STYLE}) keys.Add(key, true, false);
    box.Set(SLOTS_TO_SAVE, keys, Qv_Set_May_Create | Qv_Set_May_Exist);
    Qv_Default_Load_Save_Context.Register_Named_Value("Test_Saved_Box", box);
    return box;
  }();
  return prototype;
}

// Plays the user while a command runs: each dialog shown gets the next
// answer (text typed and RETURN, or "<cancel>"), and a dialog beyond the
// answers is closed. The prompts of the dialogs shown are kept in order.
class Dialog_Player : public std::enable_shared_from_this<Dialog_Player> {
 public:
  explicit Dialog_Player(std::vector<std::string> answers) : answers_(std::move(answers)) {}

  void Start() { Look_Later(); }
  // Once the command has returned: lets the last look run, so that no timer
  // outlives the test.
  void Finish() {
    command_returned_ = true;
    while (!ended_) Qv_Run_Event_Step(true);
  }
  const std::vector<std::string>& Prompts() const { return prompts_; }

 private:
  void Look_Later() {
    dialog_scene::Run_Later([self = shared_from_this()] { self->Look(); });
  }
  void Look() {
    const Qv_Object dialog = Front_Modal_Window();
    if (dialog.Valid() && Qv_Windows_Test::Queue_Length() == 0) {
      prompts_.push_back(dialog_scene::Prompt_Of(dialog));
      Answer(dialog);
    } else if (!dialog.Valid() && command_returned_) {
      ended_ = true;
      return;
    }
    Look_Later();
  }
  void Answer(const Qv_Object& dialog) {
    if (next_ == answers_.size()) {
      dialog_scene::Close(dialog);
      return;
    }
    const std::string& answer = answers_[next_++];
    if (answer == "<cancel>") {
      dialog_scene::Click_On(dialog_scene::Item_Labelled(dialog_scene::Button_Row_Of(dialog), "Cancel"));
    } else {
      dialog_scene::Type_In_Dialog(answer + "\n");
    }
  }

  std::vector<std::string> answers_;
  std::size_t next_ = 0;
  std::vector<std::string> prompts_;
  bool command_returned_ = false;
  bool ended_ = false;
};

std::string Read_File(const std::filesystem::path& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

void Write_File(const std::filesystem::path& path, const std::string& text) { std::ofstream(path) << text; }

class File_Commands : public ::testing::Test {
 protected:
  File_Commands() : canvas("files") {
    // A new directory of its own, whatever other test processes made.
    std::string name = (std::filesystem::temp_directory_path() / "quarvel_file_commands_XXXXXX").string();
    if (mkdtemp(name.data()) == nullptr) ADD_FAILURE() << "no temporary directory";
    directory = name;
    open = canvas.Attach(Qv_Open_Command);
    save = canvas.Attach(Qv_Save_Command);
    save_as = canvas.Attach(Qv_Save_As_Command);
    open.Set(HANDLE_OPEN_SAVE_METHOD, &keep_loaded_items);
    save.Set(HANDLE_OPEN_SAVE_METHOD, &give_items_to_save);
    save_as.Set(HANDLE_OPEN_SAVE_METHOD, &give_items_to_save);
    loaded_items = Qv_Value_List();
    loads = 0;
    items_to_save = Qv_Value_List();
    for (const int left : {10, 70}) {
      Qv_Object box = Saved_Box().Create();
      box.Set(LEFT, left).Set(TOP, 20).Set(WIDTH, 30).Set(HEIGHT, 40).Set(FILL_STYLE, Qv_Blue);
      items_to_save.Add(box, true, false);
      made.push_back(box);
    }
  }
  ~File_Commands() override {
    for (Qv_Object& box : made) box.Destroy();
    for (Qv_Object box : selection_scene::Objects_Of(loaded_items)) box.Destroy();
    loaded_items = Qv_Value_List();
    items_to_save = Qv_Value_List();
    std::filesystem::remove_all(directory);
  }

  // Runs the command from its button, answering its dialogs; the prompts of
  // the dialogs it showed, joined by "|" within a dialog and ";" between.
  std::string Run(const Qv_Object& command, std::vector<std::string> answers = {}) {
    const auto player = std::make_shared<Dialog_Player>(std::move(answers));
    player->Start();
    canvas.Run(command);
    player->Finish();
    std::string shown;
    for (const std::string& prompt : player->Prompts()) shown += (shown.empty() ? "" : ";") + prompt;
    return shown;
  }
  std::string Path(const std::string& name) const { return (directory / name).string(); }
  std::string Remembered() const {
    const Qv_Value& name = canvas.widget.Get(DEFAULT_LOAD_SAVE_FILENAME, qv_selection::missing_as_zero);
    return name.Type() == Qv_STRING_ID ? Qv_String(name).Text() : "<none>";
  }
  // The names in the directory, sorted, joined by spaces.
  std::string Files() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    std::string joined;
    for (const std::string& name : names) joined += (joined.empty() ? "" : " ") + name;
    return joined;
  }

  Editing_Canvas canvas;
  std::filesystem::path directory;
  Qv_Object open, save, save_as;
  std::vector<Qv_Object> made;
};

constexpr const char* write_prompt = "Type filename for Write:";
constexpr const char* read_prompt = "Type filename for Read:";

TEST_F(File_Commands, Save_Asks_For_A_Name_Only_The_First_Time) {
  EXPECT_EQ(Run(save, {Path("drawing.qv")}), write_prompt);
  EXPECT_EQ(Remembered(), Path("drawing.qv"));
  const std::string first = Read_File(Path("drawing.qv"));
  EXPECT_NE(first.find("Test_Saved_Box"), std::string::npos);

  items_to_save = Qv_Value_List();
  EXPECT_EQ(Run(save), "");  // no dialog: the remembered name is used
  EXPECT_NE(Read_File(Path("drawing.qv")), first);
  EXPECT_EQ(Files(), "drawing.qv");  // nothing left beside it
}

TEST_F(File_Commands, Save_As_Always_Asks_And_Proposes_The_Remembered_Name) {
  Run(save, {Path("first.qv")});
  // RETURN alone takes the proposed name.
  std::filesystem::remove(Path("first.qv"));
  EXPECT_EQ(Run(save_as, {""}), write_prompt);
  EXPECT_TRUE(std::filesystem::exists(Path("first.qv")));
  EXPECT_EQ(Run(save_as, {Path("second.qv")}), write_prompt);
  EXPECT_EQ(Remembered(), Path("second.qv"));
  EXPECT_EQ(Files(), "first.qv second.qv");
}

TEST_F(File_Commands, Cancel_Or_An_Empty_Name_Does_Nothing) {
  canvas.widget.Set(DEFAULT_LOAD_SAVE_FILENAME, Qv_String(Path("kept.qv").c_str()), qv_selection::create_or_set);
  for (const Qv_Object& command : {open, save_as}) {
    EXPECT_EQ(Run(command, {"<cancel>"}), command == open ? read_prompt : write_prompt);
  }
  // The empty string typed over the proposal.
  canvas.widget.Set(DEFAULT_LOAD_SAVE_FILENAME, Qv_String(""), qv_selection::create_or_set);
  EXPECT_EQ(Run(open, {""}), read_prompt);
  EXPECT_EQ(Remembered(), "");
  EXPECT_EQ(loads, 0);
  EXPECT_EQ(Files(), "");
}

TEST_F(File_Commands, A_Saved_List_Of_Objects_Reads_Back_As_Equal_New_Objects) {
  Run(save_as, {Path("boxes.qv")});
  canvas.widget.Set(DEFAULT_LOAD_SAVE_FILENAME, Qv_String(""), qv_selection::create_or_set);
  EXPECT_EQ(Run(open, {Path("boxes.qv")}), read_prompt);
  ASSERT_EQ(loads, 1);
  EXPECT_EQ(Remembered(), Path("boxes.qv"));
  const std::vector<Qv_Object> loaded = selection_scene::Objects_Of(loaded_items);
  ASSERT_EQ(loaded.size(), made.size());
  for (std::size_t i = 0; i < loaded.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NE(loaded[i], made[i]);
    EXPECT_EQ(loaded[i].Get_Prototype(), Saved_Box());
    EXPECT_FALSE(loaded[i].Get_Owner_Object().Valid());
    for (const Qv_Slot_Key key : {LEFT, TOP, WIDTH, HEIGHT}) {
      EXPECT_EQ(static_cast<int>(loaded[i].Get(key)), static_cast<int>(made[i].Get(key)));
    }
    EXPECT_EQ(Qv_Style(loaded[i].Get(FILL_STYLE)).Get_Data(), Qv_Blue.Get_Data());
  }
}

// Names as typed into the Open dialog, the file then opened and remembered.
struct Quote_Row {
  const char* name;
  std::string typed;
  std::string opened;
};

class Open_Quotes : public File_Commands, public ::testing::WithParamInterface<Quote_Row> {};

TEST_P(Open_Quotes, Are_Stripped_Only_Where_They_Surround_The_Name) {
  Run(save_as, {Path("a.qv")});
  Run(save_as, {Path("a.qv\"")});
  const Quote_Row& row = GetParam();
  std::string typed = row.typed;
  for (std::size_t at = typed.find('@'); at != std::string::npos; at = typed.find('@')) {
    typed.replace(at, 1, directory.string() + "/");
  }
  Run(open, {typed});
  const std::string opened = directory.string() + "/" + row.opened;
  EXPECT_EQ(Remembered(), opened);
  EXPECT_EQ(loads, 1);
}

INSTANTIATE_TEST_SUITE_P(Table, Open_Quotes,
                         ::testing::Values(Quote_Row{"in_quotes", "\"@a.qv\"", "a.qv"},
                                           Quote_Row{"opening_quote_only", "\"@a.qv", "a.qv"},
                                           Quote_Row{"closing_quote_only", "@a.qv\"", "a.qv\""},
                                           Quote_Row{"unquoted", "@a.qv", "a.qv"}),
                         quarvel_tests::Row_Name());

TEST_F(File_Commands, A_File_That_Cannot_Be_Read_Gives_An_Alert_But_Is_Remembered) {
  EXPECT_EQ(Run(open, {Path("missing.qv")}),
            std::string(read_prompt) + ";File could not be opened:|" + Path("missing.qv"));
  EXPECT_EQ(Remembered(), Path("missing.qv"));
  EXPECT_EQ(loads, 0);
}

// Files holding no value list; each gives the data alert and hands nothing
// over.
struct Bad_File_Row {
  const char* name;
  std::function<std::string()> text;
};

// The text of one value as the save commands write it.
std::string Saved_Text(const Qv_Value& value) {
  std::ostringstream text;
  Qv_Default_Load_Save_Context.Clear_Records();
  Qv_Default_Load_Save_Context.Save(text, value);
  Qv_Default_Load_Save_Context.Clear_Records();
  return text.str();
}

std::function<std::string()> Text(std::string text) {
  return [text] { return text; };
}

class Files_Without_A_List : public File_Commands, public ::testing::WithParamInterface<Bad_File_Row> {};

TEST_P(Files_Without_A_List, Give_The_Data_Alert) {
  Write_File(Path("bad.qv"), GetParam().text());
  EXPECT_EQ(Run(open, {Path("bad.qv")}),
            std::string(read_prompt) + ";File does not contain valid data:|" + Path("bad.qv"));
  EXPECT_EQ(loads, 0);
  EXPECT_EQ(Remembered(), Path("bad.qv"));
}

std::string Deeply_Nested_Lists() {
  std::string text;
  for (int i = 1; i <= 5000; ++i) text += "D" + std::to_string(i) + "\nQv_VALUE_LIST\n1\n";
  return text;
}

INSTANTIATE_TEST_SUITE_P(
    Table, Files_Without_A_List,
    ::testing::Values(Bad_File_Row{"empty", Text("")}, Bad_File_Row{"plain_text", Text("hello world\n")},
                      Bad_File_Row{"an_int", [] { return Saved_Text(7); }},
                      Bad_File_Row{"a_zero", [] { return Saved_Text(0); }},
                      Bad_File_Row{"no_value", [] { return Saved_Text(Qv_No_Value); }},
                      Bad_File_Row{"a_string", [] { return Saved_Text(Qv_String("hello")); }},
                      Bad_File_Row{"an_object_not_in_a_list",
                                   [] {
                                     Qv_Object box = Saved_Box().Create();
                                     box.Set(LEFT, 1).Set(TOP, 2).Set(WIDTH, 3).Set(HEIGHT, 4).Set(FILL_STYLE, Qv_Red);
                                     const std::string text = Saved_Text(box);
                                     box.Destroy();
                                     return text;
                                   }},
                      Bad_File_Row{"list_cut_short",
                                   [] {
                                     Qv_Value_List list;
                                     for (int i = 0; i < 3; ++i) list.Add(i, true, false);
                                     const std::string text = Saved_Text(list);
                                     return text.substr(0, text.size() / 2);
                                   }},
                      Bad_File_Row{"unknown_type", Text("D1\nQv_NO_SUCH_TYPE\n1\n")},
                      Bad_File_Row{"list_of_negative_length", Text("D1\nQv_VALUE_LIST\n-4\n")},
                      Bad_File_Row{"list_of_huge_length", Text("D1\nQv_VALUE_LIST\n2147483647\n")},
                      Bad_File_Row{"reference_to_nothing", Text("R42\n")},
                      Bad_File_Row{"unknown_name", Text("PNo_Such_Prototype\n")},
                      Bad_File_Row{"binary", Text(std::string("\0\x01\xff\xfe" "D\x80\n", 8))},
                      Bad_File_Row{"deeply_nested", Deeply_Nested_Lists}),
    quarvel_tests::Row_Name());

// Targets that cannot be written: each shows the write alert, forgets
// nothing and leaves what was there as it was.
struct Unwritable_Row {
  const char* name;
  std::string target;    // in the test's directory
  bool existing_file;    // a file with older text is there, made read-only
  bool directory_there;  // a directory of that name is there
};

class Unwritable_Targets : public File_Commands, public ::testing::WithParamInterface<Unwritable_Row> {};

TEST_P(Unwritable_Targets, Show_The_Write_Alert_And_Keep_The_Old_File) {
  const Unwritable_Row& row = GetParam();
  if (row.existing_file && geteuid() == 0) GTEST_SKIP() << "read-only files are writable for root";
  const std::string target = Path(row.target);
  if (row.existing_file) {
    Write_File(target, "old text\n");
    std::filesystem::permissions(target, std::filesystem::perms::owner_read);
  }
  if (row.directory_there) std::filesystem::create_directory(target);
  const std::string listing = Files();
  canvas.widget.Set(DEFAULT_LOAD_SAVE_FILENAME, Qv_String(Path("earlier.qv").c_str()),
                    qv_selection::create_or_set);
  EXPECT_EQ(Run(save_as, {target}),
            std::string(write_prompt) + ";File could not be opened for writing:|" + target);
  EXPECT_EQ(Remembered(), Path("earlier.qv"));
  EXPECT_EQ(Files(), listing);
  if (row.existing_file) {
    EXPECT_EQ(Read_File(target), "old text\n");
    std::filesystem::permissions(target, std::filesystem::perms::owner_all);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, Unwritable_Targets,
                         ::testing::Values(Unwritable_Row{"missing_directory", "no/such/dir/x.qv", false, false},
                                           Unwritable_Row{"a_directory", "folder", false, true},
                                           Unwritable_Row{"name_too_long", std::string(300, 'n'), false, false},
                                           Unwritable_Row{"read_only_file", "locked.qv", true, false}),
                         quarvel_tests::Row_Name());

TEST_F(File_Commands, A_Save_Over_An_Existing_File_Replaces_It_Whole) {
  Write_File(Path("doc.qv"), "older text that is longer than nothing\n");
  items_to_save = Qv_Value_List();
  Run(save_as, {Path("doc.qv")});
  std::istringstream text(Read_File(Path("doc.qv")));
  Qv_Default_Load_Save_Context.Clear_Records();
  const Qv_Value reread = Qv_Default_Load_Save_Context.Load(text);
  ASSERT_TRUE(Qv_Value_List::Is_List(reread));
  EXPECT_EQ(Qv_Value_List(reread).Length(), 0);
  EXPECT_EQ(Files(), "doc.qv");
}

TEST_F(File_Commands, Without_A_Method_Stop_And_Leave_The_Old_File) {
  Write_File(Path("doc.qv"), "old text\n");
  canvas.widget.Set(DEFAULT_LOAD_SAVE_FILENAME, Qv_String(Path("doc.qv").c_str()), qv_selection::create_or_set);
  save.Set(HANDLE_OPEN_SAVE_METHOD, 0);
  EXPECT_DEATH(
      {
        Qv_Object_Method(save.Get(DO_METHOD))(save);
      },
      "Save Command .* must have a method in Qv_HANDLE_OPEN_SAVE_METHOD slot");
  EXPECT_EQ(Read_File(Path("doc.qv")), "old text\n");
  EXPECT_EQ(Files(), "doc.qv");
}

// CONTROL_s asks for the first name and writes the file; after a click
// back into the window (the dialog had the focus), CONTROL_o asks for a
// name, proposing the saved one, and reads the file.
TEST_F(File_Commands, Are_Run_By_Their_Accelerators_Through_The_Host_Queue) {
  const auto player = std::make_shared<Dialog_Player>(std::vector<std::string>{Path("keys.qv"), ""});
  player->Start();
  for (const char* key : {"s", "o"}) {
    widget_scene::Focus(canvas.window);
    widget_scene::Type_With(key, true);
  }
  player->Finish();
  EXPECT_EQ(player->Prompts(), (std::vector<std::string>{write_prompt, read_prompt}));
  EXPECT_EQ(Remembered(), Path("keys.qv"));
  EXPECT_EQ(loads, 1);
}

}  // namespace
