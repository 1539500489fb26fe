// Windows of the host window system: classes, the window tree with its
// z-order, styles, frame and client geometry, showing, minimising, moving,
// titles, coordinate mapping, hit testing, focus and capture.
// Only windows_layer/ includes host headers, besides host/ itself.
//
// Geometry: a window's frame rectangle is in its parent's client coordinates
// (screen coordinates for a top-level window, whose parent is the desktop).
// The client area lies inside the frame by the borders of the window's style
// (see Qv_Host_Borders_For). Operations that change a window call its window
// procedure synchronously, inside the call, with the messages a real window
// system would send (listed at each operation). Every operation on an id that
// names no live window does nothing and answers 0, false, empty or zero.
// Frame positions are clamped into +/- 2^27 and outer sizes into [0, 2^27];
// a window too large for a pixel store (see Qv_Host_Bitmap) has none, and
// drawing into it is discarded.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/types.h"

struct Qv_Host_Message;

// The procedure of a window class; it receives every message of the class's
// windows and answers a result whose meaning depends on the message kind.
using Qv_Host_Window_Procedure = long (*)(Qv_Host_Window window, Qv_Host_Message& message);

// ---------------------------------------------------------------------------
// Window classes

struct Qv_Host_Class_Attributes {
  // Presses close together become double-click messages (class style 8).
  bool double_clicks = false;
  // The class asks to save the pixels under its windows (class style 0x800);
  // it has no visible effect here, but the class can be asked for it.
  bool save_bits = false;
};

// Class style bits as the classes report them.
constexpr std::uint32_t Qv_Host_Class_Double_Clicks = 0x0008;
constexpr std::uint32_t Qv_Host_Class_Save_Bits = 0x0800;

// Registers a class. Every class erases with the white brush and shows the
// arrow cursor. Fails (false) when the name is empty or already registered.
bool Qv_Host_Register_Class(const std::string& name, Qv_Host_Class_Attributes attributes,
                            Qv_Host_Window_Procedure procedure);
bool Qv_Host_Class_Exists(const std::string& name);
// The class name of a window; empty for no window. The desktop's class is "#desktop".
std::string Qv_Host_Class_Of(Qv_Host_Window window);
// The class style bits of a window's class (Qv_Host_Class_* above).
std::uint32_t Qv_Host_Class_Style(Qv_Host_Window window);
// The class background colour (always white).
Qv_Host_Colour Qv_Host_Class_Background(Qv_Host_Window window);

// ---------------------------------------------------------------------------
// Style bits. The values are those that window styles traditionally use.

constexpr std::uint32_t Qv_Host_Style_Popup = 0x80000000;
constexpr std::uint32_t Qv_Host_Style_Child = 0x40000000;
constexpr std::uint32_t Qv_Host_Style_Minimised = 0x20000000;
constexpr std::uint32_t Qv_Host_Style_Visible = 0x10000000;
constexpr std::uint32_t Qv_Host_Style_Clip_Children = 0x02000000;
constexpr std::uint32_t Qv_Host_Style_Caption = 0x00C00000;  // border + dialog frame
constexpr std::uint32_t Qv_Host_Style_Border = 0x00800000;
constexpr std::uint32_t Qv_Host_Style_Dialog_Frame = 0x00400000;
constexpr std::uint32_t Qv_Host_Style_System_Menu = 0x00080000;
constexpr std::uint32_t Qv_Host_Style_Thick_Frame = 0x00040000;
constexpr std::uint32_t Qv_Host_Style_Minimise_Box = 0x00020000;
constexpr std::uint32_t Qv_Host_Style_Maximise_Box = 0x00010000;
constexpr std::uint32_t Qv_Host_Style_Overlapped_Window = 0x00CF0000;
// Extended style: a dialog's modal frame (counts as a dialog frame).
constexpr std::uint32_t Qv_Host_Extended_Dialog_Modal_Frame = 0x00000001;

// The four border widths between a window's frame and its client area.
struct Qv_Host_Borders {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  friend bool operator==(const Qv_Host_Borders&, const Qv_Host_Borders&) = default;
};

// Borders for a style, from the current metrics: the edge is the sizing frame
// with a thick frame, else the dialog frame with a dialog frame bit (or the
// modal-frame extended style), else the plain border with the border bit,
// else 0; the top adds the caption height when both caption bits are set.
// So the overlapped window style gives 4, 23, 4, 4 with the standard metrics.
Qv_Host_Borders Qv_Host_Borders_For(std::uint32_t style, std::uint32_t extended_style);

// ---------------------------------------------------------------------------
// Creation and destruction

// Creates a window of a registered class. `frame` is the frame's position in
// the parent's client coordinates, `outer` its outer size (negative sizes
// count as 0); `parent` 0 makes a top-level window (a child of the desktop).
// The new window goes to the top of its siblings. Messages sent inside the
// call, in order: Size_Limits, Created (carrying `creation_parameter`),
// Sized (type 0), Moved; when the style has the visible bit, then those of
// showing it. Answers the new id, or 0 when the class is unknown, the parent
// names no window, a child style has no parent window, or creation fails by
// fault injection.
Qv_Host_Window Qv_Host_Create_Window(const std::string& class_name, const std::string& text,
                                     std::uint32_t style, std::uint32_t extended_style,
                                     Qv_Host_Point frame, Qv_Host_Size outer,
                                     Qv_Host_Window parent, void* creation_parameter);

