// The gallery of panels and menus for the README: a row per look holding a
// button panel, a radio-button panel and a check-box panel with chosen
// items, a menu with a highlighted item with an accelerator, a separator, a
// checked item and an inactive one, and beside them a menu bar whose File
// pop-down is open (pasted at its place under the bar). Saved as
// menu_gallery.png beside the test program.
#include <filesystem>
#include <vector>

#include <gtest/gtest.h>

#include "graphics/core/point_in.h"
#include "interactors/commands/command.h"
#include "widgets/menus/menu_bar.h"
#include "widgets/menus/pop_up_windows.h"
#include "widgets/menus/tests/menu_test_scene.h"
#include "widgets/panels/panel_prototypes.h"
#include "widgets/test_support/gallery_images.h"

namespace {

using menu_scene::Item;
using menu_scene::Items;

constexpr int create_or_set = Qv_Set_May_Create | Qv_Set_May_Exist;
constexpr int row_height = 150;
constexpr int panels_width = 390;
constexpr int bar_width = 200;

int Int(const Qv_Object& object, Qv_Slot_Key key) { return static_cast<int>(object.Get(key)); }

Qv_Object Command(const char* label, const char* accelerator = nullptr) {
  Qv_Object command = Qv_Command.Create();
  command.Set(LABEL, label);
  if (accelerator != nullptr) command.Set(ACCELERATOR, accelerator, create_or_set);
  return command;
}

// Open (^O), a separator, Toolbar (checked), Print (inactive).
Qv_Value_List Menu_Items(std::vector<Qv_Object>& made) {
  made.push_back(Command("Open", "CONTROL_o"));
  made.push_back(Command("Toolbar"));
  made.back().Set(CHECKED_ITEM, true, create_or_set);
  made.push_back(Command("Print"));
  made.back().Set(ACTIVE, false);
  Qv_Value_List items;
  items.Add(Qv_Value(made[made.size() - 3]));
  items.Add(Qv_Value(Qv_Menu_Line_Command));
  items.Add(Qv_Value(made[made.size() - 2]));
  items.Add(Qv_Value(made.back()));
  return items;
}

struct Look_Row {
  Look_Row(Qv_Widget_Look look)
      : panels("gallery_panels", panels_width, row_height), bars("gallery_bar", bar_width, row_height) {
    const Qv_Value look_value = Qv_Widget_Look_Value(look);
    Add(Qv_Button_Panel, 5, Items({"OK", "Apply", "Cancel"}), look_value).Set(VALUE, "Apply");
    Add(Qv_Radio_Button_Panel, 75, Items({"Small", "Medium", "Large"}), look_value).Set(VALUE, "Medium");
    Add(Qv_Checkbox_Panel, 165, Items({"Bold", "Italic", "Underline"}), look_value)
        .Set(VALUE, Items({"Bold", "Underline"}));
    menu = Add(Qv_Menu, 275, Menu_Items(commands), look_value);
    widget_scene::Settle();
    Item(menu, 0).Set(INTERIM_SELECTED, true);

    Qv_Object file = Command("File");
    file.Set(ITEMS, Menu_Items(commands), create_or_set);
    commands.push_back(file);
    commands.push_back(Command("Edit"));
    commands.back().Set(ITEMS, Items({"Cut"}), create_or_set);
    Qv_Value_List top;
    top.Add(Qv_Value(file));
    top.Add(Qv_Value(commands.back()));
    bar = Qv_Menu_Bar.Create();
    bar.Set(WIDGET_LOOK, look_value).Set(ITEMS, top);
    bars.window.Add_Part(bar);
    widget_scene::Settle();
    pop_down = Item(bar, 0).Get_Slot_Object(INTERNAL_SUB_MENU);
    qv_show_or_hide_sub_menu(pop_down, true, bars.window);
    Item(pop_down.Get_Slot_Object(INTERNAL_SUB_MENU), 0).Set(INTERIM_SELECTED, true);
    Qv_Run_Event_Step(false);  // the host's repaint of the shown window
  }
  ~Look_Row() {
    qv_show_or_hide_sub_menu(pop_down, false, bars.window);
    bars.window.Destroy();
    panels.window.Destroy();
    for (Qv_Object& command : commands) command.Destroy();
  }

  Qv_Object Add(const Qv_Object& prototype, int left, const Qv_Value_List& items, const Qv_Value& look) {
    Qv_Object panel = prototype.Create();
    panel.Set(LEFT, left).Set(TOP, 5).Set(WIDGET_LOOK, look).Set(ITEMS, items);
    panels.window.Add_Part(panel);
    return panel;
  }

