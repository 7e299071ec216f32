// The control panel Tqo_ControlForm at the bottom of the world screen: its gauges and status line, the
// fold switches, and the chat line (editor, channel button, history) with the sending of chat lines.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "actors/npcs/contest_event_state.h"
#include "ui/buttons.h"
#include "ui/form.h"
#include "ui/list_boxes.h"

class Tqo_BirdButton;
class Tqo_ShortCutImage;
class Tqo_TagButton;
class Tqo_Editor;

// Whether chat is allowed at all (every channel but customer service is refused while it is false) and
// whether the public channels are; a server message switches them, both true at start.
extern bool ChatAllowed;
extern bool PublicChatAllowed;

// The chat line's modes, by the link's flags: masked chat (senders hidden, whatever the lobby flag), the
// cross-server lobby, or normal.
enum class TChatMode : uint8_t { Normal, Masked, Lobby };
TChatMode CurrentChatMode();
// The own person stands in one of the masked event's scenes (17334..17336).
bool InMaskedEventScene();

// The fill length of a gauge of `width` pixels: current × width / maximum, full when current reaches a
// positive maximum, empty when the maximum is below 1. Worked in 64 bits and kept within 0..width, so a
// negative or oversized value never gives a rectangle outside the picture.
int32_t GaugeFillLength(int64_t current, int64_t maximum, int32_t width);
// The own position as the status line shows it: X and Y each right-aligned to five characters, joined by
// a comma.
std::string PositionText(int32_t x, int32_t y);
struct TGameDate;
// The game date of the status line: " 3月  5日 子时 2刻" (month and day counted from 1).
std::string GameDateText(const TGameDate& date);

// The name of a channel in the channel table (0..7, the rows of the channel list); empty for any other
// number.
std::string ChannelTableName(int32_t channel);

// The chat channel button: a press steps through channels 0..6 and gives the chat editor the focus.
class Tqo_DlgButton : public Tqo_Button {
 public:
  static constexpr int32_t kChannelCount = 9;
  // Copies the channel names (channel 8 is the game masters' channel for a game master).
  explicit Tqo_DlgButton(Tqo_GrBasic* parent);
  // Takes the mouse over its whole rectangle.
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  void HitTest(Tqo_MenuHandler& manager) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  // Channel := index and the caption its name; an index without a name leaves the caption empty.
  void ShowChannel(int32_t index);

  std::array<std::string, kChannelCount> names;
  int32_t channel = 0;
};

class Tqo_ControlForm;

// The counter rows some battles and events draw at the top of the screen, by battle kind and event
// (the battle's number): kind 5 in events 9606..9613, kind 14 by event, kinds 23 and 31, 25, 26, 28 in
// events 1739000..1739600 and 29; None for every other battle.
enum class TEventCounterRow : uint8_t {
  None,
  PersonKills,
  NpcKills,
  Score,
  KillCount,
  TimedText,
  Escort,
  EnemiesKilled,
  Torches,
  SideScores,
  SectKills,
  SkillLines,
  Ranking,
  Trees
};
TEventCounterRow EventCounterRowOf(int32_t kind, uint32_t event);

// The channel list pop-up: rows 0..7 name the channels (in the lobby rows 0..2); a press on a row chooses
// that channel.
class Tqo_ChannelPop : public Tqo_PopForm {
 public:
  static constexpr int32_t kRows = 8;
  static constexpr int32_t kRowHeight = 18;
  // Place (160, 412), 90 × 170, border 8, picture "add016"; hidden.
  Tqo_ChannelPop();
  // Tells its panel, which then no longer frees it (the toolkit may free the registered windows first).
  ~Tqo_ChannelPop() override;
  void Paint() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  // The row whose hit box holds the screen point, -1 for none.
  int32_t RowAt(int32_t x, int32_t y) const;
  // In the lobby (outside the masked event's scenes) only the lobby's three channels are listed.
  static bool LobbyLayout();

  Tqo_ControlForm* owner = nullptr;
};

class Tqo_ControlForm : public Tqo_Form {
 public:
  static constexpr int32_t kHistoryLines = 20;
  static constexpr uint32_t kSendIntervalMs = 2000;
  static constexpr int32_t kEditorMaxLength = 84;
  static constexpr int32_t kStatePictures = 11;

