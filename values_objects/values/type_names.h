// Type ids handed out at start-up and the registry of printable type names.
//
// The fixed ids of id_tag.h get their names when the registry is first used,
// before any other name. Types whose ids come from the counter should ask for
// them in their subsystem's ordered registration function rather than in a
// static initialiser, so that every run hands out the same ids. A method
// wrapper reads its type id through a reference, so it may be built before
// its type's id is assigned.
#pragma once

#include <cstdint>
#include <iosfwd>

#include "values_objects/values/id_tag.h"

class Qv_Type_Handler;

// With a base whose low 12 bits are 0, gives the base OR the counter's value
// and raises the counter (one counter shared by all classes, from 500); the
// counter is exhausted once its value no longer fits the low 12 bits. With
// any other base, gives the base unchanged. A non-null name is registered
// for the id either way.
Qv_ID_Tag Qv_Get_Unique_ID_Tag(const char* name, Qv_ID_Tag base);

// Qv_Get_Unique_ID_Tag, then registers the handler for the new id.
Qv_ID_Tag Qv_Get_Unique_ID_Tag_And_Handler(const char* name, Qv_Type_Handler* handler,
                                           Qv_ID_Tag base);

// Registers the name for the id and returns the id; the counter is not used.
Qv_ID_Tag Qv_Register_Fixed_ID_Tag(const char* name, Qv_ID_Tag id);

// Enters or replaces the name of an id. The text is kept, not copied.
void Qv_Register_Type_Name(Qv_ID_Tag id, const char* name);

// The registered name of an id, or null.
const char* Qv_Find_Type_Name(Qv_ID_Tag id);

// Writes the id's name; an id without a name is written as "Type_" and the
// id in lower-case hexadecimal.
void Qv_Print_Type_Name(std::ostream& stream, Qv_ID_Tag id);

// Writes "(", the id's type name, ") " and the payload in lower-case
// hexadecimal without prefix; the stream is left in decimal mode.
void Qv_Print_Raw_Payload(std::ostream& stream, uintptr_t payload, Qv_ID_Tag id);
