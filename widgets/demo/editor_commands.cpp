/*
 * Builds the menu bar, the palette of fill swatches and the On/Off button of a drawing editor with
 * two canvases, and connects them to ready-made commands. Add_Editor_Controls first stores the
 * canvases and the window in variables shared by the whole file, since formulas and file methods
 * called later find them there. Editing commands choose their canvas through a formula, while
 * saving and opening cover both. Opening checks the entire loaded list before it destroys
 * anything, then drops the undo history and replaces the shapes. Release_Editor_Controls lets go
 * of the shared handles at the end.
 */
#include "widgets/demo/editor_commands.h"

#include <algorithm>
#include <iostream>
#include <unordered_set>
#include <vector>

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/standard_styles.h"
#include "graphics/shapes/standard_shapes.h"
#include "interactors/commands/command.h"
#include "interactors/core/interactor_slot_keys.h"
#include "values_objects/constraints/formula.h"
#include "values_objects/lists/value_list.h"
#include "values_objects/load_save/load_save_context.h"
#include "values_objects/load_save/object_records.h"
#include "values_objects/values/method_wrapper.h"
#include "values_objects/values/shared_string.h"
#include "widgets/buttons/button_prototypes.h"
#include "widgets/commands/clear_commands.h"
#include "widgets/commands/copy_commands.h"
#include "widgets/commands/cycle_value_command.h"
#include "widgets/commands/editing_method_types.h"
#include "widgets/commands/file_commands.h"
#include "widgets/commands/group_commands.h"
#include "widgets/commands/quit_command.h"
#include "widgets/commands/set_property_command.h"
#include "widgets/commands/stacking_commands.h"
#include "widgets/demo/editor_undo_dialog.h"
#include "widgets/dialogs/dialog_calls.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "widgets/menus/menu_bar.h"
#include "widgets/menus/menu_prototypes.h"
#include "widgets/panels/panel_prototypes.h"

