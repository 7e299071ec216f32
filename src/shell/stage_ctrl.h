// Tqo_StageCtrl, the single controller of the client's run: the five stages from the start picture to
// the end, the link and its events, the per-tick pump that dispatches received messages and drives the
// send side, the stage drawing, the small senders that windows call, and the first-level handlers of
// the server's messages (defined in handlers/).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "actors/own/own_role_hooks.h"
#include "platform/client_socket.h"
#include "services/actor_services.h"
#include "services/growth_services.h"
#include "services/shell_services.h"
#include "shell/stage_control.h"

class Tqo_Commute;
class Tqo_MsgSender;
class Tqo_PlainPic;
class TLoginStageWindows;
class TBodyMessageReader;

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

class Tqo_StageCtrl : public TStageController, public TShellServices {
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
  void AbandonConnect();
  void CancelLoginAndClose();
  // Overwrites the account, password and new password with fixed texts.
  void ScrubLoginTexts();
  void SetNewPassword(const std::string& text);
  void SetNewSecondPassword(const std::string& text);

  // --- Pump steps.
  void CountOnlineTime();
  void PostPlayTimeReminder();
  // Routes one received message to its handler (handlers/receive_dispatcher.cpp).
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
  bool NoticeSwitchOn() override;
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
  std::string AccountName() override { return Account; }
  uint32_t LoginCharacterId() override { return LoginId; }
  void ReloadSettings() override;
  void ClearGmMonitorValues() override;
  void ToggleGmDisplay() override;
  // What the HUD's account windows need (shell/account_window_services.cpp).
  std::vector<std::string> FriendNames() override;
  std::vector<std::string> FriendMarks() override;
  uint8_t SettingByte(int32_t number) override;
  void SetSettingByte(int32_t number, uint8_t value) override;
  uint8_t FullScreenPreference() override;
  void SetFullScreenPreference(uint8_t value) override;
  void SetAutomaticRelogin(uint8_t value) override;
  void SetReloginPassword(const std::string& password) override;
  void ArmAnswerWatchdog() override;
  void ClearAnswerWatchdog() override;
  // What the chat log's player menu and the action callbacks need (shell/account_window_services.cpp).
  std::vector<std::string> FriendValues() override;
  void AppendFriend(const std::string& name, const std::string& marker, const std::string& value) override;
  void SetBlockList(const std::vector<std::string>& ids) override;
  void SetWaitingForFight() override { WaitingForFight = true; }
  int32_t CurrentGuessValue() override { return GuessValue; }

  // --- First-level handlers built so far (handlers/login_replies.cpp, handlers/scene_replies.cpp); the
  //     table of routes is in handlers/receive_dispatcher.cpp.
  void HandleLoginReply(std::string& body);
  void IgnoreMessage3(std::string& body);
  void HandleLeave(std::string& body);
  void HandlePasswordReply(std::string& body);
  void HandleEnterWorld(std::string& body);
  void HandleNameCheckReply(std::string& body);
  void HandleRoleDeleteReply(std::string& body);
  void HandleDebugLength(std::string& body);
  void HandleSceneReady() override;
  void HandleGameClock(std::string& body);
  void HandleOnlineTime(std::string& body);
  void HandleReferrerPrompt(std::string& body);
  void HandleCardRechargeReply(std::string& body);
  // Sends a password change (message 20) and keeps its texts for the server's request to send it again.
  void SendPasswordChange(const std::string& oldPassword, const std::string& newPassword,
                          const std::string& secondCode) override;
  // The login reply's per-login tables emptied: the role names, the account text, both places of the
  // seven login bytes.
  void ClearLoginTables();
  // The account's character is chosen at once (role kind 1 without a name); the character stage is
  // skipped.
  void ChooseAccountRole();
  // Message 50: routed by its sub-code (handlers/challenge_replies.cpp).
  void HandleChallenge(std::string& body);
  void RelayBattleMessage(uint8_t type, std::string& body);
  // The shared message box; `afterClose` (may be empty) runs when it is closed.
  void ShowMessage(const std::string& text, std::function<void()> afterClose);
  // Shows a message box whose closing quits the game.
  void ShowThenQuit(const std::string& text);
  // The character id the per-character files are named by: the own character's, else the login id.
  uint32_t CharacterFileId() const;

