// The stage controller's place in the shell: the global alias of the controller the main window owns.
// CreateStageController (core/stage_ctrl.cpp) makes a Tqo_StageCtrl.
#include "core/stage_control.h"

TStageController* StageController = nullptr;
