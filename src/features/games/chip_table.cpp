// The chip tables' shared seats, hints, arrows, leave question, emotes and leaving notice.
#include "features/games/chip_table.h"

#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/message_fields.h"
#include "common/timers.h"
#include "features/games/board_game_objects.h"
#include "link/message_bytes.h"
#include "link/msg_sender.h"
#include "media/mem8bit.h"
#include "media/mrg_file.h"
#include "services/ticker.h"
#include "ui/strip_animation.h"
#include "ui/window_manager.h"

namespace {

// Seat origins and the arrows' offsets from them, in table coordinates.
constexpr int32_t kChipOrigins[TMox_ChipTable::kSeats][2] = {{83, 383}, {453, 320}, {381, 11}, {9, 39}};
// Added to the seat origin by MarkX and MarkY: for seat 2 that is 453 - 10 = 443 across and 320 -
// 155 = 165 down, before the table's own position.
constexpr int32_t kChipMarkOffsets[TMox_ChipTable::kSeats][2] = {
    {155, -10}, {-10, -155}, {-155, 10}, {10, 155}};
constexpr int32_t kChipArrowOffsets[TMox_ChipTable::kSeats][2] = {{15, -40}, {-40, 40}, {15, 90}, {71, 40}};
// Player id in bytes 0..3 and the chip count from byte 4; SetChips steps over the rest of the
// record.
constexpr size_t kChipCountRecord = 12;
constexpr size_t kChipEmoteRecord = 5;

// Null when there is no directory, so callers must test the result before using it.
const Tqo_Player* ChipDirectoryPlayer(int32_t id) {
  if (qo_PlayerManager == nullptr) return nullptr;
  return qo_PlayerManager->GetPlayer(qo_PlayerManager->IndexOfId(id));
}

}  // namespace

int32_t ChipTableOwnId() {
  return qo_Role != nullptr ? static_cast<int32_t>(qo_Role->OwnId) : 0;
}

// The two sub-codes let the shared leave and emote code send under the number of the particular
// game.
TMox_ChipTable::TMox_ChipTable(uint8_t leave, uint8_t emote)
    : archive(OpenMoxGameArchive()), leaveCode(leave), emoteCode(emote) {}

// The globals may point at objects this table owns, which die with its members right after this
// body. They are cleared only if they still point there, so a box or emote panel set by someone
// else stays.
TMox_ChipTable::~TMox_ChipTable() {
  if (Mox_MsgForm == ownLeaveBox.get()) Mox_MsgForm = nullptr;
  if (Mox_Feeling == feeling.get()) Mox_Feeling = nullptr;
}

// Call it once x and y are final, because the rectangles and button places are worked out here as
// absolute positions. It also needs SeatAt of the finished table class, so the base constructor
// can't do this work.
void TMox_ChipTable::CreateCommonParts(TNotifyEvent countdownEnd) {
  Tqo_MrgFile* source = archive.get();
  tablePicture = MoxPicture(source, "F_back");
  headFrame = MoxPicture(source, "F_Head");
  for (int32_t i = 1; i <= kPortraits; ++i)
    portraits[static_cast<size_t>(i - 1)] = MoxPicture(source, PortraitName(i));
  for (int32_t seat = 1; seat <= kSeats; ++seat) {
    arrows[static_cast<size_t>(seat - 1)] = MoxStrip(source, "A_Arr" + std::to_string(seat), 8);
    TMox_TableSeat& place = SeatAt(seat);
    const int32_t ox = OriginX(seat);
    const int32_t oy = OriginY(seat);
    // With the table at 0,0, seat 1 gets 88,409 to 148,469. The info rectangle ends one pixel
    // above the portrait, so the mouse is never over both of a seat.
    place.portraitRect = TRect{ox + 5, oy + 26, ox + 65, oy + 86};
    place.infoRect = TRect{ox, oy, ox + 40, oy + 25};
  }
  // A box that already exists is used as it is, with its handlers and place unchanged. One made
  // here is owned by the table, so its handlers, which capture this, don't outlive it.
  if (Mox_MsgForm == nullptr) {
    ownLeaveBox = std::make_unique<TMox_MsgForm>();
    TMox_MsgForm& box = *ownLeaveBox;
    box.SetBounds(x + 174, y + 198, 186, 90);
    box.background = MoxPicture(source, "F_Confirm");
    box.firstButton = std::make_unique<TB_SGameBtn>(source, "Btn_LYes");
    box.secondButton = std::make_unique<TB_SGameBtn>(source, "Btn_LNO");
    box.firstButton->SetBounds(x + 189, y + 230, 70, 34);
    box.secondButton->SetBounds(x + 275, y + 230, 70, 34);
    box.firstButton->kind = TB_SGameBtn::kHighlight;
    box.secondButton->kind = TB_SGameBtn::kHighlight;
    box.firstButton->onClick = [this](TObject*, int32_t, int32_t) { LeaveConfirmed(); };
    box.secondButton->onClick = [this](TObject*, int32_t, int32_t) { CancelLeave(); };
    Mox_MsgForm = ownLeaveBox.get();
  }
  // Non-owning: it may point at ownLeaveBox or at a box made elsewhere.
  leaveBox = Mox_MsgForm;
  feeling = std::make_unique<TMox_Feeling>(1, source);
  feeling->CreateButtons(x + 416, y + 419, source);
  feeling->onEmote = [this](int32_t emote) { SendEmote(emote); };
  Mox_Feeling = feeling.get();
  countdown = std::make_unique<TMox_Num>(TMox_Num::kWholeSeconds, source);
  countdown->SetBounds(x + 267, y + 243, 55, 55);
  countdown->onEnd = std::move(countdownEnd);
}

