// The steps of the editor demo's scripted run that use the selective undo
// dialog: the green box duplicated three times with Control+D, the dialog
// opened from the Edit menu, the oldest Duplicate chosen and undone alone
// (its copy leaves the canvas), the newest marked with F5 to repeat on the
// current selection, F5 typed in the editor with the green box selected
// (a new copy), Undo Last, and Done.
#pragma once

#include "widgets/demo/editor_script.h"
#include "widgets/demo/script_steps.h"
#include "windows_layer/testing/windows_test.h"

void Script_Undo_Dialog_Steps(Script_Steps& script, const Editor_Script_Scene& scene, Qv_Host_Window host);
