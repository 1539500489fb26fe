// The edit operations on text objects, driven through the default edit
// translation table: strings, cursors and pending delete after each, double
// byte text, escape designations, the cursor from a point and the clipboard.
#include "interactors/text/text_edit_operations.h"

#include <string>

#include <gtest/gtest.h>

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/text/text_objects.h"
#include "graphics/window/window_update.h"
#include "windows_layer/testing/windows_test.h"
#include "interactors/text/edit_translation_table.h"
#include "interactors/text/text_encoding.h"
#include "tests/support/row_names.h"
#include "windows_layer/drawonable/drawonable.h"
#include "windows_layer/styles/font.h"

namespace {

using quarvel_tests::PrintTo;

std::string Text_Of(const Qv_Object& text) { return Qv_String(text.Get(TEXT)).Text(); }
int Cursor_Of(const Qv_Object& text) { return static_cast<int>(text.Get(CURSOR_INDEX)); }
bool Pending_Of(const Qv_Object& text) { return static_cast<bool>(text.Get(PENDING_DELETE)); }

// Runs the operation the default table binds to the key name.
void Press_Key(const Qv_Object& text, const char* key) {
  // Built at the first key and shared by the later ones.
  static const Qv_Edit_Translation_Table table = Qv_Edit_Translation_Table::Default_Table();
  const Qv_Edit_Operation operation = table.Lookup(Qv_Input_Char(key));
  // A failed ASSERT returns from this helper alone, so after an unbound key the calling test goes
  // on with its text unchanged.
  ASSERT_NE(operation, nullptr) << key;
  operation(text);
}

// A string with its cursor and pending delete, the key to press, and the string and cursor
// expected afterwards. A cursor of -1 means that the text has none.
struct Key_Case {
  const char* name;
  const char* before;
  int cursor;
  bool pending;
  const char* key;
  const char* after;
  int cursor_after;
};

class Bound_Operation : public ::testing::TestWithParam<Key_Case> {
 protected:
  void TearDown() override { text_.Destroy(); }
  // This text is in no window, so the operations in the table have to work without a drawonable.
  Qv_Object text_ = Qv_Text.Create();
};

TEST_P(Bound_Operation, ChangesStringAndCursorAndEndsPendingDelete) {
  const Key_Case& c = GetParam();
  text_.Set(TEXT, c.before).Set(CURSOR_INDEX, c.cursor);
  if (c.pending) Qv_Text_Set_Pending_Delete(text_, true);
  // Turning on pending delete moves the cursor to 0, so the row's cursor is stored again. It goes
  // straight into the slot because Qv_Text_Set_Cursor_Index refuses values such as -1 and, when it
  // accepts one, ends the pending delete.
  text_.Set(CURSOR_INDEX, c.cursor);
  Press_Key(text_, c.key);
  EXPECT_EQ(Text_Of(text_), c.after);
  EXPECT_EQ(Cursor_Of(text_), c.cursor_after);
  EXPECT_FALSE(Pending_Of(text_));
  // INVERT shows the selection, so it has to go when pending delete ends.
  EXPECT_FALSE(static_cast<bool>(text_.Get(INVERT)));
}

// Word back passes the spaces before the cursor and then the word: from 5 in "foo  " nothing is
// left, and from 6 in "foo barn" it takes bytes 4 and 5, leaving "foo rn". With a pending delete,
// the deleting keys clear the whole string. In the escape rows the designation is bytes 0 to 2 and
// the next escape begins at 5, where right and end of line stop, while start of line still goes to
// 0. For "abc", a cursor at 7 or -1 makes deletion do nothing.
const Key_Case key_cases[] = {
    {"KillCutsAtTheCursor", "abc", 2, false, "CONTROL_k", "ab", 2},
    {"KillAtTheEndKeepsAll", "abc", 3, false, "CONTROL_k", "abc", 3},
    {"DeleteForwardKeepsTheCursor", "abc", 2, false, "CONTROL_d", "ab", 2},
    {"DeleteForwardAtTheEndDoesNothing", "abc", 3, false, "CONTROL_d", "abc", 3},
    {"BackspaceRemovesTheByteBefore", "abc", 2, false, "BACKSPACE", "ac", 1},
    {"DeleteKeyAlsoDeletesBackwards", "abc", 2, false, "DELETE", "ac", 1},
    {"ControlHAlsoDeletesBackwards", "abc", 2, false, "CONTROL_h", "ac", 1},
    {"BackspaceAtTheStartDoesNothing", "abc", 0, false, "BACKSPACE", "abc", 0},
    {"RightMovesOn", "abc", 1, false, "RIGHT_ARROW", "abc", 2},
    {"ControlFMovesOn", "abc", 1, false, "CONTROL_f", "abc", 2},
    {"RightStopsAtTheEnd", "abc", 3, false, "RIGHT_ARROW", "abc", 3},
    {"LeftMovesBack", "abc", 2, false, "LEFT_ARROW", "abc", 1},
    {"ControlBMovesBack", "abc", 2, false, "CONTROL_b", "abc", 1},
    {"LeftStopsAtTheStart", "abc", 0, false, "LEFT_ARROW", "abc", 0},
    {"StartOfLine", "abc", 2, false, "CONTROL_a", "abc", 0},
    {"EndOfLine", "abc", 1, false, "CONTROL_e", "abc", 3},
    {"WordBackRemovesTheWord", "foo  bar", 8, false, "CONTROL_w", "foo  ", 5},
    {"WordBackPassesSpacesFirst", "foo  ", 5, false, "CONTROL_w", "", 0},
    {"WordBackInsideAWord", "foo barn", 6, false, "CONTROL_BACKSPACE", "foo rn", 4},
    {"ControlDeleteIsWordBack", "ab cd", 5, false, "CONTROL_DELETE", "ab ", 3},
    {"DeleteAll", "abc", 2, false, "CONTROL_u", "", 0},
    {"EmptyRight", "", 0, false, "RIGHT_ARROW", "", 0},
    {"EmptyLeft", "", 0, false, "LEFT_ARROW", "", 0},
    {"EmptyBackspace", "", 0, false, "BACKSPACE", "", 0},
    {"EmptyDeleteForward", "", 0, false, "CONTROL_d", "", 0},
    {"EmptyWordBack", "", 0, false, "CONTROL_w", "", 0},
    {"PendingRightGoesToTheEnd", "abc", 0, true, "RIGHT_ARROW", "abc", 3},
    {"PendingLeftStaysAtTheStart", "abc", 0, true, "LEFT_ARROW", "abc", 0},
    {"PendingBackspaceDeletesAll", "abc", 0, true, "BACKSPACE", "", 0},
    {"PendingDeleteForwardDeletesAll", "abc", 0, true, "CONTROL_d", "", 0},
    {"PendingKillDeletesAll", "abc", 0, true, "CONTROL_k", "", 0},
    {"PendingWordBackDeletesAll", "abc", 0, true, "CONTROL_w", "", 0},
    {"CursorPastTheStringChangesNothing", "abc", 7, false, "BACKSPACE", "abc", 7},
    {"CursorPastTheStringKillsNothing", "abc", 7, false, "CONTROL_k", "abc", 7},
    {"NoCursorDeletesNothing", "abc", -1, false, "CONTROL_d", "abc", -1},
    {"EndStopsBeforeTheNextEscape", "\x1b$Bxy\x1b(Bz", 3, false, "CONTROL_e", "\x1b$Bxy\x1b(Bz", 5},
    {"StartGoesIntoTheDesignation", "\x1b$Bxy", 4, false, "CONTROL_a", "\x1b$Bxy", 0},
    {"RightStopsBeforeTheNextEscape", "\x1b$Bxy\x1b(B", 5, false, "RIGHT_ARROW", "\x1b$Bxy\x1b(B", 5},
};

INSTANTIATE_TEST_SUITE_P(Default_Keys, Bound_Operation, ::testing::ValuesIn(key_cases),
                         quarvel_tests::Row_Name());

class Text_Operations : public ::testing::Test {
 protected:
  void TearDown() override { text_.Destroy(); }
  Qv_Object text_ = Qv_Text.Create();
};

TEST_F(Text_Operations, InsertionGoesInAtTheCursorAndReplacesASelection) {
  text_.Set(TEXT, "ac").Set(CURSOR_INDEX, 1);
  Qv_Text_Insert_Char(text_, 'b', true);
  EXPECT_EQ(Text_Of(text_), "abc");
  EXPECT_EQ(Cursor_Of(text_), 2);
  // The last argument says whether the cursor moves past the new text. With false the d goes in at
  // 2 and the cursor stays in front of it.
  Qv_Text_Insert_Char(text_, 'd', false);
  EXPECT_EQ(Text_Of(text_), "abdc");
  EXPECT_EQ(Cursor_Of(text_), 2);

  // Pending delete selects the whole string and puts the cursor at 0. The next insertion then
  // replaces all of "abdc", which leaves "x" with the cursor at 1.
  Qv_Text_Set_Pending_Delete(text_, true);
  EXPECT_EQ(Cursor_Of(text_), 0);
  EXPECT_TRUE(static_cast<bool>(text_.Get(INVERT)));
  Qv_Text_Insert_Char(text_, 'x', true);
  EXPECT_EQ(Text_Of(text_), "x");
  EXPECT_EQ(Cursor_Of(text_), 1);
  EXPECT_FALSE(Pending_Of(text_));

  // Without a cursor there is no place to insert, so a character and a string are both dropped.
  text_.Set(CURSOR_INDEX, -1);
  Qv_Text_Insert_Char(text_, 'y', true);
  Qv_Text_Insert_String(text_, "yz", true);
  EXPECT_EQ(Text_Of(text_), "x");
}

TEST_F(Text_Operations, AnInsertedStringLosesItsDesignationAndWhatFollowsTheNextEscape) {
  text_.Set(TEXT, "ab").Set(CURSOR_INDEX, 1);
  // Of these nine bytes the first three are the designation, and copying ends at the second
  // escape, so just xy goes in. The cursor moves from 1 to 3.
  Qv_Text_Insert_String(text_, "\x1b$Bxy\x1b(Bz", true);
  EXPECT_EQ(Text_Of(text_), "axyb");
  EXPECT_EQ(Cursor_Of(text_), 3);
  Qv_Text_Insert_String(text_, "\x1b$", true);  // a designation cut short inserts nothing
  Qv_Text_Insert_String(text_, nullptr, true);
  EXPECT_EQ(Text_Of(text_), "axyb");
  Qv_Text_Insert_String(text_, "--", false);
  EXPECT_EQ(Text_Of(text_), "axy--b");
  EXPECT_EQ(Cursor_Of(text_), 3);
}

TEST_F(Text_Operations, TheCursorIndexIsSetOnlyBetweenThePrefixAndTheEnd) {
  text_.Set(TEXT, "\x1b$Bxy\x1b(B").Set(CURSOR_INDEX, 4);
  // The string has three bytes of designation, two of text and three of closing escape, so an
  // index from 3 to 5 is accepted. Here 2 lies inside the designation, 6 inside the closing escape
  // and 9 past the end. A refused index leaves the cursor at 4 and is not moved to the nearest
  // allowed place.
  for (int refused : {-1, 0, 2, 6, 9}) {
    Qv_Text_Set_Cursor_Index(text_, refused);
    EXPECT_EQ(Cursor_Of(text_), 4) << refused;
  }
  // An accepted index also ends a pending delete, so placing the cursor gives up the selection.
  Qv_Text_Set_Pending_Delete(text_, true);
  Qv_Text_Set_Cursor_Index(text_, 3);
  EXPECT_EQ(Cursor_Of(text_), 3);
  EXPECT_FALSE(Pending_Of(text_));
  Qv_Text_Set_Cursor_Index(text_, 5);
  EXPECT_EQ(Cursor_Of(text_), 5);
}

TEST_F(Text_Operations, DoubleByteTextMovesAndDeletesWholeCharacters) {
  const std::string wide = "\x82\xa0";  // one two-byte character
  // Whether a text counts as double byte depends on its font, so the font is set before the keys
  // are pressed.
  text_.Set(FONT, Qv_Font(Qv_Font::JFIXED, false, false, false, Qv_Font::MEDIUM));
  ASSERT_TRUE(Qv_Text_Is_Double_Byte(text_));
  // The character boundaries in these five bytes are 0, 2, 3 and 5. Three steps right pass through
  // 2 and 3 to 5, and one step left gives 3. CONTROL_d then removes both bytes of the last
  // character, and after a step left to 2, BACKSPACE removes bytes 0 and 1.
  text_.Set(TEXT, (wide + "a" + wide).c_str()).Set(CURSOR_INDEX, 0);
  Press_Key(text_, "RIGHT_ARROW");
  EXPECT_EQ(Cursor_Of(text_), 2);
  Press_Key(text_, "RIGHT_ARROW");
  Press_Key(text_, "RIGHT_ARROW");
  EXPECT_EQ(Cursor_Of(text_), 5);
  Press_Key(text_, "LEFT_ARROW");
  EXPECT_EQ(Cursor_Of(text_), 3);
  Press_Key(text_, "CONTROL_d");
  EXPECT_EQ(Text_Of(text_), wide + "a");
  Press_Key(text_, "LEFT_ARROW");
  Press_Key(text_, "BACKSPACE");
  EXPECT_EQ(Text_Of(text_), "a");
  EXPECT_EQ(Cursor_Of(text_), 0);

  // The same bytes in a single-byte font are three characters.
  text_.Set(FONT, Qv_Font(Qv_Font::FIXED, false, false, false, Qv_Font::MEDIUM));
  text_.Set(TEXT, (wide + "a").c_str()).Set(CURSOR_INDEX, 2);
  Press_Key(text_, "BACKSPACE");
  // The literal is in two pieces because the letter a would otherwise be read as one more hex
  // digit of the escape.
  EXPECT_EQ(Text_Of(text_), "\x82" "a");
  EXPECT_EQ(Cursor_Of(text_), 1);
}

TEST(Text_Encoding, TwoByteCharactersStartOnlyWhereTheWalkLands) {
  const char* text = "a\x82\xa0\xe0\x40z";
  // One entry for each of the six bytes and one for the terminating zero at 6. Walking from the
  // start finds a, a pair at 1, a pair at 3 and then z, so the second bytes at 2 and 4 answer
  // false.
  const bool expected[] = {false, true, false, true, false, false, false};
  for (int position = 0; position < 7; ++position) {
    EXPECT_EQ(Qv_Is_Double_Byte_Char_At(text, position), expected[position]) << position;
  }
  EXPECT_FALSE(Qv_Is_Double_Byte_Char_At("\x82\x82\x82", 1));  // a trail byte that looks like a lead
  // The prefix is four bytes long with the parenthesis after the dollar sign and three without it.
  // An escape that lacks the dollar sign is no such prefix and counts as 0.
  EXPECT_EQ(Qv_Escape_Prefix_Length("\x1b$(Dab"), 4);
  EXPECT_EQ(Qv_Escape_Prefix_Length("\x1b$Bab"), 3);
  EXPECT_EQ(Qv_Escape_Prefix_Length("\x1b(Bab"), 0);
  EXPECT_EQ(Qv_Text_End_Index("\x1b$Bab\x1b(B"), 5);
  EXPECT_EQ(Qv_Text_End_Index("\x1b$Bab"), 5);
  EXPECT_EQ(Qv_Text_End_Index("ab\x1b(B"), 5);  // without a designation the whole string counts
  // The end of the range is exclusive: bytes 1, 2 and 3 go and byte 4 stays.
  EXPECT_EQ(Qv_String_Remove_Range("abcdef", 1, 4), "aef");
}

// A text shown in a window, for the cursor from a point and the clipboard.
class Shown_Text : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = Qv_Window.Create("text_window");
    window_.Set(LEFT, 20).Set(TOP, 20).Set(WIDTH, 300).Set(HEIGHT, 80).Set(VISIBLE, true);
    Qv_Screen.Add_Part(window_);
    text_.Set(LEFT, 30).Set(TOP, 10).Set(CURSOR_INDEX, 0);
    text_.Set(FONT, Qv_Font(Qv_Font::FIXED, false, false, false, Qv_Font::LARGE));
    window_.Add_Part(text_);
    // The window gets its drawonable here. Width measures with it, and copy and paste reach the
    // clipboard through it.
    Qv_Update_Display();
    // The clipboard outlives a test, so it is emptied for the next one.
    Qv_Windows_Test::Set_Clipboard("");
  }
  void TearDown() override {
    text_.Destroy();
    window_.Destroy();
    Qv_Update_Display();
  }
  // The width of the first n bytes of the text's string.
  int Width(int n) {
    const std::string string = Text_Of(text_);
    return Qv_Window_Drawonable(window_)->Text_Width(Qv_Font(text_.Get(FONT)), string.c_str(), n);
  }

  Qv_Object window_;
  Qv_Object text_ = Qv_Text.Create();
};

