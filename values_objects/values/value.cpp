/*
 * Builds, converts, compares and prints values that pair a type id with one machine word.
 * Constructors encode numbers, characters and pointers into the word, or put doubles and strings
 * in counted data and keep a pointer to it; As_Int32, As_Float and As_Double undo the encoding,
 * chosen by the id. The counted bit of the id decides whether copying and destroying a value touch
 * a reference count. Checked conversions stop the program on an id they do not accept, while
 * equality and Is_Nonzero give an answer instead. Equality follows the left operand's type, so
 * swapping the operands can change the result.
 */
#include "values_objects/values/value.h"

#include <bit>
#include <cmath>
#include <iostream>
#include <limits>
#include <optional>
#include <utility>

#include "values_objects/support/copy_string.h"
#include "values_objects/support/fatal_error.h"
#include "values_objects/values/double_data.h"
#include "values_objects/values/method_wrapper.h"
#include "values_objects/values/shared_string.h"
#include "values_objects/values/type_handler.h"
#include "values_objects/values/type_names.h"
#include "values_objects/values/wrapper.h"

namespace {

// Going through uint32_t keeps the upper half of a 64-bit payload zero: -1 is stored as
// 0xFFFFFFFF, not sign-extended. Payloads of equal numbers are therefore equal words, and As_Int32
// gets the sign back.
uintptr_t Number_Payload(int32_t number) { return static_cast<uint32_t>(number); }

uintptr_t Pointer_Payload(const void* pointer) { return reinterpret_cast<uintptr_t>(pointer); }

// A long is 32 bits wide: a number is truncated toward zero, and what does
// not fit (and NaN) reads as INT32_MIN.
int32_t To_Long(double number) {
  // Written as a negated range test because each comparison with NaN is false, which sends NaN
  // into this branch. The upper bound is exclusive: 2147483647.9 still truncates to 2147483647,
  // while 2147483648.0 gives INT32_MIN.
  if (!(number >= -2147483648.0 && number < 2147483648.0)) {
    return std::numeric_limits<int32_t>::min();
  }
  return static_cast<int32_t>(number);
}

int32_t To_Long(long number) {
  // Matters where long has 64 bits; with a 32-bit long neither test can be true.
  if (number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<int32_t>::max()) {
    return std::numeric_limits<int32_t>::min();
  }
  return static_cast<int32_t>(number);
}

// The data a wrapper, double or string payload points to.
const Qv_Wrapper* Data_Of(uintptr_t payload) { return reinterpret_cast<const Qv_Wrapper*>(payload); }

// Ids whose payload is counted data compared by the data's own equality.
bool Holds_Data(Qv_ID_Tag id) {
  return id == Qv_DOUBLE_ID || id == Qv_STRING_ID || Qv_Is_Wrapper_ID(id);
}

bool Is_Integer(Qv_ID_Tag id) { return id == Qv_INT_ID || id == Qv_LONG_ID; }

}  // namespace

// constinit guarantees that both constants are ready before any dynamic initialiser runs, so
// start-up code elsewhere may copy them.
constinit const Qv_Value Qv_No_Value;
constinit const Qv_Value Qv_Zero_Value = Qv_Value::Empty(Qv_ZERO_ID);

Qv_Value::Qv_Value(long number) : type_(Qv_LONG_ID), payload_(Number_Payload(To_Long(number))) {}

Qv_Value::Qv_Value(bool truth) : type_(Qv_BOOL_ID), payload_(truth ? 1 : 0) {}

// Stores the bit pattern, not a converted number: 1.0f becomes 0x3F800000. Since -0.0f becomes
// 0x80000000, a test for zero has to decode the float first and cannot look at the payload.
Qv_Value::Qv_Value(float number)
    : type_(Qv_FLOAT_ID), payload_(std::bit_cast<uint32_t>(number)) {}

// The unsigned step stops a negative char from being sign-extended, so the character 0xE9 is
// stored as 0xE9 and equal characters have equal payloads.
Qv_Value::Qv_Value(char character)
    : type_(Qv_CHAR_ID), payload_(static_cast<unsigned char>(character)) {}

