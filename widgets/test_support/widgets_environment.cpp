// Every widget test runs between one start-up and one shut-down of the
// toolkit with the widget layer, on a fresh headless host with the virtual
// clock.
#include <gtest/gtest.h>

#include "toolkit/start_up.h"
#include "host/testing/host_test.h"
#include "widgets/foundation/widget_set_up.h"

namespace {

class Widgets_Environment : public ::testing::Environment {
 public:
  void SetUp() override {
    Qv_Host_Test::Reset();
    Qv_Start_Up();
    Qv_Set_Up_Widgets();
  }
  void TearDown() override {
    Qv_Clean_Up_Widgets();
    Qv_Shut_Down();
  }
};

const auto* const environment = ::testing::AddGlobalTestEnvironment(new Widgets_Environment);

}  // namespace
