/*
 * Lays out an object as lines of text items in a window's group: heading, prototype, owner, slots
 * with constraints and values, and on request parts and instances. build_object_view() drives the
 * work through a Qv_View_Layout, which keeps the writing position and draws its items from a
 * Qv_View_Item_Reuse, so a rebuild takes up the group's existing items before making new ones.
 * Slots set on the items say what each stands for, and the menu commands read them back. Items
 * left over are removed only after the last line is placed. Old values can also be shown or taken
 * away later, without a rebuild.
 */
#include "inspector/object_view.h"

#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "animation/animation_constraint.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/slot_reading.h"
#include "graphics/core/standard_styles.h"
#include "graphics/text/text_objects.h"
#include "inspector/inspector_slot_keys.h"
#include "inspector/inspector_window.h"
#include "inspector/printed_text.h"
#include "inspector/slot_tracing.h"
#include "interactors/core/interactor_slot_keys.h"
#include "values_objects/constraints/constraint.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "values_objects/constraints/formula.h"
#include "windows_layer/styles/font.h"
#include "windows_layer/styles/style.h"

namespace {

constexpr int Slot_Indent = 28;
constexpr int List_Wrap_X = 350;
constexpr int List_Indent = 40;
constexpr int List_Element_Gap = 15;
constexpr int Old_Value_Gap = 15;
constexpr int Old_Value_Step = 7;

// The fonts are made on first use and live as long as the program, so the reference stays good.
// Underline has an effect only together with bold: pressing an item that names nothing leaves it
// plain.
const Qv_Font& Item_Font(bool bold, bool underline) {
  static const Qv_Font plain(Qv_Font::FIXED, false, false, false, Qv_Font::MEDIUM);
  static const Qv_Font bold_font(Qv_Font::FIXED, true, false, false, Qv_Font::MEDIUM);
  static const Qv_Font bold_underlined(Qv_Font::FIXED, true, false, true, Qv_Font::MEDIUM);
  if (!bold) return plain;
  return underline ? bold_underlined : bold_font;
}

constexpr int Quiet_Read = Qv_Get_Errors_As_Values | Qv_Get_Errors_As_Zero;

bool Holds_Valid_Object(const Qv_Value& value) {
  // Prepare_Item stores a plain 0 where there is no object, so the type is tested before the
  // conversion.
  return Qv_Object::Value_Is_Object(value) && Qv_Object(value).Valid();
}

// Plain for items that name nothing; bold for objects and values,
// underlined while the mouse is pressed over them.
Qv_Value pick_font(const Qv_Object& item) {
  const bool names_something =
      Holds_Valid_Object(item.Get(INSPECTING_OBJECT, Quiet_Read)) || item.Get(INSPECTING_VALUE, Quiet_Read) == true;
  const bool pressed = item.Get(INTERIM_SELECTED, Quiet_Read) == true;
  return Qv_Value(Item_Font(names_something, pressed));
}

const Qv_Formula pick_font_formula(pick_font, "pick_font");

Qv_Object New_Item(const Qv_Object& group) {
  Qv_Object item = Qv_Text.Create();
  // Set once for the item's life. Prepare_Item leaves FONT alone, so a reused item keeps this
  // formula and its font follows from its new inspector slots.
  item.Set(FONT, pick_font_formula.Make_Constraint());
  group.Add_Part(item);
  return item;
}

// Puts the item at a place with its text and colour, and clears what an
// earlier use left in its inspector slots.
void Prepare_Item(const Qv_Object& item, int x, int y, const std::string& text, const Qv_Style& colour) {
  item.Set(LEFT, x).Set(TOP, y).Set(TEXT, text.c_str()).Set(LINE_STYLE, colour);
  constexpr int create = Qv_Set_May_Create;
  // A reused item may have stood for something quite different: without this a heading could keep
  // an old slot key and a menu command would act on that slot. A new item lacks these slots, hence
  // the permission to create them. Callers set what applies only after this has run.
  item.Set(INSPECTING_SLOT, 0, create)
      .Set(INSPECTING_SLOT_KEY, false, create)
      .Set(INSPECTING_OBJECT, 0, create)
      .Set(INSPECTING_VALUE, false, create)
      .Set(TRACING_SLOT, false, create)
      .Set(VALUE_STRING_OBJECT, 0, create)
      .Set(STORING_OLD_VALUES, false, create)
      .Set(OLD_VALUE_STRINGS, 0, create)
      .Set(INSPECTING_CONSTRAINT, 0, create)
      .Set(INTERIM_SELECTED, false, create);
}

bool Window_Flag(const Qv_Object& window, Qv_Slot_Key key) { return static_cast<bool>(window.Get(key, Quiet_Read)); }

// The keys in view order: hidden ones left out, and sorted by name on
// request (unnamed keys first, in reverse order of iteration).
std::vector<Qv_Slot_Key> Slot_List(const Qv_Object& object, const Qv_Object& window) {
  std::vector<Qv_Slot_Key> keys;
  if (!object.Valid()) return keys;
  const bool sort = Window_Flag(window, SORT_BY_NAME);
  const bool hide_inherited = Window_Flag(window, HIDE_INHERITED);
  const bool hide_internal = Window_Flag(window, HIDE_INTERNAL);
  Qv_Slot_Iterator slots(object);
  for (slots.Move_First(); !slots.Past_End(); slots.Move_Next()) {
    const Qv_Slot_Key key = slots.Get();
    if (hide_inherited && object.Slot_Is_Inherited(key)) continue;
    const char* name = Qv_Find_Slot_Name(key);
    // A key without a name is never taken for an internal one and stays in the view.
    if (hide_internal && name != nullptr && name[0] == '~') continue;
    if (!sort || keys.empty()) {
      keys.push_back(key);
      continue;
    }
    if (name == nullptr) {
      keys.insert(keys.begin(), key);
      continue;
    }
    auto place = keys.begin();
    for (; place != keys.end(); ++place) {
      const char* other = Qv_Find_Slot_Name(*place);
      // Stops at the first greater name, so equal names keep their order of iteration. With LEFT
      // and WIDTH in the list, TOP passes LEFT and goes in before WIDTH. Unnamed keys at the front
      // are stepped over, and the byte comparison puts capitals before small letters.
      if (other != nullptr && std::strcmp(other, name) > 0) break;
    }
    keys.insert(place, key);
  }
  return keys;
}


void Add_Constraint_Items(Qv_View_Layout& layout, Qv_Slot record, Qv_Slot_Key key, const Qv_Style& colour) {
  Qv_Constraint_Iterator constraints(record);
  bool first = true;
  // The iterator needs a Move_Next before its first Get, and a null constraint ends the walk.
  for (constraints.Move_Next(); Qv_Constraint* constraint = constraints.Get(); constraints.Move_Next()) {
    const Qv_Style& shade = constraint->Get_Prototype() != nullptr ? Qv_Blue : colour;
    layout.Place(first ? " (constraint = " : ", ", shade);
    first = false;
    std::string text;
    if (const char* name = constraint->Name(); name != nullptr && name[0] != '\0') text = std::string(name) + " ";
    text += Qv_Inspector_Address_Text(constraint);
    // The name comes first, so when the text is too long it is the address at the end that gets
    // cut.
    Qv_Object item = layout.Place(text.substr(0, Qv_Inspector_Text_Room), shade);
    item.Set(INSPECTING_SLOT, static_cast<int>(key));
    // A bare pointer, which does not keep the constraint alive.
    item.Set(INSPECTING_CONSTRAINT, static_cast<void*>(constraint));
    const Qv_Object animator = Qv_Get_Constraint_Animator(constraint);
    if (animator.Valid()) item.Set(INSPECTING_OBJECT, animator);
  }
  // Closes the bracket only if one was opened: two constraints read " (constraint = A, B) : ",
  // none just " : ".
  layout.Place(first ? " : " : ") : ", colour);
}

Qv_Object Add_List_Items(Qv_View_Layout& layout, const Qv_Value& value, Qv_Slot_Key key, const Qv_Style& colour) {
  Qv_Value_List list(value);
  const int length = list.Length();
  layout.Place(" LIST(" + std::to_string(length) + ") [ ", colour);
  if (layout.x >= List_Wrap_X) layout.End_Line(List_Indent);
  list.Move_First();
  for (int index = 0; index < length; ++index, list.Move_Next()) {
    // May come back here for a list within the list. An inner list ends its own line and leaves x
    // at 40, so the next outer element starts at 55.
    add_value_items(layout, list.Get(), key, true, colour);
    // The test comes after an element is placed, so a line can run past 350: an element ending at
    // 340 is followed by one at 355, and only then does the line break. After the last element
    // there is no break, which keeps the closing bracket beside it.
    if (layout.x >= List_Wrap_X && index + 1 < length) {
      layout.End_Line(List_Indent);
    } else {
      layout.x += List_Element_Gap;
    }
  }
  Qv_Object end = layout.Place(" ]", colour);
  layout.End_Line(List_Indent);
  return end;
}

void Add_Slot_Line(Qv_View_Layout& layout, const Qv_Object& object, Qv_Slot_Key key, Qv_Slot_Key selected_key) {
  const Qv_Style& colour = object.Slot_Is_Inherited(key) ? Qv_Blue : Qv_Black;
  layout.x = Slot_Indent;
  Qv_Object name_item = layout.Place(Qv_Inspector_Key_Name(key), colour);
  name_item.Set(INSPECTING_SLOT, static_cast<int>(key)).Set(INSPECTING_SLOT_KEY, true);
  // The items are handed out afresh in each build, so the selection is found again by slot key,
  // not by item.
  if (key == selected_key) select_view_item(layout.Window(), name_item);
  // An inherited slot's record lies with the object that holds the slot, so that object is asked
  // for it.
  const Qv_Slot record = object.Get_Slot_Locale(key).Get_Slot(key);
  Add_Constraint_Items(layout, record, key, colour);
  Qv_Object value_item = add_value_items(layout, record.Get_Value(), key, false, colour);
  // A list value has ended its line already, so this second end leaves an empty row below it.
  layout.End_Line();
  // The trace commands start from the selected name item and reach the value item through this
  // link.
  name_item.Set(VALUE_STRING_OBJECT, value_item);
  name_item.Set(TRACING_SLOT, static_cast<int>(attach_trace_display(object, key, value_item)));
  if (find_slot_trace_record(object, key, true) != nullptr) {
    // The old values must come from the same supply as the rest of the view; they then count as
    // used and are not handed out again for a later line.
    show_old_values(value_item, collected_slot_values(object, key, value_item), &layout.Reuse());
  }
}

void Add_Parts(Qv_View_Layout& layout, const Qv_Object& object) {
  layout.Place(" Parts:", Qv_Black);
  layout.End_Line();
  Qv_Part_Iterator parts(object);
  bool any = false;
  if (object.Valid()) {
    for (parts.Move_First(); !parts.Past_End(); parts.Move_Next()) {
      any = true;
      const Qv_Object part = parts.Get();
      layout.x = Slot_Indent;
      layout.Place_Object(part, Qv_Black);
      const Qv_Slot_Key key = part.Get_Key();
      if (key == NO_INHERIT) {
        layout.Place("   *Won't be Inherited*", Qv_Black);
        layout.End_Line();
      } else if (key != NO_SLOT) {
        layout.Place("   in part slot " + Qv_Inspector_Key_Name(key), Qv_Black);
        layout.End_Line();
      } else {
        layout.End_Line(Slot_Indent);
      }
    }
  }
  if (!any) {
    layout.Place("    (NONE)", Qv_Black);
    layout.End_Line();
  }
}

void Add_Instances(Qv_View_Layout& layout, const Qv_Object& object) {
  layout.Place(" Instances:", Qv_Black);
  layout.End_Line();
  bool any = false;
  if (object.Valid()) {
    Qv_Instance_Iterator instances(object);
    for (instances.Move_First(); !instances.Past_End(); instances.Move_Next()) {
      any = true;
      layout.x = Slot_Indent;
      layout.Place_Object(instances.Get(), Qv_Black);
      layout.End_Line();
    }
  }
  if (!any) {
    layout.Place("    (NONE)", Qv_Black);
    layout.End_Line();
  }
}

}  // namespace