// 0 stands for "not at this table", and callers must test for it before using SeatAt.
int32_t TMox_ChipTable::SeatOfId(int32_t id) const {
  if (id == 0) return 0;  // an empty seat holds no player
  for (int32_t seat = 1; seat <= kSeats; ++seat) {
    if (SeatAt(seat).playerId == id) return seat;
  }
  return 0;
}

int32_t TMox_ChipTable::OriginX(int32_t seat) const {
  return x + kChipOrigins[seat - 1][0];
}

int32_t TMox_ChipTable::OriginY(int32_t seat) const {
  return y + kChipOrigins[seat - 1][1];
}

int32_t TMox_ChipTable::MarkX(int32_t seat) const {
  return OriginX(seat) + kChipMarkOffsets[seat - 1][0];
}

int32_t TMox_ChipTable::MarkY(int32_t seat) const {
  return OriginY(seat) + kChipMarkOffsets[seat - 1][1];
}

// Turns the server's order so that the own player sits in seat 1 and the others follow in turn.
// With ids 10, 20, 30, 40 and own id 30, first is 2 and the seats become 30, 40, 10, 20. If the
// own id isn't listed, no seat changes and the answer is false.
bool TMox_ChipTable::TurnSeats(const std::array<int32_t, kSeats>& ids) {
  const int32_t own = ChipTableOwnId();
  for (int32_t first = 0; first < kSeats; ++first) {
    if (ids[static_cast<size_t>(first)] != own) continue;
    for (int32_t seat = 1; seat <= kSeats; ++seat) {
      SeatAt(seat).playerId = ids[static_cast<size_t>((first + seat - 1) % kSeats)];
    }
    return true;
  }
  return false;
}

// Needs the seat ids, so it belongs after TurnSeats. It ends at the first seat whose player isn't
// in the directory; the seats after that keep their portrait and name.
void TMox_ChipTable::LoadSeatPlayers() {
  for (int32_t seat = 1; seat <= kSeats; ++seat) {
    TMox_TableSeat& place = SeatAt(seat);
    const Tqo_Player* player = ChipDirectoryPlayer(place.playerId);
    if (player == nullptr) return;
    place.portrait = PortraitIndex(player->Profession);
    place.name = player->GetName();
  }
}

// Packs four separate ranges of figures into one run of portrait indexes that PortraitName splits
// again: figure 129 gives 129 - 123 = 6, which is "woman02". The two must change together.
int32_t TMox_ChipTable::PortraitIndex(uint8_t figure) {
  if (figure >= 1 && figure <= 4) return figure;
  if (figure >= 11 && figure <= 14) return figure - 1;
  if (figure >= 128 && figure <= 132) return figure - 123;
  if (figure >= 138 && figure <= 142) return figure - 124;
  // Other small figures pass as indexes themselves; 0 means no portrait, and DrawTableAndHeads
  // then leaves the frame empty.
  return figure <= kPortraits ? figure : 0;
}

