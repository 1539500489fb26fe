/*
 * Makes an object visible to the user by drawing a blinking outline over it, or writes to the
 * stream why it cannot. Qv_Flash_Graphical_Object walks up the owners to the screen, checking
 * position on the way and noting the innermost window, which is drawn in, and the outermost, which
 * is raised. Pending events are handled before the drawing starts. Overlapping windows and tiny
 * sizes just add a message, while the other checks end the call.
 */
#include "inspector/flashing.h"

#include <algorithm>
#include <climits>
#include <ostream>
#include <vector>

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/point_in.h"
#include "graphics/core/slot_reading.h"
#include "graphics/loop/main_loop.h"
#include "graphics/redraw/stacking.h"
#include "interactors/commands/command.h"
#include "interactors/commands/undo_handlers.h"
#include "interactors/core/interactor_prototype.h"
#include "windows_layer/drawing/draw_functions.h"
#include "windows_layer/drawonable/drawonable.h"
#include "windows_layer/entry/program_entry.h"
#include "windows_layer/styles/style.h"
#include "windows_layer/time/event_wait.h"

namespace {

constexpr int Flash_Count = 16;
constexpr int Flash_Pause_Ms = 200;
constexpr int Smallest_Flash_Side = 10;
constexpr int Xor_Draw_Function = 2;

std::ostream& Name_Object(std::ostream& stream, const Qv_Object& object) {
  return stream << "Object " << object;
}

// Why an object that is not graphical cannot flash.
void Explain_Not_Graphical(const Qv_Object& object, std::ostream& stream) {
  Name_Object(stream, object) << " cannot flash because\n  it is not a graphical object\n";
  if (object.Derives_From(Qv_Interactor) || object.Derives_From(Qv_Command) ||
      object.Derives_From(Qv_Undo_Handler)) {
    stream << "  Interactor, command, and undo objects cannot be flashed.\n";
  } else if (Qv_Is_Window(object) || Qv_Is_Screen(object)) {
    stream << "  Windows and screens cannot be flashed.\n";
  } else {
    stream << "  The object may not have been initialized properly.\n";
  }
}

struct Box {
  // Wider than int, so that adding a position and a size cannot overflow.
  long long left, top, right, bottom;
  bool Meets(const Box& other) const {
    // The comparisons are strict, so boxes that share just an edge do not meet: for 0 to 10 and 10
    // to 20, 10 < 10 fails.
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
  }
  Box Intersected(const Box& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
  }
};

// Collects, below `current`, the windows whose area (clipped by the windows
// around them) meets the object's rectangle; areas are in the object's
// coordinates.
void Collect_Overlapping_Windows(const Qv_Object& current, const Qv_Object& object, const Box& clip,
                                 std::vector<Qv_Object>& collected) {
  // Without a drawonable for its window, the whole subtree below this object is skipped.
  if (Qv_Drawonable_In(Qv_Quiet_Object(current, WINDOW), INTERNAL_DRAWONABLE) == nullptr) return;
  Box inner = clip;
  // Just windows narrow the clip; a group passes its own on unchanged to its parts.
  if (Qv_Is_Window(current)) {
    int x = 0;
    int y = 0;
    Qv_Convert_Coordinates(current, 0, 0, object, x, y);
    inner = clip.Intersected({x, y, x + static_cast<long long>(Qv_Quiet_Int(current, WIDTH)),
                              y + static_cast<long long>(Qv_Quiet_Int(current, HEIGHT))});
    const Box object_box{0, 0, Qv_Quiet_Int(object, WIDTH), Qv_Quiet_Int(object, HEIGHT)};
    if (object_box.Meets(inner)) collected.push_back(current);
  }
  Qv_Part_Iterator parts(current);
  for (parts.Move_First(); !parts.Past_End(); parts.Move_Next()) {
    const Qv_Object part = parts.Get();
    if (part.Derives_From(Qv_Graphical_Object) || Qv_Is_Window(part)) {
      Collect_Overlapping_Windows(part, object, inner, collected);
    }
  }
}

// Whether a window that is not one of the object's owners overlaps it
// inside the top window.
bool Flash_May_Be_Obscured(const Qv_Object& object, const Qv_Object& top_window) {
  std::vector<Qv_Object> owners;
  // The list starts with the object itself and takes in groups as well as windows. The top window
  // ends the loop and is added afterwards.
  for (Qv_Object owner = object; owner.Valid() && owner != top_window; owner = owner.Get_Owner_Object()) {
    owners.push_back(owner);
  }
  owners.push_back(top_window);
  std::vector<Qv_Object> collected;
  const Box everywhere{LLONG_MIN / 2, LLONG_MIN / 2, LLONG_MAX / 2, LLONG_MAX / 2};
  Collect_Overlapping_Windows(top_window, object, everywhere, collected);
  // The windows that contain the object are collected too, as they overlap it, so they are
  // filtered out here. Stacking order is not looked at, which is why the answer is no more than
  // "may be".
  return std::any_of(collected.begin(), collected.end(), [&](const Qv_Object& window) {
    return std::find(owners.begin(), owners.end(), window) == owners.end();
  });
}

void Draw_Outlines(const Qv_Object& object, const Qv_Object& window, Qv_Drawonable* drawonable) {
  // Drops the clip region left on the drawonable, which could otherwise cut off part of the
  // outline.
  drawonable->Clip_Clear();
  int x = 0;
  int y = 0;
  Qv_Convert_Coordinates(object, 0, 0, window, x, y);
  // The minimum extends the outline right and down from the object's corner: a 3 by 40 object gets
  // a 10 by 40 outline.
  const int width = std::max(Qv_Quiet_Int(object, WIDTH), Smallest_Flash_Side);
  const int height = std::max(Qv_Quiet_Int(object, HEIGHT), Smallest_Flash_Side);
  Qv_Style_Properties properties;
  properties.red = properties.green = properties.blue = 1.0f;
  properties.thickness = 4;
  const Qv_Style white_outline(1.0f, 1.0f, 1.0f, properties);
  for (int count = 0; count < Flash_Count; ++count) {
    drawonable->Draw_Rect(white_outline, Qv_No_Style, x, y, width, height, Xor_Draw_Function);
    // Sends the drawing out before the pause, so that each state is on the screen while the
    // program waits.
    drawonable->Flush();
    Qv_Pause_Milliseconds(Flash_Pause_Ms);
  }
}

}  // namespace