Qv_Object Qv_View_Layout::Place(const std::string& text, const Qv_Style& colour) {
  // Remembered because End_Line takes the height of the line from the item placed last.
  last_ = reuse_.Next();
  Prepare_Item(last_, x, y_, text, colour);
  // The width can be read only once the text is set. An item 60 wide placed at 28 moves x to 88.
  x += static_cast<int>(last_.Get(WIDTH));
  return last_;
}

Qv_Object Qv_View_Layout::Place_Object(const Qv_Object& object, const Qv_Style& colour) {
  Qv_Object item = Place(Qv_Inspector_Object_Text(object), colour);
  item.Set(INSPECTING_OBJECT, object);
  return item;
}

void Qv_View_Layout::End_Line(int follow_indent) {
  // With y at 20 and a last item 13 high, the next line starts at 34. While nothing has been
  // placed yet, y stays where it is.
  if (last_.Valid()) y_ += static_cast<int>(last_.Get(HEIGHT)) + 1;
  // Must come before x is reset, or the line's extent would be lost.
  if (x > widest_) widest_ = x;
  x = follow_indent;
}

// The items of one value; gives the last.
Qv_Object add_value_items(Qv_View_Layout& layout, const Qv_Value& value, Qv_Slot_Key key, bool in_list,
                          const Qv_Style& colour) {
  // Lists go first and return at once: their elements get the key one by one, while the closing
  // bracket returned here carries none.
  if (Qv_Value_List::Is_List(value)) return Add_List_Items(layout, value, key, colour);
  Qv_Object item;
  if (Qv_Object::Value_Is_Object(value)) {
    item = layout.Place_Object(Qv_Object(value), colour);
  } else {
    item = layout.Place(Qv_Inspector_Value_Text(value), colour);
  }
  item.Set(INSPECTING_SLOT, static_cast<int>(key));
  // Marks an item that shows a slot's whole value; list elements go without the mark.
  if (!in_list) item.Set(INSPECTING_VALUE, true);
  return item;
}