  // Place (0, 600), 800 × 170, border 0: the children stand at negative y. Picture ids are looked up
  // here once; the last send tick is the creation tick.
  Tqo_ControlForm();
  // Empties qo_ControlForm when it points here.
  ~Tqo_ControlForm() override;

  void Paint() override;
  // While visible: Paint, the tag and cell area's hover, the children, then the hover texts.
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  void HitTest(Tqo_MenuHandler& manager) override;

  // The fold switches.
  void ToggleGauges();
  void ToggleShortcutBar();
  void CycleNotePanel();
  // Opens the channel list pop-up at its own place.
  void ShowChannelList();
  // The mail switch: the pigeon's arrival animation and its short one take turns, from frame 0.
  void ToggleMailPicture();
  // The second-panel and mail switches on the second message panel's top edge (screen y).
  void PlaceNoteSwitches(int32_t panelTop);
  // The second message panel's screen top; its resting place while there is none.
  static int32_t SecondPanelTop();

  // The page buttons and Ctrl with the page keys: command-tag pages and item short-cut pages.
  void PrevTagPage();
  void NextTagPage();
  void PrevShortcutPage();
  void NextShortcutPage();
  void ShortcutPageHome();
  void ShortcutPageEnd();

  // --- Command tags and short-cut pages (control_tags.cpp).
  // Makes the eight tags in the row above the item cells.
  void CreateTags();
  // The tag page's commands shown on the tags.
  void ShowTagPage();
  // Puts a command into the first empty tag from the current tag page on (turning pages up to 9).
  void AddTagCommand(int32_t command);
  // A tag's press: the command runs unless the shark-race lobby holds the pointer.
  void RunTagCommand(int32_t command);
  // A tag dropped: on nothing it is cleared, on another tag the two swap.
  void DropTag(Tqo_TagButton* source, Tqo_GrBasic* target);
  // The quick bar copied into the current short-cut page, and back.
  void SaveShortcutPage();
  void LoadShortcutPage();
  std::array<Tqo_TagButton*, 8> tags{};
  // A short-cut cell dropped: on another cell the two entries swap, on nothing or on an inventory cell
  // the entry leaves the bar.
  void DropShortcut(Tqo_ShortCutImage* source, TObject* target);
  std::array<Tqo_ShortCutImage*, 8> shortcutCells{};

  // The names of the own character's active states, each followed by a blank; "无" when none is.
  std::string GetStatusText() const;
  bool HasActiveState() const;
  // The ghost counter (kind 4) in the scenes 3301..3305 and 3307.
  bool IsCounterModeScene() const;
  // The counters some battles and events draw at the top of the screen.
  void PaintEventCounters();

  // --- Chat.
  void SendChatLine();
  void HistoryBack();
  void HistoryForward();
  // Channel := index (no cap), caption, the chat editor focused.
  void SelectChannel(int32_t index);
  // An index above 6 becomes 0; then as SelectChannel.
  void SetChannel(int32_t index);
  // The private-talk target, when the player is known; a chat log line names it.
  void SetWhisperTarget(int32_t playerId);
  void SetWhisperTargetByName(bool ok, const std::string& name);
  // The text with the forbidden words cut out (positions taken from `search`) when the text holds one,
  // else the text unchanged.
  static std::string StripDirtyWords(const std::string& text, const std::string& search);
  // The world channel's repeat guard for a line (shared by every talk line of the character): a third
  // repeat of the last world line shows "换个话题吧" and is refused.
  bool WorldRepeatAllowed(const std::string& line);
  // The id of a state picture 0..10 (keys "zav047" .. "zav057"); -1 outside that range.
  int32_t StatePicture(int32_t index) const;
  int32_t Channel() const;

  // A gauge's fill pair and the pair its number text shows (the same outside the special battles).
  struct TGaugeValues {
    int64_t current = 0;
    int64_t maximum = 0;
    int64_t shownCurrent = 0;
    int64_t shownMaximum = 0;
  };
  // 精, 气, 神 and 内力 of the own character, or of the battle in battles of kinds 11, 13 and 15.
  std::array<TGaugeValues, 4> GaugeValues() const;

