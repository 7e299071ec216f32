// Tqo_StageCtrl, the single controller of the client's run: the five stages from the start picture to
// the end, the link and its events, the per-tick pump that dispatches received messages (through the
// handlers' hook) and drives the send side, the stage drawing, the small senders that windows call, and
// the state the server message handlers (handlers/) read and change.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "actors/own/own_role_hooks.h"
#include "common/short_string.h"
#include "platform/client_socket.h"
#include "services/actor_services.h"
#include "services/growth_services.h"
#include "services/shark_record.h"
#include "shell/contest_tables.h"
#include "shell/server_flags.h"
#include "shell/stage_control.h"
#include "shell/stage_handler_hooks.h"

class Tqo_Commute;
class Tqo_DragButton;
class Tqo_MsgSender;
class Tqo_PlainPic;
class TLoginStageWindows;

// What the login memory keeps for an automatic re-login. Nothing in the client fills the account; the
// password is held scrambled and only in memory.
struct TLoginMemory {
  std::string account;        // up to 16 characters
  std::string password;       // up to 16 characters, ScramblePassword applied
  std::string serverAddress;  // up to 15 characters
  int32_t attempts = 0;
  uint8_t automaticRelogin = 0;
  // Empties every field; the texts are overwritten before they are released.
  void Clear();
};

// The remembered password's scramble: every byte XOR kPasswordScramble, both ways.
constexpr uint8_t kPasswordScramble = 0x5A;
std::string ScramblePassword(std::string text);

// The three markers of an accepted login reply, agreed with the server: a new account whose passwords
// must be set first, an account that is ready, and one that must give its second password.
inline constexpr char kLoginMarkerNewAccount[] = "~login~markA";
inline constexpr char kLoginMarkerReady[] = "~login~markB";
inline constexpr char kLoginMarkerSecondPassword[] = "~login~markC";

// The own character's interrupted action, recorded when the link breaks or the game is quit and resumed
// by the scene-ready step after the reconnection. Kept in memory only.
struct TPendingAction {
  // 0 none; 1 martial-art practice; 2..5 work in a resource area; 6 advanced-skill work; 7 gold stove;
  // 8 restoring items.
  uint8_t kind = 0;
  // 1, 2 automatic advanced work in mode 1 or 2; 4 a gold-stove request; 8 the owl out; 16 the page boy.
  uint8_t optionBits = 0;
  uint8_t actionByte = 0;
  uint8_t practiceFlag = 0;
  uint16_t cursorIndex = 0;
  int32_t drillListOffset = 0;
  int32_t drillClickX = 0;
  int32_t drillClickY = 0;
  TAutoWorkFields roleFields;  // its tool is the record's tool item
  int32_t itemValue = 0;
  int32_t slotValue = 0;
  uint8_t cursorSuppress = 0;
  std::array<THighSkillTool, 3> tools{};
  uint8_t owlByte = 0;
};

// One entry of a quick-bar page: the own character's quick-bar entry (item id, second value, uses byte and
// its bag-slot link), so that the saved pages and the record share one layout.
using TShortcutEntry = QuickBarEntry;

// The texts of a password change (message 20) that the server may ask for once more (message 22 with
// result 2). Held in memory only, never written anywhere; every text is overwritten before it is
// released: when the answer has used them, when the login texts are scrubbed and at destruction.
class TKeptPasswordChange {
 public:
  TKeptPasswordChange() = default;
  ~TKeptPasswordChange();
  TKeptPasswordChange(const TKeptPasswordChange&) = delete;
  TKeptPasswordChange& operator=(const TKeptPasswordChange&) = delete;

  void Keep(const std::string& oldPassword, const std::string& newPassword, const std::string& secondCode);
  void Wipe();
  bool Held() const { return held_; }
  const std::string& OldPassword() const { return oldPassword_; }
  const std::string& NewPassword() const { return newPassword_; }
  const std::string& SecondCode() const { return secondCode_; }

 private:
  std::string oldPassword_;
  std::string newPassword_;
  std::string secondCode_;
  bool held_ = false;
};

