/*
 * Registers window classes by name in the shared host state and answers questions about a window's
 * class through its record.
 */
#include "host/internal/host_state.h"
#include "host/windows/windows.h"

namespace {

// Null means either no such window or a window without a class; callers that must tell these apart
// look up the record again.
const Qv_Host_Window_Class* class_of(Qv_Host_Window window) {
  const Qv_Host_Window_Record* record = Qv_Host_Record(window);
  return record == nullptr ? nullptr : record->window_class;
}

}  // namespace

bool Qv_Host_Register_Class(const std::string& name, Qv_Host_Class_Attributes attributes,
                            Qv_Host_Window_Procedure procedure) {
  Qv_Host_State& host = Qv_Host();
  // Replacing an entry would release a class object that window records may still point to.
  if (name.empty() || host.classes.count(name) != 0) return false;
  auto window_class = std::make_unique<Qv_Host_Window_Class>();
  window_class->name = name;
  window_class->attributes = attributes;
  window_class->procedure = procedure;
  host.classes[name] = std::move(window_class);
  return true;
}

bool Qv_Host_Class_Exists(const std::string& name) { return Qv_Host().classes.count(name) != 0; }

std::string Qv_Host_Class_Of(Qv_Host_Window window) {
  if (const Qv_Host_Window_Class* window_class = class_of(window)) return window_class->name;
  // A live window without a class is reported as the desktop.
  return Qv_Host_Record(window) != nullptr ? "#desktop" : "";
}

std::uint32_t Qv_Host_Class_Style(Qv_Host_Window window) {
  const Qv_Host_Window_Class* window_class = class_of(window);
  // Unknown windows and the desktop have no class style bits.
  if (window_class == nullptr) return 0;
  return (window_class->attributes.double_clicks ? Qv_Host_Class_Double_Clicks : 0) |
         (window_class->attributes.save_bits ? Qv_Host_Class_Save_Bits : 0);
}

Qv_Host_Colour Qv_Host_Class_Background(Qv_Host_Window) { return Qv_Host_White; }
