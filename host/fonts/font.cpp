// Fonts: choosing a face file through fontconfig, sizing and measuring it
// through FreeType, and rendering monochrome glyphs on demand.
//
// [library]   the process-wide FreeType library
// [choice]    request -> candidate families -> face file
// [decoding]  bytes -> character codes (code page 1252 or Shift-JIS)
// [metrics]   ascent, descent, leading, widths, underline
// [glyphs]    rendering and caching
#include "host/fonts/font.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H
#include <iconv.h>
#include <strings.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <unordered_map>

#include "host/faults.h"

namespace {

// ---- [library] -------------------------------------------------------------

// The FreeType library; every face keeps a share of it, so it is released
// only after the last face, whatever the order of destruction at exit.
struct Library {
  FT_Library handle = nullptr;
  Library() {
    // A null handle marks the failed start; Open tests for it and makes no font.
    if (FT_Init_FreeType(&handle) != 0) handle = nullptr;
  }
  ~Library() {
    if (handle != nullptr) FT_Done_FreeType(handle);
  }
  // A copy would release the same FreeType handle twice.
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;
};

std::shared_ptr<Library> Shared_Library() {
  static const std::shared_ptr<Library> library = std::make_shared<Library>();
  return library;
}

// ---- [choice] --------------------------------------------------------------

constexpr int max_face_name = 31;
// Used both for a request of height 0 and for the default font.
constexpr int default_em = 13;
constexpr int max_em = 1024;

// One file can hold several faces, as font collections do; index says which one to open.
struct Face_File {
  std::string path;
  std::string family;
  int index = 0;
};

// The file fontconfig chooses for the family, style and weight, when the
// family it chooses is the one asked for (fontconfig otherwise falls back
// to any face, which the caller wants to decide itself).
// Fontconfig's state, set up on first use and released at exit.
class Font_Configuration {
 public:
  static bool Ready() {
    // The function static runs FcInit once, at the first call, and the same result is returned
    // from then on.
    static Font_Configuration configuration;
    return configuration.ready_;
  }
  ~Font_Configuration() {
    if (ready_) FcFini();
  }

 private:
  Font_Configuration() : ready_(FcInit()) {}
  bool ready_;
};

// Writes found only when it returns true, so Open can pass the same Face_File to one attempt after
// another.
bool Find_Face(const std::string& family, bool bold, bool italic, bool exact_family, Face_File& found) {
  if (!Font_Configuration::Ready()) return false;
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  // FcFontMatch needs both substitutions done first: this one applies the user's configuration
  // rules, the next fills in what the pattern still leaves open.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  bool ok = false;
  if (match != nullptr) {
    FcChar8* file = nullptr;
    FcChar8* matched_family = nullptr;
    int index = 0;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
        FcPatternGetString(match, FC_FAMILY, 0, &matched_family) == FcResultMatch) {
      // The result is not checked because index keeps its 0, the first face, when the pattern has
      // none.
      FcPatternGetInteger(match, FC_INDEX, 0, &index);
      const char* name = reinterpret_cast<const char*>(matched_family);
      // Fontconfig answers with its nearest face even when the family is not installed. Comparing
      // names, without regard to case, turns such a substitute into a miss, so that Open can try
      // its next candidate.
      if (!exact_family || strcasecmp(name, family.c_str()) == 0) {
        // The strings belong to match, so they are copied before it is destroyed.
        found = {reinterpret_cast<const char*>(file), name, index};
        ok = true;
      }
    }
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  return ok;
}

// Lists families in the order Open tries them, the requested face first. Fixed pitch wins over the
// family bits: 0x11 gives the mono faces although its high nibble says roman.
std::vector<std::string> Candidate_Families(const Qv_Host_Font_Request& request) {
  std::vector<std::string> families;
  if (!request.face.empty()) families.push_back(request.face.substr(0, max_face_name));
  const int pitch = request.pitch_and_family & 0x03;
  const int family = request.pitch_and_family & 0xF0;
  if (pitch == 1 || family == 0x30) {
    families.insert(families.end(), {"Liberation Mono", "DejaVu Sans Mono"});
  } else if (family == 0x10) {
    families.insert(families.end(), {"Liberation Serif", "DejaVu Serif"});
  } else {
    families.insert(families.end(), {"Liberation Sans", "DejaVu Sans"});
  }
  return families;
}

// ---- [decoding] ------------------------------------------------------------

// code page 1252 characters of the bytes 0x80-0x9F (0 where the code page
// has none).
constexpr std::array<std::uint16_t, 32> code_page_1252_high = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The character of a code page 1252 byte; 0 for control bytes and bytes
// without a character (they draw the missing glyph).
std::uint32_t Code_Page_1252(unsigned char byte) {
  if (byte < 0x20 || byte == 0x7F) return 0;
  // Only this range differs from Unicode, so the table covers just it: byte 0x85 reads entry 5.
  // Bytes from 0xA0 up are their own character codes.
  if (byte >= 0x80 && byte < 0xA0) return code_page_1252_high[byte - 0x80];
  return byte;
}

// Bytes 0xA1 to 0xDF lie between the two ranges because they are single-byte half-width katakana.
bool Is_Shift_Jis_Lead(unsigned char byte) { return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC); }

