// StageHandlerHooks: the stage controller's way up to the server message handlers (handlers/), which
// sit above the shell and fill these slots at start-up (InstallMessageHandlers); and the shell services'
// scene-ready step, which goes straight through its slot.
#pragma once

#include <cstdint>
#include <string>

#include "services/shell_services.h"

class Tqo_StageCtrl;

struct TStageHandlerHooks {
  // One received message handed to its handler by type; the caller's guard catches what it raises.
  void (*dispatch)(Tqo_StageCtrl& stage, uint8_t type, std::string& body) = nullptr;
  // The scene-ready step (message 49 and the scene controller's step for a scene that loads too long).
  void (*sceneReady)(Tqo_StageCtrl& stage) = nullptr;
  // Whether a hook that the handlers declare (RewardBagMessageHook, TeamBattleMessageHook) is filled:
  // the shell's list of slots cannot see the handlers' headers, so it asks by name.
  bool (*hookFilled)(const char* name) = nullptr;
};

// Empty slots drop the message or skip the step.
extern TStageHandlerHooks StageHandlerHooks;

// The stage controller's shell services with the scene-ready step (message 49, and the scene controller's
// step for a scene that loads too long) run through StageHandlerHooks.sceneReady. Only the stage
// controller derives from it, so the step always hands the handlers the stage controller itself.
class TStageShellServices : public TShellServices {
 public:
  void HandleSceneReady() final;
  // Runs the body through the dispatch as message 50.
  void HandleLocalServerEvent(std::string& body) final;

 private:
  TStageShellServices() = default;
  friend class Tqo_StageCtrl;
};
