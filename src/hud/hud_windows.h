// The heads-up display's windows of the world stage and its answers to the toolkit (THudServices):
// the chat panel with its ticker and the shared dialogs.
#pragma once

#include <cstdint>
#include <string>

#include "services/hud_services.h"

class Tqo_NoteForm;
class Tqo_NoteForm2;

class THudWindows : public THudServices {
 public:
  bool HasActiveState() override;
  TPanelStallTimer StallTimer(int32_t index) override;
  std::string StatusText() override;
  int32_t CommandPendingSlot() override;
  bool OilAccepted() override;
  Tqo_GrBasic* MessageForm() override;
  Tqo_GrBasic* TextInputForm() override;
  Tqo_GrBasic* OKCancelForm() override;
  Tqo_GrBasic* CountdownForm() override;
  void CancelOKCancel() override;
  void PressOKCancelOK() override;
  void PressCountdownOK() override;
  int32_t OKCancelTag() override;
  // The shared text input's AskText; the answer receives data 0.
  void AskText(const std::string& prompt, TTextAnswerEvent answer) override;
  Tqo_GrBasic* NoteForm() override;
  // The ticker over every window, unless the chat panel draws it on its background.
  void DrawNotePane() override;
  // A colour index outside 0..5 shows as colour 0.
  void PostTickerNotice(const std::string& text, int32_t colour) override;
  // The command menu's close-range emote: pending, its target, played (Tqo_CommandForm.PlayPendingEmote).
  bool NearEmotePending() override;
  int32_t NearEmoteTargetId() override;
  void CompleteNearEmote() override;
  bool IsCounterModeScene() override;
  void AddChatLine(const std::string& text, uint8_t kind, int32_t value, bool checkLinks) override;
  void ClearScreenChat() override;
  // Tqo_NoteForm.FriendOnlineNotice of the chat panel.
  void NotifyFriendPresence(int32_t playerId, int32_t mode) override;
  // The birthday pickers of the new-character window (Tqo_MonthPop, Tqo_DatePop) and their numbers.
  Tqo_GrBasic* CreateBirthPopup(bool month) override;
  int32_t BirthPopupNumber(const Tqo_GrBasic* popup) override;
  // The control panel's pigeon, when it is there.
  void SetHasMail(bool flag, bool clearStillPicture) override;
  int32_t NoteDisplayMode() override;
  void SetNoteDisplayMode(int32_t mode, bool flag) override;
  // The control panel and its chat line.
  Tqo_GrBasic* ControlForm() override;
  // One of the control panel's own buttons (switches, page buttons, channel buttons).
  bool IsControlButton(const TObject* object) override;
  Tqo_GrBasic* ChatEditor() override;
  void SetCtrlHeld(bool flag) override;
  bool CtrlHeld() override;
  void SetWhisperTarget(int32_t personId) override;
  // The partner-name window's OK, Cancel and list buttons (they take clicks while the pointer targets).
  bool IsTalkerChoiceButton(const TObject* object) override;
  void SetSceneName(const std::string& text) override;
  std::string SceneName() override;
  // The fold switches (Esc folds the whole display): gauges, short-cut bar, second-panel state.
  void ToggleCollapse() override;
  void ToggleShortcuts() override;
  int32_t ChatPaneStep() override;
  void SetChatPaneStep(int32_t step) override;
  void NextChatPaneStep() override;
  // The page keys.
  void FirstShortcutPage() override;
  void LastShortcutPage() override;
  void PrevShortcutPage() override;
  void NextShortcutPage() override;
  void PrevCommandPage() override;
  void NextCommandPage() override;
  // What the pigeon reads: the second message panel's state (1 without a panel) and top, and the two
  // chat flags.
  int32_t SecondPanelState() override;
  int32_t SecondPanelTop() override;
  bool ChatMuted() override;
  // --- Command tags and short-cut pages: F1..F8 press tag 1..8 (its stored, untranslated number
  // decides the key's exception); the quick bar copied to and from the current short-cut page.
  Tqo_GrBasic* ShortcutButton(int32_t number) override;
  int32_t ShortcutCommand(int32_t number) override;
  void LoadShortcutPage() override;
  void SaveShortcutPage() override;
  int32_t ShortcutEntryOf(const TObject* widget) override;
  // The command menu's spar mode and the spar target click, for the player menu and the spar choice.
  void SetSparMode(int32_t mode) override;
  void SparTargetClicked() override;
  void GiftTargetClicked() override;
  // Team invitations and duel challenges through the shared OK/Cancel box.
  void AskTeamInvite(int32_t inviterId, const std::string& question, int32_t left, int32_t top) override;
  void AskChallenge(int32_t challengerId, const std::string& question) override;
  // The control panel hidden while a ship is steered.
  void HideControlPanel() override;
  // Questions with an integer tag through the shared OK/Cancel box and the countdown box.
  void AskWithTag(int32_t tag, const std::string& question,
                  std::function<void(bool, int32_t)> answer) override;
  void AskWithCountdown(int32_t tag, const std::string& question, std::function<void(bool, int32_t)> answer,
                        int32_t seconds) override;
  // The six main buttons: Esc and Alt+J slide each one; Ctrl+1..5 press button 1..5.
  void ToggleSysButton(int32_t index) override;
  Tqo_GrBasic* MainButton(int32_t number) override;
  // The self-made art requirements of set 1..3 met by the own character (CheckSelfMadeSet below).
  int32_t CheckSelfMadeSet(int32_t set) override;
  // --- self-made arts: the command window's creation state (nothing before the window exists): the
  // pending target of an invitation is the combined kind, then the partner id and the invite flag.
  void SetCommandPendingTarget(int32_t value) override;
  void SetComboPartnerId(int32_t partnerId) override;
  bool ComboInviteFlag() override;
  void ClearComboInviteFlag() override;
  // --- end self-made arts
  // --- sea: the command window's sea-zone contest flag (182/20).
  void SetSeaEditFlag(bool on) override;
  // --- end sea
  // The command window's selected item: the book a practice with books repeats (its pending item).
  uint16_t SelectedCommandItem() override;
  void SetSelectedCommandItem(uint16_t item) override;

