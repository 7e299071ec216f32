// Plain forms of the scene controller's event, special-function and mini-game operations until their own
// files hold them.
#include "scene/event_pack.h"
#include "scene/scene_ctrl.h"

// --- effect queue and talk
// --- end effect queue and talk

// --- special functions
// --- end special functions
