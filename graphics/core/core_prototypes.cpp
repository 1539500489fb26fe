/*
 * Builds the prototypes for the screen, windows and graphical objects, with the default slots,
 * formulas, methods and demons that other objects inherit. Each is created from Qv_Root_Object,
 * filled slot by slot, and given a duplicate of the root's demon set with its own demons
 * installed. Bits set on a slot choose which of those demons a change runs. WINDOW and
 * INTERNAL_OWNER_DEPTH are formulas that read the owner, so their values pass down the owner tree
 * from a window or from the screen. The Qv_Is_ tests compare against the prototypes and answer
 * false until these have been made.
 */
#include "graphics/core/core_prototypes.h"

#include <iostream>

#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/method_types.h"
#include "graphics/core/point_in.h"
#include "graphics/core/slot_reading.h"
#include "graphics/core/standard_styles.h"
#include "graphics/redraw/drawn_state.h"
#include "graphics/redraw/graphical_parts.h"
#include "graphics/window/window_methods.h"
#include "graphics/window/window_update.h"
#include "values_objects/constraints/formula.h"
#include "values_objects/lists/value_list.h"
#include "windows_layer/drawonable/drawonable.h"
#include "windows_layer/styles/cursor.h"

Qv_Object Qv_Screen;
Qv_Object Qv_Window;
Qv_Object Qv_Graphical_Object;
Qv_Demon_Queue Qv_Graphics_Demon_Queue;

bool Qv_Is_Graphical_Object(const Qv_Object& object) {
  return Qv_Graphical_Object.Valid() && object.Valid() && object.Derives_From(Qv_Graphical_Object);
}
// A window is not a graphical object: both prototypes come straight from the root, so code that
// accepts either has to ask both tests, as pass_window does.
bool Qv_Is_Window(const Qv_Object& object) {
  return Qv_Window.Valid() && object.Valid() && object.Derives_From(Qv_Window);
}
bool Qv_Is_Screen(const Qv_Object& object) {
  return Qv_Screen.Valid() && object.Valid() && object.Derives_From(Qv_Screen);
}

// A null result accepts the value and a text refuses it. The int 12 passes silently; a string is
// reported on std::cerr and refused.
const char* Qv_Int_Type_Check(const Qv_Value& value) {
  if (value.Type() == Qv_INT_ID || Qv_Is_Error_ID(value.Type())) return nullptr;
  std::cerr << "** Quarvel error, Expected int type in Object but got " << value << std::endl;
  return "int type check error";
}

void qv_generic_mask(Qv_Object object, Qv_Drawonable* drawonable, int x_offset, int y_offset) {
  drawonable->Draw_Rect(Qv_No_Style, Qv_On_Bits, static_cast<int>(object.Get(LEFT)) + x_offset,
                        static_cast<int>(object.Get(TOP)) + y_offset, static_cast<int>(object.Get(WIDTH)),
                        static_cast<int>(object.Get(HEIGHT)), 0);
}