std::string TMox_ChipTable::PortraitName(int32_t index) {
  if (index >= 1 && index <= 4) return Format("man%02d", index);
  if (index >= 5 && index <= 9) return Format("woman%02d", index - 4);
  if (index >= 10 && index <= 13) return Format("bman%02d", index - 9);
  if (index >= 14 && index <= kPortraits) return Format("bwoman%02d", index - 13);
  return {};
}

void TMox_ChipTable::SetChips(std::string_view data) {
  // A cut-off last record is ignored: 30 bytes give records at 0 and 12, and the last 6 bytes are
  // left. Ids not at the table are skipped.
  for (size_t at = 0; at + kChipCountRecord <= data.size(); at += kChipCountRecord) {
    const int32_t seat = SeatOfId(ByteStringToInt(data.substr(at)));
    if (seat != 0) SeatAt(seat).chips = std::to_string(ByteStringToInt(data.substr(at + 4)));
  }
}

void TMox_ChipTable::ShowEmotes(std::string_view data) {
  for (size_t at = 0; at + kChipEmoteRecord <= data.size(); at += kChipEmoteRecord) {
    const int32_t seat = SeatOfId(ByteStringToInt(data.substr(at)));
    // SendEmote has already shown the own emote when it was sent, so it isn't played a second
    // time. Reading stops at that record.
    if (seat == 1) return;
    if (seat != 0 && feeling != nullptr) feeling->ShowFeeling(seat, static_cast<uint8_t>(data[at + 4]));
  }
}

// The old arrow must stop before arrowSeat is overwritten, or two would run at once. A seat
// outside 1..4, such as 0, just stops the current one.
void TMox_ChipTable::SetTurnArrow(int32_t seat) {
  if (arrowSeat >= 1 && arrowSeat <= kSeats) arrows[static_cast<size_t>(arrowSeat - 1)]->running = false;
  arrowSeat = seat;
  if (seat < 1 || seat > kSeats) return;
  arrows[static_cast<size_t>(seat - 1)]->Start(OriginX(seat) + kChipArrowOffsets[seat - 1][0],
                                               OriginY(seat) + kChipArrowOffsets[seat - 1][1], 100, 0);
}

// Only asks: nothing is sent until LeaveConfirmed. The notice text comes from the particular game
// through LeaveNotice.
void TMox_ChipTable::LeaveClick() {
  if (leaveBox != nullptr) leaveBox->Show();
  PostTicker(LeaveNotice(), 0);
}

void TMox_ChipTable::LeaveConfirmed() {
  SendTable(leaveCode, {3});
  // Goes out directly, not through SendTable, so this message has no table number in front.
  if (qo_MsgSender != nullptr) qo_MsgSender->SendGameCmd(22, CodeBytes({5, 0}));
  RequestEnd(false);
}

void TMox_ChipTable::CancelLeave() {
  if (leaveBox != nullptr) leaveBox->Hide();
}

// Shows the emote at seat 1 at once without waiting for an answer; ShowEmotes relies on this.
void TMox_ChipTable::SendEmote(int32_t emote) {
  SendTable(emoteCode, {static_cast<uint8_t>(emote)});
  if (feeling != nullptr) feeling->ShowFeeling(1, emote);
}

// Only sets flags, so the table still exists when a button handler that led here returns. The
// first request wins: after LeaveConfirmed has asked with false, a later true changes nothing.
void TMox_ChipTable::RequestEnd(bool leaveAfter) {
  if (endRequested) return;
  endRequested = true;
  leaveAfterEnd = leaveAfter;
}

// With nothing hovered each cast gives null and the answer is false, which tells the caller that
// the press is still free for its own areas.
bool TMox_ChipTable::PressObjectUnderMouse(Tqo_MenuHandler& manager) {
  TObject* hovered = manager.Hover();
  if (auto* button = dynamic_cast<TB_SGameBtn*>(hovered)) {
    button->Press(manager.MouseX(), manager.MouseY());
  } else if (auto* gameButton = dynamic_cast<TMox_GameBtn*>(hovered)) {
    gameButton->MouseDown();
  } else if (auto* box = dynamic_cast<TMox_MsgForm*>(hovered)) {
    box->MouseDown(manager);
  } else if (auto* messageBox = dynamic_cast<TB_SGameMsgForm*>(hovered)) {
    messageBox->BodyClick();
  } else {
    return false;
  }
  return true;
}

