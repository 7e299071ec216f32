// The companion service's members of the own-role, person and NPC services: the sky lanterns, the
// automatic restoring, the memorise answers, the item command on a person, the NPC lookups and the
// person effects the person drawing reaches through the service.
#include "actors/npcs/npc_manager.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "features/companions/role_services.h"
#include "features/companions/sky_lanterns.h"
#include "features/kit/companion_live.h"
#include "services/scene_services.h"

namespace {

// Passes requests about lanterns, persons, NPCs and the own role on to the objects that do the
// work, and keeps no state of its own here. The index and id lookups turn a missing manager into a
// null pointer, so the members built on them quietly do nothing or answer false. The members that
// draw on a person receive the place x, y where it appears and hand on person.X - x and person.Y -
// y, which is the view's origin: a person at X 1200 drawn at x 400 gives 800.
Tqo_NPC* RolesNpcAt(int32_t index) {
  return qo_NPCManager != nullptr ? qo_NPCManager->At(index) : nullptr;
}

Tqo_Man* RolesPerson(int32_t id) {
  return qo_ManManager != nullptr ? qo_ManManager->FindMan(id) : nullptr;
}

// With no scene service the answer is true, the same as on a tile map, so a caller needs no null
// check of its own.
bool RolesSmallFigures() {
  return SceneServices == nullptr || SceneServices->SceneMode() == smTileMap;
}

}  // namespace

// The lantern gets the view as it stands at this moment. This goes through the AirLightManager()
// call, while DrawSkyLanterns tests the pointer itself and draws nothing as long as there is no
// manager.
void TCompanionLive::AddSkyLantern(const std::string& owner, uint16_t kind, uint16_t map, uint32_t tick,
                                   int32_t x, int32_t y, const std::string& text) {
  AirLightManager().AddLantern(owner, kind, map, tick, x, y, text, CurrentLanternView());
}

// A full frame takes three calls, with layer 0, 1 and 2; another layer number draws nothing. The
// view is read anew in each call.
void TCompanionLive::DrawSkyLanterns(int32_t layer, int32_t viewX, int32_t viewY) {
  if (!fy_AirLightManager) return;
  const TLanternView view = CurrentLanternView();
  // Layer 0 under the frame's list, 1 after it (the lanterns age even when they are not shown), 2 the
  // texts with the overlays.
  if (layer == 0 && view.shown) fy_AirLightManager->DrawGroundFigures(viewX, viewY, view);
  // Not tested for view.shown, unlike the other two layers; a test here would freeze the lanterns'
  // age while they are hidden.
  if (layer == 1) fy_AirLightManager->UpdateAll(viewX, viewY, view);
  if (layer == 2 && view.shown) fy_AirLightManager->DrawTexts(view);
}

void TCompanionLive::AutoRestoreEnergy() {
  if (qo_Role != nullptr) qo_Role->AutoRestoreEnergy();
}

// Asks a static rule of the role class, so it also answers before the own role exists.
bool TCompanionLive::CanRememberScene(int32_t sceneId) {
  return Tqo_Role::IsMemorisableScene(sceneId);
}

// The leading :: picks the free function. Without it the name would find this member, which would
// call itself without end.
void TCompanionLive::AnswerMemorisePlace(bool ok, int32_t tag) {
  ::AnswerMemorisePlace(ok, tag);
}

void TCompanionLive::AnswerMemoryTeleport(bool ok, int32_t tag) {
  ::AnswerMemorisePlace(ok, tag);
}

void TCompanionLive::SendItemUseOnPerson(int32_t personId, uint8_t code, uint8_t grade) {
  SendItemOnPerson(personId, code, grade);
}

// Answers -1 when there is no NPC manager, so a caller must not take the result for a valid index
// unchecked.
int32_t TCompanionLive::NpcIndexOfKind(int32_t kind, int32_t secondKey) {
  return qo_NPCManager != nullptr ? qo_NPCManager->FindNpc(kind, secondKey) : -1;
}

void TCompanionLive::SetNpcVisible(int32_t index, bool flag) {
  if (Tqo_NPC* npc = RolesNpcAt(index)) npc->SetVisible(flag ? 1 : 0);
}

// Moves the NPC in one jump: the target is set together with the position, because a changed X and
// Y alone would leave it with its old target to walk to.
void TCompanionLive::SetNpcPosition(int32_t index, int32_t x, int32_t y) {
  Tqo_NPC* npc = RolesNpcAt(index);
  if (npc == nullptr) return;
  npc->X = npc->TargetX = x;
  npc->Y = npc->TargetY = y;
}

