// The stage controller's small operations for windows and handlers: chat and request senders, the walk
// throttle, the end of rides, the referrer answer, and the services the window manager's routes ask.
#include <algorithm>
#include <array>
#include <cctype>

#include "common/errors.h"
#include "common/format.h"
#include "common/text_utils.h"
#include "common/timers.h"
#include "link/message_packer.h"
#include "link/msg_sender.h"
#include "link/sender_hooks.h"
#include "link/server_link.h"
#include "login/command_line.h"
#include "login/stage_hooks.h"
#include "services/gm_tool_services.h"
#include "shell/game_set.h"
#include "shell/main_window.h"
#include "shell/settings_files.h"
#include "shell/stage_ctrl.h"
#include "ui/window_manager.h"

namespace {

// The chat editor's prefix: its item-link block (a count byte and five bytes per link); without a chat
// editor a line carries no links.
std::string ChatPrefix() {
  // The fallback is one zero byte, a link count of 0. The count-and-character constructor is
  // needed here, since a string built from the literal "\0" would be empty and the count byte
  // would be missing.
  return StageHooks.chatPrefix ? StageHooks.chatPrefix() : std::string(1, '\0');
}

// The prefixes a referrer's id may be typed with (compared without regard to case).
constexpr std::array<std::string_view, 7> kReferrerPrefixes = {"TO", "TV", "JC", "OL", "GM", "ID", "NO"};

}  // namespace

// The channel senders below differ only in the number they pass here. The prefix is fetched at the
// moment of sending, so it reflects the chat editor's state then. Without a message sender the
// line is dropped and the editor is not asked.
void Tqo_StageCtrl::SendChannelLine(uint8_t channel, const std::string& line) {
  if (qo_MsgSender) qo_MsgSender->SendChannelChat(channel, ChatPrefix(), line);
}

void Tqo_StageCtrl::SendWorldChat(const std::string& line) {
  SendChannelLine(1, line);
}
void Tqo_StageCtrl::SendImmortalChat(const std::string& line) {
  SendChannelLine(2, line);
}
void Tqo_StageCtrl::SendSectChat(const std::string& line) {
  SendChannelLine(4, line);
}
void Tqo_StageCtrl::SendOrgChat(const std::string& line) {
  SendChannelLine(5, line);
}
void Tqo_StageCtrl::SendPartyChat(const std::string& line) {
  SendChannelLine(6, line);
}
void Tqo_StageCtrl::SendChannel11Chat(const std::string& line) {
  SendChannelLine(11, line);
}
void Tqo_StageCtrl::SendChannel13Chat(const std::string& line) {
  SendChannelLine(13, line);
}

// Unlike the channel, private and nearby lines, this one goes out without the item-link prefix.
void Tqo_StageCtrl::SendServiceChat(const std::string& line) {
  if (qo_MsgSender) qo_MsgSender->SendServiceChatLine(line);
}

void Tqo_StageCtrl::SendPrivateChat(uint32_t personId, const std::string& line) {
  if (qo_MsgSender) qo_MsgSender->SendPrivateChat(personId, ChatPrefix(), line);
}

void Tqo_StageCtrl::SendNearbyChat(const std::vector<uint32_t>& personIds, const std::string& line) {
  if (qo_MsgSender) qo_MsgSender->SendNearbyChat(personIds, ChatPrefix(), line);
}

void Tqo_StageCtrl::SendIdList(const std::vector<uint32_t>& personIds) {
  if (qo_MsgSender) qo_MsgSender->SendViewerList(personIds);
}

// The order matters: the logout is handed to the sender first, then the link frames what is
// queued, and only then is it closed. Closing earlier would leave the logout no link to go out on.
// ServerBroken is already set when the link closes, and the main window goes last.
void Tqo_StageCtrl::SendLeaveGame() {
  if (qo_MsgSender) qo_MsgSender->SendLogout();
  ServerBroken = true;
  if (link_) link_->FrameAllQueued();
  CloseLink();
  CloseMainWindow();
}

void Tqo_StageCtrl::SendNickname(const std::string& text) {
  if (qo_MsgSender) qo_MsgSender->SendNickname(text);
}