Qv_Value::Qv_Value(void* pointer) : type_(Qv_VOID_POINTER_ID), payload_(Pointer_Payload(pointer)) {}

Qv_Value::Qv_Value(Qv_Generic_Procedure* procedure)
    : type_(Qv_PROCEDURE_ID), payload_(reinterpret_cast<uintptr_t>(procedure)) {}

// The new data's first reference passes to the value through the wrapper constructor, which also
// asks the data for its id.
Qv_Value::Qv_Value(double number) : Qv_Value(static_cast<Qv_Wrapper*>(new Qv_Double(number))) {}

Qv_Value::Qv_Value(const char* text) : type_(Qv_STRING_ID) {
  // The payload keeps its default of 0, so the value has the string id but no data.
  if (text == nullptr) return;
  // The cast to Qv_Wrapper* comes before the pointer is turned into a number, because Data_Of and
  // the reference counting read the payload back as exactly that type. The data owns the copied
  // text.
  payload_ = Pointer_Payload(static_cast<Qv_Wrapper*>(new Qv_String_Data(Qv_Copy_String(text))));
}

// The reference added here belongs to the new value, whose destructor gives it back.
Qv_Value::Qv_Value(const Qv_String& string)
    : type_(Qv_STRING_ID), payload_(Pointer_Payload(Qv_Handle_Add_Ref(string))) {}

// A null pointer has no wrapper to ask for an id, so the bare class id stands in and the value
// still belongs to the method class.
Qv_Value::Qv_Value(const Qv_Method_Wrapper* method)
    : type_(method != nullptr ? method->Type_ID() : Qv_METHOD_CLASS),
      payload_(Pointer_Payload(method)) {}

Qv_Value Qv_Value::Of_Enum(Qv_ID_Tag id, int32_t number) {
  return Qv_Value(id, Number_Payload(number));
}

Qv_Value Qv_Value::Of_Pointer(Qv_ID_Tag id, void* pointer) {
  // With a counted id the value's destructor would call Release_Reference on a plain pointer, so
  // such ids stop the program here, after a message naming the type.
  if (Qv_Is_Counted_ID(id)) {
    std::cerr << "** Qv_Value::Of_Pointer: the counted type ";
    Qv_Print_Type_Name(std::cerr, id);
    std::cerr << " needs a wrapper." << std::endl;
    Qv_Fatal_Error();
  }
  return Qv_Value(id, Pointer_Payload(pointer));
}

void Qv_Value::Clear() { Set_Empty(Qv_NO_VALUE_ID); }

void Qv_Value::Set_Empty(Qv_ID_Tag id) {
  // The old content moves into the local and is released by its destructor on return. By then this
  // value already holds the new id and payload 0, so code run by that release finds it in a
  // consistent state.
  Qv_Value empty = Empty(id);
  Swap(empty);
}

// Needs a counted id and a non-zero payload; neither is tested here. The copy constructor tests
// both before this call, and the destructor does so before Release.
void Qv_Value::Add_Reference() { reinterpret_cast<Qv_Wrapper*>(payload_)->Add_Reference(); }

void Qv_Value::Release() { reinterpret_cast<Qv_Wrapper*>(payload_)->Release_Reference(); }

// Conversions ---------------------------------------------------------------

