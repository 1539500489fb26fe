// Every editing command of the editor demo's Edit menu run twice over, on
// a fresh editor each time: chosen from the menu bar by a press on Edit and
// a release on its item, and typed as its accelerator, both through the host
// queue, with the same effect on the canvas.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "graphics/core/point_in.h"
#include "graphics/groups/resize_parts_group.h"
#include "tests/support/row_names.h"
#include "values_objects/values/shared_string.h"
#include "widgets/demo/tests/editor_scene.h"

namespace {

using editor_scene::Editor_In_Look;
using editor_scene::Part;
using editor_scene::Parts;
using quarvel_tests::PrintTo;
using widget_scene::Centre_In;

// The part of the menu (or bar) whose command has the label.
Qv_Object Part_Labelled(const Qv_Object& menu, const char* label) {
  // Parts without a COMMAND, and commands whose LABEL is not a string, are passed over, because
  // both slots are read with errors turned into values. When nothing matches, the result is an
  // object that is not Valid(), so callers have to test it before using it.
  for (const Qv_Object& part : selection_scene::Objects_Of(menu.Get(GRAPHICAL_PARTS))) {
    const Qv_Value& command = part.Get(COMMAND, Qv_Get_Errors_As_Values | Qv_Get_Errors_As_Zero);
    if (!Qv_Object::Value_Is_Object(command)) continue;
    const Qv_Value& text = Qv_Object(command).Get(LABEL, Qv_Get_Errors_As_Values | Qv_Get_Errors_As_Zero);
    if (text.Type() == Qv_STRING_ID && Qv_String(text) == label) return part;
  }
  return Qv_Object();
}

// Goes through one press-drag-release gesture: the left button goes down on the Edit title and
// comes up on the item. Queued input is delivered after the press as well as at the end, because
// the pop-down has to be showing before the pointer can move into it.
void Choose_From_Edit(const Editor_In_Look& editor, const char* label) {
  const Qv_Object title = Part_Labelled(editor.controls.bar, "Edit");
  const Qv_Windows_Test::Point at_title = Centre_In(title, editor.window);
  Qv_Windows_Test::Move_Pointer_In(widget_scene::Host_Window(editor.window), at_title.x, at_title.y);
  Qv_Windows_Test::Press(Qv_Windows_Test::Button::Left);
  widget_scene::Deliver_Queued_Input();
  // The same slot is read at two levels: on the title it gives the pop-down window, and on that
  // window it gives the menu whose parts carry the commands.
  const Qv_Object pop_down = title.Get_Slot_Object(INTERNAL_SUB_MENU);
  // A failed ASSERT leaves only this function; the test body carries on and still evaluates the
  // row's check.
  ASSERT_TRUE(static_cast<bool>(pop_down.Get(VISIBLE)));
  const Qv_Object item = Part_Labelled(pop_down.Get_Slot_Object(INTERNAL_SUB_MENU), label);
  ASSERT_TRUE(item.Valid()) << label;
  const Qv_Windows_Test::Point at_item = Centre_In(item, pop_down);
  // The pop-down is a host window of its own, so the item's centre is measured in it and not in
  // the editor's window. The button is still held during this move.
  Qv_Windows_Test::Move_Pointer_In(widget_scene::Host_Window(pop_down), at_item.x, at_item.y);
  Qv_Windows_Test::Release(Qv_Windows_Test::Button::Left);
  widget_scene::Deliver_Queued_Input();
}

// The key as its accelerator names it: a letter or punctuation with
// Control ("Z" adds Shift), or Delete with or without Control.
void Type_Accelerator(const Editor_In_Look& editor, const std::string& key, bool control) {
  widget_scene::Focus(editor.window);
  // Delete is a key and not a character, so it is tapped by its key code. Control is held and let
  // go around the tap before the queue is delivered, which keeps the three events in order and
  // leaves no modifier down for later input.
  if (key == "DELETE") {
    if (control) Qv_Windows_Test::Hold(Qv_Windows_Test::Key_Control);
    Qv_Windows_Test::Tap(Qv_Windows_Test::Key_Delete);
    if (control) Qv_Windows_Test::Let_Go(Qv_Windows_Test::Key_Control);
    widget_scene::Deliver_Queued_Input();
  } else {
    widget_scene::Type_With(key, control);
  }
}

// One command with both ways to reach it: label serves the menu run, key and control serve the
// accelerator run, and before and after are shared by the two.
struct Edit_Row {
  const char* name;
  const char* label;
  const char* key;
  bool control;
  std::function<void(const Editor_In_Look&)> before;  // after the two boxes are selected
  // Must hold whichever way the command was run, so it looks only at the canvas.
  std::function<bool(const Editor_In_Look&)> after;
};

class Edit_Menu : public ::testing::TestWithParam<Edit_Row> {};

// The scene fills this group with three parts in order: boxes[0] at index 0, boxes[1] at 1 and the
// line at 2. The counts and indexes in the table start from there.
Qv_Object Left(const Editor_In_Look& editor) { return editor.canvases.left_group; }
void Select(const Editor_In_Look& editor, std::initializer_list<Qv_Object> objects) {
  editor.canvases.left_widget.Set(VALUE, selection_scene::List_Of(objects));
  widget_scene::Settle();
}
// Prepares a row by running the command directly, with no menu or key input, while still recording
// it in the window's undo handler. The undo and redo rows depend on that record.
void Run_Edit(const Editor_In_Look& editor, const char* label) {
  editor.Run(Editor_Menu_Command(editor.controls, "Edit", label));
}
void Nothing(const Editor_In_Look&) {}

// The editor is built inside the loop, so it is destroyed before the second pass. Otherwise a cut
// or a group made through the menu would change what the accelerator run starts from.
TEST_P(Edit_Menu, Runs_The_Command_From_Its_Item_And_From_Its_Accelerator) {
  const Edit_Row& row = GetParam();
  for (const bool by_key : {false, true}) {
    SCOPED_TRACE(by_key ? "accelerator" : "menu item");
    const Editor_In_Look editor(Qv_MOTIF_LOOK);
    // The line stays unselected, which lets the part counts tell a command on the selection from
    // one on the whole canvas: Clear leaves 1 part, Clear All leaves 0.
    Select(editor, {editor.boxes[0], editor.boxes[1]});
    row.before(editor);
    if (by_key) {
      Type_Accelerator(editor, row.key, row.control);
    } else {
      Choose_From_Edit(editor, row.label);
    }
    widget_scene::Settle();
    EXPECT_TRUE(row.after(editor));
  }
}

// With 3 parts and 2 of them selected, cut leaves 3 - 2 = 1, paste and duplicate give 3 + 2 = 5,
// and group gives 3 - 2 + 1 = 2. Ungroup and undo start from a grouped canvas of 2 and must return
// to 3. The stacking rows select one box: boxes[0] goes from index 0 to 2, the last place, and
// boxes[1] from 1 to 0.
INSTANTIATE_TEST_SUITE_P(
    Table, Edit_Menu,
    ::testing::Values(
        Edit_Row{"cut", "Cut", "x", true, Nothing, [](const Editor_In_Look& e) { return Parts(Left(e)) == 1; }},
        Edit_Row{"copy_then_paste", "Paste", "v", true, [](const Editor_In_Look& e) { Run_Edit(e, "Copy"); },
                 [](const Editor_In_Look& e) { return Parts(Left(e)) == 5; }},
        Edit_Row{"duplicate", "Duplicate", "d", true, Nothing,
                 [](const Editor_In_Look& e) { return Parts(Left(e)) == 5; }},
        Edit_Row{"clear", "Clear", "DELETE", false, Nothing,
                 [](const Editor_In_Look& e) { return Parts(Left(e)) == 1; }},
        Edit_Row{"clear_all", "Clear All", "DELETE", true, Nothing,
                 [](const Editor_In_Look& e) { return Parts(Left(e)) == 0; }},
        Edit_Row{"group", "Group", "p", true, Nothing,
                 [](const Editor_In_Look& e) {
                   // The count alone would also fit a canvas that had merely lost one part, so the
                   // first part must be a group as well.
                   return Parts(Left(e)) == 2 && Part(Left(e), 0).Derives_From(Qv_Resize_Parts_Group);
                 }},
        Edit_Row{"ungroup", "Ungroup", "h", true, [](const Editor_In_Look& e) { Run_Edit(e, "Group"); },
                 [](const Editor_In_Look& e) { return Parts(Left(e)) == 3; }},
        Edit_Row{"to_top", "To Top", ">", true, [](const Editor_In_Look& e) { Select(e, {e.boxes[0]}); },
                 [](const Editor_In_Look& e) { return Part(Left(e), 2) == e.boxes[0]; }},
        Edit_Row{"to_bottom", "To Bottom", "<", true, [](const Editor_In_Look& e) { Select(e, {e.boxes[1]}); },
                 [](const Editor_In_Look& e) { return Part(Left(e), 0) == e.boxes[1]; }},
        Edit_Row{"undo", "Undo", "z", true, [](const Editor_In_Look& e) { Run_Edit(e, "Group"); },
                 [](const Editor_In_Look& e) { return Parts(Left(e)) == 3; }},
        Edit_Row{"redo", "Redo", "Z", true,
                 [](const Editor_In_Look& e) {
                   // Redo needs something undone: grouping takes the canvas from 3 parts to 2, and
                   // the undo takes it back to 3. A redo that did nothing would leave 3 and fail
                   // the check for 2.
                   Run_Edit(e, "Group");
                   const Qv_Object handler = e.window.Get_Slot_Object(UNDO_HANDLER);
                   Qv_Object_Method(handler.Get(PERFORM_UNDO))(handler);
                   widget_scene::Settle();
                 },
                 [](const Editor_In_Look& e) { return Parts(Left(e)) == 2; }}),
    quarvel_tests::Row_Name());

}  // namespace
