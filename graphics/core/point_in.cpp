/*
 * Finds the object under a point and converts points between the coordinates of different objects.
 * The Qv_Hit_Test_ functions take a method from the object's slot and call it; the group and
 * screen methods call them again for their parts, so a search goes down the tree level by level. A
 * point travels with a reference object that tells whose coordinates it is in. Parts are tried
 * from the top down and the first hit is the answer; the null object means a miss. Conversion
 * climbs the owner chains with the translate methods until both chains meet.
 */
#include "graphics/core/point_in.h"

#include <cstdint>
#include <vector>

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/slot_reading.h"
#include "graphics/groups/aggregates.h"
#include "graphics/groups/maps.h"
#include "graphics/redraw/part_states.h"
#include "values_objects/lists/value_list.h"
#include "windows_layer/drawing/saturating_int.h"

namespace {

Qv_Object Owner_Of(const Qv_Object& object) { return Qv_Quiet_Object(object, OWNER); }

bool Is_Graphical_Or_Window(const Qv_Object& object) {
  return Qv_Is_Graphical_Object(object) || Qv_Is_Window(object);
}

// Counts the object itself: null gives 0, a screen without an owner 1, a top-level window on it 2.
int Chain_Length(Qv_Object object) {
  int length = 0;
  for (; object.Valid(); object = Owner_Of(object)) ++length;
  return length;
}

// The point in the object's owner's coordinates.
void Translate_Up(const Qv_Object& object, const Qv_Object& from_part, int& x, int& y) {
  // from_part is the part the point was in one step earlier, null on the first step. The two
  // translate methods in this file do not use it.
  const Qv_Translate_Coordinates_Method translate(object.Get(INTERNAL_TRANSLATE_COORDINATES_METHOD));
  int out_x = 0, out_y = 0;
  translate(object, from_part, x, y, out_x, out_y);
  x = out_x;
  y = out_y;
}

// ---- translate methods ------------------------------------------------------

void generic_translate_coordinates(Qv_Object object, Qv_Object, int x, int y, int& out_x, int& out_y) {
  // LEFT is the object's origin in its owner, so x 3 in an object at LEFT 10 becomes 13. The
  // saturating sum stops at the limits of int, where a plain one could overflow.
  out_x = Qv_Saturating_Add(x, static_cast<int>(object.Get(LEFT)));
  out_y = Qv_Saturating_Add(y, static_cast<int>(object.Get(TOP)));
}

// A top-level window's LEFT and TOP place its frame; its client area lies
// the border widths inside.
void window_translate_coordinates(Qv_Object window, Qv_Object part, int x, int y, int& out_x, int& out_y) {
  generic_translate_coordinates(window, part, x, y, out_x, out_y);
  // A window owned by another window keeps the plain sum. For a top-level window at LEFT 100 with
  // a left border of 4, x 10 becomes 114.
  if (Qv_Is_Window(Owner_Of(window))) return;
  out_x = Qv_Saturating_Add(out_x, static_cast<int>(window.Get(LEFT_BORDER_WIDTH)));
  out_y = Qv_Saturating_Add(out_y, static_cast<int>(window.Get(TOP_BORDER_WIDTH)));
}

// ---- point-in methods -------------------------------------------------------

Qv_Object generic_point_in_obj(Qv_Object object, int x, int y, Qv_Object reference) {
  if (!static_cast<bool>(object.Get(VISIBLE))) return Qv_Object();
  Qv_Convert_To_Own_Coordinates(object, reference, x, y);
  // The far edges are outside: WIDTH 10 accepts x from 0 to 9, and an object of width or height 0
  // is not hit at all. Neighbours that share an edge therefore do not both answer.
  if (x >= 0 && x < static_cast<int>(object.Get(WIDTH)) && y >= 0 && y < static_cast<int>(object.Get(HEIGHT))) {
    return object;
  }
  return Qv_Object();
}

Qv_Object generic_point_in_part(Qv_Object object, int x, int y, Qv_Object reference, bool want_self,
                                bool want_groups) {
  // This method looks at no parts, so the object itself is the one possible answer and want_self
  // false means a miss.
  if (!want_self || (!want_groups && Qv_Is_Searchable_Group(object))) return Qv_Object();
  return Qv_Hit_Test_Object(object, x, y, reference);
}

// want_self is ignored, because an object that is not searched for parts is its own leaf.
Qv_Object generic_point_in_leaf(Qv_Object object, int x, int y, Qv_Object reference, bool, bool want_groups) {
  if (!want_groups && Qv_Is_Searchable_Group(object)) return Qv_Object();
  return Qv_Hit_Test_Object(object, x, y, reference);
}

Qv_Object qv_group_point_in_part(Qv_Object group, int x, int y, Qv_Object reference, bool want_self,
                                 bool want_groups) {
  // After this the point is in the group's coordinates, so the group is passed as the reference
  // and the tests of its parts convert by one step.
  Qv_Convert_To_Own_Coordinates(group, reference, x, y);
  // A point that misses the group ends the search, even where a part reaches beyond the group's
  // rectangle.
  if (!Qv_Hit_Test_Object(group, x, y, group).Valid()) return Qv_Object();
  const Qv_Object hit = Qv_Hit_Test_Parts(group, x, y, Qv_Part_Hit_Test::Object, want_self, want_groups);
  return hit.Valid() ? hit : Qv_Group_Itself_Unless_Excluded(group, want_self, want_groups);
}

Qv_Object qv_group_point_in_leaf(Qv_Object group, int x, int y, Qv_Object reference, bool want_self,
                                 bool want_groups) {
  Qv_Convert_To_Own_Coordinates(group, reference, x, y);
  if (!Qv_Hit_Test_Object(group, x, y, group).Valid()) return Qv_Object();
  // Returned even when want_self is false, unlike the fallback at the end, since the group stands
  // here as a leaf and its parts are not looked at.
  if (Qv_Quiet_Slot(group, PRETEND_TO_BE_LEAF).Is_Nonzero()) return group;
  const Qv_Object hit = Qv_Hit_Test_Parts(group, x, y, Qv_Part_Hit_Test::Leaf, want_self, want_groups);
  return hit.Valid() ? hit : Qv_Group_Itself_Unless_Excluded(group, want_self, want_groups);
}

// Whether the part's test of that kind can answer only inside its extent:
// its methods are the standard ones, which test its rectangle first.
bool Answers_Only_Inside(const Qv_Object& part, Qv_Part_Hit_Test test) {
  const Qv_Point_In_Method object_test(Qv_Quiet_Slot(part, INTERNAL_POINT_IN_OBJ_METHOD));
  if (object_test.Get_Wrapper() != &generic_point_in_obj_wrapper) return false;
  // An Object test calls just the point-in-object method, so the leaf method matters for a Leaf
  // test alone.
  if (test == Qv_Part_Hit_Test::Object) return true;
  const Qv_Point_In_Or_Self_Method leaf_test(Qv_Quiet_Slot(part, INTERNAL_POINT_IN_LEAF_METHOD));
  const Qv_Method_Wrapper* leaf = leaf_test.Get_Wrapper();
  // Both methods give an answer only after the part's object test has passed, so outside the
  // part's rectangle they must miss.
  return leaf == &generic_point_in_leaf_wrapper || leaf == &qv_group_point_in_leaf_wrapper;
}

Qv_Object Hit_Part(const Qv_Object& part, const Qv_Object& group, int x, int y, Qv_Part_Hit_Test test,
                   bool want_self, bool want_groups) {
  if (test == Qv_Part_Hit_Test::Leaf) return Qv_Hit_Test_Leaf(part, x, y, group, want_self, want_groups);
  // The point-in-object method has no want_groups argument, so searchable groups are left out
  // here. A leaf method receives both flags and decides for itself.
  if (!want_groups && Qv_Is_Searchable_Group(part)) return Qv_Object();
  return Qv_Hit_Test_Object(part, x, y, group);
}

// The parts of the screen that can be under a point: its windows and
// graphical objects, the most recently added first. Other parts (the
// interactors that start-ups add) have no point-in methods.
std::vector<Qv_Object> Screen_Parts(const Qv_Object& screen) {
  // The handles are collected first, so a hit test that adds or removes windows does not affect
  // the walk over them.
  std::vector<Qv_Object> parts;
  Qv_Part_Iterator iterator(screen);
  for (iterator.Move_First(); !iterator.Past_End(); iterator.Move_Next()) {
    if (Is_Graphical_Or_Window(iterator.Get())) parts.push_back(iterator.Get());
  }
  return parts;
}

Qv_Object screen_point_in_part(Qv_Object screen, int x, int y, Qv_Object reference, bool want_self,
                               bool want_groups) {
  // Without want_groups this search gives up at once, even over a window. The leaf search below
  // goes on and just refuses to return the screen.
  if (!want_groups) return Qv_Object();
  Qv_Convert_To_Own_Coordinates(screen, reference, x, y);
  if (!Qv_Hit_Test_Object(screen, x, y, screen).Valid()) return Qv_Object();
  for (const Qv_Object& part : Screen_Parts(screen)) {
    Qv_Object hit = Qv_Hit_Test_Object(part, x, y, screen);
    if (hit.Valid()) return hit;
  }
  return want_self ? screen : Qv_Object();
}

Qv_Object screen_point_in_leaf(Qv_Object screen, int x, int y, Qv_Object reference, bool want_self,
                               bool want_groups) {
  Qv_Convert_To_Own_Coordinates(screen, reference, x, y);
  if (!Qv_Hit_Test_Object(screen, x, y, screen).Valid()) return Qv_Object();
  for (const Qv_Object& part : Screen_Parts(screen)) {
    Qv_Object hit = Qv_Hit_Test_Leaf(part, x, y, screen, want_self, want_groups);
    if (hit.Valid()) return hit;
  }
  // Reached when the point is on the screen but no window or graphical object answers.
  return want_self && want_groups ? screen : Qv_Object();
}

}  // namespace

