// Message 189's portable stalls (21..33, 41..60), confession board (63) and pass-code challenge (64).
// The two stall kinds speak one protocol in two sub-code ranges; one routine serves both, told by the
// kind's number (1 or 2) and its first sub-code.
#include "handlers/stall_messages.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "actors/view/ground_items.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/text_utils.h"
#include "handlers/leisure_rows.h"
#include "handlers/second_level_rows.h"
#include "hud/control_form.h"
#include "media/item_table_view.h"
#include "platform/clock.h"
#include "services/commerce_services.h"
#include "services/ticker.h"
#include "services/world_object_services.h"

namespace {

// The sub-codes of each kind, counted from its first one (21 or 41).
enum EStallStep : int32_t {
  // The values are offsets added to the kind's first sub-code, so they follow the wire and cannot
  // be renumbered: 29 - 21 and 49 - 41 both give 8, the sale result.
  kStallGoodsLoaded = 0,
  kStallGoodsPutIn = 1,
  kStallGoodsTakenOut = 2,
  kStallPriceChanged = 3,
  kStallTalkLineSet = 4,
  kStallsShown = 5,
  kStallsRemoved = 6,
  kStallBuyEntry = 7,
  kStallSaleResult = 8,
  kStallGroundItemsRemoved = 9,
  kStallOwnTalkLines = 10,
  kStallPricesConfirmed = 11,
  // Shares the value 12 with kStallCash, so the two cannot both be case labels of one switch.
  // StallStep tells them apart by kind in its default branch.
  kStallMoney = 12,  // first kind: 33
  // Second kind only (53..58; 59 and 60 are ignored).
  kStallCash = 12,
  kStallTermStarted = 13,
  kStallTerm2Started = 14,
  kStallOwnOpen = 15,
  kStallTermState = 16,
  kStallTerm2StateSet = 17,
};

constexpr uint8_t kStallFirstSubCode = 21;
constexpr uint8_t kStall2FirstSubCode = 41;
// Passed both when stalls are prepared and when they are removed, so the two calls must keep using
// the same number.
constexpr int32_t kStallObjectKind = 22;
// Name colours (RGB565) of the stall styles 1..10.
constexpr std::array<uint16_t, 10> kStallStyleColours = {63488, 1344,  31, 44384, 64512,
                                                         63519, 43029, 21, 43680, 43008};
// The first term's state is 1 while the own role holds this item.
constexpr uint16_t kStallTermItem = 23062;
// Byte limit for the second kind's talk lines; the first kind cuts its lines to
// TOwnStall::kTalkLineBytes instead.
constexpr size_t kStallSignLineBytes = 50;
constexpr int32_t kStallSecondsPerDay = 86400;

// The grade is the maximum uses from the item table. It fills the state field for records that
// arrive without a state byte.
uint8_t StallGradeOf(uint16_t item) {
  return ItemMaxUsesOfRecord(ItemRecordOfNumber(item));
}

std::string StallItemName(uint16_t item) {
  return ItemNameOfRecord(ItemRecordOfNumber(item));
}

std::string StallNumber(int32_t n) {
  return Format("%d", n);
}

// The open stock windows show the goods' entry as it now stands (count 0: the row goes); `refill` puts
// goods taken back into the window's bag cells.
void StallShowGoodsRow(const TStallGoodsEntry& goods, bool refill) {
  // Without the commerce services there is no window to follow, and the stall data itself is
  // already up to date.
  if (CommerceServices != nullptr) CommerceServices->UpdateStallGoodsRow(goods, refill);
}

// The own stall's goods take a record: goods beyond the count an entry holds, or new goods with every
// entry in use, are told, each record on its own.
void StallAddGoods(const TStallGoodsEntry& record) {
  using EAdded = TOwnStall::EAdded;
  // qo_Role is used unchecked here and in the other helpers on the own stall: StallStep, the way
  // into them all, returns early when there is no role.
  TOwnStall& stall = qo_Role->Stall;
  switch (stall.AddStallGoods(record)) {
    case EAdded::kAdded:
      break;
    // A capped entry still goes on to the row update below, since the windows must show the count
    // it ended with; the two cases after it return because there is no row to update.
    case EAdded::kCountCapped:
      PostTicker(GB("再也放不下这样物品"));
      break;
    case EAdded::kKindsFull:
      PostTicker(GB("随身摊内的物品种类已达上限"));
      return;
    case EAdded::kNoGoods:  // nothing was taken: no row to show
      return;
  }
  // Goods are identified by item and second value together, so the entry is looked up again after
  // the add to show its resulting count rather than the count in the record.
  const int32_t index = stall.FindStallGoods(record.item, record.secondValue);
  if (index >= 0) StallShowGoodsRow(stall.Goods[static_cast<size_t>(index)], true);
}

// The own stall's goods lose `count`; the stock windows follow.
void StallTakeGoods(uint16_t item, uint16_t secondValue, int32_t count, bool refill) {
  TOwnStall& stall = qo_Role->Stall;
  const int32_t index = stall.FindStallGoods(item, secondValue);
  if (index < 0) return;
  const TStallGoodsEntry& entry = stall.Goods[static_cast<size_t>(index)];
  // Copied before the take because entry refers to the live slot, which may be freed by it. The
  // copy keeps the item number the windows need to find the row.
  TStallGoodsEntry left = entry;
  stall.TakeStallGoods(item, secondValue, count);
  // If 5 pieces are held and 2 go, the live count 3 is shown; if all 5 go, the slot is freed and
  // the row is sent with its old item and count 0, which removes it.
  left.count = entry.item != 0 ? entry.count : uint16_t{0};  // a freed entry reads item 0
  StallShowGoodsRow(left, refill);
}

// The person's stand stands on the map (placed) or not (removed).
void StallMarkStanding(int32_t personId, bool standing) {
  // A person who is not known to the manager is passed over; nothing is remembered for a later
  // appearance.
  Tqo_Man* man = qo_ManManager != nullptr ? qo_ManManager->FindMan(personId) : nullptr;
  if (man != nullptr) man->Stall.standing = standing;
}

// id (2), second value (2), state (1), count (2).
TStallGoodsEntry ReadStallAmount(TBodyReader& reader) {
  TStallGoodsEntry record{};
  record.item = reader.Named("item").Word();
  record.secondValue = reader.Named("second value").Word();
  record.state = reader.Named("state").Byte();
  record.count = reader.Named("count").Word();
  return record;
}

// id (2), second value (2), price item id (2), price item count (2), price (4).
TStallGoodsEntry ReadStallPrice(TBodyReader& reader) {
  TStallGoodsEntry record{};
  record.item = reader.Named("item").Word();
  record.secondValue = reader.Named("second value").Word();
  record.priceItem = reader.Named("price item").Word();
  record.priceItemCount = reader.Named("price item count").Word();
  record.price = reader.Named("price").Long();
  return record;
}

// A count (1) and that many short strings: the first five kept, each cut to `most` bytes between whole
// characters.
std::vector<std::string> ReadStallTalk(TBodyReader& reader, size_t most) {
  const uint8_t count = reader.Named("talk count").Byte();
  std::vector<std::string> lines;
  for (uint8_t i = 0; i < count; ++i) {
    // Lines past the fifth are still read, because the fields after them would otherwise be taken
    // from the middle of the text. With a count of 7, seven are read and the first five returned.
    const std::string line = reader.Named("talk line").ShortText();
    if (lines.size() < static_cast<size_t>(TOwnStall::kTalkLines))
      lines.push_back(CutToWholeCharacters(line, most));
  }
  return lines;
}

// A goods count (1) and that many three-byte entries, as sent.
std::string ReadStallGoodsEntries(TBodyReader& reader) {
  const uint8_t count = reader.Named("goods count").Byte();
  // The count is widened before multiplying; 4 goods take 12 bytes, and the largest count, 255,
  // takes 765.
  return reader.Named("goods").Bytes(static_cast<size_t>(count) * 3);
}

// Must hold before kStallStyleColours is indexed with style - 1: style 0 would wrap to a huge
// index and style 11 would lie past the ten colours.
bool StallStyleKnown(uint8_t style) {
  return style >= 1 && static_cast<size_t>(style) <= kStallStyleColours.size();
}

void StallPrepareObjects() {
  if (WorldObjectServices != nullptr) WorldObjectServices->PreparePlacedObjects(kStallObjectKind);
}

// 26: the stalls of persons in the scene, placed at their persons; other records are read and skipped.
void ShowFirstKindStalls(TBodyReader& reader) {
  // The smallest record is 8 bytes: person 4, style 1, stall byte 1 and two zero counts. A tail of
  // nine bytes or fewer is not read as a record.
  while (reader.Remaining() > 9) {
    const int32_t personId = reader.Named("person").Long();
    const uint8_t style = reader.Named("style").Byte();
    reader.Named("stall byte").Skip(1);
    const std::string goods = ReadStallGoodsEntries(reader);
    const std::vector<std::string> lines = ReadStallTalk(reader, TOwnStall::kTalkLineBytes);
    Tqo_Man* man = qo_ManManager != nullptr ? qo_ManManager->FindMan(personId) : nullptr;
    // This test comes after the whole record has been read, so that skipping an absent person
    // leaves the reader at the start of the next record.
    if (man == nullptr) continue;
    StallPrepareObjects();
    if (WorldObjectServices != nullptr) {
      // The first kind's message carries no position, so the stall takes the person's current one,
      // which is also stored in the showing below.
      WorldObjectServices->PlaceStallObject(personId, man->GetX(), man->GetY(), goods, style);
    }
    Tqo_Man::TStallShowing& stall = man->Stall;
    stall.standing = true;
    stall.x = man->GetX();
    stall.y = man->GetY();
    // An unknown style leaves the person's earlier name colour in place, unlike the second kind,
    // which passes colour 0.
    if (StallStyleKnown(style)) stall.nameColour = kStallStyleColours[style - 1u];
    // Emptied first so that a stall with fewer lines than before does not keep old ones behind the
    // new.
    stall.talkLines = {};
    // The index stays below TOwnStall::kTalkLines because ReadStallTalk returns no more lines than
    // that.
    for (size_t i = 0; i < lines.size(); ++i) stall.talkLines[i] = lines[i];
    stall.talkLineCount = static_cast<int32_t>(lines.size());
  }
}

// 46: every record placed, with its colour, talk lines and name kept by the placed-object manager.
void ShowSecondKindStalls(TBodyReader& reader) {
  while (reader.Remaining() > 9) {
    const int32_t personId = reader.Named("person").Long();
    const int32_t x = reader.Named("x").Long();
    const int32_t y = reader.Named("y").Long();
    const uint8_t style = reader.Named("style").Byte();
    reader.Named("stall byte").Skip(1);
    const std::string goods = ReadStallGoodsEntries(reader);
    const std::vector<std::string> lines = ReadStallTalk(reader, kStallSignLineBytes);
    const std::string name = reader.Named("stall name").ShortText();
    StallPrepareObjects();
    if (WorldObjectServices != nullptr) {
      // The sign is handed over without a person id, directly before the call that names the
      // person; keep the two calls together and in this order.
      WorldObjectServices->KeepStallSign(StallStyleKnown(style) ? kStallStyleColours[style - 1u] : 0, lines,
                                         name);
      WorldObjectServices->PlaceStallObject(personId, x, y, goods, style);
    }
    // The position came with the message, so the stall is placed even when the person is not in
    // the scene; only this mark needs the person.
    StallMarkStanding(personId, true);
    if (personId == static_cast<int32_t>(qo_Role->OwnId) && qo_ControlForm != nullptr)
      qo_ControlForm->stallFlag = 1;
  }
}

// 27/47: the persons' stall objects removed; without the manager a second-kind removal of the own stall
// only clears the open flag.
void RemoveStalls(int32_t kind, TBodyReader& reader) {
  const bool managerExists = WorldObjectServices != nullptr && WorldObjectServices->PlacedObjectsExist();
  // Each removal is a bare 4-byte person id: a body of 10 bytes removes two stalls and leaves 2
  // bytes unread.
  while (reader.Remaining() >= 4) {
    const int32_t personId = reader.Named("person").Long();
    StallMarkStanding(personId, false);
    if (managerExists) {
      WorldObjectServices->RemoveItemNpc(personId, kStallObjectKind);
    } else if (kind == 2 && personId == static_cast<int32_t>(qo_Role->OwnId) && qo_ControlForm != nullptr) {
      qo_ControlForm->stallFlag = 0;
    }
  }
}

// 29/49: side 1 the own stall sold (the second kind's stock window refreshed), side 2 the own role
// bought.
void StallSaleResult(int32_t kind, TBodyReader& reader) {
  const uint8_t side = reader.Named("side").Byte();
  const uint16_t item = reader.Named("item").Word();
  const uint16_t secondValue = reader.Named("second value").Word();
  const uint16_t number = reader.Named("number").Word();
  TOwnStall& stall = qo_Role->Stall;
  if (side == 1) {
    const int32_t index = stall.FindStallGoods(item, secondValue);
    if (number == 0 || index < 0) return;
    // Copied before the take, since selling the last piece may free the entry and the price item
    // is still needed below.
    const TStallGoodsEntry sold = stall.Goods[static_cast<size_t>(index)];
    StallTakeGoods(item, secondValue, number, false);
    if (kind == 2 && CommerceServices != nullptr) CommerceServices->RefreshStallStock();
    // Only the item part of the price is credited here, and it goes into the stall rather than the
    // bag. The money part is not touched by this step.
    if (sold.priceItem != 0 && sold.priceItemCount != 0) {
      TStallGoodsEntry earned{};
      earned.item = sold.priceItem;
      earned.state = StallGradeOf(sold.priceItem);
      // Worked out in 64 bits because two 16-bit counts can multiply past the 32-bit range: 65535
      // * 65535 is 4294836225. Normally it is small, as 3 sold at 2 pieces each earn 6.
      const int64_t pieces = static_cast<int64_t>(number) * sold.priceItemCount;
      // The cap has to come before the narrowing cast, which would otherwise wrap a large product
      // to a small count.
      earned.count = static_cast<uint16_t>(std::min<int64_t>(pieces, TOwnStall::kMostCount));
      StallAddGoods(earned);
    }
  } else if (side == 2) {
    // For a purchase, a number of 0 is how the server reports failure; for a sale the same value
    // is ignored silently.
    if (number == 0) return PostTicker(GB("购买失败"));
    const uint8_t grade = StallGradeOf(item);
    qo_Role->AddItems(item, secondValue, grade, kSlotNormal, number);
    PostTicker(GB("购买") + StallNumber(number) + GB("个") + StallItemName(item) + GB("成功"));
  }
}

// 54/55: a term in days from the server, as whole seconds; a value that is no number reads as 0.
int32_t StallTermSeconds(double days) {
  // Catches both NaN and the infinities, so the comparisons below work on ordinary numbers.
  if (!std::isfinite(days)) return 0;
  const double seconds = days * kStallSecondsPerDay;
  if (seconds <= 0) return 0;
  // Converting a double beyond the int32_t range is undefined, so terms from about 24855 days
  // upward stop at the maximum. A term of 1.5 days gives 129600 seconds.
  if (seconds >= static_cast<double>(std::numeric_limits<int32_t>::max()))
    return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(seconds);
}

// The steps only the second kind has (53..60).
void SecondKindPanelStep(int32_t step, TBodyReader& reader) {
  // The values of these steps live in the control form alone, so without it the message is dropped
  // unread.
  if (qo_ControlForm == nullptr) return;
  Tqo_ControlForm& panel = *qo_ControlForm;
  switch (step) {
    case kStallCash:
      panel.stallCashBox = reader.Named("cash").Long();
      break;
    case kStallTermStarted: {
      const double days = reader.Named("term").Double();
      panel.stallTimers[0].totalSeconds = StallTermSeconds(days);
      panel.stallTimers[0].start = GetTickCount();
      // Without the item the state keeps its previous value, while the length and start are set
      // either way.
      if (qo_Role->CountItemSlots(kStallTermItem) > 0) panel.stallTimers[0].state = 1;
      break;
    }
    case kStallTerm2Started: {
      const double days = reader.Named("term").Double();
      panel.stallTimers[1].totalSeconds = StallTermSeconds(days);
      panel.stallTimers[1].start = GetTickCount();
      // The second term enters state 2 at once, with no item required.
      panel.stallTimers[1].state = 2;
      break;
    }
    case kStallOwnOpen:
      panel.stallFlag = 1;
      break;
    case kStallTermState:
      panel.stallTimers[0].state = reader.Named("state").Byte();
      // State 2 restarts the clock from now but keeps the length stored earlier by
      // kStallTermStarted.
      if (panel.stallTimers[0].state == 2) panel.stallTimers[0].start = GetTickCount();
      break;
    case kStallTerm2StateSet:
      // No state is read from the body: the arrival of this step alone means state 1.
      panel.stallTimers[1].state = 1;
      break;
    default:
      break;  // 59 and 60
  }
}

// Runs one message for either kind. The kind selects the price book, the windows and the layout of
// the shown stalls, while most steps are the same for both.
void StallStep(int32_t kind, int32_t step, TBodyReader& reader) {
  if (qo_Role == nullptr) return;
  TOwnStall& stall = qo_Role->Stall;
  switch (step) {
    case kStallGoodsLoaded: {
      // A record is 7 bytes, so more than 6 left means a whole one: 20 bytes give two records and
      // leave 6 unread.
      while (reader.Remaining() > 6) {
        TStallGoodsEntry record{};
        record.item = reader.Named("item").Word();
        record.secondValue = reader.Named("second value").Word();
        record.count = reader.Named("count").Word();
        reader.Named("goods byte").Skip(1);
        record.state = StallGradeOf(record.item);
        StallAddGoods(record);
      }
      break;
    }
    case kStallGoodsPutIn: {
      const TStallGoodsEntry record = ReadStallAmount(reader);
      StallAddGoods(record);
      // The state byte sent with the goods serves as the grade of the bag items, so the pieces
      // removed match the ones put in.
      qo_Role->RemoveItems(record.item, record.secondValue, record.state, kSlotNormal, record.count);
      PostTicker(GB("已将") + StallNumber(record.count) + GB("个") + StallItemName(record.item) +
                 GB("放入随身摊"));
      break;
    }
    case kStallGoodsTakenOut: {
      const TStallGoodsEntry record = ReadStallAmount(reader);
      qo_Role->AddItems(record.item, record.secondValue, record.state, kSlotNormal, record.count);
      PostTicker(GB("已将") + StallNumber(record.count) + GB("个") + StallItemName(record.item) +
                 GB("放入身上"));
      // The role receives the goods before the windows are told, and refill is true here because
      // these goods return to the bag cells; a sale passes false.
      StallTakeGoods(record.item, record.secondValue, record.count, true);
      if (kind == 2 && CommerceServices != nullptr) CommerceServices->RefreshStallStock();
      break;
    }
    case kStallPriceChanged: {
      const uint16_t item = reader.Named("item").Word();
      const uint16_t secondValue = reader.Named("second value").Word();
      const uint8_t result = reader.Named("result").Byte();
      // Each kind has its own book of price changes awaiting the server's answer, so an answer to
      // one kind does not settle a change asked for the other.
      StallPriceBook& book = stall.PriceBook(kind);
      if (result == 1) {
        PostTicker(GB("变更价格成功"));
        // Must run before the book entry is removed below, as the new price is taken from the book
        // and is not in the message.
        stall.ApplyPendingPrice(book, item, secondValue);
        const int32_t index = stall.FindStallGoods(item, secondValue);
        if (index >= 0 && CommerceServices != nullptr) {
          CommerceServices->UpdateStallStockPrice(kind, stall.Goods[static_cast<size_t>(index)]);
          CommerceServices->UpdateStallPriceList(kind, stall.Goods[static_cast<size_t>(index)]);
        }
      } else if (result == 2) {
        PostTicker(GB("变更价格失败"));
      } else {
        // Leaves the switch before the removal, so a result other than 1 or 2 keeps the pending
        // price.
        break;
      }
      // Reached on success and on failure: either answer settles the change, and a refused price
      // is dropped without being applied.
      book.Remove(item, secondValue);
      break;
    }
    case kStallTalkLineSet: {
      const uint8_t line = reader.Named("line").Byte();
      const uint8_t result = reader.Named("result").Byte();
      // With a result other than 1 or 2 the line number is still told, with no outcome after it.
      const std::string outcome = result == 1 ? GB("成功") : result == 2 ? GB("失败") : std::string();
      PostTicker(GB("设定第") + StallNumber(line) + GB("句对话") + outcome);
      break;
    }
    case kStallsShown:
      return kind == 1 ? ShowFirstKindStalls(reader) : ShowSecondKindStalls(reader);
    case kStallsRemoved:
      return RemoveStalls(kind, reader);
    case kStallBuyEntry: {
      TStallGoodsEntry record{};
      record.item = reader.Named("item").Word();
      record.secondValue = reader.Named("second value").Word();
      record.count = reader.Named("count").Word();
      record.priceItem = reader.Named("price item").Word();
      record.priceItemCount = reader.Named("price item count").Word();
      record.price = reader.Named("price").Long();
      // The entry offered for buying comes without a state, so the grade is taken from the item
      // table as for loaded goods.
      record.state = StallGradeOf(record.item);
      if (CommerceServices != nullptr) CommerceServices->ShowStallBuyEntry(kind, record);
      break;
    }
    case kStallSaleResult:
      return StallSaleResult(kind, reader);
    case kStallGroundItemsRemoved: {
      const int32_t key = reader.Named("key").Long();
      const uint8_t itemNumber = reader.Named("item number").Byte();
      if (qo_GdItemManager != nullptr) qo_GdItemManager->RemoveItems(static_cast<uint32_t>(key), itemNumber);
      break;
    }
    case kStallOwnTalkLines: {
      int32_t records = 0;
      while (reader.Remaining() > 2) {
        const uint8_t line = reader.Named("line").Byte();
        const std::string text = reader.Named("talk line").ShortText();
        CheckRange(line, 1, TOwnStall::kTalkLines);
        stall.TalkLines[line - 1u] = CutToWholeCharacters(text, TOwnStall::kTalkLineBytes);
        ++records;
      }
      stall.TalkLineCount = records;
      break;
    }
    case kStallPricesConfirmed:
      // A price record is 12 bytes, so more than 11 left means a whole one; 30 bytes hold two and
      // leave 6 unread.
      while (reader.Remaining() > 11) {
        // Goods the stall does not hold are told one by one, and the records after them are still
        // applied.
        if (!stall.SetStallGoodsPrice(ReadStallPrice(reader))) PostTicker(GB("随身摊内无此样物品"));
      }
      break;
    default:
      // Everything from offset 12 up lands here. The first kind knows only 12, its money; the
      // second kind's 12 to 19 go on to the control form.
      if (kind == 1) {
        if (step != kStallMoney) break;
        // The two amounts are separate fields of different width, 2 bytes and then 4, so the order
        // of the reads matters.
        stall.StallMoney16 = reader.Named("money").Word();
        stall.StallMoney32 = reader.Named("money").Long();
      } else {
        SecondKindPanelStep(step, reader);
      }
      break;
  }
}

// The two stall rows cover ranges, with the last sub-code as the final value. They use WithSubCode
// because their handlers need the sub-code to work out the step; the single-code rows do not.
constexpr TSubCodeRow kStallMessageRows[] = {
    {kStallFirstSubCode, "first-kind stall", 1, WithSubCode<HandleStallMessage>, 33},
    {kStall2FirstSubCode, "second-kind stall", 1, WithSubCode<HandleStall2Message>, 60},
    {63, "confession board", 2, AfterSubCode<HandleConfessionBoard>},
    {64, "pass-code challenge", 2, AfterSubCode<HandlePassChallenge>},
};

}  // namespace

void HandleStallMessage(uint8_t subCode, TBodyReader& reader) {
  // 21 becomes step 0 and 33 becomes step 12.
  StallStep(1, subCode - kStallFirstSubCode, reader);
}

void HandleStall2Message(uint8_t subCode, TBodyReader& reader) {
  // 41 becomes step 0 and 60 becomes step 19, which SecondKindPanelStep ignores.
  StallStep(2, subCode - kStall2FirstSubCode, reader);
}

std::span<const TSubCodeRow> StallRows() {
  // The returned span stays valid for the whole run, as the table has static storage.
  return kStallMessageRows;
}