  // --- The pending-action record and the name check (handlers/pending_action.cpp).
  bool RecordPendingAction();
  // The record's last steps: the automatic work, the stove request and the owl.
  bool FinishPendingRecord(bool result);
  void ClearPendingAction() override;
  void RecordAutoWork(const TAutoWorkFields& fields) override { PendingAction.roleFields = fields; }
  void RecordAutoWorkMaterial(uint16_t item) override { PendingAction.roleFields.toolCopy = item; }
  void RestorePendingRoleState();
  void ReapplyShortcutPages();
  void ReapplyShortcutEntry(uint16_t item, uint16_t secondValue, uint8_t grade);
  bool IsTradeBlockingWindowOpen();
  bool IsValidNameText(const std::string& text);
  // Names are free of forbidden words, except on the servers of groups 3 and 4.
  bool IsForbiddenText(const std::string& text) const;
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
  // Message 8 and the answer to a waiting map event (handlers/scene_replies.cpp).
  void HandleOwnSceneChange(std::string& body);
  void HandleEventRun(std::string& body);
  // The scene-ready step's resumed action (false: the step ends there) and its option bits.
  bool ResumePendingAction();
  void ApplyPendingOptions();

  // --- Chat lines (4), server notices (20) and trading lines (120) (handlers/chat_lines.cpp).
  void HandleChatLine(std::string& body);
  void HandleServerNotice(std::string& body);
  void HandleTradeChat(std::string& body);
  // Files a notice by its kind: the chat log (1, 3, 13), the kill logs (2), the server values (4); the
  // values are read for kind 4 only.
  void PostServerNotice(uint8_t kind, const std::string& text, int32_t third, int32_t second, int32_t first);

