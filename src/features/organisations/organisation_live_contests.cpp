// The contest windows' service members: the organisation service's competition windows and the personal
// contest window of the contest menu, and the event-battle service's contest entries, which the
// handler of message 169 calls.
#include "features/kit/event_battle_live.h"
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

namespace {

// Page 1..N of a query window's fills; nothing while the window does not exist or for another page.
template <typename Form, size_t N>
void ShowContestQueryPage(Form* form, void (Form::*const (&fills)[N])(std::string_view), uint8_t page,
                          const std::string& data) {
  if (form != nullptr && page >= 1 && page <= N) (form->*fills[page - 1])(data);
}

}  // namespace

void TEventBattleLive::ShowPersonalContestPage(uint8_t page, const std::string& data) {
  // Pages 1 own schedule, 2 a player's schedule, 3 the last eight, 4 the results.
  static constexpr void (Tqo_WugonRaceForm::*kFills[])(std::string_view) = {
      &Tqo_WugonRaceForm::ShowOwnSchedule, &Tqo_WugonRaceForm::ShowPlayerSchedule,
      &Tqo_WugonRaceForm::ShowTopEight, &Tqo_WugonRaceForm::ShowResults};
  ShowContestQueryPage(qo_WugonRaceForm, kFills, page, data);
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
  static constexpr void (Tqo_FactionRaceForm::*kFills[])(std::string_view) = {
      &Tqo_FactionRaceForm::ShowOwnSchedule, &Tqo_FactionRaceForm::ShowPlayerSchedule,
      &Tqo_FactionRaceForm::ShowResults};
  ShowContestQueryPage(qo_FactionRaceForm, kFills, page, data);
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