Qv_View_Item_Reuse::Qv_View_Item_Reuse(const Qv_Object& group)
    : group_(group) {
  Qv_Value_List parts(group.Get(GRAPHICAL_PARTS));
  // The parts are noted once, at the start. Items that Next() makes later join the group but not
  // this list, so none is handed out twice.
  for (parts.Move_First(); !parts.No_Current_Item(); parts.Move_Next()) items_.emplace_back(parts.Get());
}

Qv_Object Qv_View_Item_Reuse::Next() {
  if (next_ < items_.size()) return items_[next_++];
  return New_Item(group_);
}

// To be called when the build needs no more items, since whatever Next() has not handed out by
// then leaves the group. A second call finds nothing to do.
void Qv_View_Item_Reuse::Remove_Unused() {
  for (; next_ < items_.size(); ++next_) {
    if (items_[next_].Valid()) group_.Remove_Part(items_[next_]);
  }
}

Qv_View_Size build_object_view(const Qv_Object& group, const Qv_Object& object, Qv_Slot_Key selected_key) {
  // The group must already be a part of its window, because the view flags are read from there.
  const Qv_Object window = group.Get_Owner_Object();
  Qv_View_Item_Reuse reuse(group);
  Qv_View_Layout layout(window, reuse);

  layout.Place("Inspecting: ", Qv_Red);
  window.Set(VALUE_STRING_OBJECT, layout.Place_Object(object, Qv_Red));
  layout.End_Line();
  layout.Place("Instance of ", Qv_Black);
  // Without a valid object an empty one is placed, so the line is there all the same.
  layout.Place_Object(object.Valid() ? object.Get_Prototype() : Qv_Object(), Qv_Black);
  layout.End_Line();
  layout.Place("Part of ", Qv_Black);
  layout.Place_Object(object.Valid() ? object.Get_Owner_Object() : Qv_Object(), Qv_Black);
  layout.End_Line();

  std::string heading = "Slots:";
  if (Window_Flag(window, SORT_BY_NAME)) heading += " Sorted by name.";
  if (Window_Flag(window, HIDE_INHERITED)) heading += " Inherited slots hidden.";
  if (Window_Flag(window, HIDE_INTERNAL)) heading += " Internal slots hidden.";
  layout.Place(heading, Qv_Black);
  layout.End_Line();
  const std::vector<Qv_Slot_Key> keys = Slot_List(object, window);
  for (Qv_Slot_Key key : keys) Add_Slot_Line(layout, object, key, selected_key);
  if (keys.empty()) {
    layout.Place("    (NONE)", Qv_Black);
    layout.End_Line();
  }
  if (Window_Flag(window, SHOW_PARTS)) Add_Parts(layout, object);
  if (Window_Flag(window, SHOW_INSTANCES)) Add_Instances(layout, object);
  // Comes after parts, instances and old values, which draw on the same items.
  reuse.Remove_Unused();
  return layout.Size();
}