// DrawSeatHints reads these flags, so they must be refreshed before drawing for the hints to
// follow the mouse.
void TMox_ChipTable::TrackSeatHovers(const Tqo_MenuHandler& manager) {
  for (int32_t seat = 1; seat <= kSeats; ++seat) {
    TMox_TableSeat& place = SeatAt(seat);
    place.portraitHover = place.portraitRect.Contains(manager.MouseX(), manager.MouseY());
    place.infoHover = place.infoRect.Contains(manager.MouseX(), manager.MouseY());
  }
}

// Later pictures cover earlier ones: table, centre picture, then each seat's frame with the
// portrait on top.
void TMox_ChipTable::DrawTableAndHeads(const Tqo_Mem8bit* centre, int32_t centreX, int32_t centreY) {
  PasteMoxPicture(tablePicture.get(), x, y);
  PasteMoxPicture(centre, centreX, centreY);
  for (int32_t seat = 1; seat <= kSeats; ++seat) {
    const TMox_TableSeat& place = SeatAt(seat);
    PasteMoxPicture(headFrame.get(), OriginX(seat), OriginY(seat));
    if (place.portrait >= 1 && place.portrait <= kPortraits) {
      PasteMoxPicture(portraits[static_cast<size_t>(place.portrait - 1)].get(), place.portraitRect.Left,
                      place.portraitRect.Top);
    }
  }
}

void TMox_ChipTable::DrawSeatHints(const Tqo_MenuHandler& manager) {
  if (FrameTick - manager.hoverStart <= kHintDelayMs) return;
  for (int32_t seat = 1; seat <= kSeats; ++seat) {
    const TMox_TableSeat& place = SeatAt(seat);
    if (place.portraitHover) DrawMoxHint(place.name, place.portraitRect.Left, place.portraitRect.Top);
    // For a coinKind other than 1 or 2 the chip count gets no hint at all.
    if (place.infoHover && (coinKind == 1 || coinKind == 2)) {
      const std::string& coin = coinKind == 1 ? GB("霁川币") : GB("娱乐币");
      DrawMoxHint(coin + ":" + place.chips, place.infoRect.Left, place.infoRect.Top);
    }
  }
}

void TMox_ChipTable::PaintArrowsAndCountdown(Tqo_MenuHandler& manager) {
  for (auto& arrow : arrows) {
    // The arrows are null until CreateCommonParts has run.
    if (arrow != nullptr) arrow->Tick();
  }
  if (countdown != nullptr) countdown->PaintFrame(manager);
}

void TMox_ChipTable::SendTable(uint8_t subCode, std::initializer_list<uint8_t> bytes) const {
  SendTable(subCode, CodeBytes(bytes));
}

void TMox_ChipTable::SendTable(uint8_t subCode, const std::string& bytes) const {
  // Puts the table number in front as one byte, so SendTable(leaveCode, {3}) carries the table
  // number and then 3. The cast to char makes the sum a string with one more character in front.
  if (qo_MsgSender != nullptr) qo_MsgSender->SendGameCmd(subCode, static_cast<char>(tableNumber) + bytes);
}

void PostTableLeaveNotice(const TMox_ChipTable* table, std::string_view data) {
  constexpr size_t kNotice = 6;
  // Has to come before the reads below: the id starts at byte 1 and the reason is byte 5, so 6
  // bytes are the least that will do.
  if (data.size() < kNotice) throw ERangeError();
  const int32_t id = ByteStringToInt(data.substr(1));
  const uint8_t reason = static_cast<uint8_t>(data[5]);
  std::string text;
  // The seat's stored name comes first, so a player already gone from the directory can still be
  // named. The directory serves when there is no table or the player doesn't sit at it; if both
  // fail, the text starts without a name.
  const int32_t seat = table != nullptr ? table->SeatOfId(id) : 0;
  if (seat != 0) {
    text = table->SeatAt(seat).name;
  } else if (const Tqo_Player* player = ChipDirectoryPlayer(id)) {
    text = player->GetName();
  }
  if (reason == 1) text += GB("筹码不足，无法进行游戏...");
  if (reason == 2) text += GB("离开游戏");
  PostTicker(text, 0);
}