namespace {

constexpr int create_or_set = Qv_Set_May_Create | Qv_Set_May_Exist;

Editor_Canvases canvases;
Qv_Object editor_window;
Qv_Object on_off_command;
// Made on the first call of Editor_Box or Editor_Line and kept here until the release.
Qv_Object box_prototype, line_prototype;

// Anything but a list counts as 0, so a slot holding no list reads as empty.
int Count(const Qv_Value& value) { return Qv_Value_List::Is_List(value) ? Qv_Value_List(value).Length() : 0; }

// SELECTION_WIDGET of the editing commands: the canvas holding the
// selection, the left one when neither does.
Qv_Object canvas_with_selection(const Qv_Object&) {
  // Only the right canvas is asked; when both have a selection, the right one wins.
  return Count(canvases.right_widget.Get(VALUE)) > 0 ? canvases.right_widget : canvases.left_widget;
}
Qv_Formula editor_canvas_with_selection(canvas_with_selection, "editor_canvas_with_selection");

// The trash can's VISIBLE: while the On/Off button shows On.
bool trash_switched_on(const Qv_Object&) { return static_cast<int>(on_off_command.Get(VALUE)) == 0; }
Qv_Formula editor_trash_switched_on(trash_switched_on, "editor_trash_switched_on");

// Save writes one list per canvas, left first.
Qv_Value_List drawing_to_save(Qv_Object) {
  // The result has exactly two entries even when a canvas is empty, which is the form Is_Drawing
  // asks for on loading.
  Qv_Value_List drawing;
  for (const Qv_Object& group : {canvases.left_group, canvases.right_group}) {
    drawing.Add(group.Get(GRAPHICAL_PARTS), true, false);
  }
  std::cout << "saving " << Count(canvases.left_group.Get(GRAPHICAL_PARTS)) << " and "
            << Count(canvases.right_group.Get(GRAPHICAL_PARTS)) << " shapes" << std::endl;
  return drawing;
}

// A loaded shape the canvas may take: a new graphical object, not one of
// the values the file format names (prototypes, styles), met once in the
// whole drawing, and made of such shapes when it is a group. `top` asks,
// besides, for an object of its own (the parts of a group have it as owner).
bool Is_Loaded_Shape(const Qv_Value& value, bool top, std::unordered_set<const void*>& met) {
  if (!Qv_Object::Value_Is_Object(value)) return false;
  const Qv_Object object(value);
  // The insertion into met comes last, so only an object that passed the other tests is
  // remembered. A second meeting fails here, which refuses a shape listed twice or in both
  // canvases, and also ends the recursion if a group contains itself.
  if (!object.Valid() || !object.Derives_From(Qv_Graphical_Object) ||
      Qv_Default_Load_Save_Context.Name_Of(object) != nullptr || (top && object.Get_Owner_Object().Valid()) ||
      !met.insert(object.Data()).second) {
    return false;
  }
  // The flags turn a failed read into an ordinary value, so a shape without parts is accepted on
  // the next line and does not stop the program.
  const Qv_Value& parts = object.Get(GRAPHICAL_PARTS, Qv_Get_Errors_As_Values | Qv_Get_Errors_As_Zero);
  if (!Qv_Value_List::Is_List(parts)) return true;
  const Qv_Value_List list(parts);
  for (int i = 0; i < list.Length(); ++i) {
    // Parts are checked with top false because their owner is the group just visited.
    if (!Is_Loaded_Shape(list.Get_Nth(i), false, met)) return false;
  }
  return true;
}

// Each canvas's shapes: a list, or nothing for an empty canvas.
Qv_Value_List Shapes_In(const Qv_Value& value) {
  return Qv_Value_List::Is_List(value) ? Qv_Value_List(value) : Qv_Value_List();
}

bool Is_Drawing(const Qv_Value_List& items) {
  if (items.Length() != 2) return false;
  // One set for both canvases, so a shape shared between the two lists is found.
  std::unordered_set<const void*> met;
  for (int i = 0; i < 2; ++i) {
    // An entry may be a list or zero, the latter for an empty canvas: a list and 0 pass, a list
    // and 5 do not.
    if (!Qv_Value_List::Is_List(items.Get_Nth(i)) && items.Get_Nth(i).Is_Nonzero()) return false;
    const Qv_Value_List shapes = Shapes_In(items.Get_Nth(i));
    for (int j = 0; j < shapes.Length(); ++j) {
      if (!Is_Loaded_Shape(shapes.Get_Nth(j), true, met)) return false;
    }
  }
  return true;
}

// The objects of a refused file that belong to nobody go; named values stay.
void Discard_Loaded(const Qv_Value_List& items) {
  // Collected first and destroyed afterwards, so the owner and name tests run on live objects, and
  // an object listed twice is destroyed once. Objects with an owner are left to that owner.
  std::vector<Qv_Object> loose;
  for (int i = 0; i < items.Length(); ++i) {
    const Qv_Value_List shapes = Shapes_In(items.Get_Nth(i));
    for (int j = 0; j < shapes.Length(); ++j) {
      const Qv_Value& value = shapes.Get_Nth(j);
      if (!Qv_Object::Value_Is_Object(value)) continue;
      const Qv_Object object(value);
      if (object.Valid() && !object.Get_Owner_Object().Valid() &&
          Qv_Default_Load_Save_Context.Name_Of(object) == nullptr &&
          std::find(loose.begin(), loose.end(), object) == loose.end()) {
        loose.push_back(object);
      }
    }
  }
  for (Qv_Object& object : loose) object.Destroy();
}

// The recorded commands name shapes that Open destroys: the history goes.
void Forget_History() {
  const Qv_Object handler = editor_window.Get_Slot_Object(UNDO_HANDLER);
  const Qv_Value_List history(handler.Get(COMMAND));
  // The handles are copied out before the handler's slots are cleared, and the commands are
  // destroyed only after that, so the handler does not refer to a destroyed command.
  std::vector<Qv_Object> recorded;
  for (int i = 0; i < history.Length(); ++i) recorded.emplace_back(history.Get_Nth(i));
  handler.Set(COMMAND, Qv_Value_List());
  const Qv_Value& undone = handler.Get(LAST_UNDONE_COMMAND);
  if (Qv_Object::Value_Is_Object(undone)) recorded.emplace_back(undone);
  handler.Set(LAST_UNDONE_COMMAND, 0);
  for (const Qv_Object& command : recorded) {
    // Commands with an owner, such as those held by a menu or a button, stay. The validity test
    // covers a command that already went with an earlier chain.
    if (command.Valid() && !command.Get_Owner_Object().Valid()) Qv_Destroy_Command_Chain(command);
  }
}

void Replace_Shapes(const Qv_Object& group, const Qv_Object& widget, const Qv_Value& loaded) {
  // The selection is emptied first so that the widget does not name shapes about to be destroyed.
  widget.Set(VALUE, Qv_Value_List());
  const Qv_Value_List old_parts(group.Get(GRAPHICAL_PARTS));
  // A separate set of handles, because destroying a part can change the group's list while it is
  // being walked.
  std::vector<Qv_Object> old_shapes;
  for (int i = 0; i < old_parts.Length(); ++i) old_shapes.emplace_back(old_parts.Get_Nth(i));
  for (Qv_Object& shape : old_shapes) shape.Destroy();
  // Zero stands for an empty canvas: the old shapes are gone and nothing is added.
  if (!Qv_Value_List::Is_List(loaded)) return;
  const Qv_Value_List shapes(loaded);
  // Adding in list order keeps the saved stacking. Each shape must be without an owner here, which
  // Is_Loaded_Shape has checked.
  for (int i = 0; i < shapes.Length(); ++i) group.Add_Part(Qv_Object(shapes.Get_Nth(i)));
}

// Open: the file's two lists of shapes replace the canvases' shapes. Any
// other list is refused with an alert and its objects go.
void drawing_loaded(Qv_Object, Qv_Value_List& items) {
  // Nothing on the canvases has been touched at this point, so a refused file leaves the drawing
  // and its history as they were.
  if (!Is_Drawing(items)) {
    Discard_Loaded(items);
    Qv_Display_Alert_Text(Qv_String("The file holds no drawing of this editor."), Qv_CENTER_DIALOG,
                          Qv_CENTER_DIALOG, true);
    return;
  }
  // Must come before the shapes are replaced, while the objects named by the recorded commands
  // still exist.
  Forget_History();
  Replace_Shapes(canvases.left_group, canvases.left_widget, items.Get_Nth(0));
  Replace_Shapes(canvases.right_group, canvases.right_widget, items.Get_Nth(1));
  std::cout << "opened " << Count(canvases.left_group.Get(GRAPHICAL_PARTS)) << " and "
            << Count(canvases.right_group.Get(GRAPHICAL_PARTS)) << " shapes" << std::endl;
}

Qv_Registered_Method<Qv_Items_To_Save_Method_Type> editor_drawing_to_save(drawing_to_save, "editor_drawing_to_save");
Qv_Registered_Method<Qv_Handle_Loaded_Items_Method_Type> editor_drawing_loaded(drawing_loaded,
                                                                               "editor_drawing_loaded");

// Gives the new prototype the standard save method and the list of slots it should write.
// Registering the name lets a file refer to the prototype by it, and is also how Is_Loaded_Shape
// and Discard_Loaded recognise the prototype and leave it alone.
Qv_Object Saved_Shape(const Qv_Object& base, const char* name, std::initializer_list<int> keys) {
  Qv_Object prototype = base.Create(name);
  prototype.Set(SAVE_OBJECT_METHOD, Qv_Standard_Save_Object.Get_Wrapper(), create_or_set);
  Qv_Value_List saved;
  for (const int key : keys) saved.Add(key, true, false);
  prototype.Set(SLOTS_TO_SAVE, saved, create_or_set);
  Qv_Default_Load_Save_Context.Register_Named_Value(name, prototype);
  return prototype;
}

// An instance of the prototype acting on the canvas with the selection.
Qv_Object Editing(const Qv_Object& prototype) {
  // Each menu entry is an instance of its own, so the canvas formula is set there and the shared
  // prototype stays unchanged.
  Qv_Object command = prototype.Create();
  command.Set(SELECTION_WIDGET, editor_canvas_with_selection.Make_Constraint(), create_or_set);
  return command;
}

// Open and the saves remember the file name in the left canvas's widget.
Qv_Object File_Command(const Qv_Object& prototype, const Qv_Method_Wrapper* method) {
  // The same slot takes the loading method for Open and the saving method for the two saves; the
  // caller has to pair them rightly.
  Qv_Object command = prototype.Create();
  command.Set(SELECTION_WIDGET, canvases.left_widget, create_or_set).Set(HANDLE_OPEN_SAVE_METHOD, method);
  return command;
}

Qv_Object Menu(const char* label, std::initializer_list<Qv_Object> entries) {
  Qv_Value_List items;
  for (const Qv_Object& entry : entries) {
    // An invalid entry stands for a separator, and each one gets its own line command.
    items.Add(Qv_Value(entry.Valid() ? entry : Qv_Menu_Line_Command.Create()), true, false);
  }
  Qv_Object command = Qv_Command.Create();
  command.Set(LABEL, label).Set(ITEMS, items, create_or_set);
  return command;
}

Qv_Object Make_Bar() {
  // Left without an object so that Menu turns it into a separator.
  const Qv_Object line;
  Qv_Value_List top;
  top.Add(Qv_Value(Menu("File", {File_Command(Qv_Open_Command, &editor_drawing_loaded),
                                 File_Command(Qv_Save_Command, &editor_drawing_to_save),
                                 File_Command(Qv_Save_As_Command, &editor_drawing_to_save), line,
                                 Qv_Quit_No_Ask_Command.Create()})),
          true, false);
  top.Add(Qv_Value(Menu("Edit", {Editing(Qv_Undo_Command), Editing(Qv_Redo_Command), line,
                                 Editing(Qv_Cut_Objects_Command), Editing(Qv_Copy_Objects_Command),
                                 Editing(Qv_Paste_Objects_Command), Editing(Qv_Duplicate_Objects_Command),
                                 Editing(Qv_Delete_Objects_Command), Editing(Qv_Delete_All_Objects_Command), line,
                                 Editing(Qv_Group_Objects_Command), Editing(Qv_Ungroup_Objects_Command), line,
                                 Editing(Qv_To_Top_Objects_Command), Editing(Qv_To_Bottom_Objects_Command), line,
                                 Make_Editor_Undo_Dialog_Command(editor_window, editor_canvas_with_selection)})),
          true, false);
  Qv_Object bar = Qv_Menu_Bar.Create("editor_menu_bar");
  bar.Set(ITEMS, top);
  return bar;
}

// A radio-button panel of swatches: choosing one sets the fill of the
// selected shapes to the swatch's fill.
Qv_Object Make_Palette(int left, int top) {
  Qv_Value_List swatches;
  for (const Qv_Style* fill : {&Qv_Red, &Qv_Green, &Qv_Blue, &Qv_Yellow, &Qv_White}) {
    Qv_Object swatch = Qv_Rectangle.Create();
    swatch.Set(WIDTH, 40).Set(HEIGHT, 12).Set(FILL_STYLE, *fill);
    swatches.Add(Qv_Value(swatch), true, false);
  }
  Qv_Object palette = Qv_Radio_Button_Panel.Create("editor_palette");
  palette.Set(LEFT, left).Set(TOP, top).Set(ITEMS, swatches);
  // As a part of the panel, the command takes the fill from the swatch that is the panel's VALUE
  // and applies it to the canvas chosen by the formula.
  palette.Set_Part(COMMAND, Editing(Qv_Graphics_Set_Property_Command));
  return palette;
}

Qv_Object Make_On_Off_Button(int left, int top) {
  // Kept in a shared variable because the trash can's formula reads its VALUE.
  on_off_command = Qv_Cycle_Value_Command.Create("editor_on_off");
  Qv_Value_List labels;
  // The order matters: trash_switched_on takes value 0, the first label, as On.
  for (const char* label : {"On", "Off"}) labels.Add(Qv_Value(Qv_String(label)), true, false);
  on_off_command.Set(LABEL_LIST, labels);
  Qv_Object button = Qv_Button.Create("editor_on_off_button");
  button.Set(LEFT, left).Set(TOP, top).Set_Part(COMMAND, on_off_command);
  return button;
}

bool Label_Is(const Qv_Object& command, const char* label) {
  // With these flags a command whose label cannot be read simply does not match.
  const Qv_Value& value = command.Get(LABEL, Qv_Get_Errors_As_Values | Qv_Get_Errors_As_Zero);
  return value.Type() == Qv_STRING_ID && Qv_String(value) == label;
}

// The first match wins; an invalid object means that there is no list or no such label.
Qv_Object Item_Labelled(const Qv_Value& items, const char* label) {
  if (!Qv_Value_List::Is_List(items)) return Qv_Object();
  const Qv_Value_List list(items);
  for (int i = 0; i < list.Length(); ++i) {
    const Qv_Object command(list.Get_Nth(i));
    if (Label_Is(command, label)) return command;
  }
  return Qv_Object();
}

}  // namespace

