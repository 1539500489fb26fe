// Qv_Drawonable: the one class through which the toolkit reaches a drawing
// surface: the desktop root, top-level and child windows, and off-screen
// buffers. It creates and re-creates its host window from its fields, keeps
// the geometry, titles, stacking, clipping and input interests, draws (the
// draw_*.cpp files), and turns the messages of its window into calls of its
// event handler (window_procedure.cpp, message_handlers.cpp).
//
// The operations are virtual so that another surface can stand in for a
// host window with the same interface. Their order is part of that
// interface: creation and stacking, the Change_ setters, area operations,
// measuring, clipping, drawing and the clipboard, input interests, cursor,
// printing, and last the message handlers.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>

#include "values_objects/values/id_tag.h"
#include "windows_layer/drawonable/pointer_list.h"
#include "windows_layer/host_ids.h"
#include "windows_layer/styles/cursor.h"
#include "windows_layer/styles/style.h"

class Qv_Clip_Region;
class Qv_Drawonable_Event_Handler;
class Qv_Font;
class Qv_Handle;
class Qv_Image_Array;
class Qv_Point_List;
class Qv_Value;
class Qv_Host_Bitmap;
class Qv_Host_Context;
struct Qv_Host_Message;
struct Qv_Host_Paint;
struct Qv_Host_Rect;
struct Qv_Host_Size;
struct Qv_Host_Size_Limits;
struct Qv_Rect;

// Window style bits the drawonable computes (the traditional values).
inline constexpr std::uint32_t Qv_Overlapped_Window_Style = 0x00CF0000;
inline constexpr std::uint32_t Qv_Popup_Style = 0x80000000;
inline constexpr std::uint32_t Qv_Child_Style = 0x40000000;
inline constexpr std::uint32_t Qv_Child_Border_Style = 0x40800000;
inline constexpr std::uint32_t Qv_Minimized_Style = 0x20000000;
inline constexpr std::uint32_t Qv_Clip_Children_Style = 0x02000000;
inline constexpr std::uint32_t Qv_Caption_Style = 0x00C00000;
inline constexpr std::uint32_t Qv_Caption_System_Menu_Style = 0x00CB0000;
inline constexpr std::uint32_t Qv_Thick_Frame_Style = 0x00040000;

// The two window classes of drawonable windows; the second saves the pixels
// under its windows.
inline constexpr const char* Qv_Window_Class = "Qv_ZW_Window";
inline constexpr const char* Qv_Save_Bits_Window_Class = "Qv_ZW_SBt_Window";

class Qv_Drawonable {
 public:
  // ---- creation and stacking -------------------------------------------

  // A drawonable under this one with its window. Query position and query
  // size are accepted and not used. Returned also when its window could not
  // be created (it then has none).
  virtual Qv_Drawonable* Make_Child(int left, int top, int width, int height, const char* title,
                                    const char* icon_title, bool visible, bool iconified,
                                    const Qv_Style& background, bool save_under, int min_width,
                                    int min_height, int max_width, int max_height, bool title_bar,
                                    bool query_position, bool query_size, bool clip_children,
                                    Qv_Drawonable_Event_Handler* handler);
  // Destroys the drawonable through its destructor.
  virtual void Delete_Self();
  // A hidden child that draws into a buffer bitmap of the size.
  virtual Qv_Drawonable* Make_Offscreen_Child(int width, int height, const Qv_Style& background);
  // Moves the window under another parent (null: the desktop root), which
  // re-creates it and its children's windows.
  virtual void Move_To_Parent(Qv_Drawonable* parent);
  // The border widths of the current style and the frame position. True.
  virtual bool Window_Border_Sizes(int& left, int& top, int& right, int& bottom, int& frame_left,
                                   int& frame_top);
  // Puts the window directly above the sibling, or at the top without one.
  virtual void Bring_Above(Qv_Drawonable* sibling);
  // Puts the window directly below the sibling, or at the bottom without one.
  virtual void Send_Below(Qv_Drawonable* sibling);

  // ---- changes -----------------------------------------------------------

  // Asks the window to minimise or restore; the field follows the size message.
  virtual void Change_Iconified(bool iconified);
  virtual void Change_Title(const char* title);
  virtual void Change_Icon_Title(const char* icon_title);
  virtual void Change_Position(int left, int top);
  virtual void Change_Size(int width, int height);
  // Size limits of the client area (0: none), applied when the window is sized.
  virtual void Change_Max_Size(int width, int height);
  virtual void Change_Min_Size(int width, int height);
  // Shows or hides the window; the field follows the show message.
  virtual void Change_Visible(bool visible);
  // Re-creates the window with or without a title bar.
  virtual void Change_Title_Bar(bool title_bar);
  // The background fill; the window is erased and redrawn at once.
  virtual void Change_Background(const Qv_Style& background);
  virtual void Sound_Beep();

