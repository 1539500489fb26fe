// The queue of window notifications: what the window procedure learns about
// iconifying, borders, geometry and exposure is recorded here and delivered
// to the drawonables' event handlers by the wait for messages, in arrival
// order.
#pragma once

class Qv_Drawonable;

enum class Qv_Notification_Kind {
  Iconify,   // flag
  Borders,   // left, top, right, bottom border widths
  Geometry,  // left, top, width, height
  Exposure,  // left, top, right, bottom of the area
};

// Queues a record for the drawonable; nothing when it has no event handler.
void Qv_Queue_Notification(Qv_Notification_Kind kind, Qv_Drawonable* drawonable, int a = 0, int b = 0,
                           int c = 0, int d = 0);
// Deletes the queued geometry records of the drawonable.
void Qv_Drop_Queued_Geometry(const Qv_Drawonable* drawonable);
// Deletes every queued record of the drawonable (it is being destroyed).
void Qv_Drop_Queued_Notifications(const Qv_Drawonable* drawonable);
// Delivers records until the queue is empty, those that deliveries add
// included, each to the handler its drawonable has at that moment. True
// when the queue was not empty at the start.
bool Qv_Flush_Notifications();
// The number of records waiting.
int Qv_Queued_Notification_Count();
