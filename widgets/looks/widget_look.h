// Widget looks: every widget is drawn in the Motif, Windows or Macintosh
// look. The look is a value of the enum type Qv_Widget_Look held in a
// widget's WIDGET_LOOK slot; draw methods read it through Qv_Checked_Look,
// which refuses values of other types and numbers outside the three looks.
#pragma once

#include "values_objects/values/enum_type.h"
#include "values_objects/values/value.h"

// The underlying type is fixed, so that a slot holding a number outside the
// three looks reads back as that number and can be refused.
enum Qv_Widget_Look : int {
  Qv_MOTIF_LOOK = 0,
  Qv_WINDOWS_LOOK = 1,
  Qv_MACINTOSH_LOOK = 2,
};

struct Qv_Widget_Look_Type {
  using Enum = Qv_Widget_Look;
  static constexpr const char* Name = "Qv_Widget_Look";
  static inline Qv_ID_Tag ID = 0;  // given by Qv_Register_Widget_Look_Type
};

// The look of this platform, which "Qv_NATIVE_LOOK" names.
inline constexpr Qv_Widget_Look Qv_NATIVE_LOOK = Qv_WINDOWS_LOOK;

// Gives the look type its id from the counter (enum class); calling it
// again changes nothing.
void Qv_Register_Widget_Look_Type();
// Registers the text handler of the look type: it prints a look by its name
// and parses the three names and "Qv_NATIVE_LOOK". Called once by the
// widget start-up; the handler lives until the program ends.
void Qv_Register_Widget_Look_Handler();

// A value of the look type holding the look.
Qv_Value Qv_Widget_Look_Value(Qv_Widget_Look look);

// The look a WIDGET_LOOK value holds. A value of the look type or the zero
// type is accepted; any other writes "** Tried to assign a Qv_Widget_Look
// enum with a non Qv_Widget_Look wrapper: " and the value and stops, and a
// number outside the three looks stops with "Unknown Look parameter".
Qv_Widget_Look Qv_Checked_Look(const Qv_Value& value);
// The look number a WIDGET_LOOK value holds, after the type check of
// Qv_Checked_Look only: a number outside the three looks is returned, for
// painters that refuse it with a message of their own.
int Qv_Look_Number(const Qv_Value& value);
