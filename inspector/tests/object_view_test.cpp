// The inspector window's object view, checked on its items: their texts
// line by line, places and colours; sorting and hiding; reuse of items by a
// rebuild; selection; the automatic refresh; closing.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/standard_styles.h"
#include "inspector/inspector_slot_keys.h"
#include "inspector/inspector_window.h"
#include "inspector/slot_tracing.h"
#include "inspector/tests/view_lines.h"
#include "values_objects/constraints/formula.h"
#include "values_objects/lists/value_list.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "widgets/scrolling/scrolling_group_prototype.h"
#include "widgets/test_support/widget_scene.h"

namespace {

// Opens inspector windows on one sample object and compares what they show, read back as lines of
// text or as single items. Object_View gives the object plain, inherited, unnamed, computed, list
// and part slots, and each test looks at the kinds it needs. The view is brought up to date in two
// ways: after a change to the window's own settings the tests call refresh_inspector_window, while
// a change to the object's slots must show without such a call. Windows are closed before the
// objects they show are destroyed.
Qv_Slot_Key Key(const char* name) { return Qv_Register_Slot_Name(name); }
// A key used without registering a name, so the view has to show its number in brackets, as
// [9001].
constexpr Qv_Slot_Key Unnamed_Key = 9001;

int twice_a(const Qv_Object& self) { return 2 * static_cast<int>(self.Get(Key("VIEW_A"))); }
const Qv_Formula twice_a_formula(twice_a, "twice_a");

using namespace view_lines;

class Object_View : public ::testing::Test {
 protected:
  void SetUp() override {
    prototype = Qv_Root_Object.Create("view_proto");
    // Added to the prototype only, so the object has VIEW_B by inheritance: it is shown in blue,
    // and HIDE_INHERITED takes it out.
    prototype.Add(Key("VIEW_B"), 2);
    object = prototype.Create("view_thing");
    object.Add(Key("VIEW_A"), 1).Add(Key("~VIEW_SECRET~"), 3).Add(Unnamed_Key, 4);
    object.Add(Key("VIEW_TWICE"), twice_a_formula.Make_Constraint());
    Qv_Value_List list;
    for (int value : {10, 20, 30}) list.Add(value);
    object.Add(Key("VIEW_LIST"), list);
    object.Add_Part(Key("VIEW_PART"), Qv_Root_Object.Create("view_part"));
  }
  void TearDown() override {
    // Loops over a copy, since kill_window shortens the list, and runs before the prototype goes
    // so that no view is left on it.
    for (const Qv_Object& window : std::vector<Qv_Object>(Qv_Inspector_Windows())) kill_window(window);
    prototype.Destroy();
  }
  Qv_Object Open(Qv_Slot_Key selected = 0) { return make_inspector_window(object, 10, 20, selected); }

