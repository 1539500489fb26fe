// The records of objects and groups in the load/save text format.
//
// An object type is made savable by giving its prototype a save method in
// SAVE_OBJECT_METHOD, the list of the slot keys to write in SLOTS_TO_SAVE
// (integers), and a registered name in the context. The standard record of an
// object is its type-word line, the reference object (the object itself when
// it has a registered name, otherwise its prototype) as a "P" record, and one
// record per key of the reference object's SLOTS_TO_SAVE, in list order:
//
//   D4                  the object's own record number
//   Qv_STANDARD_SAVE
//   PP1                 the registered prototype
//   D5                  the value of the first key
//   Qv_INT
//   10
//   ...
//
// A group's record ("Qv_STANDARD_SAVE_GROUP") adds the number of its
// GRAPHICAL_PARTS and one record per part. Loading instantiates the reference
// object (or, for a prototype deriving from Qv_Load_Object_Swap, the object in
// its ITEM_PROTOTYPE) and sets the saved slots.
//
// Loading never stops the program: a record that does not hold an object
// where one must be, a missing key list, or a part that cannot become a part
// of the group fails the record, and an instance built so far is destroyed.
#pragma once

#include <iosfwd>

#include "values_objects/load_save/load_save_context.h"
#include "values_objects/objects/object.h"
#include "values_objects/objects/slot_key.h"

// Slot keys that the records read. Their names are registered by the
// graphics start-up with the other graphics keys.
inline constexpr Qv_Slot_Key GRAPHICAL_PARTS = 130;     // a group's parts in drawing order (a list)
inline constexpr Qv_Slot_Key ITEM_PROTOTYPE = 164;      // what a load-swap prototype instantiates
inline constexpr Qv_Slot_Key SAVE_OBJECT_METHOD = 182;  // the object's Qv_Save_Object_Method
inline constexpr Qv_Slot_Key SLOTS_TO_SAVE = 183;       // the keys the record holds (a list of integers)

// Writes the record body of one object: the type-word line and what follows.
struct Qv_Save_Object_Method_Type {
  using Procedure = void(std::ostream& stream, Qv_Load_Save_Context& context, const Qv_Object& object);
  static constexpr const char* Name = "Qv_Save_Object_Method";
  static inline Qv_ID_Tag ID = 0;  // set by Qv_Register_Standard_Load_Save_Methods
};
using Qv_Save_Object_Method = Qv_Method_Handle<Qv_Save_Object_Method_Type>;

// The saver of objects (type id 0xA001), registered as "save_object": calls
// the object's SAVE_OBJECT_METHOD. An object without a save method stops the
// program with "** Quarvel_Error: Object <object> does not have a save method
// in its Qv_SAVE_OBJECT_METHOD slot" (the object-error hook is called with
// the object and SAVE_OBJECT_METHOD); a method of another type stops it too.
extern const Qv_Save_Method Qv_Save_Object;

// The standard object and group bodies ("Qv_Standard_Save_Object",
// "Qv_Standard_Save_Group"). An object whose reference object has no name in
// the context stops the program with "** Quarvel_Error: Neither object
// <object> or its prototype <prototype> have been registered for save for
// Qv_Standard_Save_Object".
extern const Qv_Save_Object_Method Qv_Standard_Save_Object;
extern const Qv_Save_Object_Method Qv_Standard_Save_Group;

// The loaders of the two bodies ("Qv_Standard_Load_Object",
// "Qv_Standard_Load_Group").
extern const Qv_Load_Method Qv_Standard_Load_Object;
extern const Qv_Load_Method Qv_Standard_Load_Group;

// The prototype that redirects a load: a loaded prototype deriving from it is
// replaced by the object in its ITEM_PROTOTYPE. Null until start-up makes it.
extern Qv_Object Qv_Load_Object_Swap;