void Tqo_StageCtrl::SendPlacePosition(uint16_t x, uint16_t y, uint8_t facing) {
  if (qo_MsgSender) qo_MsgSender->SendPlacePosition(x, y, facing);
}

void Tqo_StageCtrl::RequestSceneChange(uint16_t mapNumber, uint16_t x, uint16_t y, uint8_t facing) {
  if (qo_MsgSender) qo_MsgSender->SendSceneChange(mapNumber, x, y, facing);
}

// Both walk paths end here, so this is where the throttle restarts. The pending state is cleared
// and the tick taken even when there is no sender. Coordinates are narrowed to 16 bits, so callers
// must pass values from 0 to 65535; the -1 that marks an empty pending point must not get this
// far.
void Tqo_StageCtrl::SendWalkFrom(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY) {
  if (qo_MsgSender) {
    qo_MsgSender->SendWalk(static_cast<uint16_t>(fromX), static_cast<uint16_t>(fromY),
                           static_cast<uint16_t>(toX), static_cast<uint16_t>(toY));
  }
  WalkPending = false;
  PendingStartX = PendingStartY = PendingTargetX = PendingTargetY = -1;
  LastWalkTick = FrameTick;
}

// Sends at once when more than kWalkIntervalMs has passed since the last walk, and otherwise keeps
// the request for later. A request exactly at the interval still waits.
void Tqo_StageCtrl::RequestWalk(int32_t x, int32_t y) {
  if (FrameTick - LastWalkTick <= kWalkIntervalMs) {
    // Only the latest request is kept, with its point as both start and target. After early
    // requests for (10,12) and then (11,12), the pending point is (11,12).
    PendingStartX = PendingTargetX = x;
    PendingStartY = PendingTargetY = y;
    WalkPending = true;
    return;
  }
  const TMapPoint own = OwnPersonPosition();
  // A start of -1 means nothing is pending. With (11,12) pending, a request for (12,12) after the
  // interval is sent as (11,12) to (12,12); with nothing pending it starts from the own person's
  // position.
  const bool fromPending = PendingStartX != -1;
  SendWalkFrom(fromPending ? PendingStartX : own.x, fromPending ? PendingStartY : own.y, x, y);
}

// Meant to be called repeatedly: it does nothing until a walk is pending and the interval has
// passed. It starts from where the own person stands now, not from the pending start. SendWalkFrom
// clears the pending state, so a kept walk goes out once.
void Tqo_StageCtrl::SendPendingWalk() {
  if (!WalkPending || FrameTick - LastWalkTick <= kWalkIntervalMs) return;
  const TMapPoint own = OwnPersonPosition();
  SendWalkFrom(own.x, own.y, PendingTargetX, PendingTargetY);
}

// The start must be reset too, or the next RequestWalk would begin from the cancelled point. The
// target may stay, because SendPendingWalk checks WalkPending before reading it.
void Tqo_StageCtrl::CancelPendingWalk() {
  WalkPending = false;
  PendingStartX = PendingStartY = -1;
}

void Tqo_StageCtrl::RequestRoleName(const std::string& name) {
  // The name waits for the server's check (message 37), which then chooses the character. The slot on the
  // wire counts from 1: the characters the account has so far, plus one.
  RoleNames[CreationSlot & 1] = name;
  // The mask keeps the index at 0 or 1, so the wire number is 1 or 2. With CreationSlot 1, the
  // name is stored in RoleNames[1] and sent with number 2.
  RoleRequestKind = static_cast<uint8_t>((CreationSlot & 1) + 1);
  if (qo_MsgSender) qo_MsgSender->SendNewRoleName(RoleRequestKind, name);
}

void Tqo_StageCtrl::SelectRole(uint8_t number, const std::string& name) {
  // The choice is remembered even when there is no sender to report it.
  ChosenRole = number;
  if (qo_MsgSender == nullptr) return;
  // The client information goes ahead of the choice of character. The build number comes from the
  // main window, or from the built-in constant while that window does not exist.
  qo_MsgSender->SendClientInfo(
      static_cast<uint32_t>(Form1 != nullptr ? Form1->BuildNumber : kClientBuildNumber));
  qo_MsgSender->SendChooseRole(number, name);
}

