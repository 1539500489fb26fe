// A shown window with an undo handler holding one option button in a chosen
// look, the parts of its pop-up, and presses and releases on them through
// the host queue.
#pragma once

#include "values_objects/lists/value_list.h"
#include "widgets/looks/widget_look.h"
#include "widgets/option_buttons/option_button.h"
#include "widgets/panels/tests/panel_test_scene.h"

namespace option_scene {

using panel_scene::Item;
using panel_scene::Items;
using panel_scene::Shown;

inline int Int(const Qv_Object& object, Qv_Slot_Key key) { return static_cast<int>(object.Get(key)); }
inline Qv_Object Pop_Up(const Qv_Object& widget) { return widget.Get_Slot_Object(INTERNAL_SUB_MENU); }
inline Qv_Object Menu_Of(const Qv_Object& widget) { return Pop_Up(widget).Get_Slot_Object(INTERNAL_SUB_MENU); }
inline bool Shown_Now(const Qv_Object& window) { return static_cast<bool>(window.Get(VISIBLE)); }
// What the button shows: the text of its label, "0" for none.
inline std::string Label(const Qv_Object& button) {
  return Shown(button.Get(INTERNAL_REAL_STRING_OR_OBJ, Qv_Get_Errors_As_Values | Qv_Get_Errors_As_Zero));
}

// Runs the widget's window-making formula (~FOR_ITEM~) once more.
inline void Run_Creation_Formula_Again(const Qv_Object& widget) {
  const Qv_Slot slot = widget.Get_Slot(INTERNAL_FOR_ITEM);
  Qv_Constraint_Iterator formulas(slot);
  formulas.Move_Next();
  slot.Invalidate(formulas.Get());
  widget.Get(INTERNAL_FOR_ITEM);
}

class Window_Of_Option_Button : public button_scene::Window_Of_Buttons {
 public:
  Window_Of_Option_Button(const char* name, const Qv_Value_List& items, Qv_Widget_Look look = Qv_MOTIF_LOOK)
      : Window_Of_Buttons(name, 300, 200) {
    button = Qv_Option_Button.Create(name);
    button.Set(LEFT, 20).Set(TOP, 30).Set(WIDGET_LOOK, Qv_Widget_Look_Value(look)).Set(ITEMS, items);
    window.Add_Part(button);
    widget_scene::Settle();
  }

  Qv_Object Menu() const { return Menu_Of(button); }
  // Presses in the middle of the button; the pop-up opens.
  void Press_Button() const { Press_At(Centre_X(button), Centre_Y(button)); }
  // Moves into the pop-up onto its entry n and releases there.
  void Release_On_Entry(int n) const {
    const Qv_Object menu = Menu(), entry = Item(menu, n);
    Qv_Windows_Test::Move_Pointer_In(widget_scene::Host_Window(Pop_Up(button)),
                                     Int(menu, LEFT) + Int(entry, LEFT) + Int(entry, WIDTH) / 2,
                                     Int(menu, TOP) + Int(entry, TOP) + Int(entry, HEIGHT) / 2);
    Qv_Windows_Test::Release(Qv_Windows_Test::Button::Left);
    widget_scene::Deliver_Queued_Input();
  }
  void Choose(int n) const {
    Press_Button();
    Release_On_Entry(n);
  }
  int History_Length() const { return Qv_Value_List(handler.Get(COMMAND)).Length(); }
  void Undo() const {
    const Qv_Object_Method perform(handler.Get(PERFORM_UNDO));
    perform(handler);
    widget_scene::Settle();
  }

  Qv_Object button;
};

}  // namespace option_scene
