// The command menu Tqo_CommandForm and its dispatcher RunCommand: the six pages of command buttons, the
// translation of a button's raw number into its command, the common refusals every command passes, and
// the per-command cases, which each command family keeps in a table of its own.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "actors/npcs/contest_event_state.h"
#include "hud/command_families.h"
#include "services/hud_services.h"
#include "ui/form.h"

class Tqo_Button;
class Tqo_CloseButton;
class Tqo_CommandButton;
class Tqo_CommandForm;
class Tqo_ScrollBar;
class Tqo_TabButton;

// --- Command numbers and pages.

// Tabs 1..6 show the command pages 1, 2, 3, 4, 5 and 8; a command's thousands digit is its page.
constexpr int32_t kCommandTabs = 6;
// The page base of tab 1..6 (1000 .. 5000, 8000); 0 outside.
int32_t CommandPageBase(int32_t tab);
// The tab that shows page base `base` (8000 → 6); 0 for none.
int32_t CommandTabOfBase(int32_t base);

// One button of a page: its picture name, its hint and the command it runs.
struct TCommandButtonEntry {
  const char* picture;
  const char* hint;  // UTF-8 source text; HintOfButton gives it in code page 936
  int32_t command;
};
// The buttons of tab 1..6 in index order (empty outside).
std::span<const TCommandButtonEntry> CommandPageEntries(int32_t tab);

// Raw number (page base + index, as buttons and tags store it) to the command that runs: pages 2 and 8
// go through their page's table, page 3 must name one of its buttons, pages 1, 4 and 5 keep the number.
// -1 for an index outside its page's table.
int32_t TranslateCommand(int32_t raw);

// --- What the dispatcher and the command cases read of the game and do to it. The live form reaches the
// own character, the scene, the link and the HUD; tests put their own in place (SetCommandWorld).
class TCommandWorld : public TCommandFamilyWorld {
 public:
  virtual ~TCommandWorld() = default;

  // Facts the common refusals read.
  virtual bool QuizRunning() = 0;     // the quiz window exists or the quiz flag is set
  virtual bool ClanSignUpOpen() = 0;  // the clan-battle sign-up window exists
  virtual int32_t SceneNumber() = 0;
  virtual int32_t SceneMode() = 0;       // 2 battle, 3 mini-game, 10 light editing
  virtual int32_t OwnActionState() = 0;  // 4: a light-skill leap
  virtual bool ModalWindowActive() = 0;
  virtual bool CasinoOpen() = 0;
  virtual bool PracticeOpen() = 0;
  virtual bool AllowAction() = 0;  // at most five actions a second
  virtual int32_t Unconsciousness() = 0;
  virtual int32_t ConveyanceNumber() = 0;
  virtual int32_t OwnMap() = 0;
  virtual uint8_t FirstRankByte() = 0;
  virtual uint8_t SecondRankByte() = 0;
  virtual bool Redirected() = 0;  // the link runs on the second connection
  virtual bool FullAccess() = 0;  // the server lifted the second connection's limits
  virtual int32_t OwnPersonId() = 0;
  virtual uint32_t OwnCharacterId() = 0;
  virtual bool ExtraChannelFlag() = 0;     // the game-master flag: page 1 shows its 13th button
  virtual bool SharkRaceLobbyShown() = 0;  // the shark-race lobby or its small menu is shown

  // Effects every family uses.
  virtual void Notice(const std::string& text) = 0;  // a ticker notice in colour 0
  virtual void ChatLine(const std::string& text, uint8_t kind, int32_t value, bool checkLinks) = 0;

  // The chat channel (commands 1000..1012).
  virtual bool ShipControlShown() = 0;
  virtual bool ShipyardStockOpen() = 0;
  virtual bool ControlPanelVisible() = 0;
  virtual void SelectShipChannel(int32_t channel) = 0;
  virtual void SelectStockChannel(int32_t channel) = 0;
  virtual int32_t ShipChannel() = 0;
  virtual void SetShipChannel(int32_t channel) = 0;
  virtual int32_t PanelChannel() = 0;
  virtual void SelectPanelChannel(int32_t channel) = 0;
  virtual void SetPanelChannel(int32_t channel) = 0;
  virtual bool ChannelCycleFlag(int32_t /*channel*/) = 0;

