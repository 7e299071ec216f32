// The stage controller's place in the shell: the global alias of the controller the main window owns.
// CreateStageController (shell/stage_ctrl.cpp) makes a Tqo_StageCtrl.
#include "shell/stage_control.h"

TStageController* StageController = nullptr;
