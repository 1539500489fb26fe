/*
 * Keeps an object's demons and type checks in a reference-counted table that several set handles,
 * and so several objects, can share. Copying a handle shares the table and an install writes to it
 * in place, so every holder sees the change; Duplicate gives a table of its own. The object
 * accessors at the end hand out and replace these handles, the queue handle and the demon mask,
 * and stop the program on a null object.
 */
#include <string>

#include "values_objects/objects/demons.h"
#include "values_objects/objects/object_data.h"
#include "values_objects/support/fatal_error.h"

namespace {

// Removes the first entry of the bit; the last entry moves into its place.
void Remove_Bit(Qv_Slot_Demon_Entry* table, std::uint16_t& count, std::uint16_t bit) {
  // The order of the entries is not kept: removing the first of three puts the third in its place
  // and leaves a count of two.
  for (std::uint16_t i = 0; i < count; ++i) {
    if (table[i].bit == bit) {
      table[i] = table[--count];
      return;
    }
  }
}

void Append_Entry(Qv_Slot_Demon_Entry* table, std::uint16_t& count, const Qv_Slot_Demon_Entry& entry,
                  const char* table_name) {
  if (count == Qv_Demon_Set::Table_Size) {
    Qv_Fatal_Error(std::string("Install_Slot_Demon: the ") + table_name + " demon table already holds " +
                   std::to_string(Qv_Demon_Set::Table_Size) + " demons.");
  }
  table[count++] = entry;
}

}  // namespace

Qv_Demon_Set::Qv_Demon_Set() : data_(new Data) {
  // Bit 1 needs no marking here, because invalidation_demon_bits_ starts with it set.
  data_->invalidation[0] = {qv_objects::Validate_Slot_Demon, 0, 1};
  data_->invalidation_count = 1;
}

Qv_Demon_Set::Qv_Demon_Set(const Qv_Demon_Set& other) : data_(other.data_) { ++data_->reference_count; }

Qv_Demon_Set& Qv_Demon_Set::operator=(const Qv_Demon_Set& other) {
  // Counting the other table first keeps it alive when both handles already share it, as in
  // self-assignment; releasing first could delete it.
  ++other.data_->reference_count;
  Release();
  data_ = other.data_;
  return *this;
}

Qv_Demon_Set::~Qv_Demon_Set() { Release(); }

void Qv_Demon_Set::Release() {
  if (--data_->reference_count == 0) delete data_;
}

Qv_Demon_Set Qv_Demon_Set::Duplicate() const {
  Data* copy = new Data(*data_);
  // The member-wise copy also took over the old count, but the new table has just one holder.
  copy->reference_count = 1;
  return Qv_Demon_Set(copy);
}

Qv_Object_Demon Qv_Demon_Set::Object_Demon(Qv_Object_Demon_Kind kind) const { return data_->object_demons[kind]; }

void Qv_Demon_Set::Install_Object_Demon(Qv_Object_Demon_Kind kind, Qv_Object_Demon procedure) {
  data_->object_demons[kind] = procedure;
}

Qv_Part_Demon Qv_Demon_Set::Part_Demon(Qv_Part_Demon_Kind kind) const {
  return kind == Qv_Parts_Changed_Demon ? data_->parts_changed : data_->owner_changed;
}

void Qv_Demon_Set::Install_Part_Demon(Qv_Part_Demon_Kind kind, Qv_Part_Demon procedure) {
  (kind == Qv_Parts_Changed_Demon ? data_->parts_changed : data_->owner_changed) = procedure;
}

void Qv_Demon_Set::Install_Slot_Demon(std::uint16_t bit, Qv_Slot_Demon procedure, int flags) {
  if ((bit & Qv_Object_Data::Demons_Active_Bit) != 0) {
    Qv_Fatal_Error("Install_Slot_Demon: demon bit 0x8000 is reserved for the objects' active flag.");
  }
  // Removing before appending lets a bit be replaced in a full table: five entries become four,
  // then five again. With neither table flag set, the call only removes.
  Remove_Bit(data_->invalidation, data_->invalidation_count, bit);
  Remove_Bit(data_->change, data_->change_count, bit);
  Qv_Slot_Demon_Entry entry{procedure, static_cast<std::uint16_t>(flags & Qv_Demon_Once_Per_Object), bit};
  if ((flags & Qv_Demon_On_Change) != 0) {
    Append_Entry(data_->change, data_->change_count, entry, "change");
    // Bits are only ever added to this static mask, since other sets may still use them; a
    // leftover bit merely costs a needless look at a set.
    change_demon_bits_ |= bit;
  }
  if ((flags & Qv_Demon_On_Invalidation) != 0) {
    Append_Entry(data_->invalidation, data_->invalidation_count, entry, "invalidation");
    invalidation_demon_bits_ |= bit;
  }
}

void Qv_Demon_Set::Install_Type_Check(std::uint16_t index, Qv_Type_Check procedure) {
  if (index == 0) Qv_Fatal_Error("Install_Type_Check: type-check indices start at 1.");
  // Installing at index 3 in an empty table makes three entries, the first two null. A lower index
  // never shrinks it.
  if (data_->type_checks.size() < index) data_->type_checks.resize(index, nullptr);
  data_->type_checks[index - 1] = procedure;
}

Qv_Type_Check Qv_Demon_Set::Type_Check(std::uint16_t index) const {
  if (index == 0 || index > data_->type_checks.size()) return nullptr;
  return data_->type_checks[index - 1];
}

int Qv_Demon_Set::Type_Check_Count() const { return static_cast<int>(data_->type_checks.size()); }

// --- Object accessors ---------------------------------------------------------------

Qv_Demon_Set Qv_Object::Get_Demons() const {
  Qv_Object_Data* data = qv_objects::Data_Of(*this);
  if (data == nullptr) Qv_Fatal_Error("** Get_Demons called on a NULL object.");
  // The handle shares the object's table. To change one object alone, duplicate the set, install
  // there and pass it to Set_Demons.
  return data->demons;
}

void Qv_Object::Set_Demons(const Qv_Demon_Set& demons) const {
  Qv_Object_Data* data = qv_objects::Data_Of(*this);
  if (data == nullptr) Qv_Fatal_Error("** Set_Demons called on a NULL object.");
  qv_objects::End_Home_Stamps();
  data->demons = demons;
}

Qv_Demon_Queue Qv_Object::Get_Queue() const {
  Qv_Object_Data* data = qv_objects::Data_Of(*this);
  if (data == nullptr) Qv_Fatal_Error("** Get_Queue called on a NULL object.");
  return data->queue;
}

std::uint16_t Qv_Object::Get_Demon_Mask() const {
  Qv_Object_Data* data = qv_objects::Data_Of(*this);
  if (data == nullptr) Qv_Fatal_Error("** Get_Demon_Mask called on a NULL object.");
  return data->demon_mask;
}

void Qv_Object::Set_Demon_Mask(std::uint16_t mask) const {
  Qv_Object_Data* data = qv_objects::Data_Of(*this);
  if (data == nullptr) Qv_Fatal_Error("** Set_Demon_Mask called on a NULL object.");
  data->demon_mask = mask;
}
