/*
 * Fills detail windows by reading the live objects and laying out one text item after another.
 * Each entry point first resolves what it needs from the main window's selection and returns
 * before a Qv_Detail_Window exists if something is missing, so such a request neither makes nor
 * changes a window. It then places items, ends each row with End_Line, and calls
 * place_detail_window last, because the window's size comes from the finished layout. The two slot
 * views share Selected_Slot for the lookup; the constraint view recurses between
 * Add_Constraint_Line and Add_Dependency_Line.
 */
#include "inspector/details/detail_views.h"

#include <sstream>
#include <string>

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/slot_reading.h"
#include "graphics/core/standard_styles.h"
#include "inspector/details/detail_window.h"
#include "inspector/inspector_slot_keys.h"
#include "inspector/printed_text.h"
#include "values_objects/constraints/constraint.h"
#include "values_objects/constraints/formula.h"
#include "values_objects/support/fatal_error.h"
#include "values_objects/values/type_names.h"

namespace {

constexpr int List_Indent = 28;
constexpr int Quiet_Read = Qv_Get_Errors_As_Values | Qv_Get_Errors_As_Zero;

// A null or empty name leaves just the address, so the text still tells unnamed constraints apart.
std::string Constraint_Text(const Qv_Constraint* constraint) {
  std::string text;
  if (const char* name = constraint->Name(); name != nullptr && name[0] != '\0') text = std::string(name) + " ";
  return text + Qv_Inspector_Address_Text(constraint);
}

// Two spaces a level, so level 3 gives six. The level must not be negative, since it is cast to an
// unsigned size.
std::string Indent(int levels) { return std::string(2 * static_cast<std::size_t>(levels), ' '); }

// Tags the placed item with the key as an int, the form Item_Slot_Key casts back, and marks it as
// standing for the slot's key.
Qv_Object Place_Slot_Name(Qv_View_Layout& layout, Qv_Slot_Key key, const Qv_Style& colour) {
  Qv_Object item = layout.Place(Qv_Inspector_Key_Name(key), colour);
  item.Set(INSPECTING_SLOT, static_cast<int>(key)).Set(INSPECTING_SLOT_KEY, true);
  return item;
}

// The main window's selected item when it is a valid object.
Qv_Object Selected_Item(const Qv_Object& main_window) {
  return main_window.Valid() ? Qv_Quiet_Object(main_window, SELECTED_ANY) : Qv_Object();
}

Qv_Slot_Key Item_Slot_Key(const Qv_Object& item) {
  return static_cast<Qv_Slot_Key>(Qv_Quiet_Int(item, INSPECTING_SLOT));
}

// The record of the slot on the object that holds it; null when none does.
Qv_Slot Held_Record(const Qv_Object& object, Qv_Slot_Key key) {
  // An inherited slot has its record on another object, so the holder is looked up first and the
  // record is taken from there, not from the object passed in.
  if (!object.Valid()) return Qv_Slot();
  const Qv_Object holder = object.Get_Slot_Locale(key);
  return holder.Valid() ? holder.Get_Slot(key) : Qv_Slot();
}

// The main window's selected item, its slot on the shown object and that
// slot's record; a null record without a selection or a held slot.
struct Selected_Slot {
  explicit Selected_Slot(const Qv_Object& main_window)
      : item(Selected_Item(main_window)),
        key(item.Valid() ? Item_Slot_Key(item) : 0),
        object(Qv_Quiet_Object(main_window, INSPECTING_OBJECT)),
        record(item.Valid() ? Held_Record(object, key) : Qv_Slot()) {}
  // Members are initialised in the order declared here, whatever the order of the initialiser
  // list. The record is built from item, key and object, so it must stay last.
  Qv_Object item;
  Qv_Slot_Key key;
  Qv_Object object;
  Qv_Slot record;
};

// Declared ahead because this function and Add_Dependency_Line call each other.
void Add_Constraint_Line(Qv_View_Layout& layout, Qv_Constraint* constraint, int level);

// One slot a formula depends on, at the level, then the slot's own
// constraints two levels deeper while the depth allows.
void Add_Dependency_Line(Qv_View_Layout& layout, Qv_Slot slot, int level) {
  const Qv_Slot_Key key = slot.Key();
  layout.Place(Indent(level) + Qv_Inspector_Key_Name(key), Qv_Black);
  layout.Place(" of ", Qv_Black);
  layout.Place_Object(slot.Owning_Object(), Qv_Black);
  layout.Place(" =  ", Qv_Black);
  add_value_items(layout, slot.Get_Value(), key, false, Qv_Black);
  layout.End_Line();
  // This limit also ends the recursion when formulas depend on each other in a circle. From a
  // start at level 0, slot lines come at levels 1, 4 and 7; at 7 the test 8 > 6 holds and "..." is
  // written. The test comes before the constraints are looked at, so the dots appear even for a
  // slot that has none.
  if (level + 1 > Qv_Constraint_Tree_Depth_Limit) {
    layout.Place(Indent(level + 1) + "...", Qv_Black);
    layout.End_Line();
    return;
  }
  Qv_Constraint_Iterator constraints(slot);
  // The iterator is advanced once before the first Get, and a null constraint ends the loop.
  for (constraints.Move_Next(); Qv_Constraint* constraint = constraints.Get(); constraints.Move_Next()) {
    // The indent counts towards the text room, so deeper lines keep less of the constraint's name
    // and address.
    layout.Place((Indent(level + 2) + "Contains Constraint  " + Constraint_Text(constraint)).substr(0, Qv_Inspector_Text_Room),
                 Qv_Black);
    layout.End_Line();
    Add_Constraint_Line(layout, constraint, level + 2);
  }
}

// What follows a constraint's line at the level: the slots its formula
// read, or a note that only formulas are followed.
void Add_Constraint_Line(Qv_View_Layout& layout, Qv_Constraint* constraint, int level) {
  // This test is what permits the static_cast below; another kind of constraint must not get that
  // far.
  if (!Formula_Constraint::Test(constraint)) {
    layout.Place("      UNKNOWN because not FORMULA", Qv_Black);
    layout.End_Line();
    return;
  }
  Qv_Formula_Dependency_Iterator dependencies(static_cast<Formula_Constraint*>(constraint));
  for (dependencies.Move_First(); !dependencies.Past_End(); dependencies.Move_Next()) {
    Add_Dependency_Line(layout, dependencies.Get(), level + 1);
  }
}

// The switch has no default, so a compiler can warn when a rule is added to the enumeration
// without a name here.
const char* Rule_Name(Qv_Inherit_Rule rule) {
  switch (rule) {
    case LOCAL: return "LOCAL";
    case INHERIT: return "INHERIT";
    case COPY: return "COPY";
    case STATIC: return "STATIC";
  }
  Qv_Fatal_Error("bad slot inheritance rule");
}

void Add_Property(Qv_View_Layout& layout, const char* label, const std::string& value) {
  layout.Place(label, Qv_Black);
  layout.Place(value, Qv_Black);
  layout.End_Line();
}

// Lower-case digits without padding: 31 gives 0x1f.
std::string Hexadecimal(unsigned number) {
  std::ostringstream text;
  text << "0x" << std::hex << number;
  return text.str();
}

}  // namespace

