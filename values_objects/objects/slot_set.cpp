// Setting slots: the value set, the slot set (the one place where a set
// takes effect) and putting constraints into slots.
#include <iostream>

#include "values_objects/constraints/constraint.h"
#include "values_objects/objects/object_data.h"

using namespace qv_objects;

namespace {

// Compares what the caller allows with what was found. With Qv_Set_May_Create alone, a present
// slot is reported; with Qv_Set_May_Exist alone, an absent one is.
void Check_Presence(Qv_Object_Data* object, Qv_Slot_Key key, bool absent, int flags) {
  if (absent) {
    if ((flags & Qv_Set_May_Create) == 0) {
      Qv_Report_Slot_Error("Set called on slot which is not there.  Use Add instead", Qv_Object(object), key);
    }
  } else if ((flags & Qv_Set_May_Exist) == 0) {
    Qv_Report_Slot_Error("Add called on slot which is already there.  Use Set instead", Qv_Object(object), key);
  }
}

void Refuse_Owner(Qv_Object_Data* object, Qv_Slot_Key key) {
  if (key == OWNER) {
    Qv_Report_Slot_Error("Cannot set Qv_OWNER slot directly; use Add_Part or Set_Part", Qv_Object(object), key);
  }
}

// Takes the part out of its owner's part slot; the caller destroys it after
// the slot has its new content.
Qv_Object Detach_Part_Of_Slot(Qv_Slot_Record* part_slot) {
  Qv_Object part(part_slot->value);
  Detach_Part(Data_Of(part));
  return part;
}

// A record of the object's own that no constraint, dependant, instance or
// part bookkeeping watches, holding a value: a set of it only stores the
// value, queues its change demons and tells the hook. The guards set and
// cleared around every flush and draw take this path.
bool Is_Plain(const Qv_Slot_Record* record) {
  // Type checks and change demons are not among the conditions, because Plain_Set handles both
  // itself. A missing value is excluded since such a slot counts as absent and must pass
  // Check_Presence.
  constexpr std::uint16_t watched = Qv_Slot_Propagate | Qv_Slot_Inherited | Qv_Slot_Invalid | Qv_Slot_Validating |
                                    Qv_Slot_Part | Qv_Slot_Read_Only;
  return (record->flags & watched) == 0 && record->constraints == nullptr && record->dependants == nullptr &&
         record->value.Type() != Qv_MISSING_SLOT_ERROR_ID;
}

// A set stores no error value (Value_Set refuses them): it leaves the
// record's Qv_Slot_Slow_Read as it is.
void Plain_Set(Qv_Slot_Record* record, const Qv_Value& value) {
  // An equal value is neither checked nor stored and queues no demons, but the hook is still
  // called.
  if (value != record->value) {
    if (record->type_check != 0) Type_Check(record, value);
    Queue_Change_Demons(record);
    record->value = value;
  }
  Call_Hook(record, Qv_Slot_Was_Set);
}

}  // namespace

// Chooses the record that a set writes to: the object's own, a STATIC one of a prototype, or a
// fresh one that takes its settings from the nearest record. All but the plain case end in
// Slot_Set.
void qv_objects::Value_Set(Qv_Object_Data* object, Qv_Slot_Key key, const Qv_Value& value, int flags) {
  hook_reason = Qv_Slot_Was_Set;
  Refuse_Owner(object, key);
  Qv_Slot_Record* own = Own_Record(object, key);
  if (own != nullptr && (flags & Qv_Set_May_Exist) != 0 && Is_Plain(own) && value.Is_Not_Error()) [[likely]] {
    Plain_Set(own, value);
    return;
  }
  Qv_Slot_Record* record = own != nullptr ? own : Nearest_Record(object, key);
  // A prototype's LOCAL record does not count for this object, and neither does a record that
  // holds the missing value. For both, a set without Qv_Set_May_Create is reported.
  bool absent = record == nullptr || Is_Missing(record->value) || (own == nullptr && record->rule == LOCAL);
  Check_Presence(object, key, absent, flags);
  if (!value.Is_Not_Error()) {
    std::cerr << "** Trying to set the error value: " << value << " into a slot.\n";
    Qv_Report_Slot_Error("", Qv_Object(object), key);
  }
  // A part slot is not overwritten in place. The part is detached, a fresh record takes the value,
  // and the old part is destroyed last.
  if (own != nullptr && (own->flags & Qv_Slot_Part) != 0) {
    Qv_Object old_part = Detach_Part_Of_Slot(own);
    Qv_Slot_Record* fresh = New_Record(object, key);
    Append_Record(object, fresh);
    Slot_Set(fresh, value, flags);
    old_part.Destroy();
    return;
  }
  if (own != nullptr) {
    Slot_Set(own, value, flags);
    own->flags &= ~Qv_Slot_Inherited;
    return;
  }
  // The shared record is written, so the set changes the slot for the prototype and for the others
  // that see it.
  if (record != nullptr && record->rule == STATIC) {
    Slot_Set(record, value, flags);
    return;
  }
  Qv_Slot_Record* fresh = New_Record(object, key);
  if (record != nullptr && (record->flags & Qv_Slot_Part) == 0) {
    // The instances below would lose sight of the prototype's record behind the fresh one, so they
    // first get copies of its value.
    if (record->rule == COPY) {
      Give_Copies_To_Instances(object, *record);
      record->flags &= ~Qv_Slot_Propagate;
    }
    fresh->flags = (record->flags & Qv_Slot_Copied_Flags) | Qv_Slot_Propagate | Qv_Slot_Slow_Read;
    fresh->type_check = record->type_check;
    fresh->demon_bits = record->demon_bits;
    fresh->rule = record->rule;
  }
  // In the arrays before the set, so that code run by its notices finds this record and not the
  // prototype's.
  Append_Record(object, fresh);
  Slot_Set(fresh, value, flags);
  fresh->flags &= ~Qv_Slot_Inherited;
}

