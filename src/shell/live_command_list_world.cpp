// The live world of the command menu's lists: the apprentice table, the master's teaching list, the own
// character's school and master, the school directory's player-founded factions, and the windows of the
// growth feature and the inlay window that the choices open.
#include "shell/live_command_world.h"

#include <string>
#include <vector>

#include "actors/directories/faction_manager.h"
#include "actors/own/own_role.h"
#include "battle/arts/kf_manager.h"
#include "features/lists/command_menu_lists.h"
#include "services/growth_services.h"
#include "services/special_services.h"

namespace {

class TLiveCommandListWorld : public TCommandListWorld {
 public:
  // Teaching counts as set up once the master's teaching list holds an art.
  bool TeachingSetUp() override { return !TeachableArts().empty(); }
  // No setting of the client holds the master-apprentice switch, so it stays on.
  bool MasterSwitchOn() override { return true; }
  std::vector<TApprenticeEntry> Apprentices() override {
    std::vector<TApprenticeEntry> entries;
    for (const TApprenticeEntry& entry : ApprenticeTable) {
      if (entry.id == 0 || static_cast<int32_t>(entries.size()) >= kMenuApprenticesMost) break;
      entries.push_back(entry);
    }
    return entries;
  }
  std::vector<TTeachableArt> TeachableArts() override {
    std::vector<TTeachableArt> arts;
    for (int32_t slot = 0; slot < kMenuTeachableMost && slot < TVO_KFManager::kTeachArts; ++slot) {
      const TTeachArt& art = TVO_KFManager::TrainerArts[static_cast<size_t>(slot)].working;
      if (art.name.empty()) break;
      arts.push_back({art.artId, art.name});
    }
    return arts;
  }
  // The school directory's byte that is 1 while the own character is a trial member of its school.
  bool SchoolTrainee() override {
    return qo_FactionManager != nullptr && qo_FactionManager->OwnTrialMember == 1;
  }
  int32_t OwnMasterId() override { return qo_Role != nullptr ? qo_Role->Master : 0; }
  bool StudyWindowOpen() override {
    return GrowthServices != nullptr && GrowthServices->StudyWindowPresent();
  }
  bool HasSafeBox() override { return GrowthServices != nullptr && GrowthServices->HasSafeBox(); }
  // The client fills no table of the guns carried (no server message is read into one), so the list is
  // empty.
  std::vector<TGunEntry> Guns() override { return {}; }
  // The player-founded factions of the school directory (ids above 100), with their leaders.
  std::vector<TFactionEntry> Factions() override {
    std::vector<TFactionEntry> factions;
    if (qo_FactionManager == nullptr) return factions;
    for (int32_t slot = 0; slot < qo_FactionManager->Top(); ++slot) {
      const Tqo_Faction* faction = qo_FactionManager->GetFaction(slot);
      if (faction == nullptr || faction->Id <= 100) continue;
      factions.push_back({faction->Id, static_cast<uint32_t>(faction->LeaderId), faction->GetName()});
    }
    return factions;
  }
  // Which item kinds may be removed is the server's data and no table of the client names them.
  std::vector<TRemovableItem> RemovableItems() override { return {}; }
  void OpenTeachingWindow() override {
    if (GrowthServices != nullptr) GrowthServices->OpenTeachingWindow();
  }
  void OpenLearnRestriction(int32_t artId, const std::string& name) override {
    if (GrowthServices != nullptr) GrowthServices->OpenLearnRestriction(artId, name);
  }
  void OpenGunLoading(int32_t row) override {
    if (GrowthServices != nullptr) GrowthServices->OpenGunLoading(row);
  }
  void OpenPorterStorage(int32_t target) override {
    if (GrowthServices != nullptr) GrowthServices->OpenPorterStorage(target);
  }
  void OpenInlay(int32_t kind) override {
    if (SpecialFunctionServices != nullptr)
      SpecialFunctionServices->OpenFeatureWindow(TFeatureWindow::Inlay, {kind});
  }
};

}  // namespace

void InstallLiveCommandListWorld() {
  static TLiveCommandListWorld world;
  SetLiveCommandListWorld(&world);
}