  // Windows the general commands open, create or toggle: `argument` is the list or mode when the window
  // takes one. Nothing happens for a window this client does not have.
  enum class TWindow : uint8_t {
    NameList,
    ChannelCycle,
    ServerChoiceList,
    PetWindow,
    MercenaryWindow,
    HouseAttributes,
    CasinoMenu,
    PorterChoice,
    InlayChoice,
    InnerForceRatio,
    DeleteRole,
    NewcomerGuide,
    PlayCard,
    RechargeChoice,
    Invitation,
    AuctionQuery,
    CustomerMail,
    BackgroundMusic,
    PointsQuiz,
    CoinExchange,
    Mall,
    RecipeExchange,
    DailyLogin,
    TipList,
    AirLightList,
    EffectList,
    TimedRewardBag,
    AutomationPanel,
    AuctionHandle,
    // The system menu's windows.
    ChangePassword,
    OptionSwitches,
  };
  virtual void OpenWindow(TWindow /*window*/, int32_t /*argument*/) = 0;
  virtual bool WindowExists(TWindow /*window*/) = 0;
  // Arms a targeted pointer action: the pointer takes the cursor kind and the next click in the scene
  // runs `click`.
  virtual void ArmTarget(int32_t /*cursorKind*/, std::function<void()> /*click*/) = 0;
  // The pet feature's trade target (cursor kind 6).
  virtual void ArmPetTrade() = 0;
  // The shared OK/Cancel box with a tag; `answer` receives true for OK.
  virtual void AskOkCancel(const std::string& /*text*/, int32_t /*tag*/,
                           std::function<void(bool)> /*answer*/) = 0;

  // Facts of the general commands.
  virtual bool LeadsTeamWithMembers() = 0;
  virtual bool InTeam() = 0;
  virtual bool BattleRunning() = 0;
  virtual bool OwnHidden() = 0;
  virtual bool PetFollowing() = 0;
  virtual bool PetAway() = 0;
  virtual bool PetCarriesGoods() = 0;
  virtual bool PetTradeSwitch() = 0;
  virtual bool HasMercenary() = 0;
  virtual bool InContest() = 0;
  virtual bool AboardShip() = 0;
  virtual bool AtSea() = 0;
  virtual bool Riding() = 0;
  // Whether the own character may see the attributes of the house it stands in.
  enum class THouseAccess : uint8_t { NotHome, NotTenant, NotOwner, Allowed };
  virtual THouseAccess HouseAccess() = 0;
  virtual bool ServantFlag() = 0;
  virtual void SetServantFlag(bool /*flag*/) = 0;
  virtual bool PorterJobRunning() = 0;
  virtual void CancelPorterJob() = 0;
  virtual bool PageBoyFlag() = 0;
  virtual void SetPageBoyFlag(bool /*flag*/) = 0;
  virtual uint32_t Money() = 0;
  virtual uint32_t GamePoints() = 0;
  virtual bool HoldsItem(uint16_t /*item*/) = 0;
  virtual int32_t ServerGroup() = 0;
  virtual uint16_t PaymentSwitches() = 0;
  virtual bool ExchangeCatalogueArrived() = 0;
  virtual bool MallDataArrived() = 0;
  virtual void QueueMessage(const std::string& /*message*/) = 0;
  virtual int32_t LanguageValue() = 0;
  virtual void SetLanguage(int32_t /*value*/) = 0;
  virtual void SetHouseTaxRequested() = 0;
  virtual void SuspendPointerForCasino() = 0;

  // The facts and effects of the fight, team, person-targeted, organisation, school, social, firework and
  // inner-force commands are those of TCommandFamilyWorld.
};

// The world the dispatcher uses: the one set by SetCommandWorld, else the live one.
TCommandWorld& CommandWorld();
// Tests put their world in place; null restores the live one.
void SetCommandWorld(TCommandWorld* world);

// --- Command cases.

// A command's own case: runs after the common refusals with the translated command.
using TCommandRun = void (*)(Tqo_CommandForm& form, int32_t command);
// The commands first..last (inclusive) run `run`.
struct TCommandCase {
  int32_t first;
  int32_t last;
  TCommandRun run;
};

// One table per family. Each family's file defines its function; the dispatcher looks a command up in
// the general table first (so that a family range such as the emotes 4000..4025 never takes over a general
// command like 4023), then in the families in this order, and runs the first case that holds it. The
// general table leaves 2001, the emotes, 8001 and 8005 to the families, whose click and answer handlers
// they arm.
std::span<const TCommandCase> FightCommandCases();     // fights, teams and person-targeted commands
std::span<const TCommandCase> SocialCommandCases();    // organisation, school and social commands
std::span<const TCommandCase> FireworkCommandCases();  // fireworks, gun aiming and inner force
std::span<const TCommandCase> GeneralCommandCases();   // every other command
// The case of a command, or null.
const TCommandCase* FindCommandCase(int32_t command);

