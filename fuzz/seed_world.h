// The client the fuzz targets of server messages run: headless, message boxes swallowed, the random
// numbers seeded, and the stage harness's stage led through the start picture, the login (with the
// seeds' login id) and the character choice into the world.
#pragma once

#include <string>

#include "common/random_numbers.h"
#include "fuzz_check.h"
#include "platform/machine_facts.h"
#include "platform/message_box.h"
#include "shell/stage_ctrl.h"
#include "support/server_message_seeds.h"

inline void PrepareSeedClient() {
  Machine().headless = true;
  MessageBoxCapture = [](const std::string&) {};
  RandSeed = 1;
}

inline void EnterSeedWorld(Tqo_StageCtrl& stage) {
  stage.LeaveStage();
  stage.LoginId = kSeedLoginId;
  stage.LeaveStage();
  stage.LeaveStage();
  Check(stage.Stage() == Tqo_StageCtrl::kWorldStage);
}
