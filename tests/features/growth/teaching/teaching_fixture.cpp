// The teaching tests' world: the catalogue, the own character's arts and the teaching state.
#include "teaching_fixture.h"

#include <algorithm>

#include "actors/directories/player_manager.h"
#include "actors/persons/man.h"
#include "common/format.h"
#include "features/growth/teaching/learn_restriction.h"
#include "features/growth/teaching/teaching_info.h"
#include "features/growth/teaching/teaching_window.h"

namespace {

// A window still there at the end leaves the manager's list before it is freed.
template <typename TWindow>
void DropTeachWindow(Tqo_MenuHandler& manager, TWindow*& global) {
  if (global == nullptr) return;
  // A window can exist without being registered, as when the server's teaching list makes it
  // before the menu opens it, so membership is checked first.
  if (manager.IsRegistered(global)) manager.RemoveWindow(global);
  delete global;
  global = nullptr;
}

TVO_KFManager TeachFixtureCatalogue() {
  std::vector<KFNameEntry> names;
  std::vector<KFCatalogueEntry> attributes;
  for (const TeachFixtureArt& art : TeachFixtureArts()) {
    names.push_back(MakeArtName(art.id, art.name));
    ArtAttributes values;
    values.art = art.id;
    values.b = 1;
    values.c = art.strength;
    values.teachClass = art.teachClass;
    values.kinds = {art.kind, 0, 0};
    attributes.push_back(MakeArtAttributes(values));
  }
  // Basic arts get a name entry but no attributes, so name lookups find them while strength and
  // teaching class stay unset.
  for (int32_t p = 0; p < kTeachBasicArts; ++p)
    names.push_back(MakeArtName(BasicArtListId(p), BasicArtName(p)));
  return TVO_KFManager(std::move(names), {}, std::move(attributes));
}

}  // namespace

const std::vector<TeachFixtureArt>& TeachFixtureArts() {
  static const std::vector<TeachFixtureArt> kArts = {
      {1201, "Palm", 10, 0, 3},    {1311, "Fist", 10, 0, 0},    {1401, "Sabre", 28, 0, 3},
      {1402, "Spear", 33, 0, 3},   {1403, "Storm", 35, 0, 6},   {1404, "Edge", 25, 0, 20},
      {1405, "Blade", 25.5, 0, 3}, {1501, "Thunder", 60, 0, 3}, {1601, "Secret", 10, 2, 3},
      {2709, "Dragon", 10, 0, 3},  {1005, "Strike", 10, 0, 3},  {1406, "Gale", 40, 0, 20},
  };
  return kArts;
}

// The catalogue is declared before its scope object, so it is fully built when the scope takes its
// address.
TeachingWorldTest::TeachingWorldTest() : catalogue(TeachFixtureCatalogue()) {}

void TeachingWorldTest::SetUp() {
  StartWorld(hud, 4321, 1001);
  ResetTeachState();
  // Two own self-made arts, named as the teaching list keys them.
  for (const auto& [id, name] :
       std::vector<std::pair<uint16_t, const char*>>{{12001, "Cloud"}, {12002, "Mist"}}) {
    TSelfMadeArtRecord record{};
    record.artNumber = id;
    record.name.assign(name);
    SelfMadeArts.records.push_back(record);
  }
}

// The queues are flushed first so that a window already closed by the test is freed by the manager
// and its global cleared; what remains is then dropped by hand. The base tear-down comes last
// because the steps before it still use the world.
void TeachingWorldTest::TearDown() {
  manager.FlushQueues();
  DropTeachWindow(manager, mav_WuGonTrain);
  DropTeachWindow(manager, mav_WuGonTrainInfo);
  DropTeachWindow(manager, mav_LearnRestriction);
  ResetTeachState();
  SelfMadeArts.records.clear();
  WorldHandlerTest::TearDown();
}

// Whole arrays are cleared, not just the slots below the counts, because tests look at slots past
// the end of the list. TeachListsChanged must return to 0, since that lets the next opening build
// its list from the basic arts.
void TeachingWorldTest::ResetTeachState() {
  TVO_KFManager::OfferedArts.fill({});
  TVO_KFManager::OfferedCount = 0;
  TVO_KFManager::TrainerArts.fill({});
  TVO_KFManager::TrainerCount = 0;
  TVO_KFManager::TeachListsChanged = 0;
  TVO_KFManager::TeachInfoText.clear();
  TVO_KFManager::MasterArtLimits.fill({});
  TVO_KFManager::LearnLimits.fill({});
}

void TeachingWorldTest::SetSchool(uint16_t id) {
  own->Player()->FactionId = id;
}

void TeachingWorldTest::Learn(int32_t index, uint16_t artId, uint16_t level) {
  qo_Role->Arts[static_cast<size_t>(index)] = {0, level, 0, artId};
  // The count grows to cover the index and does not shrink: filling slot 1 gives 2, and rewriting
  // slot 0 afterwards leaves it at 2.
  qo_Role->ArtCount = static_cast<uint8_t>(std::max<int32_t>(qo_Role->ArtCount, index + 1));
}

std::string TeachingWorldTest::Sent() {
  std::string all;
  for (const std::string& message : h.TakeQueued()) all += (all.empty() ? "" : " | ") + message;
  return all;
}
