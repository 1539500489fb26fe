/*
 * Shows one page of a group at a time by deriving the list of drawn parts from an ordered list of
 * pages and VALUE. A formula computes GRAPHICAL_PARTS from these two, so a change to either
 * reaches the display through it. The parts demon keeps the pages in step with parts added and
 * removed, and the create and copy demons rebuild them so that a new book lists its own parts, not
 * those of the book it came from.
 */
#include "graphics/groups/flip_book_group.h"

#include <vector>

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/groups/aggregates.h"
#include "graphics/redraw/drawn_state.h"
#include "values_objects/constraints/formula.h"
#include "values_objects/lists/value_list.h"
#include "values_objects/load_save/object_records.h"

Qv_Object Qv_Flip_Book_Group;

namespace {

constexpr int Missing_Allowed = Qv_Get_Errors_As_Values | Qv_Get_Errors_As_Zero;

int Remainder(const Qv_Object& book, int length) {
  // The length must not be 0. The remainder keeps the sign of VALUE: with 3 pages, 7 gives 1 and
  // -1 gives -1, which flip_book_parts turns into page 0.
  return static_cast<int>(book.Get(VALUE, Missing_Allowed)) % length;
}

// The list of at most one part: the part of FLIP_BOOK_PARTS that VALUE picks.
// The slot's own list is changed in place when nothing else shares it.
Qv_Value flip_book_parts(const Qv_Object& book) {
  const Qv_Value_List pages(book.Get(FLIP_BOOK_PARTS));
  const bool shared = !book.Slot_Value_Is_Unshared(GRAPHICAL_PARTS);
  Qv_Value_List shown(book.Get(GRAPHICAL_PARTS, Qv_Get_Bypass_Context | Missing_Allowed));
  // An edit in place returns the very list the slot already holds, so the change has to be
  // announced with Note_Changed.
  const bool in_place = !shared && shown.Data() != nullptr;
  if (pages.Is_Empty()) {
    if (!shown.Is_Empty()) {
      shown.Move_First();
      shown.Delete(!in_place);
      if (in_place) book.Note_Changed(GRAPHICAL_PARTS);
    }
    return shown;
  }
  const int page = Remainder(book, pages.Length());
  const Qv_Object chosen(pages.Get_Nth(page < 0 ? 0 : page));
  if (shown.Is_Empty()) {
    shown.Add(Qv_Value(chosen), true, !in_place);
  } else if (Qv_Object(shown.Get_Nth(0)) != chosen) {
    shown.Move_First();
    shown.Set(Qv_Value(chosen), !in_place);
  } else {
    // The same page is still picked, as when VALUE goes from 1 to 4 with 3 pages, so nothing is
    // changed or announced.
    return shown;
  }
  chosen.Set(INTERNAL_RANK, 0);
  if (in_place) book.Note_Changed(GRAPHICAL_PARTS);
  return shown;
}

const Qv_Formula flip_book_parts_formula(flip_book_parts, "flip_book_parts");

bool Is_Graphical_Part(const Qv_Object& part) { return part.Valid() && Qv_Is_Graphical_Object(part); }

void Rebuild_Pages(const Qv_Object& book, Qv_Slot_Key match_key) {
  Qv_Graphical_Create_Demon(book);
  Qv_Value_List inherited(book.Get(FLIP_BOOK_PARTS));
  std::vector<Qv_Object> parts;
  Qv_Part_Iterator iterator(book);
  for (iterator.Move_First(); !iterator.Past_End(); iterator.Move_Next()) parts.push_back(iterator.Get());
  if (inherited.Is_Empty() || parts.empty()) {
    book.Set(FLIP_BOOK_PARTS, Qv_No_Value_List);
    return;
  }
  Qv_Value_List pages;
  // The outer loop fixes the order: inherited pages [A, B] and own parts made from B and A, in
  // that order, give the part of A first. An entry that no part matches is dropped.
  for (inherited.Move_First(); !inherited.No_Current_Item(); inherited.Move_Next()) {
    const Qv_Object entry(inherited.Get());
    for (const Qv_Object& part : parts) {
      const Qv_Object origin = match_key == PROTOTYPE
                                   ? part.Get_Prototype()
                                   : Qv_Object(part.Get(match_key, Missing_Allowed));
      if (origin != entry) continue;
      pages.Add(Qv_Value(part), true, false);
      break;
    }
  }
  book.Set(FLIP_BOOK_PARTS, pages);
}

}  // namespace

void Qv_Flip_Book_Parts_Demon(Qv_Object book, Qv_Object removed, Qv_Object added) {
  if (Is_Graphical_Part(removed)) {
    book.Unshare_Slot_Value(FLIP_BOOK_PARTS);
    Qv_Value_List pages(book.Get(FLIP_BOOK_PARTS));
    pages.Move_First();
    if (pages.Find(Qv_Value(removed))) pages.Delete(false);
    book.Note_Changed(FLIP_BOOK_PARTS);
  }
  if (Is_Graphical_Part(added)) {
    book.Unshare_Slot_Value(FLIP_BOOK_PARTS);
    Qv_Value_List pages(book.Get(FLIP_BOOK_PARTS));
    if (pages.Is_Empty()) {
      Qv_Value_List only;
      only.Add(Qv_Value(added));
      book.Set(FLIP_BOOK_PARTS, only);
      return;
    }
    const int length = pages.Length();
    // The divisor is the length after the insertion, so the added page lands where VALUE then
    // picks it: with 3 pages and VALUE 5, 5 % 4 = 1, and afterwards entry 1 of the 4 is shown.
    const int position = static_cast<int>(book.Get(VALUE, Missing_Allowed)) % (length + 1);
    if (position == length) {
      pages.Add(Qv_Value(added), true, false);
    } else {
      pages.Move_Nth(position < 0 ? 0 : position);
      pages.Insert(Qv_Value(added), false, false);
    }
    book.Note_Changed(FLIP_BOOK_PARTS);
  }
}

void Qv_Flip_Book_Create_Demon(Qv_Object book) { Rebuild_Pages(book, PROTOTYPE); }
void Qv_Flip_Book_Copy_Demon(Qv_Object book) { Rebuild_Pages(book, SOURCE_OF_COPY); }

void Qv_Create_Flip_Book_Group() {
  Qv_Flip_Book_Group = Qv_Aggregate.Create("Qv_Flip_Book_Group");
  const Qv_Object& book = Qv_Flip_Book_Group;
  book.Set(GRAPHICAL_PARTS, Qv_No_Value_List);
  book.Add(FLIP_BOOK_PARTS, Qv_No_Value_List);
  book.Add(VALUE, 0);
  book.Set(GRAPHICAL_PARTS, flip_book_parts_formula.Make_Constraint());
  const Qv_Slot parts = book.Get_Slot(GRAPHICAL_PARTS);
  parts.Set_Demon_Bits(0x1 | 0x4);
  // Installing on a duplicate leaves the demons of Qv_Aggregate itself as they were.
  Qv_Demon_Set demons = Qv_Aggregate.Get_Demons().Duplicate();
  demons.Install_Object_Demon(Qv_Create_Demon, Qv_Flip_Book_Create_Demon);
  demons.Install_Object_Demon(Qv_Copy_Demon, Qv_Flip_Book_Copy_Demon);
  demons.Install_Part_Demon(Qv_Parts_Changed_Demon, Qv_Flip_Book_Parts_Demon);
  book.Set_Demons(demons);
}
