// What the NPC special functions (event effect kinds 19 and 27) read of the own character and the world,
// and the feature windows and feature operations of the later subsystems they open: one fact query and
// one window call, each keyed by an enum, so that a test records every call and a subsystem answers only
// the facts and windows it owns.
// Filled by FeatureSpecialFunctions() (shell/feature_special_functions.h) with the world windows: the
// facts are the running client's (shell/feature_special_facts.cpp), the feature windows open through
// their features' openers.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Facts of the own character, its companions and the windows about it. Facts with an argument name it.
enum class TOwnFact : uint8_t {
  PersonId,     // the own person id (71..400: a reserved person)
  Profession,   // the second rank byte of the own player record
  FactionRank,  // the first rank byte
  SchoolId,
  OrgId,            // Tqo_Role.GetOrgId
  PlayerRecordOrg,  // the organisation of the own player record
  OrgRank,          // Tqo_OrgManager.GetOwnRank
  SeaHallOwned,     // the owner of headquarters 9 is the own organisation
  OwnScene,         // the own person's scene
  Money,
  PracticalExperience,
  TotalExperience,  // Tqo_Role.TotalExperience
  Fame,
  JianghuExperience,
  Reputation,
  OnlineTime,  // in units of 75 seconds
  InTeam,
  TeamLeader,
  InGroup,            // belongs to a group
  GroupMembers,       // Tqo_Group's member count
  ItemCount,          // arg: item number; pieces held
  ItemSlots,          // arg: item number; places holding it (Tqo_Role.CountItemSlots)
  UsedPlaces,         // Tqo_Role.CountUsedSpaceBagsOneToFour
  BagThreeHolds,      // arg: item number; a slot of bag 3 holds it
  BagFiveGrade,       // arg: item number (a cooldown token); its grade
  AllowAction,        // Tqo_Role.AllowAction
  SimplifiedChinese,  // IsSimplifiedChinese (false)
  WindowOpen,         // arg: a TFeatureWindow; the window (or object) exists
  PlayModeFlag,       // arg 1..4: the main window's special play-mode flags
  GameSetSwitch,      // arg 1..2: the feature switches of Tqo_GameSet
  HallWar,            // the command window's headquarters-war flag
  SummitState,        // the battle director's summit state
  ExtendedArtFlag,
  SpecialArtPointsUsed,
  ForceSlotInUse,  // arg 2..6
  MarriedFlag,
  SpouseNamed,  // the spouse name is not empty after trimming blanks
  CurMercenary,
  AllMercenarySlotsUsed,
  AllPetSlotsUsed,
  PetCarried,
  HasBoardedPet,
  PetObject,  // the own person has a pet object
  PetOut,     // either out-flag of the pet object
  PetMoney,
  PetHasItems,
  PetKind,
  PetGrowth,
  PetMood,
  PetFatigue,
  PetSkillExperience,
  Horse,  // a horse with the own person
  Riding,
  ShipState,  // the own ship's state byte
  ShipAreaMarked,
  ShipRequestFlag,  // the ship-control window's request flag
  Shark,
  SharkSatiety,
  ReadingLevel,
  RefiningLevel,
  Relaxed,
  BasicArtLevel,        // arg 1..4
  InnerForceArt,        // the selected inner-force art
  EquippedWeapon,       // the equipped weapon's item number
  WeaponOwnNumber,      // its second value
  CultivatedWeapon,     // arg 1..4: the record's weapon number
  AncientWeaponItem,    // arg 1..20
  AncientWeaponNumber,  // arg 1..20
  GuardianOffering,     // arg 1..2: above 0 when an offering is made
  GuardianFlag,         // arg 1..2
  Gauge,                // arg 1..3: vitality, qi, spirit
  GaugeMax,             // arg 1..3
  AmusementHall,        // an amusement-hall object exists
  MovingMechanism,      // a moving-mechanism object exists
};

