// Update records and their list, the invalidation entry points, and the
// demons of windows and of the screen.
#include "graphics/window/window_update.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <unordered_map>
#include <vector>

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/slot_reading.h"
#include "graphics/groups/aggregates.h"
#include "graphics/redraw/graphical_parts.h"
#include "graphics/redraw/work_under_way.h"
#include "graphics/window/interactor_hooks.h"
#include "graphics/window/window_attributes.h"
#include "values_objects/lists/value_list.h"
#include "values_objects/support/fatal_error.h"
#include "windows_layer/drawing/saturating_int.h"
#include "windows_layer/drawonable/drawonable.h"

namespace {

// The update list, oldest first.
Qv_Window_Update_Record* oldest_record = nullptr;
// Both ends are null when the list is empty. The links live in the records themselves, so the list
// allocates and owns nothing.
Qv_Window_Update_Record* newest_record = nullptr;

// Made on first use and never deleted, so it can still be used by code that runs while static
// objects are being destroyed. Each entry holds a window handle.
std::unordered_map<Qv_Drawonable*, Qv_Object>& Windows_Of_Drawonables() {
  static auto* windows = new std::unordered_map<Qv_Drawonable*, Qv_Object>;
  return *windows;
}

// Flags are merged with OR, so several changes made before the next display update share one place
// on the list. A window without a record is skipped.
void Flag_And_Queue(const Qv_Object& window, std::uint32_t flags) {
  Qv_Window_Update_Record* record = Qv_Update_Record_Of(window);
  if (record == nullptr) return;
  record->flags |= flags;
  record->Queue();
}

// The search goes down through aggregates but stops at each window it finds; callers that need the
// windows inside those must recurse themselves.
void Add_Windows_Inside(const Qv_Object& object, std::vector<Qv_Object>& windows) {
  Qv_Part_Iterator parts(object);
  for (parts.Move_First(); !parts.Past_End(); parts.Move_Next()) {
    const Qv_Object part = parts.Get();
    if (Qv_Is_Window(part)) {
      windows.push_back(part);
    } else if (Qv_Aggregate.Valid() && part.Derives_From(Qv_Aggregate)) {
      Add_Windows_Inside(part, windows);
    }
  }
}

// The window is queued before its sub-windows. As the list is first in, first out, newly queued
// owners come up before what they contain; a record that was already queued keeps its earlier
// place.
void Queue_Window_Tree_Create(const Qv_Object& window) {
  Flag_And_Queue(window, Qv_Window_Drawonable(window) != nullptr ? Qv_Update_Reparent : Qv_Update_Create);
  for (const Qv_Object& sub_window : Qv_Windows_Inside(window)) Queue_Window_Tree_Create(sub_window);
}

// A window without a drawonable gets no flag, but its sub-windows are still visited, since they
// may have drawonables of their own.
void Queue_Window_Tree_Destroy(const Qv_Object& window) {
  if (Qv_Window_Drawonable(window) != nullptr) Flag_And_Queue(window, Qv_Update_Destroy);
  for (const Qv_Object& sub_window : Qv_Windows_Inside(window)) Queue_Window_Tree_Destroy(sub_window);
}

// The slot holds a bare pointer, so nothing frees the record by itself: Qv_Window_Destroy_Demon
// takes it off the list and deletes it.
void Add_Update_Record(const Qv_Object& window) {
  auto* record = new Qv_Window_Update_Record;
  record->window = window;
  window.Add(INTERNAL_TODO, Qv_Value(static_cast<void*>(record)));
}

// Lets go of a drawonable made for a window or a buffer.
void Delete_Drawonable(Qv_Drawonable* drawonable) {
  // Unlinking first means that a report arriving during deletion finds no window, and that no
  // stale address stays in the map for a later drawonable to match.
  Qv_Link_Drawonable_To_Window(drawonable, Qv_Object());
  drawonable->Delete_Self();
}

// Deletes the drawonable, or every drawonable of a list, that the slot holds.
void Delete_Buffers_In(const Qv_Object& screen, Qv_Slot_Key key) {
  const Qv_Value& value = Qv_Quiet_Slot(screen, key);
  if (value.Payload() == 0) return;
  if (Qv_Value_List::Is_List(value)) {
    Qv_Value_List buffers(value);
    // Depths without buffers hold null entries.
    for (buffers.Move_First(); !buffers.No_Current_Item(); buffers.Move_Next()) {
      if (buffers.Get().Payload() != 0) Delete_Drawonable(Qv_Drawonable_From_Value(buffers.Get()));
    }
  } else {
    Delete_Drawonable(Qv_Drawonable_From_Value(value));
  }
  // Cleared after the deletions, so that the slot holds no dead pointers and a second call returns
  // at the payload check.
  screen.Set(key, 0);
}

}  // namespace

