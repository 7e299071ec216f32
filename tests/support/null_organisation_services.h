// The do-nothing answers of the organisation services interfaces for test doubles: a double derives from its
// base here and overrides what its test needs.
#pragma once

#include "services/organisation_services.h"

class TNullOrganisationServices : public TOrganisationServices {
 public:
  std::vector<Tqo_GrBasic*> CompetitionWindows() override { return {}; }
  Tqo_GrBasic* MapForm() override { return nullptr; }
  Tqo_GrBasic* SmallMapForm() override { return nullptr; }
  void ClearMapState() override {}
  void BuildSnowmanAtMouse() override {}
  void BuildSandCastleAtMouse() override {}
  void OpenOrgRankWindow(int32_t /*mode*/,
                         std::function<void(bool, const std::string&)> /*answer*/) override {}
  void OpenOwnMercenaryWindow(bool /*inBattle*/) override {}
  void OpenSchoolRules(int32_t /*mode*/, const std::string& /*block*/) override {}
  void OpenSchoolFeature(int32_t /*mode*/, const std::string& /*text*/) override {}
  void OpenSchoolJournal(const std::string& /*text*/) override {}
  bool SchoolWindowShowing() override { return false; }
  void LoadSchoolWindowState(const std::string& /*block*/) override {}
  bool SchoolWindowInMerge() override { return false; }
  int32_t SchoolWindowAgreeingVotes() override { return 0; }
  int32_t SchoolWindowMembers() override { return 0; }
  void CloseSchoolWindow() override {}
  bool SchoolMembersWindowPresent() override { return false; }
  void OpenSchoolMembers(int32_t /*mode*/, const std::string& /*body*/) override {}
  int32_t CommandSchoolWindowMode() override { return 0; }
  void OpenFactionCommandWindow() override {}
  std::string CastleName(int32_t /*castle*/) override { return {}; }
  std::string PlaceName(int32_t /*index*/) override { return {}; }
  std::string VillageName(int32_t /*index*/) override { return {}; }
  void OpenCastleBid(int32_t /*castle*/, const std::string& /*text*/) override {}
  bool MaterialsWindowExists() override { return false; }
  void UpdateMaterialAmounts(const std::string& /*text*/) override {}
  void OpenMaterialsWindow(int32_t /*layout*/, const std::string& /*text*/) override {}
  void OpenNpcTalk(int32_t /*talkKind*/, const std::string& /*text*/) override {}
  void OpenFightDayView(const std::string& /*text*/) override {}
  void OpenFightDaySetting(const std::string& /*text*/) override {}
  void OpenOrgRanking(const std::string& /*text*/) override {}
  bool OrgWindowExists(TOrgWindow /*window*/) override { return false; }
  void ShowOrgJoinRequest(const std::string& /*text*/) override {}
  void ShowOrgRanking(uint16_t /*first*/, int64_t /*money*/, uint16_t /*second*/,
                      const std::vector<TOrgListLine>& /*lines*/) override {}
  void ShowOrgRules(const std::string& /*body*/) override {}
  void ShowOrgOnlineMembers(const std::vector<TOrgListLine>& /*lines*/) override {}
  void SetWorldMapPoints(const std::vector<TWorldMapPoint>& /*points*/) override {}
  void PlaceSmallMapPoints() override {}
  void OpenOrgsNews(const std::string& /*text*/) override {}
  void HandleOrgDiplomacyNotice(const std::string& /*text*/) override {}
  void HideMercenaryWindow() override {}
  void HideFaceOffWindow() override {}
  void EnsureSmallMapForm() override {}
  bool SmallMapHasPlaceFor(int32_t /*map*/) override { return false; }
  void ShowSmallMapCentredOnOwnPerson() override {}
  void OpenFeatureGuide(int32_t /*feature*/) override {}
  void OpenGuidedFeature(int32_t /*feature*/) override {}
  void ShowContestSignUp(const std::string& /*account*/, const std::string& /*password*/) override {}
  void OpenHousePurchase(int32_t /*plotIndex*/, uint16_t /*plotNumber*/) override {}
  void ShowNpcTalk(int32_t /*talkKind*/, int32_t /*talkValue*/) override {}
  void OpenPersonalContestWindow(uint8_t /*kind*/) override {}
};
