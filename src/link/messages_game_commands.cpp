// Builders of the game command family 152: table games, the game hall, mini-games, placed map objects,
// item uses and the windows that send through the family.
#include "common/errors.h"
#include "link/message_bytes.h"
#include "link/msg_sender.h"

namespace {

constexpr uint8_t kGameCmdType = 152;
// The mahjong table's commands carry this byte before the table number.
constexpr uint8_t kMahjongMark = 3;
// The tile numbers that 152/43 takes out of the hand.
constexpr uint8_t kFirstLeavingTile = 41;
constexpr uint8_t kLastLeavingTile = 49;
// The Chinese chess board has 90 points; turned half round, point p lies where 91 - p lay.
constexpr uint8_t kChessPointMirror = 91;
// The table password is always this long on the wire.
constexpr size_t kTablePasswordLength = 6;

// The catch-man key scheme shared with the server.
constexpr uint32_t kCatchManKeyAdd = 0x2F;
// Mixed in by XOR after the additive constant and before the modulus, so changing the order of the
// three steps changes the key.
constexpr uint32_t kCatchManKeyMix = 0x5A;
constexpr uint32_t kCatchManKeyModulus = 251;
constexpr uint16_t kCatchManResultMask = 0xA55A;

// Sub-codes that the general builder has no form for: they are sent by dedicated builders or not at all.
bool HasNoGeneralForm(uint8_t subCode) {
  // Codes 110 to 113, 150 and 163 are not in this list, so the general builder still passes them;
  // SendCatchManResult relies on that for 163.
  return subCode == 0 || subCode == 1 || subCode == 7 || subCode == 13 || (subCode >= 30 && subCode <= 89) ||
         (subCode >= 164 && subCode <= 170) || subCode == 176 || subCode >= 194;
}

bool IsMahjongCommand(uint8_t subCode) {
  // 42 lies inside the span but is not a table command, hence the separate test for 41.
  return subCode == 41 || (subCode >= 43 && subCode <= 53);
}

}  // namespace

void Tqo_MsgSender::SendGameCmd(uint8_t subCode, const std::string& text) {
  // These three commands are bare: the text is dropped even when the caller supplies one.
  if (subCode == 4 || subCode == 5 || subCode == 6) return Queue(CodeBytes({kGameCmdType, subCode}));
  // A refused code still reaches Queue, as an empty message. For example 13 must go through
  // SendDeleteRoleCheck, and 176 through SendGameCmd176.
  if (HasNoGeneralForm(subCode)) return Queue(std::string());
  Queue(CodeBytes({kGameCmdType, subCode}) + text);
}

void Tqo_MsgSender::SendDeleteRoleCheck(const std::string& first, const std::string& second) {
  Queue(CodeBytes({kGameCmdType, 13}) + ByteCountedText(first) + ByteCountedText(second));
}

// The command, the mark and the table number form a common four-byte head, and the switch adds the
// tail each sub-code needs. The seat goes out as given, not raised by one as in the Go and gobang
// commands.
void Tqo_MsgSender::SendMahjongCmd(uint8_t subCode, uint8_t table, uint8_t ownSeat,
                                   const std::string& tiles) {
  if (!IsMahjongCommand(subCode)) return Queue(std::string());
  std::string message = CodeBytes({kGameCmdType, subCode, kMahjongMark, table});
  // The first `count` bytes of `tiles`; a shorter text would leave the message without its tile.
  const auto leading = [&tiles](size_t count) {
    // Throws before the Queue call at the end, so a command with too few tiles sends nothing at
    // all.
    if (tiles.size() < count) throw ERangeError();
    return tiles.substr(0, count);
  };
  switch (subCode) {
    case 43:
      message += CodeBytes({ownSeat});
      // Keeps the order of the tiles and skips those outside 41 to 49: tiles 12, 41, 49, 50 leave
      // 41 and 49 behind the seat. No count is written, and with no match the seat ends the
      // message.
      for (char tile : tiles) {
        const auto number = static_cast<uint8_t>(tile);
        if (number >= kFirstLeavingTile && number <= kLastLeavingTile) message.push_back(tile);
      }
      break;
    case 44:
      message += tiles;
      break;
    case 45:
    case 46:
    case 47:
    case 49:
      message += leading(1);
      break;
    case 50:
      message += leading(3);
      break;
    case 48:
    case 52:
      message += CodeBytes({ownSeat});
      break;
    case 51:
      // Here a missing tile is allowed and is replaced by the byte 1, whereas 53 throws on empty
      // tiles.
      message += CodeBytes({ownSeat}) + (tiles.empty() ? CodeBytes({1}) : leading(1));
      break;
    case 53:
      message += CodeBytes({ownSeat}) + leading(1);
      break;
    // Of the codes let through above, just 41 comes here; it needs nothing beyond the common head.
    default:
      break;
  }
  Queue(message);
}

// The second side sees the board turned round, so its points are turned back before sending: 1
// becomes 90 and 45 becomes 46. Points must lie in 1 to 90 for the result to stay on the board.
void Tqo_MsgSender::SendChessCmd60(uint8_t table, uint8_t piece, uint8_t fromPoint, uint8_t toPoint,
                                   uint8_t flag, bool ownSideIsSecond) {
  if (ownSideIsSecond) {
    fromPoint = static_cast<uint8_t>(kChessPointMirror - fromPoint);
    toPoint = static_cast<uint8_t>(kChessPointMirror - toPoint);
  }
  Queue(CodeBytes({kGameCmdType, 60, table, piece, fromPoint, toPoint, flag}));
}

void Tqo_MsgSender::SendChessCmd61(uint8_t table) {
  Queue(CodeBytes({kGameCmdType, 61, table}));
}