  Qv_Object prototype;
  Qv_Object object;
};

TEST_F(Object_View, ShowsHeaderSortedSlotsAndParts) {
  Qv_Object window = Open();
  EXPECT_EQ(std::string(Qv_String(window.Get(TITLE)).Text()).rfind("Inspecting <view_thing> (", 0), 0u);
  const std::vector<std::string> lines = Lines(window);
  // Stops the test here if the view is too short, before the fixed indices below could read past
  // the end.
  ASSERT_GE(lines.size(), 12u);
  EXPECT_EQ(lines[0], "Inspecting: <view_thing>");
  EXPECT_EQ(lines[1], "Instance of <view_proto>");
  EXPECT_EQ(lines[2], "Part of NULL Object");
  EXPECT_EQ(lines[3], "Slots: Sorted by name.");
  // The order is not simply that of the shown text: '[' follows 'V' in ASCII, yet the unnamed slot
  // comes first. The name in tildes comes last, as '~' does follow the letters.
  EXPECT_EQ(lines[4], "28|[9001] : 4");
  EXPECT_EQ(lines[5], "28|VIEW_A : 1");
  EXPECT_EQ(lines[6], "28|VIEW_B : 2");
  // Lines puts nothing between the texts of neighbouring items, so 10, 20 and 30 run together as
  // 102030.
  EXPECT_EQ(lines[7], "28|VIEW_LIST :  LIST(3) [ 102030 ]");
  EXPECT_EQ(lines[8], "28|VIEW_PART : <view_part>");
  // The first 30 characters end just after "tw", the start of the formula's name; the rest of the
  // line is left open.
  EXPECT_EQ(lines[9].substr(0, 30), "28|VIEW_TWICE (constraint = tw");
  EXPECT_EQ(lines[10], "28|~VIEW_SECRET~ : 3");
  const std::vector<Item> items = Items(window);
  // Counted from the end, so the check holds however many slot lines come before the parts.
  EXPECT_EQ(lines[lines.size() - 2], " Parts:");
  EXPECT_EQ(lines.back(), "28|<view_part>   in part slot VIEW_PART");
  ASSERT_NE(Find_Item(items, "VIEW_B"), nullptr);
  EXPECT_EQ(Find_Item(items, "VIEW_B")->object.Get(LINE_STYLE), Qv_Value(Qv_Blue));
  EXPECT_EQ(Find_Item(items, "VIEW_A")->object.Get(LINE_STYLE), Qv_Value(Qv_Black));
  EXPECT_EQ(Find_Item(items, "Inspecting: ")->object.Get(LINE_STYLE), Qv_Value(Qv_Red));
}

TEST_F(Object_View, TheItemsScrollInAGroupSizedToTheView) {
  Qv_Object window = Open();
  const Qv_Object group = window.Get_Slot_Object(GROUP_OBJECT);
  ASSERT_TRUE(group.Derives_From(Qv_Scrolling_Group));
  // Scrolled on purpose, so that the 0 checked below proves that the refresh went back to the top.
  group.Set(Y_OFFSET, 50);
  const Qv_View_Size size = refresh_inspector_window(window, object, 0);
  EXPECT_EQ(static_cast<int>(group.Get(INNER_HEIGHT)), size.height + 5);
  EXPECT_EQ(static_cast<int>(group.Get(INNER_WIDTH)), size.widest + 20);
  EXPECT_EQ(static_cast<int>(group.Get(Y_OFFSET)), 0);
  EXPECT_EQ(static_cast<int>(group.Get(WIDTH)), 500 - 8);
  int bottom = 0;
  // Finds the lowest edge of the items, each with one unit added below it: an item at 40 with a
  // height of 13 reaches 54. The returned height must be that maximum, without the 5 added for
  // INNER_HEIGHT.
  for (const Item& item : Items(window)) bottom = std::max(bottom, item.top + static_cast<int>(item.object.Get(HEIGHT)) + 1);
  EXPECT_EQ(size.height, bottom);
}

TEST_F(Object_View, HidingAndUnsortedOrder) {
  Qv_Object window = Open();
  window.Set(HIDE_INTERNAL, 1).Set(HIDE_INHERITED, 1).Set(SORT_BY_NAME, 0).Set(SHOW_PARTS, false);
  refresh_inspector_window(window, object, 0);
  const std::vector<std::string> lines = Lines(window);
  EXPECT_EQ(lines[3], "Slots: Inherited slots hidden. Internal slots hidden.");
  for (const std::string& line : lines) {
    EXPECT_EQ(line.find("VIEW_B"), std::string::npos) << line;
    EXPECT_EQ(line.find("SECRET"), std::string::npos) << line;
    EXPECT_EQ(line.find("Parts:"), std::string::npos) << line;
  }
}

TEST_F(Object_View, ARebuildReusesItemsAndRemovesSurplusOnes) {
  Qv_Object window = Open();
  const std::vector<Item> before = Items(window);
  refresh_inspector_window(window, object, 0);
  const std::vector<Item> again = Items(window);
  ASSERT_EQ(again.size(), before.size());
  // Compares the objects themselves, so a rebuild that made new items with the same texts would
  // fail.
  for (std::size_t index = 0; index < before.size(); ++index) EXPECT_EQ(again[index].object, before[index].object);
  window.Set(SHOW_PARTS, false);
  refresh_inspector_window(window, object, 0);
  const std::vector<Item> fewer = Items(window);
  // The " Parts:" heading and the line of the single part account for the three items that go.
  EXPECT_EQ(fewer.size() + 3, before.size());
  EXPECT_EQ(fewer.front().object, before.front().object);
}

TEST_F(Object_View, ASelectedSlotIsInvertedAndOnTheClipboard) {
  Qv_Object window = Open();
  widget_scene::Settle();
  refresh_inspector_window(window, object, Key("VIEW_A"));
  const Qv_Object selected = window.Get_Slot_Object(SELECTED_ANY);
  ASSERT_TRUE(selected.Valid());
  EXPECT_STREQ(Qv_String(selected.Get(TEXT)).Text(), "VIEW_A");
  EXPECT_TRUE(static_cast<bool>(selected.Get(INVERT)));
  EXPECT_EQ(Qv_Windows_Test::Clipboard(), "VIEW_A");
  // An empty object clears the selection. The item itself stays and only loses its inversion, and
  // selected_object falls back to the object the window shows.
  select_view_item(window, Qv_Object());
  EXPECT_FALSE(static_cast<bool>(selected.Get(INVERT)));
  EXPECT_EQ(selected_object(window), object);
}

TEST_F(Object_View, AShownValueIsRewrittenInEveryWindowWithoutARebuild) {
  Qv_Object first = Open();
  Qv_Object second = Open();
  const std::vector<Item> before = Items(second);
  object.Set(Key("VIEW_A"), 55);
  // No refresh is called, so the new value must reach both windows by itself.
  for (const Qv_Object& window : {first, second}) {
    const std::vector<std::string> lines = Lines(window);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "28|VIEW_A : 55"), lines.end());
  }
  EXPECT_EQ(Items(second).size(), before.size());
}