namespace {

int32_t As_Int32(uintptr_t payload) { return static_cast<int32_t>(static_cast<uint32_t>(payload)); }

float As_Float(uintptr_t payload) { return std::bit_cast<float>(static_cast<uint32_t>(payload)); }

double As_Double(uintptr_t payload) {
  return static_cast<const Qv_Double*>(Data_Of(payload))->Number();
}

// Whether a bool value reads as the number 0 or 1.
enum class Truth_Values { Count, Refused };

// The number a zero, int, long, float or double value holds, for the
// conversions to long, float and double; nothing for other values and for a
// double without data. Every int and float is exact as a double, so each
// conversion rounds once, from the double.
std::optional<double> Number_Held(Qv_ID_Tag type, uintptr_t payload, Truth_Values truths) {
  switch (type) {
    case Qv_ZERO_ID:
      return 0.0;
    case Qv_BOOL_ID:
      // The conversion to long counts true as 1, while those to float and double pass Refused and
      // so stop the program on a bool.
      if (truths == Truth_Values::Refused) return std::nullopt;
      return As_Int32(payload);
    case Qv_INT_ID:
    case Qv_LONG_ID:
      return As_Int32(payload);
    case Qv_FLOAT_ID:
      return As_Float(payload);
    case Qv_DOUBLE_ID:
      // A double without data has no number to give and leaves the switch for the empty result,
      // which the callers treat as a failed conversion.
      if (payload != 0) return As_Double(payload);
      break;
  }
  return std::nullopt;
}

}  // namespace

// Declared noreturn, which is why the conversions can end in a call to it without returning a
// value; it relies on Qv_Fatal_Error not coming back.
void Qv_Value::Conversion_Failed(const char* target) const {
  std::cerr << "** Stored value of Qv_Value is not of " << target << " type." << std::endl;
  std::cerr << "** It contains a value of type ";
  Qv_Print_Type_Name(std::cerr, type_);
  std::cerr << "." << std::endl;
  Qv_Fatal_Error();
}

// Accepts zero, int, long and bool only. Floats and doubles are refused here although the
// conversion to long truncates them: a value holding 2.7f gives 2 as a long but stops the program
// as an int.
int Qv_Value::Other_To_Int() const {
  if (type_ == Qv_ZERO_ID) return 0;
  if (Is_Integer(type_) || type_ == Qv_BOOL_ID) return As_Int32(payload_);
  Conversion_Failed("int");
}

Qv_Value::operator long() const {
  if (const std::optional<double> number = Number_Held(type_, payload_, Truth_Values::Count)) {
    return To_Long(*number);
  }
  Conversion_Failed("long");
}

Qv_Value::operator float() const {
  if (const std::optional<double> number = Number_Held(type_, payload_, Truth_Values::Refused)) {
    return static_cast<float>(*number);
  }
  Conversion_Failed("float");
}

Qv_Value::operator double() const {
  if (const std::optional<double> number = Number_Held(type_, payload_, Truth_Values::Refused)) return *number;
  Conversion_Failed("double");
}

Qv_Value::operator char() const {
  if (type_ == Qv_ZERO_ID) return 0;
  if (type_ == Qv_CHAR_ID) return static_cast<char>(payload_);
  Conversion_Failed("char");
}

Qv_Value::operator bool() const {
  // Tested before the switch, because the default branch would otherwise read these ids as false
  // or true from their payload.
  if (type_ == Qv_NO_VALUE_ID || Qv_Is_Error_ID(type_)) Conversion_Failed("bool");
  switch (type_) {
    case Qv_ZERO_ID:
      return false;
    case Qv_FLOAT_ID:
      // Decoded before the test so that -0.0f, whose payload is not 0, reads as false.
      return As_Float(payload_) != 0.0f;
    case Qv_DOUBLE_ID:
      return payload_ != 0 && As_Double(payload_) != 0.0;
    default:
      // For pointers and counted data this asks only whether something is held, so a string with
      // an empty text is true and a null one false.
      return payload_ != 0;
  }
}

Qv_Value::operator Qv_Wrapper*() const {
  if (Holds_Data(type_)) {
    auto* data = const_cast<Qv_Wrapper*>(Data_Of(payload_));
    // The caller must release this reference. Null data is passed on as null with nothing to
    // count.
    if (data != nullptr && Qv_Is_Counted_ID(type_)) data->Add_Reference();
    return data;
  }
  switch (type_) {
    case Qv_ZERO_ID:
      return nullptr;
    case Qv_INT_ID:
    case Qv_LONG_ID:
    case Qv_BOOL_ID:
    case Qv_VOID_POINTER_ID:
    case Qv_PROCEDURE_ID:
      // A zero of these types stands for a null pointer; any other number or pointer leaves the
      // switch and fails.
      if (payload_ == 0) return nullptr;
      break;
  }
  Conversion_Failed("Qv_Wrapper*");
}