// --- The command-set test the refusals and cases share: ranges of commands.
struct TCommandRange {
  int32_t first;
  int32_t last;
};
bool CommandInRanges(int32_t command, std::span<const TCommandRange> ranges);

// Reserved id: the own person's id lies in 71..400; most commands then do nothing.
bool OwnIdReserved();
// The merchant test on a rank byte: 11..18 or 138..145.
bool IsMerchantRank(uint8_t rank);

// --- self-made arts: what the command window keeps of a self-made art creation between its steps (the
// creation window and the server's 182 handlers read and write it): the set being made (1..3), the art
// field (the weapon art level of a creation; the art whose lights change), the weapon code of a combined
// creation, the partner's id and whether an invitation waits for its answer. The weapon class is the
// skill code of the weapon the self-challenge was accepted with (11 blade, 14 spear, 12 sword, 15 whip,
// 13 staff, 18 palm; 0 none): in a self-made-art battle a new weapon must have it as item id / 1000, and
// only with 18 may the weapon be taken off.
struct TSelfMadeCommandState {
  uint8_t setNumber = 0;
  uint8_t weaponClass = 0;
  uint16_t artField = 0;
  int32_t combinedKind = 0;
  int32_t partnerId = 0;
  uint8_t invitePending = 0;
};
// --- end self-made arts

// --- The window.
class Tqo_CommandForm : public Tqo_Form, public TCommandFamilies {
 public:
  static constexpr int32_t kColumns = 8;
  static constexpr int32_t kRows = 4;
  static constexpr int32_t kPressFrames = 6;

  // Place (150, 30), 523 × 458, hidden, tab 1; the help and organisation ticks are the current tick.
  Tqo_CommandForm();
  ~Tqo_CommandForm() override;

  // The dispatcher: common refusals, translation, then the command's case. Nothing is returned; every
  // outcome is a notice, a message, a window or an armed pointer.
  void RunCommand(int32_t command);
  // The guided commands (1 take apprentices, 2 find a master, 3 the faction command window): the feature
  // guide is shown first and the chosen feature is opened after its last answer.
  void RunGuidedCommand(int32_t feature);

  // The picture id of a tab's button `index`, -1 outside the page (page 1 index 12 needs the extra-channel
  // flag).
  int32_t PictureOfButton(int32_t tab, int32_t index) const;
  // The raw command number (page base + index) or -1 outside the page.
  int32_t CommandIdOfButton(int32_t tab, int32_t index) const;
  // The hint text (code page 936) or empty.
  std::string HintOfButton(int32_t tab, int32_t index) const;
  // Not empty and no byte of 32 or below; a byte of 128 or above starts a two-byte character whose second
  // byte is not tested.
  static bool IsValidNameText(const std::string& text);

  // A press on the button at column, row: its raw number waits six frames.
  void ButtonPress(int32_t column, int32_t row);
  // Tab 1..6 becomes current; the scroll range follows the page.
  void TabPress(int32_t tab);
  // The current page's top row (scroll position), kept within 0..its maximum.
  void SetTopRow(int32_t row);
  // A command button dropped on `target`: a tag takes it, anywhere else it goes to the first empty tag.
  void ButtonDropped(Tqo_Button* source, Tqo_GrBasic* target);
  // The countdown: lowered each frame; at 0 the window hides and the pending command runs instead of
  // drawing. Otherwise the frame, then the unselected tabs (6 down to 1), the selected tab, the command
  // buttons column by column, the scroll bar and the close box.
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  void HitTest(Tqo_MenuHandler& manager) override;
  void Paint() override;
  // The current page's top row.
  int32_t TopRow() const;

  // --- State.
  int32_t currentPage = 1;  // tab 1..6
  std::array<int32_t, kCommandTabs> topRow{};
  int32_t pressCountdown = 0;
  int32_t pendingCommand = 0;
  uint8_t customerMailFlag = 0;
  uint8_t inventoryFlag = 1;
  // Set while a mini-game the command window started runs: that game ends without a result.
  uint8_t miniGameFlag = 0;
  // Values item use keeps here for its later answers.
  int32_t pendingItemSlot = 0;
  // The gun in use, which the gun loading window chooses and the load and unload answers update; empty
  // while none is chosen.
  std::optional<TGunEntry> currentGun;
  uint32_t lastWeddingItemTick = 0;
  // The contest family's map switches, words and battle mode (contest_event_state.h).
  TCommandEventValues eventValues;
  // --- event codes: when the server will delete the own character (a date-time; 0: no deletion set).
  double DeletionTime = 0;
  // --- end event codes

