/*
 * Makes, launches and clears away the flying copies used by the fly-apart animator. An object is
 * broken down recursively into copies, each placed in the window and given its own piece animator,
 * which is a part of the fly-apart animator. Every piece animator reports its end or abort to
 * done, which counts WIGGLES down and stops the fly-apart animator at zero. Detaching takes pieces
 * out of the window, disowning silences their reports, and releasing destroys them.
 */
#include "animation/effects/fly_apart_pieces.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "animation/animation_constraint.h"
#include "animation/animator.h"
#include "animation/animator_slot_keys.h"
#include "animation/animator_slots.h"
#include "animation/effects/effect_trace.h"
#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/point_in.h"
#include "graphics/groups/aggregates.h"
#include "graphics/groups/fade_group.h"
#include "graphics/groups/maps.h"
#include "interactors/animation/animation_command_support.h"
#include "interactors/core/interactor_slot_keys.h"

namespace {

// The piece animator whose end is being reported, while it is.
const Qv_Object* reporting = nullptr;

// An object whose draw method is that of the plain aggregate or fade group gets no copy of its
// own; only its parts become pieces.
bool Draws_Itself(const Qv_Object& object) {
  const Qv_Value draw = Qv_Animator_Read(object, INTERNAL_DRAW_METHOD);
  return draw != Qv_Aggregate.Get(INTERNAL_DRAW_METHOD) && draw != Qv_Fade_Group.Get(INTERNAL_DRAW_METHOD);
}

struct Point {
  int x, y;
  bool operator==(const Point&) const = default;
};

void Place(const Qv_Object& piece, Point point) { piece.Set(LEFT, point.x).Set(TOP, point.y); }

// Flies the piece from one point to the other on an animator of its own,
// made a part of the fly-apart animator.
void Fly(const Qv_Object& animator, const Qv_Object& piece, Point to) {
  const Qv_Object piece_animator = Qv_Animator.Create();
  animator.Add_Part(piece_animator, false);
  const Qv_Object command = piece_animator.Get_Slot_Object(COMMAND);
  command.Set(SAVED_OLD_OBJECT_OWNER, animator, Qv_Animation_Create_Or_Set);
  command.Set(DO_METHOD, fly_apart_anim_done.Get_Wrapper(), Qv_Animation_Create_Or_Set);
  command.Set(ABORT_DO_METHOD, fly_apart_anim_done.Get_Wrapper(), Qv_Animation_Create_Or_Set);
  // One constraint serves both slots, so LEFT and TOP change as one motion. The piece already
  // stands at its starting point, and setting the target through the constraint is what launches
  // it.
  Qv_Constraint* constraint = Qv_Get_Animation_Constraint(piece_animator);
  piece.Set(LEFT, constraint).Set(TOP, constraint);
  Place(piece, to);
}

std::vector<Qv_Object> Piece_Animators(const Qv_Object& animator) {
  std::vector<Qv_Object> found;
  Qv_Part_Iterator parts(animator);
  for (parts.Move_First(); !parts.Past_End(); parts.Move_Next()) {
    const Qv_Object part = parts.Get();
    // The derivation test skips other parts. The matches are gathered in a vector so that callers
    // can destroy them without an iterator open on the part list.
    if (part.Get_Key() == NO_INHERIT && part.Derives_From(Qv_Animator)) found.push_back(part);
  }
  return found;
}

void done(Qv_Object command) {
  const Qv_Object animator = Qv_Animation_Read_Object(command, SAVED_OLD_OBJECT_OWNER);
  // A disowned command holds 0 here instead of an animator, so its report ends without touching
  // any count.
  if (!animator.Valid()) return;
  const int in_flight = static_cast<int>(animator.Get(WIGGLES)) - 1;
  animator.Set(WIGGLES, in_flight);
  // Three flights count 3, 2, 1, 0, and only the last report goes on to stop the run.
  if (in_flight != 0) return;
  const Qv_Object piece_animator = command.Get_Owner_Object();
  const Qv_Object* outer = reporting;
  // Stopping can run command methods that start or destroy the fly-apart animator, and so release
  // its pieces while this piece animator is still in its own end. The mark makes the release pass
  // over it; the outer mark is put back for nested reports.
  reporting = &piece_animator;
  Qv_Stop_Animator(animator);
  reporting = outer;
}

Qv_Registered_Method<Qv_Object_Method_Type> done_wrapper(done, "fly_apart_anim_done");

}  // namespace

const Qv_Object_Method fly_apart_anim_done(&done_wrapper);

