/*
 * Scripts a run through the inspector's menus, a slot selection and its Control keys. The helpers
 * look up the window, its bar, menus and items afresh at each call, so a step sees the view as it
 * is after the last change. Steps alternate between sending input and waiting for what it brought
 * about. The object shown first, the detail window and the chosen slot's name are kept between
 * steps for later comparisons. An inspector window must be open when the first step runs.
 */
#include "widgets/demo/inspector_script.h"

#include <iostream>
#include <string>
#include <vector>

#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/point_in.h"
#include "graphics/window/window_update.h"
#include "inspector/inspector_slot_keys.h"
#include "inspector/inspector_window.h"
#include "inspector/menus/inspector_menu_bar.h"
#include "interactors/core/interactor_slot_keys.h"
#include "values_objects/lists/value_list.h"
#include "values_objects/values/shared_string.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "windows_layer/drawonable/drawonable.h"
#include "windows_layer/testing/windows_test.h"

namespace {

// Lookups while the view is changing may find a slot missing; with these flags that comes back as
// a value to test.
constexpr int quiet = Qv_Get_Errors_As_Values | Qv_Get_Errors_As_Zero;

std::string Text_In(const Qv_Object& object, Qv_Slot_Key key) {
  const Qv_Value& value = object.Get(key, quiet);
  return value.Type() == Qv_STRING_ID ? Qv_String(value).Text() : "";
}
// No object, or GRAPHICAL_PARTS that is not a list, gives an empty vector, so loops over the
// result simply find nothing.
std::vector<Qv_Object> Parts(const Qv_Object& group) {
  std::vector<Qv_Object> parts;
  if (!group.Valid()) return parts;
  const Qv_Value& held = group.Get(GRAPHICAL_PARTS, quiet);
  if (!Qv_Value_List::Is_List(held)) return parts;
  const Qv_Value_List list(held);
  for (int index = 0; index < list.Length(); ++index) parts.emplace_back(list.Get_Nth(index));
  return parts;
}

// The inspector window opened last, or none.
Qv_Object Inspector() {
  const std::vector<Qv_Object>& windows = Qv_Inspector_Windows();
  return windows.empty() ? Qv_Object() : windows.back();
}
Qv_Object Shown_In_Inspector() { return Qv_Object_In(Inspector(), INSPECTING_OBJECT, quiet); }
Qv_Object Bar() {
  for (const Qv_Object& part : Parts(Inspector())) {
    if (part.Derives_From(Qv_Inspector_Menu_Bar)) return part;
  }
  return Qv_Object();
}
// Compares the LABEL of each part's COMMAND, which serves for the titles in the bar as well as the
// entries of a menu. The first match wins.
Qv_Object Labelled(const Qv_Object& group, const std::string& label) {
  for (const Qv_Object& part : Parts(group)) {
    if (Text_In(Qv_Object_In(part, COMMAND, quiet), LABEL) == label) return part;
  }
  return Qv_Object();
}
Qv_Object Pop_Down(const std::string& menu) { return Qv_Object_In(Labelled(Bar(), menu), INTERNAL_SUB_MENU, quiet); }
// The same slot is followed twice: from the title in the bar to its pop-down, then from the
// pop-down to the group that holds the entries.
Qv_Object Entry(const std::string& menu, const std::string& label) {
  return Labelled(Qv_Object_In(Pop_Down(menu), INTERNAL_SUB_MENU, quiet), label);
}
// The view's items of the inspector window.
std::vector<Qv_Object> Items() { return Parts(Qv_Object_In(Inspector(), GROUP_OBJECT, quiet)); }
Qv_Object Item_With_Text(const std::string& text) {
  for (const Qv_Object& item : Items()) {
    if (Text_In(item, TEXT) == text) return item;
  }
  return Qv_Object();
}
Qv_Object First_Slot_Name() {
  for (const Qv_Object& item : Items()) {
    // An item counts as a slot name when this slot is exactly true; a missing slot or another
    // value passes it by.
    if (item.Get(INSPECTING_SLOT_KEY, quiet) == true) return item;
  }
  return Qv_Object();
}
Qv_Object Selected() { return Qv_Object_In(Inspector(), SELECTED_ANY, quiet); }

Qv_Host_Window Host(const Qv_Object& window) { return Qv_Window_Drawonable(window)->window; }
// Moves the pointer onto the middle of the part, in the window it is in.
void Point_At(const Qv_Object& part, const Qv_Object& window) {
  int x = 0, y = 0;
  // The point is given in the part's own coordinates, so half its width and height is its middle
  // whatever groups lie between it and the window.
  Qv_Convert_Coordinates(part, static_cast<int>(part.Get(WIDTH)) / 2, static_cast<int>(part.Get(HEIGHT)) / 2, window,
                         x, y);
  Qv_Windows_Test::Move_Pointer_In(Host(window), x, y);
}
// Leaves the button down; Release_On ends the gesture, and between the two the script waits for
// the menu to open.
void Press_On_Menu(const std::string& menu) {
  Point_At(Labelled(Bar(), menu), Inspector());
  Qv_Windows_Test::Press(Qv_Windows_Test::Button::Left);
  std::cout << "pressed on the inspector's " << menu << " menu" << std::endl;
}
void Release_On(const std::string& menu, const std::string& label) {
  // The entry is in the pop-down's window, not the inspector's, so the pointer is moved there; the
  // pop-down must be open by now.
  Point_At(Entry(menu, label), Pop_Down(menu));
  Qv_Windows_Test::Release(Qv_Windows_Test::Button::Left);
  std::cout << "chose " << label << std::endl;
}
bool Menu_Open(const std::string& menu) {
  const Qv_Object pop_down = Pop_Down(menu);
  return pop_down.Valid() && static_cast<bool>(pop_down.Get(VISIBLE));
}
void Double_Click(const Qv_Object& item) {
  int x = 0, y = 0;
  Qv_Convert_Coordinates(item, 3, 3, Inspector(), x, y);
  Qv_Windows_Test::Double_Click(Host(Inspector()), x, y);
}
void Type_Control(const char* key) {
  // Control has to be down before the key is typed and let go after it, or later typing would
  // count as Control keys too.
  Qv_Windows_Test::Hold(Qv_Windows_Test::Key_Control);
  Qv_Windows_Test::Type(key);
  Qv_Windows_Test::Let_Go(Qv_Windows_Test::Key_Control);
  std::cout << "typed Control+" << key << " in the inspector" << std::endl;
}

}  // namespace