class Tqo_StageCtrl : public TStageController, public TStageShellServices {
 public:
  enum : uint8_t { kStartStage = 0, kLoginStage = 1, kRoleStage = 2, kWorldStage = 3, kQuitStage = 4 };
  static constexpr uint32_t kConnectTimeoutMs = 50000;
  static constexpr uint32_t kWalkIntervalMs = 600;
  static constexpr uint32_t kFirstReminderMs = 3000000;
  static constexpr uint32_t kReminderIntervalMs = 3600000;
  static constexpr uint32_t kOnlineUnitMs = 5000;
  static constexpr uint32_t kLinkErrorLimit = 50;
  // From this many attempts of the login memory on, a connect time-out is told instead of ending silently.
  static constexpr int32_t kConnectFailureAttempts = 20;
  // A tick's share of message handling, by the frame clock: a pump dispatches received messages in
  // order until this much time has gone (one message at the least), and the rest wait in order for the
  // next tick, so that a flood of messages, cheap or dear, cannot stretch a frame.
  static constexpr uint32_t kDispatchBudgetMs = 8;

  // Binds the input pointers to the window manager, makes the link, clears the flags and the login
  // memory, and enters stage 0.
  Tqo_StageCtrl();
  // Frees the link and the stage picture.
  ~Tqo_StageCtrl() override;
  Tqo_StageCtrl(const Tqo_StageCtrl&) = delete;
  Tqo_StageCtrl& operator=(const Tqo_StageCtrl&) = delete;

  // --- TStageController: what the main window calls.
  void Pump() override;
  void DrawStage() override;
  bool FrameCoversSurface() const override;
  int32_t Stage() const override { return CurrentStage; }
  void Connect(const std::string& account, const std::string& password) override;
  void SurfacesMade() override;
  void SurfacesReleased() override;

  // --- Stages.
  void EnterNextStage();
  // The only way to change stage: the current stage's exit work, then the next stage's entry.
  void LeaveStage() override;
  void ReloadStagePicture();
  void CreateItemPictureStore();

  // --- Link.
  void Relogin(const std::string& account, const std::string& password);
  void OnLinkConnected(TClientSocket& socket);
  void OnLinkClosed(TClientSocket& socket);
  void OnLinkError(TClientSocket& socket, TErrorEvent event, int32_t& errorCode);
  // The end of every failure path: the link closes, the login memory is kept only for an automatic
  // re-login, the main window closes.
  void QuitGame() override;
  // The player closes the game (Alt+F4, the window's close request, the end signal): in the world the
  // leave message goes first, as by the system menu's quit; then the link and the main window close,
  // and the login memory is not kept for an automatic re-login.
  void CloseByPlayer() override;
  // A connect attempt that failed: the box "connecting fail" once, whose closing quits the game.
  void TellConnectFailure();
  // The run ends on a failed link: the error log names the server's address and port and why (once a
  // run), and the program's exit code becomes kConnectionFailedExitCode.
  void NoteLinkFailure(const std::string& why);
  void AbandonConnect();
  void CancelLoginAndClose();
  // Overwrites the account, password and new password with fixed texts.
  void ScrubLoginTexts();
  void SetNewPassword(const std::string& text);
  void SetNewSecondPassword(const std::string& text);

  // --- Pump steps.
  void CountOnlineTime();
  void PostPlayTimeReminder();
  // Routes one received message to its handler through StageHandlerHooks (filled by handlers/).
  void Dispatch(uint8_t type, std::string body);

