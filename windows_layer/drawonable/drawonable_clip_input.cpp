// Drawonables: clipping, input interests, the event handler, the cursor,
// dropping pending input, and the measures that need no font.
#include "host/messages/messages.h"
#include "host/painting/painting.h"
#include "host/windows/windows.h"
#include "values_objects/lists/point_list.h"
#include "values_objects/support/fatal_error.h"
#include "values_objects/values/handle.h"
#include "windows_layer/drawing/clip_region.h"
#include "windows_layer/drawonable/drawonable.h"
#include "windows_layer/drawonable/window_handle_map.h"
#include "windows_layer/images/image_array.h"

// ---- clipping ----------------------------------------------------------------------

void Qv_Drawonable::Clip_Clear() {
  // A null clip_region is how the other clip operations here recognise that no clip is set, so the
  // pointer is reset together with the delete. Calling this with no clip set is harmless, because
  // deleting null does nothing.
  delete clip_region;
  clip_region = nullptr;
}

// A region already there is set afresh rather than made again: a redraw sets
// the clip of its buffer and of its window at every update.
void Qv_Drawonable::Clip_Set_Rect(int x, int y, int w, int h) {
  if (clip_region == nullptr) {
    clip_region = new Qv_Clip_Region(x, y, w, h);
    return;
  }
  clip_region->Clear_All();
  clip_region->Set(x, y, w, h);
}

// The old clip object is freed before the argument is copied, so the argument has to be a
// different object from this drawonable's own clip_region. The copy belongs to the drawonable; the
// caller keeps its region.
void Qv_Drawonable::Clip_Set_Region(const Qv_Clip_Region& region) {
  Clip_Clear();
  clip_region = new Qv_Clip_Region(region);
}

void Qv_Drawonable::Clip_Push_Rect(int x, int y, int w, int h) {
  if (clip_region != nullptr) {
    clip_region->Push_Rect(x, y, w, h);
  } else {
    clip_region = new Qv_Clip_Region(x, y, w, h);
  }
}

void Qv_Drawonable::Clip_Push_Region(const Qv_Clip_Region& region) {
  if (clip_region != nullptr) {
    clip_region->Push_Region(&region);
  } else {
    clip_region = new Qv_Clip_Region(region);
  }
}

void Qv_Drawonable::Clip_Pop() {
  // Pushes and pops pair up even when the first push found no clip. Pushing A and then B makes A
  // the clip and then saves A while narrowing to B; the first pop restores A, and the second finds
  // nothing saved and removes the clip altogether.
  if (clip_region != nullptr && clip_region->Saved_Count() > 0) {
    clip_region->Pop();
  } else {
    Clip_Clear();
  }
}

namespace {

// Turns the owned pointer into a reference for the three queries below, which call straight
// through it. The return relies on Qv_Fatal_Error not coming back when the pointer is null; the
// operation name only serves its message.
const Qv_Clip_Region& Required_Clip(const Qv_Clip_Region* region, const char* operation) {
  if (region == nullptr) Qv_Fatal_Error(std::string(operation) + " needs a clip region, and none is set");
  return *region;
}

}  // namespace

bool Qv_Drawonable::Clip_Meets_Region(const Qv_Clip_Region& region, bool* wholly_inside) {
  return Required_Clip(clip_region, "Clip_Meets_Region").Meets_Region(region, wholly_inside);
}

bool Qv_Drawonable::Clip_Meets_Rect(int x, int y, int w, int h, bool* wholly_inside) {
  return Required_Clip(clip_region, "Clip_Meets_Rect").Meets_Rect(x, y, w, h, wholly_inside);
}

bool Qv_Drawonable::Clip_Has_Point(int x, int y) {
  return Required_Clip(clip_region, "Clip_Has_Point").Has_Point(x, y);
}

// ---- input interests, handler and cursor -----------------------------------------

void Qv_Drawonable::Want_Enter_Leave_Events(bool wanted) { wants_enter_leave = wanted; }
// Like its neighbours, this only records the wish; the host is not told.
void Qv_Drawonable::Want_Move_Events(bool wanted) { wants_moves = wanted; }
void Qv_Drawonable::Want_Other_Window_Events(bool wanted) { wants_other_window = wanted; }

void Qv_Drawonable::Event_Interests(bool& enter_leave, bool& moves, bool& other_window) {
  enter_leave = wants_enter_leave;
  moves = wants_moves;
  other_window = wants_other_window;
}

void Qv_Drawonable::Drop_Pending_Input() {
  if (window == 0) return;
  // The null rectangle stands for the whole client area. Validation withdraws the redraw that is
  // still due, and the next call removes what is already queued, so both are needed to leave
  // nothing pending.
  Qv_Host_Validate(window, nullptr);
  Qv_Host_Drop_Messages(window);
}

void Qv_Drawonable::Attach_Event_Handler(Qv_Drawonable_Event_Handler* handler) { event_handler = handler; }
void Qv_Drawonable::Event_Handler(Qv_Drawonable_Event_Handler*& handler) { handler = event_handler; }

// Only the field changes; no host call is made, so this call by itself does not alter the pointer
// shape on the display.
void Qv_Drawonable::Change_Cursor(const Qv_Cursor& new_cursor) { cursor = new_cursor; }
Qv_Cursor& Qv_Drawonable::Cursor() { return cursor; }

// The answer does not depend on the drawonable it is asked of: the pointer position gives a host
// window, and the window map gives its drawonable.
Qv_Drawonable* Qv_Drawonable::Drawonable_Under_Pointer() {
  return Qv_Drawonable_Of_Window(Qv_Host_Window_At(Qv_Host_Pointer()));
}

// ---- measures ------------------------------------------------------------------------

void Qv_Drawonable::Image_Size(const Qv_Image_Array& image, int& image_width, int& image_height) {
  image.Image_Size(image_width, image_height);
}

bool Qv_Drawonable::Handle_Is_Set(const Qv_Handle& handle) { return Qv_Handle_Is_Set(handle); }

void Qv_Drawonable::Polygon_Bounds(const Qv_Point_List& points, const Qv_Style& line_style, int& bounds_left,
                                   int& bounds_top, int& bounds_width, int& bounds_height) {
  const Qv_Style_Properties& properties = line_style.All_Properties();
  // The margin added on every side for the line's thickness: twice the thickness for line join 0,
  // otherwise half of it rounded down. Thickness 3 gives 6 or 1. The LL factor keeps the doubling
  // in 64 bits.
  const long long spread = properties.line_join == 0 ? properties.thickness * 2LL : properties.thickness / 2;
  int min_x = 0, min_y = 0, max_x = 0, max_y = 0;
  points.Get_Extents(min_x, min_y, max_x, max_y);
  const auto clamp = [](long long v) {
    return static_cast<int>(std::max<long long>(INT32_MIN, std::min<long long>(INT32_MAX, v)));
  };
  // For points spanning (10, 20) to (30, 25) with a spread of 1, the box is left 9, top 19, width
  // 20 + 2 + 1 = 23 and height 5 + 2 + 1 = 8; the last 1 counts both end pixels.
  bounds_left = clamp(min_x - spread);
  bounds_top = clamp(min_y - spread);
  // The cast makes the subtraction 64-bit: points near both ends of the int range would overflow
  // an int before the clamp could act.
  bounds_width = clamp(static_cast<long long>(max_x) - min_x + 2 * spread + 1);
  bounds_height = clamp(static_cast<long long>(max_y) - min_y + 2 * spread + 1);
}
