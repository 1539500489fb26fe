/*
 * Adds to a script a run through the selective undo dialog, in three stages that each build on the
 * canvas and history the stage before left. Input goes in through the test host, and its effect is
 * checked in a later step. The stages share one Seen record: the dialog, the history length N
 * after the duplicates, and a probe point on the canvas. Commands are numbered from the oldest, so
 * the duplicates are N - 2, N - 1 and N, the undo becomes N + 1 and the F5 repeat N + 2.
 */
#include "widgets/demo/editor_undo_script.h"

#include <iostream>
#include <memory>
#include <string>

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/point_in.h"
#include "graphics/core/standard_styles.h"
#include "interactors/core/interactor_slot_keys.h"
#include "values_objects/lists/value_list.h"
#include "values_objects/values/shared_string.h"
#include "widgets/demo/editor_script_support.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "widgets/undo_dialog/undo_dialog_slot_keys.h"

using namespace editor_script;

namespace {

// The buttons of the undo dialog's row, and of the Mark Command dialog's.
enum Undo_Button { Undo_Last = 0, Undo_This = 2, Mark_Command = 7, Done = 8 };
constexpr int mark_ok = 0;
constexpr int repeat_on_current_selection = 1;  // the Mark Command dialog's second choice
constexpr int F5 = Qv_Windows_Test::Key_F1 + 4;

// What the steps find out on the way and look at later.
struct Seen {
  Qv_Object dialog;
  int history = 0;  // the length of the history after the three duplicates
  Qv_Windows_Test::Point first_copy;  // a point only the first copy covers
};

Qv_Object Dialog_Part(const Qv_Object& dialog, Qv_Slot_Key key) { return dialog.Get_Slot_Object(key); }
Qv_Object Menu_Of(const Qv_Object& dialog) {
  return Dialog_Part(dialog, INTERNAL_UNDO_SCROLL_GROUP).Get_Slot_Object(INTERNAL_UNDO_MENU_OF_COMMANDS);
}
Qv_Object Button_Of(const Qv_Object& dialog, int button) {
  return Part(Dialog_Part(dialog, INTERNAL_UNDO_BUTTON_PANEL), button);
}
bool Active(const Qv_Object& dialog, int button) { return static_cast<bool>(Button_Of(dialog, button).Get(ACTIVE)); }
// The window comes from the part itself, so the same call serves the undo dialog and the Mark
// Command dialog.
void Click_In_Its_Window(const Qv_Object& part) { Click_On(part, part.Get_Slot_Object(WINDOW)); }

// The menu entry of the recorded command numbered `number` (1: the oldest).
Qv_Object Entry(const Qv_Object& dialog, int number) {
  const Qv_Object menu = Menu_Of(dialog);
  // The menu lists the newest command first: with 7 entries, number 7 is part 0 and number 1 is
  // part 6.
  return Part(menu, Parts(menu) - number);
}
std::string Entry_Text(const Qv_Object& dialog, int number) { return Label_Of(Entry(dialog, number)); }
// A backward search that starts at position 0 can match only there, which makes this a test of the
// prefix.
bool Starts_With(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

// The recorded command numbered `number`.
Qv_Object Recorded(const Qv_Object& window, int number) {
  const Qv_Value_List history(window.Get_Slot_Object(UNDO_HANDLER).Get(COMMAND));
  // The history is newest first too, and Get_Nth counts from 0: of 7 commands, number 5 is at 7 -
  // 5 = 2.
  return Qv_Object(history.Get_Nth(history.Length() - number));
}

// A point of the object in the window, `dx` and `dy` in from its top-left corner.
Qv_Windows_Test::Point Point_Of(const Qv_Object& object, int dx, int dy, const Qv_Object& window) {
  Qv_Windows_Test::Point point{0, 0};
  // LEFT and TOP are in the owner's coordinates, so the conversion starts from the owner and not
  // from the object itself.
  Qv_Convert_Coordinates(object.Get_Owner_Object(), static_cast<int>(object.Get(LEFT)) + dx,
                         static_cast<int>(object.Get(TOP)) + dy, window, point.x, point.y);
  return point;
}

// Each Control+D duplicates the selection, which after the first is the newest copy, so the copies
// step away from the box one by one. The group must end with 5 parts, the 2 it began with and the
// 3 copies.
void Duplicate_Three_Times(Script_Steps& script, const Editor_Script_Scene& scene, Qv_Host_Window host) {
  const Editor_Canvases& c = scene.canvases;
  const Qv_Object window = scene.window;
  script.Then([c, host, window] {
    const Qv_Windows_Test::Point corner = Point_Of(Part(c.right_group, 0), 5, 5, window);
    Qv_Windows_Test::Click(host, corner.x, corner.y);  // the green box, where no copy will cover it
  });
  for (int copies = 1; copies <= 3; ++copies) {
    script.Then([c, copies] {
      Check(Selected(c.right_widget) == 1, copies == 1 ? "a click selected the green box" : "the copy is selected");
      Control_Key("d");
    });
  }
  script.Then([c] { Check(Parts(c.right_group) == 5, "Control+D made three copies, one on the other"); });
}

void Undo_The_Oldest_Duplicate(Script_Steps& script, const Editor_Script_Scene& scene, Qv_Host_Window host,
                               const std::shared_ptr<Seen>& seen) {
  const Editor_Canvases& c = scene.canvases;
  const Qv_Object window = scene.window;
  Choose(script, scene, "Edit", "Undo/Redo/Repeat...");
  script.When([seen] { return static_cast<bool>(seen->dialog.Get(VISIBLE)); },
              [seen, window, host] {
                // N is taken before the dialog has changed anything; every later entry number and
                // expected length is worked out from it.
                seen->history = History_Length(window);
                Check(Parts(Menu_Of(seen->dialog)) == seen->history, "the undo dialog lists every recorded command");
                // The first copy is 10 pixels right of and below the box; the
                // second covers it from 10 pixels further on.
                const Qv_Object first_copy(
                    Qv_Value_List(Recorded(window, seen->history - 2).Get(OBJECT_MODIFIED)).Get_Nth(0));
                // For a box at left L and top T with height H, this is the point (L + 15, T + H +
                // 5): 5 pixels left of the second copy and 5 below the box. Its colour therefore
                // tells whether the first copy is there.
                seen->first_copy = Point_Of(first_copy, 5, static_cast<int>(first_copy.Get(HEIGHT)) - 5, window);
                Check(Shows(host, seen->first_copy.x, seen->first_copy.y, Qv_Green), "the first copy shows");
                Click_In_Its_Window(Entry(seen->dialog, seen->history - 2));
              });
  script.Then([seen, window] {
    Check(Qv_Object(Menu_Of(seen->dialog).Get(VALUE)) == Recorded(window, seen->history - 2),
          "a click chose the oldest Duplicate");
    Check(Active(seen->dialog, Undo_This), "Undo This is active for it");
    Click_In_Its_Window(Button_Of(seen->dialog, Undo_This));
  });
  script.Then([seen, c, host, window] {
    Check(Parts(c.right_group) == 4 && Shows(host, seen->first_copy.x, seen->first_copy.y, Qv_White),
          "Undo This took the first copy away");
    // The undo is added to the history and the duplicates keep their numbers: if N is 7, the
    // newest entry now begins with "8. Undo " and number 7 is still the newest Duplicate.
    Check(History_Length(window) == seen->history + 1 &&
              Starts_With(Entry_Text(seen->dialog, seen->history + 1), std::to_string(seen->history + 1) + ". Undo "),
          "the undo was recorded as the newest command");
  });
}

void Mark_And_Repeat_With_F5(Script_Steps& script, const Editor_Script_Scene& scene, Qv_Host_Window host,
                             const std::shared_ptr<Seen>& seen) {
  const Editor_Canvases& c = scene.canvases;
  const Qv_Object window = scene.window;
  script.Then([seen] { Click_In_Its_Window(Entry(seen->dialog, seen->history)); });
  script.Then([seen] { Click_In_Its_Window(Button_Of(seen->dialog, Mark_Command)); });
  // The key has to reach the Mark Command dialog, so the tap waits until that dialog is up.
  script.When(Dialog_Shown, [] { Qv_Windows_Test::Tap(F5); });
  // Finds the part anew at each call, starting from the dialog in the shared record; the steps
  // below keep their own copies of this lambda.
  const auto mark_part = [seen](Qv_Slot_Key key) {
    return Dialog_Part(Dialog_Part(seen->dialog, INTERNAL_MARK_COMMAND_DIALOG_BOX), key);
  };
  script.Then([mark_part] { Click_In_Its_Window(Part(mark_part(INTERNAL_UNDO_OPTIONS), repeat_on_current_selection)); });
  script.Then([mark_part] { Click_In_Its_Window(Part(mark_part(INTERNAL_UNDO_BUTTON_PANEL), mark_ok)); });
  // OK marks the command before it ends the dialog's wait; the step waits
  // for the mark itself all the same.
  script.When(
      "the newest Duplicate shows its key F5",
      [seen] {
        // If N is 7, the entry must begin with "7*(F5). ". No dialog may be waiting either, since
        // the next click is meant for the editor's canvas.
        return !Dialog_Shown() &&
               Starts_With(Entry_Text(seen->dialog, seen->history), std::to_string(seen->history) + "*(F5). ");
      },
      [c, window, host] {
        // The mark repeats on the current selection, so the box is selected again; its copy then
        // lands 10 pixels right and down, just where the first copy was.
        const Qv_Windows_Test::Point corner = Point_Of(Part(c.right_group, 0), 5, 5, window);
        Qv_Windows_Test::Click(host, corner.x, corner.y);
      });
  script.Then([c] {
    Check(Selected(c.right_widget) == 1, "a click selected the green box");
    Qv_Windows_Test::Tap(F5);
    std::cout << "typed F5" << std::endl;
  });
  script.Then([seen, c, host, window] {
    Check(Parts(c.right_group) == 5 && Shows(host, seen->first_copy.x, seen->first_copy.y, Qv_Green),
          "F5 duplicated the selected box where the first copy was");
    Check(History_Length(window) == seen->history + 2, "the repeat was recorded");
    Click_In_Its_Window(Button_Of(seen->dialog, Undo_Last));
  });
  script.Then([seen, c, window] {
    // Undo Last brings the length from N + 2 back to N + 1, where Undo This made it one longer:
    // the repeat leaves the history and no new entry takes its place.
    Check(Parts(c.right_group) == 4 && History_Length(window) == seen->history + 1, "Undo Last took the repeat back");
    Click_In_Its_Window(Button_Of(seen->dialog, Done));
  });
  script.Then([seen] { Check(!static_cast<bool>(seen->dialog.Get(VISIBLE)), "Done hid the undo dialog"); });
}

}  // namespace

void Script_Undo_Dialog_Steps(Script_Steps& script, const Editor_Script_Scene& scene, Qv_Host_Window host) {
  // The steps hold this record by shared pointer, so it lasts as long as a step that uses it.
  auto seen = std::make_shared<Seen>();
  // The dialog is reached through the command behind the menu entry, and must be stored before a
  // step runs that reads it.
  seen->dialog = Qv_Object(Editor_Menu_Command(scene.controls, "Edit", "Undo/Redo/Repeat...").Get(UNDO_DIALOG_BOX));
  Duplicate_Three_Times(script, scene, host);
  Undo_The_Oldest_Duplicate(script, scene, host, seen);
  Mark_And_Repeat_With_F5(script, scene, host, seen);
}
