// Names of parameterised test cases made from a text that describes each
// case: the case number, then the text with every character that cannot
// appear in a test name replaced by '_'.
#pragma once

#include <cctype>
#include <string>
#include <string_view>

inline std::string Test_Case_Name(std::size_t index, std::string_view text) {
  std::string name = std::to_string(index) + "_";
  for (char c : text) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
}