// The character of one Shift-JIS (code page 932) sequence, 0 when it has
// none.
std::uint32_t Shift_Jis(const char* bytes, int used) {
  static iconv_t converter = iconv_open("UTF-32LE", "CP932");
  // Without a converter, single bytes are read as code page 1252 and pairs draw the missing glyph.
  if (converter == reinterpret_cast<iconv_t>(-1)) return used == 1 ? Code_Page_1252(static_cast<unsigned char>(bytes[0])) : 0;
  char in[2] = {bytes[0], used > 1 ? bytes[1] : '\0'};
  unsigned char out[8] = {};
  char* in_pointer = in;
  char* out_pointer = reinterpret_cast<char*>(out);
  std::size_t in_left = static_cast<std::size_t>(used), out_left = sizeof out;
  // Resets the converter, so a sequence that failed earlier cannot affect this one.
  iconv(converter, nullptr, nullptr, nullptr, nullptr);
  if (iconv(converter, &in_pointer, &in_left, &out_pointer, &out_left) == static_cast<std::size_t>(-1)) return 0;
  // Exactly one four-byte character must have come out.
  if (out_left != sizeof out - 4) return 0;
  // Puts the little-endian bytes together whatever the machine's byte order: bytes 0x82 0xA0
  // convert to 42 30 00 00, which gives 0x3042.
  const std::uint32_t code = out[0] | (out[1] << 8) | (out[2] << 16) | (static_cast<std::uint32_t>(out[3]) << 24);
  return code < 0x20 ? 0 : code;
}

// ---- [metrics] ---------------------------------------------------------------

int Scale_Up(long units, int em, int units_per_em) {
  // The small subtraction keeps an exact result from being pushed up by floating-point error. With
  // 2048 units per em and an em of 13, 1854 units make 11.77 and give 12, while 2048 units stay at
  // 13.
  return static_cast<int>(std::ceil(static_cast<double>(units) * em / units_per_em - 1e-9));
}
int Scale_Round(long units, int em, int units_per_em) {
  return static_cast<int>(std::lround(static_cast<double>(units) * em / units_per_em));
}

}  // namespace

// ---- [glyphs] ----------------------------------------------------------------

struct Qv_Host_Font::Face {
  // The destructor's body closes the face before the members are destroyed, so this share is still
  // held at that moment.
  std::shared_ptr<Library> library;  // outlives `face`
  FT_Face face = nullptr;
  bool shift_jis = false;
  std::array<std::unique_ptr<Qv_Host_Glyph>, 256> single_byte;
  // References to the elements of an unordered_map survive later insertions, so glyphs handed out
  // by Next_Glyph stay valid while the font lives.
  std::unordered_map<std::uint32_t, Qv_Host_Glyph> double_byte;

  ~Face() {
    if (face != nullptr) FT_Done_Face(face);
  }

  // Loads one character at the size Open has set and copies it out, because the face's glyph slot
  // is overwritten by the next load. A load that fails gives an empty glyph with advance 0.
  Qv_Host_Glyph Render(std::uint32_t code) const {
    Qv_Host_Glyph glyph;
    // Glyph 0 is the font's missing-glyph box; FT_Get_Char_Index also returns 0 for a character
    // the face lacks.
    const FT_UInt index = code == 0 ? 0 : FT_Get_Char_Index(face, code);
    if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0) return glyph;
    const FT_GlyphSlot slot = face->glyph;
    // FreeType counts advances in 64ths of a pixel, and adding 32 rounds to the nearest: 480, or
    // 7.5 pixels, becomes 8.
    glyph.advance = static_cast<int>((slot->advance.x + 32) >> 6);
    const FT_Bitmap& bitmap = slot->bitmap;
    // A space has no image but must still move the pen, so the advance is set before this return.
    if (bitmap.pixel_mode != FT_PIXEL_MODE_MONO || bitmap.rows == 0 || bitmap.width == 0) return glyph;
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    glyph.width = static_cast<int>(bitmap.width);
    glyph.rows = static_cast<int>(bitmap.rows);
    glyph.pitch = (glyph.width + 7) / 8;
    glyph.bits.resize(static_cast<std::size_t>(glyph.pitch) * glyph.rows);
    for (int row = 0; row < glyph.rows; ++row) {
      // FreeType's rows may be padded beyond the bytes needed, so each row is copied on its own
      // into the tighter layout.
      const unsigned char* source = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
      std::memcpy(glyph.bits.data() + static_cast<std::size_t>(row) * glyph.pitch, source,
                  static_cast<std::size_t>(glyph.pitch));
    }
    for (int row = 0; row < glyph.rows; ++row) {
      int x = 0;
      // Skips clear pixels, then measures set ones. A row 01101110 gives the runs [1, 3) and [4,
      // 7); the clear pixel at its end leaves start at the width, and nothing is added.
      while (x < glyph.width) {
        while (x < glyph.width && !glyph.Bit(x, row)) ++x;
        const int start = x;
        while (x < glyph.width && glyph.Bit(x, row)) ++x;
        if (x > start) glyph.runs.push_back({row, start, x});
      }
    }
    return glyph;
  }
};

