// Message 169's live values of special battles: guardians, item effects, energy, life values with the
// bosses' maxima, poisoning by heroes' arts, team scores, state switches and marks, the event mark and
// the action gauge, a scripted cast, event counters, boss switches and hate lists, the command mode,
// state texts, cool-downs and the events of war kind 28. They write the battle state, the battle
// director and the own character; outside a battle only the team scores (32), the pick-up count (200),
// the marked player (207/7), the command window's mode (189) and the event mark (70) change. The rows
// of the grid marks (contest_grid_marks.cpp) and of the map event switches (contest_event_switches.cpp)
// are looked through after this file's.
#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "actors/directories/player_manager.h"
#include "actors/npcs/npc.h"
#include "actors/npcs/npc_manager.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "battle/battle_director.h"
#include "battle/battle_grid.h"
#include "battle/camp_rules.h"
#include "battle/fight_state.h"
#include "battle/fighter_ai.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/game_texts.h"
#include "common/hero_tables.h"
#include "common/random_numbers.h"
#include "common/timers.h"
#include "handlers/body_reader.h"
#include "handlers/contest_battle_shared.h"
#include "handlers/message_table.h"
#include "handlers/second_level_rows.h"
#include "hud/command_menu.h"
#include "platform/clock.h"
#include "services/ticker.h"

