/*
 * Changes where an object stands among its siblings, and picks the drawonable on which text is
 * measured. A graphical part is taken out of its owner's unshared parts list and put back
 * elsewhere, after which Parts_Reordered brings the cached states, ranks and display up to date. A
 * window's request goes to its drawonable and leaves the list alone. An object without an owner is
 * left as it is, while a null object or one of the wrong kind ends in Qv_Fatal_Error.
 */
#include "graphics/redraw/stacking.h"

#include <cstring>
#include <iostream>

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/slot_reading.h"
#include "graphics/redraw/graphical_parts.h"
#include "graphics/redraw/part_states.h"
#include "graphics/window/window_update.h"
#include "values_objects/lists/value_list.h"
#include "values_objects/support/fatal_error.h"
#include "windows_layer/drawonable/drawonable.h"

namespace {

// The owner's parts list, unshared, with the current item on the object.
Qv_Value_List Unshared_Parts_At(const Qv_Object& owner, const Qv_Object& object) {
  // The callers delete and insert in place, so the list must first be the owner's own.
  owner.Unshare_Slot_Value(GRAPHICAL_PARTS);
  Qv_Value_List parts(owner.Get(GRAPHICAL_PARTS));
  parts.Move_First();
  // The object must be in the list, since the callers go on to delete the current item.
  parts.Find(Qv_Value(object));
  return parts;
}

// `renumber_from` is the lowest index whose part may have changed. The ranks are put right before
// the change is announced, so that whoever then reads them finds them matching the list.
void Parts_Reordered(const Qv_Object& owner, const Qv_Object& object, int renumber_from) {
  Qv_Note_Parts_Changed(owner);
  Qv_Renumber_Ranks(owner, renumber_from);
  owner.Note_Changed(GRAPHICAL_PARTS);
  // Restacking changes what shows where parts overlap but not the part's extent, so the appearance
  // demon is enough.
  Qv_Enqueue_Appearance_Change(object);
}

[[noreturn]] void Stop(const char* message) {
  std::cerr << message << std::endl;
  Qv_Fatal_Error();
}

}  // namespace

void Qv_Move_Object(const Qv_Object& object, const Qv_Object& reference, bool above) {
  if (!object.Valid() || !reference.Valid()) Stop("** Qv_Move_Object called with NULL object or ref_object");
  if (object == reference) {
    std::cerr << "** Qv_Move_Object called same object, " << object
              << ", as both moved object and reference object." << std::endl;
    Qv_Fatal_Error();
  }
  const Qv_Object owner = Qv_Quiet_Object(object, OWNER);
  if (!owner.Valid()) return;
  const Qv_Object reference_owner = Qv_Quiet_Object(reference, OWNER);
  // A rank has meaning only within one owner's list, so a reference from another owner gives no
  // place to move to.
  if (reference_owner != owner) {
    std::cerr << "** Qv_Move_Object:  the object " << object << " has owner " << owner << "and the ref_object "
              << reference << " has owner " << reference_owner << " they must be the same." << std::endl;
    Qv_Fatal_Error();
  }
  if (Qv_Is_Graphical_Object(object)) {
    if (!Qv_Is_Graphical_Object(reference)) {
      std::cerr << "** Qv_Move_Object called with an object " << object
                << " that is a graphical object and a ref_object " << reference << " that is not." << std::endl;
      Qv_Fatal_Error();
    }
    Qv_Value_List parts = Unshared_Parts_At(owner, object);
    parts.Delete(false);
    parts.Move_First();
    // The current item was on the deleted object, so the reference has to be sought from the start
    // again.
    parts.Find(Qv_Value(reference));
    // The list runs from bottom to top, so above means after the reference. Moving A above C in A
    // B C D gives B C D after the deletion and B C A D after the insertion.
    parts.Insert(Qv_Value(object), above, false);
    // The object may have moved either way, so the ranks are renumbered from the bottom instead of
    // working out the first one that changed.
    Parts_Reordered(owner, object, 0);
  } else if (Qv_Is_Window(object)) {
    if (!Qv_Is_Window(reference)) {
      std::cerr << "** Qv_Move_Object called with an object " << object << " that is a window and a ref_object "
                << reference << " that is not." << std::endl;
      Qv_Fatal_Error();
    }
    Qv_Drawonable* drawonable = Qv_Window_Drawonable(object);
    Qv_Drawonable* reference_drawonable = Qv_Window_Drawonable(reference);
    // Without both drawonables there is nothing to restack, and the request is not kept for later.
    if (drawonable == nullptr || reference_drawonable == nullptr) return;
    if (above) drawonable->Bring_Above(reference_drawonable);
    else drawonable->Send_Below(reference_drawonable);
  } else {
    std::cerr << "** Qv_Move_Object: Attempt to move " << object << " which is not a graphical object or window"
              << std::endl;
    Qv_Fatal_Error();
  }
}