Qv_Host_Font::Qv_Host_Font() = default;
// Defined here because destroying face_ needs the complete Face type, which the header only
// declares.
Qv_Host_Font::~Qv_Host_Font() = default;

std::unique_ptr<Qv_Host_Font> Qv_Host_Font::Make(const Qv_Host_Font_Request& request) {
  // The fault is taken here and not in Open, so making the default font does not use up an
  // injected failure.
  if (Qv_Host_Take_Fault(Qv_Host_Fault::Font)) return nullptr;
  return Open(request);
}

std::unique_ptr<Qv_Host_Font> Qv_Host_Font::Open(const Qv_Host_Font_Request& request) {
  std::shared_ptr<Library> library = Shared_Library();
  if (library->handle == nullptr) return nullptr;
  // A weight of 600 already asks for a bold face; 599 asks for a regular one.
  const bool bold = request.weight >= 600, italic = request.italic;

  Face_File file;
  bool found = false;
  for (const std::string& family : Candidate_Families(request)) {
    if (Find_Face(family, bold, italic, true, file)) {
      found = true;
      break;
    }
  }
  // The last resort takes whatever face fontconfig offers for sans-serif, so the request fails
  // only when that yields nothing either.
  if (!found && !Find_Face("sans-serif", bold, italic, false, file)) return nullptr;

  // The constructor is private, so make_unique cannot call it. From here on, each early return
  // frees the font and closes its face.
  std::unique_ptr<Qv_Host_Font> font(new Qv_Host_Font());
  font->face_ = std::make_unique<Face>();
  font->face_->library = library;
  if (FT_New_Face(library->handle, file.path.c_str(), file.index, &font->face_->face) != 0) {
    font->face_->face = nullptr;
    return nullptr;
  }
  FT_Face face = font->face_->face;
  if (!FT_IS_SCALABLE(face) || face->units_per_EM == 0) return nullptr;
  font->file_ = file.path;
  font->family_ = file.family;
  font->underline_ = request.underline;
  font->face_->shift_jis = request.charset == 128;

  const int upem = face->units_per_EM;
  const TT_OS2* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  const TT_HoriHeader* hhea = static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(face, FT_SFNT_HHEA));
  const long win_ascent = os2 != nullptr && os2->usWinAscent > 0 ? os2->usWinAscent : face->ascender;
  // Tests the ascent again, so that both values come from the same table. The face's own descender
  // is negative below the baseline, hence the minus sign.
  const long win_descent = os2 != nullptr && os2->usWinAscent > 0 ? os2->usWinDescent : -face->descender;

  // A positive height asks for the cell (ascent + descent), a negative one
  // for the em.
  // The cell of an em is ascent plus descent, each rounded up; a cell
  // height picks the largest em whose cell fits it.
  auto cell_of = [&](int e) { return Scale_Up(win_ascent, e, upem) + Scale_Up(win_descent, e, upem); };
  int em = default_em;
  if (request.height < 0) {
    // The limit is tested before the sign is flipped, so the lowest int is never negated.
    em = request.height < -max_em ? max_em : -request.height;
  } else if (request.height > 0) {
    // The cap keeps wanted * upem within an int.
    const int wanted = std::min(request.height, 4 * max_em);
    const double cell_units = static_cast<double>(win_ascent + win_descent);
    // This is a first guess that the loops below correct, since rounding both parts up can make
    // the cell too tall. With 2048 units per em, ascent 1854 and descent 434, a height of 17
    // guesses 15, whose cell is 14 + 4 = 18; the loop steps down to 14, whose cell is 13 + 3 = 16.
    em = cell_units > 0 ? static_cast<int>(std::lround(wanted * upem / cell_units)) : wanted;
    em = std::clamp(em, 1, max_em);
    while (em > 1 && cell_of(em) > wanted) --em;
    while (em < max_em && cell_of(em + 1) <= wanted) ++em;
  }
  em = std::clamp(em, 1, max_em);
  // Width 0 means the same as the height. The size must not change afterwards, as cached glyphs
  // are kept for this one.
  if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(em)) != 0) return nullptr;

  Qv_Host_Text_Metrics& m = font->metrics_;
  m.ascent = Scale_Up(win_ascent, em, upem);
  m.descent = Scale_Up(win_descent, em, upem);
  m.height = m.ascent + m.descent;
  m.internal_leading = std::max(0, m.height - em);
  if (hhea != nullptr) {
    // Whatever the cell already adds beyond the hhea ascent and descent is taken off the line gap:
    // gap 200, cell 2400 and hhea 2300 leave 100 units. A negative rest becomes 0 below.
    const long gap = hhea->Line_Gap - ((win_ascent + win_descent) - (hhea->Ascender - hhea->Descender));
    m.external_leading = std::max(0, Scale_Round(gap, em, upem));
  }
  m.average_width = os2 != nullptr && os2->xAvgCharWidth > 0 ? Scale_Round(os2->xAvgCharWidth, em, upem)
                                                             : Scale_Round(face->max_advance_width / 2, em, upem);
  m.maximum_width = Scale_Up(face->max_advance_width, em, upem);
  m.overhang = 0;

  font->underline_thickness_ = std::max(1, Scale_Round(face->underline_thickness, em, upem));
  // The position is negative below the baseline and marks the middle of the line, so half the
  // thickness is taken off to reach its first row: 4 rows down with thickness 3 gives 4 - 1 = 3.
  font->underline_offset_ = std::max(1, Scale_Round(-face->underline_position, em, upem) -
                                            font->underline_thickness_ / 2);
  // Moves the underline up so that it stays inside the cell where it can: with descent 3,
  // thickness 2 and offset 2, the offset becomes 1.
  if (font->underline_offset_ + font->underline_thickness_ > m.descent) {
    font->underline_offset_ = std::max(1, m.descent - font->underline_thickness_);
  }
  return font;
}

