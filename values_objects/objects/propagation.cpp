// Passing changes of a slot down to the instances that inherit it, and
// giving instances copies or constraints of a prototype's slot.
#include "values_objects/constraints/constraint.h"
#include "values_objects/objects/object_data.h"

using namespace qv_objects;

namespace {

// Adds the passed-down mark to the hook reason for a scope.
class Passing_Down {
 public:
  // Keeps the whole old value, because passes nest: an inner guard restores a reason that already
  // has the mark, and only the outermost one takes it off again.
  Passing_Down() : saved_(hook_reason) { hook_reason |= Qv_Slot_Passed_Down; }
  ~Passing_Down() { hook_reason = saved_; }
  Passing_Down(const Passing_Down&) = delete;
  Passing_Down& operator=(const Passing_Down&) = delete;

 private:
  int saved_;
};

// Walks the direct instances of the object for the key. For an instance
// with an inherited record, reach(record) does the work and the walk goes
// on below it when the record propagates; an instance without a record
// passes the walk on. Returns true when no instance inherits.
template <typename Reach>
bool Walk_Inheriting(Qv_Object_Data* object, Qv_Slot_Key key, const Reach& reach) {
  bool none_inherits = true;
  for (Qv_Object_Data* instance = object->first_instance; instance != nullptr;
       instance = instance->next_instance) {
    Qv_Slot_Record* record = Own_Record(instance, key);
    // A record without the inherited flag stops the walk for its whole branch, since instances
    // below it take their value from there.
    if (record != nullptr && (record->flags & Qv_Slot_Inherited) == 0) continue;
    none_inherits = false;
    if (record == nullptr) {
      // The nested result is dropped, so an instance without a record counts as inheriting even if
      // nothing below it does. That errs towards keeping the caller's propagate flag.
      Walk_Inheriting(instance, key, reach);
      continue;
    }
    reach(record);
  }
  return none_inherits;
}

}  // namespace

// With a change from 3 to 5, an inherited record gets 5 while an instance with its own 7 is
// skipped. If each direct instance has such a record of its own, the result is true and
// Propagate_Change stops further walks.
bool qv_objects::Pass_Change_Down(Qv_Object_Data* object, Qv_Slot_Key key, Qv_Constraint* cause,
                                  const Qv_Value& old_value, const Qv_Value& new_value) {
  Passing_Down passing;
  return Walk_Inheriting(object, key, [&](Qv_Slot_Record* record) {
    Tell_Changed(record, cause, old_value, new_value);
    Propagate_Change(record, cause, old_value, new_value);
    Queue_Change_Demons(record);
    // Stored only after dependants were told and deeper instances updated, so during those steps
    // this record still holds its previous value. The hook comes last and sees the new one.
    record->value = new_value;
    Note_Stored_Value(record);
    Call_Hook(record, hook_reason);
  });
}

bool qv_objects::Pass_In_Place_Down(Qv_Object_Data* object, Qv_Slot_Key key, Qv_Constraint* cause) {
  Passing_Down passing;
  return Walk_Inheriting(object, key, [&](Qv_Slot_Record* record) {
    Tell_Changed_In_Place(record, cause);
    Propagate_In_Place(record, cause);
    Queue_Change_Demons(record);
    Call_Hook(record, hook_reason);
  });
}

// Replaces the value silently: no dependants, demons or hook, hence no Passing_Down guard. The
// propagate flag of the starting record is left to the caller, who learns from the result whether
// it can go.
bool qv_objects::Pass_Unshare_Down(Qv_Object_Data* object, Qv_Slot_Key key, const Qv_Value& new_value) {
  return Walk_Inheriting(object, key, [&](Qv_Slot_Record* record) {
    record->value = new_value;
    if ((record->flags & Qv_Slot_Propagate) != 0 && record->object != nullptr &&
        Pass_Unshare_Down(record->object, key, new_value)) {
      record->flags &= ~Qv_Slot_Propagate;
    }
  });
}

void qv_objects::Propagate_Change(Qv_Slot_Record* record, Qv_Constraint* cause, const Qv_Value& old_value,
                                  const Qv_Value& new_value) {
  if ((record->flags & Qv_Slot_Propagate) == 0 || record->object == nullptr) return;
  if (Pass_Change_Down(record->object, record->key, cause, old_value, new_value)) {
    // Without the flag, later changes return at the test above instead of walking the instances
    // again.
    record->flags &= ~Qv_Slot_Propagate;
  }
}

void qv_objects::Propagate_In_Place(Qv_Slot_Record* record, Qv_Constraint* cause) {
  if ((record->flags & Qv_Slot_Propagate) == 0 || record->object == nullptr) return;
  if (Pass_In_Place_Down(record->object, record->key, cause)) record->flags &= ~Qv_Slot_Propagate;
}

void qv_objects::Give_Copies_To_Instances(Qv_Object_Data* object, const Qv_Slot_Record& source) {
  for (Qv_Object_Data* instance = object->first_instance; instance != nullptr;
       instance = instance->next_instance) {
    // Any record the instance already has wins, inherited or not.
    if (Own_Record(instance, source.key) != nullptr) continue;
    Qv_Slot_Record* copy = New_Record(instance, source.key);
    copy->value = source.value;
    // Leaves out the inherited flag, so Walk_Inheriting later skips the copy and it keeps its
    // value. Source flags 0x46 become 0x441: read-only is kept, inherited and invalid are dropped,
    // propagate and slow-read are added.
    copy->flags = (source.flags & Qv_Slot_Copied_Flags) | Qv_Slot_Propagate | Qv_Slot_Slow_Read;
    copy->type_check = source.type_check;
    copy->demon_bits = source.demon_bits;
    copy->rule = COPY;
    Append_Record(instance, copy);
  }
}

void qv_objects::Give_Constraint_To_Instances(Qv_Object_Data* object, Qv_Slot_Record* record,
                                              Qv_Constraint* constraint) {
  Passing_Down passing;
  for (Qv_Object_Data* instance = object->first_instance; instance != nullptr;
       instance = instance->next_instance) {
    Qv_Slot_Record* own = Own_Record(instance, record->key);
    if (own == nullptr) {
      own = New_Record(instance, record->key);
      own->value = record->value;
      own->demon_bits = record->demon_bits;
      own->type_check = record->type_check;
      own->flags =
          (record->flags & Qv_Slot_Copied_Flags) | Qv_Slot_Propagate | Qv_Slot_Inherited | Qv_Slot_Slow_Read;
      own->rule = INHERIT;
      Append_Record(instance, own);
    }
    if ((own->flags & Qv_Slot_Inherited) == 0) continue;
    Qv_Constraint* made = constraint->Create_Instance(Qv_Slot(record), Qv_Slot(own));
    if (made == nullptr) continue;
    if ((own->flags & Qv_Slot_Propagate) != 0 && own->rule == INHERIT) {
      // The instance's own new constraint, not the prototype's, is the model for the next level,
      // and deeper levels are finished before it is added here.
      Give_Constraint_To_Instances(instance, own, made);
    } else if (own->rule == COPY) {
      // Under the COPY rule the next level receives plain values and no constraint.
      Give_Copies_To_Instances(instance, *own);
    }
    // Add_Constraint may return null, and then nothing is invalidated.
    if (Qv_Constraint* accepted = Add_Constraint(own, made)) Invalidate(own, accepted);
  }
}
