// Qv_Device_Context: the short-lived drawing context of one drawing call on
// a drawonable. It draws into the buffer of a buffered drawonable or into
// its window, clipped to the drawonable's clip region, through the surface
// context of the call, and turns line and fill styles and a draw function
// into the pen, brush, mix and colours of the host context.
#pragma once

#include <cstdint>

#include "host/raster/context.h"
#include "windows_layer/drawonable/surface_context.h"
#include "windows_layer/styles/style.h"

class Qv_Drawonable;

class Qv_Device_Context {
 public:
  explicit Qv_Device_Context(Qv_Drawonable& drawonable);

  Qv_Host_Context& Host() { return context_; }

  // The mix of the draw function, the line style's pen (none without one)
  // and the fill style's brush (none without one). Draw function 7 draws
  // both in the colour of Qv_On_Bits.
  void Set_Line_And_Fill(const Qv_Style& line_style, const Qv_Style& fill_style, int draw_function);
  // Text and one-bit images: the foreground is the line style's colour
  // (black without one), the background the fill style's (white without
  // one), or Qv_On_Bits and Qv_Off_Bits for draw function 7. Inverted, the
  // two swap and the background is painted; otherwise it is painted only
  // with a fill style.
  void Set_Text_Colours(const Qv_Style& line_style, const Qv_Style& fill_style, int draw_function, bool invert);
  // Selects the fill style's brush, or the null brush.
  void Select_Fill_Brush(const Qv_Style& fill_style);

  // Draws from the source through the one-bit mask: where the mask is set
  // (transparent pixels) the surface stays and elsewhere the operation
  // applies; inverted, the two swap. In one masked blit when
  // One_Call_Masked_Blit() holds, else in three passes (the source xored
  // in, the mask anded in with white set bits and black clear bits, the
  // source xored in again), which ignore the operation and so give the
  // same pixels for a plain copy only.
  void Masked_Blit(int x, int y, int width, int height, const Qv_Host_Context& source, int source_x,
                   int source_y, const Qv_Host_Bitmap& mask, std::uint32_t operation, bool inverted);

  // Whether masked drawing takes one masked blit. Set at first from the
  // platform (an NT-class platform has the masked blit); changing it lets
  // the three-pass path run anywhere.
  static bool One_Call_Masked_Blit();
  static void Set_One_Call_Masked_Blit(bool one_call);

 private:
  Qv_Surface_Context surface_;
  Qv_Host_Context& context_;  // the surface's
};
