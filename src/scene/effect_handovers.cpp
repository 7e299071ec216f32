// The effect kinds that hand the player over to another part of the game: a scripted battle, an NPC shop,
// learning arts from an NPC, a skill mini-game, practice with the work pointer, the dice table and an
// aura; with the script's mini-game numbers and their school and art conditions.
#include <array>
#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "actors/persons/name_plate_tables.h"
#include "common/format.h"
#include "common/timers.h"
#include "link/msg_sender.h"
#include "scene/effect_executor.h"
#include "scene/event_pack.h"
#include "scene/map_objects.h"
#include "scene/npc_data.h"
#include "scene/scene_ctrl.h"
#include "services/actor_services.h"
#include "services/battle_services.h"
#include "services/effect_services.h"
#include "services/ticker.h"
#include "ui/cursor.h"

namespace {

constexpr int32_t kBarredBattlePerson = 1066;
constexpr int32_t kTeamlessBattle = 46099;
constexpr int32_t kReadingTeacher = 39032;
constexpr int32_t kReadingArt = 55555;
constexpr int32_t kReadingLevel = 100;
constexpr int32_t kFirstTaughtSlot = 3;
constexpr int32_t kLastTaughtSlot = 15;
constexpr int32_t kPracticeCursorSlot = 15;
constexpr int32_t kAuraNumber = 680;
constexpr uint16_t kSingleGameToken = 50660;
constexpr int32_t kEqualComparison = 2;

std::string ArtName(uint16_t art) {
  return BattleServices != nullptr ? BattleServices->ArtName(art) : std::string();
}

// "你不是" + the schools joined by "或" + "弟子".
void NoticeWrongSchool(std::initializer_list<int32_t> schools) {
  std::string text = GB("你不是");
  bool first = true;
  for (int32_t school : schools) {
    if (!first) text += GB("或");
    text += BuiltInSchoolName(school);
    first = false;
  }
  PostTicker(text + GB("弟子"));
}

// The school must know the art: otherwise "你没有" + its name + "武功".
bool KnowsArtOrSay(uint16_t art) {
  if (ArtLevelOf(art) >= 0) return true;
  PostTicker(GB("你没有") + ArtName(art) + GB("武功"));
  return false;
}

struct TSchoolArt {
  int32_t school;
  uint16_t art;  // 0: the school plays without an art
};

// A school game: the school's row decides; a school without a row is refused with the listed names.
int32_t SchoolGame(int32_t kind, std::initializer_list<TSchoolArt> rows,
                   std::initializer_list<int32_t> named) {
  const int32_t school = OwnSchoolOrNone();
  for (const TSchoolArt& row : rows) {
    if (row.school != school) continue;
    return row.art == 0 || KnowsArtOrSay(row.art) ? kind : 0;
  }
  NoticeWrongSchool(named);
  return 0;
}

// Number 7: art 3202 of school 32 at a level of 0, 40-50 or 81-90.
int32_t BoxingGame() {
  constexpr uint16_t kArt = 3202;
  if (OwnSchoolOrNone() != 32) {
    NoticeWrongSchool({32});
    return 0;
  }
  const int32_t level = ArtLevelOf(kArt);
  if (level < 0) {
    KnowsArtOrSay(kArt);
    return 0;
  }
  if (level == 0 || (level >= 40 && level <= 50) || (level >= 81 && level <= 90)) return 6;
  PostTicker(ArtName(kArt) + (level < 40 ? GB("等级不足") : GB("等级不符")));
  return 0;
}

// Kind 2: the scripted battle of the effect, asked of the server; the battle director ends it.
bool RunScriptedBattle(Tqo_SceneCtrl& scene, const TLir_Effect& effect, const TEffectSubject& subject,
                       TEffectServices& facts) {
  const int32_t ownId = ActorServices != nullptr ? ActorServices->OwnPersonId() : 0;
  if (OwnIsReservedPerson() || ownId == kBarredBattlePerson || OwnIsMerchant()) return false;
  if (scene.IsSectTrialNpc(effect.War.BattleId) || IsSectContestPlace(OwnSchoolOrNone(), subject.name)) {
    PostTicker(GB("目前非报名时间"));
    return false;
  }
  const bool inTeam = facts.OwnInTeam();
  const bool leads = inTeam && facts.OwnLeadsTeam();
  if (leads && effect.War.BattleId == kTeamlessBattle) {
    PostTicker(GB("请解散队伍"));
    return false;
  }
  if (inTeam && !leads) return false;
  if (qo_MsgSender != nullptr) qo_MsgSender->SendEventEffect(effect.EventNo, effect.Index);
  if (ActorServices != nullptr) ActorServices->StopOwnPerson();
  scene.BattleWait = 1;
  scene.BattleWaitSince = FrameTick;
  int32_t object = 0;
  if (Lir_Event != nullptr && Lir_Event->FiredByHunter != 0) {
    object = DescribeEffectSubject(Lir_Event->Subject).objectNumber;
    if (object < 0) object = 0;
  }
  scene.RequestObjectBattle(effect.Index, object);
  facts.ResetOwnBattleState();
  return true;
}

// Kind 15: the study window with the arts the subject NPC teaches; it lives on by itself.
bool RunStudy(const TEffectSubject& subject, TEffectServices& facts) {
  if (OwnIsReservedPerson() || OwnIsMerchant()) return false;
  if (ActorServices != nullptr) ActorServices->StopOwnPerson();
  if (ActorServices != nullptr && ActorServices->Stun() != 0) {
    PostTicker(GB("昏迷中......"));
    return false;
  }
  if (EffectServices == nullptr || facts.StudyWindowExists() || facts.OwnInTeam() || !subject.present)
    return false;
  TStudyArtList list;
  if (subject.npcNumber == kReadingTeacher) {
    list.names.push_back(GB("读书识字"));
    list.arts.push_back(kReadingArt);
    list.levels.push_back(kReadingLevel);
  } else if (subject.npcNumber > 0 && subject.npcNumber < static_cast<int32_t>(NpcIndexOfId.size()) &&
             NpcIndexOfId[static_cast<size_t>(subject.npcNumber)] != 0) {
    const NpcRecord& record = NpcMainTable.Records[NpcIndexOfId[static_cast<size_t>(subject.npcNumber)]];
    for (int32_t slot = kFirstTaughtSlot; slot <= kLastTaughtSlot; ++slot) {
      // Slots 0..14 are the record's pairs, slot 15 its value behind them: art number, then level.
      const uint16_t art =
          slot < 15 ? record.pairs[slot].first : static_cast<uint16_t>(record.value183 & 0xFFFF);
      const uint16_t level =
          slot < 15 ? record.pairs[slot].second : static_cast<uint16_t>(record.value183 >> 16);
      if (art == 0) continue;
      list.names.push_back(ArtName(art));
      list.arts.push_back(art);
      list.levels.push_back(level);
    }
  }
  list.teacher = subject.npcNumber;
  const int32_t titleNpc = facts.TitleNpcId();
  if (titleNpc > 0 && titleNpc < static_cast<int32_t>(NpcIndexOfId.size())) {
    const uint16_t record = NpcIndexOfId[static_cast<size_t>(titleNpc)];
    if (record != 0) list.title = NpcMainTable.Records[record].name.str();
  }
  if (qo_MsgSender != nullptr) qo_MsgSender->SendWindowState(5, 2);
  facts.OpenStudyWindow(list);
  return false;
}

// Kind 20: practice with the work pointer of the effect's code; the pointer's timed action ends it.
bool RunPractice(Tqo_SceneCtrl& scene, const TLir_Effect& effect) {
  static const std::array<const char*, 11> kPracticeCursors = {
      "29_02", "28_02", "30_02", "31_02", "32_02", "33_02", "34_02", "35_02", "36_02", "37_02", "39_02"};
  if (effect.Code < 0 || effect.Code >= static_cast<int32_t>(kPracticeCursors.size())) return false;
  if (qo_Cursor != nullptr) {
    qo_Cursor->LoadAndSetKind(
        0, kPracticeCursorSlot,
        std::string("cursor\\cur") + kPracticeCursors[static_cast<size_t>(effect.Code)] + ".ani");
  }
  scene.WorkStartedAt = FrameTick;
  scene.Working = 1;
  PostTicker(GB("修练中........"));
  return true;
}

}  // namespace