void inspect_protos_and_owners(const Qv_Object& main_window) {
  if (!main_window.Valid()) return;
  Qv_Object item = Selected_Item(main_window);
  // Without a selection the item that shows the object itself stands in. An item is needed in
  // either case, both to name the object and as the anchor the window is placed beside.
  if (!item.Valid()) item = Qv_Quiet_Object(main_window, VALUE_STRING_OBJECT);
  if (!item.Valid()) return;
  const Qv_Object object = Qv_Quiet_Object(item, INSPECTING_OBJECT);
  if (!object.Valid()) return;
  Qv_Detail_Window detail(main_window, PROTOTYPES_OWNERS_WINDOW);
  Qv_View_Layout& layout = detail.Layout();
  layout.Place("Prototypes for ", Qv_Red);
  layout.Place_Object(object, Qv_Red);
  layout.Place(":", Qv_Red);
  layout.End_Line();
  for (Qv_Object prototype = object.Get_Prototype(); prototype.Valid(); prototype = prototype.Get_Prototype()) {
    // Set anew for each row, since End_Line finishes the row before it.
    layout.x = List_Indent;
    layout.Place_Object(prototype, Qv_Black);
    layout.End_Line();
    // The root is listed before the loop ends, and its own prototype is not asked for.
    if (prototype == Qv_Root_Object) break;
  }
  layout.Place("Owners for ", Qv_Red);
  layout.Place_Object(object, Qv_Red);
  layout.Place(":", Qv_Red);
  layout.End_Line();
  for (Qv_Object owner = object.Get_Owner_Object(); owner.Valid(); owner = owner.Get_Owner_Object()) {
    layout.x = List_Indent;
    layout.Place_Object(owner, Qv_Black);
    layout.End_Line();
  }
  // The object's text alone may fill the room, so the title is cut again once the prefix has been
  // added.
  const std::string title = "Prototypes & Owners for " + Qv_Inspector_Object_Text(object, Qv_Inspector_Text_Room);
  place_detail_window(detail, title.substr(0, Qv_Inspector_Text_Room).c_str(), main_window, item);
}

