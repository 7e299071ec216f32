// The scene controller's global.
#include "scene/scene_ctrl.h"

Tqo_SceneCtrl* qo_SceneCtrl = nullptr;
