// The inspector's name dialogs answered through the host queue: "Inspect
// Object Named..." asks in a dialog whose OK acts only while the text names
// a registered item, then shows the named object, says when the name is no
// object's, opens a new window when its own has gone, and does nothing when
// cancelled; the interactor dialog accepts only interactors' names.
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "inspector/inspector_slot_keys.h"
#include "inspector/inspector_window.h"
#include "inspector/menus/name_dialogs.h"
#include "inspector/tests/inspector_menus.h"
#include "tests/support/row_names.h"
#include "values_objects/values/shared_string.h"
#include "widgets/dialogs/tests/dialog_scene.h"

namespace {

using namespace inspector_menus;
using dialog_scene::Button_Row_Of;
using dialog_scene::Front_Modal_Window;
using dialog_scene::Item_Labelled;
using dialog_scene::User;
using quarvel_tests::PrintTo;

bool Ok_Active(const Qv_Object& dialog) {
  return static_cast<bool>(Item_Labelled(Button_Row_Of(dialog), "OK").Get(ACTIVE));
}

class Name_Dialog : public ::testing::Test {
 protected:
  void SetUp() override {
    shown = Qv_Root_Object.Create("named_shown");
    target = Qv_Root_Object.Create("named_target");
    window = make_inspector_window(shown, 10, 20, 0);
    widget_scene::Settle();
  }
  void TearDown() override {
    for (const Qv_Object& open : std::vector<Qv_Object>(Qv_Inspector_Windows())) kill_window(open);
    shown.Destroy();
    target.Destroy();
  }
  // Chooses "Inspect Object Named..." and plays the user's part while the
  // dialog waits; gives what the command wrote on the error stream.
  std::string Ask(const std::function<void(User&)>& user) {
    User answers;
    answers.Then([this] { dialog = Front_Modal_Window(); });
    user(answers);
    widget_scene::Stream_Capture err(std::cerr);
    Choose(window, "Objects", "Inspect Object Named...");
    return err.Text();
  }

