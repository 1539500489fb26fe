// The text file format of gesture classifiers, and reading and writing it.
// A file is outside input: reading never stops the program and never reads
// past the text; a file it cannot use gives the empty classifier and a
// message that names the line, e.g. "Gesture classifier: line 7: the mean
// has 10 numbers, not 11".
//
// The format, one item a line (line ends "\n" or "\r\n"):
//   Quarvel Gesture Classifier 1.1
//   trained 1                  1, or 0 for a classifier whose evaluations are not ready
//   classes <n>                0 to Qv_Classifier_File_Class_Limit
//   then for each class, in order:
//   class "<name>"             \" \\ \n and \r stand for themselves inside the quotes
//   dot 1                      1 for a dot class, else 0
//   mean <11 numbers>
//   weights <11 numbers>
//   constant <number>
//   and last:
//   matrix
//   <11 numbers>               eleven lines, one a row
// Numbers are separated by blanks and written in the shortest form that
// reads back as the very same double; they must be finite. Blank lines may
// follow the matrix. Version "Quarvel Gesture Classifier 1.0" has the same
// layout without the dot lines: none of its classes is a dot class. Files
// are written as version 1.1.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "gestures/gesture_classifier.h"

// The first lines of the two versions.
inline constexpr const char* Qv_Classifier_File_Version_1_0 = "Quarvel Gesture Classifier 1.0";
inline constexpr const char* Qv_Classifier_File_Version_1_1 = "Quarvel Gesture Classifier 1.1";

inline constexpr int Qv_Classifier_File_Class_Limit = 10000;
// Longest file read: more than the class limit can fill.
inline constexpr size_t Qv_Classifier_File_Byte_Limit = size_t{64} << 20;

struct Qv_Gesture_Classifier_Read {
  Qv_Gesture_Classifier classifier;  // the empty classifier when the text gave none
  std::string message;               // empty on success, else why
};

Qv_Gesture_Classifier_Read Qv_Read_Gesture_Classifier(std::string_view text);

// Reads the whole file; besides the format's messages, "Gesture classifier:
// cannot open file \"name\"", "... cannot read file \"name\"" and "... file
// is larger than the limit of N bytes".
Qv_Gesture_Classifier_Read Qv_Load_Gesture_Classifier(const char* path);

// The text of the classifier in version 1.1; nothing, with the message, for
// the empty classifier and for one holding a number that is not finite.
std::optional<std::string> Qv_Gesture_Classifier_Text(const Qv_Gesture_Classifier& classifier, std::string& message);

// Writes the text into a new file beside the path and then puts it in the
// path's place, so that a failed save leaves an earlier file as it was.
// Empty on success, else why.
std::string Qv_Save_Gesture_Classifier(const Qv_Gesture_Classifier& classifier, const char* path);
