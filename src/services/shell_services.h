// What the window manager's routes need of the client shell: the stage controller, the link, the
// message sender and the per-character settings.
// Filled by the stage controller (Tqo_StageCtrl, shell/stage_ctrl.cpp) while it exists.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "services/actor_services.h"
#include "services/shark_record.h"

// --- scenery: a holy beast's record: series (0 not upgraded), level, feeding value and figure id.
struct THolyBeastRecord {
  uint8_t series = 0;
  uint8_t level = 0;
  int32_t feeding = 0;
  int32_t figure = 0;
};
// --- end scenery

class TShellServices {
 public:
  virtual ~TShellServices() = default;
  // Stage controller.
  virtual bool InputBlocked() = 0;
  virtual int32_t Stage() = 0;
  virtual void LeaveStage() = 0;
  virtual bool MoveLocked() = 0;
  // The pending-action record (Tqo_StageCtrl.PendingAction): the own character's automatic work as it
  // starts at a spot, the material it uses, and the record cleared when the work stops.
  virtual void RecordAutoWork(const TAutoWorkFields& /*fields*/) = 0;
  virtual void RecordAutoWorkMaterial(uint16_t /*item*/) = 0;
  virtual void ClearPendingAction() = 0;
  // The card bits (1..6400) and the claimed card sets (1..400) that the server fills.
  virtual bool HasCard(int32_t /*bit*/) = 0;
  virtual bool IsCardSetClaimed(int32_t /*set*/) = 0;
  // Alt+F4: the key-quit flag that Tqo_StageCtrl.QuitGame reads.
  virtual void SetKeyQuit() = 0;
  // --- shark: the own pet shark's record the stage controller keeps (Tqo_StageCtrl.SharkRecord).
  virtual TSharkRecord* OwnSharkRecord() = 0;
  // --- end shark
  // Link.
  virtual bool CrossServerState() = 0;
  virtual void QueueMessage(const std::string& /*message*/) = 0;
  // The dotted address of the link's main socket (screenshot captions and record names).
  virtual std::string SocketAddress() = 0;
  // Message sender.
  virtual void SendHorseCmd(uint8_t /*command*/) = 0;
  virtual void SendCancelPorter() = 0;
  virtual void SendHighSkillCmd31() = 0;
  virtual void SendMapRequest() = 0;
  // The game-master builders of message 115 and the hall test 149 (the hot keys of the game master).
  virtual void SendGmCommand(uint32_t /*targetId*/, uint8_t /*command*/) = 0;
  virtual void SendGmItemCommand(uint32_t /*targetId*/, uint8_t /*command*/, uint16_t /*itemValue*/) = 0;
  virtual void SendHallTest(int32_t /*sceneNumber*/, int32_t /*seconds*/) = 0;
  // The general builders of the families that carry fields built by the caller: games (152), ships
  // (156), utilities (163) and actions (148).
  virtual void SendGameCmd(uint8_t /*subCode*/, const std::string& /*fields*/) = 0;
  virtual void SendShipCmd(uint8_t /*subCode*/, const std::string& /*fields*/) = 0;
  virtual void SendUtilityCmd(uint8_t /*subCode*/, const std::string& /*text*/) = 0;
  virtual void SendActionCmd(uint8_t /*subCode*/, const std::string& /*fields*/) = 0;
  // Message 58: the mail row the player picked.
  virtual void SendMailRowPick(uint8_t /*row*/) = 0;
  // Family 147: the zone item command with its sub-code, a value and the fields built by the caller.
  virtual void SendZoneItemCmd(uint8_t /*subCode*/, int32_t /*value*/, const std::string& /*text*/) = 0;
  // The main window's first privilege flag of the own character (it halves long work durations) and the
  // game master's test duration of long work (negative while the test switch is off).
  virtual bool FirstPrivilegeFlag() = 0;
  virtual int32_t TestWorkDuration() = 0;
  // Per-character settings: whether the numbered option is on.
  virtual bool Option(int32_t /*number*/) = 0;
  // Per-character settings: whether the notice ticker (and the notice lines of the chat log) is drawn.
  virtual bool NoticeSwitchOn() = 0;
  // Per-character settings: whether the art effects draw their pages (on unless the player turned it off).
  virtual bool ArtAnimationSwitchOn() = 0;
  // Per-character settings: the battle's damage numbers are shown, and with the digit pictures (both on
  // unless the player turned them off).
  virtual bool ShowDamageNumbersOn() = 0;
  virtual bool PictureDigitsOn() = 0;
  // Test_KongFuFSPLV of setting\Setting.ini: above 0 it replaces the art effects' speed factor.
  virtual int32_t ArtSpeedOverride() = 0;
  // Test_KongFuId of setting\Setting.ini: above 0 every first-camp art effect plays that art.
  virtual int32_t TestArtId() = 0;
  // The main window's timer: its runs counted over the last whole second (the pace of battle actions).
  virtual uint32_t FrameRate() = 0;
  // Either of the two cheap-art switches the server turns on and off (169/47): the special arts then
  // cost a tenth.
  virtual bool ArtCostReduced() = 0;
  // The worn-item rule's item 27173 is worn (the own fighter's move range is halved), and the full
  // range it keeps to give back when the item comes off.
  virtual bool MoveHalvingItemWorn() = 0;
  virtual void KeepFullMoveRange(uint8_t /*range*/) = 0;
  // The level byte of headquarters building record 1..8 that the stage controller keeps (0 for none).
  virtual uint8_t HeadquartersBuildingLevel(int32_t /*record*/) = 0;
  // Per-character settings: the chat log's kind colour 1..8 (white outside).
  virtual uint16_t ChatKindColour(int32_t /*number*/) = 0;
  // Per-character settings: the item short-cut page shown.
  virtual int32_t ShortcutPage() = 0;
  virtual void SetShortcutPage(int32_t /*page*/) = 0;
  // The stage controller's drop lock (set and cleared by the server's event message) and its match flag
  // (set while the own character takes part in a match).
  virtual bool DropLocked() = 0;
  virtual bool InMatch() = 0;
  // Settings file setting\Setting.ini read again (F12 of the game master).
  virtual void ReloadSettings() = 0;
  // The main window's game-master overlay: its two monitor values cleared, its display flag toggled.
  virtual void ClearGmMonitorValues() = 0;
  virtual void ToggleGmDisplay() = 0;
  // What the scene controller asks of the stage controller: the game's end, the scene-ready step (a
  // scene that loads too long), the scene change request, and the background piece fixed in the
  // settings (empty: none).
  virtual void QuitGame() = 0;
  // --- The system menu: the online-time counter (units of 75 seconds), the music and sound switches
  // (settings 4 and 5, through the sound player), the notice switch of the chat display, and the
  // player's own leave (the quit flag, message 5, the link closed, the main window closed).
  virtual int32_t OnlineTimeUnits() = 0;
  virtual void SetMusicOn(bool /*on*/) = 0;
  virtual void SetSoundOn(bool /*on*/) = 0;
  virtual void SetNoticeSwitch(bool /*on*/) = 0;
  virtual void LeaveGame() = 0;
  virtual void HandleSceneReady() = 0;
  // A server event message (type 50, body sub-code first) that the client builds itself, handled exactly
  // as one the server sent (the key boxes' prize list).
  virtual void HandleLocalServerEvent(std::string& /*body*/) = 0;
  virtual void RequestSceneChange(uint16_t /*map*/, uint16_t /*x*/, uint16_t /*y*/, uint8_t /*facing*/) = 0;
  virtual std::string FixedMusic() = 0;
  // The element values of the last land list of a village or town scene (empty before one came).
  virtual std::vector<int32_t> LandElementValues() = 0;
  // --- The music chooser and the chat colour windows (features/social) write these settings: the
  // player's own piece (chosen or not, and its name) and the chat log's kind colour 1..8.
  virtual void SetMusicChoice(bool /*chosen*/, const std::string& /*name*/) = 0;
  virtual void SetChatKindColour(int32_t /*number*/, uint16_t /*colour*/) = 0;
  // --- end
  // The account name that log lines end with.
  virtual std::string AccountName() = 0;
  // The own person's walk target (message 6, held while the last one went out less than 600 ms ago).
  virtual void RequestWalk(int32_t /*x*/, int32_t /*y*/) = 0;
  // The character id the login reply named (0 before it).
  virtual uint32_t LoginCharacterId() = 0;
  // --- What the HUD's account windows need of the shell.
  // The per-character friend names (empty without settings).
  virtual std::vector<std::string> FriendNames() = 0;
  // The own resource filter of the life skills (the own child window, kind 9): switch n of the settings'
  // two switch blocks counted on from the first (1 keeps the item, 0 discards it; 0 without settings),
  // its change, and the discard list rebuilt from them.
  virtual uint8_t ResourceFilterSwitch(int32_t /*index*/) = 0;
  virtual void SetResourceFilterSwitch(int32_t /*index*/, uint8_t /*value*/) = 0;
  virtual void RebuildDiscardList() = 0;
  // Their marks, one per name ("“": a friend to talk to on the friends channel).
  virtual std::vector<std::string> FriendMarks() = 0;
  // Per-character setting byte n (4..96): 0 outside that range or without settings; writes outside it
  // are ignored.
  virtual uint8_t SettingByte(int32_t /*number*/) = 0;
  virtual void SetSettingByte(int32_t /*number*/, uint8_t /*value*/) = 0;
  // Message 20, its texts kept in memory for the server's request to send it once more.
  virtual void SendPasswordChange(const std::string& /*oldPassword*/, const std::string& /*newPassword*/,
                                  const std::string& /*secondCode*/) = 0;
  // The display mode of the next start (1 full screen, 0 windowed).
  virtual uint8_t FullScreenPreference() = 0;
  virtual void SetFullScreenPreference(uint8_t /*value*/) = 0;
  // The login memory's automatic re-login switch, and its password: handed over upper-cased, kept
  // scrambled, at most 16 bytes, in memory only.
  virtual void SetAutomaticRelogin(uint8_t /*value*/) = 0;
  virtual void SetReloginPassword(const std::string& /*password*/) = 0;
  // The login stage's answer watchdog (a request without answer for 50,000 ms ends in "connecting
  // fail"): armed only when a request has just been sent, and cleared.
  virtual void ArmAnswerWatchdog() = 0;
  virtual void ClearAnswerWatchdog() = 0;
  // --- What the chat log's player menu and the small action callbacks need of the shell: the settings
  // object's name lists (the ignore list as player ids in text form; the friend list as names, markers
  // and player ids in text form), the waiting-for-fight flag set when a spar request goes out, and the
  // current guess value.
  virtual std::vector<std::string> FriendValues() = 0;
  virtual void AppendFriend(const std::string& /*name*/, const std::string& /*marker*/,
                            const std::string& /*value*/) = 0;
  virtual void SetBlockList(const std::vector<std::string>& /*ids*/) = 0;
  // The name-list window's changes (features/social): a player id (text form) added to the ignore list
  // at once, and the friend list replaced as a whole (names, markers and ids, entry k of each together).
  virtual void AppendBlockedId(const std::string& /*id*/) = 0;
  virtual void ReplaceFriendList(const std::vector<std::string>& /*names*/,
                                 const std::vector<std::string>& /*markers*/,
                                 const std::vector<std::string>& /*values*/) = 0;
  virtual void SetWaitingForFight() = 0;
  // The waiting-for-fight flag (a spar request waits for its answer in the countdown box), and its end
  // when a battle starts without that answer.
  virtual bool WaitingForFight() = 0;
  virtual void ClearWaitingForFight() = 0;
  virtual int32_t CurrentGuessValue() = 0;
  // The per-character settings' notices of deaths: 1 the killed notices, 2 the kill notices, oldest first.
  virtual std::vector<std::string> DeathNoticeList(int32_t /*which*/) = 0;
  // The items a child may buy (Tqo_GameSet.CollectTradableItems), in item-table order.
  virtual std::vector<uint16_t> ChildShopItems() = 0;
  // Any of the main window's four edition flags is set.
  virtual bool AnyEditionFlag() = 0;
  // The option switches window made modal again after the auto-connect warning.
  virtual void ReturnToOptionSwitches() = 0;
  // Entry 1..12 of the stage controller's battle seat list: value, column and row.
  virtual void BattleSeatEntry(int32_t /*entry*/, int32_t& value, int32_t& column, int32_t& row) = 0;
  // --- misc: the server's date and time as its last system notice told it (Tqo_StageCtrl.ServerTimeText;
  // empty when none came), which the screenshot side file records.
  virtual std::string AnnouncedServerTime() = 0;
  // The sacred beast's level byte that the server's 194/4 gave the stage controller (0 before).
  virtual int32_t HolyBeastLevel() = 0;
  // The tool-use flag: set when the smith's hammer (45013, 45025) is used from the quick bar, cleared by
  // the server's tool reply unless that reply failed.
  virtual bool ToolUsePending() = 0;
  // --- end misc
  // --- learning: the main window's special-server flag (set by the server's event 50/11, never
  // cleared); under it learning from an NPC waits 60 s and the double click learns only from copy books.
  virtual bool SpecialServerFlag() = 0;
  // --- end learning
  // --- practice: the practice window's memory in the pending-action record (Tqo_StageCtrl.PendingAction),
  // which the reconnect restore reads: the top row and click point of the last row hit, the refill flag,
  // the refill-on mark of the automatic-work fields (action kind 1, practice with automatic refill) set
  // when the refill is switched on, and the automatic-activity byte (kind) cleared when the window closes.
  virtual void RecordPracticeClick(int32_t /*top*/, int32_t /*x*/, int32_t /*y*/) = 0;
  virtual void SetPracticeRefillMemory(bool /*on*/) = 0;
  virtual bool PracticeRefillMemory() = 0;
  virtual void MarkPracticeRefill() = 0;
  virtual void ClearPracticeActivity() = 0;
  // --- end practice
  // --- scenery: the holy beast of guild-headquarters zone 1..8 as the stage controller's tables keep it
  // (169/51, 53, 54); false, the record left as it was, outside 1..8.
  virtual bool HolyBeastOfZone(int32_t /*zone*/, THolyBeastRecord& /*record*/) = 0;
  // The figure the headquarters guard table gives the guards of zone 1..8 in battle; 0 while the entry
  // is not present and outside 1..8.
  virtual int32_t HeadquartersGuardFigure(int32_t /*zone*/) = 0;
  // The game master's display switch of the main window (F9), under which the verification prompt also
  // shows its challenge.
  virtual bool GmDisplayOn() = 0;
  // --- end scenery
  // --- ranks: the stage controller's hall feeding value (-1 until message 194/4 sets it) and the holy
  // beast's feeding amount per unit (169/53 and 54), which the organisation rank window reads; filled by
  // the stage controller.
  virtual int32_t HallFeedingValue() = 0;
  virtual int32_t FeedingPerUnit() = 0;
  // --- end ranks
  // --- spirits: per-character settings: whether the zodiac draw band is drawn (on unless the player
  // turned it off).
  virtual bool ZodiacBandSwitchOn() = 0;
  // --- end spirits
  // --- hqscene: per-character settings: whether the headquarters battle effect is drawn (on unless the
  // player turned it off).
  virtual bool HqBattleEffectOn() = 0;
  // --- end hqscene
  // --- work: per-character settings: whether a work gain of this item goes to the automatic store
  // (automatic storing on and the item in the stored list) rather than the bags; no settings keep that
  // list yet, so every gain goes to the bags until the settings fill it.
  virtual bool AutoStoresWorkGain(uint16_t /*item*/) = 0;
  // --- end work
  // --- sea: the pending-action record's work as a voyage start reads it: the action kind (4 the special
  // work kind), its cursor-suppress flag (set when that work went on aboard the own ship) and its item.
  virtual uint8_t PendingWorkKind() = 0;
  virtual bool PendingWorkAboard() = 0;
  virtual int32_t PendingWorkItem() = 0;
  // --- end sea
};

// Set by the stage controller while it exists; null means "no stage controller" and the window
// manager drops every input event.
extern TShellServices* ShellServices;
