// Web constraints: constraints that keep several slots consistent in
// several directions, such as the end points of a line against its left,
// top, width and height, where setting either side recomputes the other.
//
// A web watches its inputs (as their dependant) and computes its outputs
// (as their constraint); a slot may be both. It is described by three
// procedures:
//   create (slot)        true for the slot through which the web is made,
//                        given to instances and copies, and taken apart;
//   initialise (slot, init)  declares the inputs and outputs at the first
//                        validation;
//   validate (events)    told which inputs changed, in order and with their
//                        previous values, and sets the outputs.
// Procedures run with the web's context current: reads make inputs, writes
// store at once (and make outputs), and errors never stop the program.
#pragma once

#include <cstdint>
#include <iosfwd>

#include "values_objects/constraints/constraint.h"
#include "values_objects/objects/object.h"
#include "values_objects/objects/slot.h"
#include "values_objects/values/value.h"

class Qv_Web_Init;
class Qv_Web_Events;
class Web_Constraint;

class Qv_Web {
 public:
  using Create_Procedure = bool(Qv_Slot slot);
  using Initialise_Procedure = void(Qv_Slot slot, Qv_Web_Init& init);
  using Validate_Procedure = void(Qv_Web_Events& events);

  // Any of the procedures may be null.
  Qv_Web(Create_Procedure* create, Initialise_Procedure* initialise, Validate_Procedure* validate)
      : create_(create), initialise_(initialise), validate_(validate) {}

  // A new web (no prototype, inputs, outputs or events), to be put into the
  // slot for which the create procedure answers true.
  Web_Constraint* Make_Constraint() const;

 private:
  Create_Procedure* create_;
  Initialise_Procedure* initialise_;
  Validate_Procedure* validate_;
};

// Given to the initialise procedure: declares inputs and outputs.
class Qv_Web_Init {
 public:
  explicit Qv_Web_Init(Web_Constraint* web) : web_(web) {}
  // Materialises the slot and makes the web its dependant.
  void Note_Input(const Qv_Object& object, Qv_Slot_Key key) const;
  // Materialises the slot and makes the web its constraint (which also puts
  // it on the slot's invalid list).
  void Add_Output(const Qv_Object& object, Qv_Slot_Key key) const;

 private:
  Web_Constraint* web_;
};

struct Qv_Web_Input;

// Given to the validate procedure: the inputs changed since the last
// validation, in the order of their changes.
class Qv_Web_Events {
 public:
  explicit Qv_Web_Events(Qv_Web_Input* first, Qv_Web_Input* last) : first_(first), last_(last) {}
  void Move_First();
  // To the last event.
  void End();
  // The next event; the first when not started.
  void Move_Next();
  // The previous event; the last when not started.
  void Prev();
  bool Past_End() const { return started_ && current_ == nullptr; }
  // The input's slot, or a null slot past the end.
  Qv_Slot Get() const;
  // The value the input had before its change; the no value for an in-place
  // change or past the end.
  const Qv_Value& Get_Prev_Value() const;

 private:
  Qv_Web_Input* first_;
  Qv_Web_Input* last_;
  Qv_Web_Input* current_ = nullptr;
  bool started_ = false;
};

// An output of a web: a slot the web computes (newest first).
struct Qv_Web_Output {
  Qv_Slot_Record* slot;
  Qv_Web_Output* next;
};

// An input of a web and its state between validations.
struct Qv_Web_Input {
  Qv_Slot_Record* slot;
  Qv_Web_Input* next;           // next input (newest first)
  Qv_Web_Input* next_pending;   // next input reported invalid and not yet validated
  Qv_Web_Input* next_event;     // the inputs changed since the last validation, in order
  Qv_Web_Input* previous_event;
  Qv_Web_Output* output;        // the output of the same slot, when the slot is also one;
                                // cleared when that output is freed
  bool pending;
  bool has_event;
  Qv_Value previous_value;      // before the recorded change; the no value for in-place changes
};

class Web_Constraint final : public Qv_Constraint {
 public:
  static Qv_ID_Tag Type_ID();
  static bool Test(const Qv_Constraint* constraint);

