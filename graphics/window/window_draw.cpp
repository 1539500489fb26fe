// The display update: window_draw carries out a window's pending work,
// making, changing and deleting its drawonable and repainting its pending
// area directly or through an off-screen buffer.
#include <algorithm>
#include <iostream>

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/slot_reading.h"
#include "graphics/redraw/drawn_state.h"
#include "graphics/redraw/work_under_way.h"
#include "graphics/window/window_attributes.h"
#include "graphics/window/window_events.h"
#include "graphics/window/window_update.h"
#include "values_objects/lists/value_list.h"
#include "values_objects/support/fatal_error.h"
#include "windows_layer/drawonable/drawonable.h"
#include "windows_layer/styles/cursor.h"
#include "windows_layer/styles/style.h"

namespace {

Qv_Object Owner_Of(const Qv_Object& object) { return Qv_Quiet_Object(object, OWNER); }

// Draws the parts of GRAPHICAL_PARTS, bottom first, whose last drawn extent
// meets the target's clip. A part without a drawn state is not drawn.
void Draw_Parts(const Qv_Object& window, Qv_Window_Update_Record& record, Qv_Drawonable* target) {
  record.part_states.Draw_Parts(Qv_Value_List(window.Get(GRAPHICAL_PARTS)), target, 0, 0);
}

// The clip is set first so that both the erase and the parts stay inside the area. Erasing comes
// before drawing because the parts paint over the background and may leave gaps.
void Draw_Directly(const Qv_Object& window, Qv_Window_Update_Record& record, Qv_Drawonable* drawonable, int left,
                   int top, int width, int height) {
  drawonable->Clip_Set_Rect(left, top, width, height);
  drawonable->Erase_Rect(left, top, width, height);
  Draw_Parts(window, record, drawonable);
}

// The screen's shared off-screen buffer, made on first use and grown to
// cover the drawonable; null when its pixels cannot be made, and then it is
// made afresh at the next update.
Qv_Drawonable* Shared_Buffer(const Qv_Object& window, Qv_Drawonable* drawonable,
                             const Qv_Window_Update_Record& record, const Qv_Style& fill) {
  // The climb goes through sub-windows and other owners alike up to the screen, so all windows on
  // one screen share its buffer.
  Qv_Object screen = Owner_Of(window);
  while (screen.Valid() && !Qv_Is_Screen(screen)) screen = Owner_Of(screen);
  if (!screen.Valid()) Qv_Fatal_Error("** updating a window not added to a screen?\n");
  Qv_Drawonable* buffer = Qv_Drawonable_In(screen, INTERNAL_OFFSCREEN_DRAWONABLE);
  if (buffer == nullptr) {
    // The first size is that of the area to repaint, which may be smaller than the window; the
    // check below then enlarges it.
    buffer = Qv_Drawonable_In(screen, INTERNAL_DRAWONABLE)->Make_Offscreen_Child(record.width, record.height, fill);
    screen.Set(INTERNAL_OFFSCREEN_DRAWONABLE, Qv_Drawonable_Value(buffer));
  }
  if (buffer->width < drawonable->width || buffer->height < drawonable->height) {
    // Each side takes the larger value, so the buffer never shrinks here: a buffer of 400 by 100
    // and a window of 300 by 200 give 400 by 200. It must cover the whole window because drawing
    // into it uses the window's own coordinates.
    buffer->Change_Size(std::max(buffer->width, drawonable->width), std::max(buffer->height, drawonable->height));
  }
  if (buffer->Ensure_Buffer() == nullptr) {
    buffer->Delete_Self();
    // The slot must be cleared along with the deletion, or the next update would find a pointer to
    // a deleted drawonable.
    screen.Set(INTERNAL_OFFSCREEN_DRAWONABLE, 0);
    return nullptr;
  }
  return buffer;
}

// Applies the attribute flags, in their order; answers whether any of the
// first nine was applied.
bool Apply_Attribute_Flags(const Qv_Object& window, Qv_Drawonable* drawonable, std::uint32_t flags) {
  bool applied = false;
  // Runs the change when its flag is set and remembers that one was applied, which is what the
  // answer is built from.
  auto when = [&](std::uint32_t flag, auto change) {
    if ((flags & flag) == 0) return;
    change();
    applied = true;
  };
  when(Qv_Update_Position, [&] { drawonable->Change_Position(Qv_Quiet_Int(window, LEFT), Qv_Quiet_Int(window, TOP)); });
  when(Qv_Update_Size, [&] { drawonable->Change_Size(Qv_Quiet_Int(window, WIDTH), Qv_Quiet_Int(window, HEIGHT)); });
  when(Qv_Update_Visible, [&] { drawonable->Change_Visible(Qv_Quiet_Bool(window, VISIBLE)); });
  when(Qv_Update_Title, [&] { drawonable->Change_Title(Qv_Window_Title(window)); });
  when(Qv_Update_Icon_Title, [&] { drawonable->Change_Icon_Title(Qv_Window_Icon_Title(window)); });
  when(Qv_Update_Title_Bar, [&] {
    // Asks for a bar only when the owner itself is a screen. The flag counts as applied either
    // way.
    if (Qv_Is_Screen(Owner_Of(window))) drawonable->Change_Title_Bar(!Qv_Quiet_Bool(window, OMIT_TITLE_BAR));
  });
  when(Qv_Update_Iconified, [&] { drawonable->Change_Iconified(Qv_Quiet_Bool(window, ICONIFIED)); });
  when(Qv_Update_Background, [&] { drawonable->Change_Background(Qv_Style(Qv_Quiet_Slot(window, FILL_STYLE))); });
  when(Qv_Update_Cursor, [&] { drawonable->Change_Cursor(Qv_Cursor(Qv_Quiet_Slot(window, CURSOR))); });
  // Taken before the size limits are handled, so that a change of limits alone does not make the
  // caller flush.
  const bool first_nine = applied;
  int width = 0, height = 0;
  if ((flags & Qv_Update_Min_Size) != 0) {
    Qv_Window_Min_Size(window, width, height);
    drawonable->Change_Min_Size(width, height);
  }
  if ((flags & Qv_Update_Max_Size) != 0) {
    Qv_Window_Max_Size(window, width, height);
    drawonable->Change_Max_Size(width, height);
  }
  return first_nine;
}

// Declared ahead because window_draw needs it, while its body stands further down.
void Redraw_Area(const Qv_Object& window, Qv_Window_Update_Record& record, Qv_Drawonable* drawonable);

// Carries out one update record. Creation wins over destruction, and both win over attribute
// changes; a freshly created drawonable skips the attribute step because creation already read
// those slots. Repainting comes last, once the drawonable has its final size and background.
void window_draw(Qv_Object window, Qv_Drawonable*, int, int) {
  Qv_Window_Update_Record* record = Qv_Update_Record_Of(window);
  if (record == nullptr) return;
  const std::uint32_t flags = record->flags;
  Qv_Drawonable* drawonable = nullptr;
  if ((flags & Qv_Update_Create) != 0) {
    // A failed creation leaves the flags as they are, so the request to create is still there when
    // the window is next taken up.
    if (!Qv_Create_Window_Drawonable(window)) return;
    drawonable = Qv_Window_Drawonable(window);
  } else if ((flags & Qv_Update_Destroy) != 0) {
    // When sub-windows are still in the way the window has queued itself again, and its flags must
    // stay set for that next try.
    if (Qv_Destroy_Window_Drawonable(window)) {
      record->flags = 0;
      // A window given another owner in the same turn is made again there.
      if (Owner_Of(window).Valid()) {
        // Only the creation is asked for, as the other flags belonged to the drawonable just
        // deleted.
        record->flags = Qv_Update_Create;
        record->Queue();
      }
    }
    return;
  } else if ((flags & Qv_Update_Reparent) != 0) {
    Qv_Fatal_Error("I didn't think reparenting could happen\n");
  } else {
    drawonable = Qv_Window_Drawonable(window);
    if (drawonable == nullptr) return;
    if (Apply_Attribute_Flags(window, drawonable, flags)) drawonable->Flush();
  }
  // A window that is not visible is not painted. Its flags are still cleared below, but the
  // recorded area is left alone, since Redraw_Area is what empties it.
  if ((flags & Qv_Update_Repaint) != 0 && Qv_Quiet_Bool(window, VISIBLE)) Redraw_Area(window, *record, drawonable);
  record->flags = 0;
}

}  // namespace

