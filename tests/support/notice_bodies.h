// Bodies of message 93, the notice family, for tests, seeds and the scripted server: one writer per
// sub-code with zero defaults. Texts carry their 2-byte length; counts are given apart from the records
// so that a body can claim more records than it holds.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct NoticeParameterFields {
  int32_t number = 0;
  std::string text;
};
// 5: the notice number, the parameter count (the parameters' number unless given), the parameters.
std::string NumberedNoticeBody(uint16_t number, const std::vector<NoticeParameterFields>& parameters = {},
                               int count = -1);
// 7: kind, notice number, then (unless kind 4) the parameter count and parameters.
std::string NoticeByKindBody(uint8_t kind, uint16_t number,
                             const std::vector<NoticeParameterFields>& parameters = {});

// 2/1: status, value.
std::string EffectRefusedBody(uint8_t status, int32_t value);
struct AddedEffectFields {
  int32_t id = 0;
  uint8_t announce = 0;
  int64_t remainingMs = 0;
  int32_t value1 = 0, value2 = 0, value3 = 0;
};
// 2/2 with list kind 1, 2 or 4: count, then the 25-byte records.
std::string AddedEffectsBody(uint8_t kind, uint8_t count, const std::vector<AddedEffectFields>& effects);
// 2/2 with list kind 3: count, then the effect ids.
std::string ExpiredEffectsBody(uint8_t count, const std::vector<int32_t>& ids);
// 2/3: code, effect id, item id or hours.
std::string UseRefusedBody(uint16_t code, int32_t effectId, int32_t third);
// 2/4: the active-effect bit set.
std::string EffectBitsBody(uint32_t bits);
// 3/2: reason.
std::string MoveRefusedBody(uint8_t reason);
// 4/1: the daily-login word and the second value; 4/2: the reward's result.
std::string DailyLoginBody(uint16_t word, uint16_t second);
std::string DailyRewardBody(uint8_t result);
// 6: art id, gain.
std::string ProficiencyGainBody(int32_t artId, int32_t gain);
// 8/1: the own kill tally; 8/2 and 8/3: count, then the ranking records.
std::string KillTallyBody(uint16_t tally);
struct PersonRankFields {
  uint8_t entry = 0;
  int64_t value = 0;
  std::string name;
};
std::string PersonRankingBody(uint8_t count, const std::vector<PersonRankFields>& ranks);
struct SectRankFields {
  uint8_t entry = 0;
  int64_t value = 0;
  uint8_t sectCode = 0;
};
std::string SectRankingBody(uint8_t count, const std::vector<SectRankFields>& ranks);
// 9/1: count, then (item id, price) pairs.
std::string ExchangeListBody(uint16_t count, const std::vector<std::pair<uint16_t, uint16_t>>& goods);
// 9/2: category count, then one category of `series` series counts, each with `entries` entries
// claimed (the records themselves left out): a catalogue whose counts run past its body.
std::string ClaimingMallCatalogueBody(uint8_t categories, uint16_t series, uint16_t entries);
// 10/1: inviter id and the unused byte; 11/1: kind and seconds.
std::string SparringInvitationBody(int32_t inviterId);
std::string SparringCountdownBody(uint8_t kind, int32_t seconds);
// 12: result, points, card number.
std::string RechargeResultBody(uint8_t result, int32_t points, const std::string& cardNumber);
