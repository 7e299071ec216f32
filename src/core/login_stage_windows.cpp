// The login stage's windows until their own unit makes them: nothing is shown.
#include "core/login_stage_windows.h"

std::unique_ptr<TLoginStageWindows> CreateLoginStageWindows() {
  return std::make_unique<TLoginStageWindows>();
}
