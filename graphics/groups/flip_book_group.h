// Flip-book groups: aggregates that show exactly one of their parts. The
// parts among which the book flips are kept in FLIP_BOOK_PARTS, in order;
// VALUE (remainder the number of parts) picks the shown one, which the
// formula in GRAPHICAL_PARTS makes the list's only entry.
#pragma once

#include "values_objects/objects/object.h"

extern Qv_Object Qv_Flip_Book_Group;

// Parts-changed demon: a removed graphical part leaves FLIP_BOOK_PARTS; an
// added one is inserted before entry VALUE remainder (length + 1), at the
// front for a negative remainder and at the end when it equals the length.
void Qv_Flip_Book_Parts_Demon(Qv_Object book, Qv_Object removed, Qv_Object added);

// Creation and copy demons: the graphical object's, then FLIP_BOOK_PARTS
// rebuilt from the new book's own parts in the order of the inherited list,
// each matched by its prototype (by SOURCE_OF_COPY for a copy).
void Qv_Flip_Book_Create_Demon(Qv_Object book);
void Qv_Flip_Book_Copy_Demon(Qv_Object book);

// Makes Qv_Flip_Book_Group from Qv_Aggregate.
void Qv_Create_Flip_Book_Group();
