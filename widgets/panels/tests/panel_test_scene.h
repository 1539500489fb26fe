// A window with an undo handler holding one button panel made from items,
// and the values panels report, printed for comparison.
#pragma once

#include <string>
#include <vector>

#include "values_objects/lists/value_list.h"
#include "values_objects/values/shared_string.h"
#include "widgets/buttons/tests/button_test_scene.h"

namespace panel_scene {

// The items as a value list of strings.
inline Qv_Value_List Items(const std::vector<const char*>& labels) {
  Qv_Value_List items;
  for (const char* label : labels) items.Add(label);
  return items;
}

// A single value as its text ("0" for none); a list as its texts joined by
// commas in brackets.
inline std::string Shown(const Qv_Value& value) {
  if (value.Type() == Qv_STRING_ID) return Qv_String(value).Text();
  if (Qv_Value_List::Is_List(value)) {
    const Qv_Value_List list(value);
    std::string shown = "[";
    for (int i = 0; i < list.Length(); ++i) shown += (i > 0 ? "," : "") + Shown(list.Get_Nth(i));
    return shown + "]";
  }
  return value.Is_Nonzero() ? "<other>" : "0";
}

inline Qv_Object Item(const Qv_Object& panel, int n) {
  return Qv_Object(Qv_Value_List(panel.Get(GRAPHICAL_PARTS)).Get_Nth(n));
}
inline int Item_Count(const Qv_Object& panel) { return Qv_Value_List(panel.Get(GRAPHICAL_PARTS)).Length(); }

class Window_Of_Panel : public button_scene::Window_Of_Buttons {
 public:
  Window_Of_Panel(const char* name, const Qv_Object& prototype, const Qv_Value_List& items)
      : Window_Of_Buttons(name, 300, 200) {
    panel = prototype.Create(name);
    panel.Set(LEFT, 10).Set(TOP, 10).Set(ITEMS, items);
    window.Add_Part(panel);
    widget_scene::Settle();
  }
  // A press and release in the middle of item n; the items sit in the panel.
  void Click_Item(int n) const {
    const Qv_Object item = Item(panel, n);
    Click(item);
  }

  Qv_Object panel;
};

}  // namespace panel_scene