int32_t ArtLevelOf(uint16_t art) {
  if (qo_Role == nullptr) return -1;
  for (int32_t i = 0; i < qo_Role->ArtsInUse(); ++i) {
    const ArtRecord& record = qo_Role->Arts[static_cast<size_t>(i)];
    if (record.artId == art) return record.level;
  }
  return -1;
}

bool IsSectContestPlace(int32_t kind, const std::string& place) {
  if (ActorServices == nullptr || ActorServices->SchoolSwitchOn()) return false;
  return kind == 21 && place == GB("门派比武");
}

int32_t MiniGameKindOfScript(int32_t effectKind, int32_t number) {
  switch (number) {
    case 0:
      return 1;
    case 2:
      return 3;
    case 4:
      return SchoolGame(2, {{19, 1904}, {25, 0}, {36, 0}}, {19, 36, 25});
    case 5:
      if (effectKind == 26) return 4;
      return SchoolGame(
          4, {{11, 1103}, {12, 1208}, {15, 1509}, {32, 3204}, {36, 3604}, {19, 0}, {26, 0}, {33, 0}},
          {19, 15, 32, 12, 11, 33, 36});
    case 6:
      return SchoolGame(5, {{25, 2503}}, {25});
    case 7:
      return BoxingGame();
    case 8:
      return SchoolGame(7, {{33, 0}}, {33});
    case 9:
      return 8;
    case 10:
      return 9;
    case 18:
      if (ActorServices != nullptr && ActorServices->TestItemCount(kSingleGameToken, kEqualComparison, 1))
        return 0;
      return 18;
    default:
      break;
  }
  if ((number >= 11 && number <= 17) || (number >= 19 && number <= 35) || (number >= 46 && number <= 49) ||
      (number >= 52 && number <= 54) || number == 60) {
    return number;
  }
  return 0;
}

