// The four detail windows of one inspector window beside it: the selected
// constraint's dependency tree, the properties and the uses of a slot, and
// the object's prototypes and owners; saved as inspector_details_gallery.png
// beside the test program.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/shapes/standard_shapes.h"
#include "inspector/details/detail_views.h"
#include "inspector/inspector_slot_keys.h"
#include "inspector/inspector_window.h"
#include "inspector/tests/view_lines.h"
#include "values_objects/constraints/formula.h"
#include "widgets/test_support/gallery_images.h"
#include "widgets/test_support/widget_scene.h"

namespace {

constexpr Qv_Host_Colour Gap_Colour = 0x707070;

Qv_Slot_Key Key(const char* name) { return Qv_Register_Slot_Name(name); }

int area(const Qv_Object& self) { return static_cast<int>(self.Get(WIDTH)) * static_cast<int>(self.Get(HEIGHT)); }
int double_area(const Qv_Object& self) { return 2 * static_cast<int>(self.Get(Key("AREA"))); }
const Qv_Formula area_formula(area, "area");
const Qv_Formula double_area_formula(double_area, "double_area");

Qv_Object Select(const Qv_Object& window, const std::string& prefix) {
  const std::vector<view_lines::Item> items = view_lines::Items(window);
  const view_lines::Item* item = view_lines::Find_Item_With_Prefix(items, prefix);
  if (item == nullptr) return Qv_Object();
  select_view_item(window, item->object);
  return item->object;
}

// Newly shown windows are painted by the event steps that follow.
Qv_Windows_Test::Image Image_Of(const Qv_Object& window) {
  widget_scene::Settle();
  Qv_Run_Event_Step(false);
  widget_scene::Settle();
  return Qv_Windows_Test::Window_Image(widget_scene::Host_Window(window));
}

// The pixels of the image that differ from its pixel near the bottom right
// corner, the window's fill.
int Inked(const Qv_Windows_Test::Image& image) {
  const Qv_Host_Colour fill = image.At(image.width - 3, image.height - 3);
  int inked = 0;
  for (Qv_Host_Colour pixel : image.pixels) inked += pixel != fill;
  return inked;
}

TEST(Inspector_Details_Gallery, EachDetailWindowBesideItsMainWindow) {
  Qv_Object holder = widget_scene::Shown_Window("gallery_holder", 600, 500, 120, 80);
  Qv_Object box = Qv_Rectangle.Create("gallery_box");
  box.Set(LEFT, 10).Set(TOP, 10).Set(WIDTH, 30).Set(HEIGHT, 40);
  box.Add(Key("AREA"), area_formula.Make_Constraint());
  box.Add(Key("DOUBLE_AREA"), double_area_formula.Make_Constraint());
  holder.Add_Part(box);
  ASSERT_EQ(static_cast<int>(box.Get(Key("DOUBLE_AREA"))), 2400);
  const Qv_Object window = make_inspector_window(box, 10, 45, 0);
  widget_scene::Settle();

  ASSERT_TRUE(Select(window, "double_area ").Valid());
  inspect_constraints(window);
  ASSERT_TRUE(Select(window, "AREA").Valid());
  show_slot_properties(window);
  show_slot_uses(window);
  select_view_item(window, Qv_Object());
  inspect_protos_and_owners(window);
  Select(window, "AREA");

  std::vector<Qv_Windows_Test::Image> images = {Image_Of(window)};
  for (Qv_Slot_Key kind : {CONSTRAINT_DEP_WINDOW, SLOT_PROPS_WINDOW, USE_SLOT_WINDOW, PROTOTYPES_OWNERS_WINDOW}) {
    const Qv_Object detail = window.Get_Slot_Object(kind);
    ASSERT_TRUE(detail.Valid());
    images.push_back(Image_Of(detail));
    // Text on the window's fill: the lines of its view were drawn.
    EXPECT_GT(Inked(images.back()), 200) << kind;
  }
  const Qv_Windows_Test::Image gallery = gallery_images::Side_By_Side(images, 10, Gap_Colour);
  EXPECT_TRUE(Qv_Windows_Test::Save_PNG(
      gallery, gallery_images::Beside_Test_Program("inspector_details_gallery.png").string()));
  kill_window(window);
  holder.Destroy();
}

}  // namespace