TEST_F(Shown_Text, APointPicksTheNearestBoundaryATieTheLeftOne) {
  text_.Set(TEXT, "abcd");
  const int left = 30;  // the text's left in the window
  const int w1 = Width(1), w2 = Width(2);
  // The sum of the two widths is even exactly when their difference is. An odd sum would be
  // rounded when halved, and the point would no longer lie midway between the boundaries.
  ASSERT_EQ((w2 - w1) % 2, 0) << "a fixed font of even advance makes the tie exact";
  // With an advance of 10, for example, the boundaries lie at 40 and 50 and the middle is 45. The
  // tie at 45 gives index 1, and 46 is nearer to 50 and gives 2.
  const int middle = left + (w1 + w2) / 2;
  EXPECT_EQ(Qv_Text_Index_At_Point(text_, middle, 15), 1);
  EXPECT_EQ(Qv_Text_Index_At_Point(text_, middle + 1, 15), 2);
  EXPECT_EQ(Qv_Text_Index_At_Point(text_, left, 15), 0);
  EXPECT_EQ(Qv_Text_Index_At_Point(text_, left + Width(4) + 10, 15), 4);  // right of the text
  EXPECT_EQ(Qv_Text_Index_At_Point(text_, left - 5, 15), 4);  // left of the text: the end index too

  text_.Set(X_OFFSET, w1);  // scrolled by one character
  // The point at the text's left edge now falls on the boundary after the first character.
  EXPECT_EQ(Qv_Text_Index_At_Point(text_, left, 15), 1);

  // An invisible text answers 0, even for a point that would pick a later index if it were shown.
  text_.Set(VISIBLE, false);
  EXPECT_EQ(Qv_Text_Index_At_Point(text_, middle + 1, 15), 0);
}

