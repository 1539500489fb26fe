/*
 * Reads and writes the record bodies of plain values, lists and point lists. A saver writes the
 * type word through the context and then the body; the matching loader starts with the line end of
 * that word still unread. Number and word loaders skip it as white space, while the character
 * loader takes it explicitly. The list loader alone does not finish through Closed, since it hands
 * its items back to the context as records of their own.
 */
#include "values_objects/load_save/value_bodies.h"

#include <cstring>
#include <istream>
#include <ostream>
#include <string>

#include "values_objects/lists/point_list.h"
#include "values_objects/lists/value_list.h"
#include "values_objects/load_save/load_save_reading.h"
#include "values_objects/values/shared_string.h"

namespace {

// Reads the line end that closes a body; the value is the record's result.
Qv_Value Closed(std::istream& stream, const Qv_Value& value) {
  // Qv_No_Value is also the proper result of load_none, so a caller tells failure by the stream's
  // state alone, as load_list does.
  return Qv_Read_Line_End(stream) ? value : Qv_No_Value;
}

// None -------------------------------------------------------------------------

Qv_Value load_none(std::istream& stream, Qv_Load_Save_Context&) { return Closed(stream, Qv_No_Value); }

void save_none(std::ostream& stream, Qv_Load_Save_Context& context, const Qv_Value&) {
  context.Save_Type_Name(stream, "Qv_NONE");
  stream << '\n';
}

// Numbers ------------------------------------------------------------------------

Qv_Value load_int(std::istream& stream, Qv_Load_Save_Context&) {
  int32_t number = 0;
  // The read skips the line end of the type word as white space, which leaves only the one after
  // the number for Closed. For the record "Qv_INT\n10\n" the stream holds "\n10\n" at this point.
  if (!Qv_Read_Integer(stream, number)) return Qv_No_Value;
  return Closed(stream, Qv_Value(static_cast<int>(number)));
}

void save_int(std::ostream& stream, Qv_Load_Save_Context& context, const Qv_Value& value) {
  context.Save_Type_Name(stream, "Qv_INT");
  stream << static_cast<int>(value) << '\n';
}

Qv_Value load_long(std::istream& stream, Qv_Load_Save_Context&) {
  int32_t number = 0;
  if (!Qv_Read_Integer(stream, number)) return Qv_No_Value;
  return Closed(stream, Qv_Value(static_cast<long>(number)));
}

void save_long(std::ostream& stream, Qv_Load_Save_Context& context, const Qv_Value& value) {
  context.Save_Type_Name(stream, "Qv_LONG");
  stream << static_cast<long>(value) << '\n';
}

// The longest word a boolean body holds.
constexpr std::size_t Max_Bool_Word = 11;

Qv_Value load_bool(std::istream& stream, Qv_Load_Save_Context&) {
  std::string word;
  if (!Qv_Read_Word(stream, Max_Bool_Word, word)) return Qv_No_Value;
  // Only the exact word "true" gives true; "false" and other words of up to 11 characters give
  // false, and a longer one has already failed above.
  return Closed(stream, Qv_Value(word == "true"));
}

void save_bool(std::ostream& stream, Qv_Load_Save_Context& context, const Qv_Value& value) {
  context.Save_Type_Name(stream, "Qv_BOOL");
  stream << (static_cast<bool>(value) ? "true" : "false") << '\n';
}

Qv_Value load_float(std::istream& stream, Qv_Load_Save_Context&) {
  float number = 0;
  if (!Qv_Read_Float(stream, number)) return Qv_No_Value;
  return Closed(stream, Qv_Value(number));
}

void save_float(std::ostream& stream, Qv_Load_Save_Context& context, const Qv_Value& value) {
  context.Save_Type_Name(stream, "Qv_FLOAT");
  // The digits follow the stream's precision: with the default of 6, 0.1234567 is written as
  // 0.123457.
  stream << static_cast<float>(value) << '\n';
}

Qv_Value load_double(std::istream& stream, Qv_Load_Save_Context&) {
  double number = 0;
  if (!Qv_Read_Double(stream, number)) return Qv_No_Value;
  return Closed(stream, Qv_Value(number));
}

void save_double(std::ostream& stream, Qv_Load_Save_Context& context, const Qv_Value& value) {
  context.Save_Type_Name(stream, "Qv_DOUBLE");
  stream << static_cast<double>(value) << '\n';
}

// Characters and strings -----------------------------------------------------------

// The character is read raw, so that a saved blank, tab or line end reads back
// as itself.
Qv_Value load_char(std::istream& stream, Qv_Load_Save_Context&) {
  Qv_Line_End line_end = Qv_Line_End::Newline;
  char character = 0;
  // The order matters: the type word's line end has to be taken first, or it would be read as the
  // character itself. Its kind also tells how a saved '\n' looks: after a "\r\n", the text
  // "\r\n\r\n" is the character '\n' and its closing line end.
  if (!Qv_Read_Line_End(stream, &line_end) ||
      !Qv_Read_Raw_Character(stream, line_end == Qv_Line_End::Carriage_Return, character)) {
    return Qv_No_Value;
  }
  return Closed(stream, Qv_Value(character));
}

void save_char(std::ostream& stream, Qv_Load_Save_Context& context, const Qv_Value& value) {
  context.Save_Type_Name(stream, "Qv_CHAR");
  stream << static_cast<char>(value) << '\n';
}

// The text is read character by character, so a claimed length costs nothing
// before the characters are there.
Qv_Value load_string(std::istream& stream, Qv_Load_Save_Context&) {
  int32_t length = 0;
  Qv_Line_End line_end = Qv_Line_End::Newline;
  // The line end after the length is taken here, because the text starts right behind it and may
  // itself begin with a blank or a line end.
  if (!Qv_Read_Count(stream, length) || !Qv_Read_Line_End(stream, &line_end)) return Qv_No_Value;
  const bool crlf_body = line_end == Qv_Line_End::Carriage_Return;
  std::string text;
  // The length counts '\n' as one character even where it is written "\r\n". With
  // "3\r\na\r\nb\r\n" the loop reads 'a', '\n' and 'b', and Closed takes the last "\r\n".
  for (int32_t i = 0; i < length; ++i) {
    char character = 0;
    if (!Qv_Read_Raw_Character(stream, crlf_body, character)) return Qv_No_Value;
    text.push_back(character);
  }
  // save_string measures with strlen, so a text it wrote holds no zero character that would cut
  // this one short.
  return Closed(stream, Qv_Value(text.c_str()));
}

void save_string(std::ostream& stream, Qv_Load_Save_Context& context, const Qv_Value& value) {
  context.Save_Type_Name(stream, "Qv_STRING");
  const char* text = Qv_String(value).Text();
  // A null text is written as length 0 and an empty line, and so loads as an empty string.
  const std::size_t length = text != nullptr ? std::strlen(text) : 0;
  stream << length << '\n';
  stream.write(text != nullptr ? text : "", static_cast<std::streamsize>(length));
  stream << '\n';
}

// Lists --------------------------------------------------------------------------

// Takes every item out of the list in place, so that a list left unfinished
// releases the values (possibly itself) it holds.
void Empty_In_Place(Qv_Value_List& list) {
  // Going back to the last item on each turn keeps the loop independent of where Delete leaves the
  // current item.
  for (list.Move_Last(); !list.No_Current_Item(); list.Move_Last()) list.Delete(false);
}

Qv_Value load_list(std::istream& stream, Qv_Load_Save_Context& context) {
  Qv_Value_List list(Qv_Value(static_cast<Qv_Wrapper*>(new Qv_Value_List_Data)));
  // The context gets the list before the first item is read, because an item's record may refer to
  // this very list, which then has to exist already.
  context.Recursive_Load_Ahead(list);
  int32_t count = 0;
  if (!Qv_Read_Count(stream, count) || !Qv_Read_Line_End(stream)) return Qv_No_Value;
  for (int32_t i = 0; i < count; ++i) {
    const Qv_Value item = context.Load(stream);
    // The stream is tested rather than the item, since Qv_No_Value is a valid item. With a count
    // of 3 and a bad second record, the one item already added is taken out again.
    if (stream.fail()) {
      Empty_In_Place(list);
      return Qv_No_Value;
    }
    list.Add(item, true, false);
  }
  // No closing line end is read: the items' records have read their own, and an empty list ends
  // with its count line.
  return list;
}

void save_list(std::ostream& stream, Qv_Load_Save_Context& context, const Qv_Value& value) {
  context.Save_Type_Name(stream, "Qv_VALUE_LIST");
  Qv_Value_List list(value);
  stream << list.Length() << '\n';
  for (list.Move_First(); !list.No_Current_Item(); list.Move_Next()) context.Save(stream, list.Get());
}

// Point lists ----------------------------------------------------------------------

Qv_Value load_point_list(std::istream& stream, Qv_Load_Save_Context&) {
  int32_t count = 0;
  // Unlike in load_list, the line end after the count is left unread, since the float reads skip
  // it. For "2\n0 0\n1.5 2\n" the loop takes two pairs and Closed the final line end; for "0\n"
  // Closed takes the one after the count.
  if (!Qv_Read_Count(stream, count)) return Qv_No_Value;
  Qv_Point_List points;
  for (int32_t i = 0; i < count; ++i) {
    float x = 0;
    float y = 0;
    if (!Qv_Read_Float(stream, x) || !Qv_Read_Float(stream, y)) return Qv_No_Value;
    points.Add(x, y, true, false);
  }
  return Closed(stream, points);
}

void save_point_list(std::ostream& stream, Qv_Load_Save_Context& context, const Qv_Value& value) {
  context.Save_Type_Name(stream, "Qv_POINT_LIST");
  Qv_Point_List points(value);
  stream << points.Length() << '\n';
  for (points.Move_First(); !points.No_Current_Item(); points.Move_Next()) {
    float x = 0;
    float y = 0;
    points.Get(x, y);
    // The separator has to be white space: the float reader takes a whole word, so "1,2" would
    // fail.
    stream << x << ' ' << y << '\n';
  }
}

// Registered procedures ------------------------------------------------------------

Qv_Registered_Method<Qv_Load_Method_Type> load_none_wrapper(load_none, "load_none");
Qv_Registered_Method<Qv_Load_Method_Type> load_int_wrapper(load_int, "load_int");
Qv_Registered_Method<Qv_Load_Method_Type> load_long_wrapper(load_long, "load_long");
Qv_Registered_Method<Qv_Load_Method_Type> load_bool_wrapper(load_bool, "load_bool");
Qv_Registered_Method<Qv_Load_Method_Type> load_float_wrapper(load_float, "load_float");
Qv_Registered_Method<Qv_Load_Method_Type> load_double_wrapper(load_double, "load_double");
Qv_Registered_Method<Qv_Load_Method_Type> load_char_wrapper(load_char, "load_char");
Qv_Registered_Method<Qv_Load_Method_Type> load_string_wrapper(load_string, "load_string");
Qv_Registered_Method<Qv_Load_Method_Type> load_list_wrapper(load_list, "load_list");
Qv_Registered_Method<Qv_Load_Method_Type> load_point_list_wrapper(load_point_list, "load_point_list");

Qv_Registered_Method<Qv_Save_Method_Type> save_none_wrapper(save_none, "save_none");
Qv_Registered_Method<Qv_Save_Method_Type> save_int_wrapper(save_int, "save_int");
Qv_Registered_Method<Qv_Save_Method_Type> save_long_wrapper(save_long, "save_long");
Qv_Registered_Method<Qv_Save_Method_Type> save_bool_wrapper(save_bool, "save_bool");
Qv_Registered_Method<Qv_Save_Method_Type> save_float_wrapper(save_float, "save_float");
Qv_Registered_Method<Qv_Save_Method_Type> save_double_wrapper(save_double, "save_double");
Qv_Registered_Method<Qv_Save_Method_Type> save_char_wrapper(save_char, "save_char");
Qv_Registered_Method<Qv_Save_Method_Type> save_string_wrapper(save_string, "save_string");
Qv_Registered_Method<Qv_Save_Method_Type> save_list_wrapper(save_list, "save_list");
Qv_Registered_Method<Qv_Save_Method_Type> save_point_list_wrapper(save_point_list, "save_point_list");

}  // namespace

