// The menu bar of an inspector window driven through the host queue for
// tests: its menus and items found by label, a menu opened with a press on
// the bar, an item chosen by dragging into the pop-down and releasing there,
// and accelerators typed in the window.
#pragma once

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/point_in.h"
#include "inspector/menus/inspector_menu_bar.h"
#include "values_objects/lists/value_list.h"
#include "values_objects/values/shared_string.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "widgets/menus/menu_prototypes.h"
#include "widgets/test_support/widget_scene.h"
#include "windows_layer/testing/windows_test.h"
#include "windows_layer/time/time_value.h"

namespace inspector_menus {

inline Qv_Object Part_Labelled(const Qv_Object& group, const std::string& label) {
  if (!group.Valid()) return Qv_Object();
  const Qv_Value_List parts(group.Get(GRAPHICAL_PARTS));
  for (int index = 0; index < parts.Length(); ++index) {
    const Qv_Object part(parts.Get_Nth(index));
    const Qv_Value& command = part.Get(COMMAND, Qv_Get_Errors_As_Values);
    if (!Qv_Object::Value_Is_Object(command) || !Qv_Object(command).Valid()) continue;
    const Qv_Value& shown = Qv_Object(command).Get(LABEL, Qv_Get_Errors_As_Values);
    if (shown.Type() == Qv_STRING_ID && label == Qv_String(shown).Text()) return part;
  }
  return Qv_Object();
}

// The window's menu bar: its part made from the inspector's prototype.
inline Qv_Object Bar_Of(const Qv_Object& window) {
  const Qv_Value_List parts(window.Get(GRAPHICAL_PARTS));
  for (int index = 0; index < parts.Length(); ++index) {
    const Qv_Object part(parts.Get_Nth(index));
    if (part.Derives_From(Qv_Inspector_Menu_Bar)) return part;
  }
  return Qv_Object();
}

inline Qv_Object Menu_Of_Bar(const Qv_Object& window, const std::string& menu) {
  return Part_Labelled(Bar_Of(window), menu);
}
inline Qv_Object Pop_Down_Of(const Qv_Object& window, const std::string& menu) {
  const Qv_Object bar_item = Menu_Of_Bar(window, menu);
  return bar_item.Valid() ? bar_item.Get_Slot_Object(INTERNAL_SUB_MENU) : Qv_Object();
}
// The entry of the menu with the label (as shown now).
inline Qv_Object Entry(const Qv_Object& window, const std::string& menu, const std::string& label) {
  const Qv_Object pop_down = Pop_Down_Of(window, menu);
  return pop_down.Valid() ? Part_Labelled(pop_down.Get_Slot_Object(INTERNAL_SUB_MENU), label) : Qv_Object();
}
inline Qv_Object Command_Of(const Qv_Object& entry) { return entry.Get_Slot_Object(COMMAND); }
inline bool Active(const Qv_Object& entry) { return static_cast<bool>(entry.Get(ACTIVE)); }
inline bool Shown(const Qv_Object& window) { return static_cast<bool>(window.Get(VISIBLE)); }

// The labels of the menu's entries in order, "-" for a separator, joined by "|".
inline std::string Labels(const Qv_Object& window, const std::string& menu) {
  const Qv_Object pop_down = Pop_Down_Of(window, menu);
  if (!pop_down.Valid()) return "";
  const Qv_Value_List parts(pop_down.Get_Slot_Object(INTERNAL_SUB_MENU).Get(GRAPHICAL_PARTS));
  std::string labels;
  for (int index = 0; index < parts.Length(); ++index) {
    const Qv_Object command = Command_Of(Qv_Object(parts.Get_Nth(index)));
    const bool line = command.Derives_From(Qv_Menu_Line_Command);
    labels += (index > 0 ? "|" : "") + std::string(line ? "-" : Qv_String(command.Get(LABEL)).Text());
  }
  return labels;
}

// The middle of the part in the coordinates of the window it is in.
inline Qv_Windows_Test::Point Middle_In(const Qv_Object& part, const Qv_Object& window) {
  Qv_Windows_Test::Point point{0, 0};
  Qv_Convert_Coordinates(part, static_cast<int>(part.Get(WIDTH)) / 2, static_cast<int>(part.Get(HEIGHT)) / 2,
                         window, point.x, point.y);
  return point;
}

// Queues a press on the menu's title in the bar, which opens its pop-down.
inline void Queue_Press_On_Menu(const Qv_Object& window, const std::string& menu) {
  const Qv_Object bar_item = Menu_Of_Bar(window, menu);
  ASSERT_TRUE(bar_item.Valid()) << "no menu " << menu;
  const Qv_Windows_Test::Point at = Middle_In(bar_item, window);
  Qv_Windows_Test::Move_Pointer_In(widget_scene::Host_Window(window), at.x, at.y);
  Qv_Windows_Test::Press(Qv_Windows_Test::Button::Left);
}

// Queues a move from the open menu onto the entry and a release there.
inline void Queue_Release_On(const Qv_Object& window, const std::string& menu, const std::string& label) {
  const Qv_Object pop_down = Pop_Down_Of(window, menu);
  const Qv_Object entry = Entry(window, menu, label);
  ASSERT_TRUE(entry.Valid()) << "no entry " << label << " in " << menu;
  const Qv_Windows_Test::Point at = Middle_In(entry, pop_down);
  Qv_Windows_Test::Move_Pointer_In(widget_scene::Host_Window(pop_down), at.x, at.y);
  Qv_Windows_Test::Release(Qv_Windows_Test::Button::Left);
}

inline void Open_Menu(const Qv_Object& window, const std::string& menu) {
  Queue_Press_On_Menu(window, menu);
  widget_scene::Deliver_Queued_Input();
}

// Opens the menu and chooses the entry, as a user does.
inline void Choose(const Qv_Object& window, const std::string& menu, const std::string& label) {
  Open_Menu(window, menu);
  Queue_Release_On(window, menu, label);
  widget_scene::Deliver_Queued_Input();
}

// Chooses the entry while a main loop runs: the press and the release are
// queued by scripted actions on the virtual clock, for the loop to deliver.
inline void Choose_In_Loop(const Qv_Object& window, const std::string& menu, const std::string& label) {
  const std::uint32_t now = Qv_Time::Current().Millisecond_Count();
  Qv_Windows_Test::At(now + 100, [window, menu] { Queue_Press_On_Menu(window, menu); });
  Qv_Windows_Test::At(now + 200, [window, menu, label] { Queue_Release_On(window, menu, label); });
}

// Selects the view item with a double click on it, as a user does.
inline void Double_Click_On(const Qv_Object& window, const Qv_Object& item) {
  ASSERT_TRUE(item.Valid());
  Qv_Windows_Test::Point at{0, 0};
  Qv_Convert_Coordinates(item, 3, 3, window, at.x, at.y);
  Qv_Windows_Test::Double_Click(widget_scene::Host_Window(window), at.x, at.y);
  widget_scene::Deliver_Queued_Input();
}

// Runs the registered command on the item command, as its menu entry would.
inline void Run_Command(Qv_Registered_Method<Qv_Object_Method_Type>& command, const Qv_Object& item_command) {
  const Qv_Object_Method method(&command);
  method(item_command);
}

// Types the key with Control held in the window (a capital letter with
// Shift too), as the accelerators are typed.
inline void Type_Control(const Qv_Object& window, const std::string& key) {
  widget_scene::Focus(window);
  widget_scene::Type_With(key, true);
}

}  // namespace inspector_menus
