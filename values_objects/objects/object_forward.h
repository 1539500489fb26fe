// Forward declarations and small shared types of the object system:
// objects, slots, demons and constraints refer to each other.
#pragma once

#include <cstdint>

class Qv_Object;
class Qv_Object_Data;
class Qv_Slot;
struct Qv_Slot_Record;
class Qv_Constraint;
class Qv_Constraint_Context;
class Qv_Demon_Set;
class Qv_Demon_Queue;

// How a slot is passed from a prototype to its instances (32 bits in records).
enum Qv_Inherit_Rule : std::int32_t {
  LOCAL = 0,    // instances do not see the slot at all
  INHERIT = 1,  // instances read the prototype's value until they set their own
  COPY = 2,     // instances that hold a record keep their own value
  STATIC = 3,   // prototype and instances share one record
};

// Flags of Qv_Object::Set and Qv_Object::Add.
enum Qv_Set_Flag : int {
  Qv_Set_May_Create = 0x01,          // the slot may be created
  Qv_Set_Bypass_Context = 0x04,      // bypasses a running formula's or web's context
  Qv_Set_May_Exist = 0x08,           // the slot may already exist
  Qv_Set_Override_Read_Only = 0x10,  // sets a read-only slot
  // The bits below travel to the slot's dependants in the Explicit_Set of
  // the set; only formulas and animation constraints read them.
  Qv_SET_KEEPS_FORMULA = 0x10000,       // keeps formulas an explicit set would remove
  Qv_SET_WITHOUT_ANIMATION = 0x20000,   // an animation constraint stores the value at once
                                        // and aborts a running animation
  Qv_SET_WITH_ANIMATION = 0x40000,      // animated even when the animator is not ACTIVE
  Qv_SET_BYPASSES_ANIMATION = 0x80000,  // an animation constraint ignores the change
};

// Flags of Qv_Object::Get.
enum Qv_Get_Flag : int {
  Qv_Get_Errors_As_Values = 0x01,  // errors come back as values instead of stopping
  Qv_Get_Errors_As_Zero = 0x02,    // with 0x01: errors come back as the ZERO value
  Qv_Get_Bypass_Context = 0x04,    // no dependency is recorded by a running formula
};
