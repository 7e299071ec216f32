// The stage controller's unit services: the world entry's probe of server.ini, and the services that
// other subsystems call.
#include <gtest/gtest.h>

#include <string>

#include "media/server_list_file.h"
#include "platform/files.h"
#include "shell/stage_ctrl.h"
#include "support/error_log_capture.h"
#include "support/lookup_fixtures.h"
#include "support/stage_harness.h"

namespace {

class StageUnitServicesTest : public ::testing::Test {
 protected:
  void SetUp() override { ForgetServerListFile(); }
  void TearDown() override { ForgetServerListFile(); }
  void EnterWorld() {
    h.stage->LeaveStage();
    h.stage->NextStage = Tqo_StageCtrl::kWorldStage;
    h.stage->LeaveStage();
  }

  StageHarness h;
};

TEST_F(StageUnitServicesTest, AMissingServerIniIsLoggedAndTheWorldIsEnteredAll) {
  ErrorLogCapture errors;
  EnterWorld();
  EXPECT_EQ(h.stage->Stage(), 3);
  EXPECT_NE(errors.Text().find("server.ini not read"), std::string::npos);
  EXPECT_EQ(errors.Text().find("entering stage"), std::string::npos);
}

TEST_F(StageUnitServicesTest, TheWorldEntryReadsTheServerListForTheOthers) {
  const std::string file = WriteServerIni(h.root);
  EnterWorld();
  DeleteFileNamed(file);
  EXPECT_EQ(ServerListFile().size(), 3u) << "kept from the world entry";
}

}  // namespace