void Qv_Flash_Graphical_Object(const Qv_Object& object, std::ostream& stream) {
  if (!object.Valid()) {
    stream << "The object cannot flash because it is not valid.\n";
    return;
  }
  if (!object.Derives_From(Qv_Graphical_Object)) {
    Explain_Not_Graphical(object, stream);
    return;
  }
  // Tests the object's own slot; the owners' visibility is not looked at here.
  if (!Qv_Quiet_Bool(object, VISIBLE)) {
    Name_Object(stream, object) << " cannot flash because its Qv_VISIBLE slot is false.\n";
    return;
  }

  // The position starts out in the parent's coordinates and is converted one owner at a time in
  // the loop.
  int x = Qv_Quiet_Int(object, LEFT);
  int y = Qv_Quiet_Int(object, TOP);
  const long long width = Qv_Quiet_Int(object, WIDTH);
  const long long height = Qv_Quiet_Int(object, HEIGHT);
  const Qv_Object parent = object.Get_Owner_Object();
  Qv_Object walked = object;
  Qv_Object innermost_window;
  Qv_Object owner = parent;
  bool reached_screen = false;
  while (owner.Valid()) {
    if (Qv_Is_Screen(owner)) {
      reached_screen = true;
      break;
    }
    // Skipped for the parent, since LEFT and TOP already refer to it.
    if (owner != parent) Qv_Convert_Coordinates(walked, x, y, owner, x, y);
    // With x -30 and width 20 the sum is -10, so the object lies wholly to the left. Touching an
    // edge passes: x equal to the owner's width is not rejected.
    if (width + x < 0 || height + y < 0 || Qv_Quiet_Int(owner, WIDTH) < x || Qv_Quiet_Int(owner, HEIGHT) < y) {
      Name_Object(stream, object) << " can't flash because\n  it is completely outside the bounding box of "
                                  << (owner == parent ? "its parent.\n" : "the groups containing it.\n");
      return;
    }
    if (!innermost_window.Valid() && Qv_Is_Window(owner)) innermost_window = owner;
    // After the loop this is the last object below the screen, or the top of a chain that never
    // reaches it.
    walked = owner;
    owner = owner.Get_Owner_Object();
  }
  if (!reached_screen) {
    // Still the object itself, so the loop found no owner at all.
    if (walked == object) {
      Name_Object(stream, object) << " can't flash because it has no owner.\n"
                                  << "  All graphical objects and groups should be added to a window in "
                                     "Qv_Screen.\n";
    } else {
      Name_Object(stream, object) << " can't flash because\n  it is a part-descendant of object " << walked
                                  << " which has no owner.\n  All graphical objects and groups should be added "
                                     "to a window in Qv_Screen.\n";
    }
    return;
  }
  if (!Qv_Is_Window(walked)) {
    Name_Object(stream, object) << "can't flash because\n it is a part-descendant of object " << walked
                                << "\n  which is a non-window part of Qv_Screen.  Don't add non-graphical "
                                   "parts\n  to Qv_Screen.";
    return;
  }

  const Qv_Object& top_window = walked;
  Qv_To_Top(top_window);
  // Raising can call for redrawing. It is dealt with now, because a repaint between two
  // exclusive-or draws would upset their pairing and leave an outline behind.
  Qv_Process_Pending_Events();
  Qv_Run_Event_Step(false);
  if (Flash_May_Be_Obscured(object, top_window)) {
    Name_Object(stream, object) << " may not flash: \n  it might be obscured by a subwindow. \n";
  }
  // Looked up after the event step, so the pointer reflects the window's state once those events
  // have been handled.
  Qv_Drawonable* drawonable = Qv_Drawonable_In(innermost_window, INTERNAL_DRAWONABLE);
  if (drawonable == nullptr) {
    Name_Object(stream, object) << " cannot flash because\n  its window is not valid.\n";
    return;
  }
  if (width < Smallest_Flash_Side || height < Smallest_Flash_Side) {
    Name_Object(stream, object) << " is very small.\nA larger area near the object will flash.\n";
  }
  Name_Object(stream, object) << " is flashing.\n";
  // The messages must be out before Draw_Outlines blocks.
  stream.flush();
  Draw_Outlines(object, innermost_window, drawonable);
}
