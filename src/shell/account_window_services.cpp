// The stage controller's answers to the HUD's account windows: friend names and setting bytes of the
// per-character settings, the display-mode preference, the login memory's automatic re-login and the
// login stage's answer watchdog.
#include <string>
#include <vector>

#include "common/timers.h"
#include "link/message_packer.h"
#include "shell/game_set.h"
#include "shell/main_window.h"
#include "shell/stage_ctrl.h"

namespace {

// The login memory keeps a password of at most 16 bytes.
constexpr size_t kReloginPasswordBytes = 16;

bool IsSettingNumber(int32_t number) {
  return number >= Tqo_GameSet::kFirstSetting && number <= Tqo_GameSet::kLastSetting;
}

}  // namespace

std::vector<std::string> Tqo_StageCtrl::FriendNames() {
  return qo_GameSet != nullptr ? qo_GameSet->FriendNames : std::vector<std::string>{};
}

// The resource filter's switches run through the first block and on into the second.
uint8_t Tqo_StageCtrl::ResourceFilterSwitch(int32_t index) {
  if (qo_GameSet == nullptr || index < 0) return 0;
  const size_t i = static_cast<size_t>(index);
  const size_t first = qo_GameSet->ProductSwitchesA.size();
  if (i < first) return qo_GameSet->ProductSwitchesA[i];
  return i - first < qo_GameSet->ProductSwitchesB.size() ? qo_GameSet->ProductSwitchesB[i - first] : 0;
}

void Tqo_StageCtrl::SetResourceFilterSwitch(int32_t index, uint8_t value) {
  if (qo_GameSet == nullptr || index < 0) return;
  const size_t i = static_cast<size_t>(index);
  const size_t first = qo_GameSet->ProductSwitchesA.size();
  if (i < first) {
    qo_GameSet->ProductSwitchesA[i] = value;
  } else if (i - first < qo_GameSet->ProductSwitchesB.size()) {
    qo_GameSet->ProductSwitchesB[i - first] = value;
  }
}

void Tqo_StageCtrl::RebuildDiscardList() {
  if (qo_GameSet != nullptr) qo_GameSet->BuildDiscardList();
}

std::vector<std::string> Tqo_StageCtrl::FriendMarks() {
  return qo_GameSet != nullptr ? qo_GameSet->FriendTags : std::vector<std::string>{};
}

std::vector<std::string> Tqo_StageCtrl::FriendValues() {
  return qo_GameSet != nullptr ? qo_GameSet->FriendValues : std::vector<std::string>{};
}

void Tqo_StageCtrl::AppendFriend(const std::string& name, const std::string& marker,
                                 const std::string& value) {
  if (qo_GameSet == nullptr) return;
  qo_GameSet->FriendNames.push_back(name);
  qo_GameSet->FriendTags.push_back(marker);
  qo_GameSet->FriendValues.push_back(value);
}

void Tqo_StageCtrl::SetBlockList(const std::vector<std::string>& ids) {
  if (qo_GameSet != nullptr) qo_GameSet->BlockList = ids;
}

uint8_t Tqo_StageCtrl::SettingByte(int32_t number) {
  return qo_GameSet != nullptr && IsSettingNumber(number) ? qo_GameSet->Setting(number) : 0;
}

void Tqo_StageCtrl::SetSettingByte(int32_t number, uint8_t value) {
  if (qo_GameSet != nullptr && IsSettingNumber(number)) qo_GameSet->Setting(number) = value;
}

uint8_t Tqo_StageCtrl::FullScreenPreference() {
  return Form1 != nullptr && Form1->FullScreen ? 1 : 0;
}

void Tqo_StageCtrl::SetFullScreenPreference(uint8_t value) {
  // Written with the display preferences at shut-down; the display itself changes at the next start.
  if (Form1 != nullptr) Form1->FullScreen = value != 0;
}

void Tqo_StageCtrl::SetAutomaticRelogin(uint8_t value) {
  LoginMemory.automaticRelogin = value;
}

void Tqo_StageCtrl::SetReloginPassword(const std::string& password) {
  WipeBytes(LoginMemory.password);
  LoginMemory.password = ScramblePassword(password.substr(0, kReloginPasswordBytes));
}

void Tqo_StageCtrl::ArmAnswerWatchdog() {
  Connecting = true;
  ConnectStart = FrameTick;
}

void Tqo_StageCtrl::ClearAnswerWatchdog() {
  Connecting = false;
}
