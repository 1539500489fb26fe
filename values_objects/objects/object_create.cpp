// Making objects: instances (Create) and the two kinds of copy.
#include <algorithm>

#include "values_objects/constraints/constraint.h"
#include "values_objects/constraints/constraint_context.h"
#include "values_objects/objects/object_data.h"

using namespace qv_objects;

namespace {

// Blocks a queue for a scope, with the default context current.
class Quiet_Scope {
 public:
  explicit Quiet_Scope(const Qv_Demon_Queue& queue) : queue_(queue), context_(Qv_Default_Context) {
    queue_.Block_Invoke();
  }
  ~Quiet_Scope() { queue_.Unblock_Invoke(); }
  Quiet_Scope(const Quiet_Scope&) = delete;
  Quiet_Scope& operator=(const Quiet_Scope&) = delete;

 private:
  Qv_Demon_Queue queue_;
  Qv_Context_Scope context_;
};

// Puts a new part at the front of the owner's list; the owner takes over
// the part's one reference.
void Link_New_Part(Qv_Object_Data* owner, Qv_Object_Data* part, Qv_Slot_Key key) {
  part->part_slot_record.key = key;
  Link_Part(owner, part);
  Store_Uncounted(part->owner_record.value, owner);
  part->part_slot_record.object = owner;
  if (key != NO_SLOT) Append_Record(owner, &part->part_slot_record);
}

Qv_Object_Data* Instantiate(Qv_Object_Data* prototype, const char* name) {
  auto* object = new Qv_Object_Data(prototype, name);
  const auto copied = [prototype](const Qv_Slot_Record* record) {
    if ((record->flags & Qv_Slot_Part) != 0 || record->rule == LOCAL || record->rule == STATIC) return false;
    return record->constraints != nullptr || (record->demon_bits & prototype->demon_mask) != 0;
  };
  std::size_t copies = 0;
  for (const Qv_Slot_Record* record : prototype->slots) copies += copied(record) ? 1 : 0;
  // Room for the records the last destroyed instance came to hold as well.
  const std::size_t room = std::max<std::size_t>(copies, prototype->instance_records);
  object->slots.Reserve(room);
  object->slot_keys.Reserve(room);
  {
    Quiet_Scope quiet(prototype->queue);
    for (std::size_t i = 0; i < prototype->slots.Count(); ++i) {
      Qv_Slot_Record* record = prototype->slots[i];
      if ((record->flags & Qv_Slot_Part) != 0 || record->rule == LOCAL || record->rule == STATIC) continue;
      if (!copied(record)) {
        record->flags |= Qv_Slot_Propagate;  // the instance inherits it on demand
        continue;
      }
      Validate(record);
      Qv_Slot_Record* made = New_Record(object, record->key);
      made->value = record->value;
      made->type_check = record->type_check;
      made->demon_bits = record->demon_bits;
      made->flags = (record->flags & Qv_Slot_Copied_Flags) | Qv_Slot_Slow_Read;
      for (Qv_Constraint_Node* node = record->constraints; node != nullptr; node = node->next) {
        if (Qv_Constraint* instance = node->constraint->Create_Instance(Qv_Slot(record), Qv_Slot(made))) {
          Add_Constraint(made, instance);
        }
      }
      if (record->rule == INHERIT) {
        record->flags |= Qv_Slot_Propagate;
        made->flags |= Qv_Slot_Inherited | Qv_Slot_Invalid;
      } else {
        made->flags |= Qv_Slot_Invalid;
      }
      made->rule = record->rule;
      Append_Record(object, made);
    }
  }
  for (Qv_Object_Data* part = prototype->first_part; part != nullptr; part = part->next_part) {
    if (part->Part_Key() == NO_INHERIT) continue;
    Link_New_Part(object, Instantiate(part, nullptr), part->Part_Key());
  }
  return object;
}

Qv_Object_Data* Copy_Tree(Qv_Object_Data* original, const char* name, bool values_only) {
  Qv_Object_Data* copy =
      original->prototype != nullptr ? new Qv_Object_Data(original->prototype, name) : new Qv_Object_Data();
  if (original->prototype == nullptr && name != nullptr) copy->Rename(name);
  {
    Quiet_Scope quiet(original->queue);
    for (std::size_t i = 0; i < original->slots.Count(); ++i) {
      Qv_Slot_Record* record = original->slots[i];
      if ((record->flags & Qv_Slot_Part) != 0 || (!values_only && record->rule == LOCAL)) continue;
      Validate(record);
      Qv_Slot_Record* made = New_Record(copy, record->key);
      made->rule = record->rule;
      made->value = record->value;
      made->type_check = record->type_check;
      made->demon_bits = record->demon_bits;
      made->flags = (record->flags & ~Qv_Slot_Propagate) | Qv_Slot_Slow_Read;
      if (!values_only) {
        made->flags |= Qv_Slot_Invalid;
        for (Qv_Constraint_Node* node = record->constraints; node != nullptr; node = node->next) {
          if (Qv_Constraint* copied = node->constraint->Copy(Qv_Slot(record), Qv_Slot(made))) {
            Add_Constraint(made, copied);
          }
        }
      }
      Append_Record(copy, made);
    }
  }
  for (Qv_Object_Data* part = original->first_part; part != nullptr; part = part->next_part) {
    if (part->Part_Key() == NO_INHERIT) continue;
    Qv_Object_Data* part_copy = Copy_Tree(part, nullptr, values_only);
    Link_New_Part(copy, part_copy, part->Part_Key());
    Tell_Changed(&part_copy->owner_record, nullptr, Null_Object_Value(), Qv_Object(copy));
  }
  Value_Set(copy, SOURCE_OF_COPY, Qv_Object(original), Qv_Set_May_Create | Qv_Set_May_Exist);
  return copy;
}

// Calls the create or copy demon of each part (depth first) and then of the object.
void Call_Object_Demons(Qv_Object_Data* object, Qv_Object_Demon_Kind kind) {
  for (Qv_Object_Data* part = object->first_part; part != nullptr; part = part->next_part) {
    Call_Object_Demons(part, kind);
  }
  if (!object->Demons_Active()) return;
  if (Qv_Object_Demon demon = object->demons.Object_Demon(kind)) demon(Qv_Object(object));
}

void Settle(Qv_Object_Data* object) {
  for (std::size_t i = 0; i < object->slots.Count(); ++i) Validate(object->slots[i]);
  for (Qv_Object_Data* part = object->first_part; part != nullptr; part = part->next_part) {
    Settle(part);
    Tell_Changed(&part->part_slot_record, nullptr, Null_Object_Value(), Qv_Object(part));
  }
  Tell_Changed(&object->owner_record, nullptr, Null_Object_Value(), object->owner_record.value);
}

void Send_Slot_Events(Qv_Object_Data* object) {
  Tell_Slot_Event(&object->owner_record, false);
  for (Qv_Object_Data* part = object->first_part; part != nullptr; part = part->next_part) {
    Tell_Slot_Event(&part->part_slot_record, false);
    Send_Slot_Events(part);
  }
}

Qv_Object Finish(Qv_Object_Data* made, Qv_Object_Demon_Kind kind, bool settle) {
  Qv_Object object = Qv_Object::Adopt(made);
  Quiet_Scope quiet(made->queue);
  Call_Object_Demons(made, kind);
  if (settle) Settle(made);
  Send_Slot_Events(made);
  return object;
}

}  // namespace

Qv_Object Qv_Object::Create(const char* name) const {
  Qv_Object_Data* prototype = Data_Of(*this);
  if (prototype == nullptr) Qv_Report_Object_Error("** Create called on a NULL object.", *this, 0);
  return Finish(Instantiate(prototype, name), Qv_Create_Demon, true);
}

Qv_Object Qv_Object::Copy(const char* name) const {
  Qv_Object_Data* original = Data_Of(*this);
  if (original == nullptr) return Qv_Root_Object;
  Run_Queue(original);
  return Finish(Copy_Tree(original, name, false), Qv_Copy_Demon, true);
}

Qv_Object Qv_Object::Copy_Values(const char* name) const {
  Qv_Object_Data* original = Data_Of(*this);
  if (original == nullptr) return Qv_Root_Object;
  Run_Queue(original);
  return Finish(Copy_Tree(original, name, true), Qv_Copy_Demon, false);
}
