// The running client's organisation service: the one instance and its installation.
#include "features/organisations/organisation_live.h"

#include "features/character/face_off_forms.h"

TOrganisationLive& OrganisationLive() {
  static TOrganisationLive live;
  return live;
}

void InstallOrganisationServices() {
  OrganisationServices = &OrganisationLive();
}

void TOrganisationLive::HideFaceOffWindow() {
  HideOwnFaceOff();
}
