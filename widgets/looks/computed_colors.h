// Computed colours: from the one fill style a widget is coloured with, the
// five styles its draw methods use (foreground face, pressed background,
// dark shadow edges and two light highlights) and whether the face is light.
// A record is computed once per distinct style data and shared by every
// widget that uses that style, through a cache keyed on the style data's
// address; a record takes itself out of the cache when it dies. One-bit
// displays use one fixed monochrome record instead.
#pragma once

#include <cstdint>
#include <iosfwd>

#include "values_objects/values/handle.h"
#include "values_objects/values/wrapper.h"
#include "windows_layer/styles/style.h"

class Computed_Colors_Record_Data : public Qv_Wrapper {
 public:
  // The shades of the key style (Algorithms of the shade computation in
  // computed_colors.cpp); the null style gives null shades and light true.
  explicit Computed_Colors_Record_Data(const Qv_Style& key_style);
  // A record of null styles with light true, as the monochrome record starts.
  Computed_Colors_Record_Data() = default;

  Qv_Style key;    // the fill style the record was computed from (held, so its data stays)
  Qv_Style fore;   // face of raised widgets (shade factor 1.0)
  Qv_Style back;   // face of pressed widgets (0.85)
  Qv_Style shad;   // dark bevel edges (0.24)
  Qv_Style high;   // light bevel edges (1.45, saturated colours lifted)
  Qv_Style high2;  // second highlight (1.1)
  bool light = true;  // the face is light: dark text and marks go on it

  Qv_ID_Tag Type_ID() const override;
  // "[<address>] fore=(r,g,b) back=(...) shad=(...) high=(...) high2=(...) light=1".
  void Print(std::ostream& stream) const override;
  // Takes the record's cache entry out (when the entry is this record),
  // then frees the record and lets go of its styles.
  void Destroy() override;

 protected:
  // Shares the six styles and the flag; a copy is never in the cache.
  Qv_Wrapper* Copy() const override;

 private:
  Computed_Colors_Record_Data(const Computed_Colors_Record_Data& other);
};

struct Computed_Colors_Record_Traits {
  static Qv_ID_Tag Type_ID();
  static constexpr const char* Class_Name = "Computed_Colors_Record";
};

class Computed_Colors_Record
    : public Qv_Typed_Handle<Computed_Colors_Record_Data, Computed_Colors_Record_Traits> {
 public:
  using Qv_Typed_Handle::Qv_Typed_Handle;
  using Qv_Typed_Handle::operator=;

  static Qv_ID_Tag Type_ID() { return Computed_Colors_Record_Traits::Type_ID(); }

  // The record of the style's data: the cached one, or a new one entered in
  // the cache. The handle holds one count.
  static Computed_Colors_Record For_Style(const Qv_Style& style);
  // The monochrome record (empty before the widget start-up fills it).
  static Computed_Colors_Record Monochrome();

  const Computed_Colors_Record_Data& operator*() const { return *Get_Data(); }
  const Computed_Colors_Record_Data* operator->() const { return Get_Data(); }
};

// Fills the monochrome record: fore and back Qv_White, shad Qv_Black, high
// Qv_Opaque_Gray_Stipple, high2 the null style, light true. The record is
// static and starts with count 2, so releasing handles never frees it.
void Qv_Fill_Monochrome_Record();
// Lets go of the monochrome record's styles and frees the cache; records
// still alive afterwards simply find no cache.
void Qv_Clean_Up_Computed_Colors();
// The number of records in the cache.
uint32_t Qv_Computed_Colors_Cache_Size();
// The number of records computed from a style since the program started.
uint64_t Qv_Computed_Colors_Records_Made();
