#include "graphics/redraw/drawn_state.h"

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <limits>

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/slot_reading.h"
#include "graphics/redraw/part_states.h"
#include "graphics/redraw/work_under_way.h"
#include "graphics/window/window_update.h"
#include "windows_layer/drawonable/drawonable.h"

bool Qv_Shutting_Down = false;

namespace {

// The queued records, the most recently queued first.
Qv_Drawn_State* drawn_state_list = nullptr;

void Read_Into(Qv_Drawn_State& state, const Qv_Object& object) {
  Qv_Object owner = Qv_Quiet_Object(object, OWNER);
  if (owner != state.owner) {
    state.owner_is_window = Qv_Is_Window(owner);
    state.owner = std::move(owner);
  }
  state.visible = Qv_Quiet_Bool(object, VISIBLE);
  state.left = Qv_Quiet_Int(object, LEFT);
  state.top = Qv_Quiet_Int(object, TOP);
  state.width = Qv_Quiet_Int(object, WIDTH);
  state.height = Qv_Quiet_Int(object, HEIGHT);
}

void Take_Off_List(Qv_Drawn_State* state) {
  if (state->previous != nullptr) {
    state->previous->next = state->next;
  } else if (drawn_state_list == state) {
    drawn_state_list = state->next;
  } else {
    return;  // not on the list: the flush under way took it off
  }
  if (state->next != nullptr) state->next->previous = state->previous;
  state->next = nullptr;
  state->previous = nullptr;
}

struct Drawn_Extent {
  int left, top, width, height;
};

void Invalidate(const Qv_Object& owner, const Qv_Object& object, const Drawn_Extent& extent) {
  Qv_Invalidate_Area(owner, object, extent.left, extent.top, extent.width, extent.height);
}

// Whether the two non-empty extents together cover a rectangle, the two
// sharing their span along one axis and meeting or overlapping along the
// other; the rectangle goes to `both`.
bool Union_Is_Rectangle(const Drawn_Extent& a, const Drawn_Extent& b, Drawn_Extent& both) {
  if (a.width <= 0 || a.height <= 0 || b.width <= 0 || b.height <= 0) return false;
  const auto join = [](int a_start, int a_length, int b_start, int b_length, int& start, int& length) {
    const std::int64_t a_end = std::int64_t{a_start} + a_length, b_end = std::int64_t{b_start} + b_length;
    if (b_start > a_end || a_start > b_end) return false;
    start = std::min(a_start, b_start);
    const std::int64_t end = std::max(a_end, b_end);
    if (end - start > std::numeric_limits<int>::max()) return false;
    length = static_cast<int>(end - start);
    return true;
  };
  both = a;
  if (a.left == b.left && a.width == b.width) return join(a.top, a.height, b.top, b.height, both.top, both.height);
  if (a.top == b.top && a.height == b.height) return join(a.left, a.width, b.left, b.width, both.left, both.width);
  return false;
}

// Objects newly shown, flushed one after another into the same owner (the
// parts a map makes for a long list, say): the rectangle around their
// extents is invalidated once, when the run ends, instead of each extent
// through the owner and every owner above it. The first object names the
// run in the message of an owner that is no group.
struct New_Extents_Run {
  Qv_Object owner;
  Qv_Object first;
  Drawn_Extent box{0, 0, 0, 0};

  void Add(const Qv_Object& to, const Qv_Object& object, const Drawn_Extent& extent) {
    if (first.Valid() && to != owner) Send();
    if (!first.Valid()) {
      owner = to;
      first = object;
      box = extent;
      return;
    }
    const std::int64_t right = std::max(std::int64_t{box.left} + box.width, std::int64_t{extent.left} + extent.width);
    const std::int64_t bottom =
        std::max(std::int64_t{box.top} + box.height, std::int64_t{extent.top} + extent.height);
    box.left = std::min(box.left, extent.left);
    box.top = std::min(box.top, extent.top);
    box.width = Qv_Clamp_To_Int(right - box.left);
    box.height = Qv_Clamp_To_Int(bottom - box.top);
  }
  // Invalidates the run's rectangle, unless its owner went meanwhile.
  void Send() {
    if (!first.Valid()) return;
    const Qv_Object to = std::move(owner);
    const Qv_Object object = std::move(first);
    owner = Qv_Object();
    first = Qv_Object();
    if (to.Valid()) Invalidate(to, object, box);
  }
};

// The run while Qv_Flush_Drawn_States works; null outside it, where a record
// flushed alone invalidates at once.
New_Extents_Run new_extents;
New_Extents_Run* flush_run = nullptr;

// Any other invalidation sends the run first, so that owners hear of their
// areas in the order the records were flushed.
void Send_Run() {
  if (flush_run != nullptr) flush_run->Send();
}

void Queue_Change_Of_Slot_Object(Qv_Slot slot, std::uint8_t bits) {
  Qv_Drawn_State* state = Qv_Drawn_State_Of(slot.Owning_Object());
  if (state != nullptr) state->Queue_Change(bits);
}

}  // namespace

Qv_Drawn_State* Qv_Drawn_State_Of(const Qv_Object& object) {
  if (!object.Valid()) return nullptr;
  const Qv_Value& value = Qv_Quiet_Slot(object, INTERNAL_PREV_STATE);
  return value.Type() == Qv_VOID_POINTER_ID ? static_cast<Qv_Drawn_State*>(static_cast<void*>(value))
                                             : nullptr;
}

void Qv_Drawn_State::Queue_Change(std::uint8_t bits) {
  if (!queued) {
    queued = true;
    next = drawn_state_list;
    previous = nullptr;
    if (drawn_state_list != nullptr) drawn_state_list->previous = this;
    drawn_state_list = this;
  }
  change_bits |= bits;
}

