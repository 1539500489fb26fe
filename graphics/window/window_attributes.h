// What a window's slots ask of its drawonable: the texts and size limits the
// window passes on, and which of them differ from the drawonable's.
#pragma once

#include <cstdint>

#include "values_objects/objects/object.h"

class Qv_Drawonable;

// TITLE's text, or null when it holds no string.
const char* Qv_Window_Title(const Qv_Object& window);
// ICON_TITLE's text when it holds a nonzero value, else the title.
const char* Qv_Window_Icon_Title(const Qv_Object& window);
// (MIN_WIDTH when USE_MIN_WIDTH, else 1; likewise the height).
void Qv_Window_Min_Size(const Qv_Object& window, int& width, int& height);
// (MAX_WIDTH when USE_MAX_WIDTH, else 0; likewise the height).
void Qv_Window_Max_Size(const Qv_Object& window, int& width, int& height);

// The update flags of the window attributes (visibility, titles, iconified
// state, title bar, background, cursor, size limits) that differ from the
// drawonable's.
std::uint32_t Qv_Window_Attribute_Differences(const Qv_Object& window, const Qv_Drawonable& drawonable);
