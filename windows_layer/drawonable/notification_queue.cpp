// The notification queue: a pointer list of owned records.
#include "windows_layer/drawonable/notification_queue.h"

#include "windows_layer/drawonable/drawonable.h"
#include "windows_layer/drawonable/drawonable_event_handler.h"
#include "windows_layer/drawonable/pointer_list.h"

namespace {

// One waiting notification; what a to d hold depends on the kind. The drawonable is not owned, so
// its records must be dropped before it is destroyed, or Deliver would read a dead object.
struct Notification {
  Qv_Notification_Kind kind;
  Qv_Drawonable* drawonable;
  int a, b, c, d;
};

// The queue owns its records and deletes those still waiting at exit.
struct Notification_Queue {
  Qv_Pointer_List records;
  ~Notification_Queue() {
    // The list frees only its nodes, so the records are deleted here, while the nodes still exist;
    // the list's own destructor runs after this body.
    for (Qv_Pointer_List::Node* node = records.Head(); node != nullptr; node = node->next) {
      delete static_cast<Notification*>(node->item);
    }
  }
};

Qv_Pointer_List& Queue() {
  static Notification_Queue queue;
  return queue.records;
}

template <typename Predicate>
void Drop_Where(Predicate matches) {
  Qv_Pointer_List& queue = Queue();
  Qv_Pointer_List::Node* node = queue.Head();
  while (node != nullptr) {
    // Read before Remove frees the node, since the walk could not go on from it afterwards.
    Qv_Pointer_List::Node* next = node->next;
    auto* record = static_cast<Notification*>(node->item);
    if (matches(*record)) {
      delete record;
      queue.Remove(node);
    }
    node = next;
  }
}

void Deliver(const Notification& record) {
  // The handler is looked up at delivery, not at queueing; it may have been replaced or cleared in
  // between, and a cleared one discards the record.
  Qv_Drawonable_Event_Handler* handler = record.drawonable->event_handler;
  if (handler == nullptr) return;
  switch (record.kind) {
    case Qv_Notification_Kind::Iconify:
      handler->Iconify_Changed(record.drawonable, record.a != 0);
      break;
    case Qv_Notification_Kind::Borders:
      handler->Borders_Changed(record.drawonable, record.a, record.b, record.c, record.d);
      break;
    case Qv_Notification_Kind::Geometry:
      handler->Geometry_Changed(record.drawonable, record.a, record.b, record.c, record.d);
      break;
    case Qv_Notification_Kind::Exposure:
      // The record holds corners but the handler takes a size: 10, 20, 110, 70 is delivered as 10,
      // 20, 100, 50.
      handler->Area_Exposed(record.drawonable, record.a, record.b, record.c - record.a, record.d - record.b);
      break;
  }
}

}  // namespace

void Qv_Queue_Notification(Qv_Notification_Kind kind, Qv_Drawonable* drawonable, int a, int b, int c, int d) {
  // Without a handler the notification is lost, even if one is set before the next flush.
  if (drawonable == nullptr || drawonable->event_handler == nullptr) return;
  Queue().Append(new Notification{kind, drawonable, a, b, c, d});
}

void Qv_Drop_Queued_Geometry(const Qv_Drawonable* drawonable) {
  Drop_Where([drawonable](const Notification& record) {
    return record.drawonable == drawonable && record.kind == Qv_Notification_Kind::Geometry;
  });
}

void Qv_Drop_Queued_Notifications(const Qv_Drawonable* drawonable) {
  Drop_Where([drawonable](const Notification& record) { return record.drawonable == drawonable; });
}

bool Qv_Flush_Notifications() {
  Qv_Pointer_List& queue = Queue();
  const bool had_records = !queue.Is_Empty();
  // The head is fetched afresh each round because a handler may append or drop records, which
  // would make a saved next node stale. Handlers that queue a new record on every delivery would
  // keep this loop running.
  while (Qv_Pointer_List::Node* node = queue.Head()) {
    // Unlinked before delivery, so a handler that destroys the drawonable
    // (which drops its records) cannot free the record being delivered.
    auto* record = static_cast<Notification*>(node->item);
    queue.Remove(node);
    Deliver(*record);
    delete record;
  }
  return had_records;
}

int Qv_Queued_Notification_Count() { return Queue().Count(); }
