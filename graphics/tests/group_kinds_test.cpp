// Flip-book and resize-parts groups.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/standard_styles.h"
#include "graphics/groups/aggregates.h"
#include "graphics/groups/flip_book_group.h"
#include "graphics/groups/resize_parts_group.h"
#include "graphics/window/window_update.h"
#include "scene.h"
#include "values_objects/lists/value_list.h"
#include "values_objects/load_save/load_save_context.h"

namespace {

using scene::Pixel;

// Names come out in list order and an empty list gives an empty vector. The parts need names,
// since each one becomes a std::string.
std::vector<std::string> Names_In(const Qv_Object& object, Qv_Slot_Key key) {
  std::vector<std::string> names;
  const Qv_Value_List list(object.Get(key));
  for (int index = 0; index < list.Length(); ++index) names.emplace_back(Qv_Object(list.Get_Nth(index)).Get_Name());
  return names;
}
// GRAPHICAL_PARTS holds just the page on show, while FLIP_BOOK_PARTS, read by Pages, holds the
// whole book in order; the tests compare the two.
std::vector<std::string> Shown(const Qv_Object& book) { return Names_In(book, GRAPHICAL_PARTS); }
std::vector<std::string> Pages(const Qv_Object& book) { return Names_In(book, FLIP_BOOK_PARTS); }

// VALUE does two jobs in a flip book: it picks the page on show and it is the place where Add_Part
// inserts the next one. The fixture starts each test with p0, p1, p2 and VALUE 0.
class Flip_Book : public ::testing::Test {
 protected:
  void SetUp() override {
    book_ = Qv_Flip_Book_Group.Create("book");
    book_.Set(WIDTH, 50).Set(HEIGHT, 50);
    // Each part goes in before entry VALUE: at the end while VALUE is the length.
    int length = 0;
    for (const char* name : {"p0", "p1", "p2"}) {
      // With VALUE left at 0 the pages would end up as p2, p1, p0.
      book_.Set(VALUE, length++);
      book_.Add_Part(scene::Box(name, 0, 0, 10, 10));
    }
    book_.Set(VALUE, 0);
  }
  void TearDown() override { book_.Destroy(); }
  Qv_Object Page(int index) const { return Qv_Value_List(book_.Get(FLIP_BOOK_PARTS)).Get_Nth(index); }