TEST_F(Shown_Text, AClickPlacesTheCursorNoLowerThanTheDesignation) {
  text_.Set(TEXT, "\x1b$Bab\x1b(B").Set(CURSOR_INDEX, 4);
  // The cursor may stand from 3 to 5 in this string. The two points lie at the widths of three and
  // of five bytes, and so reach both ends of that range.
  Qv_Text_Set_Cursor_From_Point(text_, 30 + Width(3), 15);
  EXPECT_EQ(Cursor_Of(text_), 3);
  Qv_Text_Set_Cursor_From_Point(text_, 30 + Width(5), 15);
  EXPECT_EQ(Cursor_Of(text_), 5);
}

TEST_F(Shown_Text, CopyAndPasteGoThroughTheHostClipboard) {
  text_.Set(TEXT, "hello").Set(CURSOR_INDEX, 2);
  // Copy takes the whole string without needing a selection, and leaves the text and its cursor as
  // they were.
  Press_Key(text_, "CONTROL_c");
  EXPECT_EQ(Qv_Windows_Test::Clipboard(), "hello");
  EXPECT_EQ(Text_Of(text_), "hello");
  EXPECT_EQ(Cursor_Of(text_), 2);

  Qv_Windows_Test::Set_Clipboard("XY");
  // Paste goes in at cursor 2, between "he" and "llo", and moves the cursor by the two pasted
  // bytes to 4.
  Press_Key(text_, "CONTROL_y");
  EXPECT_EQ(Text_Of(text_), "heXYllo");
  EXPECT_EQ(Cursor_Of(text_), 4);

  Qv_Text_Set_Pending_Delete(text_, true);
  // The middle button is bound to paste as well. With a pending delete the clipboard text replaces
  // the whole string.
  Press_Key(text_, "MIDDLE_DOWN");
  EXPECT_EQ(Text_Of(text_), "XY");
  EXPECT_EQ(Cursor_Of(text_), 2);

  // The clipboard still holds XY, so the unchanged text shows that the failed opening, and not an
  // empty clipboard, kept the paste from inserting.
  Qv_Windows_Test::Fail_Next(Qv_Windows_Test::Fault::Clipboard_Open);
  Press_Key(text_, "CONTROL_y");  // no clipboard text inserts nothing
  EXPECT_EQ(Text_Of(text_), "XY");
}

TEST_F(Shown_Text, WithoutAWindowOrADrawonableTheClipboardIsNotReached) {
  Qv_Windows_Test::Set_Clipboard("kept");
  // A text in no window has no way to the clipboard: paste leaves "ab" alone, and copy leaves
  // "kept" where it is.
  Qv_Object loose = Qv_Text.Create();
  loose.Set(TEXT, "ab").Set(CURSOR_INDEX, 0);
  Press_Key(loose, "CONTROL_y");
  Press_Key(loose, "CONTROL_c");
  EXPECT_EQ(Text_Of(loose), "ab");
  EXPECT_EQ(Qv_Windows_Test::Clipboard(), "kept");
  loose.Destroy();

  Qv_Object hidden = Qv_Window.Create("never_shown");
  // This window was not put on the screen, so it has no drawonable. Reading then gives a null
  // string, which differs from an empty one, and the write below is dropped.
  EXPECT_FALSE(Qv_Get_System_Clipboard_Text(hidden).Text() != nullptr);
  Qv_Set_System_Clipboard_Text(hidden, "lost");
  EXPECT_EQ(Qv_Windows_Test::Clipboard(), "kept");
  hidden.Destroy();
}

}  // namespace
