// The two-way registry that gives names to items with a stable address:
// wrapper data, registered procedures (method wrappers) and prototype objects.
// Items are registered by the address of their Qv_Tagged_Item base. The
// registry keeps the callers' name pointers, so a name must live as long as
// its registration.
#pragma once

// Pairs the item with the name in both directions; a null name is ignored.
// Earlier pairings are not cleaned up: an older name of the item still finds
// the item, and an item that had the name before still reports it.
void Qv_Register_Item_Name(const void* item, const char* name);

// The item's name, or null (also for a null item).
const char* Qv_Find_Item_Name(const void* item);

// The item registered under the name, or null (also for a null name).
void* Qv_Find_Named_Item(const char* name);

// Removes the item's name, and the name's entry when it still names the item.
void Qv_Unregister_Item(const void* item);

// The same two for an item that keeps its own name and answers it through
// its Name() (an object): only the name's entry is made and removed, so
// that registering a million objects fills one table, not two.
void Qv_Register_Self_Named_Item(const void* item, const char* name);
void Qv_Unregister_Self_Named_Item(const void* item, const char* name);