  // --- First-level handlers still to be written: each takes its body and does nothing yet.
  void HandlePersonsEnter(std::string& body);
  void HandlePersonSteps(std::string& body);
  void HandlePersonPlaced(std::string& body);
  void HandleShopPrices(std::string& body);
  void HandleShopBuyResult(std::string& body);
  void HandleItemsUsedUp(std::string& body);
  void HandleItemDropped(std::string& body);
  void HandleItemPicked(std::string& body);
  void HandleGroundItemTaken(std::string& body);
  void HandleEmote(std::string& body);
  void HandleNicknameChange(std::string& body);
  void HandleEquipChange(std::string& body);
  void HandleEquipRemove(std::string& body);
  void HandleResultCode(std::string& body);
  void HandleShopOpen(std::string& body);
  void HandleWalkTo(std::string& body);
  void HandleDeathRemains(std::string& body);
  void HandleTradeRequest(std::string& body);
  void HandleTradeItem(std::string& body);
  void HandleTradeMoney(std::string& body);
  void HandleTradeDone(std::string& body);
  void HandleTradeState(std::string& body);
  void HandleItemsGiven(std::string& body);
  void HandleBankMoneyResult(std::string& body);
  void HandleBankItemResult(std::string& body);
  void HandleBankStatement(std::string& body);
  void HandlePickPermission(std::string& body);
  void HandleTeamCreated(std::string& body);
  void HandleTeamDissolved(std::string& body);
  void HandleTeamKick(std::string& body);
  void HandleTeamLeave(std::string& body);
  void HandleTeamInvite(std::string& body);
  void HandleTeamNews(std::string& body);
  void HandlePersonsRefresh(std::string& body);
  void HandleShopSellResult(std::string& body);
  void HandleGroundItemsGone(std::string& body);
  void HandleAuctionList(std::string& body);
  void HandleAuctionResult(std::string& body);
  void HandleTenBoard(std::string& body);
  void HandleAuctionBid(std::string& body);
  void HandleAuctionSlotState(std::string& body);
  void HandleGroundItems(std::string& body);
  void HandleMailList(std::string& body);
  void HandleMailArrived(std::string& body);
  void HandlePlayerRecords(std::string& body);
  void HandleRemainsList(std::string& body);
  void HandleSchoolRecords(std::string& body);
  void HandleGuildRecords(std::string& body);
  void HandleTeamRecords(std::string& body);
  void HandleMailText(std::string& body);
  void HandleWorkItem(std::string& body);
  void HandleJobReward(std::string& body);
  void HandleConsignedGoodsList(std::string& body);
  void HandleConsignmentNotice(std::string& body);
  void HandleItemsCollected(std::string& body);
  void HandleJobGoodsReceived(std::string& body);
  void HandleJobList(std::string& body);
  void HandleOrgNomination(std::string& body);
  void HandleOrgCreated(std::string& body);
  void HandleOrgLeaderHandover(std::string& body);
  void HandleOrgRankChange(std::string& body);
  void HandleOrgFunds(std::string& body);
  void HandleOrgTitleGrant(std::string& body);
  void HandleOrgJoinRequest(std::string& body);
  void HandleOrgJoinAnswer(std::string& body);
  void HandleOrgExpel(std::string& body);
  void HandleOrgLeave(std::string& body);
  void HandleOrgRankView(std::string& body);
  void HandleOrgRules(std::string& body);
  void HandleOrgRecallVote(std::string& body);
  void HandleOrgLeaderRecalled(std::string& body);
  void HandleOrgOnlineMembers(std::string& body);
  void HandleNpcSpeech(std::string& body);
  void HandleRest(std::string& body);
  void HandlePlayerRecordsOnline(std::string& body);
  void HandlePersonsEnterShort(std::string& body);
  void HandlePersonLeavesScene(std::string& body);
  void HandleMaximaUpdate(std::string& body);
  void HandleWorkResult(std::string& body);
  void HandleWorkProgress(std::string& body);
  void HandleSowResult(std::string& body);
  void HandleWorkSlots(std::string& body);
  void HandleStudyResult(std::string& body);
  void HandleToolBroken(std::string& body);
  void HandleToolResult(std::string& body);
  void HandleJobFailed(std::string& body);
  void HandleFieldStates(std::string& body);
  void HandleWorkAreaStates(std::string& body);
  void HandleArtSlot(std::string& body);
  void HandleInnerForceUpdate(std::string& body);
  void HandleArtTraining(std::string& body);
  void HandlePersonSceneChange(std::string& body);
  void HandleAttributeTable(std::string& body);
  void HandleChoiceList115(std::string& body);
  void HandleBountyLicence(std::string& body);
  void HandleFightTaunt(std::string& body);
  void HandleArtValues(std::string& body);
  void HandleItemsReceived(std::string& body);
  void HandleChoiceList121(std::string& body);
  void HandleSkillDeleted(std::string& body);
  void HandleAttributes(std::string& body);
  void HandleSchoolLeave(std::string& body);
  void HandleEventReply(std::string& body);
  void HandleFightMark(std::string& body);
  void HandleIntimidationResult(std::string& body);
  void HandleArtUpdate(std::string& body);
  void HandleActionState(std::string& body);
  // Puts up to `count` free pieces of the item, each from its own slot of the item's bag, onto the
  // quick bar (handlers/own_role_replies.cpp).
  void MoveItemToQuickBar(uint16_t item, int32_t count);
  void HandleRemainsAdded(std::string& body);
  void HandleRemainsPickRefused(std::string& body);
  void HandleCartChange(std::string& body);
  void HandlePersonStateEffect(std::string& body);
  void HandleStorageFee(std::string& body);
  void HandlePlayerMarks(std::string& body);
  void HandleRestOffer(std::string& body);
  void HandleChatBanAndBattleCounts(std::string& body);
  void HandleOnlineAddress(std::string& body);
  void HandleArtRecovery(std::string& body);
  void HandleChoiceList144(std::string& body);
  void HandleMentorRecommend(std::string& body);
  void HandleEquipWear(std::string& body);
  void HandleMapPoints(std::string& body);
  void HandlePlayerSchool(std::string& body);
  void HandleSmsResult(std::string& body);
  void HandleOrgMassMail(std::string& body);
  void HandleGuardSmoke(std::string& body);
  void HandleDiceStart(std::string& body);
  void HandleDiceResult(std::string& body);
  void HandleLockList(std::string& body);
  void HandleMonthFee(std::string& body);
  void HandleOwnStats(std::string& body);
  void HandleHunterStates(std::string& body);
  void HandleHuntersChase(std::string& body);
  void HandleLotteryPurchase(std::string& body);
  void HandleLotteryDraw(std::string& body);
  void HandleLotteryChatLine(std::string& body);
  void HandlePersonFlags(std::string& body);
  void HandlePickFailed(std::string& body);
  void HandleRaceSignUp(std::string& body);
  void HandleOwnArts(std::string& body);
  void HandleWagerMessage(std::string& body);
  void HandlePlayerRecordView(std::string& body);
  void HandleOrgDiplomacyMessage(std::string& body);
  void HandleMarriageMessage(std::string& body);
  void HandleAttributePill(std::string& body);
  void HandleFireworks(std::string& body);
  void HandleBeggingResult(std::string& body);
  void HandlePartnerMessage(std::string& body);
  void HandleBiddingMessage(std::string& body);
  void HandleServiceMessage(std::string& body);
  void HandleSelfMadeArts(std::string& body);
  void HandleFamily185(std::string& body);
  void HandleBoatMessage(std::string& body);
  void HandleLoveMessage(std::string& body);
  void HandleSchoolMessage(std::string& body);
  void HandleBattleStart(std::string& body);

