// Message 188's life skills, owls, masters, marks and weather (54..66, 96) and the fixed probe answer
// (97). Fixed bodies are checked whole by their rows' least lengths, so that a body cut short changes
// nothing; the id lists are applied id by id and a cut last id ends the message there.
#include "handlers/life_skill_messages.h"

#include <cstdint>
#include <iterator>
#include <string>

#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "battle/events/choice_pop.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/timers.h"
#include "features/kit/high_level_skill.h"
#include "handlers/body_reader.h"
#include "handlers/event_probe_answers.h"
#include "handlers/second_level_rows.h"
#include "link/msg_sender.h"
#include "media/item_table_view.h"
#include "media/sound_player.h"
#include "scene/scene_ctrl.h"
#include "scene/weather.h"
#include "services/companion_services.h"
#include "services/growth_services.h"
#include "services/organisation_services.h"
#include "services/ticker.h"
#include "ui/cursor.h"
#include "ui/window_manager.h"

namespace {

using Skill = Tmav_HighLevelSkill;

// The own role's attribute code of vitality; below kLifeSkillLeastVitality training stops.
constexpr int32_t kLifeSkillVitalityCode = 22;
constexpr int32_t kLifeSkillLeastVitality = 40;
// Training ends when the eleven levels add up to this, or a skill passes the manual's cap.
constexpr int32_t kLifeSkillLevelLimit = 400;
constexpr int32_t kLifeSkillAdvancedCap = 99;
constexpr int32_t kLifeSkillPlainCap = 70;
// Follower values 59000..59999 take a master's second follower slot, every other value the first.
constexpr int32_t kLifeSkillSecondFollowerFirst = 59000;
constexpr int32_t kLifeSkillSecondFollowerLast = 59999;
// The NPC talk kinds of the script's request start at 5.
constexpr int32_t kLifeSkillTalkKindBase = 5;

bool LifeSkillIsOwnId(int32_t id) {
  return qo_Role != nullptr && static_cast<int32_t>(qo_Role->OwnId) == id;
}

std::string LifeSkillItemName(uint16_t item) {
  return ItemNameOfRecord(ItemRecordOfNumber(item));
}

// The work loop stops with the notice.
void EndLifeSkillTraining(const std::string& notice) {
  Skill::State.actionStart = 0;
  Skill::State.actionByte = 0;
  PostTicker(notice);
}

// 54: skill number 1..11, level, points, vitality. A skill number outside 1..11 ends the message.
void HandleLifeSkillProgress(TBodyReader& reader) {
  const uint8_t number = reader.Byte();
  const uint8_t level = reader.Byte();
  const int32_t points = reader.Long();
  const uint16_t vitality = reader.Word();
  CheckRange(number, 1, kLifeSkills);
  if (qo_Role == nullptr) return;
  Tqo_Role& role = *qo_Role;
  role.LifeSkills[number - 1] = LifeSkillRecord{level, points};
  role.SetAttribute(kLifeSkillVitalityCode, vitality);
  if (qo_Cursor != nullptr && qo_Cursor->cursorKind != 0) PostTicker(GB("生活技能 修练中..."));
  const int32_t cap = Skill::AdvancedManual != 0 ? kLifeSkillAdvancedCap : kLifeSkillPlainCap;
  if (role.LifeSkillLevelTotal() >= kLifeSkillLevelLimit) {
    EndLifeSkillTraining(GB("已超过技能修练等级"));
  } else if (level > cap) {
    EndLifeSkillTraining(GB("修练技能等级不符"));
  }
  if (role.Energy < kLifeSkillLeastVitality) EndLifeSkillTraining(GB("精不足 无法修炼"));
}

// 55: the item in use for work (0 none); its notice is posted now and reposted by the work loop.
void HandleWorkItemInUse(TBodyReader& reader) {
  const uint16_t item = reader.Word();
  if (item == 0) {
    Skill::WorkItemName.clear();
    Skill::WorkItemNoticeTick = 0;
    return;
  }
  Skill::WorkItemName = LifeSkillItemName(item);
  Skill::WorkItemNoticeTick = FrameTick;
  PostTicker(Skill::WorkItemName + GB(" 使用中"));
}

// 56: item id, a second value, a byte, the count found, a byte.
void HandleOwlFind(TBodyReader& reader) {
  const uint16_t item = reader.Word();
  reader.Skip(3);
  const uint8_t count = reader.Byte();
  PostTicker(GB("你的枭找到了") + std::to_string(count) + GB("个") + LifeSkillItemName(item));
}

// 57: the gold stove's servant could not be paid: the automatic rounds stop and the pointer is plain.
void HandleServantDismissed(TBodyReader& /*reader*/) {
  PostTicker(GB("钱不够 仆人已解雇, 需重设炼炉状态"));
  Skill::StoveRounds = 0;
  if (GrowthServices != nullptr) GrowthServices->ClearGoldStoveWorkStart();
  if (qo_Cursor != nullptr) {
    qo_Cursor->SetKind(0);
    qo_Cursor->SetTargeting(false);
  }
}

// The persons of the scene among the listed ids, four bytes each until the body ends.
template <typename Apply>
void ForEachListedPerson(TBodyReader& reader, Apply apply) {
  ReadRecordsUntilEmpty(reader, [&](TBodyReader& r) {
    const int32_t id = r.Named("person id").Long();
    if (Tqo_Man* person = qo_ManManager != nullptr ? qo_ManManager->FindMan(id) : nullptr) apply(*person);
  });
}

// 58: these persons' owls are gone.
void HandleOwlsRemoved(TBodyReader& reader) {
  ForEachListedPerson(reader, [](Tqo_Man& person) { person.OwlOut = 0; });
}

// 59: these persons' owls fly beside them.
void HandleOwlsShown(TBodyReader& reader) {
  ForEachListedPerson(reader, [](Tqo_Man& person) {
    person.OwlOut = 1;
    if (qo_Role != nullptr) qo_Role->OwlFlag = 1;
  });
}

// 60: the own hired owl has flown away.
void HandleOwnOwlGone(TBodyReader& /*reader*/) {
  PostTicker(GB("你雇用的枭已经飞走了"));
  if (qo_Role != nullptr) qo_Role->OwlFlag = 1;
}

// 61: talk kind and value; not while the practice window is open.
void HandleNpcTalkRequest(TBodyReader& reader) {
  const uint8_t kind = reader.Byte();
  const uint8_t value = reader.Byte();
  if (GrowthServices != nullptr) {
    const Tqo_GrBasic* practice = GrowthServices->PracticeWindow();
    if (practice != nullptr && practice->visible) return;
  }
  if (OrganisationServices != nullptr)
    OrganisationServices->ShowNpcTalk(kind + kLifeSkillTalkKindBase, value);
}

// 62: (person id, follower value) records: a master follows the person, or value 0 sends both away.
void HandleMasterFollowers(TBodyReader& reader) {
  ReadRecordsUntilEmpty(reader, [](TBodyReader& r) {
    const int32_t id = r.Named("person id").Long();
    const int32_t value = r.Named("follower value").Long() & 0xFFFF;
    Tqo_Man* person = qo_ManManager != nullptr ? qo_ManManager->FindMan(id) : nullptr;
    if (person == nullptr) return;
    if (value == 0) {
      if (LifeSkillIsOwnId(id)) PostTicker(GB("高手已离开, 从此要自食其力练功了"));
      person->RemoveThirdCart();
      person->RemoveFourthCart();
    } else if (value >= kLifeSkillSecondFollowerFirst && value <= kLifeSkillSecondFollowerLast) {
      person->SetFourthCart(value);
    } else {
      person->SetThirdCart(value);
    }
  });
}

// 63 and 96: the players of the directory among the ids (whole 4-byte groups only) get the mark; the
// own role too when it is among them.
template <uint8_t Tqo_Player::*PlayerMark, uint8_t Tqo_Role::*RoleMark>
void MarkListedPlayers(TBodyReader& reader) {
  while (reader.Remaining() >= 4) {
    const int32_t id = reader.Long();
    Tqo_Player* player = qo_PlayerManager != nullptr ? qo_PlayerManager->FindPlayer(id) : nullptr;
    if (player == nullptr) continue;
    player->*PlayerMark = 1;
    if (LifeSkillIsOwnId(id)) qo_Role->*RoleMark = 1;
  }
}

void HandleFirstMarkList(TBodyReader& reader) {
  MarkListedPlayers<&Tqo_Player::FirstMark, &Tqo_Role::FirstMark>(reader);
}

void HandleSecondMarkList(TBodyReader& reader) {
  MarkListedPlayers<&Tqo_Player::SecondMark, &Tqo_Role::SecondMark>(reader);
}

// 64: weather code and intensity code. The scene keeps the world weather (kind and intensity) and the
// lightning; the overlay shows the kind where the scene has weather.
void HandleWeatherChange(TBodyReader& reader) {
  const uint8_t code = reader.Byte();
  const uint8_t intensityCode = reader.Byte();
  if (qo_SceneCtrl == nullptr) return;
  Tqo_SceneCtrl& scene = *qo_SceneCtrl;
  if (intensityCode >= 1 && intensityCode <= 3) scene.WorldWeatherIntensity = 4 - intensityCode;
  // The weather kinds of codes 0..7 (code 6, lightning, keeps the kind).
  static constexpr int32_t kKindOfCode[] = {0, 2, 3, 5, 4, 6, -1, 2};
  if (code >= std::size(kKindOfCode)) return;
  if (code == 6) {
    if (SceneShowsWeather(scene.WorldWeatherKind, scene.SceneId)) {
      PlaySoundEffect("lighten", true);
      scene.Lightning = 1;
      scene.LightningAt = FrameTick;
    }
    return;
  }
  scene.WorldWeatherKind = kKindOfCode[code];
  if (code == 0) {
    scene.WorldWeatherIntensity = 0;
    scene.Lightning = 0;
    scene.LightningAt = 0;
  } else if (code == 7) {
    scene.WorldWeatherIntensity = 3;
  }
  TB_WeatherManager* overlay = CreateMapWeather();
  if (SceneShowsWeather(scene.WorldWeatherKind, scene.SceneId))
    overlay->SetWeather(scene.WorldWeatherKind, scene.WorldWeatherIntensity);
}

// 65: the person's glow.
void HandleManAura(TBodyReader& reader) {
  const int32_t id = reader.Long();
  Tqo_Man* person = qo_ManManager != nullptr ? qo_ManManager->FindMan(id) : nullptr;
  if (person == nullptr) return;
  person->AuraOn = 1;
  if (CompanionServices != nullptr) CompanionServices->LoadManAuraPictures(id);
}

// 66: the whole body is the text of the important-message window.
void HandleImportantMessage(TBodyReader& reader) {
  const std::string text = reader.Rest();
  if (GrowthServices != nullptr) GrowthServices->ShowImportantMessage(text);
}

// 97: the server's probe gets its fixed answer, nothing else.
void AnswerEstateProbe(TBodyReader& /*reader*/) {
  Tqo_MsgSender::Queue(EstateProbeAnswer());
}

constexpr TSubCodeRow kLifeSkillRows[] = {
    {54, "HandleLifeSkillProgress", 9, AfterSubCode<HandleLifeSkillProgress>},
    {55, "HandleWorkItemInUse", 3, AfterSubCode<HandleWorkItemInUse>},
    {56, "HandleOwlFind", 8, AfterSubCode<HandleOwlFind>},
    {57, "HandleServantDismissed", 1, AfterSubCode<HandleServantDismissed>},
    {58, "HandleOwlsRemoved", 1, AfterSubCode<HandleOwlsRemoved>},
    {59, "HandleOwlsShown", 1, AfterSubCode<HandleOwlsShown>},
    {60, "HandleOwnOwlGone", 1, AfterSubCode<HandleOwnOwlGone>},
    {61, "HandleNpcTalkRequest", 3, AfterSubCode<HandleNpcTalkRequest>},
    {62, "HandleMasterFollowers", 1, AfterSubCode<HandleMasterFollowers>},
    {63, "HandleFirstMarkList", 1, AfterSubCode<HandleFirstMarkList>},
    {64, "HandleWeatherChange", 3, AfterSubCode<HandleWeatherChange>},
    {65, "HandleManAura", 5, AfterSubCode<HandleManAura>},
    {66, "HandleImportantMessage", 1, AfterSubCode<HandleImportantMessage>},
    {96, "HandleSecondMarkList", 1, AfterSubCode<HandleSecondMarkList>},
    {97, "AnswerEstateProbe", 1, AfterSubCode<AnswerEstateProbe>},
};

}  // namespace

std::span<const TSubCodeRow> LifeSkillRows() {
  return kLifeSkillRows;
}

void PauseActivitiesForBattle(THandlerContext& /*ctx*/) {
  if (Skill::State.actionStart != 0 && (Skill::State.actionByte == 0 || Skill::State.actionByte == 2)) {
    Skill::State.actionStart = 0;
    Skill::State.actionByte = 0;
  }
  if (qo_Role != nullptr && qo_Role->BookBoyHired != 0) {
    if (qo_MsgSender != nullptr) qo_MsgSender->SendServiceCmd55(2);
    qo_Role->BookBoyHired = 0;
  }
  if (GrowthServices != nullptr) GrowthServices->CloseHolyBeastWindow();
  if (zeb_Pop_5 != nullptr) zeb_Pop_5->CloseWindow();
}
