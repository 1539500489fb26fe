// The edit translation table: its hash buckets, pattern keys, copy on write
// of shared tables, the default bindings and the checked value conversion.
#include "interactors/text/edit_translation_table.h"

#include <gtest/gtest.h>

#include "interactors/text/text_edit_operations.h"
#include "values_objects/objects/object.h"

namespace {

// Stand for two different bindings. The tests compare their addresses and do not call them.
void First(const Qv_Object&) {}
void Second(const Qv_Object&) {}

Qv_Input_Char Mouse_Moved() { return Qv_Input_Char(Qv_CODE_MOUSE_MOVED, false, false, false, 0, 1); }
// Any button in any state with any click count.
Qv_Input_Char Any_Mouse() {
  return Qv_Input_Char(Qv_CODE_MOUSE, false, false, false, Qv_ANY_BUTTON_STATE, Qv_ANY_CLICK_COUNT);
}

// The bucket is the code, shifted left in 32 bits, modulo the bucket count. The shift is 10 for a
// plain character, one more with CONTROL, two more for LEFT_DOWN and three more for
// DOUBLE_LEFT_DOWN. For 'a', 97 << 10 is 99328, and 99328 mod 53 is 6. LEFT gives 262144 mod 53,
// also 6, so unrelated keys can share a bucket. For -1 the upper bits fall off: 0xFFFFFC00 mod 53
// is 25.
TEST(Input_Char_Map, BucketsComeFromTheSignExtendedCodeShiftedByEachField) {
  const struct {
    Qv_Input_Char character;
    std::uint32_t bucket;
  } cases[] = {
      {Qv_Input_Char('a', false, false, false, 0, 0), 6},  // 97 << 10
      {Qv_Input_Char("CONTROL_e"), 42},                      // 101 << 11
      {Qv_Input_Char(-1, false, false, false, 0, 0), 25},   // 0xFFFFFFFF << 10
      {Qv_Input_Char("LEFT"), 6},                             // 256 << 10
      {Qv_Input_Char("LEFT_DOWN"), 24},                       // 256 << 12
      {Qv_Input_Char("DOUBLE_LEFT_DOWN"), 48},                // 256 << 13
  };
  // The count is written out as 53 because the expected buckets hold for that number only.
  for (const auto& c : cases) {
    EXPECT_EQ(Qv_Input_Char_Map::Hash(c.character, 53), c.bucket) << c.character;
  }
}

// With one bucket each lookup is compared with the LEFT entry, so LEFT_DOWN finds it. With more
// buckets the hash is taken first: at 53, LEFT lies in bucket 6 and LEFT_DOWN is looked for in 24,
// so the pattern is not even tried.
TEST(Input_Char_Map, APatternKeyIsFoundOnlyInItsOwnBucket) {
  Qv_Input_Char_Map one_bucket(1);
  Qv_Input_Char_Map table_sized(Qv_Edit_Table_Buckets);
  for (Qv_Input_Char_Map* map : {&one_bucket, &table_sized}) map->Set(Qv_Input_Char("LEFT"), First);
  // LEFT matches every event of the left button, but LEFT_DOWN hashes elsewhere.
  ASSERT_TRUE(Qv_Input_Char("LEFT").Match_Pattern(Qv_Input_Char("LEFT_DOWN")));
  EXPECT_EQ(one_bucket.Get(Qv_Input_Char("LEFT_DOWN")), First);
  EXPECT_EQ(table_sized.Get(Qv_Input_Char("LEFT_DOWN")), nullptr);
  EXPECT_EQ(table_sized.Get(Qv_Input_Char("LEFT")), First);
  EXPECT_EQ(table_sized.Get(Qv_Input_Char("RIGHT")), nullptr);
}

// A single bucket rules out the hash as the reason for a miss. Match_Pattern itself accepts a
// mouse move for the any-button pattern, so it is the map that keeps the two apart, in lookups and
// in Set: the second Set adds an entry and does not rebind the first.
TEST(Input_Char_Map, MouseMovesMatchOnlyMouseMoves) {
  Qv_Input_Char_Map map(1);
  map.Set(Any_Mouse(), First);
  ASSERT_TRUE(Any_Mouse().Match_Pattern(Mouse_Moved()));
  EXPECT_EQ(map.Get(Qv_Input_Char("LEFT_DOWN")), First);
  EXPECT_EQ(map.Get(Mouse_Moved()), nullptr);
  map.Set(Mouse_Moved(), Second);
  EXPECT_EQ(map.Entry_Count(), 2);
  EXPECT_EQ(map.Get(Mouse_Moved()), Second);
  EXPECT_EQ(map.Get(Qv_Input_Char("MIDDLE_UP")), First);
}

TEST(Input_Char_Map, SettingAMatchingKeyRebindsItAndCopiesAreIndependent) {
  Qv_Input_Char_Map map(Qv_Edit_Table_Buckets);
  map.Set(Qv_Input_Char("CONTROL_x"), First);
  map.Set(Qv_Input_Char("CONTROL_x"), Second);
  EXPECT_EQ(map.Entry_Count(), 1);
  EXPECT_EQ(map.Get(Qv_Input_Char("CONTROL_x")), Second);
  EXPECT_EQ(map.Get(Qv_Input_Char("x")), nullptr);

  // Taken before Clear, so the copy must own its entries to still find CONTROL_x afterwards.
  const auto copy = map.Copy();
  map.Clear();
  EXPECT_EQ(map.Entry_Count(), 0);
  EXPECT_EQ(map.Get(Qv_Input_Char("CONTROL_x")), nullptr);
  EXPECT_EQ(copy->Bucket_Count(), Qv_Edit_Table_Buckets);
  EXPECT_EQ(copy->Get(Qv_Input_Char("CONTROL_x")), Second);
}

TEST(Edit_Translation_Table, TheDefaultTableBindsTheEditingKeys) {
  const Qv_Edit_Translation_Table table = Qv_Edit_Translation_Table::Default_Table();
  const struct {
    const char* key;
    Qv_Edit_Operation operation;
  } bindings[] = {
      {"RIGHT_ARROW", Qv_Text_Forward_Char},          {"LEFT_ARROW", Qv_Text_Backward_Char},
      {"CONTROL_f", Qv_Text_Forward_Char},            {"CONTROL_b", Qv_Text_Backward_Char},
      {"CONTROL_a", Qv_Text_Cursor_To_Start},         {"CONTROL_e", Qv_Text_Cursor_To_End},
      {"CONTROL_h", Qv_Text_Delete_Char_Backward},    {"BACKSPACE", Qv_Text_Delete_Char_Backward},
      {"DELETE", Qv_Text_Delete_Char_Backward},       {"CONTROL_d", Qv_Text_Delete_Char_Forward},
      {"CONTROL_k", Qv_Text_Kill_To_End},             {"CONTROL_u", Qv_Text_Delete_All},
      {"CONTROL_w", Qv_Text_Delete_Word_Backward},    {"CONTROL_DELETE", Qv_Text_Delete_Word_Backward},
      {"CONTROL_BACKSPACE", Qv_Text_Delete_Word_Backward}, {"CONTROL_y", Qv_Text_Paste},
      {"MIDDLE_DOWN", Qv_Text_Paste},                 {"CONTROL_c", Qv_Text_Copy_All},
  };
  for (const auto& binding : bindings) {
    EXPECT_EQ(table.Lookup(Qv_Input_Char(binding.key)), binding.operation) << binding.key;
  }
  // Equal to the number of rows above, so a binding added to the default table fails here until it
  // is listed too.
  EXPECT_EQ(table.Get_Data()->map->Entry_Count(), 18);
  // A bound key does not cover its relatives: RIGHT_ARROW is bound but SHIFT_RIGHT_ARROW is not,
  // and MIDDLE_DOWN is but LEFT_DOWN is not.
  for (const char* unbound : {"a", "RETURN", "CONTROL_g", "LEFT_DOWN", "SHIFT_RIGHT_ARROW"}) {
    EXPECT_EQ(table.Lookup(Qv_Input_Char(unbound)), nullptr) << unbound;
  }
}

// Copying a table only shares its data. The first Add finds the data shared and copies it, so the
// default bindings are still there in the changed table; later changes go into that copy, and the
// original sees none of them.
TEST(Edit_Translation_Table, ChangingASharedTableCopiesItFirst) {
  const Qv_Edit_Translation_Table original = Qv_Edit_Translation_Table::Default_Table();
  Qv_Edit_Translation_Table changed = original;
  ASSERT_EQ(changed.Get_Data(), original.Get_Data());
  changed.Add(Qv_Input_Char("CONTROL_e"), First);
  changed.Add(Qv_Input_Char("CONTROL_z"), Second);
  EXPECT_NE(changed.Get_Data(), original.Get_Data());
  // Back to 1 once the changed table has left, which also shows that Default_Table keeps no
  // reference of its own.
  EXPECT_EQ(original.Get_Data()->Reference_Count(), 1);
  EXPECT_EQ(original.Lookup(Qv_Input_Char("CONTROL_e")), Qv_Text_Cursor_To_End);
  EXPECT_EQ(original.Lookup(Qv_Input_Char("CONTROL_z")), nullptr);
  EXPECT_EQ(changed.Lookup(Qv_Input_Char("CONTROL_e")), First);
  EXPECT_EQ(changed.Lookup(Qv_Input_Char("CONTROL_z")), Second);
  EXPECT_EQ(changed.Lookup(Qv_Input_Char("CONTROL_a")), Qv_Text_Cursor_To_Start);

  Qv_Edit_Translation_Table* unshared = &changed;
  Qv_Edit_Translation_Table_Data* data = unshared->Get_Data();
  unshared->Add(Qv_Input_Char("CONTROL_q"), First);  // not shared: changed in place
  EXPECT_EQ(unshared->Get_Data(), data);
}

TEST(Edit_Translation_Table, TablesTravelInSlotsAndNothingElsePassesForOne) {
  Qv_Object holder = Qv_Root_Object.Create("table_holder");
  const Qv_Slot_Key key = Qv_Register_Slot_Name("TABLE_TEST_SLOT");
  // The temporary table is gone after this statement, so the slot has to keep the data alive for
  // the read below.
  holder.Add(key, static_cast<Qv_Value>(Qv_Edit_Translation_Table::Default_Table()));
  const Qv_Edit_Translation_Table read(holder.Get(key));
  EXPECT_EQ(read.Lookup(Qv_Input_Char("CONTROL_k")), Qv_Text_Kill_To_End);
  EXPECT_EQ(holder.Get(key).Type(), Qv_Edit_Translation_Table::Type_ID());

  const Qv_Edit_Translation_Table none(Qv_Zero_Value);
  EXPECT_EQ(none.Lookup(Qv_Input_Char("CONTROL_k")), nullptr);  // no table binds nothing
  holder.Destroy();

  // Unlike the zero value, which gives an empty table, a value of another type stops the program,
  // and the message ends with that value.
  EXPECT_DEATH(Qv_Edit_Translation_Table{Qv_Value(7)},
               "\\*\\* Tried to set a Qv_Edit_Translation_Table with a non Qv_Edit_Translation_Table "
               "wrapper: 7");
}

}  // namespace
