/*
 * Breaks a rich text into lines and draws them. Characters lie in fragments and fonts in style
 * runs, two lists whose boundaries need not coincide, so both measuring and drawing go through a
 * walk that tracks its place in each. A caller asks Fill_Line for the length and ascent of the
 * line at a position, then passes both to Draw_Line. Runs must cover the text: a missing run stops
 * the program when the walk needs it.
 */
#include "graphics/text/rich_text.h"

#include <algorithm>

#include "values_objects/support/fatal_error.h"
#include "values_objects/values/type_names.h"

// The tag is requested on the first call and kept, so later calls return the same one.
Qv_ID_Tag Qv_Rich_Text_Type() {
  static const Qv_ID_Tag id = Qv_Get_Unique_ID_Tag("Qv_Rich_Text", Qv_COUNTED_WRAPPER);
  return id;
}
Qv_ID_Tag Qv_Text_Mark_Type() {
  static const Qv_ID_Tag id = Qv_Get_Unique_ID_Tag("Qv_Text_Mark", Qv_COUNTED_WRAPPER);
  return id;
}
Qv_ID_Tag Qv_Text_Cursor_Type() {
  static const Qv_ID_Tag id = Qv_Get_Unique_ID_Tag("Qv_Text_Cursor", Qv_COUNTED_WRAPPER);
  return id;
}

namespace {

// The cast keeps bytes above 127 from turning negative where char is signed. Space, control
// characters and all bytes from 127 up count as not visible and so belong to the end of a word.
bool Is_Visible(char character) {
  const auto code = static_cast<unsigned char>(character);
  return code >= 33 && code <= 126;
}

// A walk over the characters of a rich text and its style runs.
class Text_Walk {
 public:
  Text_Walk(const Qv_Rich_Text_Data& text, int32_t position) : text_(&text) {
    // An empty first fragment would give pieces of length 0 below, and the loop would never end.
    Skip_Empty_Fragments();
    // Positions count from 1, and anything below 1 is taken as 1. With fragments "ab" and "cde",
    // position 4 skips three characters and lands on d.
    const int32_t before = std::max(position - 1, 0);
    for (int32_t left = before; left > 0 && !At_End();) {
      const int32_t piece = std::min(left, Fragment_Left());
      Skip(piece);
      left -= piece;
    }
    int32_t run_before = before;
    // A start right at the end of a run belongs to the next one: with runs of 3 and 5, skipping 3
    // gives the second run with 5 left, skipping 4 gives it with 4 left.
    while (run_ < text_->runs.size() && run_before >= text_->runs[run_].length) {
      run_before -= text_->runs[run_++].length;
    }
    run_left_ = run_ < text_->runs.size() ? text_->runs[run_].length - run_before : 0;
  }

  bool At_End() const { return place_.fragment >= text_->fragments.size(); }
  char Current() const { return text_->fragments[place_.fragment].characters[static_cast<std::size_t>(place_.offset)]; }
  // Moves past characters of the current fragment.
  void Skip(int32_t count) {
    place_.offset += count;
    Skip_Empty_Fragments();
  }
  int32_t Fragment_Left() const {
    return static_cast<int32_t>(text_->fragments[place_.fragment].characters.size()) - place_.offset;
  }
  const char* Characters() const { return text_->fragments[place_.fragment].characters.data() + place_.offset; }

  Qv_Fragment_Place& Place() { return place_; }
  const Qv_Style_Run& Run() const {
    if (run_ >= text_->runs.size()) Qv_Fatal_Error("Ran out of Style_Run info.");
    return text_->runs[run_];
  }
  int32_t Run_Left() const { return run_left_; }
  // Uses up characters of the current run, moving to the next run when it ends.
  void Use_Run(int32_t count) {
    run_left_ -= count;
    if (run_left_ > 0) return;
    ++run_;
    run_left_ = Run().length;
  }

  // The characters of the next word: its visible characters and the
  // blanks and controls after it.
  int32_t Word_Length() const {
    // Scans on a copy, so the walk itself stays put. Starting on a blank, the word is just the
    // blanks; unless the text has ended the result is at least 1, which keeps Fill_Line moving
    // forward.
    Text_Walk scan = *this;
    int32_t count = 0;
    for (; !scan.At_End() && Is_Visible(scan.Current()); scan.Skip(1)) ++count;
    for (; !scan.At_End() && !Is_Visible(scan.Current()); scan.Skip(1)) ++count;
    return count;
  }

 private:
  // Keeps the place either on a real character or past the last fragment, which Current,
  // Characters and At_End rely on.
  void Skip_Empty_Fragments() {
    while (place_.fragment < text_->fragments.size() &&
           place_.offset >= static_cast<int32_t>(text_->fragments[place_.fragment].characters.size())) {
      ++place_.fragment;
      place_.offset = 0;
    }
  }

  // A pointer rather than a reference, so that one walk can be assigned to another as Fill_Line
  // does.
  const Qv_Rich_Text_Data* text_;
  Qv_Fragment_Place place_;
  std::size_t run_ = 0;
  int32_t run_left_ = 0;  // characters of the current run from the walk's place on
};

int Font_Ascent(Qv_Drawonable* drawonable, const Qv_Font& font) {
  int max_width = 0, average_width = 0, ascent = 0, descent = 0;
  drawonable->Font_Metrics(font, max_width, average_width, ascent, descent);
  return ascent;
}

}  // namespace

