/*
 * Carries what a drawonable reports over to its window object. Each operation first looks the
 * window up through Qv_Window_Of_Drawonable, so reports from a drawonable that was never linked,
 * or has been unlinked, are dropped. State reports become slot values, exposure goes straight into
 * the window's update record, and close and input are passed on to a method slot and a hook.
 */
#include "graphics/window/window_events.h"

#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/slot_reading.h"
#include "graphics/window/interactor_hooks.h"
#include "graphics/window/window_update.h"
#include "values_objects/objects/object.h"

Qv_Window_Event_Handler_Type Qv_Window_Event_Handler;

namespace {

// An equal value is not set at all, so a repeated report leaves the slot untouched.
void Set_If_Different(const Qv_Object& window, Qv_Slot_Key key, int value) {
  if (Qv_Quiet_Int(window, key) != value) window.Set(key, value);
}

}  // namespace

void Qv_Window_Event_Handler_Type::Iconify_Changed(Qv_Drawonable* drawonable, bool iconified) {
  const Qv_Object window = Qv_Window_Of_Drawonable(drawonable);
  if (!window.Valid()) return;
  if (Qv_Quiet_Bool(window, ICONIFIED) != iconified) window.Set(ICONIFIED, iconified);
}

void Qv_Window_Event_Handler_Type::Borders_Changed(Qv_Drawonable* drawonable, int left, int top, int right,
                                                   int bottom) {
  const Qv_Object window = Qv_Window_Of_Drawonable(drawonable);
  if (!window.Valid()) return;
  Set_If_Different(window, LEFT_BORDER_WIDTH, left);
  Set_If_Different(window, TOP_BORDER_WIDTH, top);
  Set_If_Different(window, RIGHT_BORDER_WIDTH, right);
  Set_If_Different(window, BOTTOM_BORDER_WIDTH, bottom);
}

void Qv_Window_Event_Handler_Type::Close_Requested(Qv_Drawonable* drawonable) {
  const Qv_Object window = Qv_Window_Of_Drawonable(drawonable);
  if (!window.Valid()) return;
  // The local handle is a copy of the map's entry, so the window stays reachable through the call
  // even though destroying it erases that entry.
  const Qv_Object_Method destroy(window.Get(INTERNAL_DESTROY_WINDOW_METHOD));
  if (destroy.Is_Valid()) destroy(window);
}

void Qv_Window_Event_Handler_Type::Geometry_Changed(Qv_Drawonable* drawonable, int left, int top, int width,
                                                    int height) {
  const Qv_Object window = Qv_Window_Of_Drawonable(drawonable);
  if (!window.Valid()) return;
  // The slots are set one by one, so until the last Set the window can hold a mix of new and old
  // geometry.
  Set_If_Different(window, LEFT, left);
  Set_If_Different(window, TOP, top);
  Set_If_Different(window, WIDTH, width);
  Set_If_Different(window, HEIGHT, height);
}

void Qv_Window_Event_Handler_Type::Area_Exposed(Qv_Drawonable* drawonable, int left, int top, int width,
                                                int height) {
  // The null object gives a null record, so the one check below covers both an unlinked drawonable
  // and a window without a record.
  Qv_Window_Update_Record* record = Qv_Update_Record_Of(Qv_Window_Of_Drawonable(drawonable));
  if (record == nullptr) return;
  record->flags |= Qv_Update_Repaint;
  record->Add_Area(left, top, width, height);
  record->Queue();
}

void Qv_Window_Event_Handler_Type::Input_Arrived(Qv_Drawonable* drawonable, Qv_Input_Event& event) {
  const Qv_Object window = Qv_Window_Of_Drawonable(drawonable);
  if (!window.Valid()) return;
  if (Qv_Window_Input_Hook != nullptr) Qv_Window_Input_Hook(window, event);
}
