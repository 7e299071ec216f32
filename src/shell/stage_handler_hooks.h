// StageHandlerHooks: the stage controller's way up to the server message handlers (handlers/), which
// sit above the shell and fill these slots at start-up (InstallMessageHandlers).
#pragma once

#include <cstdint>
#include <string>

class Tqo_StageCtrl;

struct TStageHandlerHooks {
  // One received message handed to its handler by type; the caller's guard catches what it raises.
  void (*dispatch)(Tqo_StageCtrl& stage, uint8_t type, std::string& body) = nullptr;
  // The scene-ready step (message 49 and the scene controller's step for a scene that loads too long).
  void (*sceneReady)(Tqo_StageCtrl& stage) = nullptr;
};

// Empty slots drop the message or skip the step.
extern TStageHandlerHooks StageHandlerHooks;