  Qv_ID_Tag ID() const override { return Type_ID(); }
  const char* Name() const override { return "*WEB*"; }
  void Print(std::ostream& out) const override;
  // Frees the web with every input and output record it still has.
  void Destroy() override;
  // Validates the web for the slot unless it is valid or already running.
  bool Get(Qv_Slot slot, Qv_Value& value, bool& changed_in_place) override;
  void Invalidated(Qv_Slot slot, Qv_Constraint* cause) override;
  void Changed_In_Place(Qv_Slot slot, Qv_Constraint* cause) override;
  void Changed(Qv_Slot slot, Qv_Constraint* cause, const Qv_Value& old_value,
               const Qv_Value& new_value) override;
  void Slot_Event(const bool& inherited, Qv_Slot slot) override;
  Qv_Constraint* Get_Prototype() override { return prototype_; }
  bool Is_Instance_Of(Qv_Constraint* other) override;
  Qv_Constraint* Constraint_Added(Qv_Slot slot) override;
  Qv_Constraint* Dependency_Added(Qv_Slot slot) override;
  // Takes the web apart when the slot is its create slot.
  void Constraint_Removed(Qv_Slot slot) override;
  void Dependency_Removed(Qv_Slot slot) override;
  // Neither a set nor another constraint removes a web.
  bool Is_Overridden_By(Qv_Slot, Qv_Constraint*) override { return false; }
  Qv_Constraint* Create_Instance(Qv_Slot prototype_slot, Qv_Slot instance_slot) override;
  Qv_Constraint* Copy(Qv_Slot old_slot, Qv_Slot new_slot) override;
  const char* Get_Name() override { return "*WEB*"; }

  // The first of the inputs reported invalid that the web's next validation
  // validates before it runs (newest first through next_pending; those with
  // an event are passed over), or null when it validates none.
  const Qv_Web_Input* First_Pending_Input() const { return initialised_ && !valid_ && !busy_ ? pending_ : nullptr; }

 private:
  friend class Qv_Web;
  friend class Qv_Web_Init;
  friend class Qv_Web_Context;

  Web_Constraint(Qv_Web::Create_Procedure* create, Qv_Web::Initialise_Procedure* initialise,
                 Qv_Web::Validate_Procedure* validate)
      : create_(create), initialise_(initialise), validate_(validate) {}
  ~Web_Constraint() override = default;

  Web_Constraint* Make_Related(Web_Constraint* prototype) const;
  void Join_Instances_Of(Web_Constraint* prototype);
  Qv_Web_Input* Input_Of(const Qv_Slot_Record* slot) const;
  Qv_Web_Output* Output_Of(const Qv_Slot_Record* slot) const;
  Qv_Slot_Record* Make_Input(Qv_Slot_Record* slot);
  void Make_Output(Qv_Slot_Record* slot);
  void Record_Event(Qv_Web_Input* input, const Qv_Value& previous_value);
  void Clear_Events();
  void Unlink_Input(Qv_Web_Input* input);
  void Free_Input(Qv_Web_Input* input);
  void Free_Output(Qv_Web_Output* output);
  // Every output other than the input's own slot is invalidated.
  void Invalidate_Outputs(const Qv_Web_Input* cause);
  // Runs the web for the slot being computed (null when none is): pending
  // inputs, then the validate procedure over the events; or the initialise
  // procedure on the first run.
  bool Validate_For(Qv_Slot_Record* computed, Qv_Value& value, bool& changed_in_place);
  // Takes every input and output out of its slot's lists.
  void Dismantle();
  void Delete_If_Empty();

  Qv_Web::Create_Procedure* create_;
  Qv_Web::Initialise_Procedure* initialise_;
  Qv_Web::Validate_Procedure* validate_;
  Web_Constraint* prototype_ = nullptr;       // the web this one was made from
  Web_Constraint* first_instance_ = nullptr;  // webs made from this one, newest first
  Web_Constraint* next_instance_ = nullptr;   // next in the prototype's instance list
  Qv_Web_Output* outputs_ = nullptr;
  Qv_Web_Input* inputs_ = nullptr;
  Qv_Web_Input* pending_ = nullptr;           // newest first
  Qv_Web_Input* first_event_ = nullptr;
  Qv_Web_Input* last_event_ = nullptr;
  bool initialised_ = false;
  bool valid_ = false;
  bool busy_ = false;      // set while the web validates
  bool removing_ = false;  // set while the web takes itself out of slots
};