  // --- love replies (handlers/love_replies.cpp): the answers to the love request and the child
  //     question of message 190.
  void AnswerLoveRequest(bool ok, int32_t tag);
  void AnswerChildQuestion(bool ok, int32_t tag);
  // --- end love replies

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
  bool WaitingForFight = false;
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
  bool GroupsDirty = false;
  TPendingAction PendingAction;
  // The copy of the 50 quick-bar pages of 8 entries.
  TSavedShortcutPages ShortcutPages{};
  int32_t CurrentShortcutPage = 1;
  // --- organisation, job, bank, auction and safe-trade messages (handlers/org_replies.cpp,
  // job_replies.cpp, bank_replies.cpp, auction_replies.cpp, trade_replies.cpp).
  // The answer of the count input of a storage quote (message 136).
  void AnswerStorageCount(int32_t data, bool ok, int32_t count);
  // Message 32 after its two leading bytes: the trade gate, then the item change read from the reader.
  void ReadTradeItemChange(TBodyMessageReader& reader);
  // Safe trades go on while the trade switch is on and no study, drill, shop or composition window (and,
  // with `withInlay`, no inlay window) is open.
  bool TradeGateOpen(bool withInlay);
  // The name of the item of the last storage quote, kept for the count answer.
  std::string StorageItemName;
  // Set when a battle or a fight closed the open auction window.
  bool AuctionInterrupted = false;
  // --- end organisation, job, bank, auction and safe-trade messages
  // --- ten-board, choice lists, mentor and free-PK warning (handlers/board_and_list_replies.cpp)
  // The large OK/Cancel box warns once that players may fight anywhere; Cancel quits the game.
  void ShowFreePkWarning();
  bool FreePkWarningShown = false;
  // --- end ten-board, choice lists and free-PK warning

  std::unique_ptr<TLoginStageWindows> LoginWindows;

  // --- shop, mail and work-area replies: the answer to the own sect window's question whether to send a
  // letter to every member of the sect (handlers/mail_replies.cpp).
  void OpenSectMailEditor(int32_t data, bool ok);
  // --- end shop, mail and work-area replies
  // --- growth, partner, self-made arts, small state and game-master replies (handlers/growth_replies.cpp,
  // handlers/self_made_arts.cpp, handlers/small_state_replies.cpp, handlers/gm_record_view.cpp)
  // Answers of the partner invitation (tag unused; the kept inviter goes), the love and child
  // questions, and the safe-box rent (tag = the amount).
  void AnswerPartnerInvite(bool ok, int32_t tag);
  void AnswerSafeBoxRent(bool ok, int32_t amount);
  // One 8-byte life-skill record of the player record view as a line; empty when it shows nothing.
  static std::string FormatLifeSkillRecord(std::string_view record);
  // The self-made window, light window and frames closed and the light preview ended.
  void CloseSelfMadeObjects();
  // A page boy hired for 1000 money (message 158/55), or the notice that the money is short.
  void HirePageBoy();
  // The inviter of the last partner invitation; the number of self-made art records held.
  int32_t PartnerInviterId = 0;
  int32_t SelfMadeArtCount = 0;
  // --- end growth, partner, self-made arts, small state and game-master replies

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
  // Closes a connected link; the close that follows is the client's own and no failure.
  void CloseLink();

  std::unique_ptr<Tqo_Commute> link_;
  std::unique_ptr<Tqo_PlainPic> stagePicture_;
  std::unique_ptr<Tqo_MsgSender> sender_;
  bool closingLink_ = false;

  // --- school family and boats (handlers/school_messages.cpp, child_messages.cpp, boat_messages.cpp)
 public:
  // The landing point of a harbour scene: the map point and the sea scene a ship sets out to; false (the
  // three values unchanged) for any other scene.
  bool GetHarbourPoint(uint16_t sceneId, int32_t& x, int32_t& y, uint16_t& scene) const;

 private:
  // Message 191 by sub-code: the schools (1..51) and the children (61..103).
  void HandleSchoolSubCode(uint8_t subCode, std::string& body);
  void HandleChildSubCode(uint8_t subCode, std::string& body);
  // --- end school family and boats
};

// The stage controller while it exists; null before and after (the main window owns it).
extern Tqo_StageCtrl* qo_StageCtrl;
