// Detail windows of an inspector window, checked on their items: the
// prototypes and owners, the constraint tree with its depth limit and the
// note for other constraints, the slot properties and uses; one window per
// kind, reused and resized; placed beside the item or right of the main
// window; closing only hides it; the open ones follow the selection made
// by double clicks through the host queue.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "animation/animation_constraint.h"
#include "animation/animator.h"
#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/point_in.h"
#include "graphics/shapes/standard_shapes.h"
#include "inspector/details/detail_views.h"
#include "inspector/details/detail_window.h"
#include "inspector/inspector_slot_keys.h"
#include "inspector/inspector_window.h"
#include "inspector/printed_text.h"
#include "inspector/tests/view_lines.h"
#include "values_objects/constraints/formula.h"
#include "tests/support/row_names.h"
#include "values_objects/values/method_wrapper.h"
#include "widgets/test_support/widget_scene.h"

namespace {

using namespace view_lines;

// The tests ask for the same slots by name again and again, so registering a known name must give
// the key it already has.
Qv_Slot_Key Key(const char* name) { return Qv_Register_Slot_Name(name); }

// CHAIN_0 holds a plain 1 and CHAIN_1 to CHAIN_9 hold formulas, so CHAIN_n has the value n + 1.
constexpr int Chain_Length = 10;
Qv_Slot_Key Chain_Key(int index) { return Key(("CHAIN_" + std::to_string(index)).c_str()); }

// Each link of the chain is one more than the link before.
template <int Index>
int chain_link(const Qv_Object& self) {
  // Reading the slot before is what makes this formula depend on it: chain_link<3> reads 3 from
  // CHAIN_2 and gives 4. The constraint tree and the uses window show these reads.
  return 1 + static_cast<int>(self.Get(Chain_Key(Index - 1)));
}
// Entry i names the formula of CHAIN_(i + 1); the tests find constraint items in the view by these
// names.
constexpr const char* Chain_Names[Chain_Length - 1] = {"chain_1", "chain_2", "chain_3", "chain_4", "chain_5",
                                                     "chain_6", "chain_7", "chain_8", "chain_9"};
// The fold adds one formula for each index in rising order, so index 0 gives chain_link<1> with
// the name "chain_1" and index 8 gives chain_link<9> with "chain_9".
template <int... Index>
std::vector<Qv_Formula> Chain_Formulas(std::integer_sequence<int, Index...>) {
  std::vector<Qv_Formula> formulas;
  (formulas.emplace_back(chain_link<Index + 1>, Chain_Names[Index]), ...);
  return formulas;
}
// Built on the first call and kept until the program ends, so every test makes its constraints
// from the same nine formulas.
const std::vector<Qv_Formula>& Chain() {
  static const auto* formulas =
      new std::vector<Qv_Formula>(Chain_Formulas(std::make_integer_sequence<int, Chain_Length - 1>()));
  return *formulas;
}

// Gives each test an object with one inherited slot (FROM_PROTO, 5), one slot of its own (PLAIN,
// 7) and the chain of formulas. The object is a part of holder, which is a part of the screen, so
// that it has two owners to show. Tests open an inspector window on it, select an item and then
// call the function that opens a detail window.
class Detail_Windows : public ::testing::Test {
 protected:
  void SetUp() override {
    prototype = Qv_Rectangle.Create("detail_proto");
    prototype.Add(Key("FROM_PROTO"), 5);
    object = prototype.Create("detail_thing");
    holder = Qv_Window.Create("detail_holder");
    Qv_Screen.Add_Part(holder);
    holder.Add_Part(object);
    object.Add(Key("PLAIN"), 7);
    object.Add(Chain_Key(0), 1);
    for (int index = 1; index < Chain_Length; ++index) {
      // The formulas start at CHAIN_1, so the one for CHAIN_index stands at index - 1.
      object.Add(Chain_Key(index), Chain()[index - 1].Make_Constraint());
    }
    // Reading CHAIN_9 evaluates the links below it down to CHAIN_0 and must give 10; after that
    // each link has its value and its dependency for the windows to show.
    ASSERT_EQ(static_cast<int>(object.Get(Chain_Key(Chain_Length - 1))), Chain_Length);
  }
  void TearDown() override {
    // The loop walks a copy of the window list, so it stays valid when kill_window changes the
    // list. The windows go first, while the objects they show still exist.
    for (const Qv_Object& window : std::vector<Qv_Object>(Qv_Inspector_Windows())) kill_window(window);
    holder.Destroy();
    prototype.Destroy();
  }
  // x is the left edge of the main window; the placement test varies it to give a detail window
  // room on the left or none.
  Qv_Object Open(int x = 10) { return make_inspector_window(object, x, 20, 0); }
  // Selects the view item whose text begins with the prefix.
  static Qv_Object Select(const Qv_Object& window, const std::string& prefix) {
    // The items need a named vector because the search returns a pointer into it. Without a match
    // the result is an empty handle and the selection stays as it was, so tests that depend on the
    // item check the result.
    const std::vector<Item> items = Items(window);
    const Item* item = Find_Item_With_Prefix(items, prefix);
    if (item == nullptr) return Qv_Object();
    select_view_item(window, item->object);
    return item->object;
  }
  // The kind is the key of the main window's slot that holds the detail window.
  static Qv_Object Detail(const Qv_Object& window, Qv_Slot_Key kind) { return window.Get_Slot_Object(kind); }
  std::string Text(const Qv_Object& shown) const { return Qv_Inspector_Object_Text(shown); }

