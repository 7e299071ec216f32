// The shipyard test fixture: a stage with the own character, the window manager and the command window,
// the sea service, and the yard opened through message 186.
#include "support/sea_yard_fixture.h"

#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "actors/persons/man_manager.h"
#include "common/format.h"
#include "features/sea/build_stock.h"
#include "features/sea/sea_live.h"
#include "scene/scene_ctrl.h"
#include "support/journaled_dispatch.h"

// Takes the first 5 materials and the first 3 skills and drops any beyond them without notice;
// entries not given stay zero, which stands for none.
ShipItemRecord YardPart(uint8_t id, const std::string& name, uint8_t slotClass, uint8_t capacity,
                        int8_t propulsion, std::vector<std::pair<uint16_t, uint8_t>> materials,
                        std::vector<std::pair<uint8_t, uint8_t>> skills) {
  ShipItemRecord record{};
  record.code = id;
  record.name.assign(name);
  record.slotClass = slotClass;
  record.capacity = capacity;
  record.propulsion = propulsion;
  for (size_t i = 0; i < materials.size() && i < 5; ++i)
    record.materials[i] = {materials[i].first, materials[i].second, 0};
  for (size_t i = 0; i < skills.size() && i < 3; ++i) record.skills[i] = {skills[i].first, skills[i].second};
  return record;
}

// Part 45 ends up with materials[0] = {44155, 10, 0} and skills[0] = {1, 3}; its item id has to
// match the timber that the fixture's constructor adds to the item table.
std::vector<ShipItemRecord> YardCatalogue() {
  return {YardPart(20, GB("长炮"), 3),    YardPart(21, GB("中炮"), 3, 5, -2),
          YardPart(12, GB("主桅"), 1),    YardPart(15, GB("副桅"), 1),
          YardPart(60, GB("舱房"), 6, 4), YardPart(105, GB("龙骨"), 6),
          YardPart(40, GB("铁甲"), 2),    YardPart(45, GB("铜甲"), 5, 0, 0, {{44155, 10}}, {{1, 3}})};
}

// Members are built in the order of their declaration, so the stage, the item table and the window
// manager exist before seaScope is set and this body runs.
YardFixture::YardFixture() : seaScope(SeaServices, &SeaLive()) {
  h.stage->LeaveStage();
  CreateSceneController();
  qo_Role->SetOwnId(kYardOwnId);
  ItemDefinitionFields timber;
  timber.id = 44155;
  timber.name = GB("铁木");
  items.Add(timber);
  AddPlayer(kYardOwnId, GB("船长"));
  qo_ManManager->EnterScene(422, 800);
  qo_SceneCtrl->SceneId = 9853;
  qo_SceneCtrl->SceneMode = smSceneMap;
  // Drops what the setup itself queued and journaled, so the first Sent() and Tickers() report
  // just what the test caused.
  h.TakeQueued();
  h.TakeJournal();
}

// The windows and the scene controller go while the members still live; those follow in reverse
// order, managerScope before the manager it refers to.
YardFixture::~YardFixture() {
  TDox_BuildShip::FreeAll();
  DestroyBuildShip();
  CloseBuildStock();
  FreeSceneController();
}

void YardFixture::Send(const TFamilyBody& body) {
  DispatchJournaled(*h.stage, 186, body.Bytes(), journal);
}

TDox_BuildShip& YardFixture::OpenYard(uint8_t shipClass, const std::vector<YardSlotFixture>& layout) {
  // The class has to be pending before 186/1 arrives, and the catalogue in place before 186/4
  // brings a layout that names parts by id.
  form.targetGroup = shipClass;
  Send(YardResultBody(1));
  EnsureBuildShip().shipItems = YardCatalogue();
  Send(YardEnterBody(3, shipClass, GB("海龙号"), layout));
  Tickers();
  Sent();
  return *Dox_BuildShip;
}

// A second call with a known id renames that player and adds no other entry.
void YardFixture::AddPlayer(int32_t id, const std::string& name) {
  int32_t slot = qo_PlayerManager->IndexOfId(id);
  if (slot < 0) slot = qo_PlayerManager->AddPlayer(id);
  qo_PlayerManager->GetPlayer(slot)->SetName(name);
}

// Taking the journal empties it, so entries of other kinds are lost here too; "ticker abc" comes
// back as "abc".
std::vector<std::string> YardFixture::Tickers() {
  std::vector<std::string> tickers;
  for (const std::string& entry : h.TakeJournal()) {
    if (entry.rfind("ticker ", 0) == 0) tickers.push_back(entry.substr(7));
  }
  return tickers;
}

std::vector<std::string> YardFixture::Sent() {
  return h.TakeQueued();
}

int32_t YardFixture::Pieces(uint16_t item) const {
  return qo_Role->CountItemSlots(item);
}
