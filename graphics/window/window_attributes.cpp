/*
 * Reads a window's slots as its drawonable should see them and reports where the two disagree. The
 * title and size-limit readers serve both the comparison here and the code that creates or changes
 * a drawonable, so that both sides use the same defaults. Nothing is changed here: the answer is a
 * set of update flags.
 */
#include "graphics/window/window_attributes.h"

#include <cstring>

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/slot_reading.h"
#include "graphics/window/window_update.h"
#include "values_objects/values/shared_string.h"
#include "windows_layer/drawonable/drawonable.h"
#include "windows_layer/styles/cursor.h"
#include "windows_layer/styles/style.h"

namespace {

// The text of a string value, read without taking a reference on its data.
const char* Text_Of(const Qv_Value& value) {
  // The pointer returned leads into the string's own data, so it is good only while something else
  // keeps that string alive.
  if (value.Type() != Qv_STRING_ID || value.Payload() == 0) return nullptr;
  return static_cast<const Qv_String_Data*>(value.Counted_Data())->Text();
}

// Null and the empty string count as equal, so a window without a title matches a drawonable with
// an empty one.
bool Same_Text(const char* one, const char* other) {
  return std::strcmp(one != nullptr ? one : "", other != nullptr ? other : "") == 0;
}

// Whether the title bar the drawonable has disagrees with the one the window
// asks for; only a window directly on a screen has one.
bool Title_Bar_Differs(const Qv_Object& window, const Qv_Drawonable& drawonable) {
  // One side says the bar is there and the other that it is left out, so unequal values mean
  // agreement: a bar present with OMIT_TITLE_BAR false is no difference.
  if (drawonable.title_bar != Qv_Quiet_Bool(window, OMIT_TITLE_BAR)) return false;
  // Owners that are neither screen nor window are climbed past; the first screen or window met
  // decides.
  for (Qv_Object owner = Qv_Quiet_Object(window, OWNER); owner.Valid(); owner = Qv_Quiet_Object(owner, OWNER)) {
    if (Qv_Is_Screen(owner)) return true;
    if (Qv_Is_Window(owner)) return false;
  }
  return false;
}

}  // namespace

const char* Qv_Window_Title(const Qv_Object& window) { return Text_Of(Qv_Quiet_Slot(window, TITLE)); }

const char* Qv_Window_Icon_Title(const Qv_Object& window) {
  const Qv_Value& icon_title = Qv_Quiet_Slot(window, ICON_TITLE);
  // A nonzero ICON_TITLE that is not a string gives null and does not fall back to the title.
  return icon_title.Is_Nonzero() ? Text_Of(icon_title) : Qv_Window_Title(window);
}

// Creation uses these same values, so an unused limit of 1 here, or 0 for the maximum, compares
// equal later and raises no flag.
void Qv_Window_Min_Size(const Qv_Object& window, int& width, int& height) {
  width = Qv_Quiet_Bool(window, USE_MIN_WIDTH) ? Qv_Quiet_Int(window, MIN_WIDTH) : 1;
  height = Qv_Quiet_Bool(window, USE_MIN_HEIGHT) ? Qv_Quiet_Int(window, MIN_HEIGHT) : 1;
}

void Qv_Window_Max_Size(const Qv_Object& window, int& width, int& height) {
  width = Qv_Quiet_Bool(window, USE_MAX_WIDTH) ? Qv_Quiet_Int(window, MAX_WIDTH) : 0;
  height = Qv_Quiet_Bool(window, USE_MAX_HEIGHT) ? Qv_Quiet_Int(window, MAX_HEIGHT) : 0;
}

// Position and size are not compared, so their flags have to come from elsewhere.
std::uint32_t Qv_Window_Attribute_Differences(const Qv_Object& window, const Qv_Drawonable& drawonable) {
  std::uint32_t flags = 0;
  if (Qv_Quiet_Bool(window, VISIBLE) != drawonable.visible) flags |= Qv_Update_Visible;
  if (!Same_Text(Qv_Window_Title(window), drawonable.title)) flags |= Qv_Update_Title;
  if (!Same_Text(Qv_Window_Icon_Title(window), drawonable.icon_title)) flags |= Qv_Update_Icon_Title;
  if (Qv_Quiet_Bool(window, ICONIFIED) != drawonable.iconified) flags |= Qv_Update_Iconified;
  if (Title_Bar_Differs(window, drawonable)) flags |= Qv_Update_Title_Bar;
  // Styles and cursors are compared by the identity of their data: two separate styles that look
  // alike still count as different.
  if (Qv_Style(Qv_Quiet_Slot(window, FILL_STYLE)).Data() != drawonable.background.Data()) {
    flags |= Qv_Update_Background;
  }
  if (Qv_Cursor(Qv_Quiet_Slot(window, CURSOR)).Data() != drawonable.cursor.Data()) flags |= Qv_Update_Cursor;
  int width = 0, height = 0;
  Qv_Window_Min_Size(window, width, height);
  if (width != drawonable.min_width || height != drawonable.min_height) flags |= Qv_Update_Min_Size;
  Qv_Window_Max_Size(window, width, height);
  if (width != drawonable.max_width || height != drawonable.max_height) flags |= Qv_Update_Max_Size;
  return flags;
}