const Qv_Object& Editor_Box() {
  // The name is registered by the first call, so the prototype must have been asked for before a
  // file that refers to it is loaded. After a release the next call makes and registers a new one.
  if (!box_prototype.Valid()) {
    box_prototype = Saved_Shape(Qv_Rectangle, "Editor_Box", {LEFT, TOP, WIDTH, HEIGHT, FILL_STYLE, LINE_STYLE});
  }
  return box_prototype;
}

const Qv_Object& Editor_Line() {
  if (!line_prototype.Valid()) line_prototype = Saved_Shape(Qv_Line, "Editor_Line", {X1, Y1, X2, Y2, LINE_STYLE});
  return line_prototype;
}

Editor_Controls Add_Editor_Controls(const Qv_Object& window, const Editor_Canvases& shown, const Qv_Object& trash,
                                    int left, int top) {
  // Both variables must be set before Make_Bar, which hands the left widget to the file commands
  // and the window to the undo dialog's command.
  canvases = shown;
  editor_window = window;
  Editor_Controls controls;
  controls.bar = Make_Bar();
  window.Add_Part(controls.bar);
  controls.palette = Make_Palette(left, top);
  window.Add_Part(controls.palette);
  // The button goes 8 below the palette, whose height is read once here: a top of 300 and a height
  // of 100 would give 408.
  controls.on_off = Make_On_Off_Button(left, top + static_cast<int>(controls.palette.Get(HEIGHT)) + 8);
  window.Add_Part(controls.on_off);
  // Comes after the button is made, since the formula reads on_off_command.
  trash.Set(VISIBLE, editor_trash_switched_on.Make_Constraint(), create_or_set);
  return controls;
}

// Looks in two levels, first for the menu in the bar's ITEMS and then for the label in that menu's
// ITEMS, as with "File" and then an entry in it. An unknown name at either level gives an invalid
// object, which the caller must test.
Qv_Object Editor_Menu_Command(const Editor_Controls& controls, const char* menu, const char* label) {
  const Qv_Object top = Item_Labelled(controls.bar.Get(ITEMS), menu);
  return top.Valid() ? Item_Labelled(top.Get(ITEMS), label) : Qv_Object();
}

// The dialogs go first, while the window and canvases are still known. The other handles are only
// dropped, not destroyed. The formulas and file methods read these variables, so they must not run
// again until Add_Editor_Controls has filled them.
void Release_Editor_Controls() {
  Destroy_Editor_Undo_Dialogs();
  canvases = Editor_Canvases();
  editor_window = Qv_Object();
  on_off_command = Qv_Object();
  box_prototype = Qv_Object();
  line_prototype = Qv_Object();
}
