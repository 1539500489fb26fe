// Slot keys: the numbers that address the slots of an object, and the one
// registry that gives them names. Fixed keys (below 30000) are registered by
// each subsystem's start-up under numbers it chooses; dynamic keys are handed
// out from 30000 upward for names invented at run time. Names of internal
// slots begin and end with a tilde ("~RANK~"); the tildes are part of the name.
#pragma once

#include <cstdint>
#include <iosfwd>

using Qv_Slot_Key = uint16_t;

// Reserved keys of the object system.
inline constexpr Qv_Slot_Key NO_SLOT = 0;     // a part not held in a slot, given to instances
inline constexpr Qv_Slot_Key NO_INHERIT = 2;  // a part not held in a slot, not given to instances
inline constexpr Qv_Slot_Key OWNER = 10;      // the owner of an object; never set directly
inline constexpr Qv_Slot_Key PROTOTYPE = 11;  // the prototype of an object
inline constexpr Qv_Slot_Key SOURCE_OF_COPY = 12;  // on a copy: the object it was copied from

// The first key that Qv_Register_Slot_Name hands out.
inline constexpr Qv_Slot_Key Qv_FIRST_DYNAMIC_SLOT_KEY = 30000;

// Registers a fixed key under a name, once per key, before any object uses
// it. The name is kept, not copied (start-ups pass string literals). A name
// that is already registered stops the program with "Slot Name, <name>, has
// been overwritten."; otherwise a key that already has a name stops it with
// "Slot Key, <key printed as by Qv_Print_Slot_Key>, has already been used.".
void Qv_Register_Slot_Key(Qv_Slot_Key key, const char* name);

// The key of a registered name. A new name gets the next dynamic key (30000,
// 30001, ... in order of registration) and is copied, so the caller's text
// need not outlive the call. Once key 65535 has been handed out, a further new
// name stops the program.
Qv_Slot_Key Qv_Register_Slot_Name(const char* name);

// The key registered under the name, or 0 (NO_SLOT) when there is none.
Qv_Slot_Key Qv_Find_Slot_Key(const char* name);

// The name of the key, or null. Should a key carry two names, the answer is
// the one met first walking the name table's buckets from the first, and each
// chain from its head.
const char* Qv_Find_Slot_Name(Qv_Slot_Key key);

// Writes "<", the key's name or "unnamed", "[", the key in decimal and "]>":
// key 10 prints as <OWNER[10]> once OWNER is registered.
void Qv_Print_Slot_Key(std::ostream& stream, Qv_Slot_Key key);

// Registers the text handler of slot-key values (type id Qv_SLOT_KEY_ID): such
// a value prints as its key's name (nothing for an unnamed key), is named by
// it, and parses from a registered name (an unknown name gives Qv_No_Value).
// Runs during static initialisation; calling it again changes nothing.
void Qv_Register_Slot_Key_Support();