void Calc_SR_Dim(Qv_Drawonable* drawonable, const Qv_Rich_Text_Data& text, const Qv_Style_Run& run,
                 Qv_Fragment_Place& place, int32_t count, int& width, int& ascent, int& descent) {
  int max_width = 0, average_width = 0;
  drawonable->Font_Metrics(run.font, max_width, average_width, ascent, descent);
  width = 0;
  while (count > 0) {
    if (place.fragment >= text.fragments.size()) {
      Qv_Fatal_Error("Rich Text Engine: Unexpected null fragment in Calc_SR_Dim");
    }
    const std::string& characters = text.fragments[place.fragment].characters;
    // Takes what the current fragment still holds: 4 characters from offset 1 of "abc" are
    // measured as 2 here and 2 in the next fragment. An empty fragment gives 0 and is stepped
    // over.
    const int32_t piece = std::min(count, static_cast<int32_t>(characters.size()) - place.offset);
    width += drawonable->Text_Width(run.font, characters.data() + place.offset, piece);
    count -= piece;
    place.offset += piece;
    if (place.offset >= static_cast<int32_t>(characters.size())) {
      ++place.fragment;
      place.offset = 0;
    }
  }
}

Qv_Rich_Text Qv_Rich_Text::Create() { return Qv_Rich_Text(new Qv_Rich_Text_Data); }

bool Qv_Rich_Text::Is_Rich_Text(const Qv_Value& value) {
  // A null value is refused even if its type matches.
  return value.Payload() != 0 && value.Type() == Qv_Rich_Text_Type();
}

void Qv_Rich_Text::Add_Fragment(std::string characters) const {
  Get_Data()->fragments.push_back({std::move(characters)});
}

// The length is not compared with the fragments here; a shortfall shows only when a walk runs out
// of runs.
void Qv_Rich_Text::Add_Style_Run(int32_t length, const Qv_Font& font, const Qv_Style& text_style,
                                 const Qv_Style& background_style) const {
  Get_Data()->runs.push_back({length, font, text_style, background_style});
}

Qv_Line_Fill Qv_Rich_Text::Fill_Line(Qv_Drawonable* drawonable, int32_t start, int maximum_width) const {
  const Qv_Rich_Text_Data& text = *Get_Data();
  Text_Walk walk(text, start);
  Qv_Line_Fill line;
  int line_width = 0;
  while (!walk.At_End()) {
    const int32_t word_length = walk.Word_Length();
    int word_width = 0, word_ascent = 0, word_descent = 0;
    // Measures ahead on a copy, so a word that does not fit leaves the line and the walk
    // untouched.
    Text_Walk after_word = walk;
    for (int32_t left = word_length; left > 0;) {
      const int32_t count = std::min(left, after_word.Run_Left());
      int width = 0, ascent = 0, descent = 0;
      Calc_SR_Dim(drawonable, text, after_word.Run(), after_word.Place(), count, width, ascent, descent);
      // Calc_SR_Dim moved the place directly and may have left it on an empty fragment; skipping 0
      // characters steps over that before At_End is asked.
      after_word.Skip(0);
      word_width += width;
      word_ascent = std::max(word_ascent, ascent);
      word_descent = std::max(word_descent, descent);
      left -= count;
      // Must come before Use_Run, which would look for a run after the last one.
      if (after_word.At_End()) break;
      after_word.Use_Run(count);
    }
    // A word that does not fit starts the next line, unless it is the line's first.
    if (line.length > 0 && line_width + word_width > maximum_width) return line;
    line.length += word_length;
    line.ascent = std::max(line.ascent, word_ascent);
    line.descent = std::max(line.descent, word_descent);
    line_width += word_width;
    walk = after_word;
  }
  // Reached only when the words run out, so an empty text gives a line of length 0 that is already
  // ended.
  line.text_ended = true;
  return line;
}

void Qv_Rich_Text::Draw_Line(Qv_Drawonable* drawonable, int x, int y, int32_t start, int32_t length,
                             int line_ascent) const {
  Text_Walk walk(*Get_Data(), start);
  if (walk.At_End()) return;
  // Lowers smaller fonts onto the common baseline: with y 10, line ascent 12 and font ascent 9 the
  // top is 13 and the baseline 22.
  int top = y + line_ascent - Font_Ascent(drawonable, walk.Run().font);
  while (length > 0 && !walk.At_End()) {
    const Qv_Style_Run& run = walk.Run();
    // A piece stays within one run for its font, within one fragment because its characters must
    // be contiguous, and within the line.
    const int32_t count = std::min({walk.Run_Left(), walk.Fragment_Left(), length});
    drawonable->Draw_String(run.text_style, walk.Characters(), count, run.font, x, top, 0, run.background_style,
                            false);
    x += drawonable->Text_Width(run.font, walk.Characters(), count);
    length -= count;
    // Noted before Use_Run, which replaces the count of characters left with that of the next run.
    const bool run_used_up = count == walk.Run_Left();
    walk.Skip(count);
    if (length == 0 || walk.At_End()) break;
    walk.Use_Run(count);
    if (run_used_up) top = y + line_ascent - Font_Ascent(drawonable, walk.Run().font);
  }
}
