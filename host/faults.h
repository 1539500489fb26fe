// Fault injection for the host's resource creation: a test asks that the
// next few creations of one kind fail, and each creation function of that
// kind asks Qv_Host_Take_Fault before it makes anything.
#pragma once

enum class Qv_Host_Fault {
  Window_Creation,
  Bitmap,
  Pen,
  Brush,
  Font,
  Timer_Start,
  Clipboard_Open,
};

// The next `count` creations of this kind fail (added to any still pending).
void Qv_Host_Fail_Next(Qv_Host_Fault kind, int count = 1);
// True when a failure of this kind is pending; it is used up by the call.
bool Qv_Host_Take_Fault(Qv_Host_Fault kind);
// Drops every pending failure.
void Qv_Host_Clear_Faults();
