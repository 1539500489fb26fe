// Qv_String: the shared, copy-on-write text of the toolkit (labels, titles,
// file names, edited text), and the counted string data behind it.
#pragma once

#include <iosfwd>

#include "values_objects/values/handle.h"
#include "values_objects/values/wrapper.h"

// Counted string data (type id 0x8008). The text is never null and is owned
// by the data.
class Qv_String_Data : public Qv_Wrapper {
 public:
  // Takes over a text made with new[] (as Qv_Copy_String makes them).
  explicit Qv_String_Data(char* adopted_text) : text_(adopted_text) {}

  const char* Text() const { return text_; }
  // The text for changing in place; callers make the data unique first.
  char* Writable_Text() { return text_; }

  Qv_ID_Tag Type_ID() const override { return Qv_STRING_ID; }
  // The text itself.
  const char* Name() const override { return text_; }
  // Writes the text.
  void Print(std::ostream& stream) const override;
  // True for string data with the same text, compared exactly.
  bool Equals(const Qv_Wrapper& other) const override;
  // A new string value holding a copy of the name.
  Qv_Value Value_From_Name(const char* name) const override;

 protected:
  ~Qv_String_Data() override;
  Qv_Wrapper* Copy() const override;

 private:
  char* text_;  // zero-terminated, from new[]
};

// A handle on string data. A handle without data means that there is no
// string, which is distinct from an empty text.
class Qv_String : public Qv_Handle {
 public:
  constexpr Qv_String() = default;
  // A null text gives a null handle. Otherwise new data holding a copy of the
  // text, or with copy false taking over a text made with new[].
  Qv_String(const char* text, bool copy = true);
  Qv_String(const Qv_String& other);
  // Checked: see Qv_Handle_Set_From_Value.
  Qv_String(const Qv_Value& value);
  Qv_String(Qv_Value&& value);
  ~Qv_String();

  Qv_String& operator=(const Qv_String& other);
  Qv_String& operator=(const Qv_Value& value);
  Qv_String& operator=(Qv_Value&& value);
  // Releases the old data, then holds a copy of the text (null stays null).
  Qv_String& operator=(const char* text);

  // The text, or null for a handle without data.
  const char* Text() const;
  // The text for changing in place: the data is made unique first, so other
  // holders of the string keep the old text. Null without data.
  operator char*();

  // Equal when both have no data, or both hold the same or equal texts.
  bool operator==(const Qv_String& other) const;
  // A handle without data equals only a null text.
  bool operator==(const char* text) const;

 private:
  Qv_String_Data* String_Data() const { return static_cast<Qv_String_Data*>(Data()); }
};

// Writes the text; a handle without data writes nothing.
std::ostream& operator<<(std::ostream& stream, const Qv_String& string);

// A string without data.
extern const Qv_String Qv_No_String;