  Qv_Object prototype;
  Qv_Object object;
  Qv_Object holder;
};

TEST_F(Detail_Windows, PrototypesEndWithTheRootAndOwnersWithTheScreen) {
  Qv_Object window = Open();
  inspect_protos_and_owners(window);
  const Qv_Object detail = Detail(window, PROTOTYPES_OWNERS_WINDOW);
  ASSERT_TRUE(detail.Valid());
  std::vector<std::string> expected = {"Prototypes for " + Text(object) + ":", "28|" + Text(prototype)};
  // The expected lines come from walking the prototypes up to the empty handle. The check after
  // the loop makes sure that this walk really ended at the root object.
  for (Qv_Object up = prototype.Get_Prototype(); up.Valid(); up = up.Get_Prototype()) expected.push_back("28|" + Text(up));
  EXPECT_EQ(expected.back(), "28|" + Text(Qv_Root_Object));
  expected.push_back("Owners for " + Text(object) + ":");
  expected.push_back("28|" + Text(holder));
  expected.push_back("28|" + Text(Qv_Screen));
  EXPECT_EQ(Lines(detail, true), expected);
  EXPECT_EQ(std::string(Qv_String(detail.Get(TITLE)).Text()), "Prototypes & Owners for " + Text(object));
  // The detail window refers back to its main window, serves as its own group for the view items
  // and is a part of the screen, not of the main window.
  EXPECT_EQ(detail.Get_Slot_Object(MAIN_INSPECTOR_WINDOW), window);
  EXPECT_EQ(detail.Get_Slot_Object(GROUP_OBJECT), detail);
  EXPECT_EQ(detail.Get_Owner_Object(), Qv_Screen);
  // A selected object item is shown instead of the window's object.
  Select(window, Text(prototype));
  // The old handle is read again below, so this also shows that the open window is refilled and
  // not replaced.
  inspect_protos_and_owners(window);
  EXPECT_EQ(Lines(detail, true).front(), "Prototypes for " + Text(prototype) + ":");
}

// One case: the link whose constraint is selected and the lines expected below the two header
// lines. The name becomes the suffix of the test's name.
struct Tree_Row {
  const char* name;
  int selected_link;
  std::vector<std::string> lines_after_header;  // "<obj>" stands for the object
};
using quarvel_tests::PrintTo;

class Constraint_Tree : public Detail_Windows, public ::testing::WithParamInterface<Tree_Row> {};

TEST_P(Constraint_Tree, ShowsTheSlotsReadLevelByLevel) {
  const Tree_Row& row = GetParam();
  Qv_Object window = Open();
  // The blank after the number belongs to the item's text and is used again in the header check;
  // it is cut off for the title.
  const std::string link = "chain_" + std::to_string(row.selected_link) + " ";
  ASSERT_TRUE(Select(window, link).Valid());
  inspect_constraints(window);
  const Qv_Object detail = Detail(window, CONSTRAINT_DEP_WINDOW);
  ASSERT_TRUE(detail.Valid());
  const std::vector<std::string> lines = Lines(detail, true);
  // Two header lines come first, one for the constraint and one for its slot, so the three lines
  // of the TwoLevels case make five.
  ASSERT_EQ(lines.size(), row.lines_after_header.size() + 2);
  // Only the start is compared, because the address after "0x" differs from run to run.
  EXPECT_EQ(lines[0].rfind("Dependencies of constraint " + link + "0x", 0), 0u) << lines[0];
  EXPECT_EQ(lines[1], " in slot  CHAIN_" + std::to_string(row.selected_link) + " of " + Text(object));
  for (std::size_t index = 0; index < row.lines_after_header.size(); ++index) {
    std::string expected = row.lines_after_header[index];
    // Replaces the five characters of the placeholder; a row has it at most once in a line.
    if (auto at = expected.find("<obj>"); at != std::string::npos) expected.replace(at, 5, Text(object));
    // Lines that name a constraint end in an address, so they too are compared only up to "0x".
    if (expected.find("Contains Constraint") != std::string::npos) {
      EXPECT_EQ(lines[index + 2].rfind(expected, 0), 0u) << lines[index + 2];
    } else {
      EXPECT_EQ(lines[index + 2], expected);
    }
  }
  EXPECT_EQ(std::string(Qv_String(detail.Get(TITLE)).Text()), link.substr(0, link.size() - 1) + " Depends On");
}

// From CHAIN_2 the tree shows CHAIN_1 and, through its formula, CHAIN_0, where it ends because
// that slot has no constraint. From CHAIN_9 it shows CHAIN_8, CHAIN_7 and CHAIN_6, and then dots
// stand where the constraint chain_6 would follow.
INSTANTIATE_TEST_SUITE_P(
    Detail_Windows, Constraint_Tree,
    ::testing::Values(
        Tree_Row{"TwoLevels",
                 2,
                 {"  CHAIN_1 of <obj> =  2", "      Contains Constraint  chain_1 0x", "        CHAIN_0 of <obj> =  1"}},
        Tree_Row{"DeeperThanTheLimitEndsInDots",
                 9,
                 {"  CHAIN_8 of <obj> =  9", "      Contains Constraint  chain_8 0x", "        CHAIN_7 of <obj> =  8",
                  "            Contains Constraint  chain_7 0x", "              CHAIN_6 of <obj> =  7",
                  "                ..."}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Detail_Windows, AConstraintThatIsNoFormulaGetsANote) {
  Qv_Object animator = Qv_Animator.Create("detail_animator");
  // The animation constraint takes the place of the plain 7, so the slot now holds a constraint
  // that is not a formula.
  object.Set(Key("PLAIN"), Qv_Get_Animation_Constraint(animator));
  Qv_Object window = Open();
  const std::vector<Item> items = Items(window);
  Qv_Object constraint;
  // This constraint has no known name to search for, so its item is found by the inspector slots:
  // it holds a constraint and belongs to PLAIN. INSPECTING_SLOT is read only on items that passed
  // the first test.
  for (const Item& item : items) {
    if (item.object.Get(INSPECTING_CONSTRAINT, Qv_Get_Errors_As_Values | Qv_Get_Errors_As_Zero).Payload() != 0 &&
        static_cast<int>(item.object.Get(INSPECTING_SLOT)) == Key("PLAIN")) {
      constraint = item.object;
    }
  }
  ASSERT_TRUE(constraint.Valid());
  select_view_item(window, constraint);
  inspect_constraints(window);
  const std::vector<std::string> lines = Lines(Detail(window, CONSTRAINT_DEP_WINDOW), true);
  // The two header lines and the note.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[2], "      UNKNOWN because not FORMULA");
  // The window closes before the animator is destroyed, so it no longer shows the constraint that
  // came from it.
  kill_window(window);
  animator.Destroy();
}

// One case: the slot to select and the line that tells where its value comes from.
struct Property_Row {
  const char* name;
  const char* slot;
  std::string inherited_line;  // "<proto>" stands for the prototype
};

class Slot_Properties : public Detail_Windows, public ::testing::WithParamInterface<Property_Row> {};

TEST_P(Slot_Properties, ShowTheEightLines) {
  const Property_Row& row = GetParam();
  Qv_Object window = Open();
  ASSERT_TRUE(Select(window, row.slot).Valid());
  show_slot_properties(window);
  const Qv_Object detail = Detail(window, SLOT_PROPS_WINDOW);
  ASSERT_TRUE(detail.Valid());
  const std::vector<std::string> lines = Lines(detail, true);
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[0], "Properties of the  " + std::string(row.slot) + " slot of  " + Text(object));
  // The address and the demon bits are checked only up to "0x", since their digits are not fixed
  // by the test.
  EXPECT_EQ(lines[1].rfind("Slot memory address : 0x", 0), 0u) << lines[1];
  // Holds for both cases, as PLAIN is 7 and FROM_PROTO is 5.
  EXPECT_EQ(lines[2], "Current value type : int");
  std::string inherited = row.inherited_line;
  // Only the inherited case has the placeholder, which is seven characters long; the other line is
  // compared as it stands.
  if (auto at = inherited.find("<proto>"); at != std::string::npos) inherited.replace(at, 7, Text(prototype));
  EXPECT_EQ(lines[3], inherited);
  EXPECT_EQ(lines[4], "Declared type : 0");
  EXPECT_EQ(lines[5], "Inheritance Rule : INHERIT");
  EXPECT_EQ(lines[6], "Read Only : false");
  EXPECT_EQ(lines[7].rfind("Demon bits : 0x", 0), 0u) << lines[7];
  EXPECT_EQ(std::string(Qv_String(detail.Get(TITLE)).Text()), std::string(row.slot) + " of " + Text(object));
}

// PLAIN was added to the object itself, while FROM_PROTO was added only to the prototype and
// reaches the object by inheritance.
INSTANTIATE_TEST_SUITE_P(Detail_Windows, Slot_Properties,
                         ::testing::Values(Property_Row{"LocalSlot", "PLAIN", "Inherited from : (NOT INHERITED)"},
                                           Property_Row{"InheritedSlot", "FROM_PROTO", "Inherited from : <proto>"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Detail_Windows, SlotUsesListTheFormulasThatReadTheSlot) {
  Qv_Object window = Open();
  ASSERT_TRUE(Select(window, "CHAIN_3").Valid());
  show_slot_uses(window);
  const Qv_Object detail = Detail(window, USE_SLOT_WINDOW);
  const std::vector<std::string> lines = Lines(detail, true);
  // One header and one use: only chain_4 reads CHAIN_3 directly, and chain_5 to chain_9, which
  // depend on it through other links, are not listed.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "Slot  CHAIN_3 in  " + Text(object) + " is used by:");
  EXPECT_EQ(lines[1].rfind("  Constraint chain_4 0x", 0), 0u) << lines[1];
  // The slot and object follow the address, so they are searched for in the line and not compared
  // at a fixed place.
  EXPECT_NE(lines[1].find(" in slot  CHAIN_4 of " + Text(object)), std::string::npos) << lines[1];
  EXPECT_EQ(std::string(Qv_String(detail.Get(TITLE)).Text()), "Uses of CHAIN_3");
}

TEST_F(Detail_Windows, AreReusedAndShrinkToAShorterContent) {
  Qv_Object window = Open();
  Select(window, "chain_9 ");
  inspect_constraints(window);
  const Qv_Object detail = Detail(window, CONSTRAINT_DEP_WINDOW);
  const int tall = static_cast<int>(detail.Get(HEIGHT));
  // The number of items after the long tree is kept to compare with the short one.
  const int items = Qv_Value_List(detail.Get(GRAPHICAL_PARTS)).Length();
  Select(window, "chain_1 ");
  inspect_constraints(window);
  EXPECT_EQ(Detail(window, CONSTRAINT_DEP_WINDOW), detail);
  EXPECT_LT(static_cast<int>(detail.Get(HEIGHT)), tall);
  // The count stays the same although the tree of chain_1 needs fewer items: surplus items remain
  // in the group for the next use. The next check shows that they do not count as lines, as only
  // two headers and CHAIN_0 are left.
  EXPECT_EQ(Qv_Value_List(detail.Get(GRAPHICAL_PARTS)).Length(), items);
  EXPECT_EQ(Lines(detail, true).size(), 3u);
}

TEST_F(Detail_Windows, StandLeftOfTheItemOrRightOfTheMainWindow) {
  // With the main window at 10 there is no room left of the item, so the detail window goes to the
  // right; at 700 it fits on the left.
  for (int main_left : {10, 700}) {
    SCOPED_TRACE(main_left);
    Qv_Object window = Open(main_left);
    const Qv_Object item = Select(window, "PLAIN");
    show_slot_properties(window);
    const Qv_Object detail = Detail(window, SLOT_PROPS_WINDOW);
    int item_x = 0;
    int item_y = 0;
    ASSERT_TRUE(Qv_Convert_Coordinates(item, 0, 0, Qv_Screen, item_x, item_y));
    // The window is 5 wider than its widest line, and the place on the left is worked out from the
    // line's width.
    const int widest = static_cast<int>(detail.Get(WIDTH)) - 5;
    // The left place ends 30 before the item and is taken only if it does not begin below 0.
    // Otherwise a main window at 10 gives 10 + 500 - 10 = 500.
    const int expected_left = item_x - 30 - widest >= 0 ? item_x - 30 - widest : main_left + 500 - 10;
    EXPECT_EQ(static_cast<int>(detail.Get(LEFT)), expected_left);
    // The top stands 24 above the item but never above the screen's edge.
    EXPECT_EQ(static_cast<int>(detail.Get(TOP)), std::max(0, item_y - 24));
    EXPECT_TRUE(static_cast<bool>(detail.Get(VISIBLE)));
    // Makes sure that the two positions really try both placements: 500 comes out only for the
    // main window at 10.
    EXPECT_EQ(main_left == 10, expected_left == 500);
    kill_window(window);
    // Killing the main window destroys its detail window too, unlike closing the detail window
    // itself.
    EXPECT_FALSE(detail.Valid());
  }
}

TEST_F(Detail_Windows, ClosingHidesAndTheNextUseShowsTheSameWindow) {
  Qv_Object window = Open();
  Select(window, "PLAIN");
  show_slot_uses(window);
  const Qv_Object detail = Detail(window, USE_SLOT_WINDOW);
  // Closes the window through the method in its own slot; the handle must stay valid afterwards,
  // with only VISIBLE turned off.
  const Qv_Object_Method close(detail.Get(INTERNAL_DESTROY_WINDOW_METHOD));
  close(detail);
  ASSERT_TRUE(detail.Valid());
  EXPECT_FALSE(static_cast<bool>(detail.Get(VISIBLE)));
  // PLAIN is still selected, so no new selection is needed before the second use.
  show_slot_uses(window);
  EXPECT_EQ(Detail(window, USE_SLOT_WINDOW), detail);
  EXPECT_TRUE(static_cast<bool>(detail.Get(VISIBLE)));
}

TEST_F(Detail_Windows, NothingHappensWithoutWhatTheKindNeeds) {
  Qv_Object window = Open();
  inspect_constraints(window);  // nothing selected
  show_slot_properties(window);
  show_slot_uses(window);
  Select(window, "PLAIN");  // a slot name holds no constraint
  inspect_constraints(window);
  // An empty window handle must be accepted and do nothing. The call is not made with the real
  // window, since without a selection that would show the window's own object.
  inspect_protos_and_owners(Qv_Object());
  for (Qv_Slot_Key kind : {CONSTRAINT_DEP_WINDOW, SLOT_PROPS_WINDOW, USE_SLOT_WINDOW, PROTOTYPES_OWNERS_WINDOW}) {
    // The value is tested for being an object before it is converted, so a slot that holds no
    // object also counts as not opened.
    EXPECT_FALSE(Qv_Object::Value_Is_Object(window.Get(kind)) && Qv_Object(window.Get(kind)).Valid());
  }
}

// A double click on the item through the host queue, as a user selects it.
void Double_Click_On(const Qv_Object& window, const Qv_Object& item) {
  int x = 0;
  int y = 0;
  // The click goes 3 pixels into the item, converted to the window's coordinates. A failed
  // assertion here leaves only this helper, and the test goes on.
  ASSERT_TRUE(Qv_Convert_Coordinates(item, 3, 3, window, x, y));
  Qv_Windows_Test::Double_Click(widget_scene::Host_Window(window), x, y);
  // The click is only queued until this call, so the caller can check its effects as soon as the
  // helper returns.
  widget_scene::Deliver_Queued_Input();
}

// Validity comes first, so a destroyed window counts as not shown and its slot is not read.
bool Shown(const Qv_Object& window) { return window.Valid() && static_cast<bool>(window.Get(VISIBLE)); }

TEST_F(Detail_Windows, OpenOnesFollowTheSelectionAndNoneOpens) {
  Qv_Object window = Open();
  Select(window, "PLAIN");
  show_slot_properties(window);
  Select(window, "chain_2 ");
  inspect_constraints(window);
  // The selection is cleared so that the prototypes window starts with the window's own object.
  select_view_item(window, Qv_Object());
  inspect_protos_and_owners(window);
  widget_scene::Settle();
  const Qv_Object properties = Detail(window, SLOT_PROPS_WINDOW);
  const Qv_Object tree = Detail(window, CONSTRAINT_DEP_WINDOW);
  const Qv_Object protos = Detail(window, PROTOTYPES_OWNERS_WINDOW);
  // Kept as a copy, to show later that a click on a slot name leaves the tree unchanged.
  const std::string first_tree_line = Lines(tree, true).front();
  // The items are fetched anew on each call, since a selection may have changed the view since the
  // last one.
  auto item = [&](const std::string& prefix) {
    const std::vector<Item> items = Items(window);
    const Item* found = Find_Item_With_Prefix(items, prefix);
    return found != nullptr ? found->object : Qv_Object();
  };

  // A slot name: the slot's properties follow; the tree and the prototypes
  // stay; the uses window, never opened, does not open.
  Double_Click_On(window, item("FROM_PROTO"));
  EXPECT_EQ(Lines(properties, true).front(), "Properties of the  FROM_PROTO slot of  " + Text(object));
  EXPECT_EQ(Lines(properties, true)[3], "Inherited from : " + Text(prototype));
  EXPECT_EQ(Lines(tree, true).front(), first_tree_line);
  EXPECT_EQ(Lines(protos, true).front(), "Prototypes for " + Text(object) + ":");
  EXPECT_FALSE(Qv_Object::Value_Is_Object(window.Get(USE_SLOT_WINDOW)));

  // A constraint: the tree follows, the properties stay.
  Double_Click_On(window, item("chain_9 "));
  EXPECT_EQ(Lines(tree, true).front().rfind("Dependencies of constraint chain_9 0x", 0), 0u) << Lines(tree, true).front();
  EXPECT_EQ(Lines(properties, true).front(), "Properties of the  FROM_PROTO slot of  " + Text(object));

  // An object: the prototypes and owners follow.
  Double_Click_On(window, item(Text(prototype)));
  EXPECT_EQ(Lines(protos, true).front(), "Prototypes for " + Text(prototype) + ":");

  // A closed detail window stays closed when the selection moves on.
  const Qv_Object_Method close(properties.Get(INTERNAL_DESTROY_WINDOW_METHOD));
  close(properties);
  // PLAIN is a slot name and would refill an open properties window; here it must not bring the
  // closed one back, while the other two stay open.
  Double_Click_On(window, item("PLAIN"));
  EXPECT_FALSE(Shown(properties));
  EXPECT_TRUE(Shown(tree));
  EXPECT_TRUE(Shown(protos));
}

}  // namespace
