// Slot tracing and break-on-set: a program-wide list of trace records says
// which slot changes are of interest; the slot-change hook compares each
// change with them and reports it on the error stream, collects the slot's
// old values for an inspector window, or breaks into the debugger.
#pragma once

#include <cstdint>

#include "values_objects/lists/value_list.h"
#include "values_objects/objects/object.h"

// Bits of a record's flags.
inline constexpr std::uint16_t Qv_Trace_Active = 0x1;      // reports or collects
inline constexpr std::uint16_t Qv_Trace_Collecting = 0x2;  // collects old values instead of reporting
inline constexpr std::uint16_t Qv_Trace_Break = 0x4;       // breaks into the debugger after a report

// One watched change. An empty object matches any object, key 0 any slot
// and a value without a value (none, or an error value) any value.
struct Slot_Trace_Record {
  Qv_Object object;
  Qv_Slot_Key key = 0;
  Qv_Value value;
  bool collecting = false;
  std::uint16_t flags = Qv_Trace_Active;
  Qv_Value_List collected;  // old values, newest first (collecting records)
  Qv_Value last_value;      // the slot's value at the previous report
  Qv_Object display;        // the inspector item showing the slot's value, or empty

  // Same object handle, key, collecting and equal values.
  bool Equals(const Qv_Object& other_object, Qv_Slot_Key other_key, const Qv_Value& other_value,
              bool other_collecting) const;
  // Whether a change of the key of the object to the value is watched here.
  bool Matches(const Qv_Object& changed, Qv_Slot_Key changed_key, const Qv_Value& new_value) const;
  // Reports or collects the change (nothing while inactive), shows the new
  // value on the display item and breaks when asked to.
  void Report(const Qv_Value& new_value, int reason);
};

// The text of a slot-change reason: "the slot was set." and so on, and
// "invalid reason." for reasons without a text.
const char* Qv_Slot_Change_Reason_Name(int reason);

// Watches matching changes and reports them. An invalid object with key 0
// and a value that is not non-zero clears every record instead. Adding
// twice reports twice.
void Qv_Add_Slot_Trace(const Qv_Object& object, Qv_Slot_Key key, const Qv_Value& value);
// The same, breaking into the debugger after each report.
void Qv_Add_Slot_Break(const Qv_Object& object, Qv_Slot_Key key, const Qv_Value& value);
// Drops the records equal to these, not collecting ones.
void Qv_Remove_Slot_Trace(const Qv_Object& object, Qv_Slot_Key key, const Qv_Value& value);
// Drops every record, collecting ones included.
void Qv_Clear_Slot_Traces();
// Starts collecting the old values of one slot, or starts again a record
// that was stopped, keeping what it collected.
void Qv_Start_Slot_Value_Tracing(const Qv_Object& object, Qv_Slot_Key key);
// Stops collecting; the collected values stay.
void Qv_Stop_Slot_Value_Tracing(const Qv_Object& object, Qv_Slot_Key key);

// Puts Qv_Slot_Trace_Hook into the object layer's slot-change hook.
void Qv_Install_Slot_Set_Hook();
// Reports the change to every matching record (a record stays alive while
// the walk holds it, whatever the reports add or remove), then lets the
// inspector windows refresh. Costs a test of each while no record exists
// and no window is open.
void Qv_Slot_Trace_Hook(Qv_Slot slot, int reason);

// Stops in the debugger when one is attached; otherwise says on the error
// stream "%% <occasion>: no debugger is attached, going on." and returns, so
// that a program run without a debugger keeps its data.
void Qv_Inspector_Debugger_Break(const char* occasion);

// For the inspector's view.
// The first record equal to (object, key, no value, collecting), or null.
Slot_Trace_Record* find_slot_trace_record(const Qv_Object& object, Qv_Slot_Key key, bool collecting);
// The flags of the slot's collecting record, 0 without one.
std::uint16_t slot_trace_flags(const Qv_Object& object, Qv_Slot_Key key);
// Makes the item the display of the slot's trace or break record (the one
// not collecting and without a value) and gives its flags, 0 without one.
std::uint16_t attach_trace_display(const Qv_Object& object, Qv_Slot_Key key, const Qv_Object& item);
// Makes the item the display of the slot's collecting record and gives its
// collected values (shared), or an empty list without one.
Qv_Value_List collected_slot_values(const Qv_Object& object, Qv_Slot_Key key, const Qv_Object& item);
