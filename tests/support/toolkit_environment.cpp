// Every test of this program runs between one start-up and one shut-down of
// the toolkit, on a fresh headless host with the virtual clock.
#include <gtest/gtest.h>

#include "toolkit/start_up.h"
#include "windows_layer/testing/windows_test.h"

namespace {

class Toolkit_Environment : public ::testing::Environment {
 public:
  void SetUp() override {
    Qv_Windows_Test::Reset();
    Qv_Start_Up();
  }
  void TearDown() override { Qv_Shut_Down(); }
};

const auto* const environment = ::testing::AddGlobalTestEnvironment(new Toolkit_Environment);

}  // namespace