void TCompanionLive::LoadManAuraPictures(int32_t personId) {
  if (Tqo_Man* person = RolesPerson(personId)) person->LoadAuraPictures();
}

// A person who is not found counts as not in a pose.
bool TCompanionLive::PersonInPose(int32_t personId) {
  const Tqo_Man* person = RolesPerson(personId);
  return person != nullptr && person->TeleportOn != 0;
}

void TCompanionLive::StartPersonPose(int32_t personId, bool on, int32_t kind) {
  // A kind outside 0..3 becomes 0 before it is narrowed to a byte. The order matters: 257 gives 0
  // here, but narrowed first it would pass as 1.
  if (Tqo_Man* person = RolesPerson(personId))
    person->StartTeleportEffect(on ? 1 : 0, static_cast<uint8_t>(kind < 0 || kind > 3 ? 0 : kind));
}

// The motion stepped here is the teleport effect, the same one that StartPersonPose starts.
void TCompanionLive::StepCompanionMotion(Tqo_Man& person) {
  person.UpdateTeleportEffect();
}

void TCompanionLive::AdvanceManFrameRows(Tqo_Man& person) {
  person.AdvanceAnimCounters();
}

void TCompanionLive::DrawOwnRaceMarker(Tqo_Man& own, int32_t x, int32_t y) {
  if (qo_Role != nullptr && qo_Role->RaceFlag != 0) qo_Role->DrawCoursePicture(own.X - x, own.Y - y);
}

void TCompanionLive::DrawRaceMounts(Tqo_Man& person, int32_t x, int32_t y) {
  // The seven lanes are one drawing of the scene: drawn with the own person, once a frame.
  if (qo_Role != nullptr && person.IsOwnPerson()) qo_Role->DrawLaneFigures(person.X - x, person.Y - y);
}

// Whether the figure is small is decided here from the scene mode, while DrawTransformed takes it
// from its caller.
void TCompanionLive::DrawRankedLook(Tqo_Man& person, int32_t x, int32_t y, int32_t place, int32_t tint,
                                    const std::array<int16_t, 3>& looks, int32_t pose) {
  person.DrawRankFigure(person.X - x, person.Y - y, place, RolesSmallFigures() ? 1 : 0, tint, looks, pose);
}

void TCompanionLive::DrawTransformed(Tqo_Man& person, int32_t x, int32_t y, bool small, int32_t tint,
                                     const std::array<int16_t, 3>& looks, int32_t pose) {
  person.DrawChangedShape(person.X - x, person.Y - y, small, tint, looks, pose);
}

void TCompanionLive::DrawSpecialFigure(Tqo_Man& person, int32_t x, int32_t y, bool small, int32_t tint,
                                       const std::array<int16_t, 3>& looks, int32_t pose) {
  person.DrawChangedShape(person.X - x, person.Y - y, small, tint, looks, pose);
}

void TCompanionLive::DrawExtraFigure(Tqo_Man& person, int32_t x, int32_t y, int32_t pose) {
  person.DrawFigure20507(person.X - x, person.Y - y, pose);
}

void TCompanionLive::DrawCompanionFigure(Tqo_Man& person, int32_t x, int32_t y, int32_t type, int32_t pose) {
  person.DrawFirstOverlay(person.X - x, person.Y - y, type, pose);
}

void TCompanionLive::DrawCompanionLayer2(Tqo_Man& person, int32_t x, int32_t y, int32_t type, int32_t pose) {
  person.DrawSecondOverlay(person.X - x, person.Y - y, type, pose);
}

void TCompanionLive::DrawCompanionIcon(Tqo_Man& person, int32_t x, int32_t y, int32_t index) {
  person.DrawHeadIcon(person.X - x, person.Y - y, index);
}

void TCompanionLive::DrawPersonLayer(Tqo_Man& person, int32_t x, int32_t y) {
  const int32_t viewX = person.X - x;
  const int32_t viewY = person.Y - y;
  // The aura depends on its flag and is drawn first, so the status effects lie over it; those are
  // called for with or without an aura.
  if (person.AuraOn != 0) person.DrawAura(viewX, viewY);
  person.DrawStatusEffects(viewX, viewY);
}