namespace {

// ---- formulas ---------------------------------------------------------------

Qv_Object Owner_Of(const Qv_Object& self) { return Qv_Object(self.Get(OWNER)); }

// The owner's WINDOW when the owner is a graphical object or a window.
Qv_Object pass_window(const Qv_Object& self) {
  const Qv_Object owner = Owner_Of(self);
  // A window's WINDOW is itself through return_self, so a part nested in groups gets its window by
  // asking one owner after another until a window answers. With no owner, or an owner of another
  // kind such as the screen, the result is the null object.
  if (Qv_Is_Graphical_Object(owner) || Qv_Is_Window(owner)) return Qv_Object(owner.Get(WINDOW));
  return Qv_Object();
}

Qv_Object return_self(const Qv_Object& self) { return self; }

bool window_is_color(const Qv_Object& self) {
  const Qv_Value& value = self.Get(INTERNAL_DRAWONABLE);
  // Payload 0 means there is no drawonable to ask, and it has to be tested before depth is read
  // through the pointer. Such a window counts as color.
  if (value.Payload() == 0) return true;
  return Qv_Drawonable_From_Value(value)->depth != 1;
}

// -1 without an owner or below an owner whose chain misses the screen.
int compute_depth(const Qv_Object& self) {
  const Qv_Object owner = Owner_Of(self);
  if (!owner.Valid()) return -1;
  const int depth = static_cast<int>(owner.Get(INTERNAL_OWNER_DEPTH));
  // The -1 is handed down unchanged, because adding 1 would give 0, the screen's own depth.
  return depth == -1 ? -1 : depth + 1;
}

const Qv_Formula pass_window_formula(pass_window, "pass_window");
const Qv_Formula return_self_formula(return_self, "return_self");
const Qv_Formula window_is_color_formula(window_is_color, "window_is_color");
const Qv_Formula compute_depth_formula(compute_depth, "compute_depth");

// ---- the mask of graphical objects ------------------------------------------

Qv_Registered_Method<Qv_Draw_Method_Type> generic_mask_wrapper(qv_generic_mask, "generic_mask");

// ---- building ---------------------------------------------------------------

constexpr std::uint16_t Geometry_Bits = 0x1 | 0x4;   // validate, then geometry / appearance demon
// The bits are 0x5 for geometry and 0x9 for attributes. What 0x4 and 0x8 run depends on the
// prototype's Install_Slot_Demon calls: 0x8 is the attribute demon on a window but the extent
// demon on a graphical object.
constexpr std::uint16_t Attribute_Bits = 0x1 | 0x8;  // validate, then attribute / extent demon

void Add(const Qv_Object& object, Qv_Slot_Key key, const Qv_Value& value, std::uint16_t demon_bits = 0) {
  object.Add(key, value);
  // The slot must exist before its bits can be set. With demon_bits 0 the slot keeps the bits it
  // got from the add; they are not cleared.
  if (demon_bits != 0) object.Get_Slot(key).Set_Demon_Bits(demon_bits);
}

// For state that belongs to one object, such as its counters or previous drawn state. The rule is
// set after the add because it applies to an existing slot.
void Add_Local(const Qv_Object& object, Qv_Slot_Key key, const Qv_Value& value) {
  object.Add(key, value);
  object.Set_Inherit_Rule(key, LOCAL);
}

void Add_Formula(const Qv_Object& object, Qv_Slot_Key key, const Qv_Formula& formula) {
  object.Add(key, formula.Make_Constraint());
}

// Shared by all four slot demons installed below, so a change here affects windows and graphical
// objects alike.
constexpr int Change_Demon_Flags = Qv_Demon_Once_Per_Object | Qv_Demon_On_Change;

void Make_Screen() {
  Qv_Drawonable* desktop = Qv_Desktop_Drawonable();
  Qv_Screen = Qv_Root_Object.Create("Qv_Screen");
  const Qv_Object& screen = Qv_Screen;
  Add(screen, LEFT, 0);
  Add(screen, TOP, 0);
  Add(screen, WIDTH, desktop->width);
  Add(screen, HEIGHT, desktop->height);
  Add_Local(screen, INTERNAL_DRAWONABLE, Qv_Drawonable_Value(desktop));
  // This constant ends the compute_depth chain: a top-level window on the screen gets 1, a part of
  // that window 2.
  Add(screen, INTERNAL_OWNER_DEPTH, 0);
  Add(screen, INTERNAL_RANK, 0);
  Add(screen, VISIBLE, true);
  // The generic object test reads VISIBLE, WIDTH and HEIGHT, which is why the screen has those
  // slots too.
  Add(screen, INTERNAL_POINT_IN_OBJ_METHOD, &generic_point_in_obj_wrapper);
  Add(screen, INTERNAL_POINT_IN_PART_METHOD, &screen_point_in_part_wrapper);
  Add(screen, INTERNAL_POINT_IN_LEAF_METHOD, &screen_point_in_leaf_wrapper);
  Add(screen, INTERNAL_TRANSLATE_COORDINATES_METHOD, &generic_translate_coordinates_wrapper);
  Add(screen, INTERNAL_OFFSCREEN_DRAWONABLE, 0);
  Add(screen, INTERNAL_DRAW_BUFFER, 0);
  Add(screen, INTERNAL_MASK_BUFFER, 0);
  Add(screen, AS_LINE, false);
  Add_Local(screen, INTERNAL_SCREEN, screen);
  // Taken once from the desktop, while a window's IS_COLOR is a formula over its own drawonable.
  Add(screen, IS_COLOR, desktop->depth != 1);

  // Duplicated so that the demon installed next goes into the screen's set and leaves the root's
  // as it was.
  Qv_Demon_Set demons = Qv_Root_Object.Get_Demons().Duplicate();
  demons.Install_Object_Demon(Qv_Destroy_Demon, Qv_Screen_Destroy_Demon);
  screen.Set_Demons(demons);
  Qv_Graphics_Demon_Queue = screen.Get_Queue();
}

void Make_Window() {
  Qv_Window = Qv_Root_Object.Create("Qv_Window");
  const Qv_Object& window = Qv_Window;
  Add_Formula(window, WINDOW, return_self_formula);
  Add(window, LEFT, 0, Geometry_Bits);
  Add(window, TOP, 0, Geometry_Bits);
  Add(window, WIDTH, 100, Geometry_Bits);
  Add(window, HEIGHT, 100, Geometry_Bits);
  // An empty list, not 0, because Qv_Hit_Test_Parts reads this slot as a Qv_Value_List.
  Add(window, GRAPHICAL_PARTS, Qv_Value_List());
  Add(window, MAX_WIDTH, 0, Attribute_Bits);
  Add(window, MAX_HEIGHT, 0, Attribute_Bits);
  Add(window, MIN_WIDTH, 1, Attribute_Bits);
  Add(window, MIN_HEIGHT, 1, Attribute_Bits);
  Add(window, TITLE, "Quarvel", Attribute_Bits);
  Add(window, ICON_TITLE, Qv_No_Value, Attribute_Bits);
  Add(window, ICONIFIED, false, Attribute_Bits);
  Add(window, VISIBLE, true, Attribute_Bits);
  for (Qv_Slot_Key key : {USE_MIN_WIDTH, USE_MIN_HEIGHT, USE_MAX_WIDTH, USE_MAX_HEIGHT}) {
    Add(window, key, false, Attribute_Bits);
  }
  // With this null drawonable window_is_color answers true.
  Add(window, INTERNAL_DRAWONABLE, Qv_Drawonable_Value(nullptr));
  Add_Formula(window, IS_COLOR, window_is_color_formula);
  Add(window, INTERNAL_RANK, 0);
  Add(window, QUERY_POSITION, false);
  Add(window, QUERY_SIZE, false);
  // window_translate_coordinates adds the left and top widths for a top-level window; at 0 its
  // result equals the generic translation.
  for (Qv_Slot_Key key : {LEFT_BORDER_WIDTH, TOP_BORDER_WIDTH, RIGHT_BORDER_WIDTH, BOTTOM_BORDER_WIDTH}) {
    Add(window, key, 0);
  }
  Add(window, FILL_STYLE, Qv_White, Attribute_Bits);
  Add(window, CURSOR, Qv_Cursor(), Attribute_Bits);
  for (Qv_Slot_Key key : {OMIT_TITLE_BAR, CLIP_CHILDREN, SAVE_UNDER}) Add(window, key, false, Attribute_Bits);
  Add_Formula(window, INTERNAL_OWNER_DEPTH, compute_depth_formula);
  Add(window, INTERNAL_DRAW_METHOD, &window_draw_wrapper);
  Add(window, INTERNAL_INVALID_METHOD, &window_invalid_wrapper);
  Add(window, INTERNAL_POINT_IN_OBJ_METHOD, &generic_point_in_obj_wrapper);
  // A window keeps its parts in GRAPHICAL_PARTS, so it is searched by the same part and leaf
  // methods as a group.
  Add(window, INTERNAL_POINT_IN_PART_METHOD, &qv_group_point_in_part_wrapper);
  Add(window, INTERNAL_POINT_IN_LEAF_METHOD, &qv_group_point_in_leaf_wrapper);
  Add(window, INTERNAL_TRANSLATE_COORDINATES_METHOD, &window_translate_coordinates_wrapper);
  // The cast makes the value a pointer; a bare 0, as in the next slot, would be stored as an int.
  Add_Local(window, INTERNAL_INTER_LIST, Qv_Value(static_cast<void*>(nullptr)));
  Add_Local(window, INTERNAL_WINDOW_WANT_MOVE_CNT, 0);
  Add(window, DOUBLE_BUFFER, true);
  Add(window, INTERNAL_DESTROY_WINDOW_METHOD, Qv_Default_Window_Destroy_Method.Get_Wrapper());
  Add_Local(window, INTERNAL_WAITING_FOR_COMPLETION, 0);
  Add_Local(window, INTERNAL_COMPLETION_VALUE, 0);
  Add(window, AS_LINE, false);
  for (Qv_Slot_Key key : {LEFT_OFFSET, TOP_OFFSET, H_SPACING, V_SPACING, RIGHT_OFFSET, BOTTOM_OFFSET}) {
    Add(window, key, 0);
  }
  // Stored as a value of the alignment type, whose id is 0 until Qv_Register_Graphics_Types has
  // run.
  Add(window, H_ALIGN, Qv_Alignment_Value(Qv_CENTER_ALIGN));
  Add(window, V_ALIGN, Qv_Alignment_Value(Qv_CENTER_ALIGN));
  for (Qv_Slot_Key key : {FIXED_WIDTH, FIXED_HEIGHT, INDENT}) Add(window, key, 0);
  Add(window, MAX_RANK, false);
  Add(window, MAX_SIZE, false);
  Add(window, UNDO_HANDLER, 0);
  Add_Local(window, INTERNAL_OBJECT_IN_PROGRESS, 0);

  Qv_Demon_Set demons = Qv_Root_Object.Get_Demons().Duplicate();
  demons.Install_Object_Demon(Qv_Create_Demon, Qv_Window_Create_Demon);
  demons.Install_Object_Demon(Qv_Copy_Demon, Qv_Window_Copy_Demon);
  demons.Install_Object_Demon(Qv_Destroy_Demon, Qv_Window_Destroy_Demon);
  demons.Install_Part_Demon(Qv_Parts_Changed_Demon, Qv_Graphical_Parts_Demon);
  demons.Install_Part_Demon(Qv_Owner_Changed_Demon, Qv_Window_Owner_Changed_Demon);
  demons.Install_Slot_Demon(0x4, Qv_Window_Geometry_Demon, Change_Demon_Flags);
  demons.Install_Slot_Demon(0x8, Qv_Window_Attribute_Demon, Change_Demon_Flags);
  window.Set_Demons(demons);
  // 0x0C is 0x4 | 0x8, the two bits given slot demons above. Or-ing keeps the bits already in the
  // mask. Keep this in step with the installed demons.
  window.Set_Demon_Mask(window.Get_Demon_Mask() | 0x0C);
}

void Make_Graphical_Object() {
  Qv_Graphical_Object = Qv_Root_Object.Create("Qv_Graphical_Object");
  const Qv_Object& object = Qv_Graphical_Object;
  Add(object, LEFT, 0, Attribute_Bits);
  Add(object, TOP, 0, Attribute_Bits);
  // The 1 is the number under which Qv_Int_Type_Check is installed further down; the two must
  // agree. WIDTH and HEIGHT get no such check here.
  object.Get_Slot(LEFT).Set_Type_Check(1);
  object.Get_Slot(TOP).Set_Type_Check(1);
  Add(object, WIDTH, 10, Attribute_Bits);
  Add(object, HEIGHT, 10, Attribute_Bits);
  Add(object, VISIBLE, true, Attribute_Bits);
  Add(object, INTERNAL_RANK, -1);
  Add_Formula(object, INTERNAL_OWNER_DEPTH, compute_depth_formula);
  Add_Formula(object, WINDOW, pass_window_formula);
  Add_Local(object, INTERNAL_PREV_STATE, 0);
  // The draw and invalid methods have no generic default, unlike the mask, point-in and translate
  // methods around them.
  Add(object, INTERNAL_DRAW_METHOD, 0);
  Add(object, INTERNAL_MASK_METHOD, &generic_mask_wrapper);
  Add(object, INTERNAL_INVALID_METHOD, 0);
  Add(object, INTERNAL_POINT_IN_OBJ_METHOD, &generic_point_in_obj_wrapper);
  Add(object, INTERNAL_POINT_IN_PART_METHOD, &generic_point_in_part_wrapper);
  Add(object, INTERNAL_POINT_IN_LEAF_METHOD, &generic_point_in_leaf_wrapper);
  Add(object, INTERNAL_TRANSLATE_COORDINATES_METHOD, &generic_translate_coordinates_wrapper);
  Add(object, AS_LINE, false);
  Add_Local(object, INTERNAL_OBJECT_IN_PROGRESS, 0);

  Qv_Demon_Set demons = Qv_Root_Object.Get_Demons().Duplicate();
  demons.Install_Object_Demon(Qv_Create_Demon, Qv_Graphical_Create_Demon);
  // A copy runs the same demon as a creation; windows have a separate one for copies.
  demons.Install_Object_Demon(Qv_Copy_Demon, Qv_Graphical_Create_Demon);
  demons.Install_Object_Demon(Qv_Destroy_Demon, Qv_Graphical_Destroy_Demon);
  demons.Install_Part_Demon(Qv_Owner_Changed_Demon, Qv_Graphical_Owner_Changed_Demon);
  demons.Install_Slot_Demon(0x4, Qv_Appearance_Changed_Demon, Change_Demon_Flags);
  // Every slot given bits above carries 0x8, so moving, resizing or hiding a graphical object goes
  // to this demon.
  demons.Install_Slot_Demon(0x8, Qv_Extent_Changed_Demon, Change_Demon_Flags);
  demons.Install_Type_Check(1, Qv_Int_Type_Check);
  object.Set_Demons(demons);
  object.Set_Demon_Mask(object.Get_Demon_Mask() | 0x0C);
}

}  // namespace

// Meant to run once: a second call would put new prototypes into the globals, and objects derived
// from the earlier ones would no longer pass Qv_Is_Window and its siblings.
void Qv_Create_Core_Prototypes() {
  Make_Screen();
  Make_Window();
  Make_Graphical_Object();
}