// ---- records and the list ---------------------------------------------------

void Qv_Window_Update_Record::Add_Area(int area_left, int area_top, int area_width, int area_height) {
  // A pending area of 10, 10, 20 by 20 joined with 50, 0, 10 by 15 has its right end at 60 and its
  // bottom at 30, which gives 10, 0, 50 by 30.
  if (width != 0 && height != 0) {
    // The ends are summed in 64 bits, as left plus width can exceed an int. They must be worked
    // out before left and top are changed below.
    const std::int64_t right = std::max(std::int64_t{left} + width, std::int64_t{area_left} + area_width);
    const std::int64_t bottom = std::max(std::int64_t{top} + height, std::int64_t{area_top} + area_height);
    left = std::min(left, area_left);
    top = std::min(top, area_top);
    width = Qv_Clamp_To_Int(right - left);
    height = Qv_Clamp_To_Int(bottom - top);
  } else {
    // Nothing is pending, so the old left and top mean nothing and must not stretch the box.
    left = area_left;
    top = area_top;
    width = area_width;
    height = area_height;
  }
}

void Qv_Window_Update_Record::Queue() {
  // A queued record keeps its place; linking it a second time would break the chain.
  if (queued) return;
  queued = true;
  older = newest_record;
  newer = nullptr;
  if (newest_record != nullptr) newest_record->newer = this;
  else oldest_record = this;
  newest_record = this;
}

void Qv_Window_Update_Record::Unqueue() {
  if (!queued) return;
  // A missing neighbour means the record is at that end, so the end pointer moves instead. For a
  // sole record both ends become null.
  if (older != nullptr) older->newer = newer;
  else oldest_record = newer;
  if (newer != nullptr) newer->older = older;
  else newest_record = older;
  // Clearing the links and the mark lets the record be queued again. Its flags and pending area
  // are left as they are.
  older = newer = nullptr;
  queued = false;
}

Qv_Window_Update_Record* Qv_Take_Oldest_Update_Record() {
  Qv_Window_Update_Record* record = oldest_record;
  // The record is off the list before the caller works on it, so a change made during that work
  // can queue it again.
  if (record != nullptr) record->Unqueue();
  return record;
}

Qv_Window_Update_Record* Qv_Update_Record_Of(const Qv_Object& window) {
  if (!window.Valid()) return nullptr;
  const Qv_Value& value = Qv_Quiet_Slot(window, INTERNAL_TODO);
  // The type is checked before the cast, so a slot cleared to 0 by the destroy demon yields null.
  return value.Type() == Qv_VOID_POINTER_ID ? static_cast<Qv_Window_Update_Record*>(static_cast<void*>(value))
                                             : nullptr;
}

std::vector<Qv_Object> Qv_Windows_Inside(const Qv_Object& object) {
  std::vector<Qv_Object> windows;
  Add_Windows_Inside(object, windows);
  return windows;
}

void Qv_Queue_Windows_Of_Group(const Qv_Object& group, const Qv_Object& new_owner) {
  // The search stops at each window, and the tree functions called below go on to the windows
  // nested in it.
  for (const Qv_Object& window : Qv_Windows_Inside(group)) {
    // One made under the old place is taken down and, having an owner, made
    // again under the new one.
    if (!new_owner.Valid() || Qv_Window_Drawonable(window) != nullptr) {
      Queue_Window_Tree_Destroy(window);
    } else {
      Queue_Window_Tree_Create(window);
    }
  }
}

Qv_Drawonable* Qv_Window_Drawonable(const Qv_Object& window) {
  return window.Valid() ? Qv_Drawonable_In(window, INTERNAL_DRAWONABLE) : nullptr;
}

Qv_Object Qv_Window_Of_Drawonable(Qv_Drawonable* drawonable) {
  auto& windows = Windows_Of_Drawonables();
  // Uses find rather than the index operator, which would add an empty entry for each unknown
  // drawonable.
  const auto found = windows.find(drawonable);
  return found != windows.end() ? found->second : Qv_Object();
}

void Qv_Link_Drawonable_To_Window(Qv_Drawonable* drawonable, const Qv_Object& window) {
  if (window.Valid()) Windows_Of_Drawonables()[drawonable] = window;
  else Windows_Of_Drawonables().erase(drawonable);
}

