// The running client's organisation service (TOrganisationServices): the main halls' item transfer
// window, the targeted placements and the organisation member list. Each area defines its members in
// its own file (organisation_live_<area>.cpp); members no area overrides answer the defaults.
#pragma once

#include "services/organisation_services.h"

class TOrganisationLive : public TOrganisationServices {
 public:
  // --- item transfer window and targeted placements (organisation_live_halls.cpp)
  // The materials window is the item transfer window (TDox_ItemForm) of any layout.
  bool MaterialsWindowExists() override;
  void UpdateMaterialAmounts(const std::string& text) override;
  void OpenMaterialsWindow(int32_t layout, const std::string& text) override;
  void BuildSnowmanAtMouse() override;
  void BuildSandCastleAtMouse() override;

  // --- end halls

  // --- pick lists and member list (organisation_live_lists.cpp)
  // 173/16 outside the expel window's list: the organisation member list (Tfy_OrgMemberForm).
  void HandleOrgDiplomacyNotice(const std::string& text) override;

  // --- end lists

  // --- small map: the regional map (TMox_MapForm) and the marked positions it shows
  // (organisation_live_smallmap.cpp)
  Tqo_GrBasic* SmallMapForm() override;
  void SetWorldMapPoints(const std::vector<TWorldMapPoint>& points) override;
  void PlaceSmallMapPoints() override;
  void EnsureSmallMapForm() override;
  bool SmallMapHasPlaceFor(int32_t map) override;
  void ShowSmallMapCentredOnOwnPerson() override;
  // --- end small map

  // --- ranks: the rank window, the rank and title dialog, invitations, the members on line and
  // expulsion (organisation_live_ranks.cpp)
  // --- end ranks

  // --- rules: the organisation rules and their editor, the war news, the faction rules and punishments
  // (organisation_live_rules.cpp)
  // --- end rules

  // --- main halls: bids, ranking, siege schedule and the scripted NPC talks
  // (organisation_live_mainhalls.cpp)
  // --- end main halls

  // --- factions: the faction command window and the status and duty window
  // (organisation_live_factions.cpp)
  // --- end factions

  // --- faction extras: feature points, notes, the feature guide and the contest sign-up result
  // (organisation_live_faction_extras.cpp)
  // --- end faction extras

  // --- world map: the world map window and the team portrait strip (organisation_live_worldmap.cpp)
  // --- end world map

  // --- mercenaries: the mercenary window and action modes, the jail roster, the game-clock texts
  // (organisation_live_mercenaries.cpp)
  // --- end mercenaries

  // --- contests: the contest query windows, the prize choice and the NPC-team contest windows
  // (organisation_live_contests.cpp)
  // The query and history windows of the personal and school contests that exist.
  std::vector<Tqo_GrBasic*> CompetitionWindows() override;
  void OpenPersonalContestWindow(uint8_t kind) override;
  // --- end contests

  // The battle start's clean-up hides the own appearance picker.
  void HideFaceOffWindow() override;
};

// The one instance; InstallOrganisationServices sets OrganisationServices to it.
TOrganisationLive& OrganisationLive();
void InstallOrganisationServices();