bool RunHandoverEffect(Tqo_SceneCtrl& scene) {
  TEffectServices& facts = EffectFacts();
  const TLir_Effect& effect = *scene.Effects.front();
  const TEffectSubject subject =
      DescribeEffectSubject(scene.EffectSubjects.empty() ? nullptr : scene.EffectSubjects.front());
  switch (effect.Kind) {
    case 2:
      return RunScriptedBattle(scene, effect, subject, facts);
    case 10:
      // The shop window ends the effect when it closes; without it nothing is opened.
      if (OwnIsReservedPerson() || EffectServices == nullptr) return false;
      facts.CreateNpcShop();
      if (qo_MsgSender != nullptr) qo_MsgSender->SendOpenShop(static_cast<uint16_t>(effect.Code));
      return true;
    case 15:
      return RunStudy(subject, facts);
    case 18:
    case 26: {
      if (OwnIsReservedPerson()) return false;
      const int32_t game = MiniGameKindOfScript(effect.Kind, effect.Code);
      if (game == 0) return false;
      facts.SetChatModeByte(3);
      if (qo_MsgSender != nullptr) qo_MsgSender->SendWindowState(5, 2);
      facts.ClearLastMiniGameWon();
      scene.StartMiniGame(game);
      return true;
    }
    case 20:
      return RunPractice(scene, effect);
    case 25:
      if (OwnIsReservedPerson()) return false;
      if (qo_MsgSender != nullptr) qo_MsgSender->SendDiceTableCmd(1);
      return true;
    case 35:
      if (effect.Param == kAuraNumber) facts.StartOwnAura();
      return false;
    default:
      return false;
  }
}