Qv_Registered_Method<Qv_Draw_Method_Type> window_draw_wrapper(window_draw, "window_draw");

// Finds the drawonable to be a child of, makes the new one from the window's slots and ties the
// two together. It answers false, with nothing made, when the window has no owner, when its parent
// window cannot be found or when the parent has no drawonable yet.
bool Qv_Create_Window_Drawonable(const Qv_Object& window) {
  const Qv_Object owner = Owner_Of(window);
  if (!owner.Valid()) return false;
  Qv_Object parent = owner;
  if (!Qv_Is_Screen(owner) && !Qv_Is_Window(owner)) {
    // An owner that is neither screen nor window has no drawonable of its own, so the window that
    // contains it serves as the parent.
    parent = Qv_Quiet_Object(owner, WINDOW);
    if (!parent.Valid()) return false;
  }
  Qv_Drawonable* parent_drawonable = Qv_Drawonable_In(parent, INTERNAL_DRAWONABLE);
  if (parent_drawonable == nullptr) {
    // Retried after the parent, but only while the parent is still to come
    // in this pass: a parent that cannot be made yet would be waited for
    // without end.
    const Qv_Window_Update_Record* parent_record = Qv_Update_Record_Of(parent);
    if (parent_record != nullptr && parent_record->queued) Qv_Update_Record_Of(window)->Queue();
    return false;
  }
  int min_width = 0, min_height = 0, max_width = 0, max_height = 0;
  Qv_Window_Min_Size(window, min_width, min_height);
  Qv_Window_Max_Size(window, max_width, max_height);
  // A window inside another window gets no title bar, whatever OMIT_TITLE_BAR says.
  const bool title_bar = !Qv_Quiet_Bool(window, OMIT_TITLE_BAR) && !Qv_Is_Window(parent);
  Qv_Drawonable* drawonable = parent_drawonable->Make_Child(
      Qv_Quiet_Int(window, LEFT), Qv_Quiet_Int(window, TOP), Qv_Quiet_Int(window, WIDTH),
      Qv_Quiet_Int(window, HEIGHT), Qv_Window_Title(window), Qv_Window_Icon_Title(window),
      Qv_Quiet_Bool(window, VISIBLE), Qv_Quiet_Bool(window, ICONIFIED), Qv_Style(Qv_Quiet_Slot(window, FILL_STYLE)),
      Qv_Quiet_Bool(window, SAVE_UNDER), min_width, min_height, max_width, max_height, title_bar,
      Qv_Quiet_Bool(window, QUERY_POSITION), Qv_Quiet_Bool(window, QUERY_SIZE),
      Qv_Quiet_Bool(window, CLIP_CHILDREN), &Qv_Window_Event_Handler);
  // The link lets the event handler get from the drawonable to the window, and the slot set below
  // leads the other way. Both are needed for a working pair.
  Qv_Link_Drawonable_To_Window(drawonable, window);
  const Qv_Value& cursor = Qv_Quiet_Slot(window, CURSOR);
  // Make_Child is given no cursor, so one that is set has to be applied separately.
  if (cursor.Is_Nonzero()) drawonable->Change_Cursor(Qv_Cursor(cursor));
  window.Set(INTERNAL_DRAWONABLE, Qv_Drawonable_Value(drawonable));
  Qv_Set_Window_Event_Interests(window, drawonable);
  return true;
}