  // --- Senders for windows.
  void SendWorldChat(const std::string& line);
  void SendImmortalChat(const std::string& line);
  void SendSectChat(const std::string& line);
  void SendOrgChat(const std::string& line);
  void SendPartyChat(const std::string& line);
  void SendChannel11Chat(const std::string& line);
  void SendChannel13Chat(const std::string& line);
  void SendServiceChat(const std::string& line);
  void SendPrivateChat(uint32_t personId, const std::string& line);
  // Message 4 to the listed persons: more than 255 ids raise ERangeError and nothing is sent.
  void SendNearbyChat(const std::vector<uint32_t>& personIds, const std::string& line);
  void SendIdList(const std::vector<uint32_t>& personIds);
  // Message 5; the server is taken as gone, the link and the main window close.
  void SendLeaveGame();
  void SendNickname(const std::string& text);
  void SendPlacePosition(uint16_t x, uint16_t y, uint8_t facing);
  void RequestSceneChange(uint16_t mapNumber, uint16_t x, uint16_t y, uint8_t facing) override;
  // Message 6 through the walk throttle: at most one walk message per 600 ms.
  void RequestWalk(int32_t x, int32_t y) override;
  void CancelPendingWalk();
  // The pump's half of the throttle: a pending walk goes once more than 600 ms passed.
  void SendPendingWalk();
  void RequestRoleName(const std::string& name);
  // The version report (24), then the role choice (25).
  void SelectRole(uint8_t number, const std::string& name);
  // The shared text input asks for the referring player's id; the answer goes to OnReferrerIdEntered.
  void AskReferrerId();
  void OnReferrerIdEntered(bool ok, const std::string& text);
  void AnswerFeeConversion(bool ok);
  void EndRide();
  void LeaveCarriage();