// Destroys a window and all its descendants: each child (deepest first) and
// then the window gets a Destroyed message; their queued messages are
// dropped; capture inside them is cleared and focus inside them goes back
// to the window that had it before. The desktop is never destroyed.
void Qv_Host_Destroy_Window(Qv_Host_Window window);
bool Qv_Host_Is_Window(Qv_Host_Window window);
// The desktop: a visible window without borders or procedure covering the
// whole screen; the parent of every top-level window.
Qv_Host_Window Qv_Host_Desktop();
Qv_Host_Window Qv_Host_Parent(Qv_Host_Window window);

// ---------------------------------------------------------------------------
// Showing and minimising

enum class Qv_Host_Show {
  Hide,              // Shown(false) when it was visible
  Show,              // Shown(true) when hidden; activates; the minimised state stays
  Show_No_Activate,  // as Show without activation
  Show_Minimised,    // shows and minimises: Shown(true) when hidden, Sized type 1
  Show_Normal,       // shows, restores a minimised window (Sized type 0), activates
};
// Showing a hidden window invalidates its whole client area with erasing;
// hiding moves the focus away from the window and its descendants, back to
// the top-level window on screen that had it before (as minimising and
// destroying do).
// Activating a top-level window brings it to the top and gives it the focus.
void Qv_Host_Show_Window(Qv_Host_Window window, Qv_Host_Show how);

// Minimise and restore, as the system-command message's default handling
// does them: the minimised style bit changes and a Sized message (type 1
// minimised, 0 restored) is sent. A minimised window keeps its frame
// position (no Moved message). Restoring invalidates the client with erasing.
void Qv_Host_Minimise(Qv_Host_Window window);
void Qv_Host_Restore(Qv_Host_Window window);

bool Qv_Host_Is_Visible(Qv_Host_Window window);    // its own visible bit
bool Qv_Host_Is_Minimised(Qv_Host_Window window);
// Visible, not minimised, and so are all its ancestors: its pixels can be seen.
bool Qv_Host_Is_On_Screen(Qv_Host_Window window);

// ---------------------------------------------------------------------------
// Placement and stacking

// Moves the frame to `frame` (parent client coordinates) without activation,
// resizing or restacking. Sends Moved when the position changed.
void Qv_Host_Move_Window(Qv_Host_Window window, Qv_Host_Point frame);
// Resizes the frame to `outer` keeping its position. Sends Sized (type 0) when the size changed. When the client area
// grows, the new strips are invalidated with erasing; the pixels already
// there are kept.
void Qv_Host_Resize_Window(Qv_Host_Window window, Qv_Host_Size outer);

enum class Qv_Host_Stacking {
  Top,     // in front of all siblings
  Bottom,  // behind all siblings
  Behind,  // directly behind the given sibling (nothing when it is no sibling)
};
// Restacks the window among its siblings without activating it.
void Qv_Host_Restack(Qv_Host_Window window, Qv_Host_Stacking where, Qv_Host_Window sibling = 0);
// Brings the window to the top of its siblings and activates it: a top-level
// window gets the focus.
void Qv_Host_Bring_To_Top(Qv_Host_Window window);

// The window's siblings in stacking order, front first (for the desktop's
// children: all top-level windows).
std::vector<Qv_Host_Window> Qv_Host_Children(Qv_Host_Window window);

// ---------------------------------------------------------------------------
// Text and geometry queries

void Qv_Host_Set_Text(Qv_Host_Window window, const std::string& text);
std::string Qv_Host_Text(Qv_Host_Window window);

std::uint32_t Qv_Host_Style(Qv_Host_Window window);           // visible and minimised bits included
std::uint32_t Qv_Host_Extended_Style(Qv_Host_Window window);
// The frame in screen coordinates.
Qv_Host_Rect Qv_Host_Frame_Rect(Qv_Host_Window window);
// The client area in client coordinates: (0, 0, width, height).
Qv_Host_Rect Qv_Host_Client_Rect(Qv_Host_Window window);
Qv_Host_Borders Qv_Host_Window_Borders(Qv_Host_Window window);

// Coordinate mapping between a window's client area and the screen.
Qv_Host_Point Qv_Host_To_Screen(Qv_Host_Window window, Qv_Host_Point client);
Qv_Host_Point Qv_Host_To_Client(Qv_Host_Window window, Qv_Host_Point screen);

// The deepest on-screen window whose frame holds the screen point (children
// only where the point is inside their parent's client area); the desktop
// when no window is there.
Qv_Host_Window Qv_Host_Window_At(Qv_Host_Point screen);
// Whether the screen point lies in the window's client area (else its frame).
bool Qv_Host_In_Client_Area(Qv_Host_Window window, Qv_Host_Point screen);

// ---------------------------------------------------------------------------
// Pointer, focus and capture

// The pointer position in screen coordinates, as of now.
Qv_Host_Point Qv_Host_Pointer();

// Keys go to the focus window. Setting the focus to 0 or a dead window clears it.
void Qv_Host_Set_Focus(Qv_Host_Window window);
Qv_Host_Window Qv_Host_Focus();
// While a window holds the capture, every pointer message goes to it, in its
// client coordinates (which may lie outside its client area).
void Qv_Host_Set_Capture(Qv_Host_Window window);
void Qv_Host_Release_Capture();
Qv_Host_Window Qv_Host_Capture();
