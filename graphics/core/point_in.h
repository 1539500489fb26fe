// Coordinates between the objects of one tree, and the point-in tests that
// find which object lies under a point. Every graphical object and window has
// its own coordinate system with the origin at its top-left corner; LEFT and
// TOP place that origin in the owner's system. The per-object behaviour lives
// in the method slots, so windows, the screen and special shapes answer in
// their own way.
#pragma once


#include "graphics/core/method_types.h"
#include "values_objects/objects/object.h"

// Converts a point from the source's coordinates to the destination's; false
// (outputs untouched) when the two have no common ancestor made of graphical
// objects and windows.
bool Qv_Convert_Coordinates(const Qv_Object& source, int x, int y, const Qv_Object& destination, int& out_x,
                            int& out_y);
// Converts a point from the reference's coordinates to the object's, in
// place; unchanged when no conversion exists.
void Qv_Convert_To_Own_Coordinates(const Qv_Object& object, const Qv_Object& reference, int& x, int& y);

// An object that derives from Qv_Group or Qv_Map and does not pretend to be a
// leaf (PRETEND_TO_BE_LEAF, read without error, is not nonzero). The point-in
// tests look inside searchable groups; every other object counts as a leaf.
bool Qv_Is_Searchable_Group(const Qv_Object& object);

// What a group answers when none of its parts is hit: the group itself when
// want_self is set and either want_groups is set or the group is not a
// searchable group, else the null object.
Qv_Object Qv_Group_Itself_Unless_Excluded(const Qv_Object& group, bool want_self, bool want_groups);
// How a hit test among a group's parts calls each part: through its
// ~POINT_IN_OBJ_METHOD~ (searchable groups skipped unless want_groups), or
// through its ~POINT_IN_LEAF_METHOD~.
enum class Qv_Part_Hit_Test { Object, Leaf };
// The first hit among the group's GRAPHICAL_PARTS, topmost first; x and y
// are in the group's coordinates. A group of many parts looks only at those
// its part states give as possible hits, when they can tell.
Qv_Object Qv_Hit_Test_Parts(const Qv_Object& group, int x, int y, Qv_Part_Hit_Test test, bool want_self,
                            bool want_groups);

// Call the object's point-in methods; x and y are in the reference's coordinates.
Qv_Object Qv_Hit_Test_Object(const Qv_Object& object, int x, int y, const Qv_Object& reference);
Qv_Object Qv_Hit_Test_Part(const Qv_Object& object, int x, int y, const Qv_Object& reference, bool want_self,
                           bool want_groups);
Qv_Object Qv_Hit_Test_Leaf(const Qv_Object& object, int x, int y, const Qv_Object& reference, bool want_self,
                           bool want_groups);

// True for a screen; otherwise whether the point lies inside every owner of
// the object up to and including the reference (false when the reference is
// neither the object nor one of its owners).
bool Qv_Point_Inside_Owners(const Qv_Object& object, int x, int y, const Qv_Object& reference);

extern Qv_Registered_Method<Qv_Point_In_Method_Type> generic_point_in_obj_wrapper;
extern Qv_Registered_Method<Qv_Point_In_Or_Self_Method_Type> generic_point_in_part_wrapper;
extern Qv_Registered_Method<Qv_Point_In_Or_Self_Method_Type> generic_point_in_leaf_wrapper;
extern Qv_Registered_Method<Qv_Point_In_Or_Self_Method_Type> qv_group_point_in_part_wrapper;
extern Qv_Registered_Method<Qv_Point_In_Or_Self_Method_Type> qv_group_point_in_leaf_wrapper;
extern Qv_Registered_Method<Qv_Point_In_Or_Self_Method_Type> screen_point_in_part_wrapper;
extern Qv_Registered_Method<Qv_Point_In_Or_Self_Method_Type> screen_point_in_leaf_wrapper;
extern Qv_Registered_Method<Qv_Translate_Coordinates_Method_Type> generic_translate_coordinates_wrapper;
extern Qv_Registered_Method<Qv_Translate_Coordinates_Method_Type> window_translate_coordinates_wrapper;
