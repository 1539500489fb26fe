// Shared helpers for the interactor-layer tests: captures of the standard
// output (trace lines) and of the error stream (messages).
#pragma once

#include <iostream>
#include <sstream>
#include <string>

#include <vector>

#include "interactors/commands/command.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/core/interactor_types.h"
#include "interactors/dispatch/priority_list.h"
#include "interactors/dispatch/window_inter_lists.h"
#include "interactors/set_up.h"
#include "values_objects/objects/object.h"

namespace interactor_tests {

// Collects what is written to the stream while it lives.
class Stream_Capture {
 public:
  explicit Stream_Capture(std::ostream& stream) : stream_(stream), saved_(stream.rdbuf(text_.rdbuf())) {}
  ~Stream_Capture() { stream_.rdbuf(saved_); }
  Stream_Capture(const Stream_Capture&) = delete;
  Stream_Capture& operator=(const Stream_Capture&) = delete;
  std::string Text() const { return text_.str(); }
  void Clear() { text_.str(""); }

 private:
  std::ostream& stream_;
  std::ostringstream text_;
  std::streambuf* saved_;
};

// What is written to std::cout, and to std::cerr.
class Output_Capture : public Stream_Capture {
 public:
  Output_Capture() : Stream_Capture(std::cout) {}
};
class Error_Capture : public Stream_Capture {
 public:
  Error_Capture() : Stream_Capture(std::cerr) {}
};

// Takes the interactors that the layers above put into the global
// multi-window list at start-up (the widgets' look-cycling key) out of it
// while it lives, and puts them back afterwards, so that a test sees only
// the interactors it made itself.
class Global_List_Of_This_Test {
 public:
  Global_List_Of_This_Test() {
    for (const Qv_Priority_List::Item* item = Qv_Multi_Owner_Inter_List->First(); item != nullptr;
         item = item->next) {
      saved_.push_back(*item);
    }
    Qv_Multi_Owner_Inter_List->Make_Empty();
  }
  ~Global_List_Of_This_Test() {
    for (const Qv_Priority_List::Item& item : saved_) {
      Qv_Add_Inter_To_Global_List(item.object, item.main, item.second, item.third);
    }
  }
  Global_List_Of_This_Test(const Global_List_Of_This_Test&) = delete;
  Global_List_Of_This_Test& operator=(const Global_List_Of_This_Test&) = delete;

 private:
  std::vector<Qv_Priority_List::Item> saved_;
};

}  // namespace interactor_tests
