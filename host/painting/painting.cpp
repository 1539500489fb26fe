// Invalidation, the paint protocol, pixel stores and window contexts.
#include "host/painting/painting.h"

#include <algorithm>

#include "host/faults.h"
#include "host/internal/window_internals.h"
#include "host/messages/messages.h"

namespace {

// Outlives every host state, so that a stamp is never given twice.
std::uint64_t context_stamp = 0;

Qv_Host_Rect client_bounds(const Qv_Host_Window_Record& record) {
  const Qv_Host_Size size = Qv_Host_Client_Size_Of(record);
  return {0, 0, size.width, size.height};
}

// A context on the record's store, clipped to `area` (client coordinates);
// nothing is drawn when the window is not on screen or has no store.
Qv_Host_Context context_on(Qv_Host_Window_Record& record, const Qv_Host_Clip_List& area) {
  if (!record.store) return Qv_Host_Context::For_Display();
  Qv_Host_Clip_List clip;
  // Off screen the clip list stays empty, so the context still refers to the store but draws
  // nothing.
  if (Qv_Host_Record_On_Screen(record)) {
    const Qv_Host_Rect bounds = client_bounds(record);
    for (const Qv_Host_Rect& rect : area)
      if (const Qv_Host_Rect inside = rect.Intersected(bounds); !inside.Is_Empty()) clip.push_back(inside);
  }
  return Qv_Host_Context::For_Target(*record.store, {0, 0}, clip);
}

// A bitmap for a window's pixels. Injected bitmap failures are meant for the
// bitmaps a program makes, so any that are pending are set aside while the
// store is made and armed again afterwards.
std::unique_ptr<Qv_Host_Bitmap> make_store(Qv_Host_Size size) {
  int pending = 0;
  while (Qv_Host_Take_Fault(Qv_Host_Fault::Bitmap)) ++pending;
  std::unique_ptr<Qv_Host_Bitmap> store = Qv_Host_Bitmap::Make(size, Qv_Host_Bitmap_Kind::Colour);
  Qv_Host_Fail_Next(Qv_Host_Fault::Bitmap, pending);
  return store;
}

}  // namespace

// Brings the store to the client size and keeps the pixels both sizes share. Whenever the store is
// replaced or dropped the context stamp moves on, because contexts made earlier refer to the old
// bitmap.
void Qv_Host_Fit_Store(Qv_Host_Window_Record& record) {
  const Qv_Host_Size size = Qv_Host_Client_Size_Of(record);
  if (record.store && record.store->Size() == size) return;
  std::unique_ptr<Qv_Host_Bitmap> store = make_store(size);
  if (!store) {
    // Remembers that pixels were lost, also across repeated failures, until a store can be made
    // again. A window that had no store yet does not set the flag.
    record.store_lost = record.store_lost || record.store != nullptr;
    record.store.reset();
    Qv_Host_Contexts_Outdated();
    return;
  }
  // Filled first, so that parts the old pixels do not cover have a defined colour. Going from 100
  // by 80 to 120 by 60 copies 100 by 60 and leaves a strip 20 wide in this colour.
  store->Fill(record.window_class == nullptr ? Qv_Host().config.desktop_colour : Qv_Host_White);
  if (record.store) {
    const int width = std::min(size.width, record.store->Width());
    const int height = std::min(size.height, record.store->Height());
    for (int y = 0; y < height; ++y) std::copy_n(record.store->Row(y), width, store->Row(y));
  }
  record.store = std::move(store);
  Qv_Host_Contexts_Outdated();
  // The pixels went with the store: the window is asked to paint them again.
  if (record.store_lost) {
    record.store_lost = false;
    Qv_Host_Invalidate(record.id, nullptr, true);
  }
}

Qv_Host_Window Qv_Host_Paint_Candidate(Qv_Host_Window filter) {
  for (const auto& [id, record] : Qv_Host().windows) {
    // Records without a window class are passed over: they have no procedure to paint them, and
    // their store is filled with the desktop colour instead.
    if (record->window_class == nullptr || record->invalid.empty() || (filter != 0 && filter != id)) continue;
    if (Qv_Host_Record_On_Screen(*record)) return id;
  }
  return 0;
}

