// The command and system menus' world while the shell has not set the live one (the HUD alone in the
// unit tests): the members the HUD answers itself (the ticker, the chat log, the control panel's channel,
// the pointer and the shared dialogs, the clock) keep their answers, and the live world hands those to
// this class too; the game's facts are 0 or false, its effects and the features' windows do nothing.
#pragma once

#include "hud/command_menu.h"
#include "services/shell_services.h"

// Lets the menus call the whole world interface when just the HUD may be there. The members
// defined out of line pass the call to the HUD's global objects and fall back to 0 or to doing
// nothing when the object they need is null. The inline members answer with constants and drop
// their arguments, QuitGame apart. The class has no fields, so a value handed to an inline setter
// is not seen by the matching getter afterwards.
class TCommandWorldWithoutFeatures : public TCommandWorld {
 public:
  // --- What the HUD answers alone (command_world_without_features.cpp).
  uint32_t Now() override;
  // Computes low + Random(high - low + 1), so 3 and 8 give 3 + Random(6). high must not be below
  // low: the count would become 0 or, through the unsigned cast, huge.
  int32_t RandomIn(int32_t low, int32_t high) override;
  void Notice(const std::string& text) override;
  void ChatLine(const std::string& text, uint8_t kind, int32_t value, bool checkLinks) override;
  // Goes through the virtual SetPanelChannel, as SetShipChannel does, so a derived class that
  // overrides that one changes both.
  void SelectShipChannel(int32_t channel) override;
  void SetShipChannel(int32_t channel) override;
  int32_t PanelChannel() override;
  // Reaches the panel's SelectChannel, while SetPanelChannel reaches its SetChannel; the two are
  // separate calls on the panel and are not interchangeable here.
  void SelectPanelChannel(int32_t channel) override;
  void SetPanelChannel(int32_t channel) override;
  int32_t CursorKind() override;
  int32_t PointerX() override;
  int32_t PointerY() override;
  void LoadCursorShape(const std::string& path, int32_t slot) override;
  // Sets the pointer's kind first and then switches targeting on; without a cursor neither
  // happens.
  void SetTargetingKind(int32_t cursorKind) override;
  void CancelCarry() override;
  // The callback is moved into the shared input window. Without that window it is dropped
  // uncalled, so a caller must not count on getting an answer.
  void AskText(const std::string& prompt, TTextAnswer answer) override;
  void AskMaskedText(const std::string& prompt, TTextAnswer answer) override;
  void AskNumber(const std::string& prompt, int32_t maximum, TNumberAnswer answer) override;
  // Starts the shared OK/Cancel dialog with a count of 60 and SparWaitAnswer as its handler.
  // hideOk true leaves Cancel alone on show, placed at cancelLeft.
  void ShowCountdown(int32_t tag, const std::string& text, int32_t cancelLeft, bool hideOk) override;
  // Touches the dialog only while it is visible, so a second call changes nothing.
  void HideCountdown() override;
  bool IsForbiddenText(const std::string& text) override;
  std::string ItemName(uint16_t item) override;
  // The limit is set on the editor inside the shared input window, the same one that AskText,
  // AskMaskedText and AskNumber use.
  void SetTextInputLimit(int32_t limit) override;
  // The state is narrowed to one byte, so values must stay within 0..255; 256 would arrive as 0.
  void SetMailButtonState(int32_t state) override;

