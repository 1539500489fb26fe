#include "widgets/looks/computed_colors.h"

#include <algorithm>
#include <ostream>

#include "graphics/core/standard_styles.h"
#include "values_objects/support/hash_table.h"
#include "values_objects/values/type_names.h"

namespace {

constexpr uint32_t cache_bucket_count = 53;

// The full address of the style data is the key: two styles made apart are
// two keys even when their colours are equal.
struct Style_Data_Keys : Qv_Plain_Values<Computed_Colors_Record_Data*, nullptr> {
  static uint32_t Bucket(const void* key, uint32_t n) { return Qv_Pointer_Hash(key, n); }
  static bool Matches(const void* stored, const void* wanted) { return stored == wanted; }
};
using Records_By_Style = Qv_Chained_Table<const void*, Computed_Colors_Record_Data*, Style_Data_Keys>;

// Holds no count on its records; each record removes its own entry.
Records_By_Style* cache = nullptr;
uint64_t records_made = 0;

Records_By_Style& Cache() {
  if (cache == nullptr) cache = new Records_By_Style(cache_bucket_count);
  return *cache;
}

// Made before start-up with a second count, so that it is never freed.
struct Monochrome_Record : Computed_Colors_Record_Data {
  Monochrome_Record() { Add_Reference(); }
};
Monochrome_Record monochrome_record;
// Refers to the monochrome record once the widget start-up filled it.
Computed_Colors_Record_Data* filled_monochrome_record = nullptr;

Qv_ID_Tag Record_Type_ID() {
  static const Qv_ID_Tag id = Qv_Get_Unique_ID_Tag("Computed_Colors_Record", Qv_COUNTED_WRAPPER);
  return id;
}

float Clamped(float component) {
  if (component >= 1.0f) return 1.0f;
  if (component < 0.0f) return 0.0f;
  return component;
}

// The first channel that is not full is lifted by a half (to full at most);
// when all three are then full, all become 0.9.
void Lift_Saturated_Highlight(float channels[3]) {
  for (int i = 0; i < 3; ++i) {
    if (channels[i] != 1.0f) {
      channels[i] = std::min(channels[i] + 0.5f, 1.0f);
      break;
    }
  }
  if (channels[0] == 1.0f && channels[1] == 1.0f && channels[2] == 1.0f) {
    channels[0] = channels[1] = channels[2] = 0.9f;
  }
}

void Print_Shade(std::ostream& stream, const char* label, const Qv_Style& style) {
  float red = 0, green = 0, blue = 0;
  style.Color_Components(red, green, blue);
  stream << label << "=(" << red << "," << green << "," << blue << ")";
}

}  // namespace

Qv_ID_Tag Computed_Colors_Record_Traits::Type_ID() { return Record_Type_ID(); }

Qv_ID_Tag Computed_Colors_Record_Data::Type_ID() const { return Record_Type_ID(); }

// The shades are computed in luminance and chrominance, in single precision:
// dark colours are first lightened to a luminance of 0.4, each shade scales
// the luminance by its factor and converts back with every channel clamped
// to [0, 1], and the highlight of a saturated colour (one channel full, one
// empty) is lifted so that it stays visible beside the face.
Computed_Colors_Record_Data::Computed_Colors_Record_Data(const Qv_Style& key_style) : key(key_style) {
  if (!Qv_Handle_Is_Set(key_style)) return;
  float red = 0, green = 0, blue = 0;
  key_style.Color_Components(red, green, blue);
  const bool any_full = red == 1.0f || green == 1.0f || blue == 1.0f;
  const bool any_empty = red == 0.0f || green == 0.0f || blue == 0.0f;
  const bool saturated = any_full && any_empty;
  float y = 0.3f * red + 0.59f * green + 0.11f * blue;
  const float i = 0.6f * red - 0.28f * green - 0.32f * blue;
  const float q = 0.21f * red - 0.52f * green + 0.31f * blue;
  if (y < 0.4f) y = 0.4f;

  const struct {
    Qv_Style* shade;
    float factor;
  } shades[] = {{&shad, 0.24f}, {&back, 0.85f}, {&fore, 1.0f}, {&high2, 1.1f}, {&high, 1.45f}};
  for (const auto& entry : shades) {
    const float scaled = y * entry.factor;
    float channels[3] = {Clamped(scaled + 0.95f * i + 0.62f * q), Clamped(scaled - 0.28f * i - 0.64f * q),
                         Clamped(scaled - 1.1f * i + 1.7f * q)};
    if (entry.shade == &high && saturated) Lift_Saturated_Highlight(channels);
    *entry.shade = Qv_Style(channels[0], channels[1], channels[2]);
  }
  float face[3];
  fore.Color_Components(face[0], face[1], face[2]);
  const float largest = std::max({face[0], face[1], face[2]});
  const float smallest = std::min({face[0], face[1], face[2]});
  light = (largest + smallest) / 2.0f > 0.7f;
}

Computed_Colors_Record_Data::Computed_Colors_Record_Data(const Computed_Colors_Record_Data& other)
    : Qv_Wrapper(other),
      key(other.key),
      fore(other.fore),
      back(other.back),
      shad(other.shad),
      high(other.high),
      high2(other.high2),
      light(other.light) {}

Qv_Wrapper* Computed_Colors_Record_Data::Copy() const { return new Computed_Colors_Record_Data(*this); }

void Computed_Colors_Record_Data::Print(std::ostream& stream) const {
  stream << "[" << static_cast<const void*>(this) << "]";
  Print_Shade(stream, " fore", fore);
  Print_Shade(stream, " back", back);
  Print_Shade(stream, " shad", shad);
  Print_Shade(stream, " high", high);
  Print_Shade(stream, " high2", high2);
  stream << " light=" << (light ? 1 : 0);
}

void Computed_Colors_Record_Data::Destroy() {
  if (cache != nullptr && cache->Get(key.Data()) == this) cache->Remove(key.Data());
  delete this;
}

Computed_Colors_Record Computed_Colors_Record::For_Style(const Qv_Style& style) {
  Computed_Colors_Record_Data*& entry = Cache().Get_Or_Add(style.Data());
  if (entry != nullptr) {
    entry->Add_Reference();
    return Computed_Colors_Record(entry);
  }
  entry = new Computed_Colors_Record_Data(style);
  ++records_made;
  return Computed_Colors_Record(entry);
}

Computed_Colors_Record Computed_Colors_Record::Monochrome() {
  if (filled_monochrome_record == nullptr) return Computed_Colors_Record();
  filled_monochrome_record->Add_Reference();
  return Computed_Colors_Record(filled_monochrome_record);
}

void Qv_Fill_Monochrome_Record() {
  monochrome_record.key = Qv_Style();
  monochrome_record.fore = Qv_White;
  monochrome_record.back = Qv_White;
  monochrome_record.shad = Qv_Black;
  monochrome_record.high = Qv_Opaque_Gray_Stipple;
  monochrome_record.high2 = Qv_Style();
  monochrome_record.light = true;
  filled_monochrome_record = &monochrome_record;
}

void Qv_Clean_Up_Computed_Colors() {
  filled_monochrome_record = nullptr;
  for (Qv_Style* style : {&monochrome_record.fore, &monochrome_record.back, &monochrome_record.shad,
                          &monochrome_record.high}) {
    *style = Qv_Style();
  }
  delete cache;
  cache = nullptr;
}

uint32_t Qv_Computed_Colors_Cache_Size() { return cache != nullptr ? cache->Entry_Count() : 0; }

uint64_t Qv_Computed_Colors_Records_Made() { return records_made; }
