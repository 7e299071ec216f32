// The do-nothing answers of the hud services interfaces for test doubles: a double derives from its base
// here and overrides what its test needs.
#pragma once

#include "services/hud_services.h"

// Answers calls to the HUD interface with fixed values and keeps no state, so a call made here
// cannot change what a later call returns. Methods without a result discard their arguments, and
// the queries return null, false, zero or an empty value, apart from four integer queries that
// return 1 or -1. A setter and its matching getter are therefore not linked: a test that writes a
// value and reads it back must override both. No order of calls is needed.
class TNullHudServices : public THudServices {
 public:
  Tqo_GrBasic* MessageForm() override { return nullptr; }
  Tqo_GrBasic* TextInputForm() override { return nullptr; }
  Tqo_GrBasic* OKCancelForm() override { return nullptr; }
  bool ConfirmationQuickFlag() override { return false; }
  Tqo_GrBasic* CountdownForm() override { return nullptr; }
  Tqo_GrBasic* CreateBirthPopup(bool /*month*/) override { return nullptr; }
  // The popup argument is not read, so the null that CreateBirthPopup returns can be passed in and
  // still gives 1.
  int32_t BirthPopupNumber(const Tqo_GrBasic* /*popup*/) override { return 1; }
  void CancelOKCancel() override {}
  void PressOKCancelOK() override {}
  void PressCountdownOK() override {}
  int32_t OKCancelTag() override { return 0; }
  // The answer handler is dropped without being called, so code that continues only from the
  // handler stops here. A double that needs the reply must override this and either call the
  // handler or keep it.
  void AskText(const std::string& /*prompt*/, TTextAnswerEvent /*answer*/) override {}
  Tqo_GrBasic* ControlForm() override { return nullptr; }
  bool IsControlButton(const TObject* /*object*/) override { return false; }
  bool IsFixedButton(const TObject* /*object*/) override { return false; }
  Tqo_GrBasic* ChatEditor() override { return nullptr; }
  void SetCtrlHeld(bool /*flag*/) override {}
  // Stays false even after SetCtrlHeld(true), because that call stores nothing.
  bool CtrlHeld() override { return false; }
  void SetWhisperTarget(int32_t /*personId*/) override {}
  void ToggleSysButton(int32_t /*index*/) override {}
  void ToggleCollapse() override {}
  void ToggleShortcuts() override {}
  int32_t ChatPaneStep() override { return 0; }
  // The step is not stored: after SetChatPaneStep(2), ChatPaneStep still returns 0, and
  // NextChatPaneStep does not advance it either.
  void SetChatPaneStep(int32_t /*step*/) override {}
  void NextChatPaneStep() override {}
  Tqo_GrBasic* ShortcutButton(int32_t /*number*/) override { return nullptr; }
  int32_t ShortcutCommand(int32_t /*number*/) override { return 0; }
  Tqo_GrBasic* CommandTag(int32_t /*number*/) override { return nullptr; }
  Tqo_GrBasic* MainButton(int32_t /*number*/) override { return nullptr; }
  void FirstShortcutPage() override {}
  void LastShortcutPage() override {}
  void PrevShortcutPage() override {}
  void NextShortcutPage() override {}
  void LoadShortcutPage() override {}
  void SaveShortcutPage() override {}
  // Returns -1 rather than 0 for every widget, null included, so the result must not be used as an
  // index without a check.
  int32_t ShortcutEntryOf(const TObject* /*widget*/) override { return -1; }
  int32_t SelfMadeArtWeaponClass() override { return 0; }
  void PrevCommandPage() override {}
  void NextCommandPage() override {}
  void ClearHallFlags() override {}
  bool HallFlag(int32_t /*number*/) override { return false; }
  Tqo_GrBasic* NoteForm() override { return nullptr; }
  void DrawNotePane() override {}
  void PostTickerNotice(const std::string& /*text*/, int32_t /*colour*/) override {}
  void AddChatLine(const std::string& /*text*/, uint8_t /*kind*/, int32_t /*value*/,
                   bool /*checkLinks*/) override {}
  void NotifyFriendPresence(int32_t /*playerId*/, int32_t /*mode*/) override {}
  bool IsKnownItemLink(uint16_t /*item*/, uint16_t /*attribute*/, uint8_t /*extra*/) override {
    return false;
  }
  bool NearEmotePending() override { return false; }
  int32_t NearEmoteTargetId() override { return 0; }
  void CompleteNearEmote() override {}
  void ClearScreenChat() override {}
  // Stays 1 whatever mode SetNoteDisplayMode is given; for example, setting 0 still reads back as
  // 1.
  int32_t NoteDisplayMode() override { return 1; }
  void SetNoteDisplayMode(int32_t /*mode*/, bool /*flag*/) override {}
  bool IsTalkerChoiceButton(const TObject* /*object*/) override { return false; }
  void LaunchFirework(uint16_t /*item*/, uint16_t /*slot*/, uint8_t /*value*/) override {}
  void ArmFollowUpAction(int32_t /*which*/) override {}
  void CommandPersonClick(TMouseButton /*button*/, TShiftState /*shift*/) override {}
  bool HasActiveState() override { return false; }
  // The empty braces return a value-initialised timer for any index, so no index is out of range
  // here.
  TPanelStallTimer StallTimer(int32_t /*index*/) override { return {}; }
  std::string StatusText() override { return {}; }
  int32_t CommandPendingSlot() override { return 0; }
  bool OilAccepted() override { return false; }
  void ClearPendingCommand() override {}
  void SetSparMode(int32_t /*mode*/) override {}
  void SparTargetClicked() override {}
  void GiftTargetClicked() override {}
  int32_t PendingCommand() override { return 0; }
  // Not tied to SetSelectedCommandItem: after setting item 5 this still returns 0.
  uint16_t SelectedCommandItem() override { return 0; }
  void SetSelectedCommandItem(uint16_t /*item*/) override {}
  void SetSceneEntryTime(uint32_t /*tick*/) override {}
  void SetSceneName(const std::string& /*text*/) override {}
  std::string SceneName() override { return {}; }
  // One of the non-zero defaults, so code under test that branches on this state takes its path
  // for 1 unless a double overrides it.
  int32_t SecondPanelState() override { return 1; }
  int32_t SecondPanelTop() override { return 0; }
  bool ChatMuted() override { return false; }
  void SetHasMail(bool /*flag*/, bool /*clearStillPicture*/) override {}
  void ShowTextInputCancel(bool /*shown*/) override {}
  void SetTextInputLimit(int32_t /*bytes*/) override {}
  void SetCommandPendingTarget(int32_t /*value*/) override {}
  bool IsCounterModeScene() override { return false; }
  void AskTeamInvite(int32_t /*inviterId*/, const std::string& /*question*/, int32_t /*left*/,
                     int32_t /*top*/) override {}
  void AskChallenge(int32_t /*challengerId*/, const std::string& /*question*/) override {}
  void HideControlPanel() override {}
  // Returns false and leaves the caller's entry untouched, even after SetCurrentGunEntry. The
  // caller must check the result before reading the entry, or it uses whatever the entry held
  // before the call.
  bool CurrentGunEntry(TGunEntry& /*entry*/) override { return false; }
  void SetCurrentGunEntry(const TGunEntry& /*entry*/) override {}
  uint8_t StoredItemGrade() override { return 0; }
  void LoveTargetClicked() override {}
  // The callback is destroyed on return without being run, so neither a yes nor a no is reported
  // and the tag goes nowhere.
  void AskWithTag(int32_t /*tag*/, const std::string& /*question*/,
                  std::function<void(bool, int32_t)> /*answer*/) override {}
  // No timer is started: the seconds are ignored and the callback does not run on expiry, so a
  // test of the timeout path must call it from an override.
  void AskWithCountdown(int32_t /*tag*/, const std::string& /*question*/,
                        std::function<void(bool, int32_t)> /*answer*/, int32_t /*seconds*/) override {}
  int32_t CheckSelfMadeSet(int32_t /*set*/) override { return 0; }
  void SetComboPartnerId(int32_t /*partnerId*/) override {}
  // Already false before ClearComboInviteFlag is called, so a test of the clearing step needs its
  // own flag behind both methods.
  bool ComboInviteFlag() override { return false; }
  void ClearComboInviteFlag() override {}
  void SetSeaEditFlag(bool /*on*/) override {}
  void FocusChatEditor() override {}
};
