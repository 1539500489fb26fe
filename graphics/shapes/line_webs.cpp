/*
 * Keeps the two descriptions of a line, its end points and its bounding box, in agreement, one
 * axis at a time. Four webs share two functions: Declare lists the slots a web reads and writes,
 * and Keep_Axis replays the recorded changes in order and writes back what it recomputed. An Axis
 * constant tells both functions which slots to use and whether an arrow head widens the box. Thin
 * wrappers bind each constant to its web.
 */
#include "graphics/shapes/line_webs.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <limits>

#include "graphics/core/graphics_slot_keys.h"
#include "graphics/shapes/shape_support.h"
#include "values_objects/support/fatal_error.h"
#include "windows_layer/drawing/saturating_int.h"
#include "windows_layer/styles/style.h"

namespace {

// The slots of one axis of a line.
struct Axis {
  Qv_Slot_Key first, second, start, size;
  // Makes Declare add HEAD_LENGTH and HEAD_WIDTH to the inputs and Keep_Axis widen the margins by
  // them. When false, neither slot is touched, so a plain line needs neither.
  bool with_head;
  const char* validate_name;
};

constexpr Axis X_Axis{X1, X2, LEFT, WIDTH, false, "line_x_validate"};
constexpr Axis Y_Axis{Y1, Y2, TOP, HEIGHT, false, "line_y_validate"};
constexpr Axis Arrow_X_Axis{X1, X2, LEFT, WIDTH, true, "arrow_line_x_validate"};
constexpr Axis Arrow_Y_Axis{Y1, Y2, TOP, HEIGHT, true, "arrow_line_y_validate"};

void Declare(const Axis& axis, Qv_Slot slot, Qv_Web_Init& init) {
  const Qv_Object self = slot.Owning_Object();
  for (Qv_Slot_Key key : {axis.first, axis.second, axis.start, axis.size, LINE_STYLE}) init.Note_Input(self, key);
  if (axis.with_head) {
    init.Note_Input(self, HEAD_LENGTH);
    init.Note_Input(self, HEAD_WIDTH);
  }
  // axis.first is missing here because the web sits in that slot itself, as created_in_x1 and
  // created_in_y1 decide. The style and head slots are inputs only: the web reads them and never
  // sets them.
  for (Qv_Slot_Key key : {axis.second, axis.start, axis.size}) init.Add_Output(self, key);
}

[[noreturn]] void Unexpected_Slot(const Axis& axis, Qv_Slot_Key key) {
  const char* name = Qv_Find_Slot_Name(key);
  // Streaming a null char pointer is undefined behaviour, so a key without a name is printed as an
  // empty string.
  std::cerr << "** Quarvel_Error: " << "** Bug: unexpected slot in " << axis.validate_name << ": "
            << (name != nullptr ? name : "") << std::endl;
  Qv_Fatal_Error();
}

// The start and size of the box from low to high. A box beyond the int
// range is cut to it, and one wider than an int can say keeps the part
// within half the range of the origin, which holds every place a window
// can show.
void Box_Of_Span(std::int64_t low, std::int64_t high, int& start, int& size) {
  constexpr std::int64_t most = std::numeric_limits<int>::max();
  low = std::max<std::int64_t>(low, -most - 1);
  high = std::min(high, most);
  // For a span over the whole int range, low becomes -1073741824 and high 1073741823, so the size
  // is 2147483647 and just fits an int.
  if (high - low > most) {
    low = std::max(low, -(most + 1) / 2);
    high = std::min(high, most / 2);
  }
  start = static_cast<int>(low);
  size = static_cast<int>(high - low);
}

// Works on local copies and lets each event derive one side from the other. With thickness 4 and a
// cap other than 3 the margins are 2, 2 and 4: ends 10 and 30 give start 8 and size 24, and that
// box gives back 8 + 2 = 10 and 8 + 24 - 2 = 30. A later event for the other side therefore
// reproduces the values the first one settled, unless clamping cut them.
void Keep_Axis(const Axis& axis, Qv_Web_Events& events) {
  events.Move_First();
  if (events.Get().Is_Null()) return;
  const Qv_Object self = events.Get().Owning_Object();
  int first = self.Get(axis.first);
  int second = self.Get(axis.second);
  int start = self.Get(axis.start);
  int size = self.Get(axis.size);
  int thickness_before = 0;
  int thickness_after = 0;
  int thickness_extra = 0;
  Qv_Line_Thickness_Margins(Qv_Style(self.Get(LINE_STYLE)), thickness_before, thickness_after, thickness_extra);
  // The ends and the box may lie anywhere in the int range: the sums are
  // taken in 64 bits and clamped.
  std::int64_t before = thickness_before;
  std::int64_t after = thickness_after;
  std::int64_t extra = thickness_extra;
  if (axis.with_head) {
    const int head_length = self.Get(HEAD_LENGTH);
    const int head_width = self.Get(HEAD_WIDTH);
    // The larger head dimension is used on both sides, whatever the line's direction. Thickness 1
    // with a head 10 long and 6 wide gives margins 10, 11 and 21, so ends 50 and 100 get start 40
    // and size 71.
    const std::int64_t head = head_width < head_length ? head_length : head_width;
    before += head;
    after += head;
    extra += 2 * head;
  }
  bool ends_changed = false;
  bool box_changed = false;
  for (; !events.Past_End(); events.Move_Next()) {
    const Qv_Slot_Key key = events.Get().Key();
    if (key == axis.start || key == axis.size) {
      const int low = Qv_Clamp_To_Int(start + before);
      const int high = Qv_Clamp_To_Int(start + std::int64_t{size} - after);
      // Keeps the direction of the line: the end that was lower stays lower. When both ends
      // coincide, the first one takes the high side.
      if (first < second) {
        first = low;
        second = high;
      } else {
        first = high;
        second = low;
      }
      ends_changed = true;
    } else if (key == axis.first || key == axis.second) {
      const std::int64_t low = std::min(first, second) - before;
      Box_Of_Span(low, low + std::abs(std::int64_t{second} - first) + extra, start, size);
      box_changed = true;
    } else if (key != LINE_STYLE && !(axis.with_head && (key == HEAD_LENGTH || key == HEAD_WIDTH))) {
      Unexpected_Slot(axis, key);
    }
  }
  // Slots are set only after the replay, and only on a side that was recomputed, so the events
  // being walked are handled from one consistent set of locals.
  if (ends_changed) {
    self.Set(axis.first, first);
    self.Set(axis.second, second);
  }
  if (box_changed) {
    self.Set(axis.start, start);
    self.Set(axis.size, size);
  }
}

bool created_in_x1(Qv_Slot slot) { return slot.Key() == X1; }
bool created_in_y1(Qv_Slot slot) { return slot.Key() == Y1; }

void line_x_init(Qv_Slot slot, Qv_Web_Init& init) { Declare(X_Axis, slot, init); }
void line_y_init(Qv_Slot slot, Qv_Web_Init& init) { Declare(Y_Axis, slot, init); }
void arrow_line_x_init(Qv_Slot slot, Qv_Web_Init& init) { Declare(Arrow_X_Axis, slot, init); }
void arrow_line_y_init(Qv_Slot slot, Qv_Web_Init& init) { Declare(Arrow_Y_Axis, slot, init); }

void line_x_validate(Qv_Web_Events& events) { Keep_Axis(X_Axis, events); }
void line_y_validate(Qv_Web_Events& events) { Keep_Axis(Y_Axis, events); }
void arrow_line_x_validate(Qv_Web_Events& events) { Keep_Axis(Arrow_X_Axis, events); }
void arrow_line_y_validate(Qv_Web_Events& events) { Keep_Axis(Arrow_Y_Axis, events); }

}  // namespace

const Qv_Web Qv_Line_X_Web(created_in_x1, line_x_init, line_x_validate);
const Qv_Web Qv_Line_Y_Web(created_in_y1, line_y_init, line_y_validate);
const Qv_Web Qv_Arrow_Line_X_Web(created_in_x1, arrow_line_x_init, arrow_line_x_validate);
const Qv_Web Qv_Arrow_Line_Y_Web(created_in_y1, arrow_line_y_init, arrow_line_y_validate);
