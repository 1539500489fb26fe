// Reading the gesture classifier file format (see classifier_file.h).
#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

#include "gestures/classifier_file.h"

namespace {

// The lines of a text, one at a time, with their numbers; a failure keeps
// the first message.
class Line_Reader {
 public:
  // The reader copies nothing: the text must outlive it, and every line it hands out is a view
  // into that same text.
  explicit Line_Reader(std::string_view text) : rest_(text) {}

  // The next line without its line end; false at the end of the text.
  bool Next(std::string_view& line) {
    // A line end closes a line and does not open another: "a\n" gives "a" and then false, while
    // "a\n\nb" gives "a", an empty line and "b".
    if (rest_.empty()) return false;
    const size_t end = rest_.find('\n');
    line = rest_.substr(0, end);
    // Without a further line end, end is npos and end + 1 would wrap to 0, giving the same line
    // again without end; the rest is emptied instead.
    rest_ = end == std::string_view::npos ? std::string_view() : rest_.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    ++line_number_;
    return true;
  }

  // Fails at the line after the last one, which the text lacks.
  bool Fail_At_End(const std::string& why) {
    ++line_number_;
    return Fail(why);
  }
  bool Fail(const std::string& why) {
    // The result is false in every case, so that a caller can report and give up in one return
    // statement. An empty text has had no line counted, so its number 0 is raised to 1.
    if (message_.empty()) message_ = "Gesture classifier: line " + std::to_string(std::max(line_number_, 1)) + ": " + why;
    return false;
  }
  // Reads the next line, which must begin with the keyword, and gives what
  // follows it and one blank (nothing for a line that is the keyword alone).
  bool Keyword_Line(const char* keyword, std::string_view& rest) {
    std::string_view line;
    if (!Next(line)) return Fail_At_End(std::string("the file ends where \"") + keyword + "\" was expected");
    const std::string_view word(keyword);
    if (line == word) {
      rest = {};
      return true;
    }
    // The blank must follow the word directly, so "classes 3" does not pass for the keyword
    // "class". The size is tested first to keep the index inside the line. Only one blank is
    // dropped; further ones stay in rest.
    if (line.size() > word.size() && line.substr(0, word.size()) == word && line[word.size()] == ' ') {
      rest = line.substr(word.size() + 1);
      return true;
    }
    return Fail(std::string("\"") + keyword + "\" was expected");
  }

  const std::string& Message() const { return message_; }

