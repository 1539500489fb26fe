// The start-up of the standard editing commands that applications put into
// buttons, menu items and menu bars.
#pragma once

// Called by the widget start-up after the widget families it builds on.
void Qv_Set_Up_Editing_Commands();
// Destroys the commands (unless already gone) and lets go of their handles.
void Qv_Clean_Up_Editing_Commands();
