#include "animation/animation_constraint.h"

#include <algorithm>
#include <iostream>
#include <ostream>
#include <unordered_set>
#include <vector>

#include "animation/animation_types.h"
#include "animation/animator.h"
#include "animation/animator_slot_keys.h"
#include "interactors/animation/animation_slot_keys.h"
#include "interactors/core/interactor_slot_keys.h"
#include "values_objects/lists/value_list.h"
#include "values_objects/objects/demons.h"
#include "values_objects/objects/slot.h"
#include "values_objects/support/fatal_error.h"

namespace {

// The demon bit under which a slot's update demon waits for the queue.
constexpr std::uint16_t Update_Demon_Bit = 0x4000;
// The bit under which a constraint made for an instance or a copy waits to
// put itself into the further animated slots.
constexpr std::uint16_t Attach_Demon_Bit = 0x1000;

class Animation_Constraint;

// Every animation constraint alive: a pointer read from an animator's
// ANIM_CONSTRAINT (perhaps copied with the animator) is trusted only when
// it is one of these.
std::unordered_set<const Qv_Constraint*>& Live_Constraints() {
  static auto* live = new std::unordered_set<const Qv_Constraint*>;
  return *live;
}

bool Is_Animation_Constraint(const Qv_Constraint* constraint) {
  return constraint != nullptr && Qv_Animation_Constraint_ID != 0 &&
         constraint->ID() == Qv_Animation_Constraint_ID;
}

// Blocks the demon queue for the length of a scope.
class Queue_Block {
 public:
  explicit Queue_Block(Qv_Demon_Queue queue) : queue_(std::move(queue)) { queue_.Block_Invoke(); }
  ~Queue_Block() { queue_.Unblock_Invoke(); }
  Queue_Block(const Queue_Block&) = delete;
  Queue_Block& operator=(const Queue_Block&) = delete;

 private:
  Qv_Demon_Queue queue_;
};

void Update_Demon(Qv_Slot slot);
void Attach_Demon(Qv_Slot slot);

class Animation_Constraint final : public Qv_Constraint {
 public:
  // A new constraint, recorded in the animator's ANIM_CONSTRAINT, with
  // ~RUNNING~ false. One made for an instance or a copy of the animated
  // object heads its parent's list of copies and, animating several slots,
  // still has to put itself into those after the first (further_keys).
  static Animation_Constraint* Make(const Qv_Object& animator, Animation_Constraint* parent,
                                    std::vector<Qv_Slot_Key> further_keys, bool multi_slot);
  ~Animation_Constraint() override { Live_Constraints().erase(this); }

  const Qv_Object& Animator() const { return animator_; }

  Qv_ID_Tag ID() const override { return Qv_Animation_Constraint_ID; }
  const char* Name() const override { return nullptr; }
  void Print(std::ostream& out) const override { out << "<Animation_Constraint " << animator_ << ">"; }
  void Destroy() override;
  // The slot keeps what was stored in it: the animator's writes, or the set.
  bool Get(Qv_Slot, Qv_Value&, bool&) override { return false; }
  void Invalidated(Qv_Slot, Qv_Constraint*) override {}
  void Changed_In_Place(Qv_Slot slot, Qv_Constraint* cause) override {
    if (cause == this) return;
    const Qv_Value current = slot.Get_Value();
    Changed(slot, cause, current, current);
  }
  void Changed(Qv_Slot slot, Qv_Constraint* cause, const Qv_Value& old_value, const Qv_Value& new_value) override;
  void Slot_Event(const bool&, Qv_Slot) override {}
  Qv_Constraint* Get_Prototype() override { return parent_; }
  bool Is_Instance_Of(Qv_Constraint* other) override {
    for (Animation_Constraint* c = this; c != nullptr; c = c->parent_) {
      if (c == other) return true;
    }
    return false;
  }
  Qv_Constraint* Constraint_Added(Qv_Slot slot) override;
  // It hears the changes of every slot it animates.
  Qv_Constraint* Dependency_Added(Qv_Slot) override { return this; }
  void Constraint_Removed(Qv_Slot slot) override;
  void Dependency_Removed(Qv_Slot) override {}
  bool Is_Overridden_By(Qv_Slot, Qv_Constraint* other) override {
    return other != this && Is_Animation_Constraint(other);
  }
  // Only the first animated slot makes the constraint of an instance or a
  // copy, with an instance or a copy of the animator; the others join it.
  Qv_Constraint* Create_Instance(Qv_Slot prototype_slot, Qv_Slot) override {
    if (!Is_Primary(prototype_slot)) return nullptr;
    return Make(animator_.Create(), this, Further_Keys(), multi_slot_);
  }
  Qv_Constraint* Copy(Qv_Slot old_slot, Qv_Slot) override {
    if (!Is_Primary(old_slot)) return nullptr;
    return Make(animator_.Copy(), parent_, Further_Keys(), multi_slot_);
  }
  const char* Get_Name() override { return animator_.Valid() ? animator_.Get_Name() : nullptr; }