  // --- TShellServices: what the window manager's routes ask.
  bool InputBlocked() override { return InputBlockedFlag; }
  int32_t Stage() override { return CurrentStage; }
  bool MoveLocked() override { return false; }
  bool CrossServerState() override;
  void QueueMessage(const std::string& message) override;
  void SendHorseCmd(uint8_t command) override;
  void SendCancelPorter() override;
  void SendHighSkillCmd31() override;
  void SendMapRequest() override;
  // Message 115 with the game master's window text, and its item form.
  void SendGmCommand(uint32_t targetId, uint8_t command) override;
  void SendGmItemCommand(uint32_t targetId, uint8_t command, uint16_t itemValue) override;
  void SendHallTest(int32_t sceneNumber, int32_t seconds) override;
  void SendGameCmd(uint8_t subCode, const std::string& fields) override;
  void SendShipCmd(uint8_t subCode, const std::string& fields) override;
  void SendUtilityCmd(uint8_t subCode, const std::string& text) override;
  void SendActionCmd(uint8_t subCode, const std::string& fields) override;
  void SendMailRowPick(uint8_t row) override;
  void SendZoneItemCmd(uint8_t subCode, int32_t value, const std::string& text) override;
  bool Option(int32_t number) override;
  uint16_t ChatKindColour(int32_t number) override;
  void SetChatKindColour(int32_t number, uint16_t colour) override;
  // The player's own piece of music while one is chosen (the scene controller plays it at every scene
  // change), else empty.
  std::string FixedMusic() override;
  std::vector<int32_t> LandElementValues() override { return PlotElementValues; }
  void SetMusicChoice(bool chosen, const std::string& name) override;
  bool NoticeSwitchOn() override;
  bool ArtAnimationSwitchOn() override;
  bool ShowDamageNumbersOn() override;
  bool PictureDigitsOn() override;
  int32_t ArtSpeedOverride() override;
  int32_t TestArtId() override;
  uint32_t FrameRate() override;
  bool ArtCostReduced() override { return ContestTables.CheapArtOn(); }
  bool MoveHalvingItemWorn() override { return MoveHalvingItemHeld; }
  void KeepFullMoveRange(uint8_t range) override { SavedMoveRange = range; }
  uint8_t HeadquartersBuildingLevel(int32_t record) override;
  // The system menu's switches and the player's own leave (SendLeaveGame).
  int32_t OnlineTimeUnits() override { return OnlineTimeValue; }
  void SetMusicOn(bool on) override;
  void SetSoundOn(bool on) override;
  void SetNoticeSwitch(bool on) override;
  void LeaveGame() override { SendLeaveGame(); }
  // The item short-cut page shown (1..50); the command-tag page is the settings' current row.
  int32_t ShortcutPage() override { return CurrentShortcutPage; }
  void SetShortcutPage(int32_t page) override { CurrentShortcutPage = page; }
  // Alt+F4 sets KeyQuit; F12 of the game master reads setting\Setting.ini again; F9 clears the main
  // window's monitor values or toggles its display flag.
  void SetKeyQuit() override { KeyQuit = true; }
  std::string SocketAddress() override;
  std::string AnnouncedServerTime() override { return ServerTimeText; }  // misc
  int32_t HolyBeastLevel() override { return FeedBeastKind; }
  bool ToolUsePending() override { return ToolUseFlag != 0; }
  bool SpecialServerFlag() override;  // learning (shell/study_window_live.cpp)
  // --- scenery: the holy beasts of the contest tables and the game master's display flag
  // (shell/scenery_live.cpp).
  bool HolyBeastOfZone(int32_t zone, THolyBeastRecord& record) override;
  int32_t HeadquartersGuardFigure(int32_t zone) override;
  bool GmDisplayOn() override;
  // --- end scenery
  std::string AccountName() override { return Account; }
  uint32_t LoginCharacterId() override { return LoginId; }
  void ReloadSettings() override;
  void ClearGmMonitorValues() override;
  void ToggleGmDisplay() override;
  // What the HUD's account windows need (shell/account_window_services.cpp).
  std::vector<std::string> FriendNames() override;
  uint8_t ResourceFilterSwitch(int32_t index) override;
  void SetResourceFilterSwitch(int32_t index, uint8_t value) override;
  void RebuildDiscardList() override;
  std::vector<std::string> FriendMarks() override;
  uint8_t SettingByte(int32_t number) override;
  void SetSettingByte(int32_t number, uint8_t value) override;
  uint8_t FullScreenPreference() override;
  void SetFullScreenPreference(uint8_t value) override;
  void SetAutomaticRelogin(uint8_t value) override;
  void SetReloginPassword(const std::string& password) override;
  void ArmAnswerWatchdog() override;
  // What the HUD's server choice lists need (shell/choice_list_answers.cpp).
  std::vector<std::string> DeathNoticeList(int32_t which) override;
  std::vector<uint16_t> ChildShopItems() override;
  bool AnyEditionFlag() override;
  void ReturnToOptionSwitches() override;
  void ClearAnswerWatchdog() override;
  // What the chat log's player menu and the action callbacks need (shell/account_window_services.cpp).
  std::vector<std::string> FriendValues() override;
  void AppendFriend(const std::string& name, const std::string& marker, const std::string& value) override;
  void SetBlockList(const std::vector<std::string>& ids) override;
  void AppendBlockedId(const std::string& id) override;
  void ReplaceFriendList(const std::vector<std::string>& names, const std::vector<std::string>& markers,
                         const std::vector<std::string>& values) override;
  void SetWaitingForFight() override { WaitingForFightFlag = true; }
  bool WaitingForFight() override { return WaitingForFightFlag; }
  void ClearWaitingForFight() override { WaitingForFightFlag = false; }
  int32_t CurrentGuessValue() override { return GuessValue; }

  // Sends a password change (message 20) and keeps its texts for the server's request to send it again.
  void SendPasswordChange(const std::string& oldPassword, const std::string& newPassword,
                          const std::string& secondCode) override;
  // The shared message box; `afterClose` (may be empty) runs when it is closed.
  void ShowMessage(const std::string& text, std::function<void()> afterClose);
  // Shows a message box whose closing quits the game.
  void ShowThenQuit(const std::string& text);
  // Whether a quit now hands over to the automatic re-login: it is switched on (setting 85), the login
  // is remembered, and neither the player nor the closing main window asked to end.
  bool ReloginFollowsQuit() const;
  // The character id the per-character files are named by: the own character's, else the login id.
  uint32_t CharacterFileId() const;

