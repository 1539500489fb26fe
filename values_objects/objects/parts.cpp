// Parts and owners: adding, replacing and removing parts, with their
// notices and part demons, and the destruction of objects.
#include <algorithm>
#include <iostream>
#include <iterator>
#include <optional>
#include <vector>

#include "values_objects/constraints/constraint_context.h"
#include "values_objects/objects/object_data.h"
#include "values_objects/support/fatal_error.h"
#include "values_objects/support/pool.h"

using namespace qv_objects;

namespace {

// Blocks the queue of an object for a scope, with the default context current.
class Demon_Scope {
 public:
  // The scope keeps its own Qv_Demon_Queue instead of the object pointer, so the unblock at the
  // end does not go through an object that a demon may have destroyed.
  explicit Demon_Scope(Qv_Object_Data* object) : queue_(object->queue), context_(Qv_Default_Context) {
    queue_.Block_Invoke();
  }
  // Runs before the members are destroyed, so the queue is unblocked while the default context
  // scope still stands.
  ~Demon_Scope() { queue_.Unblock_Invoke(); }
  Demon_Scope(const Demon_Scope&) = delete;
  Demon_Scope& operator=(const Demon_Scope&) = delete;

 private:
  Qv_Demon_Queue queue_;
  Qv_Context_Scope context_;
};

// A null old_object stands for an addition and a null new_object for a removal. An object whose
// demons are off gets no call, which keeps a destruction from calling the demons of objects it has
// already switched off.
void Call_Part_Demon(Qv_Object_Data* object, Qv_Part_Demon_Kind kind, Qv_Object_Data* old_object,
                     Qv_Object_Data* new_object) {
  if (!object->Demons_Active()) return;
  if (Qv_Part_Demon demon = object->demons.Part_Demon(kind)) {
    demon(Qv_Object(object), Qv_Object(old_object), Qv_Object(new_object));
  }
}

// Links the part completely before anything outside hears of it: demons and dependants find the
// owner, the part list and the slot already in place. The owner takes a reference to the part; the
// part takes none to its owner, so the two do not keep each other alive.
void Attach_Part(Qv_Object_Data* owner, Qv_Object_Data* part, Qv_Slot_Key key) {
  part->Add_Reference();
  Store_Uncounted(part->owner_record.value, owner);
  part->part_slot_record.object = owner;
  part->part_slot_record.key = key;
  Link_Part(owner, part);
  // A part added without a real key is found through the part list only.
  if (key != NO_SLOT && key != NO_INHERIT) Append_Record(owner, &part->part_slot_record);
  {
    // Ends before the notices below, so dependants are told with the queue unblocked again.
    Demon_Scope scope(owner);
    Call_Part_Demon(owner, Qv_Parts_Changed_Demon, nullptr, part);
    Call_Part_Demon(part, Qv_Owner_Changed_Demon, nullptr, owner);
  }
  Tell_Changed(&part->owner_record, nullptr, Null_Object_Value(), Qv_Object(owner));
  Tell_Changed(&part->part_slot_record, nullptr, Null_Object_Value(), Qv_Object(part));
}

// The callers come here before they change any link or slot.
[[noreturn]] void Already_Owned(const Qv_Object& part, const Qv_Object& owner, bool keyed) {
  Qv_Object current(Data_Of(part)->Owner());
  if (keyed) {
    std::cerr << "** Attempted to add object, " << part << ", to object, " << owner << ", when it already has owner, "
              << std::hex << reinterpret_cast<std::uintptr_t>(current.Data()) << std::dec << "." << std::endl;
  } else {
    std::cerr << "** Attempted to add object, " << part << ", to another owner " << owner << "." << std::endl
              << "** Object's owner is " << current << "." << std::endl;
  }
  Qv_Abort_On_Object(part, 0);
}

}  // namespace

// New instances go to the front, so a walk meets the newest first. The caller sees to the
// reference on the prototype.
void qv_objects::Link_Instance(Qv_Object_Data* prototype, Qv_Object_Data* instance) {
  instance->next_instance = prototype->first_instance;
  instance->previous_instance = nullptr;
  if (prototype->first_instance != nullptr) prototype->first_instance->previous_instance = instance;
  prototype->first_instance = instance;
}

void qv_objects::Unlink_Instance(Qv_Object_Data* prototype, Qv_Object_Data* instance) {
  // Destroy_Instances empties the list before the instances go.
  if (instance->previous_instance != nullptr) {
    instance->previous_instance->next_instance = instance->next_instance;
  } else if (prototype->first_instance == instance) {
    // Having no predecessor does not prove that the instance is the head: once Destroy_Instances
    // has cleared the links, this test keeps the prototype's empty list as it is.
    prototype->first_instance = instance->next_instance;
  }
  if (instance->next_instance != nullptr) instance->next_instance->previous_instance = instance->previous_instance;
  instance->next_instance = nullptr;
  instance->previous_instance = nullptr;
}

