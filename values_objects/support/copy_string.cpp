/*
 * Measures the text first, then copies it together with its terminating zero.
 */
#include "values_objects/support/copy_string.h"

#include <cstring>

char* Qv_Copy_String(const char* text) {
  if (text == nullptr) return nullptr;
  const size_t size = std::strlen(text) + 1;
  char* copy = new char[size];
  std::memcpy(copy, text, size);
  return copy;
}