  // --- Fields.
  int32_t compactFlag = 0;     // 1: the compact gauges
  int32_t barHidden = 0;       // 1: the short-cut bar folded away
  int32_t notePanelState = 0;  // 0: the second message panel shown; 1 and 2: hidden
  uint8_t ctrlHeld = 0;
  std::string sceneName;
  // The frame tick the own character entered scene 2496 (0 elsewhere), the appearance timer NPC 60457 of
  // that scene counts its hiding and showing from (the NPC's rule sets it again each time it shows).
  uint32_t sceneEntryTime = 0;
  uint32_t SceneEntryTime() const { return sceneEntryTime; }
  // The 22 hall flags (number n at index n - 1): a set flag shows the hall piece of that number. Every
  // scene-map load clears them.
  static constexpr int32_t kHallFlags = 22;
  std::array<uint8_t, kHallFlags> hallFlags{};
  // The message a counter NPC's click leaves (49/186 with the NPC and its home point); the NPC's own
  // event sends it, byte for byte, and it stays for the next one until another click replaces it.
  std::string pendingCounterMessage;
  uint32_t lastSendTick = 0;
  int32_t historyIndex = 0;
  std::array<std::string, kHistoryLines> history;
  int32_t whisperTarget = 0;
  // The world channel's repeat guard: the last world line and how often it came again.
  std::string lastWorldLine;
  uint8_t worldRepeatCount = 0;
  // The event counter line: active byte, first byte, display flag, kind 1..4 and the remaining count.
  uint8_t counterActive = 0;
  uint8_t counterFirst = 0;
  uint8_t counterDisplay = 0;
  uint8_t counterKind = 0;
  uint16_t counterRemaining = 0;
  // --- contest notices: the three art slots of message 169 (art id 0: a free slot) with two values and
  // the art's name.
  struct TArtSlot {
    int32_t artId = 0;
    uint16_t valueA = 0;
    int32_t valueB = 0;
    std::string name;
  };
  std::array<TArtSlot, 3> artSlots{};
  // --- end contest notices
  // A timed event text at the top of the screen: its text, how long it stays (seconds) and its start.
  std::string timedEventText;
  int32_t timedEventSeconds = 0;
  uint32_t timedEventStart = 0;
  // The values the event handlers write for PaintEventCounters.
  uint8_t killCount = 0;
  uint8_t scoreRank = 0;
  uint8_t sentenceDisplay = 0;
  uint16_t score = 0;
  uint8_t sentenceNumber = 0;
  uint32_t countdownStart = 0;
  uint8_t countdownOver = 0;
  uint8_t stageByte = 0;
  uint32_t stageStart = 0;
  // Three tables of 15 entries: two presence bytes and a shown byte each.
  std::array<std::array<uint8_t, 45>, 3> eventTables{};
  // The cells the panel marks for the battle screen of three event battles: lists 1 (battle 211200),
  // 2 and 3 (battle 211400, by the mode byte) and 4 (battle 1713300) of 15 entries (two coordinates
  // and a set flag), the mode byte, its hold flag and the millisecond tick the mode was set at.
  struct TMarkedCells {
    struct TEntry {
      uint8_t first = 0;
      uint8_t second = 0;
      uint8_t set = 0;
    };
    static constexpr int32_t kLists = 4;
    static constexpr int32_t kEntries = 15;
    std::array<std::array<TEntry, kEntries>, kLists> lists{};
    uint8_t mode = 0;
    uint8_t hold = 0;
    uint32_t stamp = 0;
  };
  TMarkedCells markedCells;
  // The contest family's event state (contest_event_state.h).
  TContestEventState contestEvent;
  struct TSkillLine {
    bool shown = false;
    uint16_t level = 0;
    uint32_t proficiency = 0;
    std::string name;
  };
  std::array<TSkillLine, 3> skillLines{};
  // Stall values the stall handler sets for the tooltip and the stall money window: two timers (start
  // tick, total seconds, state 1 = shown unchanged), the cash box and the stall flag.
  struct TStallTimer {
    uint32_t start = 0;
    int32_t totalSeconds = 0;
    uint8_t state = 0;
  };
  std::array<TStallTimer, 2> stallTimers{};
  int32_t stallCashBox = 0;
  uint8_t stallFlag = 0;
  // --- event codes: how many martial arts the role may hold (the server may change it), and the
  // combatant value table the battle message receiver consults: ten pairs of combatant id and value.
  static constexpr uint16_t kDefaultArtCapacity = 16;
  uint16_t ArtCapacity = kDefaultArtCapacity;
#pragma pack(push, 1)
  struct TCombatantValue {
    uint32_t id = 0;
    uint32_t value = 0;
  };
#pragma pack(pop)
  static_assert(sizeof(TCombatantValue) == 8);
  std::array<TCombatantValue, 10> CombatantValues{};
  // --- end event codes

