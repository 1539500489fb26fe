// Qv_Host_Font: an outline font opened through fontconfig and FreeType,
// measured and drawn without anti-aliasing, so that every glyph pixel is
// exactly the text colour.
//
// Families map to faces by the pitch-and-family byte: fixed pitch (low bits
// 1) to Liberation Mono, roman (family 0x10) to Liberation Serif, swiss
// (0x20) and anything else to Liberation Sans, with DejaVu Sans Mono, Serif
// and Sans in their place when the Liberation faces are missing. A face name
// in the request is tried first.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/types.h"

struct Qv_Host_Font_Request {
  // Negative: the em (character) height in pixels, at most 1024; positive:
  // the cell height (ascent + descent), met by the largest em whose cell
  // fits; 0: the default of 13 pixels em.
  int height = 0;
  int weight = 400;               // 700 and above is bold
  bool italic = false;
  bool underline = false;
  int charset = 0;                // 0 code page 1252 bytes, 128 Shift-JIS bytes
  int output_precision = 0;       // recorded, no effect on the choice
  int pitch_and_family = 0;       // low 2 bits pitch (1 fixed), high nibble family
  std::string face;               // preferred family name, at most 31 bytes used
};

struct Qv_Host_Text_Metrics {
  int height = 0;            // ascent + descent
  int ascent = 0;            // baseline to the top of the cell
  int descent = 0;           // baseline to the bottom of the cell
  int internal_leading = 0;  // height minus the em height
  int external_leading = 0;  // extra space the font asks for between lines
  int average_width = 0;     // the average character width the font declares
  int maximum_width = 0;     // largest advance
  int overhang = 0;          // always 0: italic and bold faces are real faces
};

// One character's monochrome image: rows top to bottom, `pitch` bytes a
// row, the leftmost pixel in the most significant bit.
struct Qv_Host_Glyph {
  int advance = 0;  // pixels from this pen position to the next
  int left = 0;     // left edge of the image from the pen position
  int top = 0;      // top edge of the image above the baseline
  int width = 0;
  int rows = 0;
  int pitch = 0;
  std::vector<std::uint8_t> bits;
  // The set pixels as horizontal runs: pixels [x0, x1) of image row `row`.
  struct Run {
    int row, x0, x1;
  };
  std::vector<Run> runs;
  bool Bit(int x, int y) const { return (bits[static_cast<std::size_t>(y) * pitch + (x >> 3)] >> (7 - (x & 7))) & 1; }
};

class Qv_Host_Font {
 public:
  // Null when no face can be opened or a font failure is injected
  // (Qv_Host_Fault::Font).
  static std::unique_ptr<Qv_Host_Font> Make(const Qv_Host_Font_Request& request);
  // The font a context uses when none is selected: sans bold at 13 pixels
  // em. Made on first use, lives until exit; null only when no face at all
  // can be opened.
  static const Qv_Host_Font* Default();

  ~Qv_Host_Font();
  Qv_Host_Font(const Qv_Host_Font&) = delete;
  Qv_Host_Font& operator=(const Qv_Host_Font&) = delete;

  const Qv_Host_Text_Metrics& Metrics() const { return metrics_; }
  // The file of the face actually opened and its family name.
  const std::string& File() const { return file_; }
  const std::string& Family() const { return family_; }

  // Width: the sum of the glyph advances of the bytes; height: the metrics'
  // height.
  Qv_Host_Size Extent(const char* bytes, int count) const;

  // The glyph of the character that starts at bytes[0] (count > 0) and the
  // number of bytes it takes: 1, or 2 for a Shift-JIS lead byte followed by
  // a trail byte. Bytes without a character give the missing-glyph box.
  const Qv_Host_Glyph& Next_Glyph(const char* bytes, int count, int* used) const;

  bool Is_Underlined() const { return underline_; }
  int Underline_Offset() const { return underline_offset_; }        // baseline to the first row, down
  int Underline_Thickness() const { return underline_thickness_; }  // rows, at least 1

 private:
  struct Face;
  Qv_Host_Font();
  static std::unique_ptr<Qv_Host_Font> Open(const Qv_Host_Font_Request& request);

  std::unique_ptr<Face> face_;
  Qv_Host_Text_Metrics metrics_;
  std::string file_;
  std::string family_;
  bool underline_ = false;
  int underline_offset_ = 1;
  int underline_thickness_ = 1;
};
