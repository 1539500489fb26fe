// The undo family of recorded text edits, called on an implementation
// command the way the undo handlers call it.
#include <string>

#include <gtest/gtest.h>

#include "graphics/core/graphics_slot_keys.h"
#include "graphics/shapes/standard_shapes.h"
#include "graphics/text/text_objects.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/text/text_interactor.h"

namespace {

// One Set call then serves whether or not the object already has the slot.
constexpr int create_or_set = Qv_Set_May_Create | Qv_Set_May_Exist;

std::string String_In(const Qv_Object& object, Qv_Slot_Key key) {
  const Qv_String string(object.Get(key));
  return string.Text() != nullptr ? string.Text() : "<none>";
}

// The fixture is the state just after an edit from "old" to "new": the text holds the new string
// and the command holds both.
class Text_Edit_Undo : public ::testing::Test {
 protected:
  void SetUp() override {
    text.Set(TEXT, "new");
    command.Set(OBJECT_MODIFIED, text, create_or_set);
    command.Set(OLD_VALUE, "old", create_or_set);
    command.Set(VALUE, "new", create_or_set);
    command.Set(SAVED_OLD_OWNER, inter, create_or_set);
  }
  void TearDown() override {
    for (Qv_Object* object : {&command, &text, &inter}) {
      // A test may have destroyed an object itself, as the last one does with the text.
      if (object->Valid()) object->Destroy();
    }
  }
  // TEXT of the text, then VALUE and OLD_VALUE of the command.
  std::string Strings() const {
    return String_In(text, TEXT) + " " + String_In(command, VALUE) + " " + String_In(command, OLD_VALUE);
  }

  Qv_Object text = Qv_Text.Create();
  Qv_Object command = Qv_Edit_Text_Internal_Command.Create();
  Qv_Object inter = Qv_Text_Interactor.Create();
};

TEST_F(Text_Edit_Undo, UndoSwapsTheStringsSoThatASecondUndoRedoes) {
  Qv_Text_Command_Undo(command);
  EXPECT_EQ(Strings(), "old old new");
  EXPECT_EQ(String_In(inter, VALUE), "old");
  Qv_Text_Command_Undo(command);
  EXPECT_EQ(Strings(), "new new old");
  EXPECT_EQ(String_In(inter, VALUE), "new");
}

TEST_F(Text_Edit_Undo, SelectiveOperationsKeepWhatTheTextHoldsNow) {
  // "later" is neither recorded string, so finding it in OLD_VALUE proves that it was read from
  // the text and not taken from VALUE.
  text.Set(TEXT, "later");
  Qv_Text_Command_Selective_Undo(command);
  EXPECT_EQ(Strings(), "old old later");
  text.Set(TEXT, "again");
  // VALUE is "old" by now, so the repeat writes "old" over "again" and keeps "again" as OLD_VALUE.
  Qv_Text_Command_Repeat_Same(command);
  EXPECT_EQ(Strings(), "old old again");
}

TEST_F(Text_Edit_Undo, ARepeatOnANewTextPutsTheStringThereAndLeavesOtherObjectsAlone) {
  Qv_Object other = Qv_Text.Create();
  other.Set(TEXT, "other");
  Qv_Text_Command_Repeat_New(command, other);
  EXPECT_EQ(String_In(other, TEXT), "new");
  EXPECT_EQ(String_In(command, OLD_VALUE), "other");
  EXPECT_EQ(Qv_Object(command.Get(OBJECT_MODIFIED)), other);

  // A rectangle is an object but no text, so the call passes it over and OBJECT_MODIFIED stays at
  // the text of the previous repeat.
  Qv_Object box = Qv_Rectangle.Create();
  Qv_Text_Command_Repeat_New(command, box);
  EXPECT_EQ(Qv_Object(command.Get(OBJECT_MODIFIED)), other);
  box.Destroy();
  other.Destroy();

  EXPECT_DEATH(Qv_Text_Command_Repeat_New(command, Qv_Value(4)),
               "Qv_Text_Command_Repeat_New called with non-object");
}

TEST_F(Text_Edit_Undo, AnUndoAfterTheTextIsGoneChangesNothing) {
  // The command still names the destroyed text in OBJECT_MODIFIED; the undo has to notice this
  // before it swaps VALUE and OLD_VALUE.
  text.Destroy();
  Qv_Text_Command_Undo(command);
  EXPECT_EQ(String_In(command, VALUE), "new");
  EXPECT_EQ(String_In(command, OLD_VALUE), "old");
}

}  // namespace
