/*
 * Walks the instances of a prototype, the parts of an owner and the slots seen from an object. The
 * first two follow links kept in the object data, so a list changed during a walk changes what the
 * next step finds. The slot walk holds an object and an index and climbs the prototype chain.
 */
#include "values_objects/objects/object_data.h"

using namespace qv_objects;

namespace {

bool Ended(const Qv_Object& object) { return !object.Valid(); }

}  // namespace

void Qv_Instance_Iterator::Move_First() {
  started_ = true;
  Qv_Object_Data* prototype = Data_Of(prototype_);
  current_ = Qv_Object(prototype != nullptr ? prototype->first_instance : nullptr);
}

void Qv_Instance_Iterator::Move_Next() {
  if (!started_) return Move_First();
  Qv_Object_Data* current = Data_Of(current_);
  current_ = Qv_Object(current != nullptr ? current->next_instance : nullptr);
}

bool Qv_Instance_Iterator::Past_End() const { return Ended(current_); }

int Qv_Part_Iterator::Length() const {
  int length = 0;
  if (Qv_Object_Data* owner = Data_Of(owner_)) {
    for (Qv_Object_Data* part = owner->first_part; part != nullptr; part = part->next_part) ++length;
  }
  return length;
}

void Qv_Part_Iterator::Move_First() {
  started_ = true;
  Qv_Object_Data* owner = Data_Of(owner_);
  current_ = Qv_Object(owner != nullptr ? owner->first_part : nullptr);
}

void Qv_Part_Iterator::Move_Next() {
  if (!started_) return Move_First();
  Qv_Object_Data* current = Data_Of(current_);
  current_ = Qv_Object(current != nullptr ? current->next_part : nullptr);
}

bool Qv_Part_Iterator::Past_End() const { return Ended(current_); }

void Qv_Slot_Iterator::Move_First() {
  walked_ = object_.Valid() ? object_ : Qv_Object();
  index_ = 0;
  Advance_To_Visible();
}

void Qv_Slot_Iterator::Move_Next() {
  if (walked_.Data() == nullptr) return;
  ++index_;
  Advance_To_Visible();
}

void Qv_Slot_Iterator::Advance_To_Visible() {
  const Qv_Object_Data* object = Data_Of(object_);
  while (Qv_Object_Data* walked = Data_Of(walked_)) {
    if (index_ >= walked->slots.Count()) {
      walked_ = Qv_Object(walked->prototype);
      index_ = 0;
      continue;
    }
    // A record counts only where a lookup from the starting object finds it. With A on the object,
    // and A and an inheritable B on its prototype, the walk gives the object's A, passes over the
    // prototype's A and gives B.
    const Qv_Slot_Record* visible = Visible_Record(object, walked->slots[index_]->key);
    if (visible != nullptr && visible->object == walked) return;
    ++index_;
  }
}

Qv_Slot_Key Qv_Slot_Iterator::Get() const { return Data_Of(walked_)->slots[index_]->key; }