  Qv_Object shown;
  Qv_Object target;
  Qv_Object window;
  Qv_Object dialog;
};

TEST_F(Name_Dialog, OkActsOnlyForARegisteredNameAndShowsTheObject) {
  bool ok_empty = true, ok_partial = true, ok_whole = false;
  Ask([&](User& user) {
    user.Then([&] {
          ok_empty = Ok_Active(dialog);
          dialog_scene::Type_In_Dialog("named_targ");
        })
        .Then([&] {
          ok_partial = Ok_Active(dialog);
          dialog_scene::Type_In_Dialog("et");
        })
        .Then([&] {
          ok_whole = Ok_Active(dialog);
          dialog_scene::Click_On(Item_Labelled(Button_Row_Of(dialog), "OK"));
        });
  });
  ASSERT_TRUE(dialog.Valid());
  EXPECT_EQ(dialog, Qv_Inspect_By_Name);
  EXPECT_EQ(dialog_scene::Prompt_Of(dialog), "Name of object to inspect:");
  EXPECT_EQ(static_cast<int>(dialog.Get(LEFT)), 100);
  EXPECT_EQ(static_cast<int>(dialog.Get(TOP)), 100);
  EXPECT_EQ(dialog.Get_Slot_Object(MAIN_INSPECTOR_WINDOW), window);
  EXPECT_FALSE(ok_empty);
  EXPECT_FALSE(ok_partial);
  EXPECT_TRUE(ok_whole);
  EXPECT_FALSE(Shown(dialog));
  EXPECT_EQ(window.Get_Slot_Object(INSPECTING_OBJECT), target);
  EXPECT_EQ(Qv_Inspector_Windows().size(), 1u);
}

// The dialog is kept for the next request, which edits and answers afresh.
TEST_F(Name_Dialog, ASecondRequestActsOnItsOwnName) {
  std::vector<Qv_Object> inspected;
  bool ok_partial = true;
  for (const char* typed : {"named_target", "named_shown"}) {
    Ask([&](User& user) {
      user.Then([&] { dialog_scene::Type_In_Dialog(std::string(typed).substr(0, 7)); })
          .Then([&] {
            ok_partial = ok_partial && Ok_Active(dialog);
            dialog_scene::Type_In_Dialog(std::string(typed).substr(7) + "\n");
          });
    });
    inspected.push_back(window.Get_Slot_Object(INSPECTING_OBJECT));
    EXPECT_FALSE(Shown(dialog));
  }
  EXPECT_FALSE(ok_partial);
  EXPECT_EQ(inspected, (std::vector<Qv_Object>{target, shown}));
}

TEST_F(Name_Dialog, ReturnAndOkDoNothingForAnUnknownName) {
  bool waited_after_return = false, waited_after_ok = false;
  Ask([&](User& user) {
    user.Then([&] { dialog_scene::Type_In_Dialog("no_such_name\n"); })
        .Then([&] {
          waited_after_return = Shown(dialog);
          dialog_scene::Click_On(Item_Labelled(Button_Row_Of(dialog), "OK"));
        })
        .Then([&] {
          waited_after_ok = Shown(dialog);
          dialog_scene::Click_On(Item_Labelled(Button_Row_Of(dialog), "Cancel"));
        });
  });
  EXPECT_TRUE(waited_after_return);
  EXPECT_TRUE(waited_after_ok);
  EXPECT_EQ(window.Get_Slot_Object(INSPECTING_OBJECT), shown);
}

struct Answer_Row {
  const char* name;
  std::function<void(Name_Dialog&)> user;  // once the dialog is up
  const char* said;                        // on the error stream
  bool target_shown_here;
  std::size_t windows;
};

class Name_Dialog_Answers : public Name_Dialog, public ::testing::WithParamInterface<Answer_Row> {
 public:
  Qv_Object Window() const { return window; }
};

TEST_P(Name_Dialog_Answers, EndAsTheAnswerSays) {
  const Answer_Row& row = GetParam();
  const std::string said = Ask([&](User& user) { user.Then([&] { row.user(*this); }); });
  EXPECT_EQ(said, row.said);
  const Qv_Object here = window.Valid() ? window.Get_Slot_Object(INSPECTING_OBJECT) : Qv_Object();
  EXPECT_EQ(here == target, row.target_shown_here);
  EXPECT_EQ(Qv_Inspector_Windows().size(), row.windows);
}

INSTANTIATE_TEST_SUITE_P(
    Inspector, Name_Dialog_Answers,
    ::testing::Values(
        Answer_Row{"Cancelled", [](Name_Dialog&) { dialog_scene::Close(Front_Modal_Window()); }, "", false, 1},
        // A registered command procedure passes the dialog but names no object.
        Answer_Row{"NameOfNoObject", [](Name_Dialog&) { dialog_scene::Type_In_Dialog("done_all\n"); },
                   "** That's not a valid object name.\n", false, 1},
        // With its window gone meanwhile, the object opens in a new one.
        Answer_Row{"WindowClosedMeanwhile",
                   [](Name_Dialog& scene) {
                     kill_window(static_cast<Name_Dialog_Answers&>(scene).Window());
                     dialog_scene::Type_In_Dialog("named_target\n");
                   },
                   "", false, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Name_Dialog, TheInteractorDialogAcceptsOnlyAnInteractorsName) {
  make_name_dialogs();
  const Qv_Object field = dialog_scene::Text_Field_Of(Qv_Inter_Trace_By_Name);
  EXPECT_EQ(dialog_scene::Prompt_Of(Qv_Inter_Trace_By_Name), "Name of interactor to trace:");
  const auto valid_for = [&](const char* name) {
    field.Set(VALUE, name);
    return static_cast<bool>(Qv_Inter_Trace_By_Name.Get(VALID_INPUT));
  };
  EXPECT_TRUE(valid_for("Inspector_Inter"));
  EXPECT_FALSE(valid_for("named_target"));
  EXPECT_FALSE(valid_for("done_all"));
  EXPECT_FALSE(valid_for(""));
}

}  // namespace
