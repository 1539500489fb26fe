// What the editor demo does with a file that Open read: two lists of its
// own shapes replace the canvases' shapes and the history; anything else
// (read from files a user may have written by hand) is refused with an
// alert, the drawing stays, the file's objects go and no registered
// prototype is touched.
#include <functional>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "graphics/groups/resize_parts_group.h"
#include "tests/support/row_names.h"
#include "values_objects/load_save/load_save_context.h"
#include "widgets/commands/editing_method_types.h"
#include "widgets/demo/tests/editor_scene.h"
#include "widgets/dialogs/tests/dialog_scene.h"

namespace {

using editor_scene::Editor_In_Look;
using editor_scene::Parts;
using quarvel_tests::PrintTo;

// Takes values of any type, so a row can put numbers, styles or nested lists where a drawing has
// shapes.
Qv_Value_List List_Of(std::initializer_list<Qv_Value> items) {
  Qv_Value_List list;
  for (const Qv_Value& item : items) list.Add(item, true, false);
  return list;
}

// The box belongs to no window or group, so whoever calls this has to destroy it.
Qv_Object New_Box() {
  Qv_Object box = Editor_Box().Create();
  box.Set(LEFT, 5).Set(TOP, 5).Set(WIDTH, 20).Set(HEIGHT, 20).Set(FILL_STYLE, Qv_Green);
  return box;
}

// Counted by walking the instances, so that comparing a count from before with one from after
// shows whether objects read from a file were left behind.
int Instances_Of(const Qv_Object& prototype) {
  int count = 0;
  Qv_Instance_Iterator instances(prototype);
  for (instances.Move_First(); !instances.Past_End(); instances.Move_Next()) ++count;
  return count;
}

// The list as Save writes it, read back as Open reads it.
Qv_Value_List Written_And_Read(const Qv_Value_List& drawing) {
  // The load and save context is shared by the whole program. Its records are cleared before the
  // save, between save and load, and after the load, so that neither step starts with records of
  // another. A result that is not a list comes back as an empty list.
  std::stringstream text;
  Qv_Default_Load_Save_Context.Clear_Records();
  Qv_Default_Load_Save_Context.Save(text, Qv_Value(drawing));
  Qv_Default_Load_Save_Context.Clear_Records();
  const Qv_Value loaded = Qv_Default_Load_Save_Context.Load(text);
  Qv_Default_Load_Save_Context.Clear_Records();
  return Qv_Value_List::Is_List(loaded) ? Qv_Value_List(loaded) : Qv_Value_List();
}

// The list is made by a function so that its objects come into being while the test runs, not when
// the table is built.
struct Refused_Row {
  const char* name;
  std::function<Qv_Value_List()> loaded;  // as Open read it; the row's own objects are gone
};

class Editor_Open_Refuses : public ::testing::TestWithParam<Refused_Row> {};

// The instance count is taken once the editor exists but before the row's list is made. It
// therefore includes the canvas's two boxes and none from the file, and an equal count at the end
// means that the boxes read in are gone.
TEST_P(Editor_Open_Refuses, Lists_That_Are_No_Drawing_With_An_Alert_And_Keeps_The_Drawing) {
  const Editor_In_Look editor(Qv_MOTIF_LOOK);
  const Qv_Object open = Editor_Menu_Command(editor.controls, "File", "Open...");
  const int boxes_before = Instances_Of(Editor_Box());
  Qv_Value_List loaded = GetParam().loaded();
  std::string alert;
  // The alert is modal, so the handler called below does not return until it is answered. The
  // answer is therefore lined up first: it notes the prompt and then dismisses the alert with a
  // newline.
  dialog_scene::User().Then([&] {
    alert = dialog_scene::Prompt_Of(dialog_scene::Front_Modal_Window());
    dialog_scene::Type_In_Dialog("\n");
  });
  // Calls the Open command's own handler with the list, which leaves out the file dialog and the
  // file itself.
  Qv_Handle_Loaded_Items_Method(open.Get(HANDLE_OPEN_SAVE_METHOD))(open, loaded);
  EXPECT_EQ(alert, "The file holds no drawing of this editor.");
  // Three parts on the left and none on the right is the scene's starting state.
  EXPECT_EQ(Parts(editor.canvases.left_group), 3);
  EXPECT_EQ(Parts(editor.canvases.right_group), 0);
  EXPECT_EQ(Instances_Of(Editor_Box()), boxes_before);
  // Matters most for the row that lists the prototype itself: adding it to a canvas would have
  // given it an owner.
  EXPECT_FALSE(Editor_Box().Get_Owner_Object().Valid());
}

// What Open reads from the drawing made around a new box, which goes once
// the text is made.
Qv_Value_List Read_With_Box(const std::function<Qv_Value_List(const Qv_Object&)>& drawing_around) {
  // Destroying the original after the text is read leaves the loaded copy as the only extra box,
  // which the instance count in the test relies on.
  Qv_Object box = New_Box();
  const Qv_Value_List loaded = Written_And_Read(drawing_around(box));
  box.Destroy();
  return loaded;
}

// For drawings that need no object of their own, so there is nothing to destroy afterwards. Each
// item stands for one canvas.
Qv_Value_List Read(std::initializer_list<Qv_Value> canvases) { return Written_And_Read(List_Of(canvases)); }

// A drawing is exactly two lists of the editor's shapes, and each row breaks one part of that: the
// number of lists, the type of a canvas or of a shape, the use of a prototype as a shape, or a box
// that appears in two places.
INSTANTIATE_TEST_SUITE_P(
    Table, Editor_Open_Refuses,
    ::testing::Values(
        Refused_Row{"three_canvases", [] { return Read({Qv_Value_List(), Qv_Value_List(), Qv_Value_List()}); }},
        Refused_Row{"one_canvas", [] { return Read({Qv_Value_List()}); }},
        Refused_Row{"an_int_among_the_shapes", [] { return Read({List_Of({7}), Qv_Value_List()}); }},
        Refused_Row{"a_style_among_the_shapes", [] { return Read({List_Of({Qv_Red}), Qv_Value_List()}); }},
        Refused_Row{"a_canvas_that_is_a_number", [] { return Read({Qv_Value(3), Qv_Value_List()}); }},
        Refused_Row{"the_box_prototype_itself", [] { return Read({List_Of({Editor_Box()}), Qv_Value_List()}); }},
        Refused_Row{"the_same_box_twice",
                    [] {
                      return Read_With_Box(
                          [](const Qv_Object& box) { return List_Of({List_Of({box}), List_Of({box})}); });
                    }},
        Refused_Row{"a_box_that_a_group_holds_too",
                    [] {
                      Qv_Object group = Qv_Resize_Parts_Group.Create();
                      group.Set(INTERNAL_CREATED_GROUP, true, Qv_Set_May_Create | Qv_Set_May_Exist);
                      // The group is captured by reference because the box has to become its part
                      // before the list is written. Read_With_Box destroys only the box, so the
                      // group is destroyed here, once the text has been read.
                      const Qv_Value_List loaded = Read_With_Box([&group](const Qv_Object& box) {
                        group.Add_Part(box);
                        return List_Of({List_Of({group, box}), Qv_Value_List()});
                      });
                      group.Destroy();
                      return loaded;
                    }}),
    quarvel_tests::Row_Name());

// Grouping first puts one command in the history, and the ASSERT confirms it. Without that, the
// empty history at the end would prove nothing.
TEST(Editor_Open, Two_Lists_Of_Shapes_Replace_The_Drawing_And_The_History) {
  const Editor_In_Look editor(Qv_MOTIF_LOOK);
  editor.canvases.left_widget.Set(VALUE, selection_scene::List_Of(editor.boxes));
  editor.Run(Editor_Menu_Command(editor.controls, "Edit", "Group"));
  ASSERT_EQ(Qv_Value_List(editor.window.Get_Slot_Object(UNDO_HANDLER).Get(COMMAND)).Length(), 1);
  Qv_Object box = New_Box();
  // The first list is empty and the second holds one box, so the left canvas must go from 2 parts
  // (the group and the line) to 0 and the right one from 0 to 1. Lists put on the wrong canvases
  // would show up.
  Qv_Value_List loaded = Written_And_Read(List_Of({Qv_Value_List(), List_Of({box})}));
  box.Destroy();
  const Qv_Object open = Editor_Menu_Command(editor.controls, "File", "Open...");
  Qv_Handle_Loaded_Items_Method(open.Get(HANDLE_OPEN_SAVE_METHOD))(open, loaded);
  EXPECT_EQ(Parts(editor.canvases.left_group), 0);
  ASSERT_EQ(Parts(editor.canvases.right_group), 1);
  // The loaded box must be an instance of the registered prototype, not of a copy that came in
  // with the text.
  EXPECT_EQ(editor_scene::Part(editor.canvases.right_group, 0).Get_Prototype(), Editor_Box());
  EXPECT_EQ(Qv_Value_List(editor.window.Get_Slot_Object(UNDO_HANDLER).Get(COMMAND)).Length(), 0);
}

}  // namespace