bool Qv_Is_Searchable_Group(const Qv_Object& object) {
  if (!object.Valid()) return false;
  // The prototypes are tested first, so the answer is false before groups and maps exist. A window
  // is not of either kind although it uses the group methods, so it may answer for itself even
  // without want_groups.
  const bool group_kind = (Qv_Group.Valid() && object.Derives_From(Qv_Group)) ||
                          (Qv_Map.Valid() && object.Derives_From(Qv_Map));
  return group_kind && !Qv_Quiet_Slot(object, PRETEND_TO_BE_LEAF).Is_Nonzero();
}

// Slots hold the addresses of these wrappers, and Answers_Only_Inside recognises a standard method
// by that address. A second wrapper around the same procedure would not be recognised.
Qv_Registered_Method<Qv_Point_In_Method_Type> generic_point_in_obj_wrapper(generic_point_in_obj,
                                                                           "generic_point_in_obj");
Qv_Registered_Method<Qv_Point_In_Or_Self_Method_Type> generic_point_in_part_wrapper(generic_point_in_part,
                                                                                    "generic_point_in_part");
Qv_Registered_Method<Qv_Point_In_Or_Self_Method_Type> generic_point_in_leaf_wrapper(generic_point_in_leaf,
                                                                                    "generic_point_in_leaf");