Qv_Value::operator Qv_Method_Wrapper*() const {
  // Method wrappers are not counted, so the pointer is handed out without a reference and there is
  // nothing to release.
  if (Qv_Is_Method_ID(type_)) return reinterpret_cast<Qv_Method_Wrapper*>(payload_);
  switch (type_) {
    case Qv_ZERO_ID:
      return nullptr;
    case Qv_INT_ID:
    case Qv_LONG_ID:
    case Qv_VOID_POINTER_ID:
    case Qv_PROCEDURE_ID:
      if (payload_ == 0) return nullptr;
      break;
  }
  Conversion_Failed("Qv_Method_Wrapper*");
}

Qv_Value::operator void*() const { return reinterpret_cast<void*>(payload_); }

// Comparison ----------------------------------------------------------------

namespace {

// The truth of the right operand of a bool comparison; false where a bool is
// never equal to it.
bool Truth_For_Bool_Comparison(const Qv_Value& b, bool& truth) {
  const Qv_ID_Tag id = b.Type();
  const uintptr_t payload = b.Payload();
  switch (id) {
    case Qv_INT_ID:
    case Qv_LONG_ID:
    case Qv_VOID_POINTER_ID:
    case Qv_PROCEDURE_ID:
    case Qv_BOOL_ID:
    case Qv_CHAR_ID:
    case Qv_STRING_ID:
      truth = payload != 0;
      return true;
    case Qv_FLOAT_ID:
      truth = As_Float(payload) != 0.0f;
      return true;
    case Qv_DOUBLE_ID:
      truth = payload != 0 && As_Double(payload) != 0.0;
      return true;
  }
  const Qv_ID_Tag id_class = Qv_ID_Class(id);
  if (id_class == Qv_WRAPPER_CLASS || id_class == Qv_METHOD_CLASS || id_class == Qv_ENUM_CLASS ||
      id_class == Qv_ERROR_CLASS) {
    truth = payload != 0;
    return true;
  }
  // The no value and the zero value end here, so a bool on the left equals neither of them, not
  // even when it is false.
  return false;
}

bool Is_Zero_Number_Or_Pointer(const Qv_Value& b) {
  return (Is_Integer(b.Type()) || b.Type() == Qv_VOID_POINTER_ID) && b.Payload() == 0;
}

}  // namespace

