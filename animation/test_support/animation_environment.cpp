// Every animation test runs between one start-up and one shut-down of the
// toolkit with the animation layer, on a fresh headless host with the
// virtual clock.
#include <gtest/gtest.h>

#include "animation/animation_types.h"
#include "animation/set_up.h"
#include "graphics/start_up.h"
#include "host/testing/host_test.h"

namespace {

class Animation_Environment : public ::testing::Environment {
 public:
  void SetUp() override {
    Qv_Host_Test::Reset();
    Qv_Register_Animation_Types();
    Qv_Start_Up();
    Qv_Set_Up_Animators();
  }
  void TearDown() override {
    Qv_Clean_Up_Animators();
    Qv_Shut_Down();
  }
};

const auto* const environment = ::testing::AddGlobalTestEnvironment(new Animation_Environment);

}  // namespace