 private:
  std::string_view rest_;
  int line_number_ = 0;
  std::string message_;
};

bool Is_Blank(char c) { return c == ' ' || c == '\t'; }

// Splits on blanks and reads every field as a finite double; exactly count
// of them must be there.
bool Read_Numbers(Line_Reader& reader, std::string_view text, const char* what, int count, double* numbers) {
  // numbers must have room for count doubles. Fields are stored as they are read, so after a
  // failure the array may be partly filled.
  int found = 0;
  size_t at = 0;
  while (true) {
    while (at < text.size() && Is_Blank(text[at])) ++at;
    if (at == text.size()) break;
    size_t end = at;
    while (end < text.size() && !Is_Blank(text[end])) ++end;
    const std::string_view field = text.substr(at, end - at);
    // Tested before the field is parsed, so that nothing is written past the end of numbers; a
    // twelfth field in a row of 11 gets this message whether or not it is a number.
    if (found == count) {
      return reader.Fail(std::string("the ") + what + " has more than " + std::to_string(count) + " numbers");
    }
    double number = 0;
    // from_chars stops at the end it is given, so the view needs no terminating zero, and it does
    // not depend on the locale.
    const auto result = std::from_chars(field.data(), field.data() + field.size(), number);
    if (result.ec == std::errc::result_out_of_range) {
      return reader.Fail("the number \"" + std::string(field) + "\" is out of range");
    }
    // from_chars is content with a valid beginning: "1.5x" gives 1.5 and a ptr at the x. Only a
    // field used up to its end counts as a number.
    if (result.ec != std::errc() || result.ptr != field.data() + field.size()) {
      return reader.Fail("\"" + std::string(field) + "\" is not a number");
    }
    // from_chars reads "inf" and "nan" without an error, so they have to be caught here.
    if (!std::isfinite(number)) return reader.Fail("the number \"" + std::string(field) + "\" is not finite");
    numbers[found++] = number;
    at = end;
  }
  if (found != count) {
    return reader.Fail(std::string("the ") + what + " has " + std::to_string(found) + " numbers, not " +
                       std::to_string(count));
  }
  return true;
}

// Both bounds are allowed. count is meaningful only when the result is true, since a number
// outside the bounds is stored before it is refused.
bool Read_Count(Line_Reader& reader, const char* keyword, int least, int most, int& count) {
  std::string_view text;
  if (!reader.Keyword_Line(keyword, text)) return false;
  // No blanks are skipped here, unlike in Read_Numbers: "classes  3" with two blanks and "classes
  // 3 " are both refused. A number too large for an int sets ec and ends in the same message.
  const auto result = std::from_chars(text.data(), text.data() + text.size(), count);
  if (result.ec != std::errc() || result.ptr != text.data() + text.size() || text.empty() || count < least ||
      count > most) {
    return reader.Fail(std::string("\"") + keyword + "\" must be followed by a whole number from " +
                       std::to_string(least) + " to " + std::to_string(most));
  }
  return true;
}

// Undoes the escapes of a quoted name. Characters are appended, so name must come in empty; after
// a failure it may hold part of the name.
bool Read_Name(Line_Reader& reader, std::string& name) {
  std::string_view text;
  if (!reader.Keyword_Line("class", text)) return false;
  if (text.empty() || text.front() != '"') return reader.Fail("the class name must begin with a double quote");
  size_t at = 1;
  // Leaves at on the closing quote, or at the size of the text when there is none.
  for (; at < text.size() && text[at] != '"'; ++at) {
    char c = text[at];
    // Read_Class hands the name on as a C string, which would end at a zero byte.
    if (c == '\0') return reader.Fail("the class name holds a zero byte");
    if (c == '\\') {
      // A backslash as the last character leaves the loop with at at the end, so it is reported as
      // a missing closing quote.
      if (++at == text.size()) break;
      switch (text[at]) {
        case '"': c = '"'; break;
        case '\\': c = '\\'; break;
        case 'n': c = '\n'; break;
        case 'r': c = '\r'; break;
        default: return reader.Fail(std::string("unknown escape \"\\") + text[at] + "\" in the class name");
      }
    }
    name += c;
  }
  if (at >= text.size()) return reader.Fail("the class name has no closing double quote");
  // Even a blank after the closing quote is refused.
  if (at + 1 != text.size()) return reader.Fail("unexpected text after the class name");
  return true;
}

// The vector gets its full length first, because Read_Numbers writes straight into its elements.
bool Read_Vector(Line_Reader& reader, const char* keyword, Qv_Vector& vector) {
  std::string_view text;
  if (!reader.Keyword_Line(keyword, text)) return false;
  vector = NewVector(Qv_FEATURE_COUNT);
  return Read_Numbers(reader, text, keyword, Qv_FEATURE_COUNT, vector.begin());
}

// The calls follow the order of the lines in the file, and each && stops at the first failure,
// whose message the reader keeps. Without dot lines, c.dot keeps the value it was constructed
// with.
bool Read_Class(Line_Reader& reader, bool has_dot_lines, Qv_Gesture_Class& c) {
  std::string name;
  if (!Read_Name(reader, name)) return false;
  c.name = name.c_str();
  if (has_dot_lines) {
    int dot = 0;
    if (!Read_Count(reader, "dot", 0, 1, dot)) return false;
    c.dot = dot == 1;
  }
  std::string_view constant;
  return Read_Vector(reader, "mean", c.mean) && Read_Vector(reader, "weights", c.weights) &&
         reader.Keyword_Line("constant", constant) && Read_Numbers(reader, constant, "constant", 1, &c.constant);
}

bool Read_Matrix(Line_Reader& reader, Qv_Matrix& matrix) {
  std::string_view text;
  if (!reader.Keyword_Line("matrix", text)) return false;
  if (!text.empty()) return reader.Fail("unexpected text after \"matrix\"");
  matrix = Qv_Matrix(Qv_FEATURE_COUNT, Qv_FEATURE_COUNT);
  // Rows have no keyword, so they are taken with Next. A blank line between rows counts as a row
  // of 0 numbers and fails.
  for (int row = 0; row < Qv_FEATURE_COUNT; ++row) {
    std::string_view line;
    if (!reader.Next(line)) return reader.Fail_At_End("the file ends inside the matrix");
    if (!Read_Numbers(reader, line, "matrix row", Qv_FEATURE_COUNT, matrix[row])) return false;
  }
  return true;
}

bool Read_Version(Line_Reader& reader, bool& has_dot_lines) {
  std::string_view line;
  if (!reader.Next(line)) return reader.Fail("the file is empty");
  // The whole line has to match, so a trailing blank is enough to refuse the file. The flag is
  // what later makes Read_Class expect or skip the dot lines.
  has_dot_lines = line == Qv_Classifier_File_Version_1_1;
  if (has_dot_lines || line == Qv_Classifier_File_Version_1_0) return true;
  return reader.Fail(std::string("not a gesture classifier file: the first line must be \"") +
                     Qv_Classifier_File_Version_1_1 + "\" or \"" + Qv_Classifier_File_Version_1_0 + "\"");
}

Qv_Gesture_Classifier_Read Failed(std::string message) {
  Qv_Gesture_Classifier_Read read;
  read.message = std::move(message);
  return read;
}

}  // namespace

