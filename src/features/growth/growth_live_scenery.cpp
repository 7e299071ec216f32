// The scenery members of the growth service: the scene decorations, the verification prompt and the
// holy-beast windows.
#include "features/growth/growth_live.h"
#include "features/growth/storage/scene_decorations.h"
#include "features/growth/teaching/pass_form.h"
#include "features/growth/upgrades/holy_beasts.h"

// Forwards scenery drawing, the holy-beast windows and the verification prompt to free functions,
// keeping no state here. Where a member shares its name with the free function, the leading :: is
// needed; without it the member would call itself.
void TGrowthLive::DrawSceneDecorations(int32_t viewX, int32_t viewY) {
  ::DrawSceneDecorations(viewX, viewY);
}

void TGrowthLive::OpenHolyBeastMenu(int32_t buildingKind) {
  ::OpenHolyBeastMenu(buildingKind);
}

void TGrowthLive::SetHolyBeastFeeding(int32_t total) {
  SetHolyBeastWindowFeeding(total);
}

void TGrowthLive::CloseHolyBeastWindow() {
  CloseHolyBeastWindows();
}

void TGrowthLive::OpenPassPrompt(
    const std::string& title, const std::string& code, int32_t attempts, int32_t mode,
    std::function<bool(bool ok, bool lastAttempt, const std::string& entry)> answer) {
  // The answer callback arrives by value and is moved on, so it must not be used after this call.
  OpenPassForm(title, code, attempts, mode, std::move(answer));
}
