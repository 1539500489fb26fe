/*
 * Plays the user's part for the demo's scripts by sending pointer and key input to the host
 * windows, and reads back slots and pixels so that a step can check what the input did. The input
 * helpers return without checking any result, so callers put their checks in a later step. Lookups
 * by label yield an index, which becomes a part and then a point in its window to press or click.
 */
#include "widgets/demo/editor_script_support.h"

#include <iostream>

#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/point_in.h"
#include "graphics/window/window_update.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/dispatch/modal_wait.h"
#include "values_objects/lists/value_list.h"
#include "values_objects/values/shared_string.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "windows_layer/drawonable/drawonable.h"

namespace editor_script {

// A value that is not a list counts as 0, so an unset slot reads like an empty one.
int Count(const Qv_Value& value) { return Qv_Value_List::Is_List(value) ? Qv_Value_List(value).Length() : 0; }
int Parts(const Qv_Object& group) { return Count(group.Get(GRAPHICAL_PARTS)); }
int Selected(const Qv_Object& widget) { return Count(widget.Get(VALUE)); }
// An n out of range, including the -1 of Index_Labelled, gives an empty object.
Qv_Object Part(const Qv_Object& group, int n) {
  const Qv_Value& parts = group.Get(GRAPHICAL_PARTS);
  if (n < 0 || n >= Count(parts)) return Qv_Object();
  return Qv_Object(Qv_Value_List(parts).Get_Nth(n));
}
Qv_Host_Window Host(const Qv_Object& window) { return Qv_Window_Drawonable(window)->window; }

// The match is exact, so x and y must lie well inside a plain area.
bool Shows(Qv_Host_Window host, int x, int y, const Qv_Style& colour) {
  return Qv_Windows_Test::Pixel(host, x, y) == colour.Get_Data()->Colour_Reference();
}

void Drag(Qv_Host_Window host, int x1, int y1, int x2, int y2) {
  Qv_Windows_Test::Move_Pointer_In(host, x1, y1);
  Qv_Windows_Test::Press(Qv_Windows_Test::Button::Left);
  for (int step = 1; step <= 8; ++step) {
    // Multiplying before dividing makes the last step land exactly on the end point: from 25 to
    // 180 the first x is 25 + 155 / 8 = 44, the eighth 180.
    Qv_Windows_Test::Move_Pointer_In(host, x1 + (x2 - x1) * step / 8, y1 + (y2 - y1) * step / 8);
  }
  Qv_Windows_Test::Release(Qv_Windows_Test::Button::Left);
}

void Control_Key(const char* key) {
  Qv_Windows_Test::Hold(Qv_Windows_Test::Key_Control);
  Qv_Windows_Test::Type(key);
  Qv_Windows_Test::Let_Go(Qv_Windows_Test::Key_Control);
  std::cout << "typed CONTROL_" << key << std::endl;
}

void Click_On(const Qv_Object& part, const Qv_Object& window) {
  const Qv_Windows_Test::Point point = Centre_In(part, window);
  Qv_Windows_Test::Click(Host(window), point.x, point.y);
}

// A part without a command, or whose label is not a string, gives "", so searches pass over it.
std::string Label_Of(const Qv_Object& object) {
  const Qv_Value& command = object.Get(COMMAND, Qv_Get_Errors_As_Values | Qv_Get_Errors_As_Zero);
  if (!Qv_Object::Value_Is_Object(command)) return "";
  const Qv_Value& label = Qv_Object(command).Get(LABEL, Qv_Get_Errors_As_Values | Qv_Get_Errors_As_Zero);
  return label.Type() == Qv_STRING_ID ? Qv_String(label).Text() : "";
}

int Index_Labelled(const Qv_Object& group, const char* label) {
  for (int n = 0; n < Parts(group); ++n) {
    if (Label_Of(Part(group, n)) == label) return n;
  }
  return -1;
}

// Adds two steps, with the button held down between them, so that the pop-down can open before the
// second looks for it. Both keep the menu and item pointers until they run, so pass string
// literals.
void Choose(Script_Steps& script, const Editor_Script_Scene& scene, const char* menu, const char* item) {
  const Qv_Object bar = scene.controls.bar;
  const Qv_Object window = scene.window;
  script.Then([bar, window, menu] {
    const Qv_Windows_Test::Point point = Centre_In(Part(bar, Index_Labelled(bar, menu)), window);
    Qv_Windows_Test::Move_Pointer_In(Host(window), point.x, point.y);
    Qv_Windows_Test::Press(Qv_Windows_Test::Button::Left);
  });
  script.Then([bar, menu, item] {
    const Qv_Object pop_down = Part(bar, Index_Labelled(bar, menu)).Get_Slot_Object(INTERNAL_SUB_MENU);
    Check(static_cast<bool>(pop_down.Get(VISIBLE)), "the menu opened");
    // The same slot leads first from the bar's item to the pop-down window, then from that window
    // to its items.
    const Qv_Object items = pop_down.Get_Slot_Object(INTERNAL_SUB_MENU);
    const Qv_Windows_Test::Point point = Centre_In(Part(items, Index_Labelled(items, item)), pop_down);
    Qv_Windows_Test::Move_Pointer_In(Host(pop_down), point.x, point.y);
    Qv_Windows_Test::Release(Qv_Windows_Test::Button::Left);
    std::cout << "chose " << menu << " " << item << std::endl;
  });
}

bool Dialog_Shown() { return Qv_Modal_Window_List.Length() > 0; }

// Call only while Dialog_Shown holds. An empty text sends just the newline, which accepts the
// proposed name.
void Answer_Dialog(const std::string& text) {
  const Qv_Object dialog(Qv_Modal_Window_List.Get_Nth(0));
  Qv_Windows_Test::Move_Pointer_In(Host(dialog), 3, 3);
  Qv_Windows_Test::Type(text + "\n");
}

// Compares the identity of the style data, not the colours.
bool Has_Fill(const Qv_Object& object, const Qv_Style& fill) {
  return object.Valid() && Qv_Style(object.Get(FILL_STYLE)).Get_Data() == fill.Get_Data();
}

int History_Length(const Qv_Object& window) {
  return Count(window.Get_Slot_Object(UNDO_HANDLER).Get(COMMAND));
}

}  // namespace editor_script
