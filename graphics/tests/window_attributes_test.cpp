// Reading a window's attributes for its drawonable takes no share of the
// slot values it reads.
#include "graphics/window/window_attributes.h"

#include <gtest/gtest.h>

#include "graphics/core/graphics_slot_keys.h"
#include "scene.h"
#include "values_objects/values/shared_string.h"

namespace {

TEST(Window_Attributes, ReadingTheTitlesLeavesTheStringCountsAlone) {
  Qv_Object window = scene::Window("counted_titles", 0, 0, 40, 40);
  scene::Settle();
  const Qv_String title("Counted");
  const Qv_String icon_title("Counted icon");
  window.Set(TITLE, title);
  // Counted after the slot took its share, so any rise later comes from reading.
  const int title_holders = title.Data()->Reference_Count();
  EXPECT_STREQ(Qv_Window_Title(window), "Counted");
  // Without an icon title of its own the window reports its title.
  EXPECT_STREQ(Qv_Window_Icon_Title(window), "Counted");
  // The new title has not reached the drawonable yet, so the two must differ; the comparison
  // itself may not keep a share.
  EXPECT_NE(Qv_Window_Attribute_Differences(window, *Qv_Window_Drawonable(window)), 0u);
  EXPECT_EQ(title.Data()->Reference_Count(), title_holders);
  window.Set(ICON_TITLE, icon_title);
  const int icon_title_holders = icon_title.Data()->Reference_Count();
  EXPECT_STREQ(Qv_Window_Icon_Title(window), "Counted icon");
  EXPECT_EQ(icon_title.Data()->Reference_Count(), icon_title_holders);
  Qv_Update_Display();
  EXPECT_STREQ(Qv_Window_Drawonable(window)->title, "Counted");
  // The update copies the title to the drawonable without holding the string.
  EXPECT_EQ(title.Data()->Reference_Count(), title_holders);
  EXPECT_EQ(icon_title.Data()->Reference_Count(), icon_title_holders);
  window.Destroy();
  // Only the local variable still holds the string once the window is gone.
  EXPECT_EQ(title.Data()->Reference_Count(), 1);
  EXPECT_EQ(icon_title.Data()->Reference_Count(), 1);
}

}  // namespace