void qv_objects::Slot_Set(Qv_Slot_Record* record, const Qv_Value& value, int flags) {
  // Stands for this set as a constraint: it is the cause named in the notices, and the record's
  // constraints are asked whether it overrides them.
  Explicit_Set set(flags);
  if ((record->flags & Qv_Slot_Read_Only) != 0 && (flags & Qv_Set_Override_Read_Only) == 0) {
    Qv_Report_Slot_Error("** Slot is Read Only.", Qv_Slot(record));
  }
  if (record->constraints != nullptr) Remove_Overridden(record, &set);
  Stop_Inheriting(record);
  // An invalid slot counts as changed even for an equal value: setting 5 over an outdated 5 still
  // runs the type check and queues the change demons.
  bool changed = value != record->value || (record->flags & Qv_Slot_Invalid) != 0;
  if (changed) {
    record->flags |= Qv_Slot_Invalid;
    Type_Check(record, value);
  }
  // Instances and dependants are given both values, and the old one is read from the record, so
  // the new value is stored only afterwards.
  Propagate_Change(record, &set, record->value, value);
  Tell_Changed(record, &set, record->value, value);
  if (changed) Queue_Change_Demons(record);
  record->value = value;
  record->flags &= ~Qv_Slot_Invalid;
  Call_Hook(record, hook_reason);
}

// Puts a constraint into the object's own record, a shared STATIC one or a fresh one. The value is
// not computed here: the record is marked invalid and a later validation asks the constraint.
void qv_objects::Constraint_Set(Qv_Object_Data* object, Qv_Slot_Key key, Qv_Constraint* constraint,
                                int flags) {
  hook_reason = Qv_Slot_Was_Set;
  Refuse_Owner(object, key);
  Qv_Slot_Record* visible = Visible_Record(object, key);
  Check_Presence(object, key, visible == nullptr || Is_Missing(visible->value), flags);
  bool own = visible != nullptr && Own_Record(object, key) == visible;
  Qv_Slot_Record* record = nullptr;
  if (own && (visible->flags & Qv_Slot_Part) == 0) {
    record = visible;
  } else if (!own && visible != nullptr && visible->rule == STATIC) {
    record = visible;
  } else {
    if (own) {
      // The part that filled the slot is destroyed, and visible is cleared so that nothing below
      // reads its record.
      Detach_Part_Of_Slot(visible).Destroy();
      visible = nullptr;
    }
    record = New_Record(object, key);
    if (visible != nullptr) {
      record->demon_bits = visible->demon_bits;
      // The old value stays readable as the starting point, and the constraint's first result is
      // compared with it.
      record->value = visible->value;
      if (visible->rule == COPY) {
        record->flags = (visible->flags & Qv_Slot_Copied_Flags) | Qv_Slot_Slow_Read;
        record->rule = COPY;
      } else {
        record->flags = (visible->flags & Qv_Slot_Copied_Flags) | Qv_Slot_Propagate | Qv_Slot_Slow_Read;
        record->rule = INHERIT;
      }
    }
    Append_Record(object, record);
  }
  // Instances are served before the record gets the constraint: under INHERIT they are given the
  // constraint, under COPY a copy of the record as it was.
  if ((record->flags & Qv_Slot_Propagate) != 0) {
    if (record->rule == INHERIT) {
      Give_Constraint_To_Instances(object, record, constraint);
    } else if (record->rule == COPY) {
      Give_Copies_To_Instances(object, *record);
    }
  }
  // The constraint may hand back another one to be used in its place, or null to refuse, in which
  // case nothing is invalidated.
  if (Qv_Constraint* accepted = Add_Constraint(record, constraint)) Invalidate(record, accepted);
  Stop_Inheriting(record);
  Call_Hook(record, Qv_Slot_Was_Set);
}
