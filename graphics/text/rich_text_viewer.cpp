/*
 * Keeps a viewer's slots and its text viewing context in step and paints the result. Setting WIDTH
 * or TEXT runs the demon, which hands the new value to the context; the context then drops its
 * layout and rebuilds it when the draw method next asks for a picture. Drawing and demon both
 * reach the context through one helper that checks its type.
 */
#include "graphics/text/rich_text_viewer.h"

#include <iostream>

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/text/text_viewing_context.h"
#include "values_objects/objects/demons.h"
#include "values_objects/objects/slot_key.h"

Qv_Object Rich_Text_Viewer;

namespace {

constexpr std::uint16_t Viewer_Bit = 0x2;
// A changed TEXT also repaints the viewer.
constexpr std::uint16_t Appearance_Bit = 0x4;
// Reads made with these flags are followed by a type test, because what comes back need not be of
// the expected type.
constexpr int Missing_Allowed = Qv_Get_Errors_As_Values | Qv_Get_Errors_As_Zero;

[[noreturn]] void Viewer_Error(const Qv_Object& viewer, const char* message) {
  std::cerr << "** Quarvel_Error: " << message << std::endl;
  Qv_Abort_On_Object(viewer, TEXT_VIEWER);
}

// The viewer's own context (unshared first, so an instance gets its own).
Qv_Text_Viewing_Context Context_Of(const Qv_Object& viewer) {
  viewer.Unshare_Slot_Value(TEXT_VIEWER);
  const Qv_Value& value = viewer.Get(TEXT_VIEWER, Missing_Allowed);
  if (!Qv_Text_Viewing_Context::Is_Text_Viewing_Context(value)) {
    Viewer_Error(viewer, "The slot Qv_TEXT_VIEWER does not contain an Qv_Text_Viewing_Context.");
  }
  return Qv_Text_Viewing_Context(value);
}

void draw_rich_text(Qv_Object viewer, Qv_Drawonable* drawonable, int x_offset, int y_offset) {
  const int x = static_cast<int>(viewer.Get(LEFT)) + x_offset;
  const int y = static_cast<int>(viewer.Get(TOP)) + y_offset;
  const Qv_Text_Viewing_Context context = Context_Of(viewer);
  // The type test in Context_Of lets a context with null data through. The demon ignores such a
  // context, but drawing aborts on it.
  if (context.Data() == nullptr) Viewer_Error(viewer, "Tried to draw an invalid Qv_Text_Viewing_Context.");
  // The context draws its whole line table whatever the HEIGHT, so this clip is what cuts off the
  // lines below the box.
  drawonable->Clip_Push_Rect(x, y, static_cast<int>(viewer.Get(WIDTH)), static_cast<int>(viewer.Get(HEIGHT)));
  context.Get_Data()->Draw(drawonable, x, y);
  drawonable->Clip_Pop();
}

}  // namespace

Qv_Registered_Method<Qv_Draw_Method_Type> draw_rich_text_wrapper(draw_rich_text, "draw_rich_text");

void Qv_Rich_Text_Viewer_Demon(Qv_Slot slot) {
  const Qv_Object viewer = slot.Owning_Object();
  const Qv_Text_Viewing_Context context = Context_Of(viewer);
  if (context.Data() == nullptr) return;
  if (slot.Key() == WIDTH) {
    context.Get_Data()->Set_Width(static_cast<int>(viewer.Get(WIDTH)));
  } else if (slot.Key() == TEXT) {
    // A TEXT that is not rich text is passed over, and the context goes on showing the text it
    // had.
    const Qv_Value& text = viewer.Get(TEXT, Missing_Allowed);
    if (Qv_Rich_Text::Is_Rich_Text(text)) context.Get_Data()->Set_Text(Qv_Rich_Text(text));
  }
}

void Qv_Create_Rich_Text_Viewer() {
  Qv_Register_Slot_Key(TEXT_VIEWER, "~TEXT_VIEWER~");
  Rich_Text_Viewer = Qv_Graphical_Object.Create("Rich_Text_Viewer");
  const Qv_Object& viewer = Rich_Text_Viewer;
  viewer.Set(TOP, 0).Set(LEFT, 0).Set(WIDTH, 200).Set(HEIGHT, 200);
  // WIDTH may already carry demon bits from Qv_Graphical_Object, so the viewer's bit is added to
  // them. TEXT is added here and gets its bits outright.
  const Qv_Slot width = viewer.Get_Slot(WIDTH);
  width.Set_Demon_Bits(width.Demon_Bits() | Viewer_Bit);
  viewer.Set(INTERNAL_DRAW_METHOD, &draw_rich_text_wrapper);
  viewer.Add(TEXT, Qv_Rich_Text());
  viewer.Get_Slot(TEXT).Set_Demon_Bits(Viewer_Bit | Appearance_Bit);
  viewer.Add(TEXT_VIEWER, Qv_Text_Viewing_Context::Create());
  // Installing into a duplicate keeps the viewer's demon out of the set that Qv_Graphical_Object
  // itself uses.
  Qv_Demon_Set demons = Qv_Graphical_Object.Get_Demons().Duplicate();
  demons.Install_Slot_Demon(Viewer_Bit, Qv_Rich_Text_Viewer_Demon, Qv_Demon_On_Change);
  viewer.Set_Demons(demons);
  viewer.Set_Demon_Mask(viewer.Get_Demon_Mask() | Viewer_Bit);
}