void Script_Inspector_Menus(Script_Steps& script, Script_Check check) {
  // These are static because the steps use them after this function has returned. A second run
  // would share the same variables.
  static Qv_Object first_shown, detail;
  static std::string slot_name;
  script.Then([check] {
    first_shown = Shown_In_Inspector();
    check(Parts(Bar()).size() == 7, "the inspector window has its seven menus");
    Press_On_Menu("View");
  });
  script.When([] { return Menu_Open("View"); }, [] { Release_On("View", "Hide Inherited Slots"); });
  // The entry's new label shows that the command has run, so the items are read only after that.
  script.When([] { return Entry("View", "Show Inherited Slots").Valid(); }, [check] {
    check(Item_With_Text("Slots: Sorted by name. Inherited slots hidden.").Valid(),
          "the view says the inherited slots are hidden");
    check(!Entry("View", "Hide Inherited Slots").Valid(), "the View entry offers to show them again");
    // The name is noted before the click, to be compared with the title of the properties window
    // later.
    slot_name = Text_In(First_Slot_Name(), TEXT);
    Double_Click(First_Slot_Name());
  });
  // Validity is asked first, so that having no selection and finding no slot name does not pass
  // for a match.
  script.When([] { return Selected().Valid() && Selected() == First_Slot_Name(); },
              [] { Press_On_Menu("Windows"); });
  script.When([] { return Menu_Open("Windows"); }, [] { Release_On("Windows", "Show Slot Properties"); });
  script.When(
      [] {
        const Qv_Object properties = Qv_Object_In(Inspector(), SLOT_PROPS_WINDOW, quiet);
        return properties.Valid() && static_cast<bool>(properties.Get(VISIBLE));
      },
      [check] {
        // Kept so that the last step can tell whether closing the inspector destroyed this window
        // as well.
        detail = Qv_Object_In(Inspector(), SLOT_PROPS_WINDOW, quiet);
        // For a slot named LEFT the title has to begin with "LEFT of "; a match further on does
        // not count.
        check(Text_In(detail, TITLE).rfind(slot_name + " of ", 0) == 0,
              "the selected slot's properties open in a second window");
        // The object item of the "Part of" line: its owner.
        Qv_Object owner_item;
        // The loop does not stop at a match, so if several items show the owner the last of them
        // is clicked.
        for (const Qv_Object& item : Items()) {
          if (Qv_Object_In(item, INSPECTING_OBJECT, quiet) == first_shown.Get_Owner_Object()) owner_item = item;
        }
        check(owner_item.Valid(), "the view shows the owner of the object");
        Double_Click(owner_item);
      });
  script.When([] { return Qv_Object_In(Selected(), INSPECTING_OBJECT, quiet).Valid(); }, [] { Type_Control("i"); });
  script.When([] { return Shown_In_Inspector() != first_shown; }, [check] {
    check(Shown_In_Inspector() == first_shown.Get_Owner_Object(), "Control+I shows the selected object");
    Type_Control("p");
  });
  script.When([] { return Shown_In_Inspector() == first_shown; }, [] { Type_Control("q"); });
  // Both windows must be gone before the static reference to the inspected object is dropped.
  script.When("Control+Q has closed the inspector window with its detail window",
              [] { return Qv_Inspector_Windows().empty() && !detail.Valid(); }, [] { first_shown = Qv_Object(); });
}
