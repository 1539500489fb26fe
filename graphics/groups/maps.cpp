#include "graphics/groups/maps.h"

#include <iostream>
#include <optional>
#include <vector>

#include "graphics/core/graphics_slot_keys.h"
#include "graphics/groups/aggregates.h"
#include "graphics/layout/layout_formulas.h"
#include "values_objects/constraints/formula.h"
#include "values_objects/lists/value_list.h"
#include "values_objects/load_save/object_records.h"
#include "values_objects/support/fatal_error.h"
#include "values_objects/support/pool.h"

Qv_Object Qv_Map;

namespace {

constexpr int Missing_Allowed = Qv_Get_Errors_As_Values | Qv_Get_Errors_As_Zero;
constexpr int Quiet = Missing_Allowed | Qv_Get_Bypass_Context;

Qv_Object standard_item_method(int index, Qv_Value item, Qv_Object part) {
  if (part.Valid()) {
    part.Set(INTERNAL_RANK, index, Qv_Set_May_Create | Qv_Set_May_Exist);
    part.Set(ITEM, item, Qv_Set_May_Create | Qv_Set_May_Exist);
  }
  return part;
}

Qv_Object New_Part(const Qv_Object& prototype) { return prototype.Valid() ? prototype.Create() : Qv_Object(); }

Qv_Object Owner_Of(const Qv_Object& object) {
  return Qv_Object_In(object.Get(OWNER, Quiet));
}

// The part for a listed part that belongs to another map: in an instance of
// a map the list comes from the prototype, and the instance already holds
// an instance of each of the prototype's parts, which it takes over; a new
// part only when it holds none.
Qv_Object Own_Part_For(const Qv_Object& map, const Qv_Object& listed, const Qv_Object& prototype) {
  Qv_Part_Iterator parts(map);
  for (parts.Move_First(); !parts.Past_End(); parts.Move_Next()) {
    if (parts.Get().Get_Prototype() == listed) return parts.Get();
  }
  return New_Part(prototype);
}

// The items of ITEMS: n zeros for an int n, the elements of a list, none
// for a zero or missing value.
Qv_Value_List Items_Of(const Qv_Object& map) {
  const Qv_Value& items = map.Get(ITEMS, Missing_Allowed);
  Qv_Value_List chosen;
  if (items.Type() == Qv_INT_ID) {
    for (int count = static_cast<int>(items); count > 0; --count) chosen.Add(0, true, false);
  } else if (Qv_Value_List::Is_List(items)) {
    chosen = items;
  } else if (items.Is_Nonzero()) {
    std::cerr << "** Value of Qv_ITEMS slot in object, " << map << ", is not an integer or Qv_Value_List."
              << std::endl;
    Qv_Fatal_Error();
  }
  return chosen;
}

Qv_Value map_make_components(const Qv_Object& map) {
  map.Unshare_Slot_Value(GRAPHICAL_PARTS);
  Qv_Value_List parts(map.Get(GRAPHICAL_PARTS, Quiet));
  const bool was_empty = parts.Is_Empty();
  const Qv_Item_Method method(map.Get(ITEM_METHOD, Missing_Allowed));
  const Qv_Object prototype = Qv_Object_In(map.Get(ITEM_PROTOTYPE, Missing_Allowed));
  Qv_Value_List items = Items_Of(map);

  parts.Move_First();
  int index = 0;
  for (items.Move_First(); !items.No_Current_Item(); items.Move_Next(), ++index) {
    const Qv_Value item = items.Get();
    if (parts.No_Current_Item()) {
      Qv_Object part = New_Part(prototype);
      if (part.Valid()) map.Add_Part(part);
      const Qv_Object result = method(index, item, part);
      if (result != part) {
        if (part.Valid()) part.Destroy();
        // An object that already has an owner stays where it is.
        if (result.Valid() && !Owner_Of(result).Valid()) map.Add_Part(result);
      }
      if (result.Valid()) parts.Add(Qv_Value(result), true, false);
      continue;
    }
    const Qv_Object current(parts.Get());
    Qv_Object part = Owner_Of(current) != map ? Own_Part_For(map, current, prototype) : current;
    const Qv_Object result = method(index, item, part);
    if (result != part && part.Valid()) part.Destroy();
    if (result.Valid()) {
      parts.Set(Qv_Value(result), false);
      if (!Owner_Of(result).Valid()) map.Add_Part(result);
    } else {
      parts.Delete(false);
    }
    parts.Move_Next();
  }
  // The surplus parts leave the list before any is destroyed. Each destroy
  // repaints the part's place clipped to the map, whose size is then
  // measured once over the parts kept, not again over the rest of the list
  // after every destroy.
  std::vector<Qv_Object> surplus_parts;
  while (!parts.No_Current_Item()) {
    Qv_Object surplus(parts.Get());
    if (surplus.Valid()) surplus_parts.push_back(surplus);
    parts.Delete(false);
    parts.Move_Next();
  }
  {
    // Many parts return their memory to the pools in address order at the
    // end (their handles, the last ones, go first), so that the parts made
    // next (a selection of thousands made again) take it side by side
    // rather than in the reverse of the order in which the parts went.
    std::optional<Qv_Pool::Ordered_Frees> ordered;
    if (surplus_parts.size() >= Qv_Pool::Ordered_Frees_Objects) ordered.emplace();
    for (Qv_Object& surplus : surplus_parts) {
      if (surplus.Valid() && Owner_Of(surplus) == map) surplus.Destroy();
    }
    surplus_parts.clear();
  }
  if (!was_empty && !parts.Is_Empty()) map.Note_Changed(GRAPHICAL_PARTS);
  return parts.Is_Empty() ? Qv_Value(Qv_Value_List()) : Qv_Value(parts);
}

const Qv_Formula map_make_components_formula(map_make_components, "map_make_components");

}  // namespace

Qv_Registered_Method<Qv_Item_Method_Type> Qv_Standard_Item_Method(standard_item_method, "Qv_Standard_Item_Method");

void Qv_Create_Map_Prototype() {
  Qv_Map = Qv_Aggregate.Create("Qv_Map");
  const Qv_Object& map = Qv_Map;
  map.Set(WIDTH, Qv_Width_Of_Parts.Make_Constraint());
  map.Set(HEIGHT, Qv_Height_Of_Parts.Make_Constraint());
  map.Set(GRAPHICAL_PARTS, map_make_components_formula.Make_Constraint());
  map.Get_Slot(GRAPHICAL_PARTS).Set_Demon_Bits(0x1 | 0x8);
  map.Add(ITEMS, 0);
  map.Add(ITEM_METHOD, &Qv_Standard_Item_Method);
  map.Add(ITEM_PROTOTYPE, 0);
}