  // --- The pending-action record and the quick-bar pages (shell/pending_action.cpp).
  bool RecordPendingAction();
  // The record's last steps: the automatic work, the stove request and the owl.
  bool FinishPendingRecord(bool result);
  void ClearPendingAction() override;
  void RecordAutoWork(const TAutoWorkFields& fields) override { PendingAction.roleFields = fields; }
  void RecordAutoWorkMaterial(uint16_t item) override { PendingAction.roleFields.toolCopy = item; }
  uint8_t PendingWorkKind() override { return PendingAction.kind; }
  bool PendingWorkAboard() override { return PendingAction.cursorSuppress != 0; }
  int32_t PendingWorkItem() override { return PendingAction.itemValue; }
  void RestorePendingRoleState();
  void ReapplyShortcutPages();
  void ReapplyShortcutEntry(uint16_t item, uint16_t secondValue, uint8_t grade);
  bool IsTradeBlockingWindowOpen();
  // --- practice: the practice window's memory in the pending-action record.
  void RecordPracticeClick(int32_t top, int32_t x, int32_t y) override {
    PendingAction.drillListOffset = top;
    PendingAction.drillClickX = x;
    PendingAction.drillClickY = y;
  }
  void SetPracticeRefillMemory(bool on) override { PendingAction.practiceFlag = on ? 1 : 0; }
  bool PracticeRefillMemory() override { return PendingAction.practiceFlag != 0; }
  void MarkPracticeRefill() override { PendingAction.roleFields.actionKind = kPracticeRefillAction; }
  void ClearPracticeActivity() override { PendingAction.kind = 0; }
  static constexpr uint8_t kPracticeRefillAction = 1;
  // --- end practice
  // --- stage answers (shell/stage_answers.cpp): the routines that turn the player's answer to a
  // handler's question into a client message (tag: the inviter's or asker's id), and the item clearing
  // of resetting the own arts.
  void AnswerBoatInvitation(bool ok, int32_t tag);
  void AnswerComboArtInvitation(bool ok, int32_t tag);
  void AnswerFoundingSupport(bool ok, int32_t tag);
  void AskRenameAfterClash(bool ok, const std::string& text);
  void FoundSchoolNameEntered(bool ok, const std::string& text);
  void ChildNameEntered(bool ok, const std::string& text);
  void ResetOwnArts();
  // The child number of the last child-name prompt.
  uint16_t ChildNamePromptNo = 0;
  // --- end stage answers

