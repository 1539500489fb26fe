/*
 * Answers metric and display queries from the configuration in the shared host state, read afresh
 * on each call, so a changed configuration shows in the next answer.
 */
#include "host/windows/metrics.h"

#include "host/internal/host_state.h"

int Qv_Host_Metric_Value(Qv_Host_Metric metric) {
  const Qv_Host_Test::Config& config = Qv_Host().config;
  switch (metric) {
    // Horizontal and vertical variants share one configuration field, so the two can't differ.
    case Qv_Host_Metric::Frame_X:
    case Qv_Host_Metric::Frame_Y: return config.frame;
    case Qv_Host_Metric::Caption: return config.caption;
    case Qv_Host_Metric::Dialog_Frame_X:
    case Qv_Host_Metric::Dialog_Frame_Y: return config.dialog_frame;
    case Qv_Host_Metric::Border_X:
    case Qv_Host_Metric::Border_Y: return config.border;
    case Qv_Host_Metric::Screen_Width: return config.desktop.width;
    case Qv_Host_Metric::Screen_Height: return config.desktop.height;
    case Qv_Host_Metric::Min_Track_X: return config.min_track.width;
    case Qv_Host_Metric::Min_Track_Y: return config.min_track.height;
  }
  // Reached only by a value outside the enumeration.
  return 0;
}

Qv_Host_Display Qv_Host_Display_Facts() {
  const Qv_Host_Test::Config& config = Qv_Host().config;
  // The colour planes keep their default of 1; the configuration is not asked for them.
  Qv_Host_Display display;
  display.bits_per_pixel = config.bits_per_pixel;
  display.pixels_per_inch_x = config.pixels_per_inch;
  display.pixels_per_inch_y = config.pixels_per_inch;
  return display;
}