// Feature windows, questions, pointer picks and feature operations that belong to the subsystems above
// the scene. Each names what it opens or does; the arguments a call passes are given beside it.
enum class TFeatureWindow : uint8_t {
  PostOffice,           // TVO_PostOfficeHandle, create if absent
  PostOfficeReport,     // .ReportDelivery
  EscortConsign,        // escort handle mode 1: clear the command window's armed flag, OpenConsignForm
  EscortConsignedToMe,  // mode 2: RequestConsignedToMe
  EscortJobKind,        // mode 3: AskJobKind
  EscortReport,         // mode 4: ReportDelivery
  EscortValuables,      // a new mode-3 handle; AskValuableJobKind when CanCarryValuables
  BankDeposit,          // TVO_BankHandle.AskDepositAmount
  BankMode,             // (mode): the bank handle's mode byte
  BankItems,            // TVO_BankHandle.ShowItemForm
  BankRemit,            // TVO_BankHandle.AskRemitRecipient
  TopList,              // (menu 1..3): a new TDox_billboard, ShowMenu
  TenBoard,             // the ten-board window (only asked whether it is open)
  PrizeHunterTarget,    // TVO_PrizeHunterHandle.AskTarget
  PrizeHunterLicence,   // .AskLicence
  SkillDeletion,        // a new TVO_DelSKillForm, visible and modal
  Lottery,              // a new TVO_LotteryHandle, shown, number editor focused
  JailList,             // (list mode, jail scene or -1): Tfy_PureListForm titled "狱中玩家名单"
  FaceOff,              // (faction rank, profession, 0): Tfy_FaceOffForm.OpenWithChoice
  PickPersonToSend,     // pointer kind 6; the next click on a known person sends 8A 0E + its id
  ZoneStore,            // TLir_ZoneStoreResForm: shown, opened, registered; ends the head effect itself
  NpcTalk,              // (kind 3 or 4): a new TDox_NpcTalk, ShowTalk (none, 0)
  JoinSummitBattle,
  SetCommandNpc,         // (NPC number): the command window's NPC number
  Pop5,                  // (3, variant): Tzeb_Pop_5.OpenAs
  MainSelect,            // (a, b): TDox_MainSelForm.FillAndShow (none)
  NpcRace,               // Tzeb_NpcRaceForm.ShowForm
  SelectNumber,          // TB_SelectNumForm: OpenForm, ShowModal; ends the head effect itself
  NumberGift,            // TB_Num_Gift_Form: likewise
  SlotMachine,           // (ticket): TDox_Laba.ShowForTicket
  ClearSlotMachineByte,  // the role's slot-machine byte
  DeleteRole,            // (action): Tqo_DeleteRoleForm.OpenForAction
  FactionRace,           // (school): Tqo_FactionRaceForm.OpenFor
  EminentFight,          // (a, b, mode byte): TEminentFight_SelectNpc.OpenAs
  ExchangePoint,         // Tzeb_ExchangePoint, registered
  Store,                 // TMox_store.OpenAndRequest
  Inlay,                 // closes an existing TMox_Inlay, opens a new one (1)
  StrongBox,             // (mode): Tmav_ApplyStrongBox.OpenWithMode
  DotaStore,             // TZeb_DotaStore (mode 0).ShowForm
  LabaSelect,            // TZeb_Laba_Select2.FillPrizeListsAndShow
  LogoutStudy,           // TMox_LogoutStudy.FillArtListAndShow
  GameBoard,             // Tmav_Game_BoardForm.FillAndShow, the house handle's board flag set
  PickMarriagePartner,   // pointer kind 6, armed with Tqo_CommandForm.ProposeToPicked
  AskSectMarriage,  // (tag): "贵门派结婚会触发叛派，确定要结婚吗？" → Tqo_Role.OnSectMarriageAnswer
  AskDivorce,        // "你确定要离婚吗？" → Tqo_CommandForm.OnDivorceAnswer
  AskPaidDivorce,    // "你确定要离婚吗？" → Tqo_CommandForm.OnPaidDivorceAnswer
  AskBombShip,       // "要买爆炸船吗?(一艘2万)" → Tqo_CommandForm.OnBuyBombShipAnswer
  AskShipName,       // "请输入船名" → Tqo_SceneCtrl.OnShipNameEntered
  AskRecordArts,     // (fee): "记录武功要花银两" + fee + "，要记录吗？" → OnRecordArtsAnswer
  MercenaryDismiss,  // Tfy_MercenaryForm mode 2, queued for hiding
  PetStore,          // Tfy_PetStoreForm.Open
  PetSkill,          // Tmav_SelSkillForm.ShowForm
  MarkShipArea,      // TDox_BoatManager.MarkShipArea
  SetShipRequestFlag,
  SharkMenu,             // TMox_SharkMenu.ShowSharkInfo
  SharkRace,             // TMox_SharkRaceMenu.ShowRace (none)
  RemoveEventItems,      // the event items of bags 3 and 5, each removed with its defined grade
  StopOwnPerson,         // Tqo_Man.StopAtCurrentPosition (own)
  PickPersonInfo,        // pointer kind 6, armed with Tqo_SceneCtrl.RequestPointedPersonInfo (31 B3 01)
  FeatureChoiceList,     // (list number): ShowFeatureChoiceList (0, number, none)
  EquipmentPicker,       // (1): TDox_Form.ShowEquipmentPicker
  ClearBoardListCounts,  // the counts of the two confession-board lists
  MercenaryHire,         // Tfy_MercenaryForm mode 1 with the ten hire entries, OpenMode (1)
  AskBidPrice,           // (bid target): "请输入要竞标的价钱" → Tqo_OrgManager.OnBidEntered
  SetBidTarget,          // (value)
  CartTicket,            // (param): TDox_CartTicket.Open
  CartSchedule,          // (param): TDox_CartSchedule.Open
  TimedPointer,          // (ms): pointer action time, "cursor\Cur40_02.ani" as pointer 53, kind 53, targeting
  ServerChoiceList,      // (255, 110): ShowServerChoiceList (255, 110, none)
  LogisticsChoice,       // (1..3): Tmav_HighLevelSkill's logistics choice byte
  FamousBuyItem,         // Tzeb_Famous_BuyItem.ShowForm
  FamousSelectNpc,       // Tzeb_FamousSelNpc.ShowForm (0)
  MovingArrow,           // Tmav_MovingArrow.Create
  MovingMechanism,       // (variant, x, y): Tmav_MovinGjiguan.Create, the subject NPC hidden
  SelectBall,            // TMox_SelBallForm.ShowForm (stays last: the window fact checks its range by it)
};

