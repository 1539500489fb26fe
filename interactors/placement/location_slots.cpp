/*
 * Stores locations in object slots by changing the slot's own block in place where one exists. The
 * slot is first unshared, then a handle to its data is taken and written, and finally the change
 * is announced, because writing through a handle does not pass through the slot's Set.
 */
#include "interactors/placement/location_slots.h"

#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/slot_reading.h"
#include "values_objects/objects/object_forward.h"

namespace {

bool Holds_Location(const Qv_Object& object, Qv_Slot_Key key) {
  const Qv_Value& value = Qv_Quiet_Slot(object, key);
  // A slot with the right type but a null payload counts as holding no location.
  return value.Type() == Qv_Inter_Location::Type_ID() && value.Payload() != 0;
}

}  // namespace

Qv_Inter_Location Qv_Unshared_Location_Slot(const Qv_Object& object, Qv_Slot_Key key) {
  if (!Holds_Location(object, key)) return Qv_Inter_Location();
  // Unsharing must precede the read, so that the handle returned refers to the block that stays in
  // the slot.
  object.Unshare_Slot_Value(key);
  return Qv_Inter_Location::From_Value(object.Get(key));
}

void Qv_Set_Location_Slot(const Qv_Object& object, Qv_Slot_Key key,
                          const Qv_Inter_Location& location) {
  Qv_Inter_Location held = Qv_Unshared_Location_Slot(object, key);
  if (held.Get_Data() != nullptr) {
    if (held.Get_Data() != location.Get_Data()) held.Copy_From(location, false);
    object.Note_Changed(key);
    return;
  }
  // A copy is stored so that later in-place changes to the caller's location do not reach the
  // slot.
  object.Set(key, location.Copy(), Qv_Set_May_Create | Qv_Set_May_Exist);
}

void Qv_Location_From_Object(const Qv_Object& object, Qv_Inter_Location& location) {
  bool as_line = false;
  location.Get_As_Line(as_line);
  as_line = as_line && object.Get(AS_LINE, Qv_Get_Errors_As_Values | Qv_Get_Errors_As_Zero).Is_Nonzero();
  const Qv_Object owner = object.Get_Owner_Object();
  if (as_line) {
    location.Set_Location(true, owner, object.Get(X1), object.Get(Y1), object.Get(X2),
                          object.Get(Y2), false);
  } else {
    location.Set_Location(false, owner, object.Get(LEFT), object.Get(TOP), object.Get(WIDTH),
                          object.Get(HEIGHT), false);
  }
}
