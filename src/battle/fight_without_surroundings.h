// The battle's surroundings while nothing has set FightSurroundings (the rules and the presentation run
// alone in the unit tests and fuzz targets): no own character, no windows, every fact 0 or false.
#pragma once

#include "battle/fight_surroundings.h"

// Stands in for the rest of the game by answering queries with a fixed neutral value and dropping
// commands, so battle code can make the same calls with or without a live game behind it. Nothing
// written through a setter can be read back, except the story flag, which lives in the base class.
// Where 0 would be a real slot, index or success code, the answer is -1, an empty optional or
// another code for absence. A pure virtual added to the base needs an override here too, or this
// class becomes abstract and can no longer be created.
class TFightWithoutSurroundings : public TFightSurroundings {
 public:
  int32_t OwnBattleWord() override { return 0; }
  int32_t OwnItemCount(int32_t /*itemId*/) override { return 0; }
  bool OwnRoleListsItem(int32_t /*itemId*/) override { return false; }
  int32_t OwnPersonId() override { return 0; }
  void QueueMessage(const std::string& /*bytes*/) override {}
  uint8_t BattleReturnByte() override { return 0; }
  // The value is dropped: after a call with 1, BattleReturnByte still answers 0.
  void SetBattleReturnByte(uint8_t /*value*/) override {}
  void SetWeatherSwitch(bool /*on*/) override {}
  void ApplyOwnMapWeather() override {}
  int32_t SceneNumber() override { return 0; }
  void SetControlPanelText(const std::string& /*text*/) override {}
  void DisposeArtShow() override {}
  // The same byte for every row and column, so whatever is drawn from this table is repeatable
  // from run to run.
  uint8_t RandomTableByte(int32_t /*row*/, int32_t /*column*/) override { return 0; }
  void SetDirectorLivingNpcs(int32_t /*count*/) override {}
  void DirectorEnemyFell() override {}
  int32_t OwnLevelValue() override { return 0; }
  bool HideNamesInBattle() override { return false; }
  bool IsSpecialBattleMode() override { return false; }
  // None differs from a pair holding role 0: the caller learns that the person has no pair at all.
  std::optional<int32_t> SceneRolePair(int32_t /*personId*/) override { return {}; }
  std::optional<RoleListEntry> SceneRoleListEntry(int32_t /*personId*/) override { return {}; }
  std::optional<int32_t> ControlPanelLifeFor(int32_t /*ownerId*/) override { return {}; }
  bool OwnAutoGauge() override { return false; }
  void ParkOwnGaugeInterval(int32_t /*interval*/) override {}
  bool BattleTraceOn() override { return false; }
  void SetOwnSceneLife(int32_t /*life*/) override {}
  void ShowCooperateLight() override {}
  bool MoveHalvingItemHeld() override { return false; }
  uint16_t OwnSpecialItemWord() override { return 0; }
  void SaveFullMoveRange(uint8_t /*range*/) override {}
  // 0 would name a real scene slot, so absence has to be -1. ScenePersonAt agrees with it by
  // giving none for every slot.
  int32_t ScenePersonIndex(int32_t /*personId*/) override { return -1; }
  std::optional<ScenePersonFacts> ScenePersonAt(int32_t /*slot*/) override { return {}; }
  bool OnSecondLink() override { return false; }
  std::string MapObjectName(int32_t /*index*/) override { return {}; }
  void SetDirectorRosterChanged() override {}
  void SaveDirectorOwnRecord(const Human& /*record*/) override {}
  DirectorBytes DirectorKindTwentyEightBytes() override { return {}; }
  uint8_t DirectorScriptedOpening() override { return 0; }
  bool IsStageEntrant(int32_t /*personId*/) override { return false; }
  void ReturnFromBattle() override {}
  int32_t OwnSkillOfCommandThreeArt() override { return 0; }
  std::string ControlPanelText() override { return {}; }
  std::string GameText(int32_t /*index*/) override { return {}; }
  // The one query that builds an object. The caller receives a non-null picture and owns it; it
  // carries the requested name but an empty list of archives, so there is no archive to read it
  // from.
  std::unique_ptr<TKImage> LoadArtPicture(const std::string& name) override {
    return std::make_unique<TKImage>(name, std::span<Tqo_MrgFile* const>{});
  }
  int32_t ArtBaseDelay(int32_t /*artId*/, int32_t /*grade*/) override { return 0; }
  bool HasNoSpeedGrade(int32_t /*artId*/) override { return false; }
  // Not kept, so LastArtBaseDelay does not follow it: storing 600 and reading back gives 0.
  void SetLastArtBaseDelay(int32_t /*delay*/) override {}
  bool OwnArtAreaFlag() override { return false; }
  std::optional<WarKind19ArtChoice> WarKind19OwnArtChoice() override { return {}; }
  uint8_t ServerSwitchByte(int32_t /*index*/) override { return 0; }
  // Starts false and then repeats whatever SetStoryMode stored last. The flag belongs to the
  // object, so it outlasts a single battle: code that reuses the object must switch it off again
  // to start from a clean state.
  bool StoryMode() override { return storyMode_; }
  void SetStoryMode(bool on) override { storyMode_ = on; }
  // Stays 0 even after SetCoreCheckDone, which stores nothing here, so a caller cannot rely on
  // that call to end its core checks.
  uint8_t CoreCheckDone() override { return 0; }
  void QueueControlPanel(bool /*show*/) override {}
  std::string StoryLineText(int32_t /*textId*/) override { return {}; }
  bool OwnBoostOn() override { return false; }
  uint8_t OwnTimedStateKind() override { return 0; }
  uint64_t OwnTimedStateElapsedMs() override { return 0; }
  void ClearOwnTimedState() override {}
  bool OwnHeroHasEmptyItemSlot() override { return false; }
  std::string OwnName() override { return {}; }
  uint16_t OwnOrgId() override { return 0; }
  // Covers the maximum life (23) as well as the life (24), so a caller that computes a ratio of
  // the two must handle a maximum of 0.
  int32_t OwnAttribute(int32_t /*number*/) override { return 0; }
  uint8_t OwnProfession() override { return 0; }
  uint8_t OwnFactionRank() override { return 0; }
  int16_t OwnStatusWord(int32_t /*kind*/) override { return 0; }
  std::optional<std::string> OwnCrossServerPrefix() override { return {}; }
  int32_t OwnEquippedArt(int32_t /*slot*/) override { return 0; }
  int32_t OwnLearntArt(int32_t /*index*/) override { return 0; }
  int32_t OwnSchoolNumber() override { return 0; }
  uint16_t OwnWeapon() override { return 0; }
  uint16_t OwnWeaponSecondWord() override { return 0; }
  std::vector<WeaponCommandEntry> SpecialWeaponEntries() override { return {}; }
  std::vector<WeaponCommandEntry> WeaponEntries() override { return {}; }
  bool AutoRepeatOn() override { return false; }
  bool ControlPanelLocked() override { return false; }
  int32_t OwnBoatState() override { return 0; }
  void SendContestCmd(uint8_t /*subCode*/, const std::string& /*fields*/) override {}
  std::optional<Kind19PanelChoice> Kind19Panel() override { return {}; }
  uint8_t Kind19PendingSkill() override { return 0; }
  void ClearKind19PendingSkill() override {}
  int16_t Kind19HeroTableValue(uint8_t /*skill*/) override { return 0; }
  int32_t OwnMovementArt() override { return 0; }
  bool OwnWearsEscapeItem() override { return false; }
  int32_t OwnHiddenWeaponBonus() override { return 0; }
  void SetOwnMercenaryOrder(uint8_t /*order*/) override {}
  void SetOwnMercenaryControlled() override {}
  // -1 means the pointer carries nothing; 0 would be taken for a quick-bar index and lead on to a
  // release.
  int32_t PointerQuickBarIndex() override { return -1; }
  void ReleaseQuickBarEntry(int32_t /*index*/, uint16_t /*item*/, uint16_t /*serial*/,
                            uint8_t /*count*/) override {}
  // The empty text means allowed, so ultimate arts are never refused here.
  std::string UltimateArtRefusal(int32_t /*art*/, int32_t /*level*/) override { return {}; }
  bool HalvedLeapMap() override { return false; }
  bool SeaMapBlocks(int32_t /*y*/, int32_t /*x*/) override { return false; }
  uint8_t CommandFormMode() override { return 0; }
  void PressMainButton(int32_t /*button*/) override {}
  void ClearOwnPendingBattleItem() override {}
  void AddShortcutItem(uint16_t /*item*/, uint16_t /*serial*/, uint8_t /*count*/) override {}
  void SendPetItemCmd(uint8_t /*sub*/, const std::string& /*text*/, int32_t /*x*/, int32_t /*y*/) override {}
  std::optional<Kind19PanelView> Kind19PanelState() override { return {}; }
  int32_t Kind19RosterPosition(int32_t /*personId*/) override { return -1; }
  void Kind19Watch(int32_t /*position*/) override {}
  void Kind19ReturnToOwnHero() override {}
  void Kind19SetStage(uint8_t /*stage*/) override {}
  void Kind19ClearMinimapFlag() override {}
  int32_t OwnPersonKind() override { return 0; }
  uint16_t OwnLightSkillLevel() override { return 0; }
  std::optional<std::string> OwnerEscortName(int32_t /*ownerId*/) override { return {}; }
  int32_t OwnRoleWord(int32_t /*index*/) override { return 0; }
  std::optional<uint16_t> ScenePersonWeapon(int32_t /*personId*/) override { return {}; }
  int32_t LastArtBaseDelay() override { return 0; }
  // Makes the base's OwnFirearmLoaded false, since (0 & 0xFF) >> 2 is 0. The two lowest bits are
  // no rounds: a word of 3 would still read as empty, while 4 would be one round.
  uint16_t OwnAmmunitionWord() override { return 0; }
  uint8_t OwnReloadByte() override { return 0; }
  // Remains false after StartOwnPillTimer, so a caller that starts a timer whenever none is armed
  // will do so on each pass.
  bool OwnPillTimerArmed(int32_t /*pill*/) override { return false; }
  void StartOwnPillTimer(int32_t /*pill*/, int32_t /*period*/) override {}
  bool OwnPillAutoUseSetting(int32_t /*pill*/) override { return false; }
  void SetOwnPillAutoUseFlag(int32_t /*pill*/) override {}
  void ClearOwnStatusWords(int32_t /*keptKind*/) override {}
  bool OwnDiagnosticFlag() override { return false; }
  void SetKind19RepeatAttack(uint8_t /*value*/) override {}
  void ResetSceneEventPack() override {}
  uint16_t DirectorBattleNumber() override { return 0; }
  std::optional<std::string> OwnerHorseName(int32_t /*ownerId*/) override { return {}; }
  void LoadSnakePictures() override {}
  void LoadSpecialPicture() override {}
  // Slot 0 could be a real camp-2 slot, so -1 keeps callers from picking a fighter by mistake.
  int32_t DirectorSpecialSlot(int32_t /*entry*/) override { return -1; }
  int32_t HeadquartersPieceCount() override { return 0; }
  // With a piece count of 0, a loop over the list never gets here. A direct call gets a piece of
  // Kind 0, which marks an empty entry.
  HeadquartersPiece HeadquartersPieceAt(int32_t /*index*/) override { return {}; }
  void LoadFloorPieces(int32_t /*floor*/) override {}
  void SetPieceState(int32_t /*index*/, uint8_t /*state*/) override {}
  void SetDrawerPhase(uint8_t /*phase*/) override {}
  // 0 is the value for pieces that block their cells, but it blocks nothing here because
  // ListPiecesAtCell finds no piece on any cell.
  uint8_t NpcWalkByte(int32_t /*defIndex*/) override { return 0; }
  uint8_t GuardianBeastFlag(int32_t /*which*/) override { return 0; }
  // Null is a regular answer, so callers must test the pointer before they read or update the
  // remembered core.
  SiegeCoreMemory* RememberedCore() override { return nullptr; }
  void SetCoreCheckDone() override {}
  void ClearCatalogueBattleFlag() override {}
  // Drops the label instead of passing it through. OnSecondLink is false here, so names are not
  // meant to carry a server label anyway.
  std::string TruncateRoleName(const std::string& /*label*/) override { return {}; }
  int32_t ArtAttackPattern(int32_t /*artId*/, int32_t /*ownerTag*/) override { return 0; }
  // Gauges fill and NPCs think only while this is set, so both stand still here, even though
  // switch byte 7 reads 0 and would let NPCs think.
  bool LinkConnected() override { return false; }
  std::string ArtName(int32_t /*artId*/) override { return {}; }
  int32_t OwnLife() override { return 0; }
  int32_t OwnInnerForce() override { return 0; }
  int16_t OwnStatusValue(int32_t /*slot*/) override { return 0; }
  int32_t OwnCarriedSlots() override { return 0; }
  int32_t OwnLoad() override { return 0; }
  // Load and maximum are both 0: a test for load <= maximum passes, while load < maximum fails.
  int32_t OwnMaxLoad() override { return 0; }
  int32_t ItemWeight(uint16_t /*itemId*/) override { return 0; }
  int16_t OwnArtLevel(int32_t /*artNumber*/) override { return 0; }
  void PrepareCatalogueArt(int32_t /*artId*/) override {}
  // All four values are 0, so both maxima are of the missing kind that TooTiredToRest counts as
  // empty.
  OwnVitality OwnVigourAndSpirit() override { return {}; }
  int32_t OwnMaxInnerForce() override { return 0; }
  int32_t OwnSkillLevelOf(int32_t /*art*/) override { return 0; }
  bool OwnHasMercenary() override { return false; }
  std::optional<BagPiece> OwnBagPiece(uint16_t /*item*/) override { return {}; }
  // 2 reports that there are no pieces at all; 0 would mean success. The piece argument is left
  // untouched, so it holds nothing useful after this call.
  int32_t FindOwnHiddenWeapon(uint16_t /*item*/, BagPiece& /*piece*/) override { return 2; }
  // False tells the caller that the item did not reach the bags, so it must not count it as
  // returned.
  bool GiveOwnItemBack(uint16_t /*item*/, uint16_t /*serial*/, uint8_t /*count*/) override { return false; }
  bool TakeOwnItemSlot(uint16_t /*item*/) override { return false; }
  void CompactOwnBags() override {}
  std::optional<ItemFacts> BattleItemFacts(uint16_t /*item*/) override { return {}; }
  int32_t ArtClassValue(int32_t /*artId*/) override { return 0; }
  void ResetArtShowCounters(int32_t /*fighterId*/) override {}
  int32_t ArtLevelOfValue(int32_t /*art*/, int32_t /*value*/) override { return 0; }
  // None marks the art as unknown, which is not the same as an entry whose class and span are 0.
  std::optional<ArtEntryFacts> ArtEntry(int32_t /*artId*/) override { return {}; }
  uint8_t SelfMadeArtSpan(int32_t /*artId*/) override { return 0; }
  std::vector<int32_t> ListPiecesAtCell(int32_t /*y*/, int32_t /*x*/) override { return {}; }
  // The answer for no map in memory, so war kind 8 gets no battlefield objects from it.
  std::vector<SceneElementFacts> BattleSceneElements() override { return {}; }
};