  // What the update demon does for the batch of changes behind it.
  void Update();
  // Puts the constraint into the animated slots after the first of an
  // instance or a copy, once.
  void Finish_Attach();

 private:
  explicit Animation_Constraint(const Qv_Object& animator) : animator_(animator) { Live_Constraints().insert(this); }
  bool Is_Primary(Qv_Slot slot) const { return animator_.Valid() && !slots_.empty() && slots_.front() == slot; }
  std::vector<Qv_Slot_Key> Further_Keys() const;
  void Unlink_Copies();
  std::size_t Index_Of(Qv_Slot slot) const;
  void Store_Keys() const;
  Qv_Value Stored_Values() const;
  void Record_Target(Qv_Slot slot, const Qv_Value& value);
  bool Old_And_Target_Differ() const;
  void Store_Target() const;

  Qv_Object animator_;
  // The animated slots in the order of their keys in SLOT_TO_ANIMATE; every
  // record here still holds this constraint (a record tells its constraints
  // before it is freed).
  std::vector<Qv_Slot> slots_;
  // The constraint this one was made from for an instance or a copy, the
  // head of the list of those made from this one, and the link in that list.
  Animation_Constraint* parent_ = nullptr;
  Animation_Constraint* first_copy_ = nullptr;
  Animation_Constraint* next_copy_ = nullptr;
  bool multi_slot_ = false;
  bool attach_pending_ = false;
  std::vector<Qv_Slot_Key> keys_to_attach_;
  bool update_queued_ = false;
  bool abort_requested_ = false;
  bool destroying_ = false;
  // The values before the current batch of changes and the last values set:
  // single values, or lists parallel to slots_.
  Qv_Value old_;
  Qv_Value target_;
};

std::size_t Animation_Constraint::Index_Of(Qv_Slot slot) const {
  return static_cast<std::size_t>(std::find(slots_.begin(), slots_.end(), slot) - slots_.begin());
}

void Animation_Constraint::Store_Keys() const {
  if (!animator_.Valid()) return;
  if (!multi_slot_) {
    animator_.Set(SLOT_TO_ANIMATE, static_cast<int>(slots_.front().Key()));
    return;
  }
  Qv_Value_List keys;
  for (const Qv_Slot& slot : slots_) keys.Add(static_cast<int>(slot.Key()), true, false);
  animator_.Set(SLOT_TO_ANIMATE, Qv_Value(keys));
}

// Read from the records, without evaluating any constraint.
Qv_Value Animation_Constraint::Stored_Values() const {
  if (!multi_slot_) return slots_.front().Get_Value();
  Qv_Value_List values;
  for (const Qv_Slot& slot : slots_) values.Add(slot.Get_Value(), true, false);
  return Qv_Value(values);
}

Animation_Constraint* Animation_Constraint::Make(const Qv_Object& animator, Animation_Constraint* parent,
                                                 std::vector<Qv_Slot_Key> further_keys, bool multi_slot) {
  auto* made = new Animation_Constraint(animator);
  made->multi_slot_ = multi_slot;
  made->keys_to_attach_ = std::move(further_keys);
  if (parent != nullptr) {
    made->parent_ = parent;
    made->next_copy_ = parent->first_copy_;
    parent->first_copy_ = made;
  }
  animator.Set(ANIM_CONSTRAINT, static_cast<void*>(static_cast<Qv_Constraint*>(made)));
  animator.Set(INTERNAL_RUNNING, false);
  return made;
}

std::vector<Qv_Slot_Key> Animation_Constraint::Further_Keys() const {
  std::vector<Qv_Slot_Key> keys;
  for (std::size_t i = 1; i < slots_.size(); ++i) keys.push_back(slots_[i].Key());
  return keys;
}

void Animation_Constraint::Finish_Attach() {
  if (!attach_pending_) return;
  attach_pending_ = false;
  const std::vector<Qv_Slot_Key> keys = std::move(keys_to_attach_);
  keys_to_attach_.clear();
  const Qv_Object object = slots_.front().Owning_Object();
  if (!object.Valid()) return;
  for (Qv_Slot_Key key : keys) object.Set(key, static_cast<Qv_Constraint*>(this));
  Store_Keys();
  target_ = Stored_Values();
  old_ = target_;
}

Qv_Constraint* Animation_Constraint::Constraint_Added(Qv_Slot slot) {
  if (slots_.empty() && multi_slot_) {
    // Made for an instance or a copy: the further slots join when the
    // queue next runs, or earlier.
    slots_.push_back(slot);
    if (animator_.Valid()) animator_.Set(OPERATES_ON, slot.Owning_Object());
    attach_pending_ = true;
    slot.Queue_Demon(Attach_Demon, Attach_Demon_Bit);
    slot.Add_Dependency(this);
    slot.Invalidate(this);
    return this;
  }
  Finish_Attach();
  if (Index_Of(slot) == slots_.size()) {
    slots_.push_back(slot);
    if (slots_.size() == 1) {
      if (animator_.Valid()) animator_.Set(OPERATES_ON, slot.Owning_Object());
    } else {
      multi_slot_ = true;
    }
    Store_Keys();
  }
  target_ = Stored_Values();
  old_ = target_;
  slot.Add_Dependency(this);
  slot.Invalidate(this);
  return this;
}

void Animation_Constraint::Constraint_Removed(Qv_Slot slot) {
  if (destroying_) return;
  // Replaced by another animation constraint, the slot no longer reports
  // to this one; while the record is freed its dependants are gone already.
  slot.Remove_Dependency(this);
  const std::size_t index = Index_Of(slot);
  if (index == slots_.size()) return;
  slots_.erase(slots_.begin() + static_cast<std::ptrdiff_t>(index));
  if (slots_.empty()) {
    Destroy();
    return;
  }
  if (multi_slot_) {
    Qv_Value_List old_values(old_), targets(target_);
    old_values.Move_Nth(static_cast<int>(index));
    old_values.Delete();
    targets.Move_Nth(static_cast<int>(index));
    targets.Delete();
    old_ = Qv_Value(old_values);
    target_ = Qv_Value(targets);
  }
  Store_Keys();
}

void Animation_Constraint::Destroy() {
  destroying_ = true;
  for (const Qv_Slot& slot : slots_) {
    slot.Remove_Dependency(this);
    slot.Remove_Constraint(this);
  }
  slots_.clear();
  Unlink_Copies();
  if (animator_.Valid()) {
    // Nothing queued runs while the animator is let go of: the animated
    // object may be half destroyed.
    Queue_Block block(animator_.Get_Queue());
    if (static_cast<void*>(animator_.Get(ANIM_CONSTRAINT)) == static_cast<Qv_Constraint*>(this)) {
      animator_.Set(ANIM_CONSTRAINT, 0);
      animator_.Set(OPERATES_ON, 0);
      Qv_Abort_Animator(animator_);
    }
  }
  delete this;
}

void Animation_Constraint::Unlink_Copies() {
  for (Animation_Constraint* copy = first_copy_; copy != nullptr;) {
    Animation_Constraint* next = copy->next_copy_;
    copy->parent_ = nullptr;
    copy->next_copy_ = nullptr;
    copy = next;
  }
  first_copy_ = nullptr;
  if (parent_ == nullptr) return;
  for (Animation_Constraint** link = &parent_->first_copy_; *link != nullptr; link = &(*link)->next_copy_) {
    if (*link == this) {
      *link = next_copy_;
      break;
    }
  }
  parent_ = nullptr;
}

void Animation_Constraint::Record_Target(Qv_Slot slot, const Qv_Value& value) {
  if (!multi_slot_) {
    target_ = value;
    return;
  }
  const std::size_t index = Index_Of(slot);
  if (index == slots_.size()) {
    std::cerr << "** Animator ";
    Qv_Print_Object_With_Address(std::cerr, animator_);
    std::cerr << " received change notification for " << "unknown slot ";
    Qv_Print_Slot_Key(std::cerr, slot.Key());
    std::cerr << ".\n";
    Qv_Fatal_Error();
  }
  Qv_Value_List targets(target_);
  targets.Move_Nth(static_cast<int>(index));
  targets.Set(value);  // copies a list shared with the old values first
  target_ = Qv_Value(targets);
}

void Animation_Constraint::Changed(Qv_Slot slot, Qv_Constraint* cause, const Qv_Value&, const Qv_Value& new_value) {
  if (cause == this || !animator_.Valid()) return;
  Queue_Block block(slot.Owning_Object().Get_Queue());
  Finish_Attach();
  bool animate = animator_.Get(ACTIVE).Is_Nonzero();
  if (Explicit_Set::Test(cause)) {
    const int flags = Explicit_Set::Narrow(cause)->Set_Flags();
    if ((flags & Qv_SET_WITH_ANIMATION) != 0) {
      animate = true;
    } else if ((flags & Qv_SET_WITHOUT_ANIMATION) != 0) {
      animate = false;
    } else if ((flags & Qv_SET_BYPASSES_ANIMATION) != 0) {
      return;
    }
  }
  const bool running = animator_.Get(INTERNAL_RUNNING).Is_Nonzero();
  if (running && !animate) abort_requested_ = true;
  if ((running || animate) && !update_queued_) {
    update_queued_ = true;
    slot.Queue_Demon(Update_Demon, Update_Demon_Bit);
    old_ = target_;
  }
  Record_Target(slot, new_value);
  if (!animate) old_ = target_;
}

bool Animation_Constraint::Old_And_Target_Differ() const {
  if (!multi_slot_) return old_.Has_Value() && target_.Has_Value() && old_ != target_;
  Qv_Value_List old_values(old_), targets(target_);
  old_values.Move_First();
  targets.Move_First();
  bool differ = false;
  for (; !old_values.No_Current_Item() && !targets.No_Current_Item(); old_values.Move_Next(), targets.Move_Next()) {
    if (!old_values.Get().Has_Value() || !targets.Get().Has_Value()) return false;
    if (old_values.Get() != targets.Get()) differ = true;
  }
  return differ;
}

// After an abort that starts nothing, the slots take the last values set
// rather than the value the abort left there.
void Animation_Constraint::Store_Target() const {
  if (!multi_slot_) {
    if (target_.Has_Value()) {
      slots_.front().Store_Computed_Value(target_, const_cast<Animation_Constraint*>(this));
    }
    return;
  }
  Qv_Value_List targets(target_);
  targets.Move_First();
  for (const Qv_Slot& slot : slots_) {
    if (targets.No_Current_Item()) return;
    if (targets.Get().Has_Value()) slot.Store_Computed_Value(targets.Get(), const_cast<Animation_Constraint*>(this));
    targets.Move_Next();
  }
}

void Animation_Constraint::Update() {
  if (!update_queued_) return;
  update_queued_ = false;
  const bool aborting = abort_requested_;
  abort_requested_ = false;
  if (!animator_.Valid() || slots_.empty()) return;
  if (animator_.Get(INTERNAL_RUNNING).Is_Nonzero()) {
    if (!aborting) {
      Qv_Redirect_Animator(animator_, target_);
      return;
    }
    Qv_Abort_Animator(animator_);
  }
  if (Old_And_Target_Differ()) {
    Qv_Start_Animator(animator_, old_, target_);
  } else if (aborting) {
    Store_Target();
  }
}

Animation_Constraint* First_Animation_Constraint(Qv_Slot slot) {
  Qv_Constraint_Iterator constraints(slot);
  for (constraints.Move_Next(); constraints.Get() != nullptr; constraints.Move_Next()) {
    if (Is_Animation_Constraint(constraints.Get())) return static_cast<Animation_Constraint*>(constraints.Get());
  }
  return nullptr;
}

void Update_Demon(Qv_Slot slot) {
  if (Animation_Constraint* constraint = First_Animation_Constraint(slot)) constraint->Update();
}

void Attach_Demon(Qv_Slot slot) {
  if (Animation_Constraint* constraint = First_Animation_Constraint(slot)) constraint->Finish_Attach();
}

}  // namespace

Qv_Constraint* Qv_Get_Animation_Constraint(const Qv_Object& animator) {
  auto* recorded = static_cast<Qv_Constraint*>(static_cast<void*>(animator.Get(ANIM_CONSTRAINT)));
  if (recorded != nullptr && Live_Constraints().count(recorded) != 0 &&
      static_cast<Animation_Constraint*>(recorded)->Animator() == animator) {
    return recorded;
  }
  return Animation_Constraint::Make(animator, nullptr, {}, false);
}

Qv_Object Qv_Get_Slot_Animator(const Qv_Object& object, Qv_Slot_Key key) {
  Animation_Constraint* constraint = First_Animation_Constraint(object.Get_Slot(key));
  return constraint != nullptr ? constraint->Animator() : Qv_Object();
}

Qv_Object Qv_Get_Constraint_Animator(Qv_Constraint* constraint) {
  return Is_Animation_Constraint(constraint) ? static_cast<Animation_Constraint*>(constraint)->Animator() : Qv_Object();
}