// The general list window (TDox_Form) as a special function sets it up: picture, bounds, title and its
// colour and offset, line colour and margin, the choice callback (by name), the lines, the show mode
// and, when not 0, line spacing and first line top; the source number of the elixir conversion.
// A list's scroll bar as a special function sets it: its left edge, its height as the list's height less
// `heightLess` (its top stays where it is) and its width; the three picture sets
// (TDox_Form.SetScrollPicturesA/B/C, each a picture number and a top); then moved by `shift`
// (TDox_Form.ShiftScrollBar).
struct TSpecialScrollBar {
  int32_t left = 0;
  int32_t heightLess = 0;
  int32_t width = 0;
  std::array<int32_t, 2> picturesA{}, picturesB{}, picturesC{};
  std::array<int32_t, 2> shift{};
};

struct TSpecialList {
  std::string picture;
  std::array<int32_t, 4> bounds{};
  std::string title;
  uint16_t titleColour = 0;
  bool titleStyle = false;
  int32_t titleTop = 0;
  uint16_t lineColour = 31;
  int32_t leftMargin = 0;
  std::string callback;
  std::vector<std::string> lines;
  int32_t mode = 0;
  int32_t spacing = 0;
  int32_t firstLineTop = 0;
  int32_t sourceNumber = 0;
  std::string hoverCallback;
  // The list's own scroll bar, for the lists that set it (zero width: the window's default one).
  TSpecialScrollBar scrollBar;
};

class TSpecialFunctionServices {
 public:
  virtual ~TSpecialFunctionServices() = default;
  virtual int64_t OwnFact(TOwnFact /*fact*/, int32_t /*arg*/) = 0;
  // The NPC that queued the effect (the head subject): its NPC number, its value byte (the board slot
  // 1..24 of a board NPC, 0 for the others), its 16-bit value (the number of the event object it stands
  // for), its jail kind (Tfy_PureListForm.JailSceneOf) and its two position values; 0 without a subject.
  virtual int32_t SubjectNpcNumber(void* /*subject*/) = 0;
  virtual uint8_t SubjectValueByte(void* /*subject*/) = 0;
  virtual uint16_t SubjectValueWord(void* /*subject*/) = 0;
  virtual int32_t SubjectJailKind(void* /*subject*/) = 0;
  virtual void SubjectPosition(void* /*subject*/, int32_t& x, int32_t& y) = 0;
  virtual std::string OwnName() = 0;
  // The command text stored in the control panel (Tqo_ControlForm): the pending counter message an NPC
  // click left there, empty while none is.
  virtual std::string ControlCommandText() = 0;
  // A house interior's street scene, door point and facing (Tmav_homeHandle); false when unknown.
  virtual bool HouseDoorOf(int32_t /*scene*/, int32_t& /*street*/, int32_t& /*x*/, int32_t& /*y*/,
                           int32_t& /*facing*/) = 0;
  // The names of item definitions.
  virtual std::string ItemName(uint16_t /*item*/) = 0;
  virtual void OpenFeatureWindow(TFeatureWindow /*window*/, const std::vector<int32_t>& /*args*/) = 0;
  virtual void ShowList(const TSpecialList& /*list*/) = 0;
};

// Set by whoever answers for the own character's features; null: every fact is 0, nothing opens.
extern TSpecialFunctionServices* SpecialFunctionServices;
