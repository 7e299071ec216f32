// Message 169's own character values, person marks, NPC talks and small notices; the rows of the
// rankings, champions, holy beasts, card trades and list-window data (contest_rankings.cpp) join them.
#include <string>

#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "battle/arts/kf_manager.h"
#include "battle/fight_state.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/language.h"
#include "common/message_fields.h"
#include "features/kit/mall_widgets.h"
#include "handlers/contest_notice_rows.h"
#include "handlers/second_level_rows.h"
#include "handlers/store_records.h"
#include "hud/control_form.h"
#include "link/server_link.h"
#include "scene/scene_ctrl.h"
#include "services/organisation_services.h"
#include "services/ticker.h"
#include "shell/stage_ctrl.h"

namespace {

// The hero bytes that stand for other heroes of the second hero table.
constexpr uint8_t kHeroByteA = 41, kHeroA = 22;
constexpr uint8_t kHeroByteB = 42, kHeroB = 23;
// Bytes the title text takes up in a record of message 193, whatever its real length; the length
// byte in front of it is not counted.
constexpr size_t kTitleRoom = 15;
// The battle kind whose own camp carries the person marks' value.
constexpr uint8_t kMarkedBattleKind = 13;
// The server counts the remaining time in steps of 5.1 seconds.
constexpr double kSecondsPerTimeStep = 5.1;
// Keys run 1..5 in the message, and key - 1 is the index into the role's TitledValues.
constexpr int32_t kTitledEntries = 5;
// The value arrives as 32 bits but is stored in 16, so this is the largest one that survives the
// cast unchanged.
constexpr uint32_t kMostTitledValue = 65535;

// Indexed from 0 by the life-skill byte, so 0..10 are valid. The texts are UTF-8 here and go
// through Utf8ToGb before they reach the ticker.
const char* const kLifeSkillNames[] = {"伐木", "工匠", "织布", "裁缝", "猎人", "采矿",
                                       "炼铁", "铸剑", "农夫", "捕鱼", "厨师"};
// The base of each NPC talk group 1..10: the talk kind is the talk byte plus it.
constexpr int32_t kTalkGroupBases[] = {15, 17, 19, 21, 23, 26, 28, 33, 35, 37};

void NoticeRestoreVitals(TBodyReader& /*reader*/) {
  if (qo_Role != nullptr) qo_Role->RestoreToMaximum();
}

// The person's entry of the mark table, else the first free one; a full table takes no newcomer.
void StorePersonMark(int32_t personId, int32_t hero, uint8_t b, uint8_t c) {
  if (qo_SceneCtrl == nullptr) return;
  Tqo_SceneCtrl::TPersonMark* entry = nullptr;
  for (Tqo_SceneCtrl::TPersonMark& mark : qo_SceneCtrl->PersonMarks) {
    // Id 0 marks a free entry, so it is not looked up as a person. A record for id 0 still lands
    // in the first free entry, which goes on counting as free because its id stays 0.
    if (personId != 0 && mark.personId == personId) {
      entry = &mark;
      break;
    }
    // The first free entry is only remembered and the search goes on, since the person may have an
    // entry further down. With ids 7, 0, 9 in the table, person 9 gets the third entry; stopping
    // at the free one would list that person twice.
    if (mark.personId == 0 && entry == nullptr) entry = &mark;
  }
  if (entry == nullptr) return;
  *entry = {personId, hero, b, c};
}

// In battle kind 13 the own camp's fighter of the person takes the own mark value.
void MarkOwnCampFighter(int32_t personId) {
  if (QM_Fight == nullptr || QM_Fight->WarKind != kMarkedBattleKind || qo_Role == nullptr) return;
  // The own camp fills the front of the fighter list. The smaller of the two numbers bounds the
  // loop, so a camp count larger than the list cannot index past its end.
  const size_t camp = std::min<size_t>(QM_Fight->CampOneCount, QM_Fight->Fighters.size());
  for (size_t i = 0; i < camp; ++i) {
    if (QM_Fight->Fighters[i].Id == personId) {
      // This copies Value124 as it stands now. A later own-mark message changes the role's value
      // but not the copy held by the fighter.
      QM_Fight->Fighters[i].MarkValue = qo_Role->Value124;
      return;
    }
  }
}

void NoticePersonMarks(TBodyReader& reader) {
  ReadRecordsUntilEmpty(reader, [](TBodyReader& r) {
    const int32_t personId = r.Named("person id").Long();
    uint8_t hero = r.Named("hero").Byte();
    const uint8_t b = r.Named("mark b").Byte();
    const uint8_t c = r.Named("mark c").Byte();
    // The byte is translated before it is stored, so the mark table holds 22 for an incoming 41
    // and 23 for a 42; other bytes are kept as they came.
    if (hero == kHeroByteA) hero = kHeroA;
    if (hero == kHeroByteB) hero = kHeroB;
    StorePersonMark(personId, hero, b, c);
    // Runs apart from the mark table: the fighter is marked even when the table was full and
    // StorePersonMark dropped the record.
    MarkOwnCampFighter(personId);
  });
}

// The value is taken over only if the own person already has an entry in the mark table. Person
// marks naming the own id must therefore have come first; otherwise the value is read and dropped.
void NoticeOwnMarkValue(TBodyReader& reader) {
  const uint16_t value = reader.Named("value").Word();
  if (qo_Role == nullptr || qo_SceneCtrl == nullptr) return;
  const int32_t ownId = static_cast<int32_t>(qo_Role->OwnId);
  for (const Tqo_SceneCtrl::TPersonMark& mark : qo_SceneCtrl->PersonMarks) {
    // The test for 0 matters: free entries carry id 0, so a role without an id yet would match one
    // of them and take a value not meant for it.
    if (ownId != 0 && mark.personId == ownId) {
      qo_Role->Value124 = value;
      return;
    }
  }
}

void NoticeNpcTalk(TBodyReader& reader) {
  const uint8_t talk = reader.Named("talk").Byte();
  const uint8_t group = reader.Named("talk group").Byte();
  // Groups count from 1 and the base table from 0, hence group - 1 below. Talk byte 3 in group 2
  // gives talk kind 3 + 17 = 20. A group outside 1..10 is ignored without an error.
  if (group < 1 || group > std::size(kTalkGroupBases)) return;
  // The window is made only when none is open; an open one is left as it is.
  if (OrganisationServices != nullptr)
    OrganisationServices->OpenNpcTalk(talk + kTalkGroupBases[group - 1], {});
}

void NoticeCheapArt(THandlerContext& ctx, TBodyReader& reader) {
  // Two independent switches share one byte: 1 and 2 turn entry 0 on and off, 3 and 4 do the same
  // for entry 1. Other bytes change neither.
  std::array<uint8_t, 2>& cheap = ctx.stage.ContestTables.CheapArt;
  switch (reader.Named("switch").Byte()) {
    case 1:
      cheap[0] = 1;
      break;
    case 2:
      cheap[0] = 0;
      break;
    case 3:
      cheap[1] = 1;
      break;
    case 4:
      cheap[1] = 0;
      break;
    default:
      break;
  }
}

void NoticeMasterRefuses(TBodyReader& reader) {
  const uint8_t skill = reader.Named("life skill").Byte();
  // The skill byte is a plain index from 0, so 10 is the last valid one and 11 already ends the
  // message. The check has to come before the name is looked up.
  if (skill >= std::size(kLifeSkillNames)) throw ERangeError();
  PostTicker(GB("『") + Utf8ToGb(kLifeSkillNames[skill]) + GB("』技能师,条件或所携物品不符"), 2);
}

void NoticeValue128(TBodyReader& reader) {
  const uint16_t value = reader.Named("value").Word();
  if (qo_Role != nullptr) qo_Role->Value128 = value;
}

// The three fields are read before the role is tested, so how far the reader moves does not depend
// on whether a role exists. The other own-value handlers keep to the same order.
void NoticeRing(TBodyReader& reader) {
  const uint16_t item = reader.Named("ring item").Word();
  const uint16_t value = reader.Named("ring value").Word();
  const uint8_t ringByte = reader.Named("ring byte").Byte();
  if (qo_Role == nullptr) return;
  qo_Role->RingItemId = item;
  qo_Role->RingValue = value;
  qo_Role->RingByte = ringByte;
}

// Display byte 1, 2 or 3 of every listed person in the scene.
template <size_t Which>
void NoticeDisplayBytes(TBodyReader& reader) {
  // Which counts from 0 while the row names count from 1: sub-code 109 writes DisplayBytes[0], 187
  // writes [1] and 188 writes [2].
  ReadRecordsUntilEmpty(reader, [](TBodyReader& r) {
    const int32_t personId = r.Named("person id").Long();
    const uint8_t value = r.Named("display byte").Byte();
    // A return in here leaves just this record. Both of its fields have been read by then, so the
    // next record starts at the right byte and persons absent from the scene do no harm to the
    // rest of the list.
    if (qo_ManManager == nullptr) return;
    const int32_t index = qo_ManManager->IndexOfId(personId);
    if (index < 0) return;
    if (Tqo_Man* man = qo_ManManager->GetMan(index)) man->DisplayBytes[Which] = value;
  });
}

void NoticeTakeOffSlot3(TBodyReader& /*reader*/) {
  if (qo_Role != nullptr) qo_Role->TakeOffEquipment(3);
}

void NoticeThreeValues(TBodyReader& reader) {
  const int32_t first = reader.Named("value 400").Long();
  const uint8_t second = reader.Named("value 404").Byte();
  const int32_t third = reader.Named("value 408").Long();
  if (qo_Role == nullptr) return;
  qo_Role->Value400 = first;
  qo_Role->Value404 = second;
  qo_Role->Value408 = third;
}

void NoticeValue126(TBodyReader& reader) {
  const uint16_t value = reader.Named("value").Word();
  if (qo_Role != nullptr) qo_Role->Value126 = value;
}

void NoticePersonKillValue(TBodyReader& reader) {
  const uint16_t value = reader.Named("value").Word();
  if (qo_Role != nullptr) qo_Role->PersonKillValue = value;
}

// Each record has a fixed size: the 4-byte player id, one length byte and 15 bytes of text room,
// 20 in all, however short the title is.
void NoticeTitles(TBodyReader& reader) {
  ReadRecordsUntilEmpty(reader, [](TBodyReader& r) {
    const int32_t playerId = r.Named("player id").Long();
    const std::string title = ReadShortRoom(r, kTitleRoom);
    if (qo_PlayerManager == nullptr) return;
    Tqo_Player* player = qo_PlayerManager->FindPlayer(playerId);
    // A player missing from the directory is passed over, and LastContestTitle stays as it was
    // too.
    if (player == nullptr) return;
    player->ContestTitle.assign(title);
    // Overwritten for each player found, so after the message it holds the title of the last known
    // player in the list.
    qo_PlayerManager->LastContestTitle = title;
  });
}

// An art keeps the slot it already has; a new art takes the first slot with id 0. When neither
// exists the record is dropped and the next one is tried.
void NoticeArtSlots(TBodyReader& reader) {
  ReadRecordsUntilEmpty(reader, [](TBodyReader& r) {
    const int32_t artId = r.Named("art id").Long();
    const uint16_t valueA = r.Named("value A").Word();
    const int32_t valueB = r.Named("value B").Long();
    if (qo_ControlForm == nullptr) return;
    Tqo_ControlForm::TArtSlot* slot = nullptr;
    for (Tqo_ControlForm::TArtSlot& s : qo_ControlForm->artSlots) {
      if (s.artId == artId) {
        slot = &s;
        break;
      }
    }
    // Free slots are looked at only after the whole table was searched for the art. Taking a free
    // slot in the first pass could give an art in a later slot a second one.
    if (slot == nullptr) {
      for (Tqo_ControlForm::TArtSlot& s : qo_ControlForm->artSlots) {
        if (s.artId == 0) {
          slot = &s;
          break;
        }
      }
    }
    if (slot == nullptr) return;
    slot->artId = artId;
    slot->valueA = valueA;
    slot->valueB = valueB;
    // The name is looked up here because the message brings just the id. Without the art manager
    // the slot still gets its id and values, with an empty name.
    slot->name = KFManager != nullptr ? KFManager->ArtName(artId) : std::string();
  });
}

void NoticeMaskChat(THandlerContext& ctx, TBodyReader& /*reader*/) {
  if (Tqo_Commute* link = ctx.stage.Link()) link->MaskedChatFlag = true;
}

void NoticeValidTime(TBodyReader& reader) {
  const int32_t time = reader.Named("time").Long();
  // A time below 0 is none left.
  const int32_t seconds = time > 0 ? RoundToInt(time * kSecondsPerTimeStep) : 0;
  // The clamp to 0 above is needed for this cast: a negative number of seconds would turn into a
  // huge unsigned one. A time of 10 steps gives 51 seconds.
  PostTicker(GB("剩余有效时间 ") + FormatDuration(static_cast<uint32_t>(seconds)), 0);
}

// Read leniently: a field past the end reads as 0 or an empty text, so a list cut short ends at a key 0.
void NoticeTitledValues(TBodyReader& reader) {
  TNetCommon_Read lenient;
  // The lenient reader works on its own copy of the bytes that are left, and the entry count is
  // the first byte of that copy.
  lenient.SetText(std::string(reader.RestView()), 1);
  const uint8_t count = lenient.ReadByte();
  for (uint8_t i = 0; i < count; ++i) {
    const uint8_t key = lenient.ReadByte();
    const uint32_t value = lenient.ReadDWord();
    const std::string text = lenient.ReadString16();
    // Tested before the role, so a bad entry ends the message even when there is no role to store
    // it in. Entries stored before it stay: with a count of 3 and two entries present, the third
    // reads key 0 and throws after two were kept. A value of 65536 is refused here, as the cast
    // below would make it 0.
    if (key < 1 || key > kTitledEntries || value > kMostTitledValue) throw ERangeError();
    if (qo_Role == nullptr) continue;
    Tqo_Role::TitledValue& entry = qo_Role->TitledValues[key - 1];
    entry.text = text;
    entry.value = static_cast<uint16_t>(value);
  }
}

// Ties each sub-code of message 169 to its handler. AfterSubCode accepts handlers with the context
// and without it. The rows are grouped by subject and not sorted by number (214 is followed by
// 51), so a search must not rely on ascending order. Each sub-code appears once.
constexpr TSubCodeRow kContestNoticeRows[] = {
    {10, "vitals restored", 1, AfterSubCode<NoticeRestoreVitals>},
    {37, "person marks", 1, AfterSubCode<NoticePersonMarks>},
    {38, "own mark value", 1, AfterSubCode<NoticeOwnMarkValue>},
    {46, "NPC talk", 1, AfterSubCode<NoticeNpcTalk>},
    {47, "cheap-art switches", 1, AfterSubCode<NoticeCheapArt>},
    {52, "life-skill master refuses", 1, AfterSubCode<NoticeMasterRefuses>},
    {59, "value 128", 1, AfterSubCode<NoticeValue128>},
    {94, "ring values", 1, AfterSubCode<NoticeRing>},
    {109, "display byte 1", 1, AfterSubCode<NoticeDisplayBytes<0>>},
    {120, "equipment slot 3 off", 1, AfterSubCode<NoticeTakeOffSlot3>},
    {150, "three own values", 1, AfterSubCode<NoticeThreeValues>},
    {187, "display byte 2", 1, AfterSubCode<NoticeDisplayBytes<1>>},
    {188, "display byte 3", 1, AfterSubCode<NoticeDisplayBytes<2>>},
    {192, "value 126", 1, AfterSubCode<NoticeValue126>},
    {193, "player titles", 1, AfterSubCode<NoticeTitles>},
    {194, "art slots", 1, AfterSubCode<NoticeArtSlots>},
    {195, "chat mask", 1, AfterSubCode<NoticeMaskChat>},
    {204, "person-kill value", 1, AfterSubCode<NoticePersonKillValue>},
    {206, "remaining valid time", 1, AfterSubCode<NoticeValidTime>},
    {214, "titled values", 1, AfterSubCode<NoticeTitledValues>},
    // Rankings, champions, holy beasts, card trades, item lists and list-window data.
    {51, "holy beasts", 1, AfterSubCode<RankHolyBeasts>},
    {53, "holy beast feeding", 1, AfterSubCode<RankHolyBeastFeeding>},
    {54, "holy beast feeding told", 1, AfterSubCode<RankHolyBeastFeedingTold>},
    {56, "empty drop", 1, AfterSubCode<RankEmptyDrop>},
    {97, "feature list 1", 1, AfterSubCode<RankFeatureList1>},
    {106, "card sale", 1, AfterSubCode<RankCardSale>},
    {107, "card sale cancelled", 1, AfterSubCode<RankCardSaleCancel>},
    {108, "card purchase", 1, AfterSubCode<RankCardPurchase>},
    {114, "feature list 15", 1, AfterSubCode<RankFeatureList15>},
    {149, "first-gang scores", 1, AfterSubCode<RankFirstGang>},
    {153, "feature list 19", 1, AfterSubCode<RankFeatureList19>},
    {154, "feature list 46", 1, AfterSubCode<RankFeatureList46>},
    {170, "champions", 1, AfterSubCode<RankChampions>},
    {171, "champion", 1, AfterSubCode<RankChampion>},
    {172, "champion emptied", 1, AfterSubCode<RankChampionEmptied>},
    {175, "champion box", 1, AfterSubCode<RankChampionBox>},
    {176, "champion box closed", 1, AfterSubCode<RankChampionBoxClosed>},
    {177, "storage box list", 0, AfterSubCode<HandleStorageBoxList>},
    {178, "storage box taken", 1, AfterSubCode<HandleStorageBoxTaken>},
    {179, "storage box stored", 1, AfterSubCode<HandleStorageBoxStored>},
    {184, "slot machine", 1, AfterSubCode<RankSlotMachine>},
    {186, "two records", 1, AfterSubCode<RankPairRecords>},
    {209, "extra item records", 1, AfterSubCode<RankExtraItems>},
    {210, "inlay result", 1, AfterSubCode<RankInlayResult>},
    {211, "flying loot", 1, AfterSubCode<RankFlyingLoot>},
    {212, "lantern and zodiac", 1, AfterSubCode<RankLantern>},
    {215, "first-gang event", 1, AfterSubCode<RankFirstGangEvent>},
};

}  // namespace

// The text sits in a field of fixed size: all of the room is read, then the text is cut to the
// length byte. With room 15, length 4 reads 15 bytes and keeps 4. Reading just the 4 would leave
// the reader inside the padding and shift the fields behind it.
std::string ReadShortRoom(TBodyReader& reader, size_t room) {
  const uint8_t length = reader.Named("text length").Byte();
  std::string text = reader.Named("text").Bytes(room);
  // A length beyond the room takes the whole room.
  text.resize(std::min<size_t>(length, room));
  return text;
}

// The span points at the constant table itself, which lives as long as the program, so callers may
// keep it.
std::span<const TSubCodeRow> ContestNoticeRows() {
  return kContestNoticeRows;
}