  // --- The game's facts and effects.
  bool SceneBusy() override { return false; }
  // The team answers agree with each other: no leader, leader id 0, no members, and further down
  // InTeam and LeadsTeamWithMembers false.
  bool TeamLeader() override { return false; }
  int32_t TeamLeaderId() override { return 0; }
  int32_t TeamMembers() override { return 0; }
  bool CanStartFight() override { return false; }
  uint32_t CombatExperience() override { return 0; }
  int32_t SchoolId() override { return 0; }
  bool LeadsSchool() override { return false; }
  std::string SchoolName(int32_t /*school*/) override { return {}; }
  int32_t Stamina() override { return 0; }
  int32_t MaxStamina() override { return 0; }
  int32_t Spirit() override { return 0; }
  int32_t MaxSpirit() override { return 0; }
  int32_t Qi() override { return 0; }
  int32_t InnerForce() override { return 0; }
  int32_t Sex() override { return 0; }
  int32_t SpouseId() override { return 0; }
  std::string OwnName() override { return {}; }
  uint8_t OwnSecondRank() override { return 0; }
  int32_t OwnX() override { return 0; }
  int32_t OwnY() override { return 0; }
  bool HasSkillAtLevel(uint16_t /*skill*/, int32_t /*level*/) override { return false; }
  // -1 and not 0, so a test such as rank >= 0 fails here, although OrgId is 0.
  int32_t OrgRank() override { return -1; }
  int32_t OrgId() override { return 0; }
  std::string OrgName() override { return {}; }
  uint32_t Fame() override { return 0; }
  int32_t RecommendValue() override { return 0; }
  // An empty optional, as from PersonById: callers must test it before reading the player.
  std::optional<TKnownPlayer> FindPlayer(const std::string& /*name*/) override { return std::nullopt; }
  TCommandTarget HoverTarget() override { return {}; }
  std::optional<TTargetPerson> PersonById(int32_t /*id*/) override { return std::nullopt; }
  // False for any person, while IsWithinReach below is true for any person; swapping one for the
  // other in a caller turns the outcome round.
  bool CanReach(int32_t /*personId*/) override { return false; }
  // An empty list, so a loop over the people nearby simply does not run.
  std::vector<int32_t> NearbyIds(int32_t /*left*/, int32_t /*top*/, int32_t /*right*/,
                                 int32_t /*bottom*/) override {
    return {};
  }
  int32_t ViewLeft() override { return 0; }
  int32_t ViewTop() override { return 0; }
  void StopOwnPerson() override {}
  void ShowOwnEmote(int32_t /*emote*/, int32_t /*targetId*/) override {}
  void RequestBattle(int32_t /*targetId*/, const TBattleKind& /*kind*/, int32_t /*group*/) override {}
  void HunterFight() override {}
  void FinishCurrentEffect() override {}
  void Disconnect() override {}
  // The game ends through the stage, which the HUD reaches without the features.
  void QuitGame() override {
    // The one inline member with an effect; without shell services the request is dropped.
    if (ShellServices != nullptr) ShellServices->QuitGame();
  }
  bool ShipyardStockOpen() override { return false; }
  // Dropping the channel fits ShipyardStockOpen, which reports no stock window to receive it.
  void SelectStockChannel(int32_t /*channel*/) override {}
  bool TeamInSceneTable() override { return false; }
  bool GhostShip() override { return false; }
  bool HoldsItemInBag(int32_t /*bag*/, uint16_t /*item*/) override { return false; }
  bool PotionTimerRunning() override { return false; }
  std::string SpouseName() override { return {}; }
  bool SecondRegionFlag() override { return false; }
  int32_t MapWidth() override { return 0; }
  int32_t MapHeight() override { return 0; }
  bool HasDesignatedInnerArt() override { return false; }
  bool BasicInnerArtTrained() override { return false; }
  bool ThirdTurn() override { return false; }
  bool WearsGift() override { return false; }
  bool ActionBlocker(int32_t /*question*/) override { return false; }
  int32_t OnlineTime() override { return 0; }
  int32_t HeadquartersIndex() override { return 0; }
  bool HeadquartersUpgraded(int32_t /*index*/) override { return false; }
  bool TradeLock() override { return false; }
  bool SafeTradeSwitch() override { return false; }
  bool DiceTableExists() override { return false; }
  uint32_t TrainingTick() override { return 0; }
  // The tick is not kept, so TrainingTick stays 0 and a wait measured as Now() minus it equals the
  // whole of Now().
  void SetTrainingTick(uint32_t /*tick*/) override {}
  bool ShowSceneNotice(int32_t /*which*/) override { return false; }
  // -1 where most number queries give 0, so a caller that tests for 0 does not catch this answer.
  int32_t NpcIdOfGroup(int32_t /*group*/) override { return -1; }
  // True for any id, so a distance check made through this member does not hold a command back.
  bool IsWithinReach(int32_t /*personId*/) override { return true; }
  uint16_t CarriedGiftItem() override { return 0; }
  void ArmPublicEnemy() override {}
  void ArmSetSail() override {}
  void ArmTalismanRemoval(int32_t /*command*/) override {}
  void ClearSpecialAction() override {}
  // The prompt is not shown and the answer is not called, whereas AskText does reach the shared
  // input window.
  void AskHistoryText(int32_t /*kind*/, const std::string& /*prompt*/, TTextAnswer /*answer*/) override {}
  void SetWaitingForFight() override {}
  void OpenFamilyWindow(TFamilyWindow /*window*/, int32_t /*argument*/) override {}
  // Stays false even right after OpenFamilyWindow, since that call opens nothing.
  bool FamilyWindowExists(TFamilyWindow /*window*/) override { return false; }
  void CloseStudyWindow() override {}
  void RequestHqArrangeMode() override {}
  void SetTalismanTick(uint32_t /*tick*/) override {}
  void RunSceneEventAction(int32_t /*action*/) override {}
  void RunCommand(int32_t /*command*/) override {}
  // Slot 0 comes back for any text length, and StartTextFirework then ignores the slot it is
  // given.
  int32_t TakeTextFireworkSlot(int32_t /*textLength*/) override { return 0; }
  void StartTextFirework(int32_t /*slot*/, int32_t /*x*/, int32_t /*y*/, const std::string& /*text*/,
                         int32_t /*colour*/) override {}
  void StartMapEffect(int32_t /*effect*/) override {}
  void StartFireShow(int32_t /*screenX*/, int32_t /*screenY*/, int32_t /*fireworkByte*/,
                     int32_t /*kind*/) override {}
  bool QuizRunning() override { return false; }
  bool ClanSignUpOpen() override { return false; }
  int32_t SceneNumber() override { return 0; }
  int32_t SceneMode() override { return 0; }
  int32_t OwnActionState() override { return 0; }
  bool ModalWindowActive() override { return false; }
  bool CasinoOpen() override { return false; }
  bool PracticeOpen() override { return false; }
  // True, so this gate leaves actions open; a command is then held back by the other answers, such
  // as CanStartFight being false.
  bool AllowAction() override { return true; }
  int32_t Unconsciousness() override { return 0; }
  int32_t ConveyanceNumber() override { return 0; }
  int32_t OwnMap() override { return 0; }
  uint8_t FirstRankByte() override { return 0; }
  uint8_t SecondRankByte() override { return 0; }
  bool Redirected() override { return false; }
  bool FullAccess() override { return false; }
  int32_t OwnPersonId() override { return 0; }
  uint32_t OwnCharacterId() override { return 0; }
  bool ExtraChannelFlag() override { return false; }
  bool SharkRaceLobbyShown() override { return false; }
  bool ShipControlShown() override { return false; }
  bool ControlPanelVisible() override { return false; }
  int32_t ShipChannel() override { return 0; }
  bool ChannelCycleFlag(int32_t /*channel*/) override { return false; }
  void OpenWindow(TWindow /*window*/, int32_t /*argument*/) override {}
  // False for each window, also after OpenWindow, so code that opens a window and then uses it
  // must test again.
  bool WindowExists(TWindow /*window*/) override { return false; }
  // The click function is discarded, so what a caller puts in it does not run.
  void ArmTarget(int32_t /*cursorKind*/, std::function<void()> /*click*/) override {}
  void ArmPetTrade() override {}
  // The answer is called with neither true nor false, even while the HUD's own OK/Cancel dialog
  // exists; steps placed in it do not happen.
  void AskOkCancel(const std::string& /*text*/, int32_t /*tag*/,
                   std::function<void(bool)> /*answer*/) override {}
  bool LeadsTeamWithMembers() override { return false; }
  bool InTeam() override { return false; }
  bool BattleRunning() override { return false; }
  bool OwnHidden() override { return false; }
  bool PetFollowing() override { return false; }
  bool PetAway() override { return false; }
  bool PetCarriesGoods() override { return false; }
  bool PetTradeSwitch() override { return false; }
  bool HasMercenary() override { return false; }
  bool InContest() override { return false; }
  bool AboardShip() override { return false; }
  bool AtSea() override { return false; }
  bool Riding() override { return false; }
  // The house answer is an enum value and not a zero: the character counts as not at home.
  THouseAccess HouseAccess() override { return THouseAccess::NotHome; }
  bool ServantFlag() override { return false; }
  // The flag is not stored: after SetServantFlag(true) ServantFlag() is still false. The page boy
  // flag behaves alike.
  void SetServantFlag(bool /*flag*/) override {}
  bool PorterJobRunning() override { return false; }
  void CancelPorterJob() override {}
  bool PageBoyFlag() override { return false; }
  void SetPageBoyFlag(bool /*flag*/) override {}
  // With 0 here and in GamePoints, a check such as Money() >= price fails for each price above 0.
  uint32_t Money() override { return 0; }
  uint32_t GamePoints() override { return 0; }
  bool HoldsItem(uint16_t /*item*/) override { return false; }
  int32_t ServerGroup() override { return 0; }
  uint16_t PaymentSwitches() override { return 0; }
  bool ExchangeCatalogueArrived() override { return false; }
  bool MallDataArrived() override { return false; }
  // The text is dropped, not queued for later; Notice and ChatLine are the members here that pass
  // text on to the HUD.
  void QueueMessage(const std::string& /*message*/) override {}
  int32_t LanguageValue() override { return 0; }
  // The choice is not remembered, so LanguageValue stays 0 after it.
  void SetLanguage(int32_t /*value*/) override {}
  void SetHouseTaxRequested() override {}
  void SuspendPointerForCasino() override {}
};