// Each case lists what its left type accepts on the right, which makes the operator asymmetric:
// true == 5 compares truths and holds, while 5 == true is false because the int case does not
// accept a bool. It is not the opposite of operator!= either, which treats different ids as
// unequal: an int 1 and a long 1 satisfy both operators.
bool Qv_Value::operator==(const Qv_Value& b) const {
  const Qv_ID_Tag b_type = b.type_;
  switch (type_) {
    case Qv_NO_VALUE_ID:
    case Qv_ZERO_ID:
      return b_type == type_;
    case Qv_INT_ID:
    case Qv_LONG_ID: {
      const int32_t n = As_Int32(payload_);
      if (Is_Integer(b_type)) return As_Int32(b.payload_) == n;
      // The int is rounded to float first, so 16777217 equals 16777216.0f. Against a double the
      // comparison is exact and the same two numbers differ.
      if (b_type == Qv_FLOAT_ID) return As_Float(b.payload_) == static_cast<float>(n);
      if (b_type == Qv_DOUBLE_ID) return b.payload_ != 0 && As_Double(b.payload_) == n;
      return false;
    }
    case Qv_BOOL_ID: {
      bool truth = false;
      return Truth_For_Bool_Comparison(b, truth) && truth == (payload_ != 0);
    }
    case Qv_FLOAT_ID: {
      const float x = As_Float(payload_);
      if (Is_Integer(b_type)) return static_cast<float>(As_Int32(b.payload_)) == x;
      if (b_type == Qv_FLOAT_ID) return As_Float(b.payload_) == x;
      if (b_type == Qv_DOUBLE_ID) return b.payload_ != 0 && As_Double(b.payload_) == x;
      return false;
    }
    case Qv_CHAR_ID:
      return b_type == Qv_CHAR_ID && b.payload_ == payload_;
    case Qv_VOID_POINTER_ID:
      // Compares the words whatever the right type is, so a null pointer equals an int 0 and also
      // the no value.
      return b.payload_ == payload_;
    case Qv_PROCEDURE_ID:
      if (b_type == Qv_PROCEDURE_ID) return b.payload_ == payload_;
      return payload_ == 0 && b.payload_ == 0 &&
             (Is_Integer(b_type) || b_type == Qv_VOID_POINTER_ID || Qv_Is_Method_ID(b_type));
  }
  if (Holds_Data(type_)) {
    if (Holds_Data(b_type)) {
      // Shared data, and two null payloads even of different ids, are equal without a call. Past
      // this line both pointers are tested, since Equals needs an object on each side.
      if (b.payload_ == payload_) return true;
      return payload_ != 0 && b.payload_ != 0 && Data_Of(b.payload_)->Equals(*Data_Of(payload_));
    }
    return payload_ == 0 && Is_Zero_Number_Or_Pointer(b);
  }
  switch (Qv_ID_Class(type_)) {
    case Qv_METHOD_CLASS:
      if (Qv_Is_Method_ID(b_type)) return b.payload_ == payload_;
      return payload_ == 0 && b.payload_ == 0 &&
             (Is_Integer(b_type) || b_type == Qv_VOID_POINTER_ID || b_type == Qv_PROCEDURE_ID);
    case Qv_ENUM_CLASS:
      // The right type is not looked at: an enum value 2 equals an int 2, but with the int on the
      // left the result is false.
      return b.payload_ == payload_;
    case Qv_ERROR_CLASS:
      // Errors are told apart by id alone; the payload plays no part.
      return b_type == type_;
  }
  return false;
}

// Called with two values of the same counted id. Equals runs only for two different non-null
// pointers; otherwise the last line decides, giving false for shared data or two nulls and true
// when just one side is null.
bool Qv_Value::Counted_Differs_From(const Qv_Value& b) const {
  if (Qv_Is_Error_ID(type_)) return false;
  if (payload_ != 0 && b.payload_ != 0 && payload_ != b.payload_) {
    return !Counted_Data()->Equals(*b.Counted_Data());
  }
  return payload_ != b.payload_;
}

bool Qv_Value::operator==(const Qv_Wrapper* wrapper) const {
  if (Holds_Data(type_)) {
    const Qv_Wrapper* data = Data_Of(payload_);
    if (data == wrapper) return true;
    return data != nullptr && wrapper != nullptr && data->Equals(*wrapper);
  }
  // Lets a zero int, long or void pointer equal a null wrapper, matching the null rule that
  // operator== applies to two values.
  return Is_Zero_Number_Or_Pointer(*this) && wrapper == nullptr;
}

bool Qv_Value::operator!=(const Qv_Wrapper* wrapper) const { return !(*this == wrapper); }

// These overloads wrap the argument in a temporary value, so this value stays the left operand and
// its type still picks the rule.
bool Qv_Value::operator==(int number) const { return *this == Qv_Value(number); }
bool Qv_Value::operator==(bool truth) const { return *this == Qv_Value(truth); }
bool Qv_Value::operator==(float number) const { return *this == Qv_Value(number); }
bool Qv_Value::operator==(char character) const { return *this == Qv_Value(character); }
bool Qv_Value::operator==(void* pointer) const { return *this == Qv_Value(pointer); }

bool Qv_Value::operator==(Qv_Generic_Procedure* procedure) const {
  return *this == Qv_Value(procedure);
}

bool Qv_Value::operator==(const Qv_Method_Wrapper* method) const {
  return *this == Qv_Value(method);
}

