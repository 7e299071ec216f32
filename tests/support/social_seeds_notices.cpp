// Seeds of the server messages of the server notice family: 93 per sub-code, each whole and cut short by
// one byte (the reward bag, the daily login state and the mall catalogue have their seeds elsewhere).
#include "support/notice_bodies.h"
#include "support/second_level_seeds.h"

// Pairs each body of message 93 with a short name, then turns every pair into two seeds. The table
// holds only whole bodies; the loop below makes the shortened ones, so a new row gets both without
// further code. The 23 rows give 46 seeds.
std::vector<ServerMessageSeed> NoticeFamilySeeds() {
  // Several rows differ only in values at an edge: an empty text beside -1, six default
  // parameters, a notice without parameters, and 0xFFFF where a sibling row has a small number.
  const std::pair<const char*, std::string> bodies[] = {
      {"numbered", NumberedNoticeBody(29, {{5, "ab"}, {-1, ""}})},
      {"numbered_item", NumberedNoticeBody(20, {{101, "x"}})},
      {"numbered_six_parameters", NumberedNoticeBody(3, std::vector<NoticeParameterFields>(6))},
      {"by_kind", NoticeByKindBody(3, 22, {{1, "s"}})},
      {"by_kind_four", NoticeByKindBody(4, 29)},
      {"effect_refused", EffectRefusedBody(5, 101)},
      {"effects_added", AddedEffectsBody(1, 2, {{.id = 1, .announce = 1, .remainingMs = 5000}, {.id = 2}})},
      {"effects_expired", ExpiredEffectsBody(3, {1, 0, 2})},
      {"use_refused", UseRefusedBody(27, 0, 5)},
      {"use_refused_item", UseRefusedBody(0xFFFF, 1, 101)},
      {"effect_bits", EffectBitsBody(0x81)},
      {"move_refused", MoveRefusedBody(3)},
      {"daily_reward", DailyRewardBody(0)},
      {"proficiency", ProficiencyGainBody(1, 20)},
      {"kill_tally", KillTallyBody(12)},
      {"person_ranking", PersonRankingBody(2, {{1, 900, "ann"}, {2, 65535, "bo"}})},
      {"sect_ranking", SectRankingBody(2, {{1, 40, 1}, {5, 50, 2}})},
      {"exchange_list", ExchangeListBody(2, {{101, 30}, {102, 45}})},
      {"exchange_list_claiming", ExchangeListBody(0xFFFF, {{101, 30}})},
      {"mall_claiming", ClaimingMallCatalogueBody(0xFF, 0xFFFF, 0xFFFF)},
      {"sparring_invitation", SparringInvitationBody(4322)},
      {"sparring_countdown", SparringCountdownBody(1, 30)},
      {"recharge", RechargeResultBody(0, 300, "C123")},
  };
  std::vector<ServerMessageSeed> seeds;
  // Whole and shortened seeds stand next to each other, in table order.
  for (const auto& [name, body] : bodies) {
    // The name is a plain character pointer, so the prefix has to be a std::string for the joining
    // to compile.
    seeds.push_back(OneMessageSeed(std::string("notice_") + name, 93, body));
    // A body of one byte is cut to nothing.
    seeds.push_back(
        OneMessageSeed(std::string("notice_") + name + "_cut_short", 93, body.substr(0, body.size() - 1)));
  }
  return seeds;
}
