// Handles: the one shape of every handle class (a pointer to counted data),
// the helpers that serve all of them alike, and the checked operations of a
// handle class whose data has one type id.
#pragma once

#include "values_objects/values/id_tag.h"
#include "values_objects/values/value.h"
#include "values_objects/values/wrapper.h"

// Holds one reference to its data, or no data.
class Qv_Handle {
 public:
  Qv_Wrapper* Data() const { return data_; }

 protected:
  constexpr Qv_Handle() = default;
  // Takes over the caller's reference to the data (null for none) with the
  // handle's one store: a handle made of a value starts so.
  constexpr explicit Qv_Handle(Qv_Wrapper* data) : data_(data) {}
  ~Qv_Handle() = default;

 private:
  friend void Qv_Handle_Copy(Qv_Handle& destination, const Qv_Handle& source);
  friend void Qv_Handle_Adopt(Qv_Handle& handle, Qv_Wrapper* data);
  friend void Qv_Handle_Init_Null(Qv_Handle& handle);
  friend void Qv_Handle_Release(Qv_Handle& handle);

  Qv_Wrapper* data_ = nullptr;  // the shared data, or null
};

// These are inline: every handle copy, assignment and release goes through them.
// Copy construction: the same data, count + 1.
inline void Qv_Handle_Copy(Qv_Handle& destination, const Qv_Handle& source) {
  destination.data_ = source.data_;
  if (destination.data_ != nullptr) destination.data_->Add_Reference();
}
// Releases the old data and stores the given data without raising its count.
inline void Qv_Handle_Adopt(Qv_Handle& handle, Qv_Wrapper* data) {
  Qv_Wrapper* old_data = handle.data_;
  handle.data_ = data;
  if (old_data != nullptr) old_data->Release_Reference();
}
// Forgets the data without releasing it.
inline void Qv_Handle_Init_Null(Qv_Handle& handle) { handle.data_ = nullptr; }
inline bool Qv_Handle_Equal(const Qv_Handle& a, const Qv_Handle& b) { return a.Data() == b.Data(); }
inline bool Qv_Handle_Not_Equal(const Qv_Handle& a, const Qv_Handle& b) { return a.Data() != b.Data(); }
// The data with its count raised, to hand a reference to a Qv_Value.
inline Qv_Wrapper* Qv_Handle_Add_Ref(const Qv_Handle& handle) {
  Qv_Wrapper* data = handle.Data();
  if (data != nullptr) data->Add_Reference();
  return data;
}
// Takes the source's data (count + 1), then releases the destination's old
// data, so self-assignment is safe.
inline void Qv_Handle_Assign(Qv_Handle& destination, const Qv_Handle& source) {
  Qv_Handle_Adopt(destination, Qv_Handle_Add_Ref(source));
}
inline bool Qv_Handle_Is_Set(const Qv_Handle& handle) { return handle.Data() != nullptr; }
// Count - 1, destroyed at 0, the handle left without data. Data whose count
// is already 0 stops with "** Tried to delete a <type name> twice.".
void Qv_Handle_Release(Qv_Handle& handle);

// The checked operations of a handle class whose data has the type id:
// setting from a value whose payload is neither null nor of that id writes
// "** Tried to set a <class> with a non <class> wrapper: " and the value, then
// stops; otherwise the handle shares the value's data (taken before the old
// data is released).
void Qv_Handle_Set_From_Value(Qv_Handle& handle, const Qv_Value& value, Qv_ID_Tag class_id,
                              const char* class_name);
// The same, taking over the value's reference: a value with data is left as
// the no value, one with a null payload as it is.
void Qv_Handle_Take_From_Value(Qv_Handle& handle, Qv_Value&& value, Qv_ID_Tag class_id,
                               const char* class_name);
// Release by the destructor: data whose count is already 0 stops with
// "** Tried to delete a <class> twice.".
void Qv_Handle_Release_Checked(Qv_Handle& handle, const char* class_name);

// A handle class over data of one wrapper type. Traits supplies
//   static Qv_ID_Tag Type_ID();               the data's type id
//   static constexpr const char* Class_Name;  the name used in its messages
template <typename Data_Type, typename Traits>
class Qv_Typed_Handle : public Qv_Handle {
 public:
  Qv_Typed_Handle() = default;
  // Takes over the caller's reference to the data.
  explicit Qv_Typed_Handle(Data_Type* data) { Qv_Handle_Adopt(*this, data); }
  Qv_Typed_Handle(const Qv_Typed_Handle& other) : Qv_Handle() { Qv_Handle_Copy(*this, other); }
  Qv_Typed_Handle(const Qv_Value& value) { *this = value; }
  ~Qv_Typed_Handle() { Qv_Handle_Release_Checked(*this, Traits::Class_Name); }

  Qv_Typed_Handle& operator=(const Qv_Typed_Handle& other) {
    Qv_Handle_Assign(*this, other);
    return *this;
  }
  Qv_Typed_Handle& operator=(const Qv_Value& value) {
    Qv_Handle_Set_From_Value(*this, value, Traits::Type_ID(), Traits::Class_Name);
    return *this;
  }

  Data_Type* Get_Data() const { return static_cast<Data_Type*>(Data()); }

  // A value sharing the data (id 0xA000 for a handle without data).
  operator Qv_Value() const { return Qv_Value(Qv_Handle_Add_Ref(*this)); }
};