  // ---- areas -------------------------------------------------------------

  // Copies a rectangle of the source's surface to (left, top) of this one
  // with the draw function's raster operation.
  virtual void Copy_Area(int left, int top, int width, int height, Qv_Drawonable* source,
                         int source_left, int source_top, int draw_function);
  // Fills the rectangle with the background (the class brush, white, for the
  // null style).
  virtual void Erase_Rect(int left, int top, int width, int height);
  // Drawing reaches the window's pixels at once; this presents them on the
  // display, as the end of a paint does (nothing for a surface without window).
  virtual void Flush();
  // A point of the source's client area in this one's client coordinates.
  virtual void Map_Point_From(int x, int y, Qv_Drawonable* source, int& out_x, int& out_y);

  // ---- measuring ---------------------------------------------------------

  virtual void Image_Size(const Qv_Image_Array& image, int& width, int& height);
  virtual bool Handle_Is_Set(const Qv_Handle& handle);
  virtual int Char_Width(const Qv_Font& font, char character);
  virtual int Text_Width(const Qv_Font& font, const char* text, int length);
  // Width, ascent (with the external leading), descent and the bearings of
  // an italic or overhanging font; all zero for a null font.
  virtual void Text_Extents(const Qv_Font& font, const char* text, int length, int& width, int& ascent,
                            int& descent, int& left_bearing, int& right_bearing);
  virtual void Font_Metrics(const Qv_Font& font, int& max_char_width, int& average_char_width,
                            int& ascent, int& descent);
  // The box a polygon through the points covers when drawn with the line style.
  virtual void Polygon_Bounds(const Qv_Point_List& points, const Qv_Style& line_style, int& left,
                              int& top, int& width, int& height);

  // ---- clipping ----------------------------------------------------------

  virtual void Clip_Clear();
  virtual void Clip_Set_Rect(int left, int top, int width, int height);
  virtual void Clip_Set_Region(const Qv_Clip_Region& region);
  // Narrows the clip (saving the current one), or sets it when there is none.
  virtual void Clip_Push_Rect(int left, int top, int width, int height);
  virtual void Clip_Push_Region(const Qv_Clip_Region& region);
  // Restores the last saved clip, or removes the clip when none is saved.
  virtual void Clip_Pop();
  // These three need a clip to be set.
  virtual bool Clip_Meets_Region(const Qv_Clip_Region& region, bool* wholly_inside);
  virtual bool Clip_Meets_Rect(int left, int top, int width, int height, bool* wholly_inside);
  virtual bool Clip_Has_Point(int x, int y);

  // ---- drawing (draw_*.cpp) ------------------------------------------------
  // A null line style draws no outline, a null fill style no interior.

  // An ellipse arc from the start angle over the extent (degrees,
  // counter-clockwise from three o'clock); fill kind 0 chord, 1 pie slice.
  virtual void Draw_Arc_Shape(const Qv_Style& line_style, const Qv_Style& fill_style, int left, int top,
                              int width, int height, int start_angle, int angle_extent, int draw_function,
                              int fill_kind);
  // A part of an image at (x, y); width or height -1 means the image's own.
  virtual void Draw_Image_Part(int x, int y, int width, int height, const Qv_Image_Array& image,
                               int source_x, int source_y, const Qv_Style& line_style,
                               const Qv_Style& fill_style, bool draw_mask, int draw_function);
  virtual void Draw_Segment(const Qv_Style& line_style, int x1, int y1, int x2, int y2, int draw_function);
  // The points of a point-array value; any other value draws nothing.
  virtual void Draw_Point_List(const Qv_Style& line_style, const Qv_Style& fill_style,
                               const Qv_Value& point_array, int draw_function);
  virtual void Draw_Polyline_3(const Qv_Style& line_style, const Qv_Style& fill_style, int x1, int y1,
                               int x2, int y2, int x3, int y3, int draw_function);
  virtual void Draw_Polyline_4(const Qv_Style& line_style, const Qv_Style& fill_style, int x1, int y1,
                               int x2, int y2, int x3, int y3, int x4, int y4, int draw_function);
  virtual void Draw_Rect(const Qv_Style& line_style, const Qv_Style& fill_style, int left, int top,
                         int width, int height, int draw_function);
  // Each box (its left and top, and its right and bottom as left + width and
  // top + height) drawn as Draw_Rect draws it, in order, with the context,
  // pen, brush and mix set up once for all of them.
  virtual void Draw_Rects(const Qv_Style& line_style, const Qv_Style& fill_style, const Qv_Rect* boxes,
                          int count, int draw_function);
  virtual void Draw_Round_Rect(const Qv_Style& line_style, const Qv_Style& fill_style, int left, int top,
                               int width, int height, int x_radius, int y_radius, int draw_function);
  // Text with its cell's top-left corner at (x, y) in the line style's
  // colour, on the fill style's colour when there is one; invert swaps them.
  virtual void Draw_String(const Qv_Style& line_style, const char* text, int length, const Qv_Font& font,
                           int x, int y, int draw_function, const Qv_Style& fill_style, bool invert);
  virtual void Clipboard_Put_Text(const char* text);
  // A new text the caller deletes with delete[], or null.
  virtual char* Clipboard_Get_Text();