  // The handlers and state of the fight, team, person-targeted, organisation, school, social, firework
  // and inner-force commands are those of TCommandFamilies (the help and organisation-request ticks, the
  // emote, firework text, diplomacy flag and the pending item values among them).

  // The widgets, children of the window.
  std::array<Tqo_TabButton*, kCommandTabs> tabs{};
  std::array<Tqo_CommandButton*, kColumns * kRows> buttons{};  // column × 4 + row
  Tqo_ScrollBar* scrollBar = nullptr;
  Tqo_CloseButton* closeBox = nullptr;

  // --- uselists: the close-range emote that waits for its target to come near.
  // Called once when the pending emote's target comes near the own person: the persons in the map view
  // (800 x 600 from its left and top edge) are collected, the own person shows emote 27 towards the
  // target, the emote goes out with those ids, and the emote counts as done.
  void PlayPendingEmote();
  int32_t nearEmoteTargetId = 0;
  bool nearEmotePending = false;
  bool emoteDone = false;
  // --- end uselists
  // --- looks: the own figure the server gave (and that it changed), the quick point removal that runs,
  // the tick the targeting cursor started, the last learning-point pill used (28165, 28201, 63555), and
  // the two teaching flags (the teaching information is wanted; the second is set when someone offers
  // to take the own person as apprentice and cleared when the information window closes).
  uint16_t ownFigure = 0;
  uint8_t ownFigureChanged = 0;
  uint8_t quickPointRemoval = 0;
  uint32_t targetingTick = 0;
  uint16_t lastPointPill = 0;
  std::array<uint8_t, 2> teachingFlags{};
  // --- end looks
  // --- teaching: the teaching partner (the person asking to be taught or inviting the own person to be
  // his apprentice) with its name, and the ten school-feature values with the flag that they arrived;
  // the teaching information window shows them and clears the flag when it closes.
  int32_t teachPartnerId = 0;
  std::string teachPartnerName;
  uint8_t teachValuesSet = 0;
  std::array<int16_t, 10> teachValues{};
  // --- end teaching
  // --- learning: the quick spending state's points per second (250, 2500 for the strongest pill) and
  // the start of its 8-minute limit (set only by that pill; 0 none). Its flag is quickPointRemoval and
  // the start of the batch wait targetingTick (both above).
  int32_t quickPointRate = 250;
  uint32_t quickPointLimitStart = 0;
  // --- end learning
  // --- sea zone: the last facility list of the own headquarters zone (message 194/1, read again when the
  // own ship's side changes or it enters the zone's scene) and whether the facilities were loaded.
  std::string seaZoneEquipment;
  bool seaZoneLoaded = false;
  // --- end sea zone
  // --- ships: the sea-zone contest of scene 9857 is on (message 182/20 sets it; the ship clicks and the
  // contact checks of the sea frame read it).
  bool seaZoneBattle = false;
  // --- end ships
  // --- self-made arts
  TSelfMadeCommandState selfMade;
  // --- end self-made arts
  // --- force: the three arts chosen for automatic practice after the third rebirth (supreme art,
  // supreme inner art, parrying art; 0 = none), held once in the event values that message 169/116
  // sets, and the tick of the last choice that named an art (0 = none).
  std::array<uint16_t, 3>& AutoPracticeArts() { return eventValues.words; }
  uint32_t AutoPracticeStamp = 0;
  // --- end force

 private:
  // The children in drawing order.
  template <typename Visit>
  void ForEachChildInOrder(Visit visit);

  std::array<std::array<int32_t, 40>, kCommandTabs> pictures_{};
  int32_t framePicture_ = -1;
};

// The live world the commands act on: the one the composition root installs (shell/), else a plain
// TCommandWorldWithoutFeatures (the HUD alone).
TCommandWorld& LiveCommandWorld();
// Installs the live world; null: the plain one again.
void SetLiveCommandWorld(TCommandWorld* world);

// The command menu; null while the world stage has not made it.
extern Tqo_CommandForm* qo_CommandForm;
