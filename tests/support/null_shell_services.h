// The do-nothing answers of the shell services interfaces for test doubles: a double derives from its base
// here and overrides what its test needs.
#pragma once

#include "services/shell_services.h"

// Gives a fixed answer to each call declared here and keeps no state, so a test double that
// derives from it writes just the calls its test looks at. Commands and setters have empty bodies
// and queries answer with constants, so nothing set through one method can be read back through
// another. The answers describe a mostly idle client: no locks, nothing pending and empty lists,
// with several switches on. A double that needs a set value to come back must override both the
// setter and the getter and hold the value in its own field.
class TNullShellServices : public TShellServices {
 public:
  bool InputBlocked() override { return false; }
  // Stays 0 even after `LeaveStage`, so code that waits for the stage to change needs a double
  // that overrides both.
  int32_t Stage() override { return 0; }
  void LeaveStage() override {}
  bool MoveLocked() override { return false; }
  void RecordAutoWork(const TAutoWorkFields& /*fields*/) override {}
  void RecordAutoWorkMaterial(uint16_t /*item*/) override {}
  void ClearPendingAction() override {}
  bool HasCard(int32_t /*bit*/) override { return false; }
  bool IsCardSetClaimed(int32_t /*set*/) override { return false; }
  void SetKeyQuit() override {}
  // Null means there is no record. A double that returns one hands out a raw pointer, so it must
  // keep the record alive for as long as the tested code uses it.
  TSharkRecord* OwnSharkRecord() override { return nullptr; }
  bool CrossServerState() override { return false; }
  void QueueMessage(const std::string& /*message*/) override {}
  std::string SocketAddress() override { return {}; }
  void SendHorseCmd(uint8_t /*command*/) override {}
  void SendCancelPorter() override {}
  void SendHighSkillCmd31() override {}
  void SendMapRequest() override {}
  void SendGmCommand(uint32_t /*targetId*/, uint8_t /*command*/) override {}
  void SendGmItemCommand(uint32_t /*targetId*/, uint8_t /*command*/, uint16_t /*itemValue*/) override {}
  void SendHallTest(int32_t /*sceneNumber*/, int32_t /*seconds*/) override {}
  void SendGameCmd(uint8_t /*subCode*/, const std::string& /*fields*/) override {}
  void SendShipCmd(uint8_t /*subCode*/, const std::string& /*fields*/) override {}
  void SendUtilityCmd(uint8_t /*subCode*/, const std::string& /*text*/) override {}
  void SendActionCmd(uint8_t /*subCode*/, const std::string& /*fields*/) override {}
  void SendMailRowPick(uint8_t /*row*/) override {}
  void SendZoneItemCmd(uint8_t /*subCode*/, int32_t /*value*/, const std::string& /*text*/) override {}
  bool FirstPrivilegeFlag() override { return false; }
  // The answer is -1, not 0, so it stays distinct from a duration of zero; a test that wants zero
  // must override it.
  int32_t TestWorkDuration() override { return -1; }
  bool Option(int32_t /*number*/) override { return false; }
  // This switch and the next three answer true, so tested code takes its switched-on path by
  // default. `SetNoticeSwitch(false)` does not change this answer.
  bool NoticeSwitchOn() override { return true; }
  bool ArtAnimationSwitchOn() override { return true; }
  bool ShowDamageNumbersOn() override { return true; }
  bool PictureDigitsOn() override { return true; }
  int32_t ArtSpeedOverride() override { return 0; }
  int32_t TestArtId() override { return 0; }
  // Zero cannot serve as a divisor: a test of code that divides by the rate must override this.
  uint32_t FrameRate() override { return 0; }
  bool ArtCostReduced() override { return false; }
  bool MoveHalvingItemWorn() override { return false; }
  void KeepFullMoveRange(uint8_t /*range*/) override {}
  uint8_t HeadquartersBuildingLevel(int32_t /*record*/) override { return 0; }
  // Every kind gets the same value with all sixteen bits set, also after `SetChatKindColour`, so a
  // test that tells kinds apart needs its own answers.
  uint16_t ChatKindColour(int32_t /*number*/) override { return 0xFFFF; }
  // After `SetShortcutPage(2)` this still answers 0.
  int32_t ShortcutPage() override { return 0; }
  void SetShortcutPage(int32_t /*page*/) override {}
  bool DropLocked() override { return false; }
  bool InMatch() override { return false; }
  void ReloadSettings() override {}
  void ClearGmMonitorValues() override {}
  void ToggleGmDisplay() override {}
  void QuitGame() override {}
  int32_t OnlineTimeUnits() override { return 0; }
  void SetMusicOn(bool /*on*/) override {}
  void SetSoundOn(bool /*on*/) override {}
  void SetNoticeSwitch(bool /*on*/) override {}
  void LeaveGame() override {}
  void HandleSceneReady() override {}
  // The body comes by non-const reference and is left as it was, so the caller finds its string
  // unchanged afterwards.
  void HandleLocalServerEvent(std::string& /*body*/) override {}
  void RequestSceneChange(uint16_t /*map*/, uint16_t /*x*/, uint16_t /*y*/, uint8_t /*facing*/) override {}
  std::string FixedMusic() override { return {}; }
  // The list has no elements, so a caller that indexes it without checking the size reads out of
  // bounds.
  std::vector<int32_t> LandElementValues() override { return {}; }
  void SetMusicChoice(bool /*chosen*/, const std::string& /*name*/) override {}
  void SetChatKindColour(int32_t /*number*/, uint16_t /*colour*/) override {}
  std::string AccountName() override { return {}; }
  void RequestWalk(int32_t /*x*/, int32_t /*y*/) override {}
  uint32_t LoginCharacterId() override { return 0; }
  // `FriendNames`, `FriendMarks` and `FriendValues` are all empty and so agree in length. A double
  // that fills one should fill the others to the same length if the tested code pairs them by
  // index.
  std::vector<std::string> FriendNames() override { return {}; }
  uint8_t ResourceFilterSwitch(int32_t /*index*/) override { return 0; }
  void SetResourceFilterSwitch(int32_t /*index*/, uint8_t /*value*/) override {}
  void RebuildDiscardList() override {}
  std::vector<std::string> FriendMarks() override { return {}; }
  uint8_t SettingByte(int32_t /*number*/) override { return 0; }
  void SetSettingByte(int32_t /*number*/, uint8_t /*value*/) override {}
  void SendPasswordChange(const std::string& /*oldPassword*/, const std::string& /*newPassword*/,
                          const std::string& /*secondCode*/) override {}
  uint8_t FullScreenPreference() override { return 0; }
  void SetFullScreenPreference(uint8_t /*value*/) override {}
  void SetAutomaticRelogin(uint8_t /*value*/) override {}
  void SetReloginPassword(const std::string& /*password*/) override {}
  void ArmAnswerWatchdog() override {}
  void ClearAnswerWatchdog() override {}
  std::vector<std::string> FriendValues() override { return {}; }
  void AppendFriend(const std::string& /*name*/, const std::string& /*marker*/,
                    const std::string& /*value*/) override {}
  void SetBlockList(const std::vector<std::string>& /*ids*/) override {}
  void AppendBlockedId(const std::string& /*id*/) override {}
  void ReplaceFriendList(const std::vector<std::string>& /*names*/,
                         const std::vector<std::string>& /*markers*/,
                         const std::vector<std::string>& /*values*/) override {}
  void SetWaitingForFight() override {}
  // Stays false between `SetWaitingForFight` and `ClearWaitingForFight`; a test of that sequence
  // must override all three.
  bool WaitingForFight() override { return false; }
  void ClearWaitingForFight() override {}
  int32_t CurrentGuessValue() override { return 0; }
  std::vector<std::string> DeathNoticeList(int32_t /*which*/) override { return {}; }
  std::vector<uint16_t> ChildShopItems() override { return {}; }
  bool AnyEditionFlag() override { return false; }
  void ReturnToOptionSwitches() override {}
  // There is no return value to report a missing entry, so the three outputs are always written;
  // otherwise a caller's uninitialised variables would be read.
  void BattleSeatEntry(int32_t /*entry*/, int32_t& value, int32_t& column, int32_t& row) override {
    value = column = row = 0;
  }
  std::string AnnouncedServerTime() override { return {}; }
  int32_t HolyBeastLevel() override { return 0; }
  bool ToolUsePending() override { return false; }
  bool SpecialServerFlag() override { return false; }
  void RecordPracticeClick(int32_t /*top*/, int32_t /*x*/, int32_t /*y*/) override {}
  void SetPracticeRefillMemory(bool /*on*/) override {}
  bool PracticeRefillMemory() override { return false; }
  void MarkPracticeRefill() override {}
  void ClearPracticeActivity() override {}
  // Unlike `BattleSeatEntry`, this leaves its output untouched, so `record` holds whatever the
  // caller put there and false is the sole sign that nothing was filled in.
  bool HolyBeastOfZone(int32_t /*zone*/, THolyBeastRecord& /*record*/) override { return false; }
  int32_t HeadquartersGuardFigure(int32_t /*zone*/) override { return 0; }
  bool GmDisplayOn() override { return false; }
  int32_t HallFeedingValue() override { return -1; }
  int32_t FeedingPerUnit() override { return 0; }
  bool ZodiacBandSwitchOn() override { return true; }
  bool HqBattleEffectOn() override { return true; }
  bool AutoStoresWorkGain(uint16_t /*item*/) override { return false; }
  // The kind, aboard and item answers agree on no pending work; a double that overrides one should
  // check that the other two still fit.
  uint8_t PendingWorkKind() override { return 0; }
  bool PendingWorkAboard() override { return false; }
  int32_t PendingWorkItem() override { return 0; }
};