  // ---- input -------------------------------------------------------------

  virtual void Want_Enter_Leave_Events(bool wanted);
  // Mouse moves are reported only while wanted.
  virtual void Want_Move_Events(bool wanted);
  // Button releases and moves over another drawonable that also wants them
  // go to that one while the mouse is captured.
  virtual void Want_Other_Window_Events(bool wanted);
  virtual void Event_Interests(bool& enter_leave, bool& moves, bool& other_window);
  // Validates the window and drops every message queued for it.
  virtual void Drop_Pending_Input();
  virtual void Attach_Event_Handler(Qv_Drawonable_Event_Handler* handler);
  virtual void Event_Handler(Qv_Drawonable_Event_Handler*& handler);
  virtual void Change_Cursor(const Qv_Cursor& cursor);
  // The stored cursor, which the caller may assign.
  virtual Qv_Cursor& Cursor();
  // The drawonable of the window under the mouse pointer, or null.
  virtual Qv_Drawonable* Drawonable_Under_Pointer();

  // Writes the title, "(", the address in hexadecimal, ")".
  virtual void Print(std::ostream& stream);
  // Destroys the window (the desktop's is only let go) and leaves the parent.
  virtual ~Qv_Drawonable();

  virtual void Fill_Rect_With_Style(const Qv_Style& style, int left, int top, int width, int height);
  // The outer size of a window with the client size, with or without a
  // title bar and a resizable frame.
  virtual void Outer_Size_For_Client_Size(int client_width, int client_height, bool title_bar,
                                          bool resizable, int& outer_width, int& outer_height);
  virtual const char* Window_Class_Name(bool save_under);

  // ---- message handlers (window_procedure.cpp) ---------------------------

  virtual long Default_Message(Qv_Host_Message& message);
  // Queues an exposure notification of the rectangle.
  virtual void On_Exposure(Qv_Host_Context& context, const Qv_Host_Rect& area);
  // Answers whether the background was erased.
  virtual long On_Erase_Background(Qv_Host_Message& message);
  virtual void On_Paint(Qv_Host_Paint& paint);
  virtual void On_Size(int size_type, int width, int height);
  virtual void On_Move(int x, int y);
  virtual void On_Min_Max_Info(Qv_Host_Size_Limits& limits);
  virtual void On_Show(bool shown);
  // Builds the input character, fills the current input event and hands it
  // to the event handler (or stops the main loop for the loop-stop character).
  virtual void On_Input_Event(int code, int button_state, int click_count, bool control, bool shift,
                              bool meta, int x, int y);
  virtual long On_Set_Cursor(Qv_Host_Message& message);

  // ---- fields, read by the layers above -----------------------------------

  int left = 0;                    // frame position in the parent's client coordinates
  int top = 0;
  int width = 0;                   // client size
  int height = 0;
  char* title = nullptr;           // private copy, or null
  char* icon_title = nullptr;      // shown as the title while iconified; private copy or null
  bool visible = false;
  bool iconified = false;
  Qv_Style background;             // the null style means the class brush (white)
  int border_width = 0;            // 2 with a title bar, else 0; the frame width when adopted
  bool save_under = false;         // use the save-bits class at first creation
  int min_width = 0;               // client size limits; 0 means none
  int min_height = 0;
  int max_width = 0;
  int max_height = 0;
  bool title_bar = false;
  bool clip_children = false;      // kept from the creator
  int depth = 0;                   // planes times bits per pixel of the display
  Qv_Cursor cursor;                // the null cursor means the class cursor (arrow)
  Qv_Host_Window window = 0;       // the host window, or 0
  Qv_Host_Window parent_window = 0;  // the parent's window; 0 under the desktop root
  std::uint32_t style = Qv_Overlapped_Window_Style;  // computed before creation, read back after
  std::uint32_t extended_style = 0;
  bool offscreen = false;          // made by Make_Offscreen_Child
  bool buffered = false;           // drawing goes into the buffer instead of the window
  std::unique_ptr<Qv_Host_Bitmap> buffer;  // width by height, made by the first drawing
  Qv_Drawonable* parent = nullptr;
  Qv_Pointer_List children;        // drawonables made under this one, in creation order
  Qv_Drawonable_Event_Handler* event_handler = nullptr;  // not owned; null makes no notifications
  Qv_Clip_Region* clip_region = nullptr;  // owned; clips all drawing when set
  bool wants_enter_leave = false;
  bool wants_moves = false;
  bool wants_other_window = false;

