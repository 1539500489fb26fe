// The device-context helper and the cache of mask pens.
#include "windows_layer/drawing/device_context.h"

#include <algorithm>
#include <array>

#include "host/system/system.h"
#include "windows_layer/drawing/draw_functions.h"
#include "windows_layer/drawonable/drawonable.h"

namespace {

constexpr int Max_Mask_Pen_Thickness = 20;

// The pen of a line style for mask drawing, in the colour of Qv_On_Bits: one
// recoloured style per thickness, made on first need and kept until exit.
const Qv_Host_Pen* Mask_Pen(const Qv_Style& line_style) {
  static std::array<Qv_Style, Max_Mask_Pen_Thickness + 1> cache;
  int thickness, cap;
  line_style.Thickness_And_Cap(thickness, cap);
  // The clamp keeps the index inside the array: thickness 25 uses entry 20. Thickness alone picks
  // the entry, so the first style to fill it supplies the pen for later styles that land there.
  Qv_Style& entry = cache[static_cast<std::size_t>(std::clamp(thickness, 0, Max_Mask_Pen_Thickness))];
  if (!Qv_Handle_Is_Set(entry)) entry = line_style.With_Color_Of(Qv_On_Bits);
  return entry.Get_Data()->Pen();
}

// Returns a reference to the one static flag, so the getter and the setter share it. The platform
// is asked on the first call only, and a value set later replaces its answer.
bool& One_Call_Masked_Blit_Setting() {
  static bool one_call = Qv_Host_Platform_Facts().nt_class;
  return one_call;
}

Qv_Host_Colour Colour_Of(const Qv_Style& style, Qv_Host_Colour missing) {
  return Qv_Handle_Is_Set(style) ? style.Get_Data()->Colour_Reference() : missing;
}

}  // namespace

// The context reference comes from the surface, so surface_ must stay declared before context_;
// members are initialised in declaration order.
Qv_Device_Context::Qv_Device_Context(Qv_Drawonable& drawonable) : surface_(drawonable), context_(surface_.Get()) {}

void Qv_Device_Context::Select_Fill_Brush(const Qv_Style& fill_style) {
  const Qv_Host_Brush* brush = Qv_Handle_Is_Set(fill_style) ? fill_style.Get_Data()->Brush(&context_) : nullptr;
  // Selecting None explicitly matters because one context may be set up twice, as when a polygon
  // is filled and then outlined; otherwise the earlier brush would stay selected.
  context_.Select_Brush(brush != nullptr ? *brush : Qv_Host_Brush::None());
}

void Qv_Device_Context::Set_Line_And_Fill(const Qv_Style& line_style, const Qv_Style& fill_style,
                                          int draw_function) {
  context_.Set_Mix(Qv_Draw_Function_Pen_Mix(draw_function));
  const bool mask = draw_function == Qv_Mask_Draw_Function;
  const Qv_Host_Pen* pen = nullptr;
  // A mask pen comes from the recoloured cache, other pens straight from the style's own data.
  if (Qv_Handle_Is_Set(line_style)) pen = mask ? Mask_Pen(line_style) : line_style.Get_Data()->Pen();
  context_.Select_Pen(pen != nullptr ? *pen : Qv_Host_Pen::None());
  if (!Qv_Handle_Is_Set(fill_style)) {
    context_.Select_Brush(Qv_Host_Brush::None());
  } else {
    // For a mask the fill style only tells that there is a fill; its own colour is not used.
    Select_Fill_Brush(mask ? Qv_On_Bits : fill_style);
  }
}

void Qv_Device_Context::Set_Text_Colours(const Qv_Style& line_style, const Qv_Style& fill_style,
                                         int draw_function, bool invert) {
  context_.Set_Mix(Qv_Draw_Function_Pen_Mix(draw_function));
  const bool mask = draw_function == Qv_Mask_Draw_Function;
  const Qv_Host_Colour foreground = mask ? Colour_Of(Qv_On_Bits, Qv_Host_White) : Colour_Of(line_style, Qv_Host_Black);
  const Qv_Host_Colour background = mask ? Colour_Of(Qv_Off_Bits, Qv_Host_Black) : Colour_Of(fill_style, Qv_Host_White);
  // With neither style set and no mask, the colours are black on white, and inverting gives white
  // on a painted black background.
  if (invert) {
    context_.Set_Text_Colour(background);
    context_.Set_Back_Colour(foreground);
    context_.Set_Back_Opaque(true);
    return;
  }
  context_.Set_Text_Colour(foreground);
  // With a fill style only the colour is set and the back mode stays as the context has it;
  // without one, background painting is turned off.
  if (Qv_Handle_Is_Set(fill_style)) {
    context_.Set_Back_Colour(background);
  } else {
    context_.Set_Back_Opaque(false);
  }
}

bool Qv_Device_Context::One_Call_Masked_Blit() { return One_Call_Masked_Blit_Setting(); }

void Qv_Device_Context::Set_One_Call_Masked_Blit(bool one_call) { One_Call_Masked_Blit_Setting() = one_call; }

void Qv_Device_Context::Masked_Blit(int x, int y, int width, int height, const Qv_Host_Context& source,
                                    int source_x, int source_y, const Qv_Host_Bitmap& mask,
                                    std::uint32_t operation, bool inverted) {
  if (One_Call_Masked_Blit()) {
    // The operation applies on one side of the mask and Dest_Only keeps the surface on the other;
    // inverted only decides which side is which.
    const std::uint32_t where_set = inverted ? operation : Qv_Host_Rop::Dest_Only;
    const std::uint32_t where_clear = inverted ? Qv_Host_Rop::Dest_Only : operation;
    context_.Masked_Blit(x, y, width, height, source, source_x, source_y, mask, source_x, source_y, where_set,
                         where_clear);
    return;
  }
  // Take surface bits 1100 and source bits 1010. The first xor gives 0110. Where the mask keeps
  // it, the last xor gives 1100, the old surface; where the mask clears it to 0000, the last xor
  // gives 1010, the source. All three passes must therefore cover the same area with the same
  // source offset.
  context_.Blit(x, y, width, height, source, source_x, source_y, Qv_Host_Rop::Source_Xor);
  {
    // Blits only read their source.
    const Qv_Host_Context mask_context = Qv_Host_Context::For_Bitmap(const_cast<Qv_Host_Bitmap&>(mask));
    // These colours decide what the mask's bits turn into, so they must be exactly black and white
    // here. The previous settings are kept and put back, since the context may go on being used.
    const Qv_Host_Colour text_colour = context_.Set_Text_Colour(Qv_Host_Black);
    const Qv_Host_Colour back_colour = context_.Set_Back_Colour(Qv_Host_White);
    const bool back_opaque = context_.Set_Back_Opaque(true);
    context_.Blit(x, y, width, height, mask_context, source_x, source_y,
                  inverted ? Qv_Host_Rop::Dest_And_Not_Source : Qv_Host_Rop::Source_And);
    context_.Set_Text_Colour(text_colour);
    context_.Set_Back_Colour(back_colour);
    context_.Set_Back_Opaque(back_opaque);
  }
  context_.Blit(x, y, width, height, source, source_x, source_y, Qv_Host_Rop::Source_Xor);
}