// ---- invalidation -----------------------------------------------------------

void Qv_Draw_Object(const Qv_Object& object, Qv_Drawonable* drawonable, int x_offset, int y_offset) {
  const Qv_Draw_Method draw(object.Get(INTERNAL_DRAW_METHOD));
  draw(object, drawonable, x_offset, y_offset);
}

void Qv_Invalidate_Area(const Qv_Object& owner, const Qv_Object& part, int left, int top, int width,
                        int height) {
  // Read quietly and tested first, so that an owner without the method is reported together with
  // the part before the program stops.
  const Qv_Value& method = Qv_Quiet_Slot(owner, INTERNAL_INVALID_METHOD);
  if (!method.Is_Nonzero()) {
    std::cerr << "** Quarvel_Error: Apparently added a part " << part << " to a non-group-type object "
              << owner << std::endl;
    Qv_Abort_On_Object(owner, 0);
  }
  const Qv_Invalid_Area_Method invalidate(method);
  invalidate(owner, part, left, top, width, height);
}

namespace {

// The end of an area along one side, cut at the larger of the window's size
// and its drawonable's; the window's slot is read only for an area that
// reaches past the drawonable.
std::int64_t Clipped_End(const Qv_Object& window, Qv_Slot_Key size_key, int start, int length, int drawonable_size) {
  // With start 90, length 50 and a drawonable of 100, the end is 140; a window slot of 120 cuts it
  // to 120. An end of 100 or less returns at once.
  const std::int64_t end = std::int64_t{start} + length;
  if (end <= drawonable_size) return end;
  return std::min(end, std::int64_t{std::max(Qv_Quiet_Int(window, size_key), drawonable_size)});
}

// The area is clipped to the window (at the larger of its size and its
// drawonable's, one of which may not have followed a resize yet), so that
// no repaint, and no off-screen buffer sized by one, reaches beyond it.
void window_invalid(Qv_Object window, Qv_Object, int left, int top, int width, int height) {
  const Qv_Drawonable* drawonable = Qv_Window_Drawonable(window);
  if (!Qv_Quiet_Bool(window, VISIBLE) || drawonable == nullptr) return;
  // The ends are taken from the unclipped left and top. For left -10 and width 30 the right end is
  // 20, and the area becomes 0 to 20; clamping left first would wrongly give 30.
  const std::int64_t right = Clipped_End(window, WIDTH, left, width, drawonable->width);
  const std::int64_t bottom = Clipped_End(window, HEIGHT, top, height, drawonable->height);
  left = std::max(left, 0);
  top = std::max(top, 0);
  // An area wholly outside ends up here with no extent. Past this point both ends are within int
  // sizes and left and top are at least 0, so the casts below cannot overflow.
  if (right <= left || bottom <= top) return;
  Qv_Window_Update_Record* record = Qv_Update_Record_Of(window);
  if (record == nullptr) return;
  record->flags |= Qv_Update_Repaint;
  record->Add_Area(left, top, static_cast<int>(right - left), static_cast<int>(bottom - top));
  record->Queue();
}

}  // namespace

Qv_Registered_Method<Qv_Invalid_Method_Type> window_invalid_wrapper(window_invalid, "window_invalid");

// ---- window demons ----------------------------------------------------------

void Qv_Window_Create_Demon(Qv_Object window) {
  // Gives the new window an empty drawonable slot of its own, so that it does not read its
  // prototype's drawonable as its own.
  window.Set(INTERNAL_DRAWONABLE, Qv_Drawonable_Value(nullptr), Qv_Set_May_Create);
  Add_Update_Record(window);
  // Every display update reads the window's mark.
  Qv_Give_Own_Progress_Slot(window);
  // A record serves one window and is deleted with it, so its pointer must not be inherited by the
  // window's instances.
  window.Set_Inherit_Rule(INTERNAL_TODO, LOCAL);
  window.Set(INTERNAL_RANK, 0, Qv_Set_May_Create);
  Qv_Graphical_Parts_From_Prototype(window);
}

// A copy starts without a drawonable and with a fresh record. Sharing the source's would have both
// windows' destroy demons delete the same ones.
void Qv_Window_Copy_Demon(Qv_Object window) {
  window.Set(INTERNAL_DRAWONABLE, Qv_Drawonable_Value(nullptr), Qv_Set_May_Create);
  Add_Update_Record(window);
  // Every display update reads the window's mark.
  Qv_Give_Own_Progress_Slot(window);
  Qv_Graphical_Parts_From_Source(window);
}