TEST_F(Object_View, ANewSlotOrAListValueRebuilds) {
  Qv_Object window = Open();
  object.Add(Key("VIEW_ADDED"), 8);
  std::vector<std::string> lines = Lines(window);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "28|VIEW_ADDED : 8"), lines.end());
  Qv_Value_List longer;
  for (int value = 0; value < 40; ++value) longer.Add(value);
  object.Set(Key("VIEW_LIST"), longer);
  lines = Lines(window);
  const auto list_line = std::find_if(lines.begin(), lines.end(),
                                      [](const std::string& line) { return line.find("LIST(40)") != std::string::npos; });
  ASSERT_NE(list_line, lines.end());
  // A list too long for one line goes on in the next, marked 40 instead of the 28 of slot lines.
  // That next line exists in any case, since the parts come after the slots.
  EXPECT_EQ((list_line + 1)->substr(0, 3), "40|");
}

TEST_F(Object_View, ClosingDestroysTheDetailWindows) {
  Qv_Object window = Open();
  Qv_Object detail = Qv_Window.Create("view_detail");
  Qv_Screen.Add_Part(detail);
  window.Set(SLOT_PROPS_WINDOW, detail);
  kill_window(window);
  EXPECT_FALSE(detail.Valid());
  EXPECT_TRUE(Qv_Inspector_Windows().empty());
}

TEST_F(Object_View, CollectedOldValuesFollowTheValueInOrange) {
  Qv_Object window = Open();
  Qv_Start_Slot_Value_Tracing(object, Key("VIEW_A"));
  refresh_inspector_window(window, object, 0);
  // Tracing began while VIEW_A was 1, so after these two changes the value 3 is followed by the
  // old 2 and 1, newest first, which Lines joins to 321.
  object.Set(Key("VIEW_A"), 2);
  object.Set(Key("VIEW_A"), 3);
  const std::vector<std::string> lines = Lines(window);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "28|VIEW_A : 321"), lines.end());
  const std::vector<Item> items = Items(window);
  const Item* oldest = Find_Item(items, "1");
  ASSERT_NE(oldest, nullptr);
  EXPECT_EQ(oldest->object.Get(LINE_STYLE), Qv_Value(Qv_Orange));
  // The call names no object, as traces are shared state; left in place, they would outlast this
  // test.
  Qv_Clear_Slot_Traces();
}

}  // namespace