// Takes the answer to AskReferrerId. A cancelled question still sends a referrer, namely the
// player's own account read as a number, or 0 if it is not one. An answer that gives no positive
// id brings the question up again.
void Tqo_StageCtrl::OnReferrerIdEntered(bool ok, const std::string& text) {
  if (qo_MsgSender == nullptr) return;
  const auto referrerValue = static_cast<uint32_t>(ReferrerValue);
  if (!ok) {
    qo_MsgSender->SendReferrer(static_cast<uint32_t>(TextToIntOrZero(Account)), referrerValue);
    return;
  }
  std::string rest = text;
  if (rest.size() >= 2) {
    // The casts to unsigned char are required: toupper is undefined for negative values, and bytes
    // of Chinese text are negative where char is signed.
    const std::string head = {static_cast<char>(std::toupper(static_cast<unsigned char>(rest[0]))),
                              static_cast<char>(std::toupper(static_cast<unsigned char>(rest[1])))};
    // At most one prefix is removed. "gm1234" gives the head "GM", leaves "1234" and sends id
    // 1234.
    if (std::find(kReferrerPrefixes.begin(), kReferrerPrefixes.end(), head) != kReferrerPrefixes.end()) {
      rest.erase(0, 2);
    }
  }
  const int32_t id = IsDigitText(rest.substr(0, 255)) ? TextToIntOrZero(rest) : 0;
  if (id > 0) {
    qo_MsgSender->SendReferrer(static_cast<uint32_t>(id), referrerValue);
  } else {
    AskReferrerId();
  }
}

// The callback holds this controller, so the controller must outlive the open question. Without
// the hook nothing is asked and no referrer is sent.
void Tqo_StageCtrl::AskReferrerId() {
  if (!StageHooks.askText) return;
  StageHooks.askText(GB("请输入给你正式版游戏光碟的玩家ID"),
                     [this](bool ok, const std::string& answer) { OnReferrerIdEntered(ok, answer); });
}

// Only agreement is sent; a refusal leaves the server without an answer.
void Tqo_StageCtrl::AnswerFeeConversion(bool ok) {
  if (ok && qo_MsgSender) qo_MsgSender->SendCommand127(2);
}

void Tqo_StageCtrl::EndRide() {
  RunRideEndHooks();
}

void Tqo_StageCtrl::LeaveCarriage() {
  if (StageHooks.leaveCarriage) StageHooks.leaveCarriage();
}

// --- What the window manager's routes ask -----------------------------------------------------------

bool Tqo_StageCtrl::CrossServerState() {
  return link_ && link_->CrossServerFlag;
}

void Tqo_StageCtrl::QueueMessage(const std::string& message) {
  if (link_) link_->QueueMessage(message);
}

void Tqo_StageCtrl::SendHorseCmd(uint8_t command) {
  if (qo_MsgSender) qo_MsgSender->SendHorseCmd(command);
}

void Tqo_StageCtrl::SendCancelPorter() {
  if (qo_MsgSender) qo_MsgSender->SendCancelPorter();
}

void Tqo_StageCtrl::SendHighSkillCmd31() {
  if (qo_MsgSender) qo_MsgSender->SendHighSkillCmd31();
}

std::string Tqo_StageCtrl::SocketAddress() {
  return link_ ? link_->PeerAddress() : std::string();
}

void Tqo_StageCtrl::ReloadSettings() {
  ReadTestSettings();
}

void Tqo_StageCtrl::ClearGmMonitorValues() {
  if (Form1) Form1->GmMonitorValues = {};
}

void Tqo_StageCtrl::ToggleGmDisplay() {
  if (Form1) Form1->GmDisplay = !Form1->GmDisplay;
}

void Tqo_StageCtrl::SendMapRequest() {
  if (qo_MsgSender) qo_MsgSender->SendMapRequest();
}

