// What the window manager's routes need of the heads-up display: the shared dialogs, the control
// panel, the chat panel, the talker-choice window and the command window.
// Filled by THudWindows (hud/hud_windows.cpp), set by CreateHudWindows at world entry.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "services/events.h"

class TObject;
class Tqo_GrBasic;

// An entry of the command window's item entries: the gun in use with its capacity, remaining bullets and
// free bullets.
struct TGunEntry {
  uint16_t item = 0;
  uint16_t secondValue = 0;
  uint8_t grade = 0;
  uint8_t capacity = 0;
  uint8_t remainingBullets = 0;
  uint8_t freeBullets = 0;
  // The gun's name and its range, as texts of the gun record (the loading window shows them).
  std::string name;
  std::string range;
};

// One of the control panel's two stall timers: its start tick, its total in seconds and its state
// (1: the total is shown unchanged, the timer does not run).
struct TPanelStallTimer {
  uint32_t start = 0;
  int32_t totalSeconds = 0;
  uint8_t state = 0;
};

class THudServices {
 public:
  virtual ~THudServices() = default;
  // The shared dialogs (null while not made): message box, text input, OK/Cancel box, countdown box.
  virtual Tqo_GrBasic* MessageForm() = 0;
  virtual Tqo_GrBasic* TextInputForm() = 0;
  virtual Tqo_GrBasic* OKCancelForm() = 0;
  // The OK/Cancel box's quick flag (it shortens one kind of timed work).
  virtual bool ConfirmationQuickFlag() = 0;
  virtual Tqo_GrBasic* CountdownForm() = 0;
  // The month (1..12) and day pop-ups of the new-character window (Tqo_MonthPop, Tqo_DatePop): made
  // hidden, owned by the caller; null while they cannot be made. The number chosen in one (1 at its
  // creation).
  virtual Tqo_GrBasic* CreateBirthPopup(bool /*month*/) = 0;
  virtual int32_t BirthPopupNumber(const Tqo_GrBasic* /*popup*/) = 0;
  // End a dialog with the cancel answer (the caller's answer method receives it).
  virtual void CancelOKCancel() = 0;
  // Press the OK button of a box.
  virtual void PressOKCancelOK() = 0;
  virtual void PressCountdownOK() = 0;
  virtual int32_t OKCancelTag() = 0;
  // Asks the shared text-input box (Tqo_TextInputForm.AskText); the answer method receives data 0.
  virtual void AskText(const std::string& /*prompt*/, TTextAnswerEvent /*answer*/) = 0;
  // The control panel (Tqo_ControlForm) and its parts.
  virtual Tqo_GrBasic* ControlForm() = 0;
  virtual bool IsControlButton(const TObject* /*object*/) = 0;
  // The one button that stays clickable while practice or the camp selection runs.
  virtual bool IsFixedButton(const TObject* /*object*/) = 0;
  virtual Tqo_GrBasic* ChatEditor() = 0;
  virtual void SetCtrlHeld(bool /*flag*/) = 0;
  virtual bool CtrlHeld() = 0;
  virtual void SetWhisperTarget(int32_t /*personId*/) = 0;
  // Esc: the heads-up display toggled part by part: main button 0..5 (Tqo_SysButton.Toggle), the
  // control panel's collapse button and sixteen short-cut cells, its chat-pane step.
  virtual void ToggleSysButton(int32_t /*index*/) = 0;
  virtual void ToggleCollapse() = 0;
  virtual void ToggleShortcuts() = 0;
  virtual int32_t ChatPaneStep() = 0;
  virtual void SetChatPaneStep(int32_t /*step*/) = 0;
  virtual void NextChatPaneStep() = 0;
  // The control panel's short-cut button 1..8 and its command number; command tag 1..6 and the two
  // extra buttons as 7 and 8; main button 1..5 (the system buttons). Null where absent.
  virtual Tqo_GrBasic* ShortcutButton(int32_t /*number*/) = 0;
  virtual int32_t ShortcutCommand(int32_t /*number*/) = 0;
  virtual Tqo_GrBasic* CommandTag(int32_t /*number*/) = 0;
  virtual Tqo_GrBasic* MainButton(int32_t /*number*/) = 0;
  // Ctrl with the page keys: the item short-cut pages and the command-tag pages.
  virtual void FirstShortcutPage() = 0;
  virtual void LastShortcutPage() = 0;
  virtual void PrevShortcutPage() = 0;
  virtual void NextShortcutPage() = 0;
  // Tqo_ControlForm.LoadShortcutPage and SaveShortcutPage: the current page of the per-character
  // settings copied into the own character's quick bar, and the quick bar copied back into it.
  virtual void LoadShortcutPage() = 0;
  virtual void SaveShortcutPage() = 0;
  // The short-cut entry (0..7) of a short-cut bar cell; -1 for any other widget or none.
  virtual int32_t ShortcutEntryOf(const TObject* /*widget*/) = 0;
  // The command window's weapon class of the self-made martial art in use (item id / 1000); while it is
  // 18 the weapon may be taken off in a self-made-art battle.
  virtual int32_t SelfMadeArtWeaponClass() = 0;
  virtual void PrevCommandPage() = 0;
  virtual void NextCommandPage() = 0;
  // The control panel's 22 hall flags (numbered 1..22): every scene-map load clears them.
  virtual void ClearHallFlags() = 0;
  // Whether hall flag `number` (1..22) is set; numbers outside read as clear.
  virtual bool HallFlag(int32_t /*number*/) = 0;
  // The chat panel (Tqo_NoteForm): the window, its note pane and the ticker.
  virtual Tqo_GrBasic* NoteForm() = 0;
  virtual void DrawNotePane() = 0;
  virtual void PostTickerNotice(const std::string& /*text*/, int32_t /*colour*/) = 0;
  // Tqo_NoteForm.AddChatLine: a line of the chat log (kind, value, links checked).
  virtual void AddChatLine(const std::string& /*text*/, uint8_t /*kind*/, int32_t /*value*/,
                           bool /*checkLinks*/) = 0;
  // Tqo_NoteForm.NotifyFriendPresence: a friend came online (mode 1) or went offline (other modes).
  virtual void NotifyFriendPresence(int32_t /*playerId*/, int32_t /*mode*/) = 0;
  // Tqo_NoteForm.IsKnownItemLink: the 5-byte link equals one of the chat panel's item entries.
  virtual bool IsKnownItemLink(uint16_t /*item*/, uint16_t /*attribute*/, uint8_t /*extra*/) = 0;
  // The command panel's close-range emote that waits for its target to come near (not yet done), and
  // its performance (Tqo_CommandForm.CompleteNearEmote).
  virtual bool NearEmotePending() = 0;
  // The person that close-range emote is for.
  virtual int32_t NearEmoteTargetId() = 0;
  virtual void CompleteNearEmote() = 0;
  virtual void ClearScreenChat() = 0;
  // The chat panel's display mode (1..3, cycled by Alt+Space) and the panel flag that goes with it.
  virtual int32_t NoteDisplayMode() = 0;
  virtual void SetNoteDisplayMode(int32_t /*mode*/, bool /*flag*/) = 0;
  // The talker-choice window (Tqo_SelectTalkerForm).
  virtual bool IsTalkerChoiceButton(const TObject* /*object*/) = 0;
  // The command window: the firework launch, the follow-up actions that pointer kinds 61 (first)
  // and 101 (second) arm, and the pending command's clearing.
  virtual void LaunchFirework(uint16_t /*item*/, uint16_t /*slot*/, uint8_t /*value*/) = 0;
  virtual void ArmFollowUpAction(int32_t /*which*/) = 0;
  // The command window's person-click action: what a click on a person does once the marriage choice
  // armed it (the pointer calls it with the click's button and shift).
  virtual void CommandPersonClick(TMouseButton /*button*/, TShiftState /*shift*/) = 0;
  // The control panel's active states (any status value set) and their text; the bag-3 slot the command
  // window remembered for the book questions.
  virtual bool HasActiveState() = 0;
  // Stall timer 0 or 1 of the control panel; a zero timer outside them or while there is no panel.
  virtual TPanelStallTimer StallTimer(int32_t /*index*/) = 0;
  virtual std::string StatusText() = 0;
  virtual int32_t CommandPendingSlot() = 0;
  // The shared OK/Cancel box's oil-accepted flag.
  virtual bool OilAccepted() = 0;
  virtual void ClearPendingCommand() = 0;
  // The command window's spar mode, and its SparTargetClicked (the person under the pointer picked as
  // the sparring partner), which the spar choice arms on the pointer.
  virtual void SetSparMode(int32_t /*mode*/) = 0;
  virtual void SparTargetClicked() = 0;
  // The command window's GiftTargetClicked (the person under the pointer offered the carried gift item),
  // which a bag cell's unnamed summoning item arms on the pointer.
  virtual void GiftTargetClicked() = 0;
  // The command window's pending command number.
  virtual int32_t PendingCommand() = 0;
  // The command window's selected item.
  virtual uint16_t SelectedCommandItem() = 0;
  virtual void SetSelectedCommandItem(uint16_t /*item*/) = 0;
  // The control panel's entry time of scene 2496 (0 elsewhere).
  virtual void SetSceneEntryTime(uint32_t /*tick*/) = 0;
  // The control panel's scene-name line.
  virtual void SetSceneName(const std::string& /*text*/) = 0;
  virtual std::string SceneName() = 0;
  // --- The mail button (Tqo_BirdButton) and what it reads of its neighbours.
  // The second message panel's state and screen top: the pigeon stands at a fixed place in states 1 and
  // 2, above the panel in state 0 and is not drawn in any other state.
  virtual int32_t SecondPanelState() = 0;
  virtual int32_t SecondPanelTop() = 0;
  // The chat input's two flags: true when chat or public chat is not allowed.
  virtual bool ChatMuted() = 0;
  // Tqo_BirdButton.SetHasMail; `clearStillPicture` also clears its still-picture flag.
  virtual void SetHasMail(bool /*flag*/, bool /*clearStillPicture*/) = 0;
  // --- stage answers: the shared text input's cancel button and editor limit (bytes), and the command
  // window's pending target value.
  virtual void ShowTextInputCancel(bool /*shown*/) = 0;
  virtual void SetTextInputLimit(int32_t /*bytes*/) = 0;
  virtual void SetCommandPendingTarget(int32_t /*value*/) = 0;
  // --- end stage answers
  // --- Hunters: Tqo_ControlForm.IsCounterModeScene (hunters take the counter figures there).
  virtual bool IsCounterModeScene() = 0;
  // --- Team invitations and duel challenges: the shared OK/Cancel box asks the question with the
  // person's id as its tag; the answer goes to the command window (Tqo_CommandForm.AnswerTeamInvite at
  // the given place, Tqo_CommandForm.AnswerChallenge).
  virtual void AskTeamInvite(int32_t /*inviterId*/, const std::string& /*question*/, int32_t /*left*/,
                             int32_t /*top*/) = 0;
  virtual void AskChallenge(int32_t /*challengerId*/, const std::string& /*question*/) = 0;
  // --- school family and boat questions
  // (The questions ask through AskWithTag and AskWithCountdown below.)
  // The control panel hidden while the own character steers a ship.
  virtual void HideControlPanel() = 0;
  // --- end school family and boat questions
  // --- Love and utility replies: the command window's current item entry (false while none is
  // current) and its stored grade byte, and the love cursor's click action
  // (Tqo_CommandForm.LoveTargetClicked: a click on the own spouse starts the love request).
  virtual bool CurrentGunEntry(TGunEntry& /*entry*/) = 0;
  virtual void SetCurrentGunEntry(const TGunEntry& /*entry*/) = 0;
  virtual uint8_t StoredItemGrade() = 0;
  virtual void LoveTargetClicked() = 0;
  // --- Self-made arts and partner invitations: the shared OK/Cancel box (Tqo_OKCancelForm.AskWithTag)
  // and the countdown box (TDox_OKCancelForm.AskWithCountdown) ask with an integer tag; the answer
  // receives (ok, tag). Tqo_CommandForm.CheckSelfMadeSet: 0 when set 1..3 passes, else the first failing
  // requirement 1..6. The command window's combined-art partner id, its invite flag and its sea-edit
  // flag. The chat editor takes the focus while the control panel is visible.
  virtual void AskWithTag(int32_t /*tag*/, const std::string& /*question*/,
                          std::function<void(bool, int32_t)> /*answer*/) = 0;
  virtual void AskWithCountdown(int32_t /*tag*/, const std::string& /*question*/,
                                std::function<void(bool, int32_t)> /*answer*/, int32_t /*seconds*/) = 0;
  virtual int32_t CheckSelfMadeSet(int32_t /*set*/) = 0;
  virtual void SetComboPartnerId(int32_t /*partnerId*/) = 0;
  virtual bool ComboInviteFlag() = 0;
  virtual void ClearComboInviteFlag() = 0;
  virtual void SetSeaEditFlag(bool /*on*/) = 0;
  virtual void FocusChatEditor() = 0;
};

// Set once the heads-up display's objects are made; null before.
extern THudServices* HudServices;