void Qv_Window_Destroy_Demon(Qv_Object window) {
  // The prototype Qv_Window itself skips all of the clean-up below.
  if (window == Qv_Window) return;
  // The loop runs over a separate vector, so destroying a sub-window, which changes the part list,
  // does not disturb it. Sub-windows go while this window's drawonable still exists.
  for (Qv_Object sub_window : Qv_Windows_Inside(window)) {
    if (sub_window.Valid()) sub_window.Destroy();
  }
  if (Qv_Drawonable* drawonable = Qv_Window_Drawonable(window)) {
    Delete_Drawonable(drawonable);
    window.Set(INTERNAL_DRAWONABLE, Qv_Drawonable_Value(nullptr));
  }
  if (Qv_Window_Update_Record* record = Qv_Update_Record_Of(window)) {
    // Must come before the delete, or the neighbouring records and the list ends would keep
    // pointing at freed memory.
    record->Unqueue();
    delete record;
    window.Set(INTERNAL_TODO, 0);
  }
  // Runs last, when the window no longer has a drawonable or an update record.
  if (Qv_Window_Destroyed_Hook != nullptr) Qv_Window_Destroyed_Hook(window);
}

void Qv_Window_Owner_Changed_Demon(Qv_Object window, Qv_Object, Qv_Object new_owner) {
  if (new_owner.Valid()) {
    const bool window_or_group = Qv_Is_Window(new_owner) || (Qv_Group.Valid() && new_owner.Derives_From(Qv_Group));
    // Besides a wrong kind of owner, this rejects cycles: a window cannot go into itself, nor into
    // a group or window that it already contains. A screen passes without the containment test.
    if (!Qv_Is_Screen(new_owner) && (!window_or_group || new_owner == window || new_owner.Contained_In(window))) {
      Qv_Fatal_Error("Must add a window to either a Screen, Group, or another Window.\n");
    }
    Queue_Window_Tree_Create(window);
  } else {
    Queue_Window_Tree_Destroy(window);
  }
}

// Compares the slots with the drawonable and not with their former values. Setting a slot to what
// the drawonable already has therefore queues nothing, which keeps a reported move from being sent
// back once the drawonable's fields hold it.
void Qv_Window_Geometry_Demon(Qv_Slot slot) {
  const Qv_Object window = slot.Owning_Object();
  Qv_Drawonable* drawonable = Qv_Window_Drawonable(window);
  if (drawonable == nullptr) return;
  std::uint32_t flags = 0;
  if (Qv_Quiet_Int(window, LEFT) != drawonable->left || Qv_Quiet_Int(window, TOP) != drawonable->top) {
    flags |= Qv_Update_Position;
  }
  // Position and size are judged apart: a changed WIDTH alone gives 0x40, and a changed LEFT as
  // well gives 0x60.
  if (Qv_Quiet_Int(window, WIDTH) != drawonable->width || Qv_Quiet_Int(window, HEIGHT) != drawonable->height) {
    flags |= Qv_Update_Size;
  }
  if (flags != 0) Flag_And_Queue(window, flags);
}

// Works like the geometry demon: without a drawonable there is nothing to compare, and only
// attributes that differ from it are flagged.
void Qv_Window_Attribute_Demon(Qv_Slot slot) {
  const Qv_Object window = slot.Owning_Object();
  Qv_Drawonable* drawonable = Qv_Window_Drawonable(window);
  if (drawonable == nullptr) return;
  const std::uint32_t flags = Qv_Window_Attribute_Differences(window, *drawonable);
  if (flags != 0) Flag_And_Queue(window, flags);
}

// The desktop drawonable belongs to the windows layer: only the slot is cleared.
void Qv_Screen_Destroy_Demon(Qv_Object screen) {
  screen.Set(INTERNAL_DRAWONABLE, Qv_Drawonable_Value(nullptr));
  // Unlike the desktop drawonable, the off-screen buffer is deleted here, and its slot is then
  // cleared.
  if (Qv_Drawonable* buffer = Qv_Drawonable_In(screen, INTERNAL_OFFSCREEN_DRAWONABLE)) {
    Delete_Drawonable(buffer);
    screen.Set(INTERNAL_OFFSCREEN_DRAWONABLE, 0);
  }
  // These two slots may hold either a single drawonable or a list of them, so they go through the
  // helper that handles both.
  Delete_Buffers_In(screen, INTERNAL_DRAW_BUFFER);
  Delete_Buffers_In(screen, INTERNAL_MASK_BUFFER);
}
