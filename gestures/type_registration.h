// The ordered registration of the type ids that the gesture layer takes from
// the id counter, called by the toolkit's start-up after the interactor
// layer's; until it runs, each id is still taken by its own accessor on first
// use.
#pragma once

// Registers the feature-vector and then the gesture-classifier wrapper ids.
// Calling it again changes nothing.
void Qv_Register_Gesture_Types();