  // ---- helpers of the layer ----------------------------------------------

  // A drawonable without a window, from the creation arguments.
  Qv_Drawonable(int left, int top, int width, int height, const char* title, const char* icon_title,
                bool visible, bool iconified, const Qv_Style& background, bool save_under, int min_width,
                int min_height, int max_width, int max_height, bool title_bar, bool clip_children,
                Qv_Drawonable_Event_Handler* handler);
  Qv_Drawonable(const Qv_Drawonable&) = delete;
  Qv_Drawonable& operator=(const Qv_Drawonable&) = delete;

  // Takes over an existing host window (the desktop's) and its geometry.
  void Adopt_Window(Qv_Host_Window existing);
  // Forgets the window and its map entry; the window itself stays.
  void Detach_Window();
  // Switches drawing into the buffer on or off (off deletes the buffer).
  void Set_Buffered(bool on);
  // The buffer, made and erased when missing; null when it cannot be made.
  Qv_Host_Bitmap* Ensure_Buffer();
  // The outer size of a client size with the borders around it, each side
  // clamped to the int range.
  static Qv_Host_Size Outer_Size(int client_width, int client_height, int border_left, int border_top,
                                 int border_right, int border_bottom);
  // A drawing context on the buffer (when buffered) or the window, clipped
  // to the clip region.
  Qv_Host_Context Surface_Context();
  // The same, lent for one drawing call (see Qv_Surface_Context): the
  // drawonable keeps the context of its last call and lends it again, with
  // the drawing state and clip of a new one, while it draws into the same
  // target: the same buffer of the same size, or the same window while the
  // host's context stamp stays the same. Null while it is lent, or when
  // neither buffered nor with a window.
  Qv_Host_Context* Lend_Context();
  void Return_Context() { context_lent_ = false; }

 private:
  // Creates the window from the fields unless it exists; false on failure.
  bool Create_Window(bool use_save_under);
  void Set_Parent(Qv_Drawonable* new_parent);
  // Destroys the window (when there is one) and creates it again, under a
  // new parent when one is given, the children's windows with it.
  void Recreate_Window(Qv_Drawonable* new_parent);
  // The style bits for the current parent, title bar and iconified state.
  std::uint32_t Creation_Style() const;
  // Sets the window text: the icon title when iconified and there is one.
  void Show_Title_Text();
  // Fills a client rectangle of the context with the background brush.
  void Fill_With_Background(Qv_Host_Context& context, int left, int top, int width, int height);
  // A context on the buffer (the window when not buffered; nowhere when
  // buffered without one), clipped to the clip region.
  Qv_Host_Context Context_On(Qv_Host_Bitmap* buffer);

  // What a kept context draws into, as it was when the context was made.
  struct Kept_Context_Target {
    const Qv_Host_Bitmap* buffer = nullptr;  // the buffer, when buffered
    int width = 0, height = 0;               // the buffer's size
    Qv_Host_Window window = 0;               // the window, when not buffered
    std::uint64_t stamp = 0;                 // the host's context stamp then
    bool operator==(const Kept_Context_Target&) const = default;
  };

  std::unique_ptr<Qv_Host_Context> kept_context_;  // the context Lend_Context lends, once made
  Kept_Context_Target kept_target_;                // what it draws into
  bool context_lent_ = false;                      // lent and not yet returned
};

// The desktop root, made on first use (the argument is ignored). When the
// host has been started afresh since, the root adopts the new desktop and
// the window classes are registered again.
Qv_Drawonable* Qv_Desktop_Drawonable(int unused = 0);

// The value type of values that hold a drawonable pointer (an enum-class id,
// given out on first use). Printing such a value prints the drawonable.
Qv_ID_Tag Qv_Qv_Drawonable_Type();
// A value holding the drawonable.
Qv_Value Qv_Drawonable_Value(Qv_Drawonable* drawonable);
// The drawonable a value holds: null for the zero value; another type stops
// the program.
Qv_Drawonable* Qv_Drawonable_From_Value(const Qv_Value& value);

std::ostream& operator<<(std::ostream& stream, Qv_Drawonable& drawonable);
