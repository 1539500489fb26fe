// Editing a value in an inspector window, one row per kind of current
// value: what is stored, the message, the beep, and whether the view is
// rebuilt; a registered name of another type is refused; integers clip.
#include "inspector/value_editing.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/standard_styles.h"
#include "graphics/window/window_methods.h"
#include "inspector/inspector_slot_keys.h"
#include "inspector/inspector_window.h"
#include "inspector/tests/view_lines.h"
#include "interactors/tests/interactor_test_support.h"
#include "tests/support/row_names.h"
#include "values_objects/lists/value_list.h"
#include "values_objects/support/item_registry.h"
#include "values_objects/values/type_handler.h"
#include "values_objects/values/type_names.h"
#include "values_objects/values/wrapper.h"
#include "windows_layer/testing/windows_test.h"

namespace {

using namespace view_lines;
using quarvel_tests::PrintTo;

// Each row puts a current value in a slot, opens an inspector window on the object, writes the
// typed text into the value's item and passes that item to inspector_edit_item_value. The type of
// the current value decides how the text is read. The test then compares the stored value, the
// text on std::cout and the number of beeps with the row. A rebuild of the view is recognised by
// the scroll offset going back to 0.
constexpr Qv_ID_Tag Colour_ID = Qv_ENUM_CLASS | 0xE01;
constexpr Qv_ID_Tag Bare_Enum_ID = Qv_ENUM_CLASS | 0xE02;

// An enumeration with a text handler, and one without.
void Register_Test_Types() {
  // The initialiser of a static runs once, so the types are registered a single time although
  // every row calls this function.
  static const bool registered = [] {
    Qv_Register_Type_Name(Colour_ID, "edit_colour");
    Qv_Register_Type_Name(Bare_Enum_ID, "bare_enum");
    // Static, so that the handler outlives the lambda that makes it. The place of a word gives its
    // number, counted from 0: "blue" is 2.
    static Qv_Enum_Handler handler("red green blue", Colour_ID);
    return true;
  }();
  (void)registered;
}

Qv_Value Colour(int number) { return Qv_Value::Of_Enum(Colour_ID, number); }

// Makes a new list on each call, so the List row compares the stored list by its contents with one
// built separately.
Qv_Value List_Of_Two() {
  Qv_Value_List list;
  list.Add(1);
  list.Add(2);
  return list;
}

// One edit and its results. Where the edit is refused, stored gives the same value as current.
struct Edit_Row {
  const char* name;
  // Made when the row runs: the standard styles and methods do not exist
  // while the rows are.
  Qv_Value (*current)();
  const char* typed;
  Qv_Value (*stored)();
  std::string message;  // on the standard output
  bool beeps;
  bool rebuilds;
};

// A row adds the name of the type and a newline to this, as in "char\n".
const char* const Unsupported = "** Sorry, only editing of int and string values supported for now; slot type = ";

class Value_Editing : public ::testing::TestWithParam<Edit_Row> {
 protected:
  void TearDown() override {
    // Done here and not at the end of the test, so that the windows are closed even when the
    // ASSERT leaves the test early.
    for (const Qv_Object& window : std::vector<Qv_Object>(Qv_Inspector_Windows())) kill_window(window);
  }
};

TEST_P(Value_Editing, StoresByTheKindOfTheCurrentValue) {
  Register_Test_Types();
  const Edit_Row& row = GetParam();
  const Qv_Value current = row.current();
  const Qv_Slot_Key key = Qv_Register_Slot_Name("EDITED");
  Qv_Object object = Qv_Root_Object.Create("edited_thing");
  object.Add(key, current);
  Qv_Object window = make_inspector_window(object, 10, 20, 0);
  const std::vector<Item> items = Items(window);
  const Item* name = Find_Item(items, "EDITED");
  ASSERT_NE(name, nullptr);
  Qv_Object value_item = name->object.Get_Slot_Object(VALUE_STRING_OBJECT);
  // A list's elements carry the slot as well.
  if (Qv_Value_List::Is_List(current)) value_item = Find_Item(items, "1")->object;
  const Qv_Object group = window.Get_Slot_Object(GROUP_OBJECT);
  // The 7 is a marker: a rebuild sets the offset back to 0, and without one the 7 stays. It has to
  // be set after the window is built and before the edit.
  group.Set(Y_OFFSET, 7);
  value_item.Set(TEXT, row.typed);
  // The count runs on across rows, so the test compares the difference made by this edit.
  const int beeps = Qv_Windows_Test::Beeps();
  interactor_tests::Stream_Capture out(std::cout);
  inspector_edit_item_value(value_item);
  EXPECT_EQ(out.Text(), row.message);
  // Errors come back as values here, so that whatever the slot holds can be compared, the empty
  // wrapper of the NULL row included.
  EXPECT_EQ(object.Get(key, Qv_Get_Errors_As_Values), row.stored());
  EXPECT_EQ(Qv_Windows_Test::Beeps() - beeps, row.beeps ? 1 : 0);
  EXPECT_EQ(static_cast<int>(group.Get(Y_OFFSET)) == 0, row.rebuilds);
  // This holds for every row, so a refused edit also ends with the cursor index at -1.
  EXPECT_EQ(static_cast<int>(value_item.Get(CURSOR_INDEX)), -1);
  object.Destroy();
}

// Numbers are read as a leading integer: "42abc" gives 42, "abc" gives 0, and "  +99999999999"
// skips the blanks and clips to INT_MAX. Float and double slots take an integer too, so "2.5"
// stores 2. Wrappers and methods are found by registered name, and a name of the wrong type is
// refused like an unknown one. Refusals beep and rebuild the view, except for the list, which just
// prints its message. Typing a string or NULL stores the value without a rebuild.
INSTANTIATE_TEST_SUITE_P(
    Inspector, Value_Editing,
    ::testing::Values(
        Edit_Row{"List", [] { return List_Of_Two(); }, "5", [] { return List_Of_Two(); },
                 "** Can't edit value lists yet.\n", false, false},
        Edit_Row{"WrapperToNull", [] { return Qv_Value(Qv_Black); }, "NULL",
                 [] { return Qv_Value::Empty(Qv_Value(Qv_Black).Type()); }, "", false, false},
        Edit_Row{"WrapperByName", [] { return Qv_Value(Qv_Black); }, "Qv_Red", [] { return Qv_Value(Qv_Red); }, "",
                 false, true},
        Edit_Row{"WrapperOfAnotherType", [] { return Qv_Value(Qv_Black); }, "Qv_Default_Font",
                 [] { return Qv_Value(Qv_Black); }, "** Sorry, that is not a valid wrapper name!\n", true, true},
        Edit_Row{"WrapperUnknownName", [] { return Qv_Value(Qv_Black); }, "no_such_style",
                 [] { return Qv_Value(Qv_Black); }, "** Sorry, that is not a valid wrapper name!\n", true, true},
        Edit_Row{"IntegerWithTrailingLetters", [] { return Qv_Value(3); }, "42abc", [] { return Qv_Value(42); }, "",
                 false, true},
        Edit_Row{"IntegerWithoutDigits", [] { return Qv_Value(3); }, "abc", [] { return Qv_Value(0); }, "", false,
                 true},
        Edit_Row{"IntegerClippedAbove", [] { return Qv_Value(3); }, "  +99999999999", [] { return Qv_Value(INT_MAX); },
                 "", false, true},
        Edit_Row{"IntegerClippedBelow", [] { return Qv_Value(3); }, "-99999999999", [] { return Qv_Value(INT_MIN); },
                 "", false, true},
        Edit_Row{"Long", [] { return Qv_Value(5L); }, "-12", [] { return Qv_Value(-12); }, "", false, true},
        Edit_Row{"Boolean", [] { return Qv_Value(true); }, "0", [] { return Qv_Value(0); }, "", false, true},
        Edit_Row{"FloatTakesAnInteger", [] { return Qv_Value(1.5f); }, "2.5", [] { return Qv_Value(2); }, "", false,
                 true},
        Edit_Row{"DoubleTakesAnInteger", [] { return Qv_Value(1.5); }, "-7x", [] { return Qv_Value(-7); }, "", false,
                 true},
        Edit_Row{"String", [] { return Qv_Value("old"); }, "typed text", [] { return Qv_Value("typed text"); }, "",
                 false, false},
        Edit_Row{"MethodByName", [] { return Qv_Value(Qv_Window_Hide_Method.Get_Wrapper()); }, "kill_window",
                 [] {
                   // The item found is taken as a Qv_Tagged_Item and then cast down to the method
                   // wrapper. A static_cast checks nothing at run time, so the name looked up here
                   // has to be that of a method.
                   return Qv_Value(static_cast<const Qv_Method_Wrapper*>(
                       static_cast<const Qv_Tagged_Item*>(Qv_Find_Named_Item("kill_window"))));
                 },
                 "", false, true},
        Edit_Row{"MethodOfAnotherType", [] { return Qv_Value(Qv_Window_Hide_Method.Get_Wrapper()); },
                 "window_translate_coordinates", [] { return Qv_Value(Qv_Window_Hide_Method.Get_Wrapper()); },
                 "** Sorry, that is not a valid method name!\n", true, true},
        Edit_Row{"EnumerationParsed", [] { return Colour(0); }, "blue", [] { return Colour(2); }, "", false, true},
        Edit_Row{"EnumerationUnparsed", [] { return Colour(0); }, "purple", [] { return Colour(0); },
                 "** Sorry, could not parse purple as a edit_colour\n", true, true},
        Edit_Row{"EnumerationWithoutHandler", [] { return Qv_Value::Of_Enum(Bare_Enum_ID, 1); }, "x",
                 [] { return Qv_Value::Of_Enum(Bare_Enum_ID, 1); },
                 "** Sorry, slot type of bare_enum is ENUM but not registered\n", true, true},
        Edit_Row{"Character", [] { return Qv_Value('c'); }, "d", [] { return Qv_Value('c'); },
                 std::string(Unsupported) + "char\n", true, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