void Qv_Collect_Fly_Apart_Pieces(const Qv_Object& object, Qv_Value_List& pieces, int& widest,
                                 int& tallest) {
  Qv_Object copy;
  if (Draws_Itself(object)) {
    copy = object.Copy_Values();
    pieces.Add(copy, true, false);
    widest = std::max(widest, static_cast<int>(object.Get(WIDTH)));
    tallest = std::max(tallest, static_cast<int>(object.Get(HEIGHT)));
  }
  if (!object.Derives_From(Qv_Map) && !object.Derives_From(Qv_Group)) return;
  // The parts become pieces of their own, so the container's copy is emptied to keep them from
  // being drawn twice.
  if (copy.Valid()) copy.Set(GRAPHICAL_PARTS, Qv_Value(Qv_No_Value_List), Qv_Animation_Create_Or_Set);
  Qv_Value_List parts(Qv_Animator_Read(object, GRAPHICAL_PARTS));
  for (parts.Move_First(); !parts.No_Current_Item(); parts.Move_Next()) {
    if (!Qv_Object::Value_Is_Object(parts.Get())) continue;
    const Qv_Object part(parts.Get());
    if (part.Valid() && part.Derives_From(Qv_Graphical_Object)) {
      Qv_Collect_Fly_Apart_Pieces(part, pieces, widest, tallest);
    }
  }
}

void Qv_Fly_Apart_Far_Point(int index, int count, int window_width, int window_height, int widest,
                            int tallest, int& x, int& y) {
  // Far points lie on a circle around the window's centre, starting straight up and going
  // clockwise. For a 400 by 300 window, a widest piece of 50 and a tallest of 20, the radius is
  // 450 / 2 + 1 = 226; of four pieces, the first goes to (200, -76) and the second to (426, 150).
  // The count must not be 0.
  const int radius = std::max(window_width + widest, window_height + tallest) / 2 + 1;
  const double angle = index * (2 * std::numbers::pi / count);
  x = window_width / 2 + static_cast<int>(std::sin(angle) * radius);
  y = window_height / 2 - static_cast<int>(std::cos(angle) * radius);
}

Qv_Value_List Qv_Make_Fly_Apart_Pieces(const Qv_Object& animator, const Qv_Object& object, bool visible,
                                       int& started) {
  Qv_Value_List pieces;
  int widest = 0;
  int tallest = 0;
  Qv_Collect_Fly_Apart_Pieces(object, pieces, widest, tallest);
  Qv_Effect_Trace(animator, "  New parts = ", pieces);
  const Qv_Object window(object.Get(WINDOW));
  const int width = window.Get(WIDTH);
  const int height = window.Get(HEIGHT);
  const int count = pieces.Length();
  started = 0;
  int index = 0;
  for (pieces.Move_First(); !pieces.No_Current_Item(); pieces.Move_Next(), ++index) {
    const Qv_Object piece(pieces.Get());
    piece.Detach_From_Owner();
    const Qv_Object source(piece.Get(SOURCE_OF_COPY));
    Point origin{0, 0};
    // The piece will sit directly in the window, so the source's corner is converted from its own
    // coordinates to the window's.
    Qv_Convert_Coordinates(source, 0, 0, window, origin.x, origin.y);
    Point far{0, 0};
    Qv_Fly_Apart_Far_Point(index, count, width, height, widest, tallest, far.x, far.y);
    // The object itself may be invisible when the run starts; its piece is not.
    if (source == object) piece.Set(VISIBLE, true);
    Place(piece, visible ? far : origin);
    window.Add_Part(piece);
    // A piece with no distance to cover gets no animator and is not counted, but stays in the list
    // and the window until the run ends.
    if (far == origin) continue;
    Fly(animator, piece, visible ? origin : far);
    ++started;
  }
  return pieces;
}

void Qv_Detach_Fly_Apart_Pieces(const Qv_Object& animator) {
  Qv_Value_List pieces(Qv_Animator_Read(animator, GRAPHICAL_PARTS));
  for (pieces.Move_First(); !pieces.No_Current_Item(); pieces.Move_Next()) {
    const Qv_Object piece(pieces.Get());
    if (piece.Valid()) piece.Detach_From_Owner();
  }
}

void Qv_Disown_Fly_Apart_Pieces(const Qv_Object& animator) {
  for (const Qv_Object& piece_animator : Piece_Animators(animator)) {
    const Qv_Object command = Qv_Animation_Read_Object(piece_animator, COMMAND);
    // The 0 is what makes done return early.
    if (command.Valid()) command.Set(SAVED_OLD_OBJECT_OWNER, 0);
  }
}

void Qv_Release_Fly_Apart_Pieces(const Qv_Object& animator) {
  // Done first, so that an end or abort reported during the destruction below is not counted.
  Qv_Disown_Fly_Apart_Pieces(animator);
  Qv_Value_List pieces(Qv_Animator_Read(animator, GRAPHICAL_PARTS));
  for (pieces.Move_First(); !pieces.No_Current_Item(); pieces.Move_Next()) {
    Qv_Object piece(pieces.Get());
    if (piece.Valid()) piece.Destroy();
  }
  // GRAPHICAL_PARTS may not exist before the first run, so it is set only when there were pieces
  // to forget.
  if (pieces.Length() > 0) animator.Set(GRAPHICAL_PARTS, Qv_Value(Qv_No_Value_List));
  for (Qv_Object piece_animator : Piece_Animators(animator)) {
    // The piece animator whose end is being reported is left alive as a part, where a later
    // release can find it.
    if (reporting == nullptr || piece_animator != *reporting) piece_animator.Destroy();
  }
}