void Qv_To_Top(const Qv_Object& object) {
  if (!object.Valid()) Stop("** Qv_To_Top called with NULL object");
  const Qv_Object owner = Qv_Quiet_Object(object, OWNER);
  if (!owner.Valid()) return;
  if (Qv_Is_Graphical_Object(object)) {
    const int rank = static_cast<int>(object.Get(INTERNAL_RANK));
    const int last = Qv_Value_List(owner.Get(GRAPHICAL_PARTS)).Length() - 1;
    // A part already on top returns before the list is unshared or any repaint is queued.
    if (rank == last) return;
    Qv_Value_List parts = Unshared_Parts_At(owner, object);
    parts.Delete(false);
    parts.Add(Qv_Value(object), true, false);
    // Parts below the old rank have not moved. Raising rank 1 of five gives the old ranks 2, 3 and
    // 4 the values 1, 2 and 3, and the object 4.
    Parts_Reordered(owner, object, rank);
  } else if (Qv_Is_Window(object)) {
    // A null reference stands for no particular sibling: the window goes above them all.
    if (Qv_Drawonable* drawonable = Qv_Window_Drawonable(object)) drawonable->Bring_Above(nullptr);
  } else {
    std::cerr << "** Qv_To_Top: Attempt to raise " << object << " which is not a graphical object or window"
              << std::endl;
    Qv_Fatal_Error();
  }
}

void Qv_To_Bottom(const Qv_Object& object) {
  if (!object.Valid()) Stop("** Qv_To_Bottom called with NULL object");
  const Qv_Object owner = Qv_Quiet_Object(object, OWNER);
  if (!owner.Valid()) return;
  if (Qv_Is_Graphical_Object(object)) {
    if (static_cast<int>(object.Get(INTERNAL_RANK)) == 0) return;
    Qv_Value_List parts = Unshared_Parts_At(owner, object);
    parts.Delete(false);
    // With false as the second argument the object goes in at the front, the bottom of the drawing
    // order, so every part that was below it moves up by one rank.
    parts.Add(Qv_Value(object), false, false);
    Parts_Reordered(owner, object, 0);
  } else if (Qv_Is_Window(object)) {
    if (Qv_Drawonable* drawonable = Qv_Window_Drawonable(object)) drawonable->Send_Below(nullptr);
  } else {
    std::cerr << "** Qv_To_Bottom: Attempt to lower " << object << " which is not a graphical object or window"
              << std::endl;
    Qv_Fatal_Error();
  }
}

Qv_Object Qv_Screen_Of_Object(const Qv_Object& object) {
  // Starts at the object's window and climbs the owners until a screen turns up; a chain that ends
  // without one gives Qv_Screen.
  Qv_Object walk = Qv_Quiet_Object(object, WINDOW);
  while (walk.Valid() && !Qv_Is_Screen(walk)) walk = Qv_Quiet_Object(walk, OWNER);
  return walk.Valid() ? walk : Qv_Screen;
}

Qv_Drawonable* Qv_Drawonable_For_Measuring(const Qv_Object& object) {
  Qv_Drawonable* drawonable = Qv_Drawonable_In(object.Valid() ? object : Qv_Screen, INTERNAL_DRAWONABLE);
  // Qv_Screen must have its drawonable before text is measured for an object that has none, as the
  // measuring functions use the result directly.
  return drawonable != nullptr ? drawonable : Qv_Drawonable_In(Qv_Screen, INTERNAL_DRAWONABLE);
}

int Qv_Text_Width(const Qv_Object& object, const Qv_Font& font, const char* text, int length) {
  // Only a length of -1 relies on a terminating null: "abc" then counts as 3.
  if (length == -1) length = static_cast<int>(std::strlen(text));
  return Qv_Drawonable_For_Measuring(object)->Text_Width(font, text, length);
}

void Qv_Font_Metrics(const Qv_Object& object, const Qv_Font& font, int& max_char_width, int& average_char_width,
                     int& ascent, int& descent) {
  Qv_Drawonable_For_Measuring(object)->Font_Metrics(font, max_char_width, average_char_width, ascent, descent);
}
