// What the two chip tables (chess-piece mahjong and cards) share: the four seats turned so that the own
// player sits at seat 1, their portraits, names, chips and hover hints, the turn arrows and countdown,
// the leave question, the emote panel, the leaving notice of message 184/198, and the end of the game,
// which waits until the table's own operation has returned.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "features/games/table_widgets.h"
#include "platform/rect.h"
#include "ui/object.h"

class TMox_Ani;
class Tqo_Mem8bit;
class Tqo_MenuHandler;
class Tqo_MrgFile;

// The own player's id (0 before the own character exists).
int32_t ChipTableOwnId();

// One seat: who sits there and where its portrait and chips are shown.
struct TMox_TableSeat {
  int32_t playerId = 0;
  std::string chips;     // the decimal text of the seat's chips
  int32_t portrait = 0;  // 0 none, 1..18
  std::string name;
  TRect portraitRect;
  bool portraitHover = false;
  TRect infoRect;
  bool infoHover = false;
};

class TMox_ChipTable : public TObject {
 public:
  static constexpr int32_t kSeats = 4;
  static constexpr int32_t kPortraits = 18;
  static constexpr uint32_t kHintDelayMs = 400;

  // `leaveCode` and `emoteCode` are the table's sub-codes of message 152 for leaving and for an emote.
  TMox_ChipTable(uint8_t leaveCode, uint8_t emoteCode);
  ~TMox_ChipTable() override;

  // Seat 1..4.
  virtual TMox_TableSeat& SeatAt(int32_t seat) = 0;
  const TMox_TableSeat& SeatAt(int32_t seat) const { return const_cast<TMox_ChipTable*>(this)->SeatAt(seat); }
  // The seat of a player id, 0 when nobody seated has it.
  int32_t SeatOfId(int32_t id) const;
  // Seat origins, and where a seat's win and loss marks start, in screen coordinates.
  int32_t OriginX(int32_t seat) const;
  int32_t OriginY(int32_t seat) const;
  int32_t MarkX(int32_t seat) const;
  int32_t MarkY(int32_t seat) const;

  // The four ids in the server's order turned so that the own id sits at seat 1 (the following ones at
  // 2, 3 and 4); false, nothing changed, when the own id is not among them.
  bool TurnSeats(const std::array<int32_t, kSeats>& ids);
  // Portraits and names of seats 1..4 from the player directory, stopping at the first it does not know.
  void LoadSeatPlayers();
  // The portrait of a body figure code: 1..4, 11..14 (code - 1), 128..132 (code - 123), 138..142
  // (code - 124); other codes up to 18 as they stand, higher ones none (0).
  static int32_t PortraitIndex(uint8_t figure);
  // "man01".."man04", "woman01".."woman05", "bman01".."bman04", "bwoman01".."bwoman05" for 1..18.
  static std::string PortraitName(int32_t index);

  // 189 and 201: records of a player id and an 8-byte chip count whose low 4 bytes are shown.
  void SetChips(std::string_view data);
  // 197 and 206: records of a player id and an emote; a record of the own seat ends the message.
  void ShowEmotes(std::string_view data);
  // The turn arrow moves to the seat (0: none).
  void SetTurnArrow(int32_t seat);

  // The leave button: the question box and the table's notice.
  void LeaveClick();
  virtual std::string LeaveNotice() const = 0;
  // Yes: (table, 3) and 22 (5, 0) are sent, and the game ends.
  void LeaveConfirmed();
  void CancelLeave();
  // An emote of the own panel: (table, emote) is sent and shown at the own seat.
  virtual void SendEmote(int32_t emote);

  // The game is to end as soon as the running operation has returned; `leaveAfter` sends 22 (5, 0) after
  // the end.
  void RequestEnd(bool leaveAfter);
  // A press goes to the table-game object under the mouse; false when there is none.
  bool PressObjectUnderMouse(Tqo_MenuHandler& manager);
  // The hover flags of the seats' portraits and chips from the mouse position.
  void TrackSeatHovers(const Tqo_MenuHandler& manager);
  // The table picture, the portrait frames and portraits.
  void DrawTableAndHeads(const Tqo_Mem8bit* centre, int32_t centreX, int32_t centreY);
  // The name and chip hints of hovered seats once the mouse has rested.
  void DrawSeatHints(const Tqo_MenuHandler& manager);
  // The four turn arrows and the countdown.
  void PaintArrowsAndCountdown(Tqo_MenuHandler& manager);

  // Sends (table, bytes...) under the sub-code.
  void SendTable(uint8_t subCode, std::initializer_list<uint8_t> bytes) const;
  void SendTable(uint8_t subCode, const std::string& bytes) const;

  int32_t x = 265;
  int32_t y = 0;
  int32_t width = 535;
  int32_t height = 482;
  std::unique_ptr<Tqo_MrgFile> archive;
  std::unique_ptr<Tqo_Mem8bit> tablePicture;
  std::unique_ptr<Tqo_Mem8bit> headFrame;
  std::array<std::unique_ptr<Tqo_Mem8bit>, kPortraits> portraits;
  std::array<std::unique_ptr<TMox_Ani>, kSeats> arrows;
  std::unique_ptr<TMox_Num> countdown;
  std::unique_ptr<TMox_Feeling> feeling;
  std::unique_ptr<TMox_MsgForm> ownLeaveBox;  // the shared question box when this table made it
  TMox_MsgForm* leaveBox = nullptr;
  uint8_t tableNumber = 0;
  int32_t turnTime = 0;
  uint8_t coinKind = 0;
  bool ownTurn = false;
  int32_t arrowSeat = 0;
  bool endRequested = false;
  bool leaveAfterEnd = false;
  uint8_t leaveCode = 0;
  uint8_t emoteCode = 0;

 protected:
  // After the seats exist: the shared pictures, arrows, portrait and chip rectangles, the leave box
  // (when none exists), the emote panel and the countdown; `countdownEnd` runs when it reaches zero.
  void CreateCommonParts(TNotifyEvent countdownEnd);
};

// 184/198 for chess-piece mahjong (game 5) and cards (game 6): game byte, player id and reason (1 not
// enough chips, 2 left). The name comes from the table's seat when the table exists and seats the id,
// else from the player directory; the notice goes on the ticker.
void PostTableLeaveNotice(const TMox_ChipTable* table, std::string_view data);