void qv_objects::Link_Part(Qv_Object_Data* owner, Qv_Object_Data* part) {
  part->next_part = owner->first_part;
  part->previous_part = nullptr;
  if (owner->first_part != nullptr) owner->first_part->previous_part = part;
  owner->first_part = part;
}

// With the list C, B, A, taking out B joins C and A. The links of the removed part are cleared, so
// unlinking it again changes nothing.
void qv_objects::Unlink_Part(Qv_Object_Data* owner, Qv_Object_Data* part) {
  if (part->previous_part != nullptr) {
    part->previous_part->next_part = part->next_part;
  } else if (owner->first_part == part) {
    owner->first_part = part->next_part;
  }
  if (part->next_part != nullptr) part->next_part->previous_part = part->previous_part;
  part->next_part = nullptr;
  part->previous_part = nullptr;
}

// Undoes Attach_Part, but tells the dependants before it calls the demons. An object without an
// owner returns at once, so Destroy and Destroy_Contents can both call this.
void qv_objects::Detach_Part(Qv_Object_Data* part) {
  Qv_Object_Data* owner = part->Owner();
  if (owner == nullptr) return;
  // The two handles keep owner and part alive through the notices and demons, which may drop other
  // references.
  Qv_Object keep_owner(owner);
  Qv_Object keep_part(part);
  Unlink_Part(owner, part);
  // The owner is cleared before any notice, so a demon that detaches the same part again finds
  // nothing to do.
  Store_Uncounted(part->owner_record.value, nullptr);
  part->part_slot_record.object = nullptr;
  part->part_slot_record.flags |= Qv_Slot_Slow_Read;
  if (part->Part_Key() != NO_SLOT) {
    part->part_slot_record.key = NO_SLOT;
    // A destroyed owner has already freed its slot array.
    if (!owner->Is_Destroyed()) Remove_From_Slot_Array(owner, &part->part_slot_record);
  }
  Tell_Changed(&part->owner_record, nullptr, keep_owner, Null_Object_Value());
  Tell_Changed(&part->part_slot_record, nullptr, keep_part, Null_Object_Value());
  {
    Demon_Scope scope(part);
    Call_Part_Demon(part, Qv_Owner_Changed_Demon, owner, nullptr);
    Call_Part_Demon(owner, Qv_Parts_Changed_Demon, part, nullptr);
  }
  part->Release_Reference();  // the owner's reference
}

void Qv_Object::Add_Part(const Qv_Object& part, bool inherit) const {
  Qv_Object_Data* owner = Data_Of(*this);
  if (owner == nullptr) Qv_Report_Object_Error("Add_Part called on a NULL object", *this, 0);
  if (!part.Valid()) return;
  if (Data_Of(part)->Owner() != nullptr) Already_Owned(part, *this, false);
  Attach_Part(owner, Data_Of(part), inherit ? NO_SLOT : NO_INHERIT);
}

void Qv_Object::Add_Part(Qv_Slot_Key key, const Qv_Object& part, int flags) const {
  Qv_Object_Data* owner = Data_Of(*this);
  if (owner == nullptr) Qv_Report_Slot_Error("Add_Part called on a NULL object", key);
  if (!part.Valid()) return;
  Qv_Slot_Record* visible = Visible_Record(owner, key);
  // The lookup includes prototypes, so an inherited value also counts as already there, unless
  // Qv_Set_May_Exist is given.
  if (visible != nullptr && !Is_Missing(visible->value) && (flags & Qv_Set_May_Exist) == 0) {
    if ((visible->flags & Qv_Slot_Part) != 0) {
      Qv_Report_Slot_Error("Add_Part called on part slot which is already there.  Use Set_Part instead",
                           Qv_Slot(visible));
    }
    Qv_Object holder(visible->object);
    std::cerr << "** Add_Part can only be called with slots that are not already in the object.  But Object "
              << holder << " already has slot ";
    Qv_Print_Slot_Key(std::cerr, key);
    std::cerr << ".\n";
    Qv_Abort_On_Object(holder, key);
  }
  // Tested before the old content is touched. A part that already sits under this key has an owner
  // too, so adding it again also stops here.
  if (Data_Of(part)->Owner() != nullptr) Already_Owned(part, *this, true);
  // The old content of the key leaves the slot array; an old part stays in
  // the part list until it is destroyed at the end.
  Qv_Object replaced;
  // Only an own record is cleared away; an inherited one stays with its prototype and is hidden by
  // the new part.
  if (Qv_Slot_Record* own = Own_Record(owner, key)) {
    if ((own->flags & Qv_Slot_Part) != 0) {
      replaced = Qv_Object(own->value);
      Tell_Invalidated(own, nullptr);
      Remove_From_Slot_Array(owner, own);
    } else {
      Remove_Slot(key);
    }
  }
  Attach_Part(owner, Data_Of(part), key);
  // The new part is attached first, so demons called by this destruction find the key filled
  // again. Without an old part the handle is empty and Destroy returns at once.
  replaced.Destroy();
}

