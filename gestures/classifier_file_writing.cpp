// Writing the gesture classifier file format (see classifier_file.h).
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "gestures/classifier_file.h"

namespace {

// The shortest form of a double takes at most 24 characters, as in "-2.2250738585072014e-308", so
// the buffer is large enough.
void Append_Number(std::string& text, double number) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
  text.append(buffer, result.ptr);
}

// Writes one line: the keyword "mean" with 1 and 2.5 gives "mean 1 2.5", and a null keyword, used
// for matrix rows, gives "1 2.5". A number that is not finite stops it in mid-line, so the text
// must be thrown away on false.
bool Append_Numbers(std::string& text, const char* keyword, const double* numbers, int count) {
  if (keyword != nullptr) text += keyword;
  for (int i = 0; i < count; ++i) {
    if (!std::isfinite(numbers[i])) return false;
    if (keyword != nullptr || i > 0) text += ' ';
    Append_Number(text, numbers[i]);
  }
  text += '\n';
  return true;
}

// The counterpart of Read_Name. A raw line end inside a name would split the line when read back,
// and a raw quote would end the name early.
void Append_Name(std::string& text, const char* name) {
  text += "class \"";
  for (const char* c = name; *c != '\0'; ++c) {
    switch (*c) {
      case '"': text += "\\\""; break;
      case '\\': text += "\\\\"; break;
      case '\n': text += "\\n"; break;
      case '\r': text += "\\r"; break;
      default: text += *c;
    }
  }
  text += "\"\n";
}

}  // namespace

// message is set only when nothing is returned.
std::optional<std::string> Qv_Gesture_Classifier_Text(const Qv_Gesture_Classifier& classifier, std::string& message) {
  const Qv_Gesture_Classifier_Data* data = classifier.Get_Data();
  if (data == nullptr) {
    message = "Gesture classifier: the empty classifier has nothing to save";
    return std::nullopt;
  }
  std::string text = std::string(Qv_Classifier_File_Version_1_1) + "\n";
  text += data->Trained() ? "trained 1\n" : "trained 0\n";
  text += "classes " + std::to_string(data->Class_Count()) + "\n";
  bool finite = true;
  for (const Qv_Gesture_Class& c : data->Classes()) {
    Append_Name(text, c.name.Text());
    text += c.dot ? "dot 1\n" : "dot 0\n";
    // The new result is combined with the earlier one, so a later good line cannot hide an earlier
    // bad one.
    finite = Append_Numbers(text, "mean", c.mean.begin(), c.mean.Length()) && finite;
    finite = Append_Numbers(text, "weights", c.weights.begin(), c.weights.Length()) && finite;
    finite = Append_Numbers(text, "constant", &c.constant, 1) && finite;
  }
  text += "matrix\n";
  const Qv_Matrix& matrix = data->Matrix();
  for (int row = 0; row < matrix.Rows(); ++row) {
    finite = Append_Numbers(text, nullptr, matrix[row], matrix.Columns()) && finite;
  }
  if (!finite) {
    message = "Gesture classifier: a number of the classifier is not finite, so it cannot be saved";
    return std::nullopt;
  }
  return text;
}

std::string Qv_Save_Gesture_Classifier(const Qv_Gesture_Classifier& classifier, const char* path) {
  std::string message;
  // The text is complete before any file is touched, so a classifier that cannot be written leaves
  // the disk as it was.
  const std::optional<std::string> text = Qv_Gesture_Classifier_Text(classifier, message);
  if (!text) return message;
  const std::string new_path = std::string(path) + ".new";
  {
    // The block closes the file before the rename. A file already bearing the ".new" name is
    // overwritten.
    std::ofstream file(new_path, std::ios::binary | std::ios::trunc);
    if (!file) return "Gesture classifier: cannot create file \"" + new_path + "\"";
    file << *text;
    // Buffered output may fail only when it is really written, so the stream is flushed before it
    // is tested.
    file.flush();
    if (!file) {
      // Closed first, because Windows does not normally delete a file that is still open.
      file.close();
      std::remove(new_path.c_str());
      return "Gesture classifier: cannot write file \"" + new_path + "\"";
    }
  }
  std::error_code error;
  // Replaces an existing file in one step; with the error argument, a failure is reported there
  // and not thrown.
  std::filesystem::rename(new_path, path, error);
  if (error) {
    std::remove(new_path.c_str());
    return "Gesture classifier: cannot replace file \"" + std::string(path) + "\": " + error.message();
  }
  return "";
}
