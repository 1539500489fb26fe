// The window-handle map: one table of 53 buckets from window id to drawonable.
#include "windows_layer/drawonable/window_handle_map.h"

#include <cstdint>

#include "values_objects/support/hash_table.h"

namespace {

Qv_Int_Ptr_Table& Window_Map() {
  static Qv_Int_Ptr_Table table(53);
  return table;
}

// Window ids are 32-bit counts; the table keys them as signed numbers.
std::int32_t Key_Of(Qv_Host_Window window) { return static_cast<std::int32_t>(window); }

}  // namespace

void Qv_Map_Window(Qv_Host_Window window, Qv_Drawonable* drawonable) {
  Window_Map().Set(Key_Of(window), drawonable);
}

void Qv_Unmap_Window(Qv_Host_Window window) { Window_Map().Remove(Key_Of(window)); }

Qv_Drawonable* Qv_Drawonable_Of_Window(Qv_Host_Window window) {
  if (window == 0) return nullptr;
  return static_cast<Qv_Drawonable*>(Window_Map().Get(Key_Of(window)));
}
