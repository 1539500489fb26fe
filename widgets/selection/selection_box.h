// The bounding box of objects of one group, and their places as locations.
#pragma once

#include "interactors/placement/inter_location.h"
#include "values_objects/lists/value_list.h"
#include "values_objects/objects/object.h"

struct Qv_Selection_Box {
  int left = 29999;  // the box starts inside out and grows around each object
  int top = 29999;
  int right = -29999;
  int bottom = -29999;
  Qv_Object owner;  // the objects' common owner
};

// The box around the objects (a line's end points, else LEFT, TOP, WIDTH and
// HEIGHT) in their owner's coordinates. Objects of different owners stop the
// program ("Moving objects from different groups.").
Qv_Selection_Box qv_selection_bounding_box(const Qv_Value_List& objects);

// The object's LEFT, TOP, WIDTH and HEIGHT in its owner's coordinates, as a
// rectangle location.
Qv_Inter_Location qv_box_location_of(const Qv_Object& object);