void Qv_Object::Set_Part(Qv_Slot_Key key, const Qv_Object& part, int flags) const {
  Qv_Object_Data* owner = Data_Of(*this);
  if (owner == nullptr) Qv_Report_Slot_Error("Set_Part called on a NULL object", key);
  Qv_Slot_Record* visible = Visible_Record(owner, key);
  // A record that holds the missing-slot value counts as no slot, as it does in Add_Part.
  bool absent = visible == nullptr || Is_Missing(visible->value);
  if (absent && (flags & Qv_Set_May_Create) == 0) {
    Qv_Report_Slot_Error("Set_Part called on slot which is not there.  Use Add_Part instead", *this, key);
  }
  // An ordinary value is removed here, while an old part is left for Add_Part to replace and
  // destroy. Add_Part gets Qv_Set_May_Exist because the test for existence has been made above.
  if (!absent && (visible->flags & Qv_Slot_Part) == 0) Remove_Slot(key);
  Add_Part(key, part, Qv_Set_May_Exist);
}

void Qv_Object::Remove_Part(Qv_Slot_Key key) const {
  Qv_Object_Data* owner = Data_Of(*this);
  if (owner == nullptr) Qv_Fatal_Error("** Remove_Part called on a NULL object.");
  Qv_Slot_Record* record = Own_Record(owner, key);
  // Inherited part slots and ordinary values are left alone. The part is detached, not destroyed,
  // and lives on while a handle refers to it.
  if (record == nullptr || (record->flags & Qv_Slot_Part) == 0) return;
  Qv_Object part(record->value);
  Detach_Part(Data_Of(part));
}

void Qv_Object::Remove_Part(const Qv_Object& part) const {
  if (Qv_Object_Data* data = Data_Of(part)) Detach_Part(data);
}

// This object is the part here, not the owner: Remove_Part looks only at its argument and finds
// the owner there.
void Qv_Object::Detach_From_Owner() const { Remove_Part(*this); }

// --- Destruction -------------------------------------------------------------------

namespace {

// Does not test whether demons are active, because the callers have switched them off by now and
// decide from the state they saved before.
void Call_Destroy_Demon(Qv_Object_Data* object) {
  Demon_Scope scope(object);
  if (Qv_Object_Demon demon = object->demons.Object_Demon(Qv_Destroy_Demon)) demon(Qv_Object(object));
}

// Switches the demons of the object's parts off, owners before parts,
// calling the destroy demon of each part that was active.
void Deactivate_Parts(Qv_Object_Data* object) {
  for (Qv_Object_Data* part = object->first_part; part != nullptr; part = part->next_part) {
    // Read before the bit is cleared. When the part's own Destroy_Contents runs later it finds the
    // bit off, so the destroy demon is not called a second time.
    bool was_active = part->Demons_Active();
    End_Home_Stamps();
    part->queued_demon_bits &= static_cast<std::uint16_t>(~Qv_Object_Data::Demons_Active_Bit);
    part->queue.Delete_Object_Entries(part);
    if (was_active) Call_Destroy_Demon(part);
    Deactivate_Parts(part);
  }
}

// Takes the whole list apart before the first instance is destroyed, since each destruction
// unlinks its object and may run demons. The handles keep the instances alive until their turn.
void Destroy_Instances(Qv_Object_Data* object) {
  std::vector<Qv_Object> instances;
  for (Qv_Object_Data* instance = object->first_instance; instance != nullptr;) {
    Qv_Object_Data* next = instance->next_instance;
    instances.emplace_back(instance);
    instance->next_instance = nullptr;
    instance->previous_instance = nullptr;
    instance = next;
  }
  object->first_instance = nullptr;
  for (Qv_Object& instance : instances) instance.Destroy();
}

void Unlink_From_Prototype(Qv_Object_Data* object) {
  Qv_Object_Data* prototype = object->prototype;
  if (prototype == nullptr) return;
  Unlink_Instance(prototype, object);
  object->prototype = nullptr;
  // Remembered lookups may have passed through this object to its former prototype.
  Forget_Inherited_Lookups();
  // Comes last, as it may give up the final reference to the prototype.
  prototype->Release_Reference();
}

}  // namespace

