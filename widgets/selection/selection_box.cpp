/*
 * Folds the edges of a list's objects into one minimum and maximum box while checking that they
 * share an owner; missing slots read as 0.
 */
#include "widgets/selection/selection_box.h"

#include <algorithm>

#include "graphics/core/graphics_slot_keys.h"
#include "graphics/shapes/standard_shapes.h"
#include "values_objects/support/fatal_error.h"
#include "widgets/selection/selection_support.h"

using namespace qv_selection;

// An empty list, or one without valid objects, returns the box still inside out (left 29999, right
// -29999) with a null owner, so callers must expect that.
Qv_Selection_Box qv_selection_bounding_box(const Qv_Value_List& objects) {
  Qv_Selection_Box box;
  for (const Qv_Object& object : Objects_Of(objects)) {
    // Objects_Of turns list items that are not objects into null objects.
    if (!object.Valid()) continue;
    const Qv_Object owner = object.Get_Owner_Object();
    // An object without an owner skips the group check but still widens the box.
    if (owner.Valid()) {
      if (!box.owner.Valid()) box.owner = owner;
      if (owner != box.owner) Qv_Fatal_Error("Moving objects from different groups.");
    }
    int left, top, right, bottom;
    // End points come in either order: X1 50 and X2 10 give left 10, right 50.
    if (object.Derives_From(Qv_Line)) {
      left = std::min(Int_Slot(object, X1), Int_Slot(object, X2));
      right = std::max(Int_Slot(object, X1), Int_Slot(object, X2));
      top = std::min(Int_Slot(object, Y1), Int_Slot(object, Y2));
      bottom = std::max(Int_Slot(object, Y1), Int_Slot(object, Y2));
    } else {
      left = Int_Slot(object, LEFT);
      top = Int_Slot(object, TOP);
      right = left + Int_Slot(object, WIDTH);
      bottom = top + Int_Slot(object, HEIGHT);
    }
    box.left = std::min(box.left, left);
    box.top = std::min(box.top, top);
    box.right = std::max(box.right, right);
    box.bottom = std::max(box.bottom, bottom);
  }
  return box;
}

Qv_Inter_Location qv_box_location_of(const Qv_Object& object) {
  return Qv_Inter_Location::From_Values(false, object.Get_Owner_Object(), Int_Slot(object, LEFT),
                                        Int_Slot(object, TOP), Int_Slot(object, WIDTH), Int_Slot(object, HEIGHT));
}
