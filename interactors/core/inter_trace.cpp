/*
 * Decides which tracing messages are written and prints the current settings. The switches fill
 * one list that mixes integer codes with interactors, and set a flag that the tests check before
 * they search the list. A separate flag arms the next interactor, which enters the list when it
 * starts.
 */
#include "interactors/core/inter_trace.h"

#include <iostream>

#include "values_objects/objects/slot_key.h"
#include "values_objects/values/type_names.h"

Qv_Value_List Qv_Inter_Trace_List;
bool Qv_Inter_Tracing_On = false;
bool Qv_Trace_Next_Pending = false;

namespace {

// Searches the whole list (from its first item) for an item equal to the value.
bool Trace_List_Holds(const Qv_Value& item) {
  if (Qv_Inter_Trace_List.Length() == 0) return false;
  // Earlier calls may have left the list's current position elsewhere, so it is put back before
  // the search.
  Qv_Inter_Trace_List.Move_Nth(-1);
  return Qv_Inter_Trace_List.Find(item);
}

bool Trace_List_Holds_Code(int code) {
  Qv_Value_List walk(Qv_Inter_Trace_List);
  for (walk.Move_First(); !walk.No_Current_Item(); walk.Move_Next()) {
    const Qv_Value& item = walk.Get();
    if (item.Type() == Qv_INT_ID && static_cast<int>(item) == code) return true;
  }
  return false;
}

bool Trace_List_Holds_Everything() { return Trace_List_Holds_Code(Qv_TRACE_EVERYTHING); }

const char* Trace_Code_Text(int code) {
  switch (code) {
    case Qv_TRACE_NONE: return "**Trace NONE (Error)\n";
    case Qv_TRACE_EVENTS: return "Events ";
    case Qv_TRACE_SETTING_SLOTS: return "Setting Slots ";
    case Qv_TRACE_PRIORITIES: return "Priorities ";
    case Qv_TRACE_NEXT_INTERACTOR: return "Next Interactor ";
    case Qv_TRACE_SHORT: return "Short ";
    default: return nullptr;
  }
}

}  // namespace

void Qv_Trace_Interactors(int code) {
  switch (code) {
    case Qv_TRACE_NONE:
      Qv_Inter_Trace_List.Make_Empty();
      Qv_Inter_Tracing_On = false;
      break;
    case Qv_TRACE_NEXT_INTERACTOR:
      // Code 5 only sets the pending flag: it does not enter the list, and tracing stays as it was
      // until an interactor starts.
      Qv_Trace_Next_Pending = true;
      std::cout << "\n>> Will trace the next Interactor to run\n\n";
      return;
    case Qv_TRACE_EVERYTHING:
    case Qv_TRACE_SHORT:
      // Both codes replace earlier choices: with 2 and 3 in the list, code 6 leaves just 6.
      Qv_Inter_Trace_List.Make_Empty();
      Qv_Inter_Trace_List.Add(code);
      Qv_Inter_Tracing_On = true;
      break;
    default:
      // Codes outside the enum land here too: 9 is appended, switches tracing on and is printed as
      // illegal.
      Qv_Inter_Trace_List.Add(code);
      Qv_Inter_Tracing_On = true;
      break;
  }
  Qv_Print_Trace_Settings();
}

void Qv_Trace_One_Interactor(const Qv_Object& interactor) {
  Qv_Inter_Trace_List.Add(static_cast<Qv_Value>(interactor));
  Qv_Inter_Tracing_On = true;
  // Starting from an empty list, the result is the interactor, 2, 3. A second interactor is then
  // appended without repeating the codes.
  if (!Trace_List_Holds_Code(Qv_TRACE_EVENTS)) Qv_Inter_Trace_List.Add(Qv_TRACE_EVENTS);
  if (!Trace_List_Holds_Code(Qv_TRACE_SETTING_SLOTS)) Qv_Inter_Trace_List.Add(Qv_TRACE_SETTING_SLOTS);
  Qv_Print_Trace_Settings();
}

void Qv_Stop_Tracing_Interactors() { Qv_Trace_Interactors(Qv_TRACE_NONE); }

bool Qv_Trace_Code_Is_On(int code) {
  return Qv_Inter_Tracing_On && (Trace_List_Holds_Everything() || Trace_List_Holds_Code(code));
}

bool Qv_Trace_Is_On_For(const Qv_Object& interactor) {
  if (!Qv_Inter_Tracing_On) return false;
  if (Trace_List_Holds_Everything()) return true;
  // The validity test guards the search; a null interactor passes only under code 1.
  return interactor.Valid() && Trace_List_Holds(static_cast<Qv_Value>(interactor));
}

void Qv_Print_Trace_Settings() {
  std::ostream& out = std::cout;
  const int length = Qv_Inter_Trace_List.Length();
  if (length == 0) {
    out << ">>Tracing NO interactors\n";
    out.flush();
    return;
  }
  out << ">>Now Tracing Interactors ";
  // Qv_Trace_Interactors empties the list before it adds code 1, so item 0 is the place to look. A
  // list of 1, 2 still prints as EVERYTHING.
  const Qv_Value& first = Qv_Inter_Trace_List.Get_Nth(0);
  if (first.Type() == Qv_INT_ID && static_cast<int>(first) == Qv_TRACE_EVERYTHING) {
    out << "EVERYTHING\n";
    out.flush();
    return;
  }
  Qv_Value_List walk(Qv_Inter_Trace_List);
  for (walk.Move_First(); !walk.No_Current_Item(); walk.Move_Next()) {
    const Qv_Value& item = walk.Get();
    if (item.Type() == Qv_INT_ID) {
      const int code = item;
      const char* text = Trace_Code_Text(code);
      if (text != nullptr) {
        out << text;
      } else {
        out << "** Illegal trace code=" << code << "\n";
      }
    } else if (Qv_Object::Value_Is_Object(item)) {
      out << Qv_Object(item) << " ";
    } else {
      out << "** entry in interactor trace list has wrong type = ";
      Qv_Print_Type_Name(out, item.Type());
      out << "\n";
    }
  }
  out << "\n";
  out.flush();
}

void Qv_Trace_If_Next_Interactor(const Qv_Object& interactor) {
  if (!Qv_Trace_Next_Pending) return;
  // Cleared before tracing starts, so one arming traces one interactor.
  Qv_Trace_Next_Pending = false;
  std::cout << "\n>> ** Interactor " << interactor << " started.  Starting tracing\n";
  Qv_Trace_One_Interactor(interactor);
}

void Qv_Trace_Command_Slot_Set(const Qv_Object& interactor, const Qv_Object& object,
                               Qv_Slot_Key key, const Qv_Value& value) {
  if (!Qv_Trace_Code_Is_On(Qv_TRACE_SETTING_SLOTS)) return;
  std::cout << "++ Object " << interactor << " setting ";
  // A key without a name gives null, which must not go to the stream as text, so the key itself is
  // printed.
  const char* name = Qv_Find_Slot_Name(key);
  if (name != nullptr) {
    std::cout << name;
  } else {
    Qv_Print_Slot_Key(std::cout, key);
  }
  std::cout << " of " << object << " to " << value << std::endl;
}