// Turns on the events that the window's slots ask for. A zero slot leaves that interest untouched
// and does not turn it off, so this suits a new drawonable and not one whose wishes have shrunk.
void Qv_Set_Window_Event_Interests(const Qv_Object& window, Qv_Drawonable* drawonable) {
  if (Qv_Quiet_Slot(window, INTERNAL_INIT_WANT_ENTER_LEAVE).Is_Nonzero()) drawonable->Want_Enter_Leave_Events(true);
  if (Qv_Quiet_Slot(window, INTERNAL_INIT_WANT_MULTI_WINDOW).Is_Nonzero()) drawonable->Want_Other_Window_Events(true);
  if (Qv_Quiet_Slot(window, INTERNAL_WINDOW_WANT_MOVE_CNT).Is_Nonzero()) drawonable->Want_Move_Events(true);
}

// Answers true when the window is left without a drawonable, also when it had none to begin with.
// False means that it must be tried again.
bool Qv_Destroy_Window_Drawonable(const Qv_Object& window) {
  Qv_Drawonable* drawonable = Qv_Window_Drawonable(window);
  if (drawonable == nullptr) return true;
  for (const Qv_Object& sub_window : Qv_Windows_Inside(window)) {
    // Sub-windows have to lose their drawonables first. The window goes back into the queue and
    // gets another turn after those queued before it.
    if (Qv_Window_Drawonable(sub_window) != nullptr) {
      Qv_Update_Record_Of(window)->Queue();
      return false;
    }
  }
  // Unlinked before it is deleted, so that the drawonable no longer leads to the window while it
  // goes away. The slot is emptied afterwards so that nobody finds the old pointer through the
  // window.
  Qv_Link_Drawonable_To_Window(drawonable, Qv_Object());
  drawonable->Delete_Self();
  window.Set(INTERNAL_DRAWONABLE, Qv_Drawonable_Value(nullptr));
  return true;
}

// Repaints the pending area outside the usual update pass. The record's flags are not touched, but
// the area is emptied once it has been painted.
void Qv_Redraw_Window_Area(const Qv_Object& window) {
  Qv_Window_Update_Record* record = Qv_Update_Record_Of(window);
  if (record != nullptr) Redraw_Area(window, *record, Qv_Window_Drawonable(window));
}