Qv_Registered_Method<Qv_Point_In_Or_Self_Method_Type> qv_group_point_in_part_wrapper(qv_group_point_in_part,
                                                                                     "qv_group_point_in_part");
Qv_Registered_Method<Qv_Point_In_Or_Self_Method_Type> qv_group_point_in_leaf_wrapper(qv_group_point_in_leaf,
                                                                                     "qv_group_point_in_leaf");
Qv_Registered_Method<Qv_Point_In_Or_Self_Method_Type> screen_point_in_part_wrapper(screen_point_in_part,
                                                                                   "screen_point_in_part");
Qv_Registered_Method<Qv_Point_In_Or_Self_Method_Type> screen_point_in_leaf_wrapper(screen_point_in_leaf,
                                                                                   "screen_point_in_leaf");
Qv_Registered_Method<Qv_Translate_Coordinates_Method_Type> generic_translate_coordinates_wrapper(
    generic_translate_coordinates, "generic_translate_coordinates");
Qv_Registered_Method<Qv_Translate_Coordinates_Method_Type> window_translate_coordinates_wrapper(
    window_translate_coordinates, "window_translate_coordinates");

bool Qv_Convert_Coordinates(const Qv_Object& source, int x, int y, const Qv_Object& destination, int& out_x,
                            int& out_y) {
  // Both ends climb towards a common owner: the point is moved up from the source, and the
  // destination's offsets are subtracted from it. With the source at LEFT 10 and the destination
  // at LEFT 30 in one window, x 5 becomes 15 in the window and -15 in the destination.
  Qv_Object from = source, to = destination, previous_from, previous_to;
  int from_count = Chain_Length(from), to_count = Chain_Length(to);
  auto step_source = [&] {
    if (!Is_Graphical_Or_Window(from)) return false;
    Translate_Up(from, previous_from, x, y);
    previous_from = from;
    from = Owner_Of(from);
    return true;
  };
  auto step_destination = [&] {
    if (!Is_Graphical_Or_Window(to)) return false;
    int dx = 0, dy = 0;
    // Translating the point 0, 0 gives the destination's offset within its owner, which is then
    // taken off. This is right for translate methods that shift a point by a fixed amount, as the
    // two in this file do.
    Translate_Up(to, previous_to, dx, dy);
    x = Qv_Saturating_Sub(x, dx);
    y = Qv_Saturating_Sub(y, dy);
    previous_to = to;
    to = Owner_Of(to);
    return true;
  };
  // The longer chain climbs first until both are equally long, so that the paired steps below
  // arrive at a common owner together. A step fails on anything but a graphical object or window,
  // so the screen can be the meeting point but is not climbed past.
  for (; from_count > to_count; --from_count) {
    if (!step_source()) return false;
  }
  for (; to_count > from_count; --to_count) {
    if (!step_destination()) return false;
  }
  while (from.Valid() && from != to) {
    if (!Is_Graphical_Or_Window(to) || !step_source() || !step_destination()) return false;
  }
  // Objects in separate trees run out of owners together and fail here. The outputs are written
  // after this test, so a false result leaves the caller's variables as they were.
  if (!from.Valid() || from != to) return false;
  out_x = x;
  out_y = y;
  return true;
}