  Tqo_Editor* chatEditor = nullptr;
  Tqo_DlgButton* channelButton = nullptr;
  Tqo_Button* gaugeSwitch = nullptr;
  Tqo_Button* barSwitch = nullptr;
  Tqo_Button* noteSwitch = nullptr;
  Tqo_Button* mailSwitch = nullptr;
  Tqo_Button* channelListButton = nullptr;
  Tqo_Button* tagPageUp = nullptr;
  Tqo_Button* tagPageDown = nullptr;
  Tqo_Button* shortcutBack = nullptr;
  Tqo_Button* shortcutForward = nullptr;
  // The mail pigeon, a child of the panel.
  Tqo_BirdButton* mailButton = nullptr;
  // Made with the panel and registered as a window; freed with it.
  Tqo_ChannelPop* channelPop = nullptr;

 private:
  void PaintGauges();
  void PaintStatusLine();
  void PaintGmMapLines();
  void PaintCounterLine();
  void PaintClock();
  void PaintGaugeTexts(int32_t mouseX, int32_t mouseY);
  void PaintIconTexts(int32_t mouseX, int32_t mouseY);

 public:
  // The hover text of status icon 0..6 (food, drink, money, states, good and evil, learning points,
  // combat experience); empty without an own character.
  std::string IconText(size_t icon) const;

 private:
  void PaintClockTexts(int32_t mouseX, int32_t mouseY);
  void PaintPageHints(int32_t mouseX, int32_t mouseY);
  void PlaceBarWidgets();
  // The screen y the clock is placed from: the second message panel's top while it is shown.
  int32_t ClockTop() const;
  // With the bar shown the panel takes the mouse over the tag and cell area.
  void ClaimShortcutArea(Tqo_MenuHandler& manager);
  // Runs the channel's own steps; false when the line stops there (it stays in the editor).
  bool SendOnChannel(const std::string& line, const std::string& outgoing, const std::string& links);
  bool SendOnLobbyChannel(const std::string& line, const std::string& outgoing);
  // The private-talk target is set and online; otherwise its notice.
  bool WhisperTargetOnline();

  std::array<int32_t, 4> fullGauges_{};
  std::array<int32_t, 4> compactGauges_{};
  std::array<int32_t, kStatePictures> statePictures_{};
  int32_t gaugeBackground_ = -1;
  int32_t gaugeTop_ = -1;
  int32_t fullFrame_ = -1;
  int32_t compactFrame_ = -1;
  int32_t barTop_ = -1;
  int32_t barMiddle_ = -1;
  int32_t barBottom_ = -1;
  int32_t clockPicture_ = -1;
  std::array<int32_t, 7> icons_{};

 public:
  // --- pickers: the own battle stance, the contest family's switches S1 (1 = fight with reinforcement)
  // and S2 (1 = active action state) that 169/111 sets as the confirmed stance.
  bool& ReinforcementFlag() {
    return contestEvent.switch1;
  }
  bool& ActionStateFlag() {
    return contestEvent.switch2;
  }
  // --- end pickers
  // --- lottery: the four lotto exchange counts of 151/42, which the lotto exchange window lists.
  std::array<int32_t, 4> LottoExchangeCounts{};
  // The number lottery draw whose prizes were last asked for (162/29's builder stores it).
  uint16_t LotteryDrawAsked = 0;
  // --- end lottery
};

// The control panel of the HUD; null while no HUD exists.
extern Tqo_ControlForm* qo_ControlForm;