void show_old_values(const Qv_Object& value_item, const Qv_Value_List& old_values, Qv_View_Item_Reuse* reuse) {
  if (!value_item.Valid()) return;
  const Qv_Object group = value_item.Get_Owner_Object();
  int x = static_cast<int>(value_item.Get(LEFT)) + static_cast<int>(value_item.Get(WIDTH)) + Old_Value_Gap;
  const int y = static_cast<int>(value_item.Get(TOP));
  const int right_limit = Qv_Quiet_Int(group, INNER_WIDTH);
  std::deque<Qv_Object> recycle;
  // During a build the value item has just been prepared, which emptied this slot. Nothing is
  // recycled then, so items already handed out for other lines are not removed below.
  const Qv_Value& earlier = value_item.Get(OLD_VALUE_STRINGS, Quiet_Read);
  if (Qv_Value_List::Is_List(earlier)) {
    Qv_Value_List earlier_items(earlier);
    for (earlier_items.Move_First(); !earlier_items.No_Current_Item(); earlier_items.Move_Next()) {
      recycle.emplace_back(earlier_items.Get());
    }
  }
  Qv_Value_List placed;
  Qv_Value_List old_walk(old_values);
  for (old_walk.Move_First(); !old_walk.No_Current_Item(); old_walk.Move_Next()) {
    Qv_Object item;
    if (reuse != nullptr) {
      item = reuse->Next();
    } else if (!recycle.empty()) {
      item = recycle.front();
      recycle.pop_front();
    } else {
      item = New_Item(group);
    }
    Prepare_Item(item, x, y, Qv_Inspector_Value_Text(old_walk.Get()), Qv_Orange);
    placed.Add(Qv_Value(item), true, false);
    x += static_cast<int>(item.Get(WIDTH)) + Old_Value_Step;
    // The item that reaches the edge becomes "..." and ends the row. A value at 100 that is 40
    // wide puts the first old value at 155; if that is 50 wide, x becomes 212, which is too far
    // for a limit of 210.
    if (x >= right_limit) {
      item.Set(TEXT, "...");
      break;
    }
  }
  // Earlier items that were not needed again leave the group; with an empty list of old values
  // that is all of them.
  for (const Qv_Object& item : recycle) {
    if (item.Valid()) group.Remove_Part(item);
  }
  // Stored last, after the earlier list has been read, so that the next call can recycle these
  // items.
  value_item.Set(OLD_VALUE_STRINGS, placed, Qv_Set_May_Create);
}