// The GM window's text travels with the command and is empty when the GM tool services are not
// there.
void Tqo_StageCtrl::SendGmCommand(uint32_t targetId, uint8_t command) {
  const std::string windowText = GmToolServices != nullptr ? GmToolServices->GmWindowText() : std::string();
  if (qo_MsgSender) qo_MsgSender->SendGmCommand(targetId, command, windowText);
}

void Tqo_StageCtrl::SendGmItemCommand(uint32_t targetId, uint8_t command, uint16_t itemValue) {
  if (qo_MsgSender) qo_MsgSender->SendGmItemCommand(targetId, command, itemValue);
}

// Returns -1 when no test duration is set, which covers a missing window manager as well as a
// value of 0 or less.
int32_t Tqo_StageCtrl::TestWorkDuration() {
  return qo_MenuHandler != nullptr && qo_MenuHandler->gmTestDuration > 0 ? qo_MenuHandler->gmTestDuration
                                                                         : -1;
}

void Tqo_StageCtrl::SendHallTest(int32_t sceneNumber, int32_t seconds) {
  if (qo_MsgSender) qo_MsgSender->SendHallTest(sceneNumber, seconds);
}

void Tqo_StageCtrl::SendGameCmd(uint8_t subCode, const std::string& fields) {
  if (qo_MsgSender) qo_MsgSender->SendGameCmd(subCode, fields);
}

void Tqo_StageCtrl::SendShipCmd(uint8_t subCode, const std::string& fields) {
  if (qo_MsgSender) qo_MsgSender->SendShipCmd(subCode, fields);
}

void Tqo_StageCtrl::SendUtilityCmd(uint8_t subCode, const std::string& text) {
  if (qo_MsgSender) qo_MsgSender->SendUtilityCmd(subCode, text);
}

// The head is built from a character list, so a sub-code of 0 stays as a real byte. Sub-code 3
// with four bytes of fields makes a six-byte message.
void Tqo_StageCtrl::SendActionCmd(uint8_t subCode, const std::string& fields) {
  // The caller built the fields of its sub-code: the family head goes in front of them as they are.
  if (qo_MsgSender)
    qo_MsgSender->SendPrebuilt(std::string{static_cast<char>(148), static_cast<char>(subCode)} + fields);
}

void Tqo_StageCtrl::SendMailRowPick(uint8_t row) {
  if (qo_MsgSender) qo_MsgSender->SendMailRowPick({row});
}

// Only the low 16 bits of the value are sent, so callers must keep it between 0 and 65535.
void Tqo_StageCtrl::SendZoneItemCmd(uint8_t subCode, int32_t value, const std::string& text) {
  if (qo_MsgSender) qo_MsgSender->SendZoneItemCmd(subCode, static_cast<uint16_t>(value), text);
}

// The range is checked before the settings are asked. An unknown number, or settings not yet
// created, reads as off, whereas the named switches further down read as on without settings.
bool Tqo_StageCtrl::Option(int32_t number) {
  return qo_GameSet != nullptr && number >= Tqo_GameSet::kFirstSetting &&
         number <= Tqo_GameSet::kLastSetting && qo_GameSet->On(number);
}

// Kinds count from 1 and the array from 0, so kind 8 reads element 7. Outside 1 to 8, or without
// settings, the answer is 0xFFFF.
uint16_t Tqo_StageCtrl::ChatKindColour(int32_t number) {
  if (qo_GameSet == nullptr || number < 1 || number > 8) return 0xFFFF;
  return qo_GameSet->ChatColors[static_cast<size_t>(number - 1)];
}

void Tqo_StageCtrl::SetChatKindColour(int32_t number, uint16_t colour) {
  if (qo_GameSet == nullptr || number < 1 || number > 8) return;
  qo_GameSet->ChatColors[static_cast<size_t>(number - 1)] = colour;
}

// An empty string means no music is fixed, even if an earlier name is still stored.
std::string Tqo_StageCtrl::FixedMusic() {
  return MusicChoice.ownMusic != 0 ? MusicChoice.name : std::string();
}