// Reads the parts in file order and builds the classifier only after the last line has been
// checked, so a failure at any point gives a message and no half-read classifier.
Qv_Gesture_Classifier_Read Qv_Read_Gesture_Classifier(std::string_view text) {
  Line_Reader reader(text);
  bool has_dot_lines = false;
  int trained = 0;
  int class_count = 0;
  if (!Read_Version(reader, has_dot_lines) || !Read_Count(reader, "trained", 0, 1, trained) ||
      !Read_Count(reader, "classes", 0, Qv_Classifier_File_Class_Limit, class_count)) {
    return Failed(reader.Message());
  }
  // The count has already been held to the class limit, which bounds this allocation whatever
  // number the file states.
  std::vector<Qv_Gesture_Class> classes(static_cast<size_t>(class_count));
  for (Qv_Gesture_Class& c : classes) {
    if (!Read_Class(reader, has_dot_lines, c)) return Failed(reader.Message());
  }
  Qv_Matrix matrix;
  if (!Read_Matrix(reader, matrix)) return Failed(reader.Message());
  std::string_view line;
  while (reader.Next(line)) {
    if (line.find_first_not_of(" \t") != std::string_view::npos) {
      reader.Fail("unexpected text after the matrix");
      return Failed(reader.Message());
    }
  }
  Qv_Gesture_Classifier_Read read;
  read.classifier = Qv_Gesture_Classifier::Build(
      std::move(classes), std::move(matrix), trained == 1 ? Qv_Classifier_State::Trained : Qv_Classifier_State::Untrained);
  return read;
}

Qv_Gesture_Classifier_Read Qv_Load_Gesture_Classifier(const char* path) {
  // A std::string cannot be made from a null pointer, so a null path is treated as the empty name.
  const std::string name = path != nullptr ? path : "";
  std::ifstream file(name, std::ios::binary);
  if (!file) return Failed("Gesture classifier: cannot open file \"" + name + "\"");
  std::string text;
  char buffer[65536];
  // The last, partial block makes read fail although it delivered bytes, hence the test of gcount.
  // A file of 70000 bytes gives 65536, then 4464 with a failed read, then 0, which ends the loop.
  while (file.read(buffer, sizeof buffer) || file.gcount() > 0) {
    // Tested before appending, so the text in memory never grows past the limit.
    if (text.size() + static_cast<size_t>(file.gcount()) > Qv_Classifier_File_Byte_Limit) {
      return Failed("Gesture classifier: file is larger than the limit of " +
                    std::to_string(Qv_Classifier_File_Byte_Limit) + " bytes");
    }
    text.append(buffer, static_cast<size_t>(file.gcount()));
  }
  // Reaching the end of the file sets the fail bit too, so only bad() tells a real read error from
  // a normal end.
  if (file.bad()) return Failed("Gesture classifier: cannot read file \"" + name + "\"");
  return Qv_Read_Gesture_Classifier(text);
}
