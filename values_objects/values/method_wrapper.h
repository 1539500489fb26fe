// Registered procedures and the typed holders through which they are called.
//
// A method type is a traits struct:
//   struct Qv_Object_Method_Type {
//     using Procedure = void(Qv_Object&);        // the procedure's own type
//     static constexpr const char* Name = "Qv_Object_Method";
//     static inline Qv_ID_Tag ID = 0;            // set by Qv_Register_Method_Type
//   };
//   using Qv_Object_Method = Qv_Method_Handle<Qv_Object_Method_Type>;
// A procedure is registered once, as a static object built before main:
//   Qv_Registered_Method<Qv_Object_Method_Type> quit_method_wrapper(quit_method, "quit_method");
//   Qv_Object_Method Qv_Quit_Method(&quit_method_wrapper);
// and a holder made from a slot's value checks the type id before any call.
#pragma once

#include <iosfwd>
#include <iostream>
#include <utility>

#include "values_objects/support/fatal_error.h"
#include "values_objects/values/type_names.h"
#include "values_objects/values/value.h"
#include "values_objects/values/wrapper.h"

// A static registered procedure with its method type id and its name. The id
// is read through a reference each time, so the wrapper may be built before
// its method type gets its id.
class Qv_Method_Wrapper : public Qv_Tagged_Item {
 public:
  // Registers the name for the wrapper in the item-name registry.
  Qv_Method_Wrapper(const Qv_ID_Tag& type_id, Qv_Generic_Procedure* procedure, const char* name);
  Qv_Method_Wrapper(const Qv_Method_Wrapper&) = delete;

  Qv_ID_Tag Type_ID() const override { return *type_id_; }
  Qv_Generic_Procedure* Procedure() const { return procedure_; }

  // Writes the registered name, or the raw form of the procedure pointer with
  // the method type id.
  void Print(std::ostream& stream) const override;

  // The method wrapper registered under the name as a value of its method type
  // (not counted), or Qv_No_Value.
  Qv_Value Value_From_Name(const char* name) const;

 private:
  Qv_Generic_Procedure* procedure_;  // the registered procedure, in generic form
  const Qv_ID_Tag* type_id_;         // the global holding the method type's id
};

// Gives a method type its id from the counter (method class) under its name.
template <typename Method_Type>
Qv_ID_Tag Qv_Register_Method_Type() {
  Method_Type::ID = Qv_Get_Unique_ID_Tag(Method_Type::Name, Qv_METHOD_CLASS);
  return Method_Type::ID;
}

// A method wrapper built from a procedure of the method type's own signature.
template <typename Method_Type>
class Qv_Registered_Method : public Qv_Method_Wrapper {
 public:
  Qv_Registered_Method(typename Method_Type::Procedure* procedure, const char* name)
      : Qv_Method_Wrapper(Method_Type::ID, reinterpret_cast<Qv_Generic_Procedure*>(procedure),
                          name) {}
};

// Stops with "** Invalid Method (with procedure ptr = 0) called.".
[[noreturn]] void Qv_Invalid_Method();

namespace qv_detail {

// The invalid-method procedure in the signature of one method type, so that a
// holder without a wrapper always has a procedure that can be called.
template <typename Procedure>
struct Invalid_Method;

template <typename Result, typename... Arguments>
struct Invalid_Method<Result(Arguments...)> {
  [[noreturn]] static Result Call(Arguments...) { Qv_Invalid_Method(); }
};

}  // namespace qv_detail

// A typed method holder: the method wrapper and its procedure in its own type.
// A holder without a wrapper holds the invalid-method procedure.
template <typename Method_Type>
class Qv_Method_Handle {
 public:
  using Procedure = typename Method_Type::Procedure;

  Qv_Method_Handle() = default;
  Qv_Method_Handle(const Qv_Method_Wrapper* wrapper) { Take(wrapper); }

  // The value must hold a method (or be null, ZERO or a zero number), and a
  // non-null method must be of this method type; otherwise the program stops.
  Qv_Method_Handle(const Qv_Value& value) { Take(Checked(value)); }
  Qv_Method_Handle& operator=(const Qv_Value& value) {
    Take(Checked(value));
    return *this;
  }

  // True exactly when the procedure is not the invalid-method procedure.
  bool Is_Valid() const { return procedure_ != &Invalid::Call; }

  Qv_Method_Wrapper* Get_Wrapper() const { return wrapper_; }
  Procedure* Get_Procedure() const { return procedure_; }

  template <typename... Arguments>
  decltype(auto) operator()(Arguments&&... arguments) const {
    return procedure_(std::forward<Arguments>(arguments)...);
  }

 private:
  using Invalid = qv_detail::Invalid_Method<Procedure>;

  void Take(const Qv_Method_Wrapper* wrapper) {
    wrapper_ = const_cast<Qv_Method_Wrapper*>(wrapper);
    procedure_ = wrapper != nullptr ? reinterpret_cast<Procedure*>(wrapper->Procedure())
                                    : &Invalid::Call;
  }

  static const Qv_Method_Wrapper* Checked(const Qv_Value& value) {
    const Qv_Method_Wrapper* wrapper = value;
    if (wrapper != nullptr && wrapper->Type_ID() != Method_Type::ID) {
      std::cerr << "** Tried to assign a " << Method_Type::Name << " method with a non "
                << Method_Type::Name << " wrapper: " << value << std::endl;
      Qv_Fatal_Error();
    }
    return wrapper;
  }

  Qv_Method_Wrapper* wrapper_ = nullptr;  // the registered procedure, or null
  Procedure* procedure_ = &Invalid::Call;  // the wrapper's procedure, or the invalid one
};
