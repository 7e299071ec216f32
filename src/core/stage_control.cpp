// The stage controller's place in the shell until the controller itself is built.
#include "core/stage_control.h"

TStageController* StageController = nullptr;

std::unique_ptr<TStageController> CreateStageController() {
  return std::make_unique<TStageController>();
}