  // The panels, then the bar's window with the pop-down pasted where it
  // shows on the screen.
  void Draw_Into(Qv_Windows_Test::Image& image, int top) const {
    const Qv_Windows_Test::Image left = Qv_Windows_Test::Window_Image(panels.Host());
    Qv_Windows_Test::Image right = Qv_Windows_Test::Window_Image(bars.Host());
    const Qv_Windows_Test::Image menu = Qv_Windows_Test::Window_Image(widget_scene::Host_Window(pop_down));
    int window_x = 0, window_y = 0, menu_x = 0, menu_y = 0;
    Qv_Convert_Coordinates(bars.window, 0, 0, Qv_Screen, window_x, window_y);
    Qv_Convert_Coordinates(pop_down, 0, 0, Qv_Screen, menu_x, menu_y);
    for (int y = 0; y < menu.height; ++y) {
      for (int x = 0; x < menu.width; ++x) {
        const int to_x = menu_x - window_x + x, to_y = menu_y - window_y + y;
        if (to_x >= 0 && to_x < right.width && to_y >= 0 && to_y < right.height) {
          right.pixels[static_cast<std::size_t>(to_y) * right.width + to_x] = menu.At(x, y);
        }
      }
    }
    for (int y = 0; y < row_height; ++y) {
      for (int x = 0; x < left.width + right.width; ++x) {
        image.pixels[static_cast<std::size_t>(top + y) * image.width + x] =
            x < left.width ? left.At(x, y) : right.At(x - left.width, y);
      }
    }
  }

  button_scene::Window_Of_Buttons panels, bars;
  std::vector<Qv_Object> commands;
  Qv_Object menu, bar, pop_down;
};

// How many pixels of the rectangle differ from its top-left pixel.
int Drawn_Pixels(const Qv_Windows_Test::Image& image, int left, int top, int width, int height) {
  int count = 0;
  for (int y = top; y < top + height; ++y) {
    for (int x = left; x < left + width; ++x) count += image.At(x, y) != image.At(left, top) ? 1 : 0;
  }
  return count;
}

TEST(Menu_Gallery, Shows_Panels_A_Menu_And_A_Bar_With_Its_Open_Pop_Down_In_Each_Look) {
  const Qv_Widget_Look looks[] = {Qv_MOTIF_LOOK, Qv_WINDOWS_LOOK, Qv_MACINTOSH_LOOK};
  Qv_Windows_Test::Image image;
  image.width = panels_width + bar_width;
  image.height = 3 * row_height;
  image.pixels.assign(static_cast<std::size_t>(image.width) * image.height, 0);
  for (int look = 0; look < 3; ++look) {
    const Look_Row row(looks[look]);
    ASSERT_TRUE(static_cast<bool>(row.pop_down.Get(VISIBLE)));
    EXPECT_TRUE(static_cast<bool>(Item(row.bar, 0).Get(INTERIM_SELECTED)));
    EXPECT_FALSE(static_cast<bool>(Item(row.menu, 3).Get(ACTIVE)));
    EXPECT_FALSE(static_cast<bool>(Item(row.pop_down.Get_Slot_Object(INTERNAL_SUB_MENU), 3).Get(ACTIVE)));
    row.Draw_Into(image, look * row_height);
    // Below the bar the bar's window shows only the pop-down.
    const int below_bar = look * row_height + Int(row.bar, HEIGHT) + 2;
    EXPECT_GT(Drawn_Pixels(image, panels_width, below_bar, bar_width, row_height - Int(row.bar, HEIGHT) - 2), 200)
        << "look " << look;
  }
  const std::filesystem::path path =
      gallery_images::Beside_Test_Program("menu_gallery.png");
  EXPECT_TRUE(Qv_Windows_Test::Save_PNG(image, path.string()));
  EXPECT_TRUE(std::filesystem::exists(path));
  // Each look draws its row differently.
  for (int a = 0; a < 3; ++a) {
    for (int b = a + 1; b < 3; ++b) {
      bool differ = false;
      for (int y = 0; y < row_height && !differ; ++y) {
        for (int x = 0; x < image.width && !differ; ++x) {
          differ = image.At(x, a * row_height + y) != image.At(x, b * row_height + y);
        }
      }
      EXPECT_TRUE(differ) << a << " " << b;
    }
  }
}

}  // namespace
