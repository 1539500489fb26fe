/*
 * Shows a picture with credit and version text over it in a modal window, until a mouse press or
 * RETURN dismisses it. The window is built on the first request and kept in about_window, so later
 * requests show the same one again. The registered method asks for the window, centres it and
 * waits; if the picture can't be loaded, it shows an alert instead. Releasing the window destroys
 * it and empties the handle, after which another request would build it anew.
 */
#include "widgets/dialogs/about_box.h"

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/text/text_objects.h"
#include "interactors/choice/choice_interactors.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/dispatch/modal_wait.h"
#include "values_objects/constraints/parameterised_formulas.h"
#include "values_objects/lists/value_list.h"
#include "widgets/dialogs/dialog_calls.h"
#include "widgets/dialogs/dialog_methods.h"
#include "widgets/dialogs/dialog_prototypes.h"
#include "windows_layer/entry/toolkit_directory.h"
#include "windows_layer/images/image_array.h"
#include "windows_layer/input/input_char.h"
#include "windows_layer/styles/font.h"

namespace {

// Lets a Set succeed whether or not the object already has the slot.
constexpr int create_or_set = Qv_Set_May_Create | Qv_Set_May_Exist;

constexpr const char* picture_file = "lib/images/aboutquarvel.gif";
// Paired by index with credits_tops, and the loop in Build_Window runs over five of each. A line
// added here needs a top there and a higher loop bound.
constexpr const char* credit_lines[] = {
    "Quarvel: a user-interface toolkit",
    "objects, constraints and interactors,",
    "widgets, animation and gestures,",
    "written in C++20 by the Quarvel developers.",
    "Press a mouse button or RETURN to go on.",
};
// Positions count from the window's top-left corner. The window takes the picture's size, so they
// are places on the picture and have to change if its layout does.
constexpr int credits_left = 210;
constexpr int credits_tops[] = {195, 215, 235, 255, 275};
constexpr int version_left = 419;
constexpr int version_top = 120;

// Not Valid() until the first successful build, and again after a release.
Qv_Object about_window;

Qv_Object Text_At(int left, int top, const char* text, const Qv_Font& font) {
  Qv_Object line = Qv_Text.Create();
  line.Set(LEFT, left).Set(TOP, top).Set(FONT, font).Set(TEXT, text);
  return line;
}

// Either start event is enough to run the OK command, which ends the wait in show_about_quarvel.
Qv_Object Make_Dismiss_Interactor() {
  Qv_Value_List starts;
  starts.Add(Qv_Input_Char("ANY_MOUSE_DOWN").Pack_As_Value());
  starts.Add(Qv_Input_Char("RETURN").Pack_As_Value());
  Qv_Object interactor = Qv_One_Shot_Interactor.Create();
  // Anywhere in the window: presses come only from inside it, and RETURN
  // counts wherever the pointer is.
  interactor.Set(START_WHEN, static_cast<Qv_Value>(starts), create_or_set).Set(START_WHERE_TEST, true, create_or_set);
  interactor.Set_Part(COMMAND, Qv_Standard_OK_Command.Create(), create_or_set);
  return interactor;
}

Qv_Object Build_Window(const Qv_Image_Array& image) {
  const Qv_Font credits_font(Qv_Font::SERIF, true, false, false, Qv_Font::LARGE);
  const Qv_Font version_font(Qv_Font::SERIF, true, false, false, Qv_Font::VERY_LARGE);
  Qv_Object picture = Qv_Bitmap.Create("About Quarvel GIF");
  picture.Set(IMAGE, image, create_or_set);
  int width = 0, height = 0;
  image.Image_Size(width, height);

  Qv_Object window = Qv_Window.Create("About Quarvel");
  window.Set(INTERNAL_DESTROY_WINDOW_METHOD, &Qv_Default_Pop_Up_Window_Destroy_Method, create_or_set)
      .Set(WIDTH, width)
      .Set(HEIGHT, height)
      .Set(TITLE, "About Quarvel")
      .Set(ICON_TITLE, "About Quarvel", create_or_set);
  // These switches put the limits set below into force. Minimum and maximum both follow the
  // current size, so a window 600 wide has 600 for both and the user can't resize it.
  for (Qv_Slot_Key key : {USE_MIN_WIDTH, USE_MAX_WIDTH, USE_MIN_HEIGHT, USE_MAX_HEIGHT}) {
    window.Set(key, true, create_or_set);
  }
  window.Set(MIN_WIDTH, Qv_Same_As(WIDTH).Make_Constraint(), create_or_set)
      .Set(MAX_WIDTH, Qv_Same_As(WIDTH).Make_Constraint(), create_or_set)
      .Set(MIN_HEIGHT, Qv_Same_As(HEIGHT).Make_Constraint(), create_or_set)
      .Set(MAX_HEIGHT, Qv_Same_As(HEIGHT).Make_Constraint(), create_or_set);
  // The picture goes in first so that the texts added after it are drawn on top.
  window.Add_Part(picture);
  for (int i = 0; i < 5; ++i) window.Add_Part(Text_At(credits_left, credits_tops[i], credit_lines[i], credits_font));
  // The two literals are joined at compile time, so QUARVEL_VERSION_TEXT has to be a string
  // literal.
  window.Add_Part(Text_At(version_left, version_top, "Version " QUARVEL_VERSION_TEXT, version_font));
  window.Add_Part(Make_Dismiss_Interactor());
  return window;
}

// The argument is unused; it is there to match the method type under which the function is
// registered.
void show_about_quarvel(Qv_Object) {
  const Qv_Object window = qv_about_quarvel_window();
  if (!window.Valid()) {
    Qv_Display_Alert_Text(Qv_String("Can't find About Quarvel Picture"), Qv_CENTER_DIALOG, Qv_CENTER_DIALOG, true);
    return;
  }
  qv_place_dialog(window, Qv_CENTER_DIALOG, Qv_CENTER_DIALOG);
  Qv_Value result;
  // The wait needs somewhere to put a result, but it is ignored because dismissing the box offers
  // no choice.
  Qv_Pop_Up_Window_And_Wait(window, result, true);
}

}  // namespace

Qv_Object qv_about_quarvel_window() {
  if (about_window.Valid()) return about_window;
  const std::string path = Qv_Toolkit_Path(picture_file);
  const Qv_Image_Array image(path.c_str());
  // A null picture is how a failed load shows. Nothing is stored in that case, so the next call
  // tries the file again.
  if (image.Picture() == nullptr) return Qv_Object();
  about_window = Build_Window(image);
  return about_window;
}

Qv_Registered_Method<Qv_Object_Method_Type> standard_about_quarvel_method(show_about_quarvel,
                                                                          "standard_about_quarvel_method");

// Does no harm when the window was never built. Emptying the handle keeps later calls from using
// the destroyed window.
void qv_release_about_quarvel_window() {
  if (about_window.Valid()) about_window.Destroy();
  about_window = Qv_Object();
}
