/*
 * Builds the standard cursors from shape tests, makes custom cursors from caller planes, and
 * tracks which one is shown. The shown cursor is a plain pointer in the host state that owns
 * nothing, so the destructor replaces it when the cursor it points to goes away.
 */
#include "host/system/cursors.h"

#include "host/internal/host_state.h"

namespace {

constexpr int standard_side = 32;

// A standard cursor from a shape: `inside(x, y)` says which pixels it covers;
// covered pixels on the shape's edge are black, the others white, and
// uncovered pixels show the screen.
template <typename Shape>
Qv_Host_Cursor* make_standard(Qv_Host_Point hot_spot, Shape inside) {
  constexpr int row_bytes = standard_side / 8;
  // AND bits of 1 with XOR bits of 0 keep the screen pixel, so the cursor starts fully
  // transparent.
  std::vector<std::uint8_t> and_plane(row_bytes * standard_side, 0xFF);
  std::vector<std::uint8_t> xor_plane(row_bytes * standard_side, 0x00);
  for (int y = 0; y < standard_side; ++y) {
    for (int x = 0; x < standard_side; ++x) {
      if (!inside(x, y)) continue;
      // The leftmost pixel is the highest bit: x = 10 falls in byte 1 with mask 0x80 >> 2 = 0x20.
      const std::uint8_t bit = static_cast<std::uint8_t>(0x80 >> (x % 8));
      and_plane[y * row_bytes + x / 8] &= static_cast<std::uint8_t>(~bit);
      // Neighbours can lie at -1 or 32, so a shape must give an answer for coordinates outside the
      // square too.
      const bool edge = !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
      // With the AND bit cleared, an XOR bit of 1 gives white and 0 gives black, so edge pixels
      // stay black.
      if (!edge) xor_plane[y * row_bytes + x / 8] |= bit;
    }
  }
  // Never deleted: standard cursors live as long as the process.
  return new Qv_Host_Cursor(hot_spot, {standard_side, standard_side}, std::move(and_plane), std::move(xor_plane));
}

}  // namespace

Qv_Host_Cursor::Qv_Host_Cursor(Qv_Host_Point hot_spot, Qv_Host_Size size, std::vector<std::uint8_t> and_plane,
                               std::vector<std::uint8_t> xor_plane)
    : hot_spot_(hot_spot), size_(size), and_plane_(std::move(and_plane)), xor_plane_(std::move(xor_plane)) {}

// Without this the host state would keep a pointer to a destroyed cursor.
Qv_Host_Cursor::~Qv_Host_Cursor() {
  if (Qv_Host_Shown_Cursor() == this) Qv_Host_Show_Cursor(Qv_Host_Cursor_Of(Qv_Host_Standard_Cursor::Arrow));
}

// Both cursors are built on the first call and the same pointers are returned from then on.
const Qv_Host_Cursor* Qv_Host_Cursor_Of(Qv_Host_Standard_Cursor which) {
  // An arrow pointing up-left, and an hourglass.
  static const Qv_Host_Cursor* const arrow =
      make_standard({0, 0}, [](int x, int y) { return x >= 0 && y >= 0 && y < 19 && x <= y * 2 / 3; });
  static const Qv_Host_Cursor* const wait = make_standard({8, 11}, [](int x, int y) {
    // The width shrinks towards the middle row, 11: at y = 1 half_width is 10 and x runs from 2 to
    // 14, while at y = 11 it is 0 and x runs from 7 to 9.
    const int half_width = y < 11 ? 11 - y : y - 11;
    return y >= 1 && y <= 21 && x >= 8 - half_width / 2 - 1 && x <= 8 + half_width / 2 + 1;
  });
  return which == Qv_Host_Standard_Cursor::Wait ? wait : arrow;
}

std::unique_ptr<Qv_Host_Cursor> Qv_Host_Make_Cursor(Qv_Host_Point hot_spot, Qv_Host_Size size,
                                                    const std::uint8_t* and_plane, const std::uint8_t* xor_plane,
                                                    std::size_t plane_bytes) {
  if (size.width <= 0 || size.height <= 0 || size.width > 256 || size.height > 256 || and_plane == nullptr ||
      xor_plane == nullptr)
    return nullptr;
  // Rows are rounded up to whole bytes, so 10 by 4 pixels need 2 * 4 = 8 bytes. The 256 limit
  // above keeps this product small enough for int.
  const std::size_t needed = static_cast<std::size_t>((size.width + 7) / 8 * size.height);
  if (plane_bytes < needed) return nullptr;
  // plane_bytes is the length of each plane, not of both together; bytes beyond `needed` are not
  // copied.
  return std::make_unique<Qv_Host_Cursor>(hot_spot, size, std::vector<std::uint8_t>(and_plane, and_plane + needed),
                                          std::vector<std::uint8_t>(xor_plane, xor_plane + needed));
}

// Takes no ownership: the caller keeps the cursor alive while it is shown.
const Qv_Host_Cursor* Qv_Host_Show_Cursor(const Qv_Host_Cursor* cursor) {
  Qv_Host_State& host = Qv_Host();
  const Qv_Host_Cursor* before = host.shown_cursor;
  host.shown_cursor = cursor;
  return before;
}

const Qv_Host_Cursor* Qv_Host_Shown_Cursor() { return Qv_Host().shown_cursor; }