namespace {

// The window's pending area redrawn, its update record and drawonable (null:
// nothing is drawn) already read.
void Redraw_Area(const Qv_Object& window, Qv_Window_Update_Record& record, Qv_Drawonable* drawonable) {
  // Without a drawonable the area stays pending; an area without width or height has nothing to
  // paint or flush.
  if (drawonable == nullptr || record.width == 0 || record.height == 0) return;
  const int left = record.left, top = record.top, width = record.width, height = record.height;
  const Qv_Style fill(Qv_Quiet_Slot(window, FILL_STYLE));
  Qv_Drawonable* flushed = drawonable;
  // With 1 the picture is built in the screen's shared buffer and copied over, with 2 it goes into
  // the window's own buffer, and with any other value it is painted straight onto the window.
  switch (Qv_Quiet_Int(window, DOUBLE_BUFFER)) {
    case 1: {
      Qv_Drawonable* buffer = Shared_Buffer(window, drawonable, record, fill);
      if (buffer == nullptr) {
        // Without a shared buffer the window is still painted, just not in one step.
        Draw_Directly(window, record, drawonable, left, top, width, height);
        break;
      }
      // The buffer's window is never shown: changing its background only
      // makes the erase below use the new fill.
      if (Qv_Handle_Not_Equal(buffer->background, fill)) buffer->Change_Background(fill);
      // The shared buffer still holds whatever was last drawn in it, perhaps by another window, so
      // the area is erased before the parts are drawn.
      buffer->Clip_Set_Rect(left, top, width, height);
      buffer->Erase_Rect(left, top, width, height);
      Draw_Parts(window, record, buffer);
      drawonable->Clip_Set_Rect(left, top, width, height);
      // Source and target use the same position: an area at 40, 30 in the buffer lands at 40, 30
      // in the window. The clip set above keeps the copy inside the area.
      drawonable->Copy_Area(left, top, width, height, buffer, left, top, 0);
      break;
    }
    case 2: {
      Qv_Drawonable* buffer = Qv_Drawonable_In(window, INTERNAL_OFFSCREEN_DRAWONABLE);
      if (buffer == nullptr) break;
      buffer->Clip_Set_Rect(left, top, width, height);
      Draw_Parts(window, record, buffer);
      // The parts went into the buffer and nothing was copied to the window's drawonable, so it is
      // the buffer that gets flushed.
      flushed = buffer;
      break;
    }
    default:
      Draw_Directly(window, record, drawonable, left, top, width, height);
      break;
  }
  flushed->Flush();
  // A zero size marks the area as empty; left and top mean nothing after that. This comes after
  // the drawing because the parts are drawn with this same record.
  record.width = 0;
  record.height = 0;
}

}  // namespace

// A window whose drawing has not returned when another update starts (see
// Qv_Work_Under_Way) stays marked, and is passed over, until it returns.
void Qv_Update_Display() {
  Qv_Work_Under_Way::Mark_Innermost();
  // Waiting demons run before the drawn states are flushed and before the first window is taken,
  // so that their changes are part of this pass.
  if (!Qv_Graphics_Demon_Queue.Is_Empty()) Qv_Graphics_Demon_Queue.Invoke();
  // Stays in force until the Unblock_Invoke at the end, so an early return added in between would
  // have to unblock as well.
  Qv_Graphics_Demon_Queue.Block_Invoke();
  Qv_Flush_Drawn_States();
  // The queue is asked again on each turn, so a window that queues itself while it is handled,
  // such as one waiting for its parent or its sub-windows, comes up later in this same pass.
  while (Qv_Window_Update_Record* record = Qv_Take_Oldest_Update_Record()) {
    const Qv_Object window = record->window;
    // The window may be gone by the time its record is taken, and then there is nothing to draw.
    if (!window.Valid()) continue;
    if (Qv_Marked_In_Progress(window)) {
      std::cerr << "** Draw on window " << window << " but crashed last time, so skipping it.\n";
      continue;
    }
    // Lives for one turn of the loop, so that an update started from inside the drawing finds this
    // window under way.
    const Qv_Work_Under_Way under_way(window);
    Qv_Draw_Object(window, nullptr, 0, 0);
    // Marked here means that a nested update ran during the drawing. As the drawing has now
    // returned, the mark is taken off, or later updates would skip the window. Drawing may also
    // have destroyed the window, hence the second test.
    if (under_way.Marked() && window.Valid()) Qv_Clear_In_Progress_Mark(window);
  }
  Qv_Graphics_Demon_Queue.Unblock_Invoke();
}
