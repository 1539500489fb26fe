/*
 * Makes drawing contexts and keeps the state the drawing calls read. The clip passes through three
 * stages: the makers fix base_clip_, Set_Clip stores an optional logical rectangle, and
 * Recompute_Clip derives clip_ and clip_bounds_ from both. Whatever changes either input must run
 * Recompute_Clip before the next drawing call, or drawing uses a stale clip.
 */
#include "host/raster/context.h"

#include "host/fonts/font.h"
#include "host/raster/geometry.h"

Qv_Host_Context Qv_Host_Context::For_Bitmap(Qv_Host_Bitmap& target) {
  return For_Target(target, {0, 0}, {target.Bounds()});
}

Qv_Host_Context Qv_Host_Context::For_Target(Qv_Host_Bitmap& target, Qv_Host_Point origin,
                                            const Qv_Host_Clip_List& device_clip) {
  Qv_Host_Context context;
  context.target_ = &target;
  // The clamp bounds later sums: a clamped coordinate plus this origin is at most 2^27 + 2^27 =
  // 2^28, which fits an int.
  context.origin_ = {Qv_Host_Clamp_Coordinate(origin.x), Qv_Host_Clamp_Coordinate(origin.y)};
  for (const Qv_Host_Rect& rect : device_clip) {
    Qv_Host_Rect inside = rect.Intersected(target.Bounds());
    if (!inside.Is_Empty()) context.base_clip_.push_back(inside);
  }
  // The members start as the null pen and null brush, so each maker has to select the documented
  // defaults itself.
  context.pen_ = Qv_Host_Pen::Black();
  context.brush_ = Qv_Host_Brush::White();
  context.Recompute_Clip();
  return context;
}

Qv_Host_Context Qv_Host_Context::For_Display() {
  Qv_Host_Context context;
  context.pen_ = Qv_Host_Pen::Black();
  context.brush_ = Qv_Host_Brush::White();
  return context;
}

Qv_Host_Pen Qv_Host_Context::Select_Pen(const Qv_Host_Pen& pen) {
  Qv_Host_Pen previous = pen_;
  pen_ = pen;
  return previous;
}

Qv_Host_Brush Qv_Host_Context::Select_Brush(const Qv_Host_Brush& brush) {
  Qv_Host_Brush previous = brush_;
  brush_ = brush;
  return previous;
}

const Qv_Host_Font* Qv_Host_Context::Select_Font(const Qv_Host_Font* font) {
  const Qv_Host_Font* previous = font_;
  font_ = font;
  return previous;
}

int Qv_Host_Context::Set_Mix(int code) {
  int previous = mix_;
  // A rejected code also returns the current one, so the result does not tell whether the change
  // took place.
  if (Qv_Host_Mix::Is_Valid(code)) mix_ = code;
  return previous;
}

Qv_Host_Colour Qv_Host_Context::Set_Text_Colour(Qv_Host_Colour colour) {
  Qv_Host_Colour previous = text_colour_;
  text_colour_ = colour & Qv_Host_Colour_Bits;
  return previous;
}

Qv_Host_Colour Qv_Host_Context::Set_Back_Colour(Qv_Host_Colour colour) {
  Qv_Host_Colour previous = back_colour_;
  back_colour_ = colour & Qv_Host_Colour_Bits;
  return previous;
}

bool Qv_Host_Context::Set_Back_Opaque(bool opaque) {
  bool previous = back_opaque_;
  back_opaque_ = opaque;
  return previous;
}

bool Qv_Host_Context::Set_Fill_Winding(bool winding) {
  bool previous = fill_winding_;
  fill_winding_ = winding;
  return previous;
}

void Qv_Host_Context::Set_Clip(const Qv_Host_Rect* logical) {
  if (logical == nullptr) {
    clip_rect_.reset();
  } else {
    clip_rect_ = *logical;
  }
  Recompute_Clip();
}

void Qv_Host_Context::Recompute_Clip() {
  clip_.clear();
  if (!clip_rect_) {
    clip_ = base_clip_;
  } else {
    // For example, with origin (10, 20) the logical rectangle {0, 0, 50, 50} becomes {10, 20, 60,
    // 70}. Swapped sides are not put in order here.
    const Qv_Host_Rect device = Qv_Host_Device_Rect(*clip_rect_, origin_);
    for (const Qv_Host_Rect& rect : base_clip_) {
      Qv_Host_Rect inside = rect.Intersected(device);
      if (!inside.Is_Empty()) clip_.push_back(inside);
    }
  }
  // Every painter of a drawing call starts from the bounds.
  clip_bounds_ = Qv_Host_Bounds_Of(clip_);
}

Qv_Host_Colour Qv_Host_Context::Pixel(int x, int y) const {
  if (target_ == nullptr) return Qv_Host_Black;
  // The sum is taken in 64 bits and tested against the target's size before it is narrowed to int.
  const std::int64_t dx = std::int64_t{Qv_Host_Clamp_Coordinate(x)} + origin_.x;
  const std::int64_t dy = std::int64_t{Qv_Host_Clamp_Coordinate(y)} + origin_.y;
  if (dx < 0 || dy < 0 || dx >= target_->Width() || dy >= target_->Height()) return Qv_Host_Black;
  return target_->Pixel(static_cast<int>(dx), static_cast<int>(dy));
}

Qv_Host_Point Qv_Host_Context::Move_To(int x, int y) {
  Qv_Host_Point previous = position_;
  // Stored as given, logical and unclamped, so a caller can put back exactly the position it got.
  position_ = {x, y};
  return previous;
}

Qv_Host_Context::State Qv_Host_Context::Saved_State() const {
  // The values fill State by position, so this order must match its declaration; swapping the two
  // colours would still compile.
  return {pen_, brush_, font_, mix_, text_colour_, back_colour_, back_opaque_, fill_winding_, clip_rect_, position_};
}

void Qv_Host_Context::Restore_State(const State& state) {
  pen_ = state.pen;
  brush_ = state.brush;
  font_ = state.font;
  mix_ = state.mix;
  text_colour_ = state.text_colour;
  back_colour_ = state.back_colour;
  back_opaque_ = state.back_opaque;
  fill_winding_ = state.fill_winding;
  position_ = state.position;
  // clip_ depends on base_clip_, origin_ and clip_rect_, and State carries only the last, so an
  // equal rectangle needs no rebuild.
  if (clip_rect_ != state.clip_rect) {
    clip_rect_ = state.clip_rect;
    Recompute_Clip();
  }
}
