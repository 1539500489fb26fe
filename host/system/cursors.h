// Cursors of the host window system: the standard arrow and wait cursors,
// cursors made from mask planes, and the cursor shown over the windows.
// Only windows_layer/ includes host headers, besides host/ itself.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "host/types.h"

// A cursor image: an AND plane and an XOR plane of one bit per pixel, rows
// padded to whole bytes, with a hot spot. Standard cursors belong to the host;
// a made cursor belongs to its maker. Destroying the shown cursor shows the
// arrow instead.
class Qv_Host_Cursor {
 public:
  Qv_Host_Cursor(Qv_Host_Point hot_spot, Qv_Host_Size size, std::vector<std::uint8_t> and_plane,
                 std::vector<std::uint8_t> xor_plane);
  ~Qv_Host_Cursor();
  Qv_Host_Cursor(const Qv_Host_Cursor&) = delete;
  Qv_Host_Cursor& operator=(const Qv_Host_Cursor&) = delete;

  Qv_Host_Point Hot_Spot() const { return hot_spot_; }
  Qv_Host_Size Size() const { return size_; }
  // Bytes of one plane row: (width + 7) / 8.
  int Row_Bytes() const { return (size_.width + 7) / 8; }
  const std::vector<std::uint8_t>& And_Plane() const { return and_plane_; }
  const std::vector<std::uint8_t>& Xor_Plane() const { return xor_plane_; }

 private:
  Qv_Host_Point hot_spot_;
  Qv_Host_Size size_;
  std::vector<std::uint8_t> and_plane_;
  std::vector<std::uint8_t> xor_plane_;
};

enum class Qv_Host_Standard_Cursor { Arrow, Wait };
// A standard cursor; it lives as long as the host.
const Qv_Host_Cursor* Qv_Host_Cursor_Of(Qv_Host_Standard_Cursor which);
// A cursor from two planes of `size` pixels, rows of (width + 7) / 8 bytes
// each; null when the size is not positive or a plane is too short.
std::unique_ptr<Qv_Host_Cursor> Qv_Host_Make_Cursor(Qv_Host_Point hot_spot, Qv_Host_Size size,
                                                    const std::uint8_t* and_plane,
                                                    const std::uint8_t* xor_plane,
                                                    std::size_t plane_bytes);
// Shows a cursor (null shows none); answers the cursor shown before.
const Qv_Host_Cursor* Qv_Host_Show_Cursor(const Qv_Host_Cursor* cursor);
const Qv_Host_Cursor* Qv_Host_Shown_Cursor();
