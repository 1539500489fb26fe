// A console demo of gesture recognition. It reads strokes from a text file
// (one stroke a line: a class name, then x y of each point; blank lines and
// lines starting with # are skipped), prints the features of each stroke,
// trains a classifier on all but every fifth stroke of each class, saves it,
// loads it back and names the strokes it held out, with the probability and
// the distance the classifier gives.
//
//   quarvel_gesture_demo <strokes file> <classifier file to write>
//
// The exit status is 0 when everything ran, 1 when a file could not be read,
// written or used, and 2 for a wrong command line.
#include <charconv>
#include <cstdio>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "gestures/classifier_file.h"
#include "gestures/classifier_trainer.h"
#include "gestures/feature_vector.h"
#include "gestures/type_registration.h"

namespace {

// Every fifth stroke of a class is held out of the training.
constexpr int Hold_Out_Every = 5;
constexpr size_t Most_Points_A_Stroke = 100000;

struct Stroke {
  int line = 0;
  std::string name;
  Qv_Feature_Vector features;
};

// Splits a line on blanks.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  size_t at = 0;
  while (true) {
    at = line.find_first_not_of(" \t\r", at);
    if (at == std::string_view::npos) return words;
    const size_t end = std::min(line.find_first_of(" \t\r", at), line.size());
    words.push_back(line.substr(at, end - at));
    at = end;
  }
}

bool Read_Coordinate(std::string_view word, int& number) {
  const auto result = std::from_chars(word.data(), word.data() + word.size(), number);
  return result.ec == std::errc() && result.ptr == word.data() + word.size();
}

// The strokes of the file, or a message.
bool Read_Strokes(const char* path, std::vector<Stroke>& strokes, std::string& message) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    message = std::string("cannot open the strokes file \"") + path + "\"";
    return false;
  }
  std::string line;
  int number = 0;
  while (std::getline(file, line)) {
    ++number;
    const std::vector<std::string_view> words = Words(line);
    if (words.empty() || words[0][0] == '#') continue;
    const std::string where = std::string(path) + ": line " + std::to_string(number) + ": ";
    if (words.size() % 2 == 0) {
      message = where + "a stroke is a class name and then x y of each point";
      return false;
    }
    if ((words.size() - 1) / 2 > Most_Points_A_Stroke) {
      message = where + "more than " + std::to_string(Most_Points_A_Stroke) + " points";
      return false;
    }
    Stroke stroke{number, std::string(words[0]), {}};
    for (size_t i = 1; i < words.size(); i += 2) {
      int x = 0;
      int y = 0;
      if (!Read_Coordinate(words[i], x) || !Read_Coordinate(words[i + 1], y)) {
        message = where + "\"" + std::string(words[i]) + " " + std::string(words[i + 1]) +
                  "\" is not a point of two whole numbers";
        return false;
      }
      stroke.features.Add_Point(x, y);
    }
    strokes.push_back(std::move(stroke));
  }
  if (file.bad()) {
    message = std::string("cannot read the strokes file \"") + path + "\"";
    return false;
  }
  return true;
}

void Print_Features(const std::vector<Stroke>& strokes) {
  std::cout << "Features of " << strokes.size() << " strokes (line, class, kept points";
  for (const char* name : Qv_Feature_Names) std::cout << ", " << name;
  std::cout << "):\n" << std::fixed << std::setprecision(3);
  for (const Stroke& stroke : strokes) {
    std::cout << std::setw(5) << stroke.line << ' ' << std::left << std::setw(12) << stroke.name << std::right
              << std::setw(5) << stroke.features.Kept_Points();
    for (double feature : stroke.features.Features()) std::cout << ' ' << std::setw(9) << feature;
    std::cout << '\n';
  }
  std::cout.unsetf(std::ios::floatfield);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: quarvel_gesture_demo <strokes file> <classifier file to write>\n";
    return 2;
  }
  Qv_Register_Gesture_Types();
  std::vector<Stroke> strokes;
  std::string message;
  if (!Read_Strokes(argv[1], strokes, message)) {
    std::cerr << message << '\n';
    return 1;
  }
  Print_Features(strokes);

  Qv_Gesture_Trainer trainer;
  std::vector<const Stroke*> held_out;
  std::map<std::string, int> seen;
  for (const Stroke& stroke : strokes) {
    if (++seen[stroke.name] % Hold_Out_Every == 0) {
      held_out.push_back(&stroke);
    } else {
      trainer.Add_Example(stroke.name, stroke.features);
    }
  }
  const Qv_Gesture_Training training = trainer.Train();
  for (const std::string& warning : training.warnings) std::cout << "warning: " << warning << '\n';
  if (!training.message.empty()) {
    std::cerr << training.message << '\n';
    return 1;
  }
  std::cout << "Trained " << training.classifier.Get_Data()->Class_Count() << " classes on "
            << strokes.size() - held_out.size() << " strokes";
  if (training.ridge > 0) std::cout << " (covariance ridge " << training.ridge << ")";
  std::cout << '\n';

  const std::string saved = Qv_Save_Gesture_Classifier(training.classifier, argv[2]);
  if (!saved.empty()) {
    std::cerr << saved << '\n';
    return 1;
  }
  const Qv_Gesture_Classifier_Read loaded = Qv_Load_Gesture_Classifier(argv[2]);
  if (!loaded.message.empty()) {
    std::cerr << loaded.message << '\n';
    return 1;
  }
  std::cout << "Saved the classifier to " << argv[2] << " and loaded it back\n";

  int correct = 0;
  std::cout << "Held-out strokes (line, class, named as, probability, distance):\n";
  for (const Stroke* stroke : held_out) {
    double probability = 0;
    double distance = 0;
    const Qv_String name = loaded.classifier.Classify(stroke->features, &probability, &distance);
    const char* text = name.Text() != nullptr ? name.Text() : "(none)";
    correct += stroke->name == text;
    std::cout << std::setw(5) << stroke->line << ' ' << std::left << std::setw(12) << stroke->name << std::setw(12)
              << text << std::right;
    if (name.Text() != nullptr) std::cout << ' ' << std::setprecision(6) << probability << ' ' << distance;
    std::cout << (stroke->name == text ? "" : "  <- wrong") << '\n';
  }
  std::cout << "Named " << correct << " of " << held_out.size() << " held-out strokes correctly\n";
  return 0;
}
