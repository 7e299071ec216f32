// The contest windows' service members: the organisation service's competition windows and the personal
// contest window of the contest menu, and the event-battle service's contest entries, which the
// handler of message 169 calls.
#include "features/games/event_battle_live.h"
#include "features/organisations/contest_prize_form.h"
#include "features/organisations/contest_query_forms.h"
#include "features/organisations/npc_role_form.h"
#include "features/organisations/organisation_live.h"

// --- The organisation service ---------------------------------------------------------------------------

std::vector<Tqo_GrBasic*> TOrganisationLive::CompetitionWindows() {
  std::vector<Tqo_GrBasic*> windows;
  for (Tqo_GrBasic* window : std::initializer_list<Tqo_GrBasic*>{qo_FactionHistoryForm, qo_FactionRaceForm,
                                                                 qo_WugonHistoryForm, qo_WugonRaceForm}) {
    if (window != nullptr) windows.push_back(window);
  }
  return windows;
}

void TOrganisationLive::OpenPersonalContestWindow(uint8_t kind) {
  WugonRaceForm().Open(kind);
}

// --- The event-battle service's contest entries ---------------------------------------------------------
// A reply for a query window that was never made is ignored; the history and prize windows are made on
// their first reply.

void TEventBattleLive::ShowPersonalContestPage(uint8_t page, const std::string& data) {
  Tqo_WugonRaceForm* form = qo_WugonRaceForm;
  if (form == nullptr) return;
  switch (page) {
    case 1:
      form->ShowOwnSchedule(data);
      break;
    case 2:
      form->ShowPlayerSchedule(data);
      break;
    case 3:
      form->ShowTopEight(data);
      break;
    case 4:
      form->ShowResults(data);
      break;
    default:
      break;
  }
}

void TEventBattleLive::ShowPersonalContestHistory(uint16_t held, uint16_t asked, const std::string& data) {
  WugonHistoryForm().ShowHistory(held, asked, data);
}

bool TEventBattleLive::FactionContestQueryNumber(uint16_t& number) {
  if (qo_FactionRaceForm == nullptr) return false;
  number = qo_FactionRaceForm->schoolCode;
  return true;
}

void TEventBattleLive::ShowFactionContestPage(uint8_t page, const std::string& data) {
  Tqo_FactionRaceForm* form = qo_FactionRaceForm;
  if (form == nullptr) return;
  switch (page) {
    case 1:
      form->ShowOwnSchedule(data);
      break;
    case 2:
      form->ShowPlayerSchedule(data);
      break;
    case 3:
      form->ShowResults(data);
      break;
    default:
      break;
  }
}

void TEventBattleLive::ShowFactionContestHistory(uint16_t contest, uint16_t held, const std::string& data,
                                                 uint16_t asked) {
  FactionHistoryForm().ShowHistory(contest, held, data, asked);
}

void TEventBattleLive::ShowNpcTeamContestPage(uint8_t page, const std::string& data) {
  if (zeb_NpcRaceForm != nullptr) zeb_NpcRaceForm->ShowPage(page, data);
}

void TEventBattleLive::SetNpcTeamContestLines(const std::vector<std::string>& lines) {
  if (zeb_NpcRaceForm != nullptr) zeb_NpcRaceForm->lines = lines;
}

void TEventBattleLive::ShowPrizeChoice(const std::vector<uint16_t>& items, uint8_t rank, uint8_t /*column*/) {
  // The rank byte is the prize kind.
  OpenPrizeChoice(items, rank);
}

bool TEventBattleLive::HeroChoiceWindowExists() {
  return zeb_SelectNpcRole != nullptr;
}

void TEventBattleLive::OpenHeroChoiceWindow(bool single) {
  OpenNpcRoleChoice(single);
}
