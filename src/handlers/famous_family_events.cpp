// The famous-family battles: the match picker (31), the opening of a match (32), a joining player's camp
// choice (33), joins and leaves (34, 35), the battlefield (36), the match closed (37), the kill board (38),
// a fighter leaving the battle (40) and the refusals (41, 46).
#include <string>

#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "battle/events/famous_fight_windows.h"
#include "common/format.h"
#include "common/text_utils.h"
#include "common/timers.h"
#include "handlers/body_reader.h"
#include "handlers/contest_battle_shared.h"
#include "handlers/event_records.h"
#include "handlers/server_event_rows.h"
#include "services/ticker.h"

namespace {

constexpr size_t kFamousNoticeBytes = 36;

// The name of the person with the id in the scene; empty when the person is not there.
std::string FamousPersonName(int32_t id) {
  const Tqo_Man* person = qo_ManManager != nullptr ? qo_ManManager->FindMan(id) : nullptr;
  return person != nullptr ? person->GetName() : std::string();
}

void FamousNotice(const std::string& name, const std::string& text) {
  PostTicker(CutToWholeCharacters(name + text, kFamousNoticeBytes));
}

void FamousClearShortcuts() {
  if (qo_Role != nullptr) qo_Role->ClearShortcutItems();
}

// 31: the match picker made and loaded, unless one is open.
void FamousMatchList(TBodyReader& reader) {
  if (zeb_SelFamousFight_Num != nullptr) return;
  CreateMatchPicker().LoadMatches(reader.Rest());
}

// The match number, countdown tick and seconds left of a new camp window.
void FamousStartCountdown(Tzeb_FamousFight& window, uint8_t match, uint16_t seconds) {
  window.MatchNumber = match;
  window.CountdownTick = FrameTick;
  window.SecondsLeft = seconds;
}

// 32: the opener's match opened (its camp window, unless one is open) or refused.
void FamousMatchOpened(TBodyReader& reader) {
  switch (reader.Named("result").Byte()) {
    case 1: {
      if (zeb_FamousFight != nullptr) return;
      const uint8_t match = reader.Named("match number").Byte();
      const uint16_t seconds = reader.Named("seconds left").Word();
      PostTicker(GB("名门之战成功开启"));
      Tzeb_FamousFight& window = CreateCampWindow();
      window.OpenerId = ContestOwnId();
      FamousStartCountdown(window, match, seconds);
      window.ShowWindow();
      FamousClearShortcuts();
      break;
    }
    case 2:
      PostTicker(GB("名门之战场次已满"));
      break;
    case 3:
      PostTicker(GB("不合法"));
      break;
    default:
      break;
  }
}

// 33: a joining player's camp window with the members already placed, unless one is open.
void FamousCampChoice(TBodyReader& reader) {
  if (zeb_FamousFight != nullptr) return;
  const uint8_t match = reader.Named("match number").Byte();
  const uint16_t seconds = reader.Named("seconds left").Word();
  PostTicker(GB("请选择欲加入的阵营"));
  Tzeb_FamousFight& window = CreateCampWindow();
  FamousStartCountdown(window, match, seconds);
  ReadPaddedRecords(reader, 5, [&window](TBodyReader& record) {
    const int32_t id = record.Long();
    const uint8_t camp = record.Byte();
    window.PlaceMember(camp, id, FamousPersonName(id));
  });
  window.ShowWindow();
}

// 34: a player joined a camp (announced when placed); the own character's join leaves only its camp's
// button. Refusals are told.
void FamousCampJoined(TBodyReader& reader) {
  if (zeb_FamousFight == nullptr) return;
  Tzeb_FamousFight& window = *zeb_FamousFight;
  switch (reader.Named("result").Byte()) {
    case 1: {
      const int32_t id = reader.Named("person id").Long();
      const uint8_t camp = reader.Named("camp").Byte();
      // A camp outside 1..3 names no camp of the table: the entry is dropped.
      if (camp < 1 || camp > Tzeb_FamousFight::kCamps) return;
      const std::string name = FamousPersonName(id);
      if (const Tzeb_FamousFight::TMember* member = window.PlaceMember(camp, id, name))
        FamousNotice(member->Name, GB("已加入"));
      if (id != ContestOwnId()) return;
      window.KeepOnlyCamp(camp);
      FamousClearShortcuts();
      break;
    }
    case 2:
      PostTicker(GB("此阵营人数已满"));
      break;
    case 3:
      PostTicker(GB("此场次已开战"));
      break;
    default:
      break;
  }
}

// 35: the person leaves every camp that holds him, each with a notice.
void FamousCampLeft(TBodyReader& reader) {
  if (zeb_FamousFight == nullptr) return;
  const int32_t id = reader.Named("person id").Long();
  for (auto& camp : zeb_FamousFight->Camps) {
    for (Tzeb_FamousFight::TMember& member : camp) {
      if (member.Id != id) continue;
      FamousNotice(member.Name, GB("已离开"));
      member = {};
      break;
    }
  }
}

// 36: the opener changed the battlefield.
void FamousBattlefield(TBodyReader& reader) {
  if (zeb_FamousFight == nullptr) return;
  const uint16_t map = reader.Named("battlefield map").Word();
  if (map == 1750) {
    PostTicker(GB("开启人将战场变更为三叉林"));
    zeb_FamousFight->Battlefield = 1;
  } else if (map == 1751) {
    PostTicker(GB("开启人将战场变更为冰 原"));
    zeb_FamousFight->Battlefield = 2;
  }
}

// 37: the match closed, and the camp window with it.
void FamousMatchClosed(TBodyReader& /*reader*/) {
  PostTicker(GB("场次关闭"));
  if (zeb_FamousFight != nullptr) zeb_FamousFight->CloseWindow();
}

// 38: each fighter's felled opponents on the kill board, in his entry or the first free one; a record
// without a place, or naming no person (id 0), is dropped.
void FamousKillBoard(TBodyReader& reader) {
  if (qo_Role == nullptr) return;
  auto& board = qo_Role->Events.KillBoard;
  ReadPaddedRecords(reader, 6, [&board](TBodyReader& record) {
    const int32_t id = record.Long();
    const uint16_t count = record.Word();
    if (id == 0) return;
    const auto holding = [&board](int32_t wanted) -> TOwnEventValues::KillBoardEntry* {
      for (auto& entry : board)
        if (entry.Id == wanted) return &entry;
      return nullptr;
    };
    TOwnEventValues::KillBoardEntry* entry = holding(id);
    if (entry == nullptr) entry = holding(0);
    if (entry == nullptr) return;
    entry->Id = id;
    entry->Count = count;
    if (const std::string name = FamousPersonName(id); !name.empty())
      entry->Name = CutToWholeCharacters(name, Tzeb_FamousFight::kNameBytes);
  });
}

// 40: a fighter of the scene left the battle.
void FamousFighterLeft(TBodyReader& reader) {
  const std::string name = FamousPersonName(reader.Named("person id").Long());
  if (!name.empty()) PostTicker(name + GB("离开战斗"));
}

void FamousTooFew(TBodyReader& /*reader*/) {
  PostTicker(GB("人数不足，或不合理"));
}

// 46: a join refused.
void FamousJoinRefused(TBodyReader& reader) {
  const uint8_t result = reader.Named("result").Byte();
  if (result == 1) PostTicker(GB("此战役上限人数已满"));
  if (result == 2) PostTicker(GB("此场次已开战"));
}

constexpr TSubCodeRow kFamousFamilyRows[] = {
    {31, "famous-family matches", 1, AfterSubCode<FamousMatchList>},
    {32, "famous-family opening", 2, AfterSubCode<FamousMatchOpened>},
    {33, "famous-family camp choice", 4, AfterSubCode<FamousCampChoice>},
    {34, "famous-family join", 2, AfterSubCode<FamousCampJoined>},
    {35, "famous-family leave", 5, AfterSubCode<FamousCampLeft>},
    {36, "famous-family battlefield", 3, AfterSubCode<FamousBattlefield>},
    {37, "famous-family closed", 1, AfterSubCode<FamousMatchClosed>},
    {38, "famous-family kill board", 1, AfterSubCode<FamousKillBoard>},
    {40, "famous-family fighter left", 5, AfterSubCode<FamousFighterLeft>},
    {41, "famous-family too few", 1, AfterSubCode<FamousTooFew>},
    {46, "famous-family join refused", 2, AfterSubCode<FamousJoinRefused>},
};

}  // namespace

std::span<const TSubCodeRow> FamousFamilyRows() {
  return kFamousFamilyRows;
}