void inspect_constraints(const Qv_Object& main_window) {
  const Qv_Object item = Selected_Item(main_window);
  if (!item.Valid()) return;
  // The item carries its constraint as an untyped pointer. An item for something else, or a failed
  // read, yields another type or a zero payload, and both must be ruled out before the cast.
  const Qv_Value& held = item.Get(INSPECTING_CONSTRAINT, Quiet_Read);
  if (held.Type() != Qv_VOID_POINTER_ID || held.Payload() == 0) return;
  auto* constraint = static_cast<Qv_Constraint*>(static_cast<void*>(held));
  const Qv_Slot_Key key = Item_Slot_Key(item);
  Qv_Detail_Window detail(main_window, CONSTRAINT_DEP_WINDOW);
  Qv_View_Layout& layout = detail.Layout();
  layout.Place(("Dependencies of constraint " + Constraint_Text(constraint)).substr(0, Qv_Inspector_Text_Room),
               Qv_Red);
  layout.End_Line();
  layout.Place(" in slot  ", Qv_Red);
  Place_Slot_Name(layout, key, Qv_Red);
  layout.Place(" of ", Qv_Red);
  layout.Place_Object(detail.Object(), Qv_Red);
  layout.End_Line();
  // Level 0 is the constraint named in the heading, so the slots it reads start at level 1, two
  // spaces in.
  Add_Constraint_Line(layout, constraint, 0);
  const char* name = constraint->Name();
  // Unlike the heading, the title uses the address just as a substitute for a missing name.
  std::string title = name != nullptr && name[0] != '\0' ? name : Qv_Inspector_Address_Text(constraint);
  title += " Depends On";
  place_detail_window(detail, title.substr(0, Qv_Inspector_Text_Room).c_str(), main_window, item);
}

void show_slot_properties(const Qv_Object& main_window) {
  const Selected_Slot selected(main_window);
  // A null record covers a missing selection as well as a slot that no object holds.
  if (selected.record.Record() == nullptr) return;
  // The names bind by position, so they must follow the order of the members in Selected_Slot.
  const auto& [item, key, object, record] = selected;
  Qv_Detail_Window detail(main_window, SLOT_PROPS_WINDOW);
  Qv_View_Layout& layout = detail.Layout();
  layout.Place("Properties of the  ", Qv_Red);
  Place_Slot_Name(layout, key, Qv_Red);
  layout.Place(" slot of  ", Qv_Red);
  layout.Place_Object(object, Qv_Red);
  layout.End_Line();
  Add_Property(layout, "Slot memory address : ", Qv_Inspector_Address_Text(record.Record()));
  std::ostringstream type_name;
  // The value is read through the shown object, while the record lines further down describe the
  // slot on its holder. For an inherited slot these are two different objects. Errors are asked
  // for as values, so that there is a type to print.
  Qv_Print_Type_Name(type_name, object.Get(key, Qv_Get_Errors_As_Values).Type());
  Add_Property(layout, "Current value type : ", type_name.str());
  layout.Place("Inherited from : ", Qv_Black);
  if (object.Slot_Is_Inherited(key)) {
    layout.Place_Object(inherited_from(object, key), Qv_Black);
  } else {
    layout.Place("(NOT INHERITED)", Qv_Black);
  }
  layout.End_Line();
  Add_Property(layout, "Declared type : ", std::to_string(record.Type_Check()));
  Add_Property(layout, "Inheritance Rule : ", Rule_Name(record.Inherit_Rule()));
  Add_Property(layout, "Read Only : ", record.Is_Read_Only() ? "true" : "false");
  Add_Property(layout, "Demon bits : ", Hexadecimal(record.Demon_Bits()));
  const std::string title = Qv_Inspector_Key_Name(key) + " of " + Qv_Inspector_Object_Text(object, Qv_Inspector_Text_Room);
  place_detail_window(detail, title.substr(0, Qv_Inspector_Text_Room).c_str(), main_window, item);
}

void show_slot_uses(const Qv_Object& main_window) {
  const Selected_Slot selected(main_window);
  if (selected.record.Record() == nullptr) return;
  const auto& [item, key, object, record] = selected;
  Qv_Detail_Window detail(main_window, USE_SLOT_WINDOW);
  Qv_View_Layout& layout = detail.Layout();
  layout.Place("Slot  ", Qv_Red);
  Place_Slot_Name(layout, key, Qv_Red);
  layout.Place(" in  ", Qv_Red);
  layout.Place_Object(object, Qv_Red);
  layout.Place(" is used by:", Qv_Red);
  layout.End_Line();
  Qv_Dependency_Iterator dependants(record);
  for (dependants.Move_Next(); Qv_Constraint* constraint = dependants.Get(); dependants.Move_Next()) {
    layout.Place(("  Constraint " + Constraint_Text(constraint)).substr(0, Qv_Inspector_Text_Room), Qv_Black);
    // Just formulas are asked for the slot they compute; the line for another constraint ends
    // after its name and address.
    if (Formula_Constraint::Test(constraint)) {
      const Qv_Slot computed = static_cast<Formula_Constraint*>(constraint)->Get_Slot();
      layout.Place(" in slot  ", Qv_Black);
      // A formula may have no slot at the moment. Its null record must not be asked for a key or
      // an owner, so key 0 and an empty object are placed instead.
      layout.Place(Qv_Inspector_Key_Name(computed.Record() != nullptr ? computed.Key() : 0), Qv_Black);
      layout.Place(" of ", Qv_Black);
      layout.Place_Object(computed.Record() != nullptr ? computed.Owning_Object() : Qv_Object(), Qv_Black);
    }
    layout.End_Line();
  }
  const std::string title = "Uses of " + Qv_Inspector_Key_Name(key);
  place_detail_window(detail, title.substr(0, Qv_Inspector_Text_Room).c_str(), main_window, item);
}
