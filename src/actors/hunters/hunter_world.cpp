// The hunter manager's lifetime and the map paint hooks of the hunters.
#include "actors/hunters/hunter_world.h"

#include <memory>

#include "actors/hunters/hunter_manager.h"
#include "actors/view/paint_layers.h"
#include "login/stage_hooks.h"

namespace {

// Ties the hunter manager's life to the paint hooks that show its hunters. CreateHunters saves the
// drawing hooks it finds and puts its own in front: hunters are handled here, other objects go on
// to the saved ones. FreeHunters puts the saved hooks back before the manager is destroyed. The
// saved hooks and the restart flag are shared by both functions and have meaning only between the
// two calls.
std::unique_ptr<Tqo_HunterManager> huntersOwner;
std::function<void(TSceneObject&, int32_t, int32_t)> otherListObjects;
std::function<void(TSceneObject&, int32_t, int32_t, int32_t)> otherOverlays;
bool filledRestart = false;

// The overlay passes that draw over hunters: the status marks and the names.
constexpr int32_t kMarkPass = 1;
constexpr int32_t kNamePass = 4;

}  // namespace

void CreateHunters() {
  // A second run would save this file's own hooks as the earlier ones, and drawing any other
  // object would then call itself without end.
  if (huntersOwner) return;
  huntersOwner = std::make_unique<Tqo_HunterManager>();
  qo_HunterManager = huntersOwner.get();
  TMapPaintHooks& hooks = MapPaintHooks;
  hooks.addHunters = [](int32_t viewX, int32_t viewY) {
    if (qo_HunterManager != nullptr) qo_HunterManager->AddToDrawList(viewX, viewY);
  };
  otherListObjects = hooks.drawListObject;
  hooks.drawListObject = [](TSceneObject& object, int32_t viewX, int32_t viewY) {
    // The kind check is what makes the static_cast valid, so it has to come first.
    if (object.SceneKind() == TSceneObjectKind::Hunter) {
      static_cast<Tqo_Hunter&>(object).Draw(viewX, viewY);
    } else if (otherListObjects) {
      otherListObjects(object, viewX, viewY);
    }
  };
  otherOverlays = hooks.drawObjectOverlay;
  hooks.drawObjectOverlay = [](TSceneObject& object, int32_t pass, int32_t viewX, int32_t viewY) {
    if (object.SceneKind() != TSceneObjectKind::Hunter) {
      if (otherOverlays) otherOverlays(object, pass, viewX, viewY);
      return;
    }
    auto& hunter = static_cast<Tqo_Hunter&>(object);
    if (pass == kMarkPass) hunter.DrawBattleMark(viewX, viewY);
    if (pass == kNamePass) hunter.DrawName(viewX, viewY);
  };
  // A restart hook that is already set stays, and the flag keeps FreeHunters from removing it.
  if (!StageHooks.restartHunters) {
    StageHooks.restartHunters = [] {
      if (qo_HunterManager != nullptr) qo_HunterManager->ResetAll();
    };
    filledRestart = true;
  }
}

void FreeHunters() {
  if (!huntersOwner) return;
  TMapPaintHooks& hooks = MapPaintHooks;
  hooks.addHunters = nullptr;
  hooks.drawListObject = std::move(otherListObjects);
  hooks.drawObjectOverlay = std::move(otherOverlays);
  // A moved-from std::function has an unspecified value, so both are emptied explicitly.
  otherListObjects = nullptr;
  otherOverlays = nullptr;
  if (filledRestart) StageHooks.restartHunters = nullptr;
  filledRestart = false;
  // Cleared before the manager goes, so code that tests the pointer while hunters are being
  // destroyed finds null.
  qo_HunterManager = nullptr;
  huntersOwner.reset();
}
