// Window update records: the pending work of each window (create or destroy
// its drawonable, carry slot changes over to it, repaint an area), queued
// first in, first out and carried out by the display update. Also the
// invalidation entry points, the window and screen demons, and the drawing
// of a window's parts.
#pragma once

#include <cstdint>
#include <vector>

#include "graphics/core/method_types.h"
#include "graphics/redraw/part_states.h"
#include "values_objects/objects/object.h"
#include "values_objects/objects/slot.h"

class Qv_Drawonable;

// Flags of an update record: what window_draw does next.
enum Qv_Window_Update_Flag : std::uint32_t {
  Qv_Update_Create = 0x1,          // the window got an owner and has no drawonable
  Qv_Update_Destroy = 0x2,         // the window lost its owner and has a drawonable
  Qv_Update_Repaint = 0x4,         // an area was invalidated or exposed
  Qv_Update_Reparent = 0x8,        // the window got an owner while it has a drawonable
  Qv_Update_Visible = 0x10,
  Qv_Update_Position = 0x20,
  Qv_Update_Size = 0x40,
  Qv_Update_Title = 0x80,
  Qv_Update_Icon_Title = 0x100,
  Qv_Update_Title_Bar = 0x200,
  Qv_Update_Background = 0x400,
  Qv_Update_Min_Size = 0x800,
  Qv_Update_Max_Size = 0x1000,
  Qv_Update_Iconified = 0x2000,
  Qv_Update_Cursor = 0x8000,
};

// One per window, held as a pointer in its ~TODO~.
struct Qv_Window_Update_Record {
  Qv_Object window;
  std::uint32_t flags = 0;                    // Qv_Window_Update_Flag bits
  int left = 0, top = 0, width = 0, height = 0;  // pending area; empty when width or height is 0
  Qv_Window_Update_Record* older = nullptr;   // queued before this one
  Qv_Window_Update_Record* newer = nullptr;   // queued after this one
  bool queued = false;                        // on the update list
  Qv_Part_States part_states;                 // for the redraw walk of GRAPHICAL_PARTS

  // Grows the pending area to the bounding box of it and the rectangle.
  void Add_Area(int area_left, int area_top, int area_width, int area_height);
  // Appends the record as the newest unless it is queued already.
  void Queue();
  void Unqueue();
};

// The update record of a window, or null.
Qv_Window_Update_Record* Qv_Update_Record_Of(const Qv_Object& window);
// The windows among the object's parts and inside its groups (through nested
// groups, not into windows), in part order.
std::vector<Qv_Object> Qv_Windows_Inside(const Qv_Object& object);
// A group changed owner: the windows inside it are made once it is in a
// window, and taken down when it leaves (see Qv_Window_Owner_Changed_Demon).
void Qv_Queue_Windows_Of_Group(const Qv_Object& group, const Qv_Object& new_owner);
// The window's drawonable, or null.
Qv_Drawonable* Qv_Window_Drawonable(const Qv_Object& window);
// The window object of a drawonable made for it, or the null object.
Qv_Object Qv_Window_Of_Drawonable(Qv_Drawonable* drawonable);
// Records the window of a drawonable (one more reference); the null object
// forgets it. A drawonable's window is forgotten before it is deleted.
void Qv_Link_Drawonable_To_Window(Qv_Drawonable* drawonable, const Qv_Object& window);
// Takes the oldest record off the update list; null when the list is empty.
Qv_Window_Update_Record* Qv_Take_Oldest_Update_Record();

// Calls the object's ~DRAW_METHOD~ with the drawonable and offsets.
void Qv_Draw_Object(const Qv_Object& object, Qv_Drawonable* drawonable, int x_offset, int y_offset);
// Calls the owner's ~INVALID_METHOD~; an owner without one (a plain graphical
// object) stops the program through the object-error hook.
void Qv_Invalidate_Area(const Qv_Object& owner, const Qv_Object& part, int left, int top, int width,
                        int height);

bool Qv_Create_Window_Drawonable(const Qv_Object& window);
bool Qv_Destroy_Window_Drawonable(const Qv_Object& window);
void Qv_Redraw_Window_Area(const Qv_Object& window);
void Qv_Set_Window_Event_Interests(const Qv_Object& window, Qv_Drawonable* drawonable);

// One redraw pass: run the graphics demon queue, flush the drawn states, and
// let every queued window carry out its pending work.
void Qv_Update_Display();

// Demons of Qv_Window and Qv_Screen.
void Qv_Window_Create_Demon(Qv_Object window);
void Qv_Window_Copy_Demon(Qv_Object window);
// Destroys the sub-windows, the drawonable and the update record, then calls
// Qv_Window_Destroyed_Hook so that the window's interactor list is let go.
void Qv_Window_Destroy_Demon(Qv_Object window);
void Qv_Window_Owner_Changed_Demon(Qv_Object window, Qv_Object old_owner, Qv_Object new_owner);
void Qv_Window_Geometry_Demon(Qv_Slot slot);
void Qv_Window_Attribute_Demon(Qv_Slot slot);
void Qv_Screen_Destroy_Demon(Qv_Object screen);

// The draw and invalid methods of windows.
extern Qv_Registered_Method<Qv_Draw_Method_Type> window_draw_wrapper;
extern Qv_Registered_Method<Qv_Invalid_Method_Type> window_invalid_wrapper;
