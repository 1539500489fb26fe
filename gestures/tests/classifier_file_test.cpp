/*
 * Checks the text form of a gesture classifier in both directions. Classifiers built in memory are
 * written and read back and compared bit by bit, and one small classifier pins the exact layout.
 * Hand-made texts then cover the older version, tolerated white space and a table of broken files
 * with the line number each message must give. The last group repeats saving and loading on disk
 * in a directory of its own, including saves that must fail without harming the file already
 * there.
 */
#include "gestures/classifier_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "gestures/tests/classifier_test_support.h"
#include "tests/support/row_names.h"
#include "windows_layer/entry/toolkit_directory.h"

namespace {

using quarvel_tests::PrintTo;

// Numbers that a decimal form with too few digits would not keep.
const double Awkward[Qv_FEATURE_COUNT] = {0.1, 1.0 / 3, -0.0, 5e-324, std::numeric_limits<double>::lowest(),
                                          std::numeric_limits<double>::max(), -2.5e-310, 1e22, 123456789.125,
                                          -7.0, 2.0 / 3};

// Rotates the awkward numbers so that each vector holds all of them in a different order: shift 1
// starts at 1/3 and ends with 0.1. A mean exchanged with weights, or one class with another,
// therefore shows up as a difference.
Qv_Vector Shifted_Awkward(int shift) {
  Qv_Vector vector = NewVector(Qv_FEATURE_COUNT);
  for (int i = 0; i < Qv_FEATURE_COUNT; ++i) vector[i] = Awkward[(i + shift) % Qv_FEATURE_COUNT];
  return vector;
}

// The names cover quotes, a backslash, a line feed, a carriage return and the empty name, which
// the line-based format must keep on one line each. The constants add a negative zero and a very
// small number.
Qv_Gesture_Classifier Awkward_Classifier() {
  std::vector<Qv_Gesture_Class> classes;
  classes.push_back(Class_Of("zig \"zag\"\\ with\nbreaks\r", false, Shifted_Awkward(0), Shifted_Awkward(1), 1.0 / 7));
  classes.push_back(Class_Of("dot", true, Shifted_Awkward(2), Shifted_Awkward(3), -0.0));
  classes.push_back(Class_Of("", false, Shifted_Awkward(4), Shifted_Awkward(5), 1e-300));
  Qv_Matrix matrix(Qv_FEATURE_COUNT, Qv_FEATURE_COUNT);
  for (int i = 0; i < Qv_FEATURE_COUNT; ++i) {
    // Dividing by 1 + i only shrinks magnitudes, so even the largest double stays finite and can
    // be saved. The matrix is not symmetric: [0][1] is 1/3 while [1][0] comes from 5e-324, so
    // swapped rows and columns would be noticed.
    for (int j = 0; j < Qv_FEATURE_COUNT; ++j) matrix[i][j] = Awkward[(i * 3 + j) % Qv_FEATURE_COUNT] / (1 + i);
  }
  return Qv_Gesture_Classifier::Build(std::move(classes), std::move(matrix));
}

// Comparing bytes tells -0.0 from 0.0, which == would call equal.
bool Same_Bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// A failed ASSERT here leaves only this helper; the calling test goes on with its next check.
void Expect_Same_Vector(const Qv_Vector& a, const Qv_Vector& b) {
  ASSERT_EQ(a.Length(), b.Length());
  for (int i = 0; i < a.Length(); ++i) EXPECT_TRUE(Same_Bits(a[i], b[i])) << i << ": " << a[i] << " " << b[i];
}

// Both classifiers must hold data, because the pointers are dereferenced at once; the tests assert
// an empty read message before calling this. The class count is asserted first so that the loop
// does not index past the shorter list.
void Expect_Same_Classifier(const Qv_Gesture_Classifier& a, const Qv_Gesture_Classifier& b) {
  const Qv_Gesture_Classifier_Data& x = *a.Get_Data();
  const Qv_Gesture_Classifier_Data& y = *b.Get_Data();
  ASSERT_EQ(x.Class_Count(), y.Class_Count());
  EXPECT_EQ(x.Trained(), y.Trained());
  for (int i = 0; i < x.Class_Count(); ++i) {
    const Qv_Gesture_Class& p = x.Classes()[static_cast<size_t>(i)];
    const Qv_Gesture_Class& q = y.Classes()[static_cast<size_t>(i)];
    EXPECT_EQ(p.name, q.name);
    EXPECT_EQ(p.dot, q.dot);
    Expect_Same_Vector(p.mean, q.mean);
    Expect_Same_Vector(p.weights, q.weights);
    EXPECT_TRUE(Same_Bits(p.constant, q.constant));
  }
  for (int i = 0; i < Qv_FEATURE_COUNT; ++i) {
    for (int j = 0; j < Qv_FEATURE_COUNT; ++j) EXPECT_TRUE(Same_Bits(x.Matrix()[i][j], y.Matrix()[i][j]));
  }
}

// When writing fails, the message is reported as a test failure and an empty text is returned, so
// the caller can continue without reading an empty optional.
std::string Text_Of(const Qv_Gesture_Classifier& classifier) {
  std::string message;
  const std::optional<std::string> text = Qv_Gesture_Classifier_Text(classifier, message);
  EXPECT_TRUE(text) << message;
  return text.value_or("");
}

TEST(Classifier_File, EveryNumberNameAndFlagReadsBackExactly) {
  const Qv_Gesture_Classifier original = Awkward_Classifier();
  const std::string text = Text_Of(original);
  const Qv_Gesture_Classifier_Read read = Qv_Read_Gesture_Classifier(text);
  ASSERT_EQ(read.message, "");
  Expect_Same_Classifier(original, read.classifier);
  // Writing the classifier that was read must give the same text again, so a load followed by a
  // save does not alter a file.
  EXPECT_EQ(Text_Of(read.classifier), text);
}

TEST(Classifier_File, TheWrittenLayout) {
  std::vector<Qv_Gesture_Class> classes;
  Qv_Vector mean = Qv_Zero_Vector(Qv_FEATURE_COUNT);
  mean[0] = 0.1;
  // Index 10 is the last of the eleven features, so the expected mean line shows both ends of the
  // vector in order.
  mean[10] = -2;
  classes.push_back(Class_Of("tap", true, std::move(mean), Qv_Zero_Vector(Qv_FEATURE_COUNT), -1e300));
  const std::string text = Text_Of(
      Qv_Gesture_Classifier::Build(std::move(classes), Qv_Matrix::Identity(Qv_FEATURE_COUNT), Qv_Classifier_State::Untrained));
  // Pins the text byte for byte: numbers in short form (0.1, -2, -1e+300), zeros as a plain 0,
  // flags as 0 or 1, single blanks between numbers and a line feed after the last matrix row. A
  // changed writer fails here even if its own reader still accepts the result.
  std::string expected =
      "Quarvel Gesture Classifier 1.1\n"
      "trained 0\n"
      "classes 1\n"
      "class \"tap\"\n"
      "dot 1\n"
      "mean 0.1 0 0 0 0 0 0 0 0 0 -2\n"
      "weights 0 0 0 0 0 0 0 0 0 0 0\n"
      "constant -1e+300\n"
      "matrix\n";
  for (int i = 0; i < Qv_FEATURE_COUNT; ++i) {
    for (int j = 0; j < Qv_FEATURE_COUNT; ++j) expected += std::string(j > 0 ? " " : "") + (i == j ? "1" : "0");
    expected += "\n";
  }
  EXPECT_EQ(text, expected);
}

// Zeros(3) gives "0 0 0", with no blank at either end; Zeros(0) gives an empty text.
std::string Zeros(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += i > 0 ? " 0" : "0";
  return text;
}

std::string Matrix_Lines() {
  std::string text = "matrix\n";
  for (int i = 0; i < Qv_FEATURE_COUNT; ++i) text += Zeros(Qv_FEATURE_COUNT) + "\n";
  return text;
}

std::string Class_Lines(const std::string& name_line, bool dot_line = true) {
  return name_line + "\n" + (dot_line ? "dot 1\n" : "") + "mean " + Zeros(11) + "\nweights " + Zeros(11) +
         "\nconstant 2.5\n";
}

// In version 1.0 the mean follows the class name directly, so the reader has to choose the layout
// from the first line. Both classes are checked because an error in skipping the dot line would
// shift everything after the first one.
TEST(Classifier_File, VersionOneZeroHasNoDotClasses) {
  const std::string text = "Quarvel Gesture Classifier 1.0\ntrained 1\nclasses 2\n" + Class_Lines("class \"a\"", false) +
                           Class_Lines("class \"b\"", false) + Matrix_Lines();
  const Qv_Gesture_Classifier_Read read = Qv_Read_Gesture_Classifier(text);
  ASSERT_EQ(read.message, "");
  ASSERT_EQ(read.classifier.Get_Data()->Class_Count(), 2);
  EXPECT_FALSE(read.classifier.Get_Data()->Classes()[0].dot);
  EXPECT_FALSE(read.classifier.Get_Data()->Classes()[1].dot);
  EXPECT_EQ(read.classifier.Get_Data()->Classes()[1].name, "b");
  EXPECT_TRUE(read.classifier.Get_Data()->Trained());
}

TEST(Classifier_File, CarriageReturnsBlanksAndTrailingBlankLinesAreAccepted) {
  std::string text = "Quarvel Gesture Classifier 1.1\ntrained 1\nclasses 1\n" + Class_Lines("class \"a\"") +
                     Matrix_Lines() + "\n  \n";
  std::string crlf;
  // Puts a carriage return before each line feed, so the same content is read once with each kind
  // of line end.
  for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  for (const std::string& variant : {text, crlf}) {
    const Qv_Gesture_Classifier_Read read = Qv_Read_Gesture_Classifier(variant);
    ASSERT_EQ(read.message, "");
    EXPECT_TRUE(read.classifier.Get_Data()->Classes()[0].dot);
    EXPECT_EQ(read.classifier.Get_Data()->Classes()[0].constant, 2.5);
  }
  const std::string spaced = "Quarvel Gesture Classifier 1.1\ntrained 1\nclasses 0\nmatrix\n" +
                             std::string(Qv_FEATURE_COUNT, ' ') + "\t1  2 3 4 5 6 7 8 9 10 11  \n";
  // The row with blanks around its numbers is read; the file then ends.
  EXPECT_NE(Qv_Read_Gesture_Classifier(spaced).message.find("line 6: the file ends inside the matrix"),
            std::string::npos);
}

TEST(Classifier_File, TheFuzzSeedsAreGoodFiles) {
  int seeds = 0;
  for (const auto& entry : std::filesystem::directory_iterator(Qv_Toolkit_Path("gestures/fuzz/seeds"))) {
    const Qv_Gesture_Classifier_Read read = Qv_Load_Gesture_Classifier(entry.path().c_str());
    EXPECT_EQ(read.message, "") << entry.path();
    ++seeds;
  }
  // Without a minimum, a directory with no seeds would let the loop run zero times and the test
  // pass.
  EXPECT_GE(seeds, 3);
}

// One broken text with the part of the message it must produce. The text is a std::string rather
// than a char pointer because one row holds a zero byte.
struct Broken_File {
  const char* name;
  std::string text;
  const char* message;
};

const std::string Head = "Quarvel Gesture Classifier 1.1\ntrained 1\nclasses 1\n";

std::vector<Broken_File> Broken_Files() {
  const std::string good_class = Class_Lines("class \"a\"");
  return {
      {"Empty", "", "line 1: the file is empty"},
      {"UnknownVersion", "Quarvel Gesture Classifier 2.0\n",
       "line 1: not a gesture classifier file: the first line must be \"Quarvel Gesture Classifier 1.1\" or "
       "\"Quarvel Gesture Classifier 1.0\""},
      {"OtherFormat", "\x89PNG\r\n", "line 1: not a gesture classifier file"},
      {"NoTrainedLine", "Quarvel Gesture Classifier 1.1\nclasses 1\n", "line 2: \"trained\" was expected"},
      {"TrainedTwo", "Quarvel Gesture Classifier 1.1\ntrained 2\n",
       "line 2: \"trained\" must be followed by a whole number from 0 to 1"},
      {"NegativeClassCount", "Quarvel Gesture Classifier 1.1\ntrained 1\nclasses -1\n",
       "line 3: \"classes\" must be followed by a whole number from 0 to 10000"},
      {"HugeClassCount", "Quarvel Gesture Classifier 1.1\ntrained 1\nclasses 99999999999999999999\n",
       "line 3: \"classes\" must be followed by a whole number from 0 to 10000"},
      {"ClassCountWithText", "Quarvel Gesture Classifier 1.1\ntrained 1\nclasses 1x\n",
       "line 3: \"classes\" must be followed by a whole number"},
      {"EndsBeforeTheClasses", Head, "line 4: the file ends where \"class\" was expected"},
      {"MoreClassesThanGiven", "Quarvel Gesture Classifier 1.1\ntrained 1\nclasses 2\n" + good_class + Matrix_Lines(),
       "line 9: \"class\" was expected"},
      {"NameWithoutQuotes", Head + Class_Lines("class a"), "line 4: the class name must begin with a double quote"},
      {"NameWithoutClosingQuote", Head + Class_Lines("class \"a"), "line 4: the class name has no closing double quote"},
      {"NameEndingInABackslash", Head + Class_Lines("class \"a\\"), "line 4: the class name has no closing double quote"},
      {"NameWithUnknownEscape", Head + Class_Lines("class \"a\\t\""), "line 4: unknown escape \"\\t\" in the class name"},
      {"NameWithTextAfterIt", Head + Class_Lines("class \"a\" b"), "line 4: unexpected text after the class name"},
      {"NameWithAZeroByte", Head + Class_Lines(std::string("class \"a\0b\"", 11)), "line 4: the class name holds a zero byte"},
      {"DotLineMissing", Head + Class_Lines("class \"a\"", false), "line 5: \"dot\" was expected"},
      {"ShortMean", Head + "class \"a\"\ndot 0\nmean " + Zeros(10) + "\n", "line 6: the mean has 10 numbers, not 11"},
      {"LongWeights", Head + "class \"a\"\ndot 0\nmean " + Zeros(11) + "\nweights " + Zeros(12) + "\n",
       "line 7: the weights has more than 11 numbers"},
      {"WordForANumber", Head + "class \"a\"\ndot 0\nmean " + Zeros(10) + " x\n", "line 6: \"x\" is not a number"},
      {"NumberWithTrailingText", Head + "class \"a\"\ndot 0\nmean " + Zeros(10) + " 1.5.5\n",
       "line 6: \"1.5.5\" is not a number"},
      {"PlusSignedNumber", Head + "class \"a\"\ndot 0\nmean " + Zeros(10) + " +1\n", "line 6: \"+1\" is not a number"},
      {"NotANumber", Head + "class \"a\"\ndot 0\nmean " + Zeros(10) + " nan\n", "line 6: the number \"nan\" is not finite"},
      {"Infinity", Head + "class \"a\"\ndot 0\nmean " + Zeros(10) + " -inf\n", "line 6: the number \"-inf\" is not finite"},
      {"NumberOutOfRange", Head + "class \"a\"\ndot 0\nmean " + Zeros(10) + " 1e999\n",
       "line 6: the number \"1e999\" is out of range"},
      {"ConstantMissing", Head + "class \"a\"\ndot 0\nmean " + Zeros(11) + "\nweights " + Zeros(11) + "\n",
       "line 8: the file ends where \"constant\" was expected"},
      {"TwoConstants", Head + "class \"a\"\ndot 0\nmean " + Zeros(11) + "\nweights " + Zeros(11) + "\nconstant 1 2\n",
       "line 8: the constant has more than 1 numbers"},
      {"MatrixWithText", Head + good_class + "matrix 11\n", "line 9: unexpected text after \"matrix\""},
      {"MatrixCutShort", Head + good_class + "matrix\n" + Zeros(11) + "\n", "line 11: the file ends inside the matrix"},
      {"MatrixRowShort", Head + good_class + "matrix\n" + Zeros(9) + "\n", "line 10: the matrix row has 9 numbers, not 11"},
      {"TextAfterTheMatrix", Head + good_class + Matrix_Lines() + "\nmore\n", "line 22: unexpected text after the matrix"},
  };
}

// Googletest finds this overload through the namespace of Broken_File and prints the row's name in
// failure output instead of the bytes of the struct.
void PrintTo(const Broken_File& file, std::ostream* stream) { *stream << file.name; }

class Broken_Classifier_File : public testing::TestWithParam<Broken_File> {};

TEST_P(Broken_Classifier_File, GivesNoClassifierAndSaysWhy) {
  const Broken_File& file = GetParam();
  const Qv_Gesture_Classifier_Read read = Qv_Read_Gesture_Classifier(file.text);
  // A broken file must yield no data at all, not the part read before the error.
  EXPECT_EQ(read.classifier.Get_Data(), nullptr);
  // rfind with position 0 can match only at the start, so this checks the prefix; the next check
  // looks for the row's text anywhere, which lets rows give just part of a long message.
  EXPECT_EQ(read.message.rfind("Gesture classifier: ", 0), 0u) << read.message;
  EXPECT_NE(read.message.find(file.message), std::string::npos) << read.message;
}

INSTANTIATE_TEST_SUITE_P(Files, Broken_Classifier_File, testing::ValuesIn(Broken_Files()),
                         quarvel_tests::Row_Name());

class Classifier_File_On_Disk : public testing::Test {
 protected:
  void SetUp() override {
    // The running test's name is part of the directory, so the tests of this fixture do not touch
    // each other's files even when they run at the same time.
    directory_ = std::filesystem::temp_directory_path() /
                 ("quarvel_classifier_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what an interrupted earlier run may have left, since TearDown did not get to run
    // then.
    std::filesystem::remove_all(directory_);
    std::filesystem::create_directories(directory_);
  }
  void TearDown() override { std::filesystem::remove_all(directory_); }

  std::string Path(const char* name) const { return (directory_ / name).string(); }

  std::filesystem::path directory_;
};

TEST_F(Classifier_File_On_Disk, SavedFilesLoadBack) {
  const Qv_Gesture_Classifier original = Awkward_Classifier();
  const std::string path = Path("gestures.txt");
  ASSERT_EQ(Qv_Save_Gesture_Classifier(original, path.c_str()), "");
  const Qv_Gesture_Classifier_Read read = Qv_Load_Gesture_Classifier(path.c_str());
  ASSERT_EQ(read.message, "");
  Expect_Same_Classifier(original, read.classifier);
  // Saving goes through a file with ".new" added to the name; after a successful save that file
  // must be gone.
  EXPECT_FALSE(std::filesystem::exists(path + ".new"));
}

// Saves a good classifier with the constant 1, then tries two saves to the same path that must be
// refused: one with a NaN constant and one with the empty classifier. Reading back the constant 1
// shows that neither refusal replaced or cut short the earlier file.
TEST_F(Classifier_File_On_Disk, AFailedSaveLeavesTheEarlierFile) {
  const std::string path = Path("gestures.txt");
  ASSERT_EQ(Qv_Save_Gesture_Classifier(Constant_Classifier({{"a", false, 1}}), path.c_str()), "");
  std::vector<Qv_Gesture_Class> classes;
  classes.push_back(Class_Of("a", false, Qv_Zero_Vector(11), Qv_Zero_Vector(11), std::nan("")));
  const Qv_Gesture_Classifier not_finite =
      Qv_Gesture_Classifier::Build(std::move(classes), Qv_Matrix::Identity(Qv_FEATURE_COUNT));
  EXPECT_EQ(Qv_Save_Gesture_Classifier(not_finite, path.c_str()),
            "Gesture classifier: a number of the classifier is not finite, so it cannot be saved");
  EXPECT_EQ(Qv_Save_Gesture_Classifier(Qv_Gesture_Classifier(), path.c_str()),
            "Gesture classifier: the empty classifier has nothing to save");
  const Qv_Gesture_Classifier_Read read = Qv_Load_Gesture_Classifier(path.c_str());
  ASSERT_EQ(read.message, "");
  EXPECT_EQ(read.classifier.Get_Data()->Classes()[0].constant, 1.0);

  // The parent directory does not exist, so creating the file fails; the message names the ".new"
  // path because that is the file being created.
  const std::string nowhere = Path("missing/gestures.txt");
  EXPECT_EQ(Qv_Save_Gesture_Classifier(read.classifier, nowhere.c_str()),
            "Gesture classifier: cannot create file \"" + nowhere + ".new\"");
}

TEST_F(Classifier_File_On_Disk, MissingAndOversizedFilesAreRefused) {
  const std::string missing = Path("none.txt");
  EXPECT_EQ(Qv_Load_Gesture_Classifier(missing.c_str()).message,
            "Gesture classifier: cannot open file \"" + missing + "\"");
  // Opening a directory as if it were a file must also end without a classifier; the wording of
  // the message is left open here.
  EXPECT_EQ(Qv_Load_Gesture_Classifier(directory_.c_str()).classifier.Get_Data(), nullptr);

  const std::string big = Path("big.txt");
  {
    std::ofstream file(big, std::ios::binary);
    // Seeking to the limit and putting one byte makes the file exactly one byte too large without
    // writing the content before it.
    file.seekp(static_cast<std::streamoff>(Qv_Classifier_File_Byte_Limit));
    file.put('\n');
  }
  EXPECT_EQ(Qv_Load_Gesture_Classifier(big.c_str()).message,
            "Gesture classifier: file is larger than the limit of " + std::to_string(Qv_Classifier_File_Byte_Limit) +
                " bytes");
}

}  // namespace