void Qv_Host_Invalidate(Qv_Host_Window window, const Qv_Host_Rect* area, bool erase) {
  Qv_Host_Window_Record* record = Qv_Host_Record(window);
  if (record == nullptr) return;
  const Qv_Host_Rect bounds = client_bounds(*record);
  const Qv_Host_Rect rect = area == nullptr ? bounds : area->Intersected(bounds);
  // An area wholly outside the client area changes nothing, not even the erase flag.
  if (rect.Is_Empty()) return;
  Qv_Host_Add_Area(record->invalid, rect);
  // The flag is only ever raised here, so a later call without erase does not cancel an erase
  // already asked for.
  if (erase) record->erase_pending = true;
}

void Qv_Host_Validate(Qv_Host_Window window, const Qv_Host_Rect* area) {
  Qv_Host_Window_Record* record = Qv_Host_Record(window);
  if (record == nullptr) return;
  if (area == nullptr)
    record->invalid.clear();
  else
    Qv_Host_Remove_Area(record->invalid, *area);
  // With nothing left to paint the erase request lapses; otherwise it would carry over to a later,
  // unrelated invalidation.
  if (record->invalid.empty()) record->erase_pending = false;
}

// The bounding rectangle can cover more than is invalid: (0, 0, 10, 10) and (50, 50, 60, 60) give
// (0, 0, 60, 60). It is empty for an unknown window.
Qv_Host_Rect Qv_Host_Update_Rect(Qv_Host_Window window) {
  const Qv_Host_Window_Record* record = Qv_Host_Record(window);
  return record == nullptr ? Qv_Host_Rect{} : Qv_Host_Bounds_Of(record->invalid);
}

// Sends Paint straight to the window procedure, ahead of anything queued, under the same
// conditions by which Qv_Host_Paint_Candidate picks a window.
void Qv_Host_Update_Now(Qv_Host_Window window) {
  const Qv_Host_Window_Record* record = Qv_Host_Record(window);
  if (record == nullptr || record->window_class == nullptr || record->invalid.empty() ||
      !Qv_Host_Record_On_Screen(*record))
    return;
  Qv_Host_Message paint = Qv_Host_New_Message(Qv_Host_Message_Kind::Paint, window);
  Qv_Host_Send(window, paint);
}

Qv_Host_Paint Qv_Host_Begin_Paint(Qv_Host_Window window) {
  Qv_Host_Paint paint;
  Qv_Host_Window_Record* record = Qv_Host_Record(window);
  if (record == nullptr) return paint;
  // The area is copied and cleared before Erase_Background is sent. Whatever the procedure
  // invalidates meanwhile therefore stays pending for the next Paint instead of being wiped out
  // here.
  const std::vector<Qv_Host_Rect> area = record->invalid;
  const bool erase = record->erase_pending;
  record->invalid.clear();
  record->erase_pending = false;
  paint.rect = Qv_Host_Bounds_Of(area);
  paint.context = context_on(*record, area);
  if (erase) {
    // The eraser gets a context of its own with the same clip, so the procedure is not handed the
    // one returned to the caller.
    Qv_Host_Context eraser = context_on(*record, area);
    Qv_Host_Message message = Qv_Host_New_Message(Qv_Host_Message_Kind::Erase_Background, window);
    message.context = &eraser;
    // An answer of 0 means that the procedure did not erase, which leaves the background to the
    // caller.
    paint.erase_needed = Qv_Host_Send(window, message) == 0;
  }
  return paint;
}

void Qv_Host_End_Paint(Qv_Host_Window window, Qv_Host_Paint& paint) {
  // The window context is given up before presenting, so the paint record no longer refers to the
  // window's store.
  paint.context = Qv_Host_Context::For_Display();
  Qv_Host_Present(window);
}

void Qv_Host_Present(Qv_Host_Window window) {
  if (Qv_Host_Record(window) == nullptr) return;
  Qv_Host_State& host = Qv_Host();
  ++host.flush_count;
  host.presenter->Flush(window);
}

// Covers the whole client area and leaves the invalid area untouched, unlike Qv_Host_Begin_Paint.
Qv_Host_Context Qv_Host_Context_For_Window(Qv_Host_Window window) {
  Qv_Host_Window_Record* record = Qv_Host_Record(window);
  if (record == nullptr) return Qv_Host_Context::For_Display();
  return context_on(*record, {client_bounds(*record)});
}

// Code that keeps a context can compare stamps: a changed value means that some window's store has
// been replaced or dropped since.
std::uint64_t Qv_Host_Context_Stamp() { return context_stamp; }

void Qv_Host_Contexts_Outdated() { ++context_stamp; }
