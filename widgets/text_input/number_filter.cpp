/*
 * Turns the text of a number input widget into a number, or into a message saying why it is
 * refused. The registered method passes the edited text to qv_read_number_input, which parses it
 * and holds the result against the widget's two ends. That reading writes no slot; the registered
 * method sets VALUE only after acceptance, so a refused text leaves the old number in place.
 */
#include "widgets/text_input/number_filter.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/shapes/shape_support.h"
#include "interactors/core/interactor_slot_keys.h"
#include "values_objects/values/shared_string.h"
#include "widgets/dialogs/dialog_calls.h"
#include "widgets/foundation/widget_slot_keys.h"

namespace {

constexpr int create_or_set = Qv_Set_May_Create | Qv_Set_May_Exist;
constexpr const char* not_a_number = "Value must be a number.";
constexpr const char* not_an_integer = "Value must be an integer (no '.' or 'e').";
constexpr std::size_t message_size = 250;

// A text as the number it reads as.
struct Parsed {
  enum Kind { none, integer, floating } kind = none;
  bool out_of_range = false;  // an integer beyond 32 bits
  std::int64_t integer_value = 0;
  float float_value = 0;
};

// The whole text must be used up, so "5x" stays of kind none. The empty text has no point or
// exponent and goes to strtoll, which stops at once on the terminator, giving the integer 0.
Parsed Parse(const char* text) {
  Parsed parsed;
  char* end = nullptr;
  errno = 0;
  if (std::strpbrk(text, ".eE") != nullptr) {
    const double number = std::strtod(text, &end);
    if (*end != '\0') return parsed;
    const float single = static_cast<float>(number);
    // 1e39 fits a double but not a float, and 1e999 overflows strtod itself; both end up infinite
    // here and stay of kind none.
    if (!std::isfinite(single)) return parsed;
    parsed.kind = Parsed::floating;
    parsed.float_value = single;
    return parsed;
  }
  const long long number = std::strtoll(text, &end, 10);
  if (*end != '\0') return parsed;
  parsed.kind = Parsed::integer;
  // The number stays 64 bits wide for this test: 4294967301 is 2^32 + 5 and would pass for 5 if
  // cut to 32 bits first. For texts beyond 64 bits strtoll returns its limit and sets ERANGE,
  // hence the cleared errno above.
  parsed.out_of_range = errno == ERANGE || number < INT32_MIN || number > INT32_MAX;
  parsed.integer_value = number;
  return parsed;
}

bool Is_Integer_Type(Qv_ID_Tag type) { return type == Qv_INT_ID || type == Qv_LONG_ID; }
bool Is_Float_Type(Qv_ID_Tag type) { return type == Qv_FLOAT_ID || type == Qv_DOUBLE_ID; }

// The format must match the types passed: %ld for long, %f for double. A message longer than the
// buffer is cut off by snprintf.
std::string Range_Message(const char* format, auto low, auto high) {
  char buffer[message_size];
  std::snprintf(buffer, sizeof buffer, format, low, high);
  return buffer;
}

Qv_Number_Input_Reading Rejected(std::string message) { return {false, Qv_Value(), std::move(message)}; }

Qv_Value Value_Of(const Parsed& parsed) {
  if (parsed.kind == Parsed::floating) return Qv_Value(parsed.float_value);
  return Qv_Value(static_cast<long>(parsed.integer_value));
}

float As_Float(const Parsed& parsed) {
  return parsed.kind == Parsed::floating ? parsed.float_value : static_cast<float>(parsed.integer_value);
}

int filter_number_input(Qv_Object text, Qv_Object interactor) {
  const Qv_Object widget = interactor.Get_Owner_Object();
  const Qv_String string(text.Get(TEXT));
  const char* characters = string.Text() != nullptr ? string.Text() : "";
  const Qv_Number_Input_Reading reading = qv_read_number_input(widget, characters);
  if (!reading.accepted) {
    if (widget.Get(USE_ERROR_DIALOG, Qv_Get_Errors_As_Values).Is_Nonzero()) {
      Qv_Object_Beep(Qv_Screen);
      Qv_Display_Alert_Text(Qv_String(reading.message.c_str()), Qv_CENTER_DIALOG, Qv_CENTER_DIALOG, true);
    } else {
      Qv_Object_Beep(widget);
    }
    return 1;
  }
  widget.Set(VALUE, reading.value, create_or_set);
  // This call does not depend on whether the 0 just written differs from the earlier VALUE.
  if (characters[0] == '\0') widget.Note_Changed(VALUE);
  return 0;
}

}  // namespace

Qv_Number_Input_Reading qv_read_number_input(const Qv_Object& widget, const char* text) {
  const Parsed parsed = Parse(text);
  const Qv_Value& low = widget.Get(VALUE_1);
  const Qv_Value& high = widget.Get(VALUE_2);
  const Qv_ID_Tag type = low.Type();
  const bool no_range = type == Qv_NO_VALUE_ID && high.Type() == Qv_NO_VALUE_ID;
  // A single end that is set also lands here, since the types then differ. Two strings agree in
  // type but are neither integer nor float.
  if (!no_range && (type != high.Type() || (!Is_Integer_Type(type) && !Is_Float_Type(type)))) {
    std::cerr << "** Quarvel_Error: " << "Qv_VALUE_1 and Qv_VALUE_2 of " << widget
              << " must be int, long, float, double, or Qv_No_Value,  and the same type, but they are " << low
              << " and " << high << std::endl;
    Qv_Abort_On_Object(widget, VALUE_1);
  }
  // An integer beyond 32 bits counts as no number only without a range; with one it gets the range
  // message below.
  if (parsed.kind == Parsed::none || (no_range && parsed.out_of_range)) return Rejected(not_a_number);
  if (no_range) return {true, Value_Of(parsed), {}};
  if (Is_Integer_Type(type)) {
    if (parsed.kind != Parsed::integer) return Rejected(not_an_integer);
    const long low_end = static_cast<long>(low);
    const long high_end = static_cast<long>(high);
    if (parsed.out_of_range || parsed.integer_value < low_end || parsed.integer_value > high_end) {
      return Rejected(Range_Message("Value must be between %ld and %ld", low_end, high_end));
    }
    return {true, Value_Of(parsed), {}};
  }
  const double low_end = static_cast<double>(low);
  const double high_end = static_cast<double>(high);
  // The float serves the comparison only. "2" between 0.5 and 2.5 is compared as 2.0 but returned
  // as the long 2.
  const float number = As_Float(parsed);
  if (parsed.out_of_range || number < low_end || number > high_end) {
    return Rejected(Range_Message("Value must be between %f and %f", low_end, high_end));
  }
  return {true, Value_Of(parsed), {}};
}

Qv_Registered_Method<Qv_Text_Check_Legal_Method_Type> Qv_Number_Input_Filter_Method(filter_number_input,
                                                                                    "Qv_Number_Input_Filter_Method");