  // --- State.
  uint8_t CurrentStage = 0;
  uint8_t NextStage = 0;
  // Login texts; the password and the new passwords are wiped as soon as they are no longer needed.
  std::string Account;
  std::string Password;
  std::string NewPassword;
  std::string NewSecondPassword;
  std::string ServerAddress;
  int32_t ServerPort = 0;
  bool Connecting = false;
  uint32_t ConnectStart = 0;
  bool ConnectFailureShown = false;
  uint32_t LinkErrorCount = 0;
  // The world stage's times.
  uint32_t WorldEntryTick = 0;
  uint32_t ReminderCount = 0;
  uint32_t AddressReportDue = 0;
  bool AddressReportSent = false;
  // On-line time in 5-second units.
  bool CountingOnline = false;
  uint32_t OnlineMark = 0;
  uint32_t OnlineUnits = 0;
  // The walk throttle; -1 = none.
  bool WalkPending = false;
  uint32_t LastWalkTick = 0;
  int32_t PendingStartX = -1, PendingStartY = -1;
  int32_t PendingTargetX = -1, PendingTargetY = -1;
  // Character creation.
  std::array<std::string, 2> RoleNames;
  uint8_t CreationSlot = 0;
  uint8_t ChosenRole = 0;
  bool SkipCreation = false;
  // Flags of the failure paths.
  bool InputBlockedFlag = false;
  bool DisconnectAnnounced = false;
  bool ServerBroken = false;
  bool AutoQuitTaken = false;
  bool NoKeep = false;
  bool KeyQuit = false;  // the player asked to quit with Alt+F4
  // Set when a spar request goes out; the server's answer ends the wait.
  bool WaitingForFightFlag = false;
  // The guessing game's current value (a wrong guess marks the own person with it).
  int32_t GuessValue = 0;
  // Offline practice: the log-out was sent by the practice window's request.
  bool OfflinePractice = false;
  TLoginMemory LoginMemory;
  // The login reply's results.
  bool LoginAnswerAwaited = false;
  uint32_t LoginId = 0;
  bool LoggedOut = false;
  bool FirstPasswordFlag = false;
  bool SecondPasswordFlag = false;
  uint8_t RoleRequestKind = 0;
  std::string ReplyAccount;  // the account text of the reply; names the money-button file
  // The seven login bytes: of markers A and B here (the new-character window reads them), of marker C and
  // a character's name in AccountLoginBytes.
  std::array<uint8_t, 7> LoginBytes{};
  std::array<uint8_t, 7> AccountLoginBytes{};
  bool LoginSucceeded = false;
  TKeptPasswordChange KeptPasswordChange;
  uint8_t ServerGroup = 1;
  // What the world entry (message 30) hands over: the first four bytes of the character's login block
  // (a value features compare with thresholds), the game-server number the payment codes use, and one
  // further byte.
  uint32_t LoginBlockValue = 0;
  uint32_t GameServerNumber = 0;
  uint8_t EnterWorldByte = 0;
  int32_t ReferrerValue = 0;
  int32_t OnlineTimeValue = 0;
  // From the system notices: the server's date and time as it last told it, and whether it is saving.
  std::string ServerTimeText;
  bool ServerSaving = false;
  // The server flag sets (switches, collected cards, taken rewards) and the kind table; the daily login
  // gift of the periodic notice asks switch 10 and kind 5 (shell/server_flags.h).
  TServerFlagSets ServerFlags;
  bool IsSwitchSet(uint16_t number) const { return TestFlag(ServerFlags.switches, number); }
  void SetSwitch(uint16_t number, bool on) { ChangeFlag(ServerFlags.switches, number, on); }
  bool IsCardCollected(uint16_t number) const { return TestFlag(ServerFlags.cards, number); }
  void SetCardCollected(uint16_t number, bool on) { ChangeFlag(ServerFlags.cards, number, on); }
  bool IsCardRewardTaken(uint16_t number) const { return TestFlag(ServerFlags.rewards, number); }
  void SetCardRewardTaken(uint16_t number, bool on) { ChangeFlag(ServerFlags.rewards, number, on); }
  TKindEntry FindKindEntry(uint8_t kind) const { return ServerFlags.FindKindEntry(kind); }
  // The listed persons (at most 200, message 169/208), whom the school directory gives no title; a 201st
  // raises ERangeError (shell/stage_unit_services.cpp).
  static constexpr size_t kMostListedPersons = 200;
  std::vector<int32_t> ListedPersonIds;
  void AddListedPerson(int32_t id);
  bool IsListedPerson(int32_t id) const;
  // The worn-item rule (an item put into (state 0) or taken out of (1) an equipment slot of the own
  // person): item 27173 halves the own fighter's move range while it is worn (the full range kept in
  // SavedMoveRange, given back when it comes off); the set items put on in a battle rebuild its
  // command table (shell/stage_unit_services.cpp).
  void EquipmentHook(uint16_t item, uint8_t state);
  // Puts up to `count` slots holding the item (state 0; in the wearables bag also state 4) of the bag of
  // its kind on the quick bar, then saves the page shown and shows again the page that was current.
  void RefillQuickBar(uint16_t item, int32_t count);
  bool MoveHalvingItemHeld = false;
  uint8_t SavedMoveRange = 0;
  // The server's hide-names switch, read by IsNameHiddenMap (nothing sets it yet).
  uint8_t HideNamesSwitch = 0;
  // The money buttons of the world screen (shell/money_buttons.cpp): made by the world entry at their
  // kept places (a place off the 800 x 600 screen gives the button its default one; a missing file is
  // written), freed when the world is left; a click opens the mall (tag 0) or the month card (tag 1),
  // a drop rewrites the file.
  void CreateMoneyButtons();
  void FreeMoneyButtons();
  void MoneyButtonClick(int32_t tag);
  void SaveMoneyButtons();
  std::string MoneyButtonFile() const;
  Tqo_DragButton* MoneyButton(size_t index) const { return moneyButtons_.at(index).get(); }
  // The world entry's last step (not on the second link after a redirect): server.ini of the client
  // folder is read (and kept for the server lists); a missing or unreadable one raises EInOutError,
  // which ends the step (the stage change's guard logs it unless the file is named already).
  void ProbeServerList();
  // The card window's asks: card (set - 1) x 16 + card collected, the set's reward taken.
  bool HasCard(int32_t number) override;
  bool IsCardSetClaimed(int32_t set) override;
  bool GroupsDirty = false;
  TPendingAction PendingAction;
  // The copy of the 50 quick-bar pages of 8 entries.
  TSavedShortcutPages ShortcutPages{};
  int32_t CurrentShortcutPage = 1;
  // --- What the handlers keep between messages (handlers/).
  // The name of the item of the last storage quote, kept for the count answer.
  std::string StorageItemName;
  // Set by the quick bar's use of the smith's hammer, cleared by the tool reply (106) unless it failed.
  uint8_t ToolUseFlag = 0;
  // Set when a battle or a fight closed the open auction window.
  bool AuctionInterrupted = false;
  // The leader who asked last to merge his organisation with the own one (173/11); a refusal names him.
  int32_t PendingMergePartner = 0;
  // The free-PK warning is shown once per run.
  bool FreePkWarningShown = false;
  // --- event codes: what the server's event message sets on the stage controller. While NoDropMode is
  // set, dropping items is refused without a notice (DropLocked); MoneyHighUnits counts the units of
  // 2,000,000,000 that go with the own role's 32-bit money for its whole amount.
  bool NoDropMode = false;
  uint8_t MoneyHighUnits = 0;
  bool DropLocked() override { return NoDropMode; }
  // --- end event codes
  // --- contest notices: the tables that message 169's notices keep (shell/contest_tables.h).
  TContestTables ContestTables;
  // --- end contest notices