void Tqo_StageCtrl::SetMusicChoice(bool chosen, const std::string& name) {
  MusicChoice.ownMusic = chosen ? 1 : 0;
  // Switching the choice off keeps the old name; FixedMusic hides it by testing ownMusic. A chosen
  // name is cut to its first 20 bytes.
  if (chosen) MusicChoice.name = name.substr(0, 20);
}

// Without settings the switch counts as on. The switch queries that follow use the same default,
// so effects and notices show until settings exist to turn them off.
bool Tqo_StageCtrl::NoticeSwitchOn() {
  return qo_GameSet == nullptr || qo_GameSet->NoticeSwitch != 0;
}

bool Tqo_StageCtrl::ArtAnimationSwitchOn() {
  return qo_GameSet == nullptr || qo_GameSet->ArtAnimationSwitch != 0;
}

// --- spirits
bool Tqo_StageCtrl::ZodiacBandSwitchOn() {
  return qo_GameSet == nullptr || qo_GameSet->ZodiacBandSwitch != 0;
}
// --- end spirits

// --- hqscene
bool Tqo_StageCtrl::HqBattleEffectOn() {
  return qo_GameSet == nullptr || qo_GameSet->HqBattleEffectSwitch != 0;
}
// --- end hqscene

bool Tqo_StageCtrl::ShowDamageNumbersOn() {
  return qo_GameSet == nullptr || qo_GameSet->ShowDamageNumbers != 0;
}

bool Tqo_StageCtrl::PictureDigitsOn() {
  return qo_GameSet == nullptr || qo_GameSet->PictureDigits != 0;
}

int32_t Tqo_StageCtrl::ArtSpeedOverride() {
  return TestSettings.testKongFuFsplv;
}

uint32_t Tqo_StageCtrl::FrameRate() {
  return Form1 != nullptr ? Form1->DXTimer1.FrameRate() : 0;
}

int32_t Tqo_StageCtrl::TestArtId() {
  return TestSettings.testKongFuId;
}

// Records count from 1. A record outside the table gives level 0 instead of reading past its end.
uint8_t Tqo_StageCtrl::HeadquartersBuildingLevel(int32_t record) {
  if (record < 1 || record > static_cast<int32_t>(HeadquartersBuildingLevels.size())) return 0;
  return HeadquartersBuildingLevels[static_cast<size_t>(record - 1)];
}

void Tqo_StageCtrl::SetMusicOn(bool on) {
  if (qo_GameSet != nullptr) qo_GameSet->SetMusic(on);
}

void Tqo_StageCtrl::SetSoundOn(bool on) {
  if (qo_GameSet != nullptr) qo_GameSet->SetSound(on);
}

void Tqo_StageCtrl::SetNoticeSwitch(bool on) {
  if (qo_GameSet != nullptr) qo_GameSet->NoticeSwitch = on ? 1 : 0;
}

// --- The kept password change ---------------------------------------------------------------------

TKeptPasswordChange::~TKeptPasswordChange() {
  Wipe();
}

// The old texts are wiped before the new ones are assigned, because an assignment may reallocate
// and release a buffer that still holds them. The arguments are references, so they must not be
// this object's own strings, which the wipe would empty first.
void TKeptPasswordChange::Keep(const std::string& oldPassword, const std::string& newPassword,
                               const std::string& secondCode) {
  Wipe();
  oldPassword_ = oldPassword;
  newPassword_ = newPassword;
  secondCode_ = secondCode;
  held_ = true;
}

void TKeptPasswordChange::Wipe() {
  for (std::string* text : {&oldPassword_, &newPassword_, &secondCode_}) {
    // The bytes are overwritten before clear(), which only resets the length and would leave the
    // passwords in the buffer.
    WipeBytes(*text);
    text->clear();
  }
  held_ = false;
}

void Tqo_StageCtrl::SendPasswordChange(const std::string& oldPassword, const std::string& newPassword,
                                       const std::string& secondCode) {
  // The change is kept before it is sent, and kept even without a sender. The copies stay in
  // memory until the next Keep, a Wipe or the destructor.
  KeptPasswordChange.Keep(oldPassword, newPassword, secondCode);
  if (qo_MsgSender != nullptr) qo_MsgSender->SendChangePassword(oldPassword, newPassword, secondCode);
}