namespace {

constexpr int32_t kCampSize = TQM_Fight::kCampSize;
// The battle kind whose item use raises the gauge; war kind 28 with its top three and effects.
constexpr uint8_t kGaugeItemKind = 13;
constexpr uint8_t kTopThreeWarKind = 28;
// A gauge above this ends the message (the gauge is a byte and grows by 4).
constexpr int32_t kGaugeCeiling = 251;
// Energy from sub-code 29 is held to this.
constexpr int32_t kEnergyLimit = 1000;
// Bosses with hate lists and switches.
constexpr int32_t kFirstBoss = 60720;
constexpr int32_t kLastBoss = 60723;
// The effect timer of poisoning, and how long a poisoning runs.
constexpr size_t kPoisonTimer = 3;
constexpr uint16_t kPoisonCount = 200;
// The marker list of war kind 28 and the value of its markers.
constexpr int32_t kWarMarkerList = 2;
constexpr int32_t kWarMarkerValue = 58987;

constinit const TextTable<1, 8> kStateTexts{"狂暴", "超狂暴", "铁甲", "超铁甲",
                                            "无敌", "无状态", "隐身", "恢复"};
constinit const TextTable<1, 19> kEffectTexts{"陷阱-封穴", "陷阱-流血", "陷阱-中毒", "陷阱-内伤", "无敌",
                                              "超狂暴",    "超铁甲",    "双倍",      "恢复",      "隐身",
                                              "狂暴",      "铁甲",      "集体封穴",  "随机传送",  "加倍术",
                                              "强身术",    "弱甲术",    "气疗术",    "定身术"};

// The life maxima of the bosses (sub-code 42), by NPC kind ranges.
struct TBossMaximum {
  int32_t first, last, maximum;
};
constexpr std::array<TBossMaximum, 9> kBossMaxima = {{{58058, 58059, 600000},
                                                      {58066, 58066, 350000},
                                                      {58067, 58067, 300000},
                                                      {58072, 58072, 300000},
                                                      {58068, 58071, 320000},
                                                      {58088, 58097, 15000},
                                                      {58128, 58129, 90000},
                                                      {58130, 58130, 70000},
                                                      {58131, 58135, 50000}}};

bool IsAiRedoKind(int32_t kind) {
  return (kind >= 58058 && kind <= 58059) || (kind >= 58066 && kind <= 58072) ||
         (kind >= 58088 && kind <= 58097) || (kind >= 58130 && kind <= 58135);
}

// The art the first NPC casts in battles 1..8 (sub-code 75).
constexpr std::array<int32_t, 8> kMapArts = {383701, 383601, 383501, 383801, 383401, 424801, 424901, 425001};

// The effects of war kind 28 that stamp the director's effect times 1..6.
constexpr std::array<uint8_t, 6> kStampedEffects = {5, 6, 7, 8, 11, 12};

// The gauge after it changed, with a random fraction for the battle's own timing.
void SetGauge(TQM_Fight& fight, int32_t gauge) {
  fight.CampOne[0].ActionGauge = static_cast<uint8_t>(gauge);
  fight.Special.GaugeFraction = gauge + static_cast<double>(Random(1000)) / 10000.0;
}

// The name a person of the scene is shown with: the directory's, else the person's own.
std::string SceneNameOf(int32_t id, const Tqo_Man& man) {
  std::string name = PlayerNameOf(id);
  return name.empty() ? man.GetName() : name;
}

// --- 27: guardian ids.
void ReadGuardians(TBodyReader& reader) {
  TQM_Fight* fight = QM_Fight;
  if (fight == nullptr) return;
  ReadRecordsUntilEmpty(reader, [fight](TBodyReader& r) {
    const int32_t id = r.Named("guardian id").Long();
    const uint8_t kind = r.Named("guardian kind").Byte();
    if (kind == 1 || kind == 2) fight->GuardianIds[kind - 1] = id;
  });
}

// --- 28, 40: a person used a battle item; its effect timer starts with the person's name.
template <uint8_t SubCode>
void ReadItemUse(TBodyReader& reader) {
  const int32_t id = reader.Named("person id").Long();
  const uint8_t item = reader.Named("item").Byte();
  TQM_Fight* fight = QM_Fight;
  if (fight == nullptr || qo_ManManager == nullptr) return;
  const Tqo_Man* man = qo_ManManager->FindMan(id);
  if (man == nullptr || item < 1 || item > 3) return;
  auto timer = std::make_unique<TGTime>();
  timer->Text = SceneNameOf(id, *man);
  fight->ItemTimers[item - 1] = std::move(timer);
  if (item != 3 || SubCode != 40 || fight->WarKind != kGaugeItemKind) return;
  const int32_t gauge = fight->CampOne[0].ActionGauge + 4;
  if (gauge > kGaugeCeiling) throw ERangeError();
  SetGauge(*fight, gauge);
}

// --- 29, 41: the own combatant's energy (29 held to 1000).
template <bool Limited>
void ReadOwnEnergy(TBodyReader& reader) {
  const uint16_t value = reader.Named("energy").Word();
  TQM_Fight* fight = QM_Fight;
  if (fight == nullptr) return;
  const int32_t own = FindPlayerCombatant(*fight, ContestOwnId());
  if (own < 0) return;
  fight->CampOne[static_cast<size_t>(own)].InnerForce =
      Limited ? std::min<int32_t>(value, kEnergyLimit) : value;
}

// The fell, rose and last-change steps of a life update on a living combatant.
void ChangeLife(Human& h, int32_t life) {
  if (life < h.Life) h.Live.LifeFell = 1;
  if (life > h.Life) h.Live.LifeRose = 1;
  h.HpDelta = static_cast<int32_t>(std::clamp<int64_t>(
      int64_t{h.Life} - life, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
  h.Life = life;
  h.Live.LifeChanged = 1;
}

// One record of a life update (30: players; 42: players and NPCs with the bosses' maxima).
void ApplyLife(TQM_Fight& fight, int32_t id, int32_t life, bool withNpcs) {
  if (id < kNonPlayerIdBase) {
    const int32_t index = FindPlayerCombatant(fight, id);
    if (index >= 0) {
      Human& h = fight.CampOne[static_cast<size_t>(index)];
      if (h.Life > 0) {
        ChangeLife(h, life);
        h.MaxLife = std::max(h.MaxLife, life);
        MarkFighterDown(fight, index, 1);
      }
      fight.Special.LifeChanged = 1;
      h.Life = life;
    }
  } else if (withNpcs) {
    const int32_t index = (id % kNonPlayerIdBase) / 100000;
    const int32_t kind = id % 100000;
    CheckRange(index, 0, kCampSize - 1);
    Human& h = fight.CampTwo[static_cast<size_t>(index)];
    if (h.InUse != 0 && h.Number == kind) {
      for (const TBossMaximum& boss : kBossMaxima)
        if (kind >= boss.first && kind <= boss.last) h.MaxLife = boss.maximum;
      if (IsAiRedoKind(kind)) {
        h.Live.AiRedo = 1;
        InitFighterAI(fight, index);
      }
      if (h.Life > 0) {
        ChangeLife(h, life);
        MarkFighterDown(fight, index, 2);
      }
    }
  }
  for (Human& f : fight.Fighters) {
    if (f.Id == id) {
      f.Life = life;
      break;
    }
  }
}

void ReadPlayerLives(TBodyReader& reader) {
  TQM_Fight* fight = QM_Fight;
  if (fight == nullptr) return;
  ReadRecordsUntilEmpty(reader, [fight](TBodyReader& r) {
    const int32_t id = r.Named("life id").Long();
    const uint16_t life = r.Named("life").Word();
    ApplyLife(*fight, id, life, false);
  });
}

// 42 reads whole 8-byte records only; trailing bytes are ignored.
void ReadAllLives(TBodyReader& reader) {
  TQM_Fight* fight = QM_Fight;
  if (fight == nullptr) return;
  const size_t records = reader.Remaining() / 8;
  for (size_t i = 0; i < records; ++i) {
    const int32_t id = reader.Long();
    const int32_t life = reader.Long();
    ApplyLife(*fight, id, life, true);
  }
}

// --- 31, 43: poisoning by a hero's art (31: the hero table, 43: the second hero table).
template <bool Second>
void ReadPoisoning(TBodyReader& reader) {
  TQM_Fight* fight = QM_Fight;
  if (fight == nullptr) return;
  ReadRecordsUntilEmpty(reader, [fight](TBodyReader& r) {
    const int32_t id = r.Named("poisoned id").Long();
    const uint8_t poison = r.Named("poison").Byte();
    const int32_t index = FindPlayerCombatant(*fight, id);
    if (index < 0) return;
    Human& h = fight->CampOne[static_cast<size_t>(index)];
    if (poison == 0) {
      h.Live.PoisonCounter = 0;
      h.Live.PoisonMark = 0;
      fight->ItemTimers[kPoisonTimer].reset();
      PostTicker(h.Name.str() + GB("中毒状态已解除"), 0);
      return;
    }
    // The digit the poison timer shows (a character, not a C string: g++ -O3 took the copy of a pointer
    // that may be null for a copy of unbounded length and failed the build under -Werror).
    char timerText = 0;
    if (Second) {
      if (poison == 20) timerText = '4';
      if (poison == 21) timerText = '3';
    } else {
      if (poison == 28) timerText = '4';
      if (poison == 29) timerText = '3';
      if (poison == 31) timerText = '2';
      if (poison == 32) timerText = '1';
    }
    if (timerText == 0) return;
    h.Live.PoisonCounter = kPoisonCount;
    h.Live.PoisonMark = kPoisonCount;
    auto timer = std::make_unique<TGTime>();
    timer->Text.assign(1, timerText);
    fight->ItemTimers[kPoisonTimer] = std::move(timer);
    const std::string& art = Second ? SecondHeroTable[poison].artName.Gb() : HeroTable[poison].artName.Gb();
    PostTicker(h.Name.str() + GB("中了") + art, 0);
  });
}

// --- 32: the two team scores (also outside a battle).
void ReadTeamScores(TBodyReader& reader) {
  const int32_t ours = reader.Named("our score").Long();
  const int32_t theirs = reader.Named("enemy score").Long();
  if (QM != nullptr) QM->TeamScores = {ours, theirs};
}

// --- 45: two state switches of a player combatant.
void ReadStateSwitch(TBodyReader& reader) {
  const int32_t id = reader.Named("switch id").Long();
  const uint8_t which = reader.Named("switch").Byte();
  TQM_Fight* fight = QM_Fight;
  if (fight == nullptr) return;
  const int32_t index = FindPlayerCombatant(*fight, id);
  if (index < 0) return;
  TLiveCombatantValues& live = fight->CampOne[static_cast<size_t>(index)].Live;
  if (which == 1) {
    live.SwitchA = 1;
    live.ValueA = 21;
  } else if (which == 2) {
    live.SwitchB = 1;
    live.ValueB1 = 0;
    live.ValueB2 = 0;
  }
}

// --- 70: the own event mark; in a battle the war switches and the action gauge.
void ReadEventMark(TBodyReader& reader) {
  const uint8_t mark = reader.Named("event mark").Byte();
  if (qo_Role != nullptr) {
    TOwnContestMarks& marks = qo_Role->ContestMarks;
    marks.ClearEventMark();
    if (mark >= 1 && mark <= 12) {
      marks.EventMark = mark;
      marks.EventMarkTick = FrameTick;
    }
  }
  TQM_Fight* fight = QM_Fight;
  if (fight == nullptr) return;
  if (mark >= 10 && mark <= 12) {
    fight->Special.WarOn = 1;
    fight->Special.WarCleared = 0;
    fight->Special.WarStage = static_cast<uint8_t>(mark - 9);
  }
  SetGauge(*fight, mark == 8 ? 7 : 4);
}

// --- 75: the first NPC combatant casts the battle map's art.
void ReadMapArtCast(TBodyReader& reader) {
  const int32_t id = reader.Named("caster id").Long();
  const uint8_t value = reader.Named("cast byte").Byte();
  TQM_Fight* fight = QM_Fight;
  if (fight == nullptr || value != 2 || qo_PlayerManager == nullptr || qo_PlayerManager->IndexOfId(id) < 0)
    return;
  Human& npc = fight->CampTwo[0];
  npc.ActionPhase = 0;
  npc.ActionKind = 3;
  npc.Live.ArtPending = 1;
  if (fight->BattleId >= 1 && fight->BattleId <= static_cast<int32_t>(kMapArts.size()))
    npc.ArtId = kMapArts[static_cast<size_t>(fight->BattleId - 1)];
  npc.Live.FurtherSwitch = 1;
  for (auto& pair : npc.Live.PositionPairs) pair = {value, 0};
}

// --- 118, 119: state marks of player combatants.
void SetStateMark(TQM_Fight& fight, int32_t id, uint8_t mark, int32_t on) {
  const int32_t camp = std::min<int32_t>(fight.CampOneCount, kCampSize);
  for (int32_t i = 0; i < camp; ++i) {
    Human& h = fight.CampOne[static_cast<size_t>(i)];
    if (h.InUse == 0 || h.Id != id) continue;
    h.Live.StateMark = mark;
    h.Live.StateMarkOn = on;
  }
}

void ReadStateMarkSwitch(TBodyReader& reader) {
  const int32_t id = reader.Named("marked id").Long();
  const uint8_t value = reader.Named("mark switch").Byte();
  TQM_Fight* fight = QM_Fight;
  if (fight == nullptr) return;
  if (value == 1) SetStateMark(*fight, id, 6, 1);
  if (value == 2) SetStateMark(*fight, id, 0, 0);
}

void ReadStateMark(TBodyReader& reader) {
  const int32_t p = reader.Named("first id").Long();
  const int32_t q = reader.Named("second id").Long();
  const uint8_t mark = reader.Named("mark").Byte();
  TQM_Fight* fight = QM_Fight;
  if (fight == nullptr) return;
  if (mark == 3) {
    SetStateMark(*fight, p, mark, 1);
  } else if (mark == 1 || mark == 2 || mark == 4 || mark == 5 || mark == 7) {
    SetStateMark(*fight, q, mark, 1);
  }
}

// --- 130, 131, 132, 152, 200: event counters, boss switches and hate lists.
void ReadVillagers(TBodyReader& reader) {
  const uint8_t escorted = reader.Named("escorted").Byte();
  const uint8_t killed = reader.Named("killed").Byte();
  if (QM_Fight != nullptr && QM != nullptr) QM->EventDisplayBytes = {escorted, killed};
}

void ReadBossSwitch(TBodyReader& reader) {
  const int32_t boss = reader.Named("boss kind").Long();
  const uint8_t value = reader.Named("boss switch").Byte();
  TQM_Fight* fight = QM_Fight;
  if (fight == nullptr || boss < kFirstBoss || boss > kLastBoss) return;
  fight->Special.BossSwitches[static_cast<size_t>(boss - kFirstBoss)] = value;
}

void AddHate(TSpecialBattleValues::HateList& list, int32_t contributor, int32_t amount) {
  auto& entries = list.Entries;
  auto add = [](int32_t sum, int32_t more) {
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t{sum} + more, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
  };
  auto match = std::find_if(entries.begin(), entries.end(),
                            [contributor](const auto& e) { return e.Contributor == contributor; });
  if (match != entries.end()) {
    match->Sum = add(match->Sum, amount);
  } else {
    auto free =
        std::find_if(entries.begin(), entries.end(), [](const auto& e) { return e.Contributor == 0; });
    if (free != entries.end()) *free = {contributor, amount};
  }
  if (entries[0].Sum > 0) list.Leader = entries[0].Contributor;
  for (size_t n = 0; n + 1 < entries.size(); ++n)
    if (entries[n].Sum < entries[n + 1].Sum) list.Leader = entries[n + 1].Contributor;
}

void ReadHate(TBodyReader& reader) {
  const int32_t contributor = reader.Named("contributor").Long();
  const int32_t boss = reader.Named("boss kind").Long();
  const int32_t amount = reader.Named("amount").Long();
  TQM_Fight* fight = QM_Fight;
  if (fight == nullptr || boss < kFirstBoss || boss > kLastBoss) return;
  AddHate(fight->Special.HateLists[static_cast<size_t>(boss - kFirstBoss)], contributor, amount);
}

void ReadKillCount(TBodyReader& reader) {
  const uint16_t kills = reader.Named("kill count").Word();
  if (QM_Fight != nullptr && QM != nullptr) QM->EventDisplayWord = kills;
}

void ReadPickUpCount(TBodyReader& reader) {
  const uint16_t count = reader.Named("pick-up count").Word();
  if (QM != nullptr) QM->EventValue = count;
}

// --- 189: the command window's battle mode, taken by the battle.
void ReadCommandMode(TBodyReader& reader) {
  const uint8_t mode = reader.Named("command mode").Byte();
  if (qo_CommandForm != nullptr) qo_CommandForm->eventValues.battleMode = mode;
  if (QM_Fight != nullptr) ApplyCommandMode(*QM_Fight, mode);
}

// --- 191: a state text over a player combatant.
void ReadStateText(TBodyReader& reader) {
  const int32_t id = reader.Named("state id").Long();
  const uint8_t state = reader.Named("state").Byte();
  TQM_Fight* fight = QM_Fight;
  if (fight == nullptr || state < kStateTexts.Low() || state > kStateTexts.High()) return;
  const int32_t index = FindPlayerCombatant(*fight, id);
  if (index < 0) return;
  Human& h = fight->CampOne[static_cast<size_t>(index)];
  h.ShowHitText = 1;
  h.HitText.assign(kStateTexts[state]);
  h.HitTextX = h.ScreenX + 120;
  h.HitTextY = h.ScreenY + 30;
}

// --- 196, 197: cool-downs of the players; of the NPCs.
template <bool Players>
void ClearCoolDowns(TBodyReader& /*reader*/) {
  TQM_Fight* fight = QM_Fight;
  if (fight == nullptr) return;
  auto clear = [](Human& h) {
    const bool player = h.Id < kNonPlayerIdBase;
    if (h.InUse != 0 && (Players ? player : h.Id > kNonPlayerIdBase)) h.Live.CoolDowns.fill(0);
  };
  for (Human& h : fight->Fighters) clear(h);
  for (Human& h : Players ? fight->CampOne : fight->CampTwo) clear(h);
  // The own character's 28 cool-down values are its status values.
  if (Players && qo_Role != nullptr) qo_Role->Status.fill(0);
}

// --- 207: war kind 28.
void ReadTopThree(TQM_Fight& fight, TBodyReader& reader) {
  if (qo_Role == nullptr) return;
  auto& table = qo_Role->ContestMarks.TopThree;
  for (size_t i = 0; i < 3; ++i) table[i] = {};
  size_t entry = 0;
  while (!reader.AtEnd()) {
    if (entry >= table.size()) throw ERangeError();
    const int32_t id = reader.Named("leader id").Long();
    const uint16_t score = reader.Named("leader score").Word();
    if (qo_PlayerManager != nullptr && qo_PlayerManager->IndexOfId(id) >= 0) {
      std::string name = PlayerNameOf(id);
      name.resize(std::min(name.size(), TOwnContestMarks::kTopThreeNameRoom));
      table[entry] = {id, name, score};
    }
    const int32_t index = FindPlayerCombatant(fight, id);
    if (index >= 0) fight.CampOne[static_cast<size_t>(index)].Live.TopThree = 1;
    ++entry;
  }
}

void MarkWarPlayer(int32_t id) {
  if (qo_PlayerManager == nullptr) return;
  // The name plate shows the mark over the person of the marked player: moving the id moves the mark.
  qo_PlayerManager->WarGodId = id;
}

void ReadWarKind28(TBodyReader& reader) {
  const uint8_t war = reader.Named("war byte").Byte();
  if (war == 7) {
    MarkWarPlayer(reader.Named("marked id").Long());
    return;
  }
  TQM_Fight* fight = QM_Fight;
  if (fight == nullptr || fight->WarKind != kTopThreeWarKind || war < 1 || war > 6) return;
  switch (war) {
    case 1:
      ReadTopThree(*fight, reader);
      break;
    case 2: {
      const uint16_t score = reader.Named("own score").Word();
      if (qo_Role != nullptr) {
        std::string name = qo_Role->GetOwnName();
        name.resize(std::min(name.size(), TOwnContestMarks::kTopThreeNameRoom));
        qo_Role->ContestMarks.TopThree[3] = {ContestOwnId(), name, score};
      }
      break;
    }
    case 3:
      ReadRecordsUntilEmpty(reader, [fight](TBodyReader& r) {
        const uint8_t op = r.Named("marker op").Byte();
        const uint8_t y = r.Named("marker y").Byte();
        const uint8_t x = r.Named("marker x").Byte();
        if (!EditCellMarker(*fight, kWarMarkerList, x, y, kWarMarkerValue, op != 0)) throw ERangeError();
      });
      break;
    case 4: {
      const uint8_t effect = reader.Named("effect").Byte();
      if (effect < kEffectTexts.Low() || effect > kEffectTexts.High()) return;
      PostTicker(GB("效果:") + kEffectTexts[effect], 0);
      for (size_t i = 0; i < kStampedEffects.size(); ++i)
        if (effect == kStampedEffects[i] && QM != nullptr)
          QM->EffectStamps28[i + 1] = MillisecondsSinceStart();
      break;
    }
    case 5: {
      const uint8_t effect = reader.Named("effect").Byte();
      if (effect >= 15 && effect <= 19) PostTicker(GB("大战神施展") + kEffectTexts[effect], 0);
      break;
    }
    default:
      fight->MarkerLists[kWarMarkerList - 1] = {};
      fight->MarkerCounts[kWarMarkerList - 1] = 0;
      break;
  }
}

constexpr TSubCodeRow kContestBattleValueRows[] = {
    {27, "guardian ids", 1, AfterSubCode<ReadGuardians>},
    {28, "item use", 6, AfterSubCode<ReadItemUse<28>>},
    {29, "own energy", 3, AfterSubCode<ReadOwnEnergy<true>>},
    {30, "player lives", 1, AfterSubCode<ReadPlayerLives>},
    {31, "hero poisoning", 1, AfterSubCode<ReadPoisoning<false>>},
    {32, "team scores", 9, AfterSubCode<ReadTeamScores>},
    {40, "item use with gauge", 6, AfterSubCode<ReadItemUse<40>>},
    {41, "own energy unlimited", 3, AfterSubCode<ReadOwnEnergy<false>>},
    {42, "lives with bosses", 1, AfterSubCode<ReadAllLives>},
    {43, "second hero poisoning", 1, AfterSubCode<ReadPoisoning<true>>},
    {45, "state switch", 6, AfterSubCode<ReadStateSwitch>},
    {70, "event mark", 2, AfterSubCode<ReadEventMark>},
    {75, "map art cast", 6, AfterSubCode<ReadMapArtCast>},
    {118, "state mark switch", 6, AfterSubCode<ReadStateMarkSwitch>},
    {119, "state mark", 10, AfterSubCode<ReadStateMark>},
    {130, "villagers", 3, AfterSubCode<ReadVillagers>},
    {131, "boss switch", 6, AfterSubCode<ReadBossSwitch>},
    {132, "boss hate", 13, AfterSubCode<ReadHate>},
    {152, "kill count", 3, AfterSubCode<ReadKillCount>},
    {189, "command mode", 2, AfterSubCode<ReadCommandMode>},
    {191, "state text", 6, AfterSubCode<ReadStateText>},
    {196, "player cool-downs", 1, AfterSubCode<ClearCoolDowns<true>>},
    {197, "npc cool-downs", 1, AfterSubCode<ClearCoolDowns<false>>},
    {200, "pick-up count", 3, AfterSubCode<ReadPickUpCount>},
    {207, "war kind 28", 2, AfterSubCode<ReadWarKind28>},
};

// The rows of the three files in one table, sorted by sub-code once.
std::vector<TSubCodeRow> CombinedContestBattleRows() {
  std::vector<TSubCodeRow> rows(std::begin(kContestBattleValueRows), std::end(kContestBattleValueRows));
  for (std::span<const TSubCodeRow> more : {ContestGridMarkRows(), ContestEventSwitchRows()})
    rows.insert(rows.end(), more.begin(), more.end());
  std::sort(rows.begin(), rows.end(),
            [](const TSubCodeRow& a, const TSubCodeRow& b) { return a.subCode < b.subCode; });
  return rows;
}

}  // namespace

int32_t FindPlayerCombatant(const TQM_Fight& fight, int32_t id) {
  const int32_t camp = std::min<int32_t>(fight.CampOneCount, kCampSize);
  for (int32_t i = 0; i < camp; ++i) {
    const Human& h = fight.CampOne[static_cast<size_t>(i)];
    if (h.InUse != 0 && h.Id == id) return i;
  }
  return -1;
}

int32_t ContestOwnId() {
  return qo_Role != nullptr ? static_cast<int32_t>(qo_Role->OwnId) : 0;
}

int32_t ContestOwnScene() {
  return NpcOwnScene();
}

Tqo_NPC* FindSceneNpc(const std::function<bool(const Tqo_NPC&)>& wanted) {
  if (qo_NPCManager == nullptr) return nullptr;
  for (int32_t i = 0; i < qo_NPCManager->SlotCount(); ++i) {
    Tqo_NPC* npc = qo_NPCManager->At(i);
    if (npc != nullptr && wanted(*npc)) return npc;
  }
  return nullptr;
}

Tqo_NPC* NthNpcOfKind(int32_t kind, int32_t n) {
  int32_t seen = 0;
  return FindSceneNpc([&](const Tqo_NPC& npc) { return npc.NpcId == kind && ++seen == n; });
}

Tqo_NPC* NpcOfKindAt(int32_t kind, int32_t x, int32_t y) {
  return FindSceneNpc([&](const Tqo_NPC& npc) { return npc.NpcId == kind && npc.X == x && npc.Y == y; });
}

std::span<const TSubCodeRow> ContestBattleRows() {
  static const std::vector<TSubCodeRow> rows = CombinedContestBattleRows();
  return rows;
}