  std::unique_ptr<TLoginStageWindows> LoginWindows;
  // The link while it exists (null before the first connect and after it is freed).
  Tqo_Commute* Link() const { return link_.get(); }
  // Closes a connected link; the close that follows is the client's own and no failure.
  void CloseLink();

  // The inviter of the last partner invitation; the number of self-made art records held.
  int32_t PartnerInviterId = 0;
  int32_t SelfMadeArtCount = 0;
  // The level bytes (1..5) of the eight headquarters building records, by record 1..8.
  std::array<uint8_t, 8> HeadquartersBuildingLevels{};
  // The special cells of the battle grid the server lists, entries 1..12 at index 0..11 (mark 0: free).
  struct TSpecialCell {
    int32_t Mark = 0;
    uint16_t X = 0, Y = 0;
  };
  std::array<TSpecialCell, 12> SpecialCells{};
  // --- furniture and land: the furniture piece (1-120) whose cabinet or bookcase is open, the map-object
  // set of the house room last furnished, and one value per scene element of the current village or
  // town (PlotElementValues: a picture number shows that picture, 2 the element's own, others hide it).
  int32_t CurrentFurniturePiece = 0;
  int32_t HouseSceneLayout = 0;
  std::vector<int32_t> PlotElementValues;
  // --- end furniture and land
  // --- stalls: the pending pass-code challenge (row in the high byte, column in the low byte, each
  // 1..100) and the tick of the last code the server accepted.
  uint16_t PassChallenge = 0;
  uint32_t PassVerifiedTick = 0;
  // --- end stalls
  // --- lottery: the number lottery's current draw (188/78; the results page compares its own with it),
  // the card trade flag (1 while a lottery card trade with another player is open), the own pet shark's
  // record and the three values the server sends after it (172).
  uint16_t LotteryDrawNumber = 0;
  uint8_t CardTradeFlag = 0;
  TSharkRecord OwnShark{};
  TSharkRecord* OwnSharkRecord() override { return &OwnShark; }
  std::array<uint16_t, 3> SharkTrailingValues{};
  // --- end lottery
  // --- family 189: the contest podium (first, second and third place) and the own inner pill, as the
  // server sends them.
#pragma pack(push, 1)
  struct TPodiumPlace {
    std::array<uint8_t, 8> head;
    ShortString<19> name;
    uint8_t status;  // 0 vacant, 1 and 2 the two grades
    ShortString<15> text;
  };
  struct TInnerPill {
    std::array<uint8_t, 4> head;
    uint8_t attribute;  // 0..5: none, metal, wood, earth, water, fire
    uint16_t level;
    uint8_t attackBonus;
    int32_t value;
    std::array<uint8_t, 5> middle;
    uint8_t strengthening;
    std::array<uint8_t, 11> tail;
  };
#pragma pack(pop)
  static_assert(sizeof(TPodiumPlace) == 45 && sizeof(TInnerPill) == 29);
  std::array<TPodiumPlace, 3> Podium{};
  TInnerPill InnerPill{};
  // --- end family 189
  // --- sea zone: the holy beast's kind and feeding total of the headquarters' last feeding message
  // (message 194/4 while the feeding window is closed).
  uint8_t FeedBeastKind = 0;
  // -1 until 194/4 sets it (the organisation rank window asks for it while so).
  int32_t FeedTotal = -1;
  // --- end sea zone

