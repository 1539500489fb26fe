// The fixed slot keys of the interactor and command layer. A key whose name
// is in tildes ("~CURRENT_STATE~") is an internal slot; its constant is
// spelled INTERNAL_ followed by the name without the tildes.
#pragma once

// The graphics keys, among them the few of this layer that the graphics
// layer already uses (VALUE, START_CHAR, ~INTER_LIST~ and others).
#include "graphics/core/graphics_slot_keys.h"
#include "values_objects/objects/slot_key.h"

// Registered with their names by Qv_Register_Interactor_Slot_Names.
inline constexpr Qv_Slot_Key START_WHEN = 184;
// Holds a Qv_Where_Method, which returns the object hit or the null object; the prototype supplies
// Qv_Inter_In_Object_Or_Part.
inline constexpr Qv_Slot_Key START_WHERE_TEST = 185;
inline constexpr Qv_Slot_Key RUNNING_WHERE_TEST = 186;
// The when-slots can hold a packed input character, as in the prototype, where this one is
// CONTROL_g, or a Qv_Event_Method that decides the match itself.
inline constexpr Qv_Slot_Key ABORT_WHEN = 187;
inline constexpr Qv_Slot_Key STOP_WHEN = 188;
// Keys 189 to 195 hold Qv_Inter_Internal_Method values. The prototype fills all seven with the
// generic methods; a kind puts its own in the same slots and reaches the generic one through
// Qv_Call_Generic_State_Method.
inline constexpr Qv_Slot_Key INTERNAL_INTER_START_METHOD = 189;
inline constexpr Qv_Slot_Key INTERNAL_INTER_RUNNING_METHOD = 190;
inline constexpr Qv_Slot_Key INTERNAL_INTER_OUTSIDE_METHOD = 191;
inline constexpr Qv_Slot_Key INTERNAL_INTER_BACK_INSIDE_METHOD = 192;
inline constexpr Qv_Slot_Key INTERNAL_INTER_STOP_METHOD = 193;
inline constexpr Qv_Slot_Key INTERNAL_INTER_OUTSIDE_STOP_METHOD = 194;
inline constexpr Qv_Slot_Key INTERNAL_INTER_ABORT_METHOD = 195;
// A part, not a plain value: each interactor has its own instance, into which
// Qv_Copy_Values_To_Command writes the results.
inline constexpr Qv_Slot_Key COMMAND = 196;
// Filled by a kind's Qv_Implementation_Maker. It is registered for undo before the command in
// COMMAND and linked below it.
inline constexpr Qv_Slot_Key IMPLEMENTATION_COMMAND = 197;
// The four do-method slots, 198 to 201, start as 0 in the prototype. A method of a type other than
// the three that Qv_Call_Command_Method knows stops the program.
inline constexpr Qv_Slot_Key START_DO_METHOD = 198;
inline constexpr Qv_Slot_Key INTERIM_DO_METHOD = 199;
inline constexpr Qv_Slot_Key ABORT_DO_METHOD = 200;
// Runs before the command is registered for undo, so an abort made inside this method keeps the
// command out of the history.
inline constexpr Qv_Slot_Key DO_METHOD = 201;
inline constexpr Qv_Slot_Key CONTINUOUS = 202;
inline constexpr Qv_Slot_Key ACTIVE = 203;
inline constexpr Qv_Slot_Key PRIORITY = 204;
inline constexpr Qv_Slot_Key GRID_X = 205;
inline constexpr Qv_Slot_Key GRID_Y = 206;
inline constexpr Qv_Slot_Key GRID_ORIGIN_X = 207;
inline constexpr Qv_Slot_Key GRID_ORIGIN_Y = 208;
// A Qv_Custom_Gridding_Method hands back the adjusted point through its last two arguments, not as
// a return value.
inline constexpr Qv_Slot_Key GRID_METHOD = 209;
inline constexpr Qv_Slot_Key INTER_BEEP_ON_ABORT = 210;
// Holds a Qv_Choice_How_Set, 0 to 3. Another number reads back unchanged, so the reader has to
// check the range.
inline constexpr Qv_Slot_Key HOW_SET = 211;
inline constexpr Qv_Slot_Key FIRST_ONE_ONLY = 212;
inline constexpr Qv_Slot_Key WHERE_ATTACH = 213;
inline constexpr Qv_Slot_Key MINIMUM_WIDTH = 214;
inline constexpr Qv_Slot_Key MINIMUM_HEIGHT = 215;
inline constexpr Qv_Slot_Key MINIMUM_LENGTH = 216;
inline constexpr Qv_Slot_Key GROWING = 217;
// The numbers skip 218 here, and 220 is declared further down. A gap does not prove a number free,
// as the graphics header declares keys too. Two constants with one number compile without
// complaint and then name the same slot.
inline constexpr Qv_Slot_Key FEEDBACK_OBJECT = 219;
inline constexpr Qv_Slot_Key CREATE_NEW_OBJECT_METHOD = 221;
inline constexpr Qv_Slot_Key HOW_MANY_POINTS = 222;
inline constexpr Qv_Slot_Key FLIP_IF_CHANGE_SIDES = 223;
inline constexpr Qv_Slot_Key ABORT_IF_TOO_SMALL = 224;
inline constexpr Qv_Slot_Key EDIT_TRANSLATION_TABLE = 225;
inline constexpr Qv_Slot_Key TEXT_EDIT_METHOD = 226;
inline constexpr Qv_Slot_Key WANT_PENDING_DELETE = 228;
// The method returns a code from 0 to 3, not a yes or no, so its result must not be tested as a
// boolean.
inline constexpr Qv_Slot_Key TEXT_CHECK_LEGAL_METHOD = 229;
inline constexpr Qv_Slot_Key MULTI_OWNERS = 276;
inline constexpr Qv_Slot_Key MULTI_FEEDBACK_OWNERS = 277;
inline constexpr Qv_Slot_Key ALL_WINDOWS = 278;
inline constexpr Qv_Slot_Key CURRENT_OBJECT = 279;
inline constexpr Qv_Slot_Key START_OBJECT = 280;
inline constexpr Qv_Slot_Key RUN_ALSO = 282;
inline constexpr Qv_Slot_Key FIRST_X = 285;
inline constexpr Qv_Slot_Key FIRST_Y = 286;
inline constexpr Qv_Slot_Key INTERIM_X = 287;
inline constexpr Qv_Slot_Key INTERIM_Y = 288;
// Read it through Qv_Get_Inter_State: the raw slot can still hold 3 after an abort, which that
// function turns into 0.
inline constexpr Qv_Slot_Key INTERNAL_CURRENT_STATE = 289;
inline constexpr Qv_Slot_Key INTERNAL_WHERE_HIT_WHERE_ATTACH = 291;
// In the prototype these three slots hold constraints made from formulas, not stored values.
inline constexpr Qv_Slot_Key INTERNAL_DEPENDS_ON_PRIORITY = 292;
inline constexpr Qv_Slot_Key INTERNAL_DEPENDS_ON_RANK_DEPTH = 293;
inline constexpr Qv_Slot_Key INTERNAL_DEPENDS_ON_MULTI_OWNERS = 294;
inline constexpr Qv_Slot_Key INTERNAL_LAST_WINDOW = 295;
inline constexpr Qv_Slot_Key INTERNAL_LAST_WINDOWS = 296;
inline constexpr Qv_Slot_Key INTERNAL_REAL_RUN_ALSO = 298;
inline constexpr Qv_Slot_Key INTERNAL_SET_COMMAND_OLD_OWNER = 299;
inline constexpr Qv_Slot_Key INTERNAL_INITIAL_REF_OBJECT = 300;
inline constexpr Qv_Slot_Key UNDO_METHOD = 324;
inline constexpr Qv_Slot_Key REDO_METHOD = 325;
inline constexpr Qv_Slot_Key SELECTIVE_UNDO_METHOD = 326;
inline constexpr Qv_Slot_Key SELECTIVE_REPEAT_SAME_METHOD = 327;
// Two method types exist for a selective repeat on new objects: one takes the command and the
// objects, the other the undo handler before them. A holder of the wrong type fails its type
// check.
inline constexpr Qv_Slot_Key SELECTIVE_REPEAT_ON_NEW_METHOD = 328;
inline constexpr Qv_Slot_Key SELECTIVE_UNDO_ALLOWED = 329;
inline constexpr Qv_Slot_Key SELECTIVE_REPEAT_SAME_ALLOWED = 330;
inline constexpr Qv_Slot_Key SELECTIVE_REPEAT_NEW_ALLOWED = 331;
inline constexpr Qv_Slot_Key SHORT_HELP = 332;
inline constexpr Qv_Slot_Key LONG_HELP = 333;
inline constexpr Qv_Slot_Key LABEL = 334;
inline constexpr Qv_Slot_Key SHORT_LABEL = 335;
inline constexpr Qv_Slot_Key ACCELERATOR = 336;
inline constexpr Qv_Slot_Key ID = 337;
inline constexpr Qv_Slot_Key IMPLEMENTATION_PARENT = 338;
inline constexpr Qv_Slot_Key COMPOSITE_PARENT = 339;
inline constexpr Qv_Slot_Key CHECK_INACTIVE_COMMANDS = 340;
inline constexpr Qv_Slot_Key INACTIVE_COMMANDS = 341;
inline constexpr Qv_Slot_Key SLOT_FOR_THIS_COMMAND_INACTIVE = 342;
inline constexpr Qv_Slot_Key MOVE_INACTIVE = 343;
inline constexpr Qv_Slot_Key GROW_INACTIVE = 344;
inline constexpr Qv_Slot_Key SELECT_INACTIVE = 345;
inline constexpr Qv_Slot_Key TEXT_EDIT_INACTIVE = 346;
inline constexpr Qv_Slot_Key SET_PROPERTY_INACTIVE = 347;
inline constexpr Qv_Slot_Key CLEAR_INACTIVE = 348;
inline constexpr Qv_Slot_Key COPY_INACTIVE = 349;
inline constexpr Qv_Slot_Key CUT_INACTIVE = 350;
inline constexpr Qv_Slot_Key DUPLICATE_INACTIVE = 351;
inline constexpr Qv_Slot_Key TO_TOP_INACTIVE = 352;
inline constexpr Qv_Slot_Key TO_BOTTOM_INACTIVE = 353;
inline constexpr Qv_Slot_Key GROUP_INACTIVE = 354;
inline constexpr Qv_Slot_Key UNGROUP_INACTIVE = 355;
inline constexpr Qv_Slot_Key INTERNAL_COMMAND_IS_ABORTING = 356;
inline constexpr Qv_Slot_Key INTERNAL_IMPLEMENTATION_CHILD = 357;
inline constexpr Qv_Slot_Key INTERNAL_COMPOSITE_CHILDREN = 358;
inline constexpr Qv_Slot_Key INTERIM_VALUE = 360;
inline constexpr Qv_Slot_Key OLD_INTERIM_VALUE = 361;
// Its inherit rule is LOCAL, so an interactor never shows the old value of its prototype. It goes
// to the command together with VALUE and OBJECT_MODIFIED.
inline constexpr Qv_Slot_Key OLD_VALUE = 362;
inline constexpr Qv_Slot_Key OBJECT_MODIFIED = 363;
inline constexpr Qv_Slot_Key TOO_SMALL = 364;
inline constexpr Qv_Slot_Key HAS_BEEN_UNDONE = 365;
inline constexpr Qv_Slot_Key SAVED_OLD_OWNER = 366;
inline constexpr Qv_Slot_Key SAVED_OLD_OBJECT_OWNER = 367;
inline constexpr Qv_Slot_Key SELECTED = 368;
inline constexpr Qv_Slot_Key INTERIM_SELECTED = 369;
// Read from the window's undo handler; without a procedure here nothing is registered. The
// procedure returns whether the command entered the history.
inline constexpr Qv_Slot_Key REGISTER_COMMAND = 371;
inline constexpr Qv_Slot_Key PERFORM_UNDO = 372;
inline constexpr Qv_Slot_Key PERFORM_REDO = 373;
inline constexpr Qv_Slot_Key UNDO_ALLOWED = 374;
inline constexpr Qv_Slot_Key REDO_ALLOWED = 375;
inline constexpr Qv_Slot_Key LAST_UNDONE_COMMAND = 376;

// Read by the choice interactor; it has no registered name.
inline constexpr Qv_Slot_Key CHOICE_SETS_SELECTED = 220;

// Keys whose names the animation and widget start-ups register; this layer
// uses them by number only.
inline constexpr Qv_Slot_Key VELOCITY = 250;
// Until another start-up registers a name for such a key, a trace line shows the key itself
// instead of a name.
inline constexpr Qv_Slot_Key DEFAULT = 382;
inline constexpr Qv_Slot_Key VALUE_1 = 383;
inline constexpr Qv_Slot_Key VALUE_2 = 384;
inline constexpr Qv_Slot_Key SMALL_INCREMENT = 385;
inline constexpr Qv_Slot_Key OPERATES_ON = 401;

// Registers the names of the keys above (not those of the later layers);
// called once by the interactor start-up.
void Qv_Register_Interactor_Slot_Names();
