/*
 * Pins down the text that values are saved as and what loading makes of that text, good or bad.
 * Values become text through the fixture's Saved and Saved_All and come back through Loaded, or
 * through context.Load when a test needs several records from one stream. Records live in the
 * shared context between loads, so tests that drive the context themselves clear them first. Good
 * text is judged mostly by saving the loaded value again, bad text by a failed stream and a result
 * that is the no value.
 */
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "values_objects/lists/point_list.h"
#include "values_objects/lists/value_list.h"
#include "values_objects/tests/load_save_test_support.h"
#include "values_objects/values/value.h"

namespace load_save_tests {
namespace {

using Value_Bodies = Load_Save_Test;

// Without pairs nothing is added, and the value is then saved as "N" instead of a D record with a
// count of 0.
Qv_Value Points(std::vector<std::pair<float, float>> points) {
  Qv_Point_List list;
  for (const auto& [x, y] : points) list.Add(x, y);
  return list;
}

TEST_F(Value_Bodies, EachBodyIsWrittenExactly) {
  Qv_Value_List with_none;
  with_none.Add(Qv_No_Value);
  // A record is D with its number, the type word, then the body. A string body starts with its
  // length, so in "a b\nc" the count of 5 tells the inner line end from the end of the body.
  const struct {
    const char* name;
    Qv_Value value;
    const char* text;
  } cases[] = {
      {"none", Qv_No_Value, "D0\nQv_NONE\n\n"},
      {"int", Qv_Value(-42), "D0\nQv_INT\n-42\n"},
      {"long", Qv_Value(123456L), "D0\nQv_LONG\n123456\n"},
      {"bool", Qv_Value(false), "D0\nQv_BOOL\nfalse\n"},
      {"float", Qv_Value(2.5f), "D0\nQv_FLOAT\n2.5\n"},
      {"double rounded to six digits", Qv_Value(3.14159265), "D0\nQv_DOUBLE\n3.14159\n"},
      {"char", Qv_Value('q'), "D0\nQv_CHAR\nq\n"},
      {"string with a line end and a blank", Qv_Value("a b\nc"), "D0\nQv_STRING\n5\na b\nc\n"},
      {"null string", Qv_Value(static_cast<const char*>(nullptr)), "D0\nQv_STRING\n0\n\n"},
      {"list holding the no value", with_none, "D0\nQv_VALUE_LIST\n1\nD1\nQv_NONE\n\n"},
      {"point list", Points({{1.5f, -2}, {3, 4.25f}}), "D0\nQv_POINT_LIST\n2\n1.5 -2\n3 4.25\n"},
      {"empty point list", Points({}), "N\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(Saved(c.value), c.text) << c.name;
}

// Several cases have bodies that look like layout: blanks, a tab, line ends, and the letter D,
// which also starts a record. A reader that skips white space too eagerly would lose them.
TEST_F(Value_Bodies, EveryValueReadsBackAsWritten) {
  Qv_Value_List nested;
  nested.Add(Qv_No_Value);
  nested.Add(' ');
  nested.Add(Qv_Value(Points({{0.5f, 7}})));
  Qv_Value_List outer;
  outer.Add(Qv_Value(nested));
  outer.Add("end");
  // The smallest int is written as a subtraction because 2147483648 does not fit an int. The
  // floating cases have few enough digits to survive the rounding to six.
  const struct {
    const char* name;
    Qv_Value value;
  } cases[] = {
      {"none", Qv_No_Value},
      {"int", Qv_Value(-2147483647 - 1)},
      {"long", Qv_Value(-7L)},
      {"true", Qv_Value(true)},
      {"false", Qv_Value(false)},
      {"float", Qv_Value(-0.125f)},
      {"double", Qv_Value(1e300)},
      {"blank", Qv_Value(' ')},
      {"tab", Qv_Value('\t')},
      {"line end", Qv_Value('\n')},
      {"letter D", Qv_Value('D')},
      {"string with blanks and line ends", Qv_Value(" two\n\nlines \n")},
      {"empty string", Qv_Value("")},
      {"nested lists with a no-value item", outer},
  };
  for (const auto& c : cases) {
    // A second record after the first shows that the body left the stream
    // where the next record starts.
    const std::string text = Saved_All({c.value, Qv_Value(99)});
    // The cases share one context, and a record number already taken makes a load fail, so the
    // records of the case before must go.
    context.Clear_Records();
    std::istringstream stream(text);
    const Qv_Value loaded = context.Load(stream);
    EXPECT_FALSE(stream.fail()) << c.name;
    EXPECT_EQ(loaded.Type(), c.value.Type()) << c.name;
    EXPECT_TRUE(context.Load(stream) == Qv_Value(99)) << c.name;
    // Point lists compare by identity, so the contents are compared by
    // writing the loaded value again.
    EXPECT_EQ(Saved_All({loaded, Qv_Value(99)}), text) << c.name;
  }
}

TEST_F(Value_Bodies, PointListsReadBackTheirPoints) {
  const Qv_Value saved = Points({{1.5f, -2}, {1e-3f, 4.25f}});
  Qv_Point_List loaded(Loaded(Saved(saved)));
  ASSERT_EQ(loaded.Length(), 2);
  std::vector<std::pair<float, float>> points;
  for (loaded.Move_First(); !loaded.No_Current_Item(); loaded.Move_Next()) {
    float x = 0;
    float y = 0;
    loaded.Get(x, y);
    points.emplace_back(x, y);
  }
  EXPECT_EQ(points, (std::vector<std::pair<float, float>>{{1.5f, -2}, {1e-3f, 4.25f}}));

  // Starts as true, so that the check passes only if Loaded has cleared it.
  bool failed = true;
  // Saving never gives this form for a list without points, but a count of 0 is still accepted.
  // The value keeps the point list's type and has a null payload.
  const Qv_Value empty = Loaded("D0\nQv_POINT_LIST\n0\n", &failed);
  EXPECT_FALSE(failed);
  EXPECT_EQ(empty.Type(), Qv_COUNTED_WRAPPER);
  EXPECT_EQ(empty.Payload(), 0u);
}

TEST_F(Value_Bodies, FloatingNumbersAreRoundedToSixDigitsAndInfinitiesReadBack) {
  // The text holds 3.14159, so the digits after that are gone for good and the loaded double
  // equals the shorter number.
  EXPECT_TRUE(Loaded(Saved(Qv_Value(3.14159265))) == Qv_Value(3.14159));
  const float infinity = std::numeric_limits<float>::infinity();
  EXPECT_EQ(Saved(Qv_Value(-infinity)), "D0\nQv_FLOAT\n-inf\n");
  EXPECT_TRUE(Loaded("D0\nQv_FLOAT\n-inf\n") == Qv_Value(-infinity));
}

TEST_F(Value_Bodies, FilesWithCarriageReturnLineEndsLoadLikeOthers) {
  Qv_Value_List list;
  // In the converted text this string takes four characters, a, carriage return, line end and b,
  // while its length line still says 3. The loader has to count the pair as one character.
  list.Add("a\nb");
  list.Add('\n');
  list.Add(Qv_No_Value);
  list.Add(Qv_Value(Points({{1, 2}})));
  list.Add(false);
  const std::string text = Saved(list);
  std::string crlf;
  for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);

  bool failed = true;
  const Qv_Value loaded = Loaded(crlf, &failed);
  EXPECT_FALSE(failed);
  // Saving again gives plain line ends, so equal text shows that no carriage return stayed in a
  // string or character.
  EXPECT_EQ(Saved(loaded), text);
  // Only a carriage return before a line end is taken with it: a string
  // holding one of its own in a file with plain line ends keeps it.
  EXPECT_TRUE(Loaded(Saved(Qv_Value("x\r\ny"))) == Qv_Value("x\r\ny"));
}

// Every malformed record loads as the no value with the stream failed, and
// takes nothing into the records of the file.
TEST_F(Value_Bodies, MalformedRecordsFailCleanly) {
  const std::string long_word(100, 'W');
  // Some rows fail by a narrow margin: 2147483648 is one above the largest int, and in the list
  // holding itself R0 is fine, since list 0 is already known while its items are read, but R9 was
  // never read.
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"empty input", ""},
      {"unknown record letter", "X0\n"},
      {"unknown type word", "D0\nQv_NOTHING\n5\n"},
      {"reference to a record never read", "R7\n"},
      {"reference without a number", "Rx\n"},
      {"unregistered name", "PQv_Nobody\n"},
      {"over-long type word", "D0\n" + long_word + "\n5\n"},
      {"over-long name", "P" + long_word + "\n"},
      {"over-long boolean word", "D0\nQv_BOOL\ntruetruetrue\n"},
      {"record number used twice", "D0\nQv_VALUE_LIST\n1\nD0\nQv_INT\n1\n"},
      {"record number out of range", "D99999999999\nQv_INT\n5\n"},
      {"unreadable int", "D0\nQv_INT\nfive\n"},
      {"int out of range", "D0\nQv_INT\n2147483648\n"},
      {"unreadable float", "D0\nQv_FLOAT\n1.5.5\n"},
      {"float out of range", "D0\nQv_FLOAT\n1e999\n"},
      {"negative string length", "D0\nQv_STRING\n-1\n\n"},
      {"string length past the end", "D0\nQv_STRING\n2000000000\nab\n"},
      {"negative list count", "D0\nQv_VALUE_LIST\n-3\n"},
      {"list count past the end", "D0\nQv_VALUE_LIST\n2147483647\nD1\nQv_INT\n1\n"},
      {"list item that fails", "D0\nQv_VALUE_LIST\n2\nD1\nQv_INT\n1\nD2\nQv_INT\nx\n"},
      {"list holding itself, then failing", "D0\nQv_VALUE_LIST\n2\nR0\nR9\n"},
      {"negative point count", "D0\nQv_POINT_LIST\n-1\n"},
      {"point count past the end", "D0\nQv_POINT_LIST\n1000000000\n1 2\n"},
      {"point without its y", "D0\nQv_POINT_LIST\n1\n1\n"},
  };
  for (const auto& c : cases) {
    bool failed = false;
    const Qv_Value loaded = Loaded(c.text, &failed);
    EXPECT_TRUE(failed) << c.name;
    EXPECT_EQ(loaded.Type(), Qv_NO_VALUE_ID) << c.name;
    // Items read well before the failure must go too, such as D1 in the list whose second item is
    // unreadable.
    EXPECT_EQ(context.Get_Data()->loaded_records.Entry_Count(), 0u) << c.name;
  }
}

TEST_F(Value_Bodies, TruncatedRecordsFail) {
  Qv_Value_List list;
  list.Add("text\n");
  list.Add(Qv_Value(Points({{1, 2}})));
  list.Add('c');
  list.Add(Qv_No_Value);
  list.Add(2.5);
  const std::string text = Saved(list);
  // Tries every cut from no text at all to all but the last line end. Even that last cut must
  // fail, since without the line end 2.5 might be the start of a longer number.
  for (std::size_t length = 0; length < text.size(); ++length) {
    bool failed = false;
    const Qv_Value loaded = Loaded(text.substr(0, length), &failed);
    EXPECT_TRUE(failed) << "cut after " << length << " characters";
    EXPECT_FALSE(loaded.Has_Value()) << "cut after " << length << " characters";
  }
  // The whole text loads, so the failures above come from the cuts alone.
  EXPECT_EQ(Saved(Loaded(text)), text);
}

TEST_F(Value_Bodies, AFailedRecordKeepsTheRecordsLoadedBefore) {
  // The second record takes number 0 again and also ends in an unreadable int. Its failure must
  // not remove or replace the first list under that number.
  std::istringstream stream("D0\nQv_VALUE_LIST\n1\nD1\nQv_INT\n1\nD0\nQv_VALUE_LIST\n1\nD2\nQv_INT\nbad\n");
  context.Clear_Records();
  const Qv_Value first = context.Load(stream);
  ASSERT_TRUE(Qv_Value_List::Is_List(first));
  EXPECT_FALSE(context.Load(stream).Has_Value());
  EXPECT_TRUE(stream.fail());
  // A new stream is needed because the first one has failed. R0 is looked up in the context, and
  // equal counted data means the very same list, not an equal copy.
  std::istringstream reference("R0\n");
  EXPECT_EQ(context.Load(reference).Counted_Data(), first.Counted_Data());
}

TEST_F(Value_Bodies, NestingDeeperThanTheLimitFails) {
  std::string deep;
  for (int i = 0; i <= Qv_Load_Save_Context::Max_Load_Depth; ++i) deep += "D1\nQv_VALUE_LIST\n1\n";
  deep += "D2\nQv_INT\n1\n";
  bool failed = false;
  EXPECT_FALSE(Loaded(deep, &failed).Has_Value());
  EXPECT_TRUE(failed);
}

}  // namespace
}  // namespace load_save_tests