void Qv_Drawn_State::Unqueue() {
  if (!queued) return;
  Take_Off_List(this);
  Flush();
}

void Qv_Drawn_State::Flush() {
  if (change_bits == 0 || !object.Valid() || Qv_Shutting_Down) {
    if (owner.Valid() && visible) {
      Send_Run();
      Qv_Invalidate_Area(owner, object, left, top, width, height);
    }
    queued = false;
    return;
  }
  change_bits = 0;
  const Qv_Object old_owner = owner;
  const bool was_shown = owner.Valid() && visible;
  const Drawn_Extent old_extent{left, top, width, height};
  Read_Into(*this, object);
  if (Qv_Window_Update_Record* record = owner_is_window ? Qv_Update_Record_Of(owner) : nullptr) {
    record->part_states.Extent_Read(this);
  } else if (Qv_Part_States* states = Qv_Find_Group_Part_States(owner)) {
    states->Extent_Read(this);
  }
  const bool shown = owner.Valid() && visible;
  const Drawn_Extent new_extent{left, top, width, height};
  Drawn_Extent both;
  // An object moved along one side within the same owner has both places
  // repainted as one rectangle, which covers exactly the same area.
  if (!was_shown && shown && flush_run != nullptr) {
    flush_run->Add(owner, object, new_extent);
  } else if (was_shown && shown && old_owner == owner && Union_Is_Rectangle(old_extent, new_extent, both)) {
    Send_Run();
    Qv_Invalidate_Area(owner, object, both.left, both.top, both.width, both.height);
  } else if (was_shown || shown) {
    Send_Run();
    if (was_shown) Invalidate(old_owner, object, old_extent);
    if (shown) Invalidate(owner, object, new_extent);
  }
  queued = false;
}

bool Qv_Drawn_State::Visible_In_Clip(Qv_Drawonable* drawonable, int x_offset, int y_offset) const {
  return visible && drawonable->Clip_Meets_Rect(Qv_Saturating_Add(left, x_offset), Qv_Saturating_Add(top, y_offset),
                                                width, height, nullptr);
}

bool Qv_Drawn_States_Pending() { return drawn_state_list != nullptr; }

// Records are taken off the front one at a time, so that a record queued or
// freed while another is flushed is neither lost nor read after it is freed.
// An object whose flush has not returned when the next flush starts (a
// failure turned into a nested main loop) is marked in progress then, so that
// this and every later flush pass over it; one that returns clears a mark it
// got meanwhile, or the mark of a skipped object.
void Qv_Flush_Drawn_States() {
  Qv_Work_Under_Way::Mark_Innermost();
  flush_run = &new_extents;
  while (drawn_state_list != nullptr) {
    Qv_Drawn_State* state = drawn_state_list;
    drawn_state_list = state->next;
    if (drawn_state_list != nullptr) drawn_state_list->previous = nullptr;
    state->next = nullptr;
    const Qv_Object object = state->object;
    bool marked = true;
    if (Qv_Marked_In_Progress(object)) {
      std::cerr << "** Invalidate on object " << object << " but crashed last time, so skipping it.\n";
    } else {
      // An object flushed again gets its own slot, which the read above
      // then finds without walking the prototypes; one flushed only once
      // (a part made, shown and dropped again) is spared making it.
      if (!state->has_progress_slot) {
        state->has_progress_slot = state->flushed_before;
        if (state->has_progress_slot) Qv_Give_Own_Progress_Slot(object);
        state->flushed_before = true;
      }
      const Qv_Work_Under_Way under_way(object);
      state->Flush();
      marked = under_way.Marked();
    }
    if (marked && object.Valid()) Qv_Clear_In_Progress_Mark(object);
  }
  flush_run = nullptr;
  new_extents.Send();
}

void Qv_Graphical_Create_Demon(Qv_Object object) {
  auto* state = new Qv_Drawn_State;
  // An object made without an owner is drawn nowhere: its place is read
  // once it has one, when the owner-changed demon queues the record.
  if (Qv_Quiet_Object(object, OWNER).Valid()) Read_Into(*state, object);
  state->object = object;
  object.Set(INTERNAL_PREV_STATE, Qv_Value(static_cast<void*>(state)), Qv_Set_May_Create);
  Qv_Note_Parts_Changed(state->owner);
}

void Qv_Graphical_Destroy_Demon(Qv_Object object) {
  Qv_Forget_Group_Part_States(object);
  Qv_Drawn_State* state = Qv_Drawn_State_Of(object);
  object.Set(INTERNAL_PREV_STATE, 0, Qv_Set_May_Create);
  if (state == nullptr) return;
  // The array of the owner it was drawn in, taken before the flush reads the
  // owner it has now, and of the one whose list holds it now.
  const Qv_Object drawn_in = state->owner;
  state->Unqueue();
  Qv_Note_Parts_Changed(drawn_in);
  const Qv_Object owner = Qv_Quiet_Object(object, OWNER);
  if (owner != drawn_in) Qv_Note_Parts_Changed(owner);
  delete state;
}

void Qv_Graphical_Owner_Changed_Demon(Qv_Object object, Qv_Object, Qv_Object new_owner) {
  Qv_Drawn_State* state = Qv_Drawn_State_Of(object);
  if (state != nullptr) state->Queue_Change(1);
  Qv_Queue_Windows_Of_Group(object, new_owner);
}

void Qv_Extent_Changed_Demon(Qv_Slot slot) { Queue_Change_Of_Slot_Object(slot, 1); }

void Qv_Appearance_Changed_Demon(Qv_Slot slot) { Queue_Change_Of_Slot_Object(slot, 0); }
