// The organisation service's main halls section: the hall names, the bid list and the summit ranking, the
// siege schedule windows and the scripted NPC talks that the bidding and service replies open.
#include "common/main_hall_texts.h"
#include "common/scripted_talk_texts.h"
#include "features/organisations/hall_bid_forms.h"
#include "features/organisations/npc_talk_form.h"
#include "features/organisations/organisation_live.h"
#include "features/organisations/siege_schedule_forms.h"

std::string TOrganisationLive::CastleName(int32_t castle) {
  return MainHallName(castle);
}

void TOrganisationLive::OpenCastleBid(int32_t castle, const std::string& text) {
  OpenHallBidList(castle, text);
}

void TOrganisationLive::OpenNpcTalk(int32_t talkKind, const std::string& text) {
  // The server's messages open the guard (1), the siege join (2) and the story scenes (17..40); a story
  // step that lands outside them is ignored.
  if (talkKind == 1 || talkKind == 2 || (talkKind >= kFirstStoryKind && talkKind <= kLastStoryKind))
    OpenScriptedTalk(talkKind, text);
}

void TOrganisationLive::ShowNpcTalk(int32_t talkKind, int32_t talkValue) {
  ShowRoadEncounter(talkKind, static_cast<uint8_t>(talkValue));
}

void TOrganisationLive::OpenFightDayView(const std::string& text) {
  OpenSiegeScheduleView(text);
}

void TOrganisationLive::OpenFightDaySetting(const std::string& text) {
  OpenSiegeBooking(text);
}

void TOrganisationLive::OpenOrgRanking(const std::string& text) {
  OpenOrgIntegrationRanking(text);
}