// Switches demons off, detaches the object, destroys its parts, leaves the prototype and then
// frees the slots. The order matters: demons run while the parts and slots are still there, and
// dependants hear of lost values before the records go.
void qv_objects::Destroy_Contents(Qv_Object_Data* object) {
  if (object->Is_Destroyed()) Qv_Fatal_Error("** Object deleted twice");
  bool was_active = object->Demons_Active();
  End_Home_Stamps();
  object->queued_demon_bits &= static_cast<std::uint16_t>(~Qv_Object_Data::Demons_Active_Bit);
  Detach_Part(object);
  object->queue.Delete_Object_Entries(object);
  if (was_active) {
    // Runs what is left in the queue once this object's own entries are gone.
    object->queue.Invoke();
    Call_Destroy_Demon(object);
  }
  // Reaches parts of parts as well, so the destroy demons run before the first part is destroyed.
  Deactivate_Parts(object);
  std::vector<Qv_Object> parts;
  // Collected first, because destroying a part takes it out of this list.
  for (Qv_Object_Data* part = object->first_part; part != nullptr; part = part->next_part) parts.emplace_back(part);
  {
    // Many parts free their memory in address order at the end (their
    // handles, the last ones, go first), so that objects made afterwards
    // take it side by side.
    std::optional<Qv_Pool::Ordered_Frees> ordered;
    if (parts.size() >= Qv_Pool::Ordered_Frees_Objects) ordered.emplace();
    for (Qv_Object& part : parts) part.Destroy();
    parts.clear();
  }
  // Must come before the unlinking, which clears the prototype. The keyed parts have left the slot
  // array by now, so they are not counted.
  if (Qv_Object_Data* prototype = object->prototype) {
    prototype->instance_records = static_cast<std::uint32_t>(
        std::min<std::size_t>(object->slots.Count(), Qv_Object_Data::Instance_Records_Limit));
  }
  Unlink_From_Prototype(object);
  // From the freeing of the arrays on the object counts as destroyed: a
  // running formula's read of a record still linked takes every test.
  object->owner_record.flags |= Qv_Slot_Slow_Read;
  for (std::size_t i = 0; i < object->slots.Count(); ++i) {
    Qv_Slot_Record* record = object->slots[i];
    record->flags |= Qv_Slot_Slow_Read;
    // This record lies inside the part's own data, so it is neither reported nor freed here.
    if ((record->flags & Qv_Slot_Part) != 0) continue;
    if (!Is_Missing(record->value)) {
      // A copy, since the notices need the old value whatever happens to the record.
      Qv_Value lost = record->value;
      Propagate_Change(record, nullptr, lost, Missing_Slot_Error());
    }
  }
  // Free the records only after the walk: freeing tells constraints, which
  // must not see a half-emptied array.
  // A few records are kept on the stack, more in a vector.
  Qv_Slot_Record* few[8];
  std::vector<Qv_Slot_Record*> many;
  const std::size_t count = object->slots.Count();
  Qv_Slot_Record** records = few;
  // Eight records still fit in the array on the stack; a ninth moves them to the vector. The
  // pointers are copied because the slot array itself is freed next.
  if (count > std::size(few)) {
    many.assign(object->slots.begin(), object->slots.end());
    records = many.data();
  } else {
    std::copy(object->slots.begin(), object->slots.end(), few);
  }
  Free_Slot_Arrays(object);
  for (std::size_t i = 0; i < count; ++i) {
    if ((records[i]->flags & Qv_Slot_Part) == 0) Free_Record(records[i]);
  }
  // These two records are members of the object and not in the freed list, so their dependants are
  // removed separately.
  Remove_All_Dependants(&object->part_slot_record);
  Remove_All_Dependants(&object->owner_record);
}

// Destroys the contents even while other handles exist; those then refer to a destroyed object.
// With a count of 1 only this handle is left, and clearing it below gives up the last reference.
// Instances hold references to their prototype, so a count of 1 also means that there are none.
void Qv_Object::Destroy() {
  Qv_Object_Data* data = Data_Of(*this);
  if (data == nullptr) return;
  Detach_Part(data);
  if (data->Reference_Count() > 1) {
    Destroy_Instances(data);
    // Tested after the instances, whose demons may have destroyed this object meanwhile; an
    // earlier Destroy through another handle is caught here too.
    if (!data->Is_Destroyed()) Destroy_Contents(data);
  }
  *this = Qv_Object();
}
