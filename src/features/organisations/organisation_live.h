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
  // The invitation, rank and members windows exist (Tqo_AskJoinOrgForm, Tqo_ViewOrgRankForm,
  // Tqo_OrgManOnLine); the rules window is the rules section's.
  bool OrgWindowExists(TOrgWindow window) override;
  void ShowOrgJoinRequest(const std::string& text) override;
  void ShowOrgRanking(uint16_t first, int64_t money, uint16_t second,
                      const std::vector<TOrgListLine>& lines) override;
  void ShowOrgOnlineMembers(const std::vector<TOrgListLine>& lines) override;
  void OpenOrgRankWindow(int32_t mode, std::function<void(bool, const std::string&)> answer) override;
  // --- end ranks

  // --- rules: the organisation rules and their editor, the war news, the faction rules and punishments
  // (organisation_live_rules.cpp)
  // 89: the rules window (Tqo_OrgRuleForm) made and shown unless one exists (OrgRulesWindowExists).
  void ShowOrgRules(const std::string& body) override;
  // 173/10: the one war news window (TDox_OrgsNews), made on first use and refilled.
  void OpenOrgsNews(const std::string& text) override;
  // 191/6: the faction rules and punishments window (TDox_FactionRule) in mode 1 (leader) or 2.
  void OpenSchoolRules(int32_t mode, const std::string& block) override;
  // --- end rules

  // --- main halls: bids, ranking, siege schedule and the scripted NPC talks
  // (organisation_live_mainhalls.cpp)
  std::string CastleName(int32_t castle) override;
  void OpenCastleBid(int32_t castle, const std::string& text) override;
  void OpenNpcTalk(int32_t talkKind, const std::string& text) override;
  void ShowNpcTalk(int32_t talkKind, int32_t talkValue) override;
  void OpenFightDayView(const std::string& text) override;
  void OpenFightDaySetting(const std::string& text) override;
  // 181/34 refills the one ranking window (a new one each time would leave the old one registered).
  void OpenOrgRanking(const std::string& text) override;
  // --- end main halls

  // --- factions: the faction command window and the status and duty window
  // (organisation_live_factions.cpp)
  bool SchoolWindowShowing() override;
  void LoadSchoolWindowState(const std::string& block) override;
  bool SchoolWindowInMerge() override;
  int32_t SchoolWindowAgreeingVotes() override;
  int32_t SchoolWindowMembers() override;
  void CloseSchoolWindow() override;
  bool SchoolMembersWindowPresent() override;
  void OpenSchoolMembers(int32_t mode, const std::string& body) override;
  int32_t CommandSchoolWindowMode() override;
  void OpenFactionCommandWindow() override;
  // The feature chosen before the guide: 3 the faction command window. The apprentice list (1) and the
  // master search (2) wait for the command window's master-and-apprentice commands.
  void OpenGuidedFeature(int32_t feature) override;
  // --- end factions

  // --- faction extras: feature points, notes, the feature guide and the contest sign-up result
  // (organisation_live_faction_extras.cpp)
  // 191/1 (the founding kind) and 191/20 (kind 0 and the body): the feature points window.
  void OpenSchoolFeature(int32_t mode, const std::string& text) override;
  // 191/27: the notes window.
  void OpenSchoolJournal(const std::string& text) override;
  void OpenFeatureGuide(int32_t feature) override;
  void ShowContestSignUp(const std::string& account, const std::string& password) override;
  // --- end faction extras

  // --- world map: the world map window and the team portrait strip (organisation_live_worldmap.cpp)
  // The world map window (TLir_MapForm) while the world stage runs.
  Tqo_GrBasic* MapForm() override;
  // Ctrl+M opens the map: the listed points are emptied until message 149 answers.
  void ClearMapState() override;
  // The region and village names of the farm areas (190/17's found person).
  std::string PlaceName(int32_t index) override;
  std::string VillageName(int32_t index) override;
  // --- end world map

  // --- mercenaries: the mercenary window and action modes, the jail roster, the game-clock texts
  // (organisation_live_mercenaries.cpp)
  void OpenOwnMercenaryWindow(bool inBattle) override;
  void HideMercenaryWindow() override;
  void OpenHousePurchase(int32_t plotIndex, uint16_t plotNumber) override;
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
