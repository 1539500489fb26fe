// The text check of the number input widget. The edited text must read as
// a number (an integer, or a floating number when it holds '.', 'e' or
// 'E'), within the 32-bit range of the toolkit's integers or finite as a
// float, and lie between the widget's VALUE_1 and VALUE_2 when they are set.
// Only a number that passes is written to the widget's VALUE; a rejected
// text beeps, shows its message in an alert when the widget's
// USE_ERROR_DIALOG is true, and its edit is aborted, so the old text comes
// back.
#pragma once

#include <string>

#include "interactors/core/interactor_types.h"
#include "values_objects/objects/object.h"
#include "values_objects/values/method_wrapper.h"
#include "values_objects/values/value.h"

// What the filter made of a text: the number for VALUE, or the message
// telling the user what is wrong with it.
struct Qv_Number_Input_Reading {
  bool accepted = false;
  Qv_Value value;       // a long or a float when accepted
  std::string message;  // "Value must be ..." when rejected
};

// Reads the text against the widget's VALUE_1 and VALUE_2, which must be
// both int, both long, both float, both double or both Qv_No_Value (no
// range); other ends write the error message and stop through the object
// error. The empty text reads as the long 0.
Qv_Number_Input_Reading qv_read_number_input(const Qv_Object& widget, const char* text);

// "Qv_Number_Input_Filter_Method": the widget (the interactor's owner)
// takes an accepted number as VALUE (and, for the empty text, marks VALUE
// changed so that the text shows 0) and the code is 0; a rejection gives
// code 1. With USE_ERROR_DIALOG true it beeps on the screen and shows the
// message in a centred modal alert; with it false it only beeps in the
// widget's window.
extern Qv_Registered_Method<Qv_Text_Check_Legal_Method_Type> Qv_Number_Input_Filter_Method;
