/*
 * Carries out the menu commands that act on an inspector window, on its selected object or on its
 * selected slot. A function that needs the window finds it from the item command, reads the
 * selection from the window's slots and hands the work to the window functions. Nothing is kept
 * here between two choices, since the shown object and the selection live in the window. The
 * registered objects at the end tie these functions to the variables and names that menus use.
 */
#include "inspector/menus/object_commands.h"

#include <iostream>
#include <vector>

#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/slot_reading.h"
#include "inspector/flashing.h"
#include "inspector/inspector_keys.h"
#include "inspector/inspector_slot_keys.h"
#include "inspector/inspector_window.h"
#include "inspector/menus/command_window.h"

namespace {

constexpr int New_Window_Shift = 50;

Qv_Object Window_Of(const Qv_Object& command) { return command_inspector_window_or_fatal(command, "window not valid"); }

void inspect_selected_here(Qv_Object command) {
  const Qv_Object window = Window_Of(command);
  const Qv_Object object = selected_object(window);
  if (object.Valid()) {
    show_object_in_window(window, object, 0);
  } else {
    complain(window, "** No object selected");
  }
}

void inspect_selected_in_new_window(Qv_Object command) {
  const Qv_Object window = Window_Of(command);
  const Qv_Object object = selected_object(window);
  if (object.Valid()) {
    // A window at (100, 80) gets its new neighbour at (150, 130), so the new one does not cover it
    // exactly.
    make_inspector_window(object, Qv_Quiet_Int(window, LEFT) + New_Window_Shift,
                          Qv_Quiet_Int(window, TOP) + New_Window_Shift, 0);
  } else {
    complain(window, "** No object selected");
  }
}

void go_back(Qv_Object command) { inspect_previous(Window_Of(command)); }

void rebuild(Qv_Object command) {
  const Qv_Object window = Window_Of(command);
  refresh_inspector_window(window, Qv_Quiet_Object(window, INSPECTING_OBJECT), 0);
}

void flash_selected(Qv_Object command) {
  const Qv_Object window = Window_Of(command);
  const Qv_Object object = selected_object(window);
  if (object.Valid()) {
    Qv_Flash_Graphical_Object(object, std::cout);
  } else {
    complain(window, "** No object selected");
  }
}

void close_window(Qv_Object command) { kill_window(Window_Of(command)); }

// Closing empties the list of windows, so the walk goes over a copy.
void close_every_window(Qv_Object) {
  for (const Qv_Object& window : std::vector<Qv_Object>(Qv_Inspector_Windows())) kill_window(window);
}

void remove_selected_slot(Qv_Object command) {
  const Qv_Object window = Window_Of(command);
  const Qv_Object item = Qv_Quiet_Object(window, SELECTED_ANY);
  // Items that belong to no slot, such as headings, carry the key 0 and end the command silently.
  // Constraint items and list elements carry the key of their whole slot, so with one of them
  // selected the entire slot goes, not just that part.
  const Qv_Slot_Key key = item.Valid() ? Qv_Quiet_Int(item, INSPECTING_SLOT) : 0;
  if (key == 0) return;
  const Qv_Object object = Qv_Quiet_Object(window, INSPECTING_OBJECT);
  if (!object.Valid()) return;
  object.Remove_Slot(key);
  // The items on show still carry the removed key, so the view is rebuilt at once.
  refresh_inspector_window(window, object, 0);
}

void say_not_implemented(Qv_Object command) { not_implemented(command); }

}  // namespace

Qv_Inspector_Command inspect_obj_this_win(inspect_selected_here, "inspect_obj_this_win");
Qv_Inspector_Command inspect_obj_new_win(inspect_selected_in_new_window, "inspect_obj_new_win");
// The variable's name differs from the registered one because go_back calls a function named
// inspect_previous.
Qv_Inspector_Command inspect_previous_command(go_back, "inspect_previous");
Qv_Inspector_Command refresh_display(rebuild, "refresh_display");
Qv_Inspector_Command flash_object(flash_selected, "flash_object");
Qv_Inspector_Command done_this(close_window, "done_this");
Qv_Inspector_Command done_all(close_every_window, "done_all");
Qv_Inspector_Command remove_slot(remove_selected_slot, "remove_slot");

Qv_Inspector_Command find_slot(say_not_implemented, "find_slot");
Qv_Inspector_Command add_new_slot(say_not_implemented, "add_new_slot");
Qv_Inspector_Command sort_by_recently_set(say_not_implemented, "sort_by_recently_set");
Qv_Inspector_Command trace_when_this_method_called(say_not_implemented, "trace_when_this_method_called");
Qv_Inspector_Command break_when_this_method_called(say_not_implemented, "break_when_this_method_called");
Qv_Inspector_Command trace_break_more_choices(say_not_implemented, "trace_break_more_choices");
