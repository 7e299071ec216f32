// The growth service's members for the model tick, the important-message ticker, the light preview and
// the learnt-arts record.
#include "actors/own/own_role.h"
#include "features/growth/growth_live.h"
#include "features/growth/selfmade/art_record.h"
#include "features/growth/selfmade/light_preview.h"
#include "features/growth/teaching/important_messages.h"
#include "features/kit/high_level_skill.h"
#include "scene/scene_ctrl.h"

// Steps the skill model and the light preview, shows important messages and opens the learnt-arts
// record. The preview rests on two globals: ZEB_EditLight, which is drawn and stepped, and
// ZEB_KFDemo, its window, which takes keys and mouse presses. Calls that find their object absent
// are ignored.
void TGrowthLive::StepSkillModel() {
  if (SkillModelPresent()) Tmav_HighLevelSkill::Tick();
}

void TGrowthLive::ShowImportantMessage(const std::string& text) {
  Tmav_ImportantMes& ticker = ImportantMessages();
  // The text is handed over before the ticker is made visible.
  ticker.Announce(text);
  ticker.SetVisible(true);
}

bool TGrowthLive::LightEditorExists() {
  return ZEB_EditLight != nullptr;
}

// The local preview: the own person alone, lights 1..4 in the order given.
void TGrowthLive::OpenLightEditor(int32_t mode, const std::string& picture,
                                  const std::array<uint8_t, 4>& values) {
  // Without a role the preview starts with id 0.
  const uint32_t own = qo_Role != nullptr ? qo_Role->OwnId : 0;
  // The second id is 0 because no partner takes part. The four bytes are widened to the int32_t
  // lights that the member StartLightPreview takes, which passes them on to the free function.
  StartLightPreview(own, 0, {values[0], values[1], values[2], values[3]}, picture, mode);
}

void TGrowthLive::EndLightPreview() {
  // The window comes first: when it exists, closing the preview is left to it, and the scene mode
  // is not touched here.
  if (ZEB_KFDemo != nullptr) {
    ZEB_KFDemo->ClosePreview();
  } else if (ZEB_EditLight != nullptr) {
    // Without its window the preview still gives the scene its mode back.
    if (qo_SceneCtrl != nullptr) qo_SceneCtrl->SceneMode = static_cast<uint8_t>(ZEB_EditLight->savedMode);
    // The deletion must come last, because savedMode is read from this object just above.
    delete ZEB_EditLight;
  }
}

bool TGrowthLive::DemoPresent() {
  return ZEB_KFDemo != nullptr;
}

void TGrowthLive::DemoKeyDown(uint16_t key) {
  if (ZEB_KFDemo != nullptr) ZEB_KFDemo->KeyDown(key, 0);
}

void TGrowthLive::DemoMouseDown(int32_t x, int32_t y, TMouseButton button) {
  if (ZEB_KFDemo != nullptr) ZEB_KFDemo->SceneMouseDown(x, y, button);
}

void TGrowthLive::StartLightPreview(uint32_t firstId, uint32_t secondId, const std::array<int32_t, 4>& lights,
                                    const std::string& sound, int32_t mode) {
  ::StartLightPreview(firstId, secondId, lights, sound, mode);
}

void TGrowthLive::StepLightPreview() {
  if (ZEB_EditLight == nullptr) return;
  // Drawing comes before stepping, so each call shows the current state and then moves the preview
  // on for the next one.
  ZEB_EditLight->Draw();
  ZEB_EditLight->Step();
}

bool TGrowthLive::ArtRecordWindowExists() {
  return Dox_RecordWugon != nullptr;
}

void TGrowthLive::OpenArtRecordWindow(const std::string& text) {
  ::OpenArtRecordWindow(text);
}
