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
  virtual bool InputBlocked() { return false; }
  virtual int32_t Stage() { return 0; }
  virtual void LeaveStage() {}
  virtual bool MoveLocked() { return false; }
  // The pending-action record (Tqo_StageCtrl.PendingAction): the own character's automatic work as it
  // starts at a spot, the material it uses, and the record cleared when the work stops.
  virtual void RecordAutoWork(const TAutoWorkFields& /*fields*/) {}
  virtual void RecordAutoWorkMaterial(uint16_t /*item*/) {}
  virtual void ClearPendingAction() {}
  // The card bits (1..6400) and the claimed card sets (1..400) that the server fills.
  virtual bool HasCard(int32_t /*bit*/) { return false; }
  virtual bool IsCardSetClaimed(int32_t /*set*/) { return false; }
  // Alt+F4: the key-quit flag that Tqo_StageCtrl.QuitGame reads.
  virtual void SetKeyQuit() {}
  // --- shark: the own pet shark's record the stage controller keeps (Tqo_StageCtrl.SharkRecord).
  virtual TSharkRecord* OwnSharkRecord() { return nullptr; }
  // --- end shark
  // Link.
  virtual bool CrossServerState() { return false; }
  virtual void QueueMessage(const std::string& /*message*/) {}
  // The dotted address of the link's main socket (screenshot captions and record names).
  virtual std::string SocketAddress() { return {}; }
  // Message sender.
  virtual void SendHorseCmd(uint8_t /*command*/) {}
  virtual void SendCancelPorter() {}
  virtual void SendHighSkillCmd31() {}
  virtual void SendMapRequest() {}
  // The game-master builders of message 115 and the hall test 149 (the hot keys of the game master).
  virtual void SendGmCommand(uint32_t /*targetId*/, uint8_t /*command*/) {}
  virtual void SendGmItemCommand(uint32_t /*targetId*/, uint8_t /*command*/, uint16_t /*itemValue*/) {}
  virtual void SendHallTest(int32_t /*sceneNumber*/, int32_t /*seconds*/) {}
  // The general builders of the families that carry fields built by the caller: games (152), ships
  // (156), utilities (163) and actions (148).
  virtual void SendGameCmd(uint8_t /*subCode*/, const std::string& /*fields*/) {}
  virtual void SendShipCmd(uint8_t /*subCode*/, const std::string& /*fields*/) {}
  virtual void SendUtilityCmd(uint8_t /*subCode*/, const std::string& /*text*/) {}
  virtual void SendActionCmd(uint8_t /*subCode*/, const std::string& /*fields*/) {}
  // Message 58: the mail row the player picked.
  virtual void SendMailRowPick(uint8_t /*row*/) {}
  // Family 147: the zone item command with its sub-code, a value and the fields built by the caller.
  virtual void SendZoneItemCmd(uint8_t /*subCode*/, int32_t /*value*/, const std::string& /*text*/) {}
  // The main window's first privilege flag of the own character (it halves long work durations) and the
  // game master's test duration of long work (negative while the test switch is off).
  virtual bool FirstPrivilegeFlag() { return false; }
  virtual int32_t TestWorkDuration() { return -1; }
  // Per-character settings: whether the numbered option is on.
  virtual bool Option(int32_t /*number*/) { return false; }
  // Per-character settings: whether the notice ticker (and the notice lines of the chat log) is drawn.
  virtual bool NoticeSwitchOn() { return true; }
  // Per-character settings: whether the art effects draw their pages (on unless the player turned it off).
  virtual bool ArtAnimationSwitchOn() { return true; }
  // Per-character settings: the battle's damage numbers are shown, and with the digit pictures (both on
  // unless the player turned them off).
  virtual bool ShowDamageNumbersOn() { return true; }
  virtual bool PictureDigitsOn() { return true; }
  // Test_KongFuFSPLV of setting\Setting.ini: above 0 it replaces the art effects' speed factor.
  virtual int32_t ArtSpeedOverride() { return 0; }
  // Test_KongFuId of setting\Setting.ini: above 0 every first-camp art effect plays that art.
  virtual int32_t TestArtId() { return 0; }
  // The main window's timer: its runs counted over the last whole second (the pace of battle actions).
  virtual uint32_t FrameRate() { return 0; }
  // The level byte of headquarters building record 1..8 that the stage controller keeps (0 for none).
  virtual uint8_t HeadquartersBuildingLevel(int32_t /*record*/) { return 0; }
  // Per-character settings: the chat log's kind colour 1..8 (white outside).
  virtual uint16_t ChatKindColour(int32_t /*number*/) { return 0xFFFF; }
  // Per-character settings: the item short-cut page shown.
  virtual int32_t ShortcutPage() { return 0; }
  virtual void SetShortcutPage(int32_t /*page*/) {}
  // The stage controller's drop lock (set and cleared by the server's event message) and its match flag
  // (set while the own character takes part in a match).
  virtual bool DropLocked() { return false; }
  virtual bool InMatch() { return false; }
  // Settings file setting\Setting.ini read again (F12 of the game master).
  virtual void ReloadSettings() {}
  // The main window's game-master overlay: its two monitor values cleared, its display flag toggled.
  virtual void ClearGmMonitorValues() {}
  virtual void ToggleGmDisplay() {}
  // What the scene controller asks of the stage controller: the game's end, the scene-ready step (a
  // scene that loads too long), the scene change request, and the background piece fixed in the
  // settings (empty: none).
  virtual void QuitGame() {}
  // --- The system menu: the online-time counter (units of 75 seconds), the music and sound switches
  // (settings 4 and 5, through the sound player), the notice switch of the chat display, and the
  // player's own leave (the quit flag, message 5, the link closed, the main window closed).
  virtual int32_t OnlineTimeUnits() { return 0; }
  virtual void SetMusicOn(bool /*on*/) {}
  virtual void SetSoundOn(bool /*on*/) {}
  virtual void SetNoticeSwitch(bool /*on*/) {}
  virtual void LeaveGame() {}
  virtual void HandleSceneReady() {}
  // A server event message (type 50, body sub-code first) that the client builds itself, handled exactly
  // as one the server sent (the key boxes' prize list).
  virtual void HandleLocalServerEvent(std::string& /*body*/) {}
  virtual void RequestSceneChange(uint16_t /*map*/, uint16_t /*x*/, uint16_t /*y*/, uint8_t /*facing*/) {}
  virtual std::string FixedMusic() { return {}; }
  // --- The music chooser and the chat colour windows (features/social) write these settings: the
  // player's own piece (chosen or not, and its name) and the chat log's kind colour 1..8.
  virtual void SetMusicChoice(bool /*chosen*/, const std::string& /*name*/) {}
  virtual void SetChatKindColour(int32_t /*number*/, uint16_t /*colour*/) {}
  // --- end
  // The account name that log lines end with.
  virtual std::string AccountName() { return {}; }
  // The own person's walk target (message 6, held while the last one went out less than 600 ms ago).
  virtual void RequestWalk(int32_t /*x*/, int32_t /*y*/) {}
  // The character id the login reply named (0 before it).
  virtual uint32_t LoginCharacterId() { return 0; }
  // --- What the HUD's account windows need of the shell.
  // The per-character friend names (empty without settings).
  virtual std::vector<std::string> FriendNames() { return {}; }
  // The own resource filter of the life skills (the own child window, kind 9): switch n of the settings'
  // two switch blocks counted on from the first (1 keeps the item, 0 discards it; 0 without settings),
  // its change, and the discard list rebuilt from them.
  virtual uint8_t ResourceFilterSwitch(int32_t /*index*/) { return 0; }
  virtual void SetResourceFilterSwitch(int32_t /*index*/, uint8_t /*value*/) {}
  virtual void RebuildDiscardList() {}
  // Their marks, one per name ("“": a friend to talk to on the friends channel).
  virtual std::vector<std::string> FriendMarks() { return {}; }
  // Per-character setting byte n (4..96): 0 outside that range or without settings; writes outside it
  // are ignored.
  virtual uint8_t SettingByte(int32_t /*number*/) { return 0; }
  virtual void SetSettingByte(int32_t /*number*/, uint8_t /*value*/) {}
  // Message 20, its texts kept in memory for the server's request to send it once more.
  virtual void SendPasswordChange(const std::string& /*oldPassword*/, const std::string& /*newPassword*/,
                                  const std::string& /*secondCode*/) {}
  // The display mode of the next start (1 full screen, 0 windowed).
  virtual uint8_t FullScreenPreference() { return 0; }
  virtual void SetFullScreenPreference(uint8_t /*value*/) {}
  // The login memory's automatic re-login switch, and its password: handed over upper-cased, kept
  // scrambled, at most 16 bytes, in memory only.
  virtual void SetAutomaticRelogin(uint8_t /*value*/) {}
  virtual void SetReloginPassword(const std::string& /*password*/) {}
  // The login stage's answer watchdog (a request without answer for 50,000 ms ends in "connecting
  // fail"): armed only when a request has just been sent, and cleared.
  virtual void ArmAnswerWatchdog() {}
  virtual void ClearAnswerWatchdog() {}
  // --- What the chat log's player menu and the small action callbacks need of the shell: the settings
  // object's name lists (the ignore list as player ids in text form; the friend list as names, markers
  // and player ids in text form), the waiting-for-fight flag set when a spar request goes out, and the
  // current guess value.
  virtual std::vector<std::string> FriendValues() { return {}; }
  virtual void AppendFriend(const std::string& /*name*/, const std::string& /*marker*/,
                            const std::string& /*value*/) {}
  virtual void SetBlockList(const std::vector<std::string>& /*ids*/) {}
  // The name-list window's changes (features/social): a player id (text form) added to the ignore list
  // at once, and the friend list replaced as a whole (names, markers and ids, entry k of each together).
  virtual void AppendBlockedId(const std::string& /*id*/) {}
  virtual void ReplaceFriendList(const std::vector<std::string>& /*names*/,
                                 const std::vector<std::string>& /*markers*/,
                                 const std::vector<std::string>& /*values*/) {}
  virtual void SetWaitingForFight() {}
  // The waiting-for-fight flag (a spar request waits for its answer in the countdown box), and its end
  // when a battle starts without that answer.
  virtual bool WaitingForFight() { return false; }
  virtual void ClearWaitingForFight() {}
  virtual int32_t CurrentGuessValue() { return 0; }
  // The per-character settings' notices of deaths: 1 the killed notices, 2 the kill notices, oldest first.
  virtual std::vector<std::string> DeathNoticeList(int32_t /*which*/) { return {}; }
  // The items a child may buy (Tqo_GameSet.CollectTradableItems), in item-table order.
  virtual std::vector<uint16_t> ChildShopItems() { return {}; }
  // Any of the main window's four edition flags is set.
  virtual bool AnyEditionFlag() { return false; }
  // The option switches window made modal again after the auto-connect warning.
  virtual void ReturnToOptionSwitches() {}
  // Entry 1..12 of the stage controller's battle seat list: value, column and row.
  virtual void BattleSeatEntry(int32_t /*entry*/, int32_t& value, int32_t& column, int32_t& row) {
    value = column = row = 0;
  }
  // --- misc: the server's date and time as its last system notice told it (Tqo_StageCtrl.ServerTimeText;
  // empty when none came), which the screenshot side file records.
  virtual std::string AnnouncedServerTime() { return {}; }
  // --- end misc
  // --- learning: the main window's special-server flag (set by the server's event 50/11, never
  // cleared); under it learning from an NPC waits 60 s and the double click learns only from copy books.
  virtual bool SpecialServerFlag() { return false; }
  // --- end learning
  // --- practice: the practice window's memory in the pending-action record (Tqo_StageCtrl.PendingAction),
  // which the reconnect restore reads: the top row and click point of the last row hit, the refill flag,
  // the refill-on mark of the automatic-work fields (action kind 1, practice with automatic refill) set
  // when the refill is switched on, and the automatic-activity byte (kind) cleared when the window closes.
  virtual void RecordPracticeClick(int32_t /*top*/, int32_t /*x*/, int32_t /*y*/) {}
  virtual void SetPracticeRefillMemory(bool /*on*/) {}
  virtual bool PracticeRefillMemory() { return false; }
  virtual void MarkPracticeRefill() {}
  virtual void ClearPracticeActivity() {}
  // --- end practice
  // --- scenery: the holy beast of guild-headquarters zone 1..8 as the stage controller's tables keep it
  // (169/51, 53, 54); false, the record left as it was, outside 1..8.
  virtual bool HolyBeastOfZone(int32_t /*zone*/, THolyBeastRecord& /*record*/) { return false; }
  // The game master's display switch of the main window (F9), under which the verification prompt also
  // shows its challenge.
  virtual bool GmDisplayOn() { return false; }
  // --- end scenery
  // --- ranks: the stage controller's hall feeding value (-1 until message 194/4 sets it) and the holy
  // beast's feeding amount per unit (169/53 and 54), which the organisation rank window reads; filled by
  // the stage controller.
  virtual int32_t HallFeedingValue() { return -1; }
  virtual int32_t FeedingPerUnit() { return 0; }
  // --- end ranks
  // --- spirits: per-character settings: whether the zodiac draw band is drawn (on unless the player
  // turned it off).
  virtual bool ZodiacBandSwitchOn() { return true; }
  // --- end spirits
  // --- hqscene: per-character settings: whether the headquarters battle effect is drawn (on unless the
  // player turned it off).
  virtual bool HqBattleEffectOn() { return true; }
  // --- end hqscene
  // --- work: per-character settings: whether a work gain of this item goes to the automatic store
  // (automatic storing on and the item in the stored list) rather than the bags; no settings keep that
  // list yet, so every gain goes to the bags until the settings fill it.
  virtual bool AutoStoresWorkGain(uint16_t /*item*/) { return false; }
  // --- end work
  // --- sea: the pending-action record's work as a voyage start reads it: the action kind (4 the special
  // work kind), its cursor-suppress flag (set when that work went on aboard the own ship) and its item.
  virtual uint8_t PendingWorkKind() { return 0; }
  virtual bool PendingWorkAboard() { return false; }
  virtual int32_t PendingWorkItem() { return 0; }
  // --- end sea
};

// Set by the stage controller while it exists; null means "no stage controller" and the window
// manager drops every input event.
extern TShellServices* ShellServices;
