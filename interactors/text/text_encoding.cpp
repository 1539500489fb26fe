/*
 * Works out character boundaries, the escape prefix and the end index of edited text by scanning
 * its bytes, and builds strings with a byte range cut out.
 */
#include "interactors/text/text_encoding.h"

#include <cstring>

#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/slot_reading.h"
#include "windows_layer/styles/font.h"

namespace {

constexpr char Escape = 0x1B;

}  // namespace

bool Qv_Text_Is_Double_Byte(const Qv_Object& text) {
  const Qv_Font font(Qv_Quiet_Slot(text, FONT));
  const Qv_Font_Data* data = font.Get_Data();
  // The comparison relies on the double-byte families being numbered from JFIXED up, with no
  // single-byte family after them.
  return data != nullptr && data->Family() >= Qv_Font::JFIXED;
}

bool Qv_Is_Double_Byte_Lead(unsigned char byte) {
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

bool Qv_Is_Double_Byte_Char_At(const char* string, int position) {
  const int length = static_cast<int>(std::strlen(string));
  if (position < 0 || position >= length) return false;
  int i = 0;
  while (i < position) {
    i += Qv_Is_Double_Byte_Lead(static_cast<unsigned char>(string[i])) ? 2 : 1;
  }
  // In the bytes 0x82 0x41 the walk to position 1 jumps from 0 to 2, so the second byte is not
  // taken for a character.
  return i == position && Qv_Is_Double_Byte_Lead(static_cast<unsigned char>(string[i]));
}

int Qv_Escape_Prefix_Length(const char* string) {
  if (string[0] != Escape || string[1] != '$') return 0;
  return string[2] >= '(' && string[2] <= '/' ? 4 : 3;
}

int Qv_Text_End_Index(const char* string) {
  if (Qv_Escape_Prefix_Length(string) == 0) return static_cast<int>(std::strlen(string));
  // The scan starts past the leading ESC, which would otherwise end it at once.
  int i = 1;
  while (string[i] != Escape && string[i] != '\0') ++i;
  return i;
}

std::string Qv_String_Remove_Range(const char* string, int n, int m) {
  std::string result(string, static_cast<std::size_t>(n));
  result.append(string + m);
  return result;
}
