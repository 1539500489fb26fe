// Validation of the slots that running constraints read: a formula's reads
// and a web's inputs. Only the constraint sources include this header.
#pragma once

#include "values_objects/objects/slot_record.h"

namespace qv_constraints {

// Validates a slot read by a running constraint; false when the record was
// freed meanwhile. A read of an invalid slot runs its constraint, whose
// reads validate theirs in turn: down a chain the validations nest once per
// link. They nest directly down to a fixed depth; below it a read first
// validates, from an explicit list, the invalid slots that the slot's
// constraint reads first (a formula's reads of its last run, a web's inputs
// reported invalid) and theirs in turn, deepest first and in order, as the
// nested runs would finish them, so that chains of any length fit on the
// stack.
bool Validate_Read(Qv_Slot_Record* slot);

}  // namespace qv_constraints
