// Start-up and clean-up of the widget layer.
#pragma once

// In this order: registers the look's text handler, the widget slot names, makes the shared styles, fills the monochrome
// colours record, parses Qv_Any_Left_Down, sets the default look to the
// native look, makes Border_Rectangle and the three base prototypes, the
// accelerator interactor prototype and the look-cycling interactor, then
// the start-ups of the widget families that depend on them, and the rich
// text viewer. Called once by the toolkit start-up, after the interactor
// layer's.
void Qv_Set_Up_Widgets();
// Destroys what the widget start-up made (the look-cycling and accelerator
// interactors, the prototypes with their instances) unless the graphics
// clean-up destroyed them already, and lets go of their handles, the shared
// styles, the monochrome record's styles and the colours cache. Called by
// the toolkit shut-down after the graphics clean-up, before the interactor
// layer's.
void Qv_Clean_Up_Widgets();
