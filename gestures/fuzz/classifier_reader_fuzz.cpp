// Feeds arbitrary text to the reader of the gesture classifier file format.
// A read gives either a classifier or a message, never both; a classifier it
// gives is within the class limit and writes out as text that reads back as
// the very same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "gestures/classifier_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const Qv_Gesture_Classifier_Read read =
      Qv_Read_Gesture_Classifier(std::string_view(reinterpret_cast<const char*>(data), size));
  const Qv_Gesture_Classifier_Data* classifier = read.classifier.Get_Data();
  if ((classifier == nullptr) == read.message.empty()) std::abort();
  if (classifier == nullptr) return 0;
  if (classifier->Class_Count() > Qv_Classifier_File_Class_Limit) std::abort();
  std::string message;
  const std::optional<std::string> text = Qv_Gesture_Classifier_Text(read.classifier, message);
  if (!text) std::abort();
  const Qv_Gesture_Classifier_Read again = Qv_Read_Gesture_Classifier(*text);
  std::string again_message;
  if (!again.message.empty() || Qv_Gesture_Classifier_Text(again.classifier, again_message) != text) std::abort();
  return 0;
}
