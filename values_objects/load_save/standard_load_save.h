// The standard registrations of the load/save text format, which start-up
// makes in the default context.
#pragma once

#include "values_objects/load_save/load_save_context.h"

// Registers, in this order, the loaders and savers of none, int, long, bool,
// float, double, char, string and value lists, the object saver, the
// standard object and group loaders, and the point-list loader and saver
// (type words and bodies in value_bodies.h and object_records.h). Gives the
// load/save method types their ids first when they have none. Registers no
// slot names: start-up registers the names of the keys the records read.
void Qv_Register_Standard_Load_Save_Methods(Qv_Load_Save_Context& context);