  // --- looks: the figure the own person takes when the guessing cursor's timed action ends (the
  // teaching partner and the school's teaching values are the command window's, hud/command_menu.h).
  int32_t PendingFigure = 0;
  // --- end looks
  // --- spirits: the settings' zodiac band switch.
  bool ZodiacBandSwitchOn() override;
  // --- end spirits
  // --- hqscene: the settings' headquarters battle effect switch.
  bool HqBattleEffectOn() override;
  // --- end hqscene
  // --- ranks: the hall feeding value (FeedTotal) and the feeding amount per unit (ContestTables) that
  // the organisation rank window reads.
  int32_t HallFeedingValue() override {
    return FeedTotal;
  }
  int32_t FeedingPerUnit() override {
    return ContestTables.LastFeeding;
  }
  // --- end ranks
 private:
  void EnterStartStage();
  void EnterLoginStage();
  void EnterRoleStage();
  void EnterWorldStage();
  void LeaveWorldStage();
  void LoadCharacterSettings();
  // The automatic path of the failure paths: taken once, when an automatic re-login is on and there is
  // something to resume.
  bool TakeAutomaticPath();
  // Ends the game by the automatic path or with the message box.
  void EndGame(const std::string& text);
  void SendChannelLine(uint8_t channel, const std::string& line);
  void SendWalkFrom(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY);
  void FreeStagePicture();
  void WipeLoginSecrets();

  std::unique_ptr<Tqo_Commute> link_;
  std::unique_ptr<Tqo_PlainPic> stagePicture_;
  std::unique_ptr<Tqo_MsgSender> sender_;
  std::array<std::unique_ptr<Tqo_DragButton>, 2> moneyButtons_;
  bool closingLink_ = false;
  bool closedByPlayer_ = false;  // CloseByPlayer has run
  bool linkFailureNoted_ = false;

 public:
  // Where the server's privilege list sets the first privilege flag is not settled: never set.
  bool FirstPrivilegeFlag() override {
    return false;
  }
  // The game master's test duration typed under the End key shortens the long timed works; off (-1)
  // until one was typed.
  int32_t TestWorkDuration() override;
  // What counts as being in a match is not settled: never.
  bool InMatch() override {
    return false;
  }
  // The battle seat table's contents are not settled: every entry empty.
  void BattleSeatEntry(int32_t /*entry*/, int32_t& value, int32_t& column, int32_t& row) override {
    value = column = row = 0;
  }
  // Which work gains are stored automatically is not settled: none.
  bool AutoStoresWorkGain(uint16_t /*item*/) override {
    return false;
  }
};

// The stage controller while it exists; null before and after (the main window owns it).
extern Tqo_StageCtrl* qo_StageCtrl;
