// What a test of the X11 presenter needs beyond xdotool:
//   x11_test_tool close WINDOW      asks the window to close with the window
//                                   manager's delete-window protocol, as the
//                                   close box of a window manager does
//   x11_test_tool pixel FILE X Y    prints the colour at (X, Y) of a screen
//                                   dump written by xwd, as RRGGBB
//   x11_test_tool pixels FILE X Y W H  prints the colours of the rectangle,
//                                   a line of RRGGBB values for each row
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <X11/Xlib.h>

namespace {

int close_window(const char* id_text) {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "x11_test_tool: cannot open the display\n");
    return 1;
  }
  const Window window = std::strtoul(id_text, nullptr, 0);
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window, False, NoEventMask, &event);
  XCloseDisplay(display);
  return 0;
}

// The fields of an xwd header, in file order (32-bit big-endian words).
enum Xwd_Field {
  header_size, file_version, pixmap_format, pixmap_depth, pixmap_width, pixmap_height, x_offset, byte_order,
  bitmap_unit, bitmap_bit_order, bitmap_pad, bits_per_pixel, bytes_per_line, visual_class, red_mask, green_mask,
  blue_mask, bits_per_rgb, colormap_entries, colour_count, field_count
};
constexpr std::size_t xwd_colour_size = 12;

std::uint32_t big_endian_word(const std::vector<unsigned char>& bytes, std::size_t at) {
  return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) | (std::uint32_t{bytes[at + 2]} << 8) |
         bytes[at + 3];
}

int component(std::uint32_t pixel, std::uint32_t mask) {
  if (mask == 0) return 0;
  const std::uint32_t value = (pixel & mask) >> std::countr_zero(mask);
  const int bits = std::popcount(mask);
  return bits >= 8 ? static_cast<int>(value >> (bits - 8)) : static_cast<int>(value << (8 - bits));
}

// The whole file in one read (a screen dump is megabytes; byte by byte it is
// slow in a sanitizer build); empty when it cannot be read.
std::vector<unsigned char> read_file(const char* path) {
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  const std::streamoff size = file ? static_cast<std::streamoff>(file.tellg()) : -1;
  if (size <= 0) return {};
  std::vector<unsigned char> bytes(static_cast<std::size_t>(size));
  file.seekg(0);
  file.read(reinterpret_cast<char*>(bytes.data()), size);
  bytes.resize(static_cast<std::size_t>(file.gcount()));
  return bytes;
}

int print_pixels(const char* path, int x, int y, int width, int height) {
  const std::vector<unsigned char> bytes = read_file(path);
  if (bytes.size() < field_count * 4) {
    std::fprintf(stderr, "x11_test_tool: %s is no xwd file\n", path);
    return 1;
  }
  std::uint32_t header[field_count];
  for (int field = 0; field < field_count; ++field) header[field] = big_endian_word(bytes, 4 * field);
  const int bytes_per_pixel = static_cast<int>(header[bits_per_pixel] / 8);
  if (header[pixmap_format] != 2 /* ZPixmap */ || bytes_per_pixel < 2 || bytes_per_pixel > 4 || x < 0 || y < 0 ||
      width < 1 || height < 1 || width > static_cast<int>(header[pixmap_width]) - x ||
      height > static_cast<int>(header[pixmap_height]) - y) {
    std::fprintf(stderr, "x11_test_tool: %s has no true-colour pixels at (%d, %d) to (%d, %d)\n", path, x, y,
                 x + width - 1, y + height - 1);
    return 1;
  }
  for (int row = y; row < y + height; ++row) {
    for (int column = x; column < x + width; ++column) {
      const std::size_t at = header[header_size] + header[colour_count] * xwd_colour_size +
                             static_cast<std::size_t>(row) * header[bytes_per_line] +
                             static_cast<std::size_t>(column) * bytes_per_pixel;
      if (at + bytes_per_pixel > bytes.size()) {
        std::fprintf(stderr, "x11_test_tool: %s ends before (%d, %d)\n", path, column, row);
        return 1;
      }
      std::uint32_t pixel = 0;
      for (int i = 0; i < bytes_per_pixel; ++i) {
        const int shift = header[byte_order] == 0 ? 8 * i : 8 * (bytes_per_pixel - 1 - i);
        pixel |= std::uint32_t{bytes[at + i]} << shift;
      }
      std::printf("%02X%02X%02X", component(pixel, header[red_mask]), component(pixel, header[green_mask]),
                  component(pixel, header[blue_mask]));
    }
    std::printf("\n");
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "close" && argc == 3) return close_window(argv[2]);
  if (command == "pixel" && argc == 5) return print_pixels(argv[2], std::atoi(argv[3]), std::atoi(argv[4]), 1, 1);
  if (command == "pixels" && argc == 7) {
    return print_pixels(argv[2], std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6]));
  }
  std::fprintf(stderr, "usage: x11_test_tool close WINDOW | pixel FILE X Y | pixels FILE X Y W H\n");
  return 2;
}
