// The four kinds of detail window a main inspector window opens about its
// object or its selected item: the object's prototypes and owners, the
// dependency tree of a selected constraint, the properties of the selected
// slot, and the constraints that use it. Each does nothing without the
// window, the selection or the constraint it needs.
#pragma once

#include "values_objects/objects/object.h"

// The deepest level of a dependency line whose slot's constraints are
// still shown; deeper chains end in a line of "...".
inline constexpr int Qv_Constraint_Tree_Depth_Limit = 6;

// Prototypes up to the root and owners up to the screen of the selected
// item's object, or of the shown object when nothing is selected.
void inspect_protos_and_owners(const Qv_Object& main_window);
// The tree of slots the selected constraint depends on, with their
// constraints in turn.
void inspect_constraints(const Qv_Object& main_window);
// Address, value type, holder, declared type, rule, read-only flag and
// demon bits of the selected slot.
void show_slot_properties(const Qv_Object& main_window);
// The constraints that depend on the selected slot.
void show_slot_uses(const Qv_Object& main_window);