  Qv_Object book_;
};

TEST_F(Flip_Book, ShowsThePartThatValuePicks) {
  EXPECT_EQ(Pages(book_), (std::vector<std::string>{"p0", "p1", "p2"}));
  // With three pages, 4 wraps to 4 % 3 = 1, which is p1. Negative values don't wrap: -1 gives the
  // first page, not the last.
  const struct {
    int value;
    const char* shown;
  } cases[] = {{0, "p0"}, {2, "p2"}, {4, "p1"}, {-1, "p0"}, {-5, "p0"}};
  for (const auto& c : cases) {
    book_.Set(VALUE, c.value);
    EXPECT_EQ(Shown(book_), std::vector<std::string>{c.shown}) << "VALUE " << c.value;
    // The shown page is ranked within GRAPHICAL_PARTS, where it stands alone, so p2 has rank 0
    // even though it is entry 2 of the book.
    EXPECT_EQ(static_cast<int>(Qv_Object(Qv_Value_List(book_.Get(GRAPHICAL_PARTS)).Get_Nth(0)).Get(INTERNAL_RANK)), 0);
  }
}

TEST_F(Flip_Book, AddedPartsGoInAtValueAndRemovedOnesLeave) {
  Qv_Object front = Qv_Flip_Book_Group.Create("front_first");
  for (const char* name : {"a", "b", "c"}) front.Add_Part(scene::Box(name, 0, 0, 10, 10));
  EXPECT_EQ(Pages(front), (std::vector<std::string>{"c", "b", "a"}));  // VALUE 0: each before the first
  EXPECT_EQ(Shown(front), std::vector<std::string>{"c"});
  front.Destroy();

  // Before the new page arrives, 3 % 3 = 0 picks p0; with four pages 3 % 4 = 3 picks p3. The same
  // VALUE thus appends the page and turns to it.
  book_.Set(VALUE, 3);
  book_.Add_Part(scene::Box("p3", 0, 0, 10, 10));  // 3 remainder 4 is the length: at the end
  EXPECT_EQ(Pages(book_), (std::vector<std::string>{"p0", "p1", "p2", "p3"}));
  EXPECT_EQ(Shown(book_), std::vector<std::string>{"p3"});
  book_.Set(VALUE, 1);
  book_.Add_Part(scene::Box("q", 0, 0, 10, 10));  // before entry 1
  EXPECT_EQ(Pages(book_), (std::vector<std::string>{"p0", "q", "p1", "p2", "p3"}));
  EXPECT_EQ(Shown(book_), std::vector<std::string>{"q"});

  // The handle is taken before the removal because the book no longer lists the page afterwards;
  // the test then has to destroy it itself. VALUE stays 1, so p1 moves into its place.
  Qv_Object shown = Page(1);
  book_.Remove_Part(shown);
  EXPECT_EQ(Pages(book_), (std::vector<std::string>{"p0", "p1", "p2", "p3"}));
  EXPECT_EQ(Shown(book_), std::vector<std::string>{"p1"});
  shown.Destroy();
}

TEST_F(Flip_Book, AnInstanceFlipsThroughItsOwnParts) {
  book_.Set(VALUE, 1);
  Qv_Object instance = book_.Create("book_instance");
  ASSERT_EQ(Qv_Value_List(instance.Get(FLIP_BOOK_PARTS)).Length(), 3);
  for (int index = 0; index < 3; ++index) {
    const Qv_Object page(Qv_Value_List(instance.Get(FLIP_BOOK_PARTS)).Get_Nth(index));
    EXPECT_EQ(page.Get_Owner_Object(), instance);
    EXPECT_EQ(page.Get_Prototype(), Page(index));
  }
  // Checked on its own because GRAPHICAL_PARTS is a separate list: it must hold the instance's own
  // p1, not the page of the book it was made from.
  const Qv_Object shown(Qv_Value_List(instance.Get(GRAPHICAL_PARTS)).Get_Nth(0));
  EXPECT_EQ(shown.Get_Owner_Object(), instance);
  EXPECT_EQ(shown.Get_Prototype(), Page(1));
  EXPECT_EQ(Shown(book_), std::vector<std::string>{"p1"});
}

TEST(Flip_Book_Drawing, DrawsExactlyOnePart) {
  Qv_Object window = scene::Window("flip_canvas", 0, 0, 60, 60);
  Qv_Object book = Qv_Flip_Book_Group.Create("drawn_book");
  book.Set(WIDTH, 60).Set(HEIGHT, 60);
  book.Add_Part(scene::Box("left_page", 0, 0, 10, 10));
  book.Set(VALUE, 1);
  Qv_Object right = scene::Box("right_page", 20, 0, 10, 10);
  right.Set(FILL_STYLE, Qv_Blue);
  book.Add_Part(right);
  book.Set(VALUE, 0);
  window.Add_Part(book);
  // The log is shared, so it is emptied just before each update whose drawing is checked.
  scene::Draw_Log().clear();
  scene::Settle();
  EXPECT_EQ(scene::Draw_Log(), std::vector<std::string>{"left_page"});
  EXPECT_EQ(Pixel(window, 5, 5), scene::Red);
  EXPECT_EQ(Pixel(window, 25, 5), scene::White);
  book.Set(VALUE, 1);
  scene::Draw_Log().clear();
  scene::Settle();
  EXPECT_EQ(scene::Draw_Log(), std::vector<std::string>{"right_page"});
  EXPECT_EQ(Pixel(window, 5, 5), scene::White);
  EXPECT_EQ(Pixel(window, 25, 5), scene::Blue);
  window.Destroy();
}

TEST(Resize_Parts_Group, ScalesItsPartsAfterTheFirstSizeAndTracesEachChange) {
  Qv_Object group = Qv_Resize_Parts_Group.Create("stretchy");
  Qv_Object part = scene::Box("stretched", 10, 5, 30, 15);
  group.Add_Part(part);
  ::testing::internal::CaptureStdout();
  group.Set(WIDTH, 100).Set(HEIGHT, 50);
  Qv_Update_Display();
  EXPECT_EQ(static_cast<int>(part.Get(LEFT)), 10);  // the first size is only recorded
  // Both factors are 2 (200 / 100 and 100 / 50), which doubles 10, 5, 30 and 15. Setting both
  // sizes before one update makes it one resize and one trace line.
  group.Set(WIDTH, 200).Set(HEIGHT, 100);
  Qv_Update_Display();
  EXPECT_EQ((std::vector<int>{static_cast<int>(part.Get(LEFT)), static_cast<int>(part.Get(TOP)),
                              static_cast<int>(part.Get(WIDTH)), static_cast<int>(part.Get(HEIGHT))}),
            (std::vector<int>{20, 10, 60, 30}));
  group.Set(WIDTH, 50);  // a quarter, truncated: 60 * 0.25 = 15, 20 * 0.25 = 5
  Qv_Update_Display();
  EXPECT_EQ(static_cast<int>(part.Get(LEFT)), 5);
  EXPECT_EQ(static_cast<int>(part.Get(WIDTH)), 15);
  EXPECT_EQ(static_cast<int>(part.Get(HEIGHT)), 30);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(),
            "resize of <stretchy>\nresize of <stretchy>\nresize of <stretchy>\n");
  group.Destroy();
}

// A resize-parts group made by program code, not by the group command,
// saves like any other and loads back as an unmarked group of the same box.
TEST(Resize_Parts_Group, MadeByProgramCodeSavesAndLoadsBackUnmarked) {
  Qv_Object group = Qv_Resize_Parts_Group.Create();
  group.Set(LEFT, 4).Set(TOP, 6).Set(WIDTH, 30).Set(HEIGHT, 20);
  std::ostringstream saved;
  // The default context is shared, so its records are cleared before saving, before loading and at
  // the end; neither step, nor a later test, starts from what another left.
  Qv_Default_Load_Save_Context.Clear_Records();
  Qv_Default_Load_Save_Context.Save(saved, group);
  std::istringstream reading(saved.str());
  Qv_Default_Load_Save_Context.Clear_Records();
  const Qv_Value loaded_value = Qv_Default_Load_Save_Context.Load(reading);
  Qv_Default_Load_Save_Context.Clear_Records();
  // These two stop the test before a failed read or a value that isn't an object is turned into a
  // Qv_Object.
  ASSERT_FALSE(reading.fail());
  ASSERT_TRUE(Qv_Object::Value_Is_Object(loaded_value));
  Qv_Object loaded(loaded_value);
  EXPECT_TRUE(loaded.Derives_From(Qv_Resize_Parts_Group));
  EXPECT_EQ((std::vector<int>{static_cast<int>(loaded.Get(LEFT)), static_cast<int>(loaded.Get(TOP)),
                              static_cast<int>(loaded.Get(WIDTH)), static_cast<int>(loaded.Get(HEIGHT))}),
            (std::vector<int>{4, 6, 30, 20}));
  EXPECT_FALSE(loaded.Get(INTERNAL_CREATED_GROUP).Is_Nonzero());
  loaded.Destroy();
  group.Destroy();
}

}  // namespace