// The handles take the addresses of the wrappers and so stand below them: objects of one source
// file are initialised in order of definition. Between source files that order is not fixed, so a
// static initialiser elsewhere cannot count on these handles being ready.
const Qv_Load_Method Qv_Load_None(&load_none_wrapper);
const Qv_Load_Method Qv_Load_Int(&load_int_wrapper);
const Qv_Load_Method Qv_Load_Long(&load_long_wrapper);
const Qv_Load_Method Qv_Load_Bool(&load_bool_wrapper);
const Qv_Load_Method Qv_Load_Float(&load_float_wrapper);
const Qv_Load_Method Qv_Load_Double(&load_double_wrapper);
const Qv_Load_Method Qv_Load_Char(&load_char_wrapper);
const Qv_Load_Method Qv_Load_String(&load_string_wrapper);
const Qv_Load_Method Qv_Load_List(&load_list_wrapper);
const Qv_Load_Method Qv_Load_Point_List(&load_point_list_wrapper);

const Qv_Save_Method Qv_Save_None(&save_none_wrapper);
const Qv_Save_Method Qv_Save_Int(&save_int_wrapper);
const Qv_Save_Method Qv_Save_Long(&save_long_wrapper);
const Qv_Save_Method Qv_Save_Bool(&save_bool_wrapper);
const Qv_Save_Method Qv_Save_Float(&save_float_wrapper);
const Qv_Save_Method Qv_Save_Double(&save_double_wrapper);
const Qv_Save_Method Qv_Save_Char(&save_char_wrapper);
const Qv_Save_Method Qv_Save_String(&save_string_wrapper);
const Qv_Save_Method Qv_Save_List(&save_list_wrapper);
const Qv_Save_Method Qv_Save_Point_List(&save_point_list_wrapper);