void Qv_Convert_To_Own_Coordinates(const Qv_Object& object, const Qv_Object& reference, int& x, int& y) {
  if (object == reference) return;
  // A direct part of the reference needs one subtraction and no walk of the chains: x 25 against
  // LEFT 10 gives 15.
  if (Owner_Of(object) == reference) {
    x = Qv_Saturating_Sub(x, static_cast<int>(object.Get(LEFT)));
    y = Qv_Saturating_Sub(y, static_cast<int>(object.Get(TOP)));
    return;
  }
  // The point goes in by value and comes back by reference, so the same two variables can serve
  // for both.
  Qv_Convert_Coordinates(reference, x, y, object, x, y);
}

Qv_Object Qv_Hit_Test_Object(const Qv_Object& object, int x, int y, const Qv_Object& reference) {
  const Qv_Point_In_Method point_in(object.Get(INTERNAL_POINT_IN_OBJ_METHOD));
  return point_in(object, x, y, reference);
}

Qv_Object Qv_Hit_Test_Part(const Qv_Object& object, int x, int y, const Qv_Object& reference, bool want_self,
                           bool want_groups) {
  const Qv_Point_In_Or_Self_Method point_in(object.Get(INTERNAL_POINT_IN_PART_METHOD));
  return point_in(object, x, y, reference, want_self, want_groups);
}

