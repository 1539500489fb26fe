// Drawonables: text, image parts with masks and transparency, and the text
// clipboard.
#include <algorithm>
#include <cstring>
#include <vector>

#include "host/system/clipboard.h"
#include "host/windows/metrics.h"
#include "windows_layer/drawing/device_context.h"
#include "windows_layer/drawing/draw_functions.h"
#include "windows_layer/drawonable/drawonable.h"
#include "windows_layer/images/image_array.h"
#include "windows_layer/images/picture.h"
#include "windows_layer/styles/font.h"

// An unset font, a null text or a length of zero or less returns before the device context is
// made, so nothing is touched. Otherwise the font handle is taken for the display's vertical pixel
// density and exactly length bytes are drawn.
void Qv_Drawonable::Draw_String(const Qv_Style& line_style, const char* text, int length, const Qv_Font& font,
                                int x, int y, int draw_function, const Qv_Style& fill_style, bool invert) {
  if (!Qv_Handle_Is_Set(font) || text == nullptr || length <= 0) return;
  Qv_Device_Context context(*this);
  context.Host().Select_Font(font.Get_Data()->Handle(Qv_Host_Display_Facts().pixels_per_inch_y));
  context.Set_Text_Colours(line_style, fill_style, draw_function, invert);
  context.Host().Text_Out(x, y, text, length);
}

// With draw_mask the mask itself is the blit source, painted in the style colours; otherwise the
// picture's pixels are. In both cases a set masked flag sends the blit through Masked_Blit instead
// of a plain copy.
void Qv_Drawonable::Draw_Image_Part(int x, int y, int w, int h, const Qv_Image_Array& image, int source_x,
                                    int source_y, const Qv_Style& line_style, const Qv_Style& fill_style,
                                    bool draw_mask, int draw_function) {
  const Qv_Picture* picture = image.Picture();
  if (picture == nullptr) return;
  int own_width, own_height;
  image.Image_Size(own_width, own_height);
  // The source offset does not reduce a default size: w of -1 with source_x 10 on a picture 32
  // wide still asks for 32 columns.
  if (w == -1 || w == 0) w = own_width;
  if (h == -1 || h == 0) h = own_height;
  if (draw_function == Qv_Mask_Draw_Function) draw_mask = true;

  Qv_Device_Context context(*this);
  bool masked = false;
  bool inverted = false;
  if (draw_mask) {
    const bool has_line = Qv_Handle_Is_Set(line_style);
    const bool has_fill = Qv_Handle_Is_Set(fill_style);
    if (!has_line && !has_fill) return;
    // With both styles the whole box is painted in two colours and masked stays false. With just
    // one, masked limits the blit to that style's pixels, and inverted marks the case where it is
    // the fill.
    masked = has_line != has_fill;
    inverted = !has_line;
    // The mask's clear bits (opaque pixels) take the line colour, its set
    // bits (transparent pixels) the fill colour.
    context.Set_Text_Colours(line_style, fill_style, draw_function, false);
    context.Host().Set_Back_Opaque(true);
  }
  if (picture->Has_Transparent_Colour()) {
    // The fill goes down first so that it shows through the pixels the masked blit leaves out. It
    // is skipped when a single style already limits the drawing, since it would cover pixels that
    // must stay.
    if (Qv_Handle_Is_Set(fill_style) && !masked) {
      context.Select_Fill_Brush(fill_style);
      context.Host().Pattern_Blit(x, y, w, h, Qv_Host_Rop::Pattern_Copy);
    }
    masked = true;
  }

  const Qv_Host_Bitmap* pixels = picture->Device_Bitmap();
  if (pixels == nullptr) return;
  const Qv_Host_Bitmap* mask = nullptr;
  if (masked || draw_mask) {
    mask = picture->Mask() != nullptr ? picture->Mask() : picture->Make_Mask();
    if (mask == nullptr) return;
  }
  // Blits only read their source.
  const Qv_Host_Context source =
      Qv_Host_Context::For_Bitmap(const_cast<Qv_Host_Bitmap&>(draw_mask ? *mask : *pixels));
  const std::uint32_t operation = Qv_Draw_Function_Raster_Operation(draw_function);
  if (!masked) {
    context.Host().Blit(x, y, w, h, source, source_x, source_y, operation);
    return;
  }
  context.Masked_Blit(x, y, w, h, source, source_x, source_y, *mask, operation, inverted);
}

// The copy, ending zero included, is made before the clipboard is opened, so the clipboard is held
// only briefly. If opening fails, the old contents stay.
void Qv_Drawonable::Clipboard_Put_Text(const char* text) {
  if (text == nullptr) return;
  std::vector<char> block(text, text + std::strlen(text) + 1);
  if (!Qv_Host_Clipboard_Open(window)) return;
  Qv_Host_Clipboard_Empty();
  Qv_Host_Clipboard_Put_Text(std::move(block));
  Qv_Host_Clipboard_Close();
}

// The result is a new[] array that the caller releases with delete[]. It is null when the
// clipboard cannot be opened or has no text; an empty block gives an empty string instead.
char* Qv_Drawonable::Clipboard_Get_Text() {
  if (!Qv_Host_Clipboard_Open(window)) return nullptr;
  const std::vector<char>* block = Qv_Host_Clipboard_Text();
  char* text = nullptr;
  if (block != nullptr) {
    // A block from another program need not end with a zero: the copy
    // always does.
    const auto end = std::find(block->begin(), block->end(), '\0');
    // The text stops at the first zero: a block of a, b, zero, x gives length 2 and an array of 3.
    const std::size_t length = static_cast<std::size_t>(end - block->begin());
    text = new char[length + 1];
    std::copy(block->begin(), end, text);
    text[length] = '\0';
  }
  Qv_Host_Clipboard_Close();
  return text;
}
