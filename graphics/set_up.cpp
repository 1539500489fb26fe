/*
 * Brings the graphics layer up in one fixed sequence of calls and takes it down in another. Set-up
 * fills global prototype objects through the creation functions, then prepares loading with the
 * default load/save context, one extra object and a table of style names. Clean-up first silences
 * what reacts to changes, then destroys prototypes and empties the handles left over. The styles
 * have to exist before the prototypes that take them as slot values and before the name table that
 * passes them on.
 */
#include "graphics/set_up.h"

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/method_types.h"
#include "graphics/core/standard_styles.h"
#include "graphics/groups/aggregates.h"
#include "graphics/groups/fade_group.h"
#include "graphics/groups/flip_book_group.h"
#include "graphics/groups/maps.h"
#include "graphics/groups/resize_parts_group.h"
#include "graphics/loop/timers.h"
#include "graphics/redraw/drawn_state.h"
#include "graphics/shapes/polygon.h"
#include "graphics/shapes/standard_shapes.h"
#include "graphics/text/rich_text_viewer.h"
#include "graphics/text/text_objects.h"
#include "values_objects/lists/value_list.h"
#include "values_objects/load_save/load_save_context.h"
#include "values_objects/load_save/object_records.h"
#include "values_objects/load_save/standard_load_save.h"
#include "values_objects/objects/object.h"
#include "values_objects/objects/slot.h"

namespace {

// Both slots get an empty value at once, an object handle that refers to nothing and
// Qv_No_Value_List, so they can be read from the start without a missing-slot case.
void Make_Load_Object_Swap() {
  Qv_Load_Object_Swap = Qv_Root_Object.Create("Qv_Load_Object_Swap");
  Qv_Load_Object_Swap.Add(ITEM_PROTOTYPE, Qv_Object());
  Qv_Load_Object_Swap.Add(SLOTS_TO_SAVE, Qv_No_Value_List);
}

void Register_Style_Names() {
  const struct {
    const char* name;
    // A reference, so the table itself copies no style: the global is read when the loop registers
    // it, after Qv_Make_Standard_Styles has run. Each name is spelled like its variable, and text
    // that refers to a style by name depends on that spelling.
    const Qv_Style& style;
  } named_styles[] = {
      {"Qv_Red", Qv_Red},
      {"Qv_Green", Qv_Green},
      {"Qv_Blue", Qv_Blue},
      {"Qv_Yellow", Qv_Yellow},
      {"Qv_Purple", Qv_Purple},
      {"Qv_Cyan", Qv_Cyan},
      {"Qv_Orange", Qv_Orange},
      {"Qv_Black", Qv_Black},
      {"Qv_White", Qv_White},
      {"Qv_Quarvel_Purple", Qv_Quarvel_Purple},
      {"Qv_Motif_Gray", Qv_Motif_Gray},
      {"Qv_Motif_Light_Gray", Qv_Motif_Light_Gray},
      {"Qv_Motif_Blue", Qv_Motif_Blue},
      {"Qv_Motif_Light_Blue", Qv_Motif_Light_Blue},
      {"Qv_Motif_Green", Qv_Motif_Green},
      {"Qv_Motif_Light_Green", Qv_Motif_Light_Green},
      {"Qv_Motif_Orange", Qv_Motif_Orange},
      {"Qv_Motif_Light_Orange", Qv_Motif_Light_Orange},
      {"Qv_Line_2", Qv_Line_2},
      {"Qv_Line_4", Qv_Line_4},
      {"Qv_Line_8", Qv_Line_8},
      {"Qv_Dotted_Line", Qv_Dotted_Line},
      {"Qv_Dashed_Line", Qv_Dashed_Line},
      {"Qv_Gray_Stipple", Qv_Gray_Stipple},
      {"Qv_Opaque_Gray_Stipple", Qv_Opaque_Gray_Stipple},
      {"Qv_Light_Gray_Stipple", Qv_Light_Gray_Stipple},
      {"Qv_Dark_Gray_Stipple", Qv_Dark_Gray_Stipple},
      {"Qv_Diamond_Stipple", Qv_Diamond_Stipple},
      {"Qv_Opaque_Diamond_Stipple", Qv_Opaque_Diamond_Stipple},
  };
  for (const auto& entry : named_styles) {
    Qv_Default_Load_Save_Context.Register_Named_Value(entry.name, entry.style);
  }
}

}  // namespace

void Qv_Set_Up_Graphics() {
  Qv_Make_Standard_Styles();
  Qv_Register_Graphics_Slot_Names();
  Qv_Create_Core_Prototypes();
  Qv_Create_Standard_Shapes();
  Qv_Create_Polygon_Prototype();
  Qv_Create_Text_Prototypes();
  Qv_Create_Aggregate_Prototypes();
  Qv_Create_Fade_Group();
  Qv_Create_Flip_Book_Group();
  Qv_Create_Resize_Parts_Group();
  Qv_Create_Map_Prototype();
  Qv_Register_Standard_Load_Save_Methods(Qv_Default_Load_Save_Context);
  Make_Load_Object_Swap();
  Register_Style_Names();
}

void Qv_Clean_Up_Graphics() {
  Qv_Graphics_Demon_Queue.Deactivate();
  // Raised before the first Destroy, so code that tests the flag during the destruction already
  // finds it set.
  Qv_Shutting_Down = true;
  // Cleared ahead of the Destroy calls, so that slot changes they cause find no hook to run.
  Qv_Slot_Change_Hook = nullptr;
  Qv_Clear_Timers();
  // Instances go with their prototypes: arrow lines with Qv_Line, hidden
  // texts with Qv_Text, polygons with Qv_Graphical_Object; their handles are
  // let go afterwards.
  Qv_Line.Destroy();
  Qv_Rectangle.Destroy();
  Qv_Arc.Destroy();
  Qv_Text.Destroy();
  Qv_Roundtangle.Destroy();
  Qv_Bitmap.Destroy();
  Qv_Group.Destroy();
  Qv_Map.Destroy();
  Qv_Aggregate.Destroy();
  Qv_Window.Destroy();
  Qv_Screen.Destroy();
  Qv_Graphical_Object.Destroy();
  // Assigning an empty object drops the reference the global still holds; otherwise these handles
  // would go on referring to destroyed objects after clean-up.
  Qv_Arrow_Line = Qv_Object();
  Qv_Hidden_Text = Qv_Object();
  Qv_Polygon = Qv_Object();
  Qv_Fade_Group = Qv_Object();
  Qv_Flip_Book_Group = Qv_Object();
  Qv_Resize_Parts_Group = Qv_Object();
  Rich_Text_Viewer = Qv_Object();
}