void Tqo_MsgSender::SendChessCmd62(uint8_t table, uint8_t answer) {
  Queue(CodeBytes({kGameCmdType, 62, table, answer}));
}

void Tqo_MsgSender::SendChessCmd63(uint8_t table, uint8_t value) {
  Queue(CodeBytes({kGameCmdType, 63, table, value}));
}

void Tqo_MsgSender::SendChessCmd65(uint8_t table, uint8_t answer) {
  Queue(CodeBytes({kGameCmdType, 65, table, answer}));
}

// Unlike command 60, this one does no turning; both points go out exactly as the caller gives
// them.
void Tqo_MsgSender::SendChessCmd66(uint8_t table, uint8_t piece, uint8_t attackerPoint,
                                   uint8_t generalPoint) {
  Queue(CodeBytes({kGameCmdType, 66, table, piece, attackerPoint, generalPoint}));
}

// Seats are counted from 0 by the caller and from 1 on the wire, so seat 0 is sent as 1. The
// gobang move has the same layout under sub-code 110.
void Tqo_MsgSender::SendGoMove(uint8_t table, uint8_t seat, uint8_t colour, uint8_t firstIndex,
                               uint8_t secondIndex) {
  Queue(
      CodeBytes({kGameCmdType, 80, table, static_cast<uint8_t>(seat + 1), colour, firstIndex, secondIndex}));
}

void Tqo_MsgSender::SendGoCmd81(uint8_t table, uint8_t seat) {
  Queue(CodeBytes({kGameCmdType, 81, table, static_cast<uint8_t>(seat + 1)}));
}

void Tqo_MsgSender::SendGoCmd82(uint8_t table, uint8_t seat, uint8_t third, uint8_t fourth) {
  // The last two parameters change places on the wire: fourth goes before third.
  Queue(CodeBytes({kGameCmdType, 82, table, static_cast<uint8_t>(seat + 1), fourth, third}));
}

void Tqo_MsgSender::SendGoAnswer(uint8_t table, uint8_t answer) {
  Queue(CodeBytes({kGameCmdType, 83, table, answer}));
}

void Tqo_MsgSender::SendGobangMove(uint8_t table, uint8_t seat, uint8_t colour, uint8_t firstIndex,
                                   uint8_t secondIndex) {
  Queue(
      CodeBytes({kGameCmdType, 110, table, static_cast<uint8_t>(seat + 1), colour, firstIndex, secondIndex}));
}

void Tqo_MsgSender::SendGobangCmd111(uint8_t table, uint8_t seat, uint8_t third, uint8_t fourth) {
  Queue(CodeBytes({kGameCmdType, 111, table, static_cast<uint8_t>(seat + 1), fourth, third}));
}

void Tqo_MsgSender::SendGobangAnswer(uint8_t table, uint8_t answer) {
  Queue(CodeBytes({kGameCmdType, 112, table, answer}));
}

void Tqo_MsgSender::SendGobangCmd113(uint8_t table, uint8_t seat, uint8_t third, uint8_t fourth,
                                     uint8_t fifth, uint8_t sixth) {
  // The four trailing values are written in reverse, from sixth down to third; keep this order
  // when adding or renaming parameters.
  Queue(CodeBytes({kGameCmdType, 113, table, static_cast<uint8_t>(seat + 1), sixth, fifth, fourth, third}));
}

void Tqo_MsgSender::SendGameCmd150(uint8_t kind, uint8_t second, uint8_t third) {
  Queue(CodeBytes({kGameCmdType, 150, kind, second, third}));
}

// Same head as the three-byte form, with a double word behind it; the overload is picked by the
// number of arguments.
void Tqo_MsgSender::SendGameCmd150(uint8_t kind, uint8_t second, uint8_t third, uint32_t value) {
  Queue(CodeBytes({kGameCmdType, 150, kind, second, third}) + DWordToBytes(value));
}

void Tqo_MsgSender::SendStudyCmd152_170() {
  Queue(CodeBytes({kGameCmdType, 170}));
}

void Tqo_MsgSender::SendGameCmd176(uint8_t kind, uint8_t second, uint8_t third) {
  Queue(CodeBytes({kGameCmdType, 176, kind, second, third}));
}

// The key travels in front of the masked word, so the receiver can undo the XOR and then subtract
// the key. With counters 10 and 20, 30 + 47 = 77, XOR 0x5A gives 23, and 23 modulo 251 is the key
// 23; a result of 100 becomes 123, sent as 0xA521. The counter sum wraps at 32 bits.
void Tqo_MsgSender::SendCatchManResult(uint32_t firstCounter, uint32_t secondCounter, uint16_t result) {
  // The modulus keeps the key in 0 to 250, so the cast to a byte loses nothing.
  const auto key = static_cast<uint8_t>(((firstCounter + secondCounter + kCatchManKeyAdd) ^ kCatchManKeyMix) %
                                        kCatchManKeyModulus);
  // The inner cast wraps the sum at 16 bits before the mask is applied; the key is added first,
  // and unmasking must go the other way round.
  const auto masked = static_cast<uint16_t>(static_cast<uint16_t>(result + key) ^ kCatchManResultMask);
  SendGameCmd(163, CodeBytes({key}) + WordToBytes(masked));
}

std::string Tqo_MsgSender::TablePasswordBytes(const std::string& password) {
  // Cuts or pads to exactly six bytes: "abc" gains three blanks, "12345678" becomes "123456", and
  // an empty password gives six blanks. The length is in bytes, so a multi-byte character can be
  // cut in two.
  std::string field = password.substr(0, kTablePasswordLength);
  field.resize(kTablePasswordLength, ' ');
  return field;
}
