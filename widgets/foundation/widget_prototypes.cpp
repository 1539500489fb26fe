/*
 * Holds the shared base prototypes and styles as global handles that stay empty until the widget
 * start-up fills them. Each base prototype is an instance of a graphics group with a look
 * constraint added, so widgets made from it follow the default look. Clean-up destroys what is
 * still valid and empties the handles, so a second call does nothing.
 */
#include "widgets/foundation/widget_prototypes.h"

#include "graphics/core/standard_styles.h"
#include "graphics/groups/aggregates.h"
#include "graphics/groups/maps.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "widgets/looks/look_formulas.h"

Qv_Object Qv_Widget_Aggregate;
Qv_Object Qv_Widget_Group;
Qv_Object Qv_Widget_Map;
Qv_Style Qv_Widget_Gray_Stipple;
Qv_Style Qv_Widget_White_Stipple;
Qv_Style Qv_Key_Border_Line;
Qv_Input_Char Qv_Any_Left_Down;

namespace {

Qv_Object Following_Default_Look(const Qv_Object& prototype, const char* name) {
  Qv_Object widget = prototype.Create(name);
  widget.Set(WIDGET_LOOK, Qv_Default_Widget_Look.Make_Constraint(), Qv_Set_May_Create | Qv_Set_May_Exist);
  return widget;
}

}  // namespace

void Qv_Make_Widget_Styles() {
  Qv_Widget_Gray_Stipple = Qv_Gray_Stipple;
  // Derived from the gray stipple, so that style has to exist before this runs.
  Qv_Widget_White_Stipple = Qv_Gray_Stipple.With_Color_Of(Qv_White);
  Qv_Style_Properties key_border;
  key_border.thickness = 2;
  Qv_Key_Border_Line = Qv_Style(0, 0, 0, key_border);
}

void Qv_Create_Widget_Prototypes() {
  Qv_Widget_Aggregate = Following_Default_Look(Qv_Aggregate, "Widget_Aggregate");
  Qv_Widget_Group = Following_Default_Look(Qv_Group, "Widget_Group");
  Qv_Widget_Map = Following_Default_Look(Qv_Map, "Widget_Map");
}

void Qv_Destroy_Widget_Prototypes() {
  // Goes through pointers because the global handles themselves must be emptied, not copies of
  // them.
  for (Qv_Object* prototype : {&Qv_Widget_Map, &Qv_Widget_Group, &Qv_Widget_Aggregate}) {
    if (prototype->Valid()) prototype->Destroy();
    *prototype = Qv_Object();
  }
  Qv_Widget_Gray_Stipple = Qv_Style();
  Qv_Widget_White_Stipple = Qv_Style();
  Qv_Key_Border_Line = Qv_Style();
}

void qv_destroy_prototype(Qv_Object& prototype) {
  if (prototype.Valid()) prototype.Destroy();
  prototype = Qv_Object();
}
