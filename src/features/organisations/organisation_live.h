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

  // The battle start's clean-up hides the own appearance picker.
  void HideFaceOffWindow() override;
};

// The one instance; InstallOrganisationServices sets OrganisationServices to it.
TOrganisationLive& OrganisationLive();
void InstallOrganisationServices();
