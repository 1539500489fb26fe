// The rich text viewer: a graphical object that shows the Qv_Rich_Text in
// its TEXT broken into lines at word boundaries to fit its WIDTH. Its
// Qv_Text_Viewing_Context, in ~TEXT_VIEWER~, is told of each change of WIDTH
// and TEXT by a slot demon and lays the text out at the next draw.
#pragma once

#include "graphics/core/method_types.h"
#include "values_objects/objects/object.h"
#include "values_objects/objects/slot.h"

inline constexpr Qv_Slot_Key TEXT_VIEWER = 489;

// The prototype "Rich_Text_Viewer"; null before Qv_Create_Rich_Text_Viewer.
extern Qv_Object Rich_Text_Viewer;

// Passes a new WIDTH or rich text TEXT on to the viewer's context.
void Qv_Rich_Text_Viewer_Demon(Qv_Slot slot);

// The draw method: the context's lines under a clip of the viewer's rectangle.
extern Qv_Registered_Method<Qv_Draw_Method_Type> draw_rich_text_wrapper;

// Names ~TEXT_VIEWER~ and makes Rich_Text_Viewer from Qv_Graphical_Object.
void Qv_Create_Rich_Text_Viewer();
