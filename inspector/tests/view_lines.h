// The items of an inspector window's group read back for tests: each
// item's text and place, and the texts joined line by line.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "graphics/core/graphics_slot_keys.h"
#include "inspector/inspector_slot_keys.h"
#include "values_objects/lists/value_list.h"
#include "values_objects/objects/object.h"
#include "values_objects/values/shared_string.h"

namespace view_lines {

struct Item {
  std::string text;
  int left = 0;
  int top = 0;
  Qv_Object object;
};

inline std::vector<Item> Items(const Qv_Object& window) {
  std::vector<Item> items;
  const Qv_Value_List parts(window.Get_Slot_Object(GROUP_OBJECT).Get(GRAPHICAL_PARTS));
  for (int index = 0; index < parts.Length(); ++index) {
    const Qv_Object item(parts.Get_Nth(index));
    const Qv_String text(item.Get(TEXT));
    items.push_back({text.Text() != nullptr ? text.Text() : "", static_cast<int>(item.Get(LEFT)),
                     static_cast<int>(item.Get(TOP)), item});
  }
  return items;
}

// The texts of the items joined line by line, top to bottom, left to right;
// a line that does not start at 0 starts with "<indent>|". Within the
// window's size only, the items a shorter content left beyond it are
// skipped.
inline std::vector<std::string> Lines(const Qv_Object& window, bool within_size = false) {
  std::vector<Item> items = Items(window);
  if (within_size) {
    const int width = static_cast<int>(window.Get(WIDTH));
    const int height = static_cast<int>(window.Get(HEIGHT));
    std::erase_if(items, [&](const Item& item) { return item.left >= width || item.top + static_cast<int>(item.object.Get(HEIGHT)) > height; });
  }
  std::stable_sort(items.begin(), items.end(),
                   [](const Item& a, const Item& b) { return a.top != b.top ? a.top < b.top : a.left < b.left; });
  std::vector<std::string> lines;
  int top = -1;
  for (const Item& item : items) {
    if (item.top != top) {
      lines.push_back(item.left == 0 ? "" : std::to_string(item.left) + "|");
      top = item.top;
    }
    lines.back() += item.text;
  }
  return lines;
}

inline const Item* Find_Item_With_Prefix(const std::vector<Item>& items, const std::string& prefix) {
  auto found = std::find_if(items.begin(), items.end(), [&](const Item& item) { return item.text.rfind(prefix, 0) == 0; });
  return found == items.end() ? nullptr : &*found;
}

inline const Item* Find_Item(const std::vector<Item>& items, const std::string& text) {
  auto found = std::find_if(items.begin(), items.end(), [&](const Item& item) { return item.text == text; });
  return found == items.end() ? nullptr : &*found;
}

// The window's item showing exactly the text, or none.
inline Qv_Object Item_Object(const Qv_Object& window, const std::string& text) {
  const std::vector<Item> items = Items(window);
  const Item* found = Find_Item(items, text);
  return found != nullptr ? found->object : Qv_Object();
}

}  // namespace view_lines