 public:
  // --- The command window's targeted clicks: the firework launch (Tqo_CommandForm.LaunchFirework), the
  // follow-up actions the pointer re-arms at kinds 61 (1: the love click) and 101 (2: the gift click),
  // the marriage choice's person click (a proposal) and the love cursor's click (AffectionTargetClicked).
  void LaunchFirework(uint16_t item, uint16_t slot, uint8_t value) override;
  void ArmFollowUpAction(int32_t which) override;
  void CommandPersonClick(TMouseButton button, TShiftState shift) override;
  void LoveTargetClicked() override;
  // The command window's pending command number, and its clearing.
  int32_t PendingCommand() override;
  void ClearPendingCommand() override;
  // The weapon class of the self-made art the command window holds (0 while none).
  int32_t SelfMadeArtWeaponClass() override;
  // The command window's gun in use (false while none is chosen).
  bool CurrentGunEntry(TGunEntry& entry) override;
  void SetCurrentGunEntry(const TGunEntry& entry) override;
  // Command tag 1..6 and the two extra buttons as 7 and 8: the control panel's eight tags.
  Tqo_GrBasic* CommandTag(int32_t number) override;
  // The control panel's hall flags cleared, its entry time of scene 2496, and its chat editor focused.
  void ClearHallFlags() override;
  void SetSceneEntryTime(uint32_t tick) override;
  void FocusChatEditor() override;
  // The shared text input's cancel button and its editor's byte limit.
  void ShowTextInputCancel(bool shown) override;
  void SetTextInputLimit(int32_t bytes) override;
  // Tqo_NoteForm.IsKnownItemLink with the link's five bytes.
  bool IsKnownItemLink(uint16_t item, uint16_t attribute, uint8_t extra) override;

 public:
  // The THudServices members whose answers the game leaves open, each with its reason:
  // Nothing sets the OK/Cancel box's quick flag, so it always reads clear.
  bool ConfirmationQuickFlag() override { return false; }
  // Which panel button stays clickable during practice is not known, so none is exempt.
  bool IsFixedButton(const TObject* /*object*/) override { return false; }
  // No message sets a hall flag, so every one reads clear.
  bool HallFlag(int32_t /*number*/) override { return false; }
  // Nothing stores the command window's grade byte, so it reads 0.
  uint8_t StoredItemGrade() override { return 0; }
};

// The self-made art requirements of set (art level) 1..3: 0 when the character meets every minimum of
// the set's row, else the column 1..6 of the first it misses (battle experience, basic inner force,
// fame, jianghu experience, insight, learning points); a set outside 1..3 is missed on column 1.
class Tqo_Role;
int32_t CheckSelfMadeSet(const Tqo_Role& role, int32_t set);

// Where the chat panel's log and ticker are written as text when the world's windows are freed, for
// runs without a player (the program's --save-chat switch); empty: nowhere. One line per display line,
// "line <kind> <value> <text>", each filled link slot after it as "  link <x> <4 link bytes in hex>
// <uses> <text>", then "ticker <colour> <text>" per waiting notice, then the second message panel's
// lines; texts as they are (GB).
extern std::string SaveChatFile;
// That text of a chat panel.
std::string ChatPanelText(const Tqo_NoteForm& panel);
// The second message panel's lines, "panel <kind> <value> <text>" each, written after the chat panel's.
std::string SecondPanelText(const Tqo_NoteForm2& panel);
// Writes the chat panel into SaveChatFile (when both exist); the world's windows call it when they are
// freed and the program at the end of its loop, whichever comes first and while the panel is there.
void SaveChatPanel();

// The feature windows the world's HUD makes among its own: the character windows, which the main buttons
// reach through the item services. They are made after the chat windows and before the item tooltip and
// the inventory (so that those draw over them), and freed in the same place. The composition root fills
// both (shell/world_windows.cpp); while they are empty the HUD is made without them.
struct THudFeatureWindows {
  void (*create)() = nullptr;
  void (*free)() = nullptr;
};
extern THudFeatureWindows HudFeatureWindows;

// Makes the HUD's windows of the world stage (the chat panel, then the control panel, each registered
// with the window manager and shown; chat channel 2 chosen) and points HudServices at the HUD; a second
// call makes nothing. The composition root (shell/world_windows.h) adds the live worlds and features.
void CreateHudWindows();
// Frees them; HudServices is emptied when it points at the HUD. At shut-down the toolkit may free the
// registered panel first (FreeStandardWindows): its global is then already empty.
void FreeHudWindows();
// Lets the stage controller make and free the HUD with the world stage and ask through the shared text
// and OK/Cancel boxes, and the link's builders add their chat lines (AddChatLineHook). The running
// client calls it through InstallWorldWindows (shell/), which makes and frees the feature parts too.
void InstallHudWindows();