Qv_Object Qv_Hit_Test_Leaf(const Qv_Object& object, int x, int y, const Qv_Object& reference, bool want_self,
                           bool want_groups) {
  const Qv_Point_In_Or_Self_Method point_in(object.Get(INTERNAL_POINT_IN_LEAF_METHOD));
  return point_in(object, x, y, reference, want_self, want_groups);
}

bool Qv_Point_Inside_Owners(const Qv_Object& object, int x, int y, const Qv_Object& reference) {
  // The screen has no owners to test, so this comes before the containment test, which could
  // otherwise refuse it.
  if (Qv_Is_Screen(object)) return true;
  if (object != reference && !object.Contained_In(reference)) return false;
  if (object == reference) return true;
  // The object itself is not tested, just its owners up to and including the reference. For a
  // shape in a group in a window, with the window as reference, the group and then the window must
  // contain the point.
  for (Qv_Object owner = Owner_Of(object); owner.Valid(); owner = Owner_Of(owner)) {
    if (!Qv_Hit_Test_Object(owner, x, y, reference).Valid()) return false;
    if (owner == reference) return true;
  }
  return false;
}

Qv_Object Qv_Group_Itself_Unless_Excluded(const Qv_Object& group, bool want_self, bool want_groups) {
  // With want_groups false a searchable group is refused, while a window or a group that pretends
  // to be a leaf may still be returned.
  if (!want_self || (!want_groups && Qv_Is_Searchable_Group(group))) return Qv_Object();
  return group;
}

Qv_Object Qv_Hit_Test_Parts(const Qv_Object& group, int x, int y, Qv_Part_Hit_Test test, bool want_self,
                            bool want_groups) {
  // Walked with the handle's own current item, which keeps the list data
  // alive: a changed parts list is a new list.
  Qv_Value_List list(group.Get(GRAPHICAL_PARTS));
  // Shorter lists skip the part states and go straight to the plain walk at the end.
  if (list.Length() >= static_cast<int>(Qv_Part_States::Smallest_Gridded_Count)) {
    Qv_Part_States& states = Qv_Group_Part_States(group);
    states.Of(list);
    std::vector<std::uint32_t> drawn_there;
    // When this is false the part states cannot answer for the point and the plain walk is used.
    if (states.Parts_Drawn_At(x, y, drawn_there)) {
      // Every part is still tested from the top down, but one whose tests
      // answer only inside its extent needs no test unless it is drawn there.
      const std::uint64_t change_count = Qv_Parts_Change_Count();
      // Follows the walk from the back, so drawn_there has to be in ascending order. With 10 parts
      // and indexes 2 and 7 drawn at the point, it waits at 7 until the walk gets there, then at
      // 2.
      auto next_drawn = drawn_there.rbegin();
      // Kept one above the index, so that the unsigned count can end at 0, which then means that
      // every part was dealt with.
      std::size_t position = states.Size();
      // A hit test runs methods taken from slots, which may change parts; the indexes would then
      // no longer be reliable, so the count is compared before each step.
      for (; position > 0 && Qv_Parts_Change_Count() == change_count; --position) {
        const std::uint32_t index = static_cast<std::uint32_t>(position - 1);
        const bool drawn = next_drawn != drawn_there.rend() && *next_drawn == index;
        if (drawn) ++next_drawn;
        const Qv_Object part = states.Object_At(index);
        // Parts with methods of their own are tested even where they are not drawn, as such a
        // method may answer outside the extent.
        if (!drawn && Answers_Only_Inside(part, test)) continue;
        const Qv_Object hit = Hit_Part(part, group, x, y, test, want_self, want_groups);
        if (hit.Valid()) return hit;
      }
      // A test that changed parts sends the search to the list itself.
      if (position == 0) return Qv_Object();
    }
  }
  // The last part in the list is on top, so it is tried first. After an interrupted search this
  // starts again from the top, and parts already tested may be tested a second time.
  for (list.Move_Last(); !list.No_Current_Item(); list.Move_Prev()) {
    const Qv_Object hit = Hit_Part(Qv_Object(list.Get()), group, x, y, test, want_self, want_groups);
    if (hit.Valid()) return hit;
  }
  return Qv_Object();
}
