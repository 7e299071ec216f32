// Makes and frees the school and guild directories and fills the actor hooks that read them.
#include "actors/directories/school_guild_directories.h"

#include <memory>

#include "actors/actor_hooks.h"
#include "actors/directories/faction_manager.h"
#include "actors/directories/org_manager.h"
#include "login/text_checks.h"

namespace {

// Two file-local owners hold the school and guild directories, and the global pointers and the
// ActorHooks lambdas give the rest of the program access to them. Creating begins by freeing, so a
// repeated call replaces both directories and rebinds every hook. Most lambdas go through the
// globals without a null test, so they may be installed only while both directories exist.
std::unique_ptr<Tqo_FactionManager> schoolsOwner;
std::unique_ptr<Tqo_OrgManager> guildsOwner;

}  // namespace

void CreateSchoolAndGuildDirectories() {
  FreeSchoolAndGuildDirectories();
  schoolsOwner = std::make_unique<Tqo_FactionManager>();
  qo_FactionManager = schoolsOwner.get();
  guildsOwner = std::make_unique<Tqo_OrgManager>();
  qo_OrgManager = guildsOwner.get();
  ActorHooks.factionName = [](uint16_t id) {
    const Tqo_Faction* school = qo_FactionManager->FindFaction(id);
    return school != nullptr ? school->GetName() : std::string();
  };
  ActorHooks.orgName = [](uint16_t id) {
    const Tqo_Organization* guild = qo_OrgManager->FindOrganization(id);
    return guild != nullptr ? guild->GetName() : std::string();
  };
  ActorHooks.schoolTableEntry = [](int32_t index, uint16_t& schoolId, bool& open) {
    // The caller counts from 0 and the directory from 1: index 0 reads entry 1, and index
    // kSchoolEntries is already refused. On refusal both outputs stay untouched.
    if (index < 0 || index >= Tqo_FactionManager::kSchoolEntries) return false;
    schoolId = qo_FactionManager->SchoolEntryId(index + 1);
    open = qo_FactionManager->SchoolEntryOpen(index + 1);
    return true;
  };
  ActorHooks.schoolRankTitle = [](int32_t personId, uint16_t schoolId, uint8_t bodyModel) {
    return qo_FactionManager->GetTitleText(personId, schoolId, bodyModel);
  };
  ActorHooks.clearOwnSectFlag = [] { qo_FactionManager->OwnSchoolState[0] = 0; };
  ActorHooks.rankingPlaceGuild = [](int32_t place) -> uint16_t {
    return place >= 1 && place <= Tqo_OrgManager::kBadgePlaces ? qo_OrgManager->HeadquartersEntry(place) : 0;
  };
  ActorHooks.rankingBadgePicture = [](int32_t place) { return qo_OrgManager->BadgePicture(place); };
  ActorHooks.topGuildId = [] { return qo_OrgManager->TopGuildId; };
  ActorHooks.forbiddenText = [](const std::string& text) { return IsForbiddenText(text); };
}

void FreeSchoolAndGuildDirectories() {
  // The order matters: hooks are emptied first, then each global is nulled before its owner
  // destroys the object, so no hook or global is left leading to a destroyed directory.
  ActorHooks.factionName = nullptr;
  ActorHooks.orgName = nullptr;
  ActorHooks.schoolTableEntry = nullptr;
  ActorHooks.schoolRankTitle = nullptr;
  ActorHooks.clearOwnSectFlag = nullptr;
  ActorHooks.rankingPlaceGuild = nullptr;
  ActorHooks.rankingBadgePicture = nullptr;
  ActorHooks.topGuildId = nullptr;
  ActorHooks.forbiddenText = nullptr;
  qo_OrgManager = nullptr;
  guildsOwner.reset();
  qo_FactionManager = nullptr;
  schoolsOwner.reset();
}
