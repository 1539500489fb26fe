// Flashing a graphical object so that a developer can find it on the screen:
// its outline blinks eight times, or a stream is told why it cannot.
#pragma once

#include <iosfwd>

#include "values_objects/objects/object.h"

// Raises the object's top window, draws a white outline four pixels thick
// around the object sixteen times with exclusive-or, 200 ms apart (so the
// screen ends as it was), and writes what it does to the stream; writes why
// instead when the object is not valid, not graphical, invisible, outside
// its owners, not in a window of the screen, or its window has no surface.
void Qv_Flash_Graphical_Object(const Qv_Object& object, std::ostream& stream);
