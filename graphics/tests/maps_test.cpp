// Maps: one part per item, parts kept by identity when the items change.
#include "graphics/groups/maps.h"

#include <gtest/gtest.h>

#include <vector>

#include "graphics/core/graphics_slot_keys.h"
#include "graphics/groups/aggregates.h"
#include "graphics/layout/layout_formulas.h"
#include "graphics/window/window_update.h"
#include "scene.h"
#include "values_objects/lists/value_list.h"

namespace {

std::vector<Qv_Object> Parts(const Qv_Object& map) {
  std::vector<Qv_Object> parts;
  const Qv_Value_List list(map.Get(GRAPHICAL_PARTS));
  for (int index = 0; index < list.Length(); ++index) parts.emplace_back(list.Get_Nth(index));
  return parts;
}

Qv_Value_List List_Of(std::initializer_list<int> numbers) {
  Qv_Value_List list;
  for (int number : numbers) list.Add(number, true, false);
  return list;
}

class Maps : public ::testing::Test {
 protected:
  void SetUp() override {
    map_ = Qv_Map.Create("map");
    map_.Set(ITEM_PROTOTYPE, scene::Box_Prototype());
  }
  void TearDown() override { map_.Destroy(); }

  Qv_Object map_;
};

TEST_F(Maps, ACountMakesThatManyInstancesWithRankAndItem) {
  map_.Set(ITEMS, 3);
  const std::vector<Qv_Object> parts = Parts(map_);
  ASSERT_EQ(parts.size(), 3u);
  for (int index = 0; index < 3; ++index) {
    const Qv_Object& part = parts[static_cast<std::size_t>(index)];
    EXPECT_EQ(part.Get_Prototype(), scene::Box_Prototype());
    EXPECT_EQ(part.Get_Owner_Object(), map_);
    EXPECT_EQ(static_cast<int>(part.Get(INTERNAL_RANK)), index);
    EXPECT_EQ(part.Get(ITEM).Type(), Qv_INT_ID);
    EXPECT_EQ(static_cast<int>(part.Get(ITEM)), 0);
  }
}

TEST_F(Maps, ChangedItemsKeepThePartsInOrderAndDestroyTheSurplus) {
  map_.Set(ITEMS, List_Of({7, 8, 9}));
  const std::vector<Qv_Object> first = Parts(map_);
  ASSERT_EQ(first.size(), 3u);
  map_.Set(ITEMS, List_Of({17, 18}));
  const std::vector<Qv_Object> second = Parts(map_);
  ASSERT_EQ(second.size(), 2u);
  EXPECT_EQ(second[0], first[0]);
  EXPECT_EQ(second[1], first[1]);
  EXPECT_EQ(static_cast<int>(second[1].Get(ITEM)), 18);
  EXPECT_FALSE(first[2].Valid());

  map_.Set(ITEMS, 4);
  const std::vector<Qv_Object> third = Parts(map_);
  ASSERT_EQ(third.size(), 4u);
  EXPECT_EQ(third[0], first[0]);
  EXPECT_EQ(third[1], first[1]);
  EXPECT_EQ(static_cast<int>(third[3].Get(INTERNAL_RANK)), 3);

  for (const Qv_Value& empty : {Qv_Value(0), Qv_Value(Qv_Value_List())}) {
    map_.Set(ITEMS, empty);
    EXPECT_TRUE(Parts(map_).empty());
    EXPECT_FALSE(third[0].Valid());
    map_.Set(ITEMS, 1);
    ASSERT_EQ(Parts(map_).size(), 1u);
  }
}

TEST_F(Maps, APartTakenAwayByHandIsNotReused) {
  map_.Set(ITEMS, 2);
  Qv_Object taken = Parts(map_)[0];
  map_.Remove_Part(taken);
  map_.Set(ITEMS, List_Of({1, 2}));
  const std::vector<Qv_Object> parts = Parts(map_);
  ASSERT_EQ(parts.size(), 2u);
  EXPECT_NE(parts[0], taken);
  EXPECT_EQ(parts[0].Get_Owner_Object(), map_);
  EXPECT_TRUE(taken.Valid());
  taken.Destroy();
}

// An object that another group owns, for the item method below.
Qv_Object owned_elsewhere;

// Replaces the part of item 1 by a fresh box, and the part of item 2 by an
// object that already has an owner.
Qv_Object replacing_item_method(int index, Qv_Value item, Qv_Object part) {
  if (static_cast<int>(item) == 1) return scene::Box("replacement", 0, 0, 5, 5);
  if (static_cast<int>(item) == 2) return owned_elsewhere;
  part.Set(INTERNAL_RANK, index);
  return part;
}

TEST_F(Maps, AReplacedPartIsDestroyedAndAnOwnedReplacementStaysWithItsOwner) {
  map_.Set(ITEMS, List_Of({0, 0}));
  const std::vector<Qv_Object> before = Parts(map_);
  static Qv_Registered_Method<Qv_Item_Method_Type> replacing(replacing_item_method, "test_replacing_item_method");
  Qv_Object elsewhere = Qv_Group.Create("elsewhere");
  Qv_Object owned = scene::Box("owned_elsewhere", 0, 0, 5, 5);
  elsewhere.Add_Part(owned);
  owned_elsewhere = owned;
  map_.Set(ITEM_METHOD, &replacing);
  map_.Set(ITEMS, List_Of({1, 0, 2}));  // the third item is beyond the existing parts
  const std::vector<Qv_Object> after = Parts(map_);
  ASSERT_EQ(after.size(), 3u);
  EXPECT_FALSE(before[0].Valid());
  EXPECT_STREQ(after[0].Get_Name(), "replacement");
  EXPECT_EQ(after[0].Get_Owner_Object(), map_);
  EXPECT_EQ(after[1], before[1]);
  EXPECT_EQ(after[2], owned);
  EXPECT_EQ(owned.Get_Owner_Object(), elsewhere);
  map_.Set(ITEMS, 0);
  EXPECT_TRUE(owned.Valid());  // not the map's to destroy
  owned_elsewhere = Qv_Object();
  elsewhere.Destroy();
}

// An instance of a map inherits an instance of each of its parts; those
// become its own parts, one per item, and no second set is made beside them.
TEST_F(Maps, AnInstanceTakesOverTheInstancesOfThePrototypesParts) {
  map_.Set(ITEMS, List_Of({1, 2}));
  const std::vector<Qv_Object> prototype_parts = Parts(map_);
  ASSERT_EQ(prototype_parts.size(), 2u);
  Qv_Object instance = map_.Create("map_instance");
  const std::vector<Qv_Object> parts = Parts(instance);
  ASSERT_EQ(parts.size(), 2u);
  for (std::size_t index = 0; index < 2; ++index) {
    EXPECT_EQ(parts[index].Get_Owner_Object(), instance);
    EXPECT_EQ(parts[index].Get_Prototype(), prototype_parts[index]);
  }
  Qv_Part_Iterator owned(instance);
  EXPECT_EQ(owned.Length(), 2);
  instance.Destroy();
}

TEST_F(Maps, SizeToTheirPartsAndFollowALayout) {
  map_.Set(LAYOUT, Qv_Horizontal_Layout.Make_Constraint());
  map_.Set(H_SPACING, 2);
  map_.Set(ITEMS, 3);
  Qv_Update_Display();
  EXPECT_EQ(static_cast<int>(map_.Get(WIDTH)), 10 * 3 + 2 * 2);
  EXPECT_EQ(static_cast<int>(map_.Get(HEIGHT)), 10);
}

// Replaces every part by a fresh box of the same place.
Qv_Object renewing_item_method(int index, Qv_Value, Qv_Object part) {
  const int left = static_cast<int>(part.Get(LEFT)), top = static_cast<int>(part.Get(TOP));
  Qv_Object renewed = scene::Box("renewed", left, top, 3, 3);
  renewed.Set(INTERNAL_RANK, index, Qv_Set_May_Create | Qv_Set_May_Exist);
  return renewed;
}

// A shown map large enough to keep its drawn parts in an array, whose parts
// are all replaced while the list keeps its length, draws the new parts.
TEST_F(Maps, AShownLargeMapWhosePartsAreReplacedDrawsTheNewOnes) {
  constexpr int count = 300;
  Qv_Object window = scene::Window("renewed_window", 0, 0, 60, 60);
  map_.Set(ITEMS, count);
  window.Add_Part(map_);
  scene::Settle();
  static Qv_Registered_Method<Qv_Item_Method_Type> renewing(renewing_item_method, "test_renewing_item_method");
  map_.Set(ITEM_METHOD, &renewing);
  Qv_Value_List items;
  for (int i = 0; i < count; ++i) items.Add(i, true, false);
  map_.Set(ITEMS, items);
  scene::Settle();
  const std::vector<Qv_Object> parts = Parts(map_);
  ASSERT_EQ(parts.size(), static_cast<std::size_t>(count));
  EXPECT_STREQ(parts[0].Get_Name(), "renewed");
  EXPECT_EQ(scene::Pixel(window, 1, 1), scene::Red);
  EXPECT_EQ(scene::Pixel(window, 5, 5), scene::White);
  window.Remove_Part(map_);
  window.Destroy();
}

// Parts made again after a map dropped thousands of them take the freed
// memory from the lowest address up, as new memory would be taken, and not
// in the reverse of the order in which the parts went.
TEST_F(Maps, PartsMadeAfterManyWereDroppedLieInAddressOrder) {
  constexpr int count = 3000;
  map_.Set(ITEMS, count);
  for (int round = 0; round < 2; ++round) {
    map_.Set(ITEMS, 0);
    EXPECT_TRUE(Parts(map_).empty());
    map_.Set(ITEMS, count);
    const std::vector<Qv_Object> parts = Parts(map_);
    ASSERT_EQ(parts.size(), static_cast<std::size_t>(count));
    int ascents = 0;
    for (std::size_t i = 1; i < parts.size(); ++i) ascents += parts[i].Data() > parts[i - 1].Data() ? 1 : 0;
    // Nearly every step goes up (memory freed meanwhile by other objects
    // comes first); dropped in order and reused last freed first, nearly
    // every step would go down.
    EXPECT_GT(ascents, count * 3 / 4) << "round " << round;
  }
}

TEST_F(Maps, ItemsOfAnotherKindStop) {
  EXPECT_DEATH(
      {
        map_.Set(ITEMS, "three");
        map_.Get(GRAPHICAL_PARTS);
      },
      "\\*\\* Value of Qv_ITEMS slot in object, <map>, is not an integer or Qv_Value_List\\.");
}

}  // namespace
