// Builders of the work-area, notice-board, mail-choice, dice, lottery and game-master messages, the
// game master's prison log, and the builder of any type byte.
#include <algorithm>
#include <string_view>
#include <vector>

#include "common/format.h"
#include "common/link_tables.h"
#include "link/game_state_hooks.h"
#include "link/message_bytes.h"
#include "link/msg_sender.h"
#include "link/server_link.h"
#include "media/resource_root.h"
#include "media/server_list_file.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/streams.h"
#include "ui/window_manager.h"

namespace {

// The local date and time as the log shows it.
std::string NowText() {
  // All six fields come from this one reading of the clock, so a log line cannot mix two moments.
  // The format pads with zeros: month 3 shows as 03 and minute 5 as 05.
  const TSystemTime t = GetLocalTime();
  return Format("%04u-%02u-%02u %02u:%02u:%02u", t.year, t.month, t.day, t.hour, t.minute, t.second);
}

// The lines of SERVER.INI under the resource root; EInOutError when it cannot be read.
std::vector<TServerLine> ResourceServerLines() {
  // The view handed to the parser only points into this vector, so the vector has to stay alive
  // for as long as ParseServerList runs.
  const std::vector<uint8_t> bytes = ReadWholeFile(ResolvePath(ResourceRoot, "SERVER.INI"));
  return ParseServerList(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace

void Tqo_MsgSender::SendWork(uint8_t action, uint8_t workKind, uint8_t toolGrade, uint16_t toolSecondValue,
                             uint16_t toolItemNumber, uint8_t areaIndex) {
  // Action 3 goes out with the tool, work kind and area zeroed but keeps the full message layout.
  // The clearing has to come before the check byte is chosen, because workKind and toolGrade feed
  // it.
  if (action == 3) {
    workKind = 0;
    toolGrade = 0;
    toolSecondValue = 0;
    toolItemNumber = 0;
    areaIndex = 0;
  }
  // Taken once and used twice, in the check byte and in the message; a second NextSequence call
  // here would let the two disagree.
  const uint32_t seq = NextSequence();
  const uint8_t check = ChooseCheckByte(CheckChoiceConstant(90), {action, workKind, toolGrade, seq});
  // The tool's second value, its item number and the area index travel in the message but are not
  // among the inputs of the check byte, which closes the message.
  Queue(CodeBytes({90}) + DWordToBytes(seq) + CodeBytes({action, workKind, toolGrade}) +
        WordToBytes(toolSecondValue) + WordToBytes(toolItemNumber) + CodeBytes({areaIndex, check}));
}

void Tqo_MsgSender::SendWorkCmd(uint8_t areaIndex, uint16_t seedItemNumber) {
  Queue(CodeBytes({91, areaIndex}) + WordToBytes(seedItemNumber));
}

void Tqo_MsgSender::SendWorkArea(uint8_t areaIndex, uint8_t action, const ItemTriple& tool) {
  // As in SendWork, one sequence number serves both the check and the message. The tool is sent
  // but does not take part in choosing the check byte.
  const uint32_t seq = NextSequence();
  const uint8_t check = ChooseCheckByte(CheckChoiceConstant(92), {areaIndex, action, seq});
  Queue(CodeBytes({92}) + DWordToBytes(seq) + CodeBytes({areaIndex, action}) + ItemTripleBytes(tool) +
        CodeBytes({check}));
}

void Tqo_MsgSender::SendBillboardRequest(uint8_t page) {
  Queue(CodeBytes({86, page}));
}

// Builds the same bytes as SendBillboardRequest(1).
void Tqo_MsgSender::SendBillboardFirst() {
  Queue(CodeBytes({86, 1}));
}

// One byte per row follows the type byte with no count, so the number of rows shows only in the
// message length. An empty list sends 58 alone.
void Tqo_MsgSender::SendMailRowPick(const std::vector<uint8_t>& rows) {
  Queue(CodeBytes({58}) + std::string(rows.begin(), rows.end()));
}

void Tqo_MsgSender::SendMailMarks(const std::vector<uint8_t>& lines) {
  Queue(CodeBytes({66}) + std::string(lines.begin(), lines.end()));
}

// The names are counted because their number and lengths vary; the mail text comes last without a
// length and runs to the end. Two recipients give 55, 255, 2, the two counted names, then the
// text.
void Tqo_MsgSender::SendMailCmd255(const std::vector<std::string>& recipients, const std::string& mailText) {
  std::string message = CodeBytes({55, 255}) + CountByte(recipients.size());
  for (const std::string& name : recipients) message += ByteCountedText(name);
  Queue(message + mailText);
}

void Tqo_MsgSender::SendBirdCall() {
  Queue(CodeBytes({56}));
}

void Tqo_MsgSender::SendDiceTableCmd(uint8_t command) {
  Queue(CodeBytes({125, command}));
}

void Tqo_MsgSender::SendDiceBets(const std::array<uint16_t, 26>& stakes) {
  std::string message = CodeBytes({126});
  for (size_t field = 0; field < stakes.size(); ++field) {
    // Only placed stakes are sent, each as its field index and a 16-bit amount. With 500 on field
    // 3 and nothing else the message is 126, 3, 500; with no stake at all it is 126 alone. The
    // index never passes 25, so it fits the byte.
    if (stakes[field] != 0) message += CodeBytes({static_cast<uint8_t>(field)}) + WordToBytes(stakes[field]);
  }
  Queue(message);
}

void Tqo_MsgSender::SendLotteryTicket(uint8_t first, uint8_t second, uint8_t third) {
  Queue(CodeBytes({132, first, second, third}));
}

// Shares type 135 with SendTeamDiceCmd; the four-byte amount after the sub-code is the only
// difference between the two layouts.
void Tqo_MsgSender::SendTeamDiceStake(uint8_t subCode, uint32_t amount) {
  Queue(CodeBytes({135, subCode}) + DWordToBytes(amount));
}

void Tqo_MsgSender::SendTeamDiceCmd(uint8_t subCode) {
  Queue(CodeBytes({135, subCode}));
}

void Tqo_MsgSender::SendGmCommand(uint32_t targetId, uint8_t command, const std::string& windowText) {
  // Without a text the message ends after the command byte.
  SendGmCommandText(targetId, command, windowText);
}

// The command is remembered in the menu handler only after Queue has returned, so an exception
// from Queue leaves the previous values in place. lastGmSecondValue and lastGmExtra are not
// touched and may still belong to an earlier command.
void Tqo_MsgSender::SendGmCommandText(uint32_t targetId, uint8_t command, const std::string& text) {
  Queue(CodeBytes({115}) + DWordToBytes(targetId) + CodeBytes({command}) + text);
  if (qo_MenuHandler == nullptr) return;
  // The field is signed: a target above 2147483647 is kept as a negative number with the same
  // bits.
  qo_MenuHandler->lastGmValue = static_cast<int32_t>(targetId);
  qo_MenuHandler->lastGmCommand = command;
  qo_MenuHandler->lastGmText = text;
}

// Same layout as SendGmCommandValue with the last byte fixed at 1. That 1 is not recorded, so
// lastGmExtra keeps its earlier value.
void Tqo_MsgSender::SendGmItemCommand(uint32_t targetId, uint8_t command, uint16_t itemValue) {
  Queue(CodeBytes({115}) + DWordToBytes(targetId) + CodeBytes({command}) + WordToBytes(itemValue) +
        CodeBytes({1}));
  if (qo_MenuHandler == nullptr) return;
  qo_MenuHandler->lastGmValue = static_cast<int32_t>(targetId);
  qo_MenuHandler->lastGmCommand = command;
  qo_MenuHandler->lastGmSecondValue = itemValue;
}

void Tqo_MsgSender::SendGmCommandValue(uint32_t targetId, uint8_t command, uint16_t value, uint8_t number) {
  Queue(CodeBytes({115}) + DWordToBytes(targetId) + CodeBytes({command}) + WordToBytes(value) +
        CodeBytes({number}));
  if (qo_MenuHandler == nullptr) return;
  qo_MenuHandler->lastGmValue = static_cast<int32_t>(targetId);
  qo_MenuHandler->lastGmCommand = command;
  qo_MenuHandler->lastGmSecondValue = value;
  qo_MenuHandler->lastGmExtra = number;
}

void Tqo_MsgSender::SendGmPrison(uint32_t targetId, uint8_t command, uint8_t days) {
  Queue(CodeBytes({115}) + DWordToBytes(targetId) + CodeBytes({command, days}));
  // No early return on a missing handler here, unlike the other game-master builders, because the
  // prison log below must still be reached.
  if (qo_MenuHandler != nullptr) {
    qo_MenuHandler->lastGmValue = static_cast<int32_t>(targetId);
    qo_MenuHandler->lastGmCommand = command;
    qo_MenuHandler->lastGmExtra = days;
  }

  const uint32_t ownId = OwnRoleId();
  // Only role numbers in kPrisonLogStaffIds write the log; for anyone else the work ends here,
  // with the message already queued.
  if (std::find(kPrisonLogStaffIds.begin(), kPrisonLogStaffIds.end(), ownId) == kPrisonLogStaffIds.end())
    return;
  TAppendFile log;
  // The file name is appended to ResourceRoot as plain text, so the root has to end with its own
  // separator for the log to land inside that folder.
  log.Open(ResourceRoot + "ZEB_GM_Prison.txt");
  // Without a link object the address is empty, and the server name is then looked up with that
  // empty address.
  const std::string address = qo_Commute != nullptr ? qo_Commute->MainSocket().Address : std::string();
  // Read afresh for every log line, as far as the sender's table holds lines.
  KeepServerLines(ResourceServerLines());
  log.Write(ServerNameInList(ServerList, address) + "   ID:" + std::to_string(targetId) +
            GB("    被关时间:") + NowText() + GB("    天数: ") + std::to_string(days) + GB("天") + "\r\n");
  log.Close();
}

// Neither the type nor the body is checked; the caller answers for the whole layout after the type
// byte.
void Tqo_MsgSender::SendTyped(uint8_t type, const std::string& body) {
  Queue(CodeBytes({type}) + body);
}
