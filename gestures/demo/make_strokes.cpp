// Writes strokes drawn from the ten gesture templates into a text file for
// the gesture demo: one stroke a line, its template's name and then x y of
// each point.
//
//   quarvel_gesture_make_strokes <file> [strokes per template] [seed]
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

#include "gestures/testing/stroke_templates.h"

namespace {

bool Read_Whole_Number(const char* text, unsigned long& number) {
  const char* end = text + std::strlen(text);
  const auto result = std::from_chars(text, end, number);
  return result.ec == std::errc() && result.ptr == end;
}

}  // namespace

int main(int argc, char** argv) {
  unsigned long per_template = 25;
  unsigned long seed = 1;
  if (argc < 2 || argc > 4 || (argc > 2 && !Read_Whole_Number(argv[2], per_template)) ||
      (argc > 3 && !Read_Whole_Number(argv[3], seed)) || per_template > 100000) {
    std::cerr << "usage: quarvel_gesture_make_strokes <file> [strokes per template, up to 100000] [seed]\n";
    return 2;
  }
  std::ofstream file(argv[1]);
  if (!file) {
    std::cerr << "cannot create \"" << argv[1] << "\"\n";
    return 1;
  }
  Qv_Stroke_Templates templates(static_cast<uint32_t>(seed));
  file << "# " << per_template << " strokes of each of " << Qv_Stroke_Templates::Names().size()
       << " gesture templates, seed " << seed << "\n";
  for (unsigned long round = 0; round < per_template; ++round) {
    for (size_t t = 0; t < Qv_Stroke_Templates::Names().size(); ++t) {
      const Qv_Template_Stroke stroke = templates.Stroke(t);
      file << stroke.name;
      for (const auto& [x, y] : stroke.points) file << ' ' << x << ' ' << y;
      file << '\n';
    }
  }
  file.flush();
  if (!file) {
    std::cerr << "cannot write \"" << argv[1] << "\"\n";
    return 1;
  }
  return 0;
}
