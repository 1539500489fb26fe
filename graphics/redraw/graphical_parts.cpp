/*
 * Keeps an owner's GRAPHICAL_PARTS list, the INTERNAL_RANK of the parts in it and the owner's
 * cached drawn states in step. The demon edits the list in place when a part leaves or joins,
 * while the two rebuilding functions replace it outright, taking the order from the list the
 * object reads on entry. Both ways report through Qv_Note_Parts_Changed, so that the owner's array
 * of drawn states is built afresh at its next use.
 */
#include "graphics/redraw/graphical_parts.h"

#include <vector>

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/redraw/drawn_state.h"
#include "graphics/redraw/part_states.h"
#include "values_objects/lists/value_list.h"

void Qv_Enqueue_Extent_Change(const Qv_Object& part) {
  Qv_Graphics_Demon_Queue.Enqueue(Qv_Extent_Changed_Demon, 0, part.Get_Slot(LEFT));
}

void Qv_Enqueue_Appearance_Change(const Qv_Object& part) {
  Qv_Graphics_Demon_Queue.Enqueue(Qv_Appearance_Changed_Demon, 0, part.Get_Slot(LEFT));
}

void Qv_Renumber_Ranks(const Qv_Object& owner, int from) {
  Qv_Value_List parts(owner.Get(GRAPHICAL_PARTS));
  int index = 0;
  for (parts.Move_First(); !parts.No_Current_Item(); parts.Move_Next(), ++index) {
    // Parts before `from` keep their rank, so `from` must not lie past the first index that
    // changed. With rank 2 deleted out of five, `from` 2 turns the old ranks 3 and 4 into 2 and 3.
    if (index >= from) Qv_Object(parts.Get()).Set(INTERNAL_RANK, index);
  }
}

void Qv_Graphical_Parts_Demon(Qv_Object owner, Qv_Object removed, Qv_Object added) {
  Qv_Note_Parts_Changed(owner);
  if (Qv_Is_Graphical_Object(removed)) {
    owner.Unshare_Slot_Value(GRAPHICAL_PARTS);
    Qv_Value_List parts(owner.Get(GRAPHICAL_PARTS));
    parts.Move_First();
    if (parts.Find(Qv_Value(removed))) {
      parts.Delete(false);
      // The removed part's rank slot still holds its old index, which is where the first shifted
      // part now stands.
      Qv_Renumber_Ranks(owner, static_cast<int>(removed.Get(INTERNAL_RANK)));
      Qv_Enqueue_Extent_Change(removed);
      owner.Note_Changed(GRAPHICAL_PARTS);
    }
  }
  if (Qv_Is_Graphical_Object(added)) {
    owner.Unshare_Slot_Value(GRAPHICAL_PARTS);
    Qv_Value_List parts(owner.Get(GRAPHICAL_PARTS));
    const bool had_data = parts.Data() != nullptr;
    // The length before the append is the index the part is about to get: with three parts listed,
    // its rank is 3.
    added.Set(INTERNAL_RANK, parts.Length());
    parts.Add(Qv_Value(added), true, false);
    Qv_Enqueue_Extent_Change(added);
    if (had_data) {
      owner.Note_Changed(GRAPHICAL_PARTS);
    } else {
      // There was no list data to change in place, so the list that now has some must be stored in
      // the slot.
      owner.Set(GRAPHICAL_PARTS, Qv_Value(parts));
    }
  }
}

namespace {

// Sets a new list of the object's parts in the order of the inherited list,
// matching each entry by the part's `match_key` (PROTOTYPE or SOURCE_OF_COPY).
void Rebuild_Parts(const Qv_Object& object, Qv_Slot_Key match_key) {
  Qv_Value_List inherited(object.Get(GRAPHICAL_PARTS));
  std::vector<Qv_Object> parts;
  Qv_Part_Iterator iterator(object);
  for (iterator.Move_First(); !iterator.Past_End(); iterator.Move_Next()) parts.push_back(iterator.Get());
  Qv_Value_List rebuilt;
  if (!inherited.Is_Empty() && !parts.empty()) {
    int rank = 0;
    for (inherited.Move_First(); !inherited.No_Current_Item(); inherited.Move_Next()) {
      const Qv_Object entry(inherited.Get());
      // An entry marked NO_INHERIT has no counterpart among the object's parts to look for.
      if (entry.Get_Key() == NO_INHERIT) continue;
      for (const Qv_Object& part : parts) {
        const Qv_Object origin = match_key == PROTOTYPE
                                     ? part.Get_Prototype()
                                     : Qv_Object(part.Get(match_key, Qv_Get_Errors_As_Values | Qv_Get_Errors_As_Zero));
        if (origin != entry) continue;
        // The rank rises only on a match, which leaves no gaps: if only the first and third
        // entries have a match, their parts get 0 and 1.
        part.Set(INTERNAL_RANK, rank++);
        rebuilt.Add(Qv_Value(part), true, false);
        break;
      }
    }
  }
  // Set even when nothing matched, so that the object has an empty list of its own.
  object.Set(GRAPHICAL_PARTS, Qv_Value(rebuilt));
  Qv_Note_Parts_Changed(object);
}

}  // namespace

void Qv_Graphical_Parts_From_Prototype(const Qv_Object& instance) { Rebuild_Parts(instance, PROTOTYPE); }

void Qv_Graphical_Parts_From_Source(const Qv_Object& copy) { Rebuild_Parts(copy, SOURCE_OF_COPY); }