const Qv_Host_Font* Qv_Host_Font::Default() {
  static const std::unique_ptr<Qv_Host_Font> font = [] {
    Qv_Host_Font_Request request;
    request.height = -default_em;
    request.weight = 700;
    request.pitch_and_family = 0x20;
    // Opened without the fault check: it stands in for fonts that could
    // not be made.
    return Open(request);
  }();
  return font.get();
}

const Qv_Host_Glyph& Qv_Host_Font::Next_Glyph(const char* bytes, int count, int* used) const {
  const unsigned char first = static_cast<unsigned char>(bytes[0]);
  // A lead byte at the end of the text has no partner and is handled as a single byte below.
  if (face_->shift_jis && Is_Shift_Jis_Lead(first) && count >= 2) {
    *used = 2;
    // The bytes 0x82 0xA0 make the key 0x82A0. A pair without a character is cached too, with the
    // missing glyph.
    const std::uint32_t key = (std::uint32_t{first} << 8) | static_cast<unsigned char>(bytes[1]);
    auto found = face_->double_byte.find(key);
    if (found == face_->double_byte.end()) {
      found = face_->double_byte.emplace(key, face_->Render(Shift_Jis(bytes, 2))).first;
    }
    return found->second;
  }
  *used = 1;
  // Although the method is const, it can fill the caches, because they sit behind the face_
  // pointer.
  std::unique_ptr<Qv_Host_Glyph>& slot = face_->single_byte[first];
  if (!slot) {
    const std::uint32_t code = face_->shift_jis ? Shift_Jis(bytes, 1) : Code_Page_1252(first);
    slot = std::make_unique<Qv_Host_Glyph>(face_->Render(code));
  }
  return *slot;
}

Qv_Host_Size Qv_Host_Font::Extent(const char* bytes, int count) const {
  std::int64_t width = 0;
  if (bytes != nullptr) {
    int used = 1;
    // Next_Glyph sets used before the step adds it, so a two-byte character moves i by 2. A count
    // of 0 or less gives width 0.
    for (int i = 0; i < count; i += used) width += Next_Glyph(bytes + i, count - i, &used).advance;
  }
  // The sum is kept in 64 bits and cut to the largest int, so a very long text cannot wrap to a
  // negative width.
  return {static_cast<int>(std::min<std::int64_t>(width, 0x7FFFFFFF)), metrics_.height};
}