// Tests ---------------------------------------------------------------------

bool Qv_Value::Is_Nonzero() const {
  // Unlike the conversion to bool, this never stops the program: the no value and error values
  // simply give false, so it can be asked of a value that may be an absent result.
  switch (type_) {
    case Qv_NO_VALUE_ID:
    case Qv_ZERO_ID:
      return false;
    case Qv_INT_ID:
    case Qv_LONG_ID:
    case Qv_VOID_POINTER_ID:
    case Qv_PROCEDURE_ID:
    case Qv_BOOL_ID:
    case Qv_CHAR_ID:
    case Qv_STRING_ID:
      return payload_ != 0;
    case Qv_FLOAT_ID:
      return As_Float(payload_) != 0.0f;
    case Qv_DOUBLE_ID:
      return payload_ != 0 && As_Double(payload_) != 0.0;
  }
  switch (Qv_ID_Class(type_)) {
    case Qv_WRAPPER_CLASS:
    case Qv_METHOD_CLASS:
    case Qv_ENUM_CLASS:
      return payload_ != 0;
  }
  return false;
}

bool Qv_Value::Has_Value() const { return type_ != Qv_NO_VALUE_ID && !Qv_Is_Error_ID(type_); }

bool Qv_Value::Is_Not_Error() const { return !Qv_Is_Error_ID(type_); }

// Printing ------------------------------------------------------------------

void Qv_Value::Print(std::ostream& stream) const {
  // The class is settled first, since wrapper, method and enum ids are open-ended; only simple ids
  // go on to the second switch, where each has its own form.
  switch (Qv_ID_Class(type_)) {
    case Qv_WRAPPER_CLASS:
    case Qv_METHOD_CLASS:
      if (payload_ == 0) {
        stream << "(NULL)";
      } else if (Qv_Is_Method_ID(type_)) {
        // The payload was made from a Qv_Method_Wrapper pointer, so it is cast back to that type
        // and not to Qv_Wrapper.
        reinterpret_cast<const Qv_Method_Wrapper*>(payload_)->Print(stream);
      } else {
        Data_Of(payload_)->Print(stream);
      }
      return;
    case Qv_ENUM_CLASS:
      // The names of an enum live in its registered handler; without one the value is written in
      // raw form.
      Qv_Print_Typed_Value(stream, type_, payload_);
      return;
    case Qv_SIMPLE_CLASS:
      break;
    default:
      Qv_Print_Raw_Payload(stream, payload_, type_);
      return;
  }
  switch (type_) {
    case Qv_NO_VALUE_ID:
      stream << "NONE (No value)";
      return;
    case Qv_ZERO_ID:
      stream << "ZERO VALUE";
      return;
    case Qv_INT_ID:
    case Qv_LONG_ID:
    case Qv_BOOL_ID:
      stream << As_Int32(payload_);
      return;
    case Qv_FLOAT_ID:
      stream << static_cast<double>(As_Float(payload_));
      return;
    case Qv_CHAR_ID:
      // The cast selects the character output; the bare payload would be written as a number.
      stream << static_cast<char>(payload_);
      return;
    case Qv_VOID_POINTER_ID:
      stream << "(void*) " << std::hex << payload_ << std::dec;
      return;
    case Qv_PROCEDURE_ID:
      stream << std::hex << payload_ << std::dec;
      return;
    case Qv_DOUBLE_ID:
    case Qv_STRING_ID:
      if (payload_ == 0) {
        stream << "(NULL)";
      } else {
        Data_Of(payload_)->Print(stream);
      }
      return;
  }
  // Reached by a simple id that has no case above, and it ends the program, so a new simple type
  // needs its own case before its values are printed.
  std::cerr << "** This value cannot be printed, type = ";
  Qv_Print_Type_Name(std::cerr, type_);
  std::cerr << "." << std::endl;
  Qv_Fatal_Error();
}

std::ostream& operator<<(std::ostream& stream, const Qv_Value& value) {
  value.Print(stream);
  return stream;
}
