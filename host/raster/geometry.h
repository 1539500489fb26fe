// Coordinate helpers shared by the raster's files: clamping logical
// coordinates and turning them into device coordinates of the target.
#pragma once

#include <algorithm>
#include <cstdint>

#include "host/raster/context.h"
#include "host/types.h"

// Clamps into [-Qv_Host_Coordinate_Limit, Qv_Host_Coordinate_Limit]. A
// clamped coordinate plus a clamped origin always fits an int.
constexpr int Qv_Host_Clamp_Coordinate(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, -Qv_Host_Coordinate_Limit, Qv_Host_Coordinate_Limit));
}

constexpr Qv_Host_Point Qv_Host_Device_Point(int x, int y, Qv_Host_Point origin) {
  return {Qv_Host_Clamp_Coordinate(x) + origin.x, Qv_Host_Clamp_Coordinate(y) + origin.y};
}

// A logical rectangle in device coordinates, each side clamped first.
constexpr Qv_Host_Rect Qv_Host_Device_Rect(const Qv_Host_Rect& logical, Qv_Host_Point origin) {
  return {Qv_Host_Clamp_Coordinate(logical.left) + origin.x, Qv_Host_Clamp_Coordinate(logical.top) + origin.y,
          Qv_Host_Clamp_Coordinate(logical.right) + origin.x, Qv_Host_Clamp_Coordinate(logical.bottom) + origin.y};
}

// A logical box (two corners in any order) in device coordinates, sides
// put in order.
constexpr Qv_Host_Rect Qv_Host_Device_Box(int left, int top, int right, int bottom, Qv_Host_Point origin) {
  const Qv_Host_Rect r = Qv_Host_Device_Rect({left, top, right, bottom}, origin);
  return {std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
          std::max(r.top, r.bottom)};
}
