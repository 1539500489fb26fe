// What the editor demo's scripted runs do and look at: counts of shapes,
// pixels, drags, keys, clicks on parts and choices from the menu bar, each
// through the host queue.
#pragma once

#include <string>

#include "values_objects/objects/object.h"
#include "widgets/demo/editor_script.h"
#include "widgets/demo/script_steps.h"
#include "widgets/test_support/widget_scene.h"
#include "windows_layer/styles/style.h"
#include "windows_layer/testing/windows_test.h"

namespace editor_script {

inline constexpr Script_Check Check = Script_Check_Holds;

// The length of a list; 0 for anything else.
int Count(const Qv_Value& value);
int Parts(const Qv_Object& group);
int Selected(const Qv_Object& widget);
// Part n of the group; no object when the group has fewer parts.
Qv_Object Part(const Qv_Object& group, int n);
Qv_Host_Window Host(const Qv_Object& window);
bool Shows(Qv_Host_Window host, int x, int y, const Qv_Style& colour);

// A press, eight moves and a release.
void Drag(Qv_Host_Window host, int x1, int y1, int x2, int y2);
// Types the key with Control held, and says so on standard output.
void Control_Key(const char* key);
using widget_scene::Centre_In;
void Click_On(const Qv_Object& part, const Qv_Object& window);
// The LABEL of the object's COMMAND, or "".
std::string Label_Of(const Qv_Object& object);
// The index of the part whose command has the label, or -1.
int Index_Labelled(const Qv_Object& group, const char* label);
// Adds the steps of a press on the menu's title in the bar, then a release
// on its item.
void Choose(Script_Steps& script, const Editor_Script_Scene& scene, const char* menu, const char* item);

// Whether a modal dialog waits.
bool Dialog_Shown();
// Types into the dialog in front, with the pointer over it.
void Answer_Dialog(const std::string& text);
bool Has_Fill(const Qv_Object& object, const Qv_Style& fill);
// The number of commands the window's undo handler holds.
int History_Length(const Qv_Object& window);

}  // namespace editor_script
