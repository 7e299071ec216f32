// TFightSurroundings: what the battle asks of the rest of the game (the own character, the scene, the
// panels, the director, the catalogue), filled by the shell; and the surroundings in force.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "battle/battle_timers.h"
#include "battle/combatant.h"

struct SiegeCoreMemory;
class Tqo_MrgFile;

// What the battle state asks of the rest of the game; the battle director installs its live answers in
// FightSurroundings, and while the slot is empty the battle runs without surroundings.
class TFightSurroundings {
 public:
  virtual ~TFightSurroundings() = default;
  // The own role's battle word and its count of one item.
  virtual int32_t OwnBattleWord() = 0;
  virtual int32_t OwnItemCount(int32_t /*itemId*/) = 0;
  virtual bool OwnRoleListsItem(int32_t /*itemId*/) = 0;
  virtual int32_t OwnPersonId() = 0;
  virtual void QueueMessage(const std::string& /*bytes*/) = 0;
  // The scene controller's battle-return byte and the weather.
  virtual uint8_t BattleReturnByte() = 0;
  virtual void SetBattleReturnByte(uint8_t /*value*/) = 0;
  virtual void SetWeatherSwitch(bool /*on*/) = 0;
  virtual void ApplyOwnMapWeather() = 0;
  virtual int32_t SceneNumber() = 0;
  virtual void SetControlPanelText(const std::string& /*text*/) = 0;
  // The presentation: its art-show object, the catalogue's battle flag, the director's random table.
  virtual void DisposeArtShow() = 0;
  virtual void ClearCatalogueBattleFlag() = 0;
  virtual uint8_t RandomTableByte(int32_t /*row*/, int32_t /*column*/) = 0;
  // The director's counts of the NPCs of war kind 29: set from the living ones, one less when one falls.
  virtual void SetDirectorLivingNpcs(int32_t /*count*/) = 0;
  virtual void DirectorEnemyFell() = 0;
  // The own role's level value.
  virtual int32_t OwnLevelValue() = 0;
  // Names are hidden in this battle: the server's switch, the own person's map and the director's mode.
  virtual bool HideNamesInBattle() = 0;
  // The server grants the own fighter one command at a time.
  virtual bool IsSpecialBattleMode() = 0;
  // The scene controller's role of a person: its ten role pairs (first match), and its role list of
  // battle kind 13 (role and kill count of the first match).
  virtual std::optional<int32_t> SceneRolePair(int32_t /*personId*/) = 0;
  struct RoleListEntry {
    int32_t RoleNo = 0;
    uint8_t KillsLeft = 0;
  };
  virtual std::optional<RoleListEntry> SceneRoleListEntry(int32_t /*personId*/) = 0;
  // The control panel's maximum life for an owner: the value of its last pair whose key is the owner.
  virtual std::optional<int32_t> ControlPanelLifeFor(int32_t /*ownerId*/) = 0;
  // The own role's auto-gauge flag; parking keeps an interval there until the school skill ends.
  virtual bool OwnAutoGauge() = 0;
  virtual void ParkOwnGaugeInterval(int32_t /*interval*/) = 0;
  // -- life, join and combatant update messages
  // The game-master flag and the main window's battle-trace switch are both on.
  virtual bool BattleTraceOn() = 0;
  // The own person's life in the scene.
  virtual void SetOwnSceneLife(int32_t /*life*/) = 0;
  // The combined-skill effect object, made on first use with its picture set 0.
  virtual void ShowCooperateLight() = 0;
  // The move-halving item: the stage controller's flag, the own role's special item word and the
  // full move range kept while the item is held.
  virtual bool MoveHalvingItemHeld() = 0;
  virtual uint16_t OwnSpecialItemWord() = 0;
  virtual void SaveFullMoveRange(uint8_t /*range*/) = 0;
  // -- roster messages: the scene's persons, the battle director, the stage controller, the panel text
  struct ScenePersonFacts {
    std::string Name;
    std::string ServerLabel;  // the person's origin server
    uint8_t Profession = 0;
    uint8_t FactionRank = 0;
    int32_t MaxLife = 0;
    uint16_t OrgId = 0;
    std::array<uint8_t, 7> StatusBytes{};  // the last seven status kinds (21..27)
  };
  // The slot of a person of the scene (-1 when absent) and the person in a slot (none when empty).
  virtual int32_t ScenePersonIndex(int32_t /*personId*/) = 0;
  virtual std::optional<ScenePersonFacts> ScenePersonAt(int32_t /*slot*/) = 0;
  // The link runs on the second server link: person names in battle then carry their server label,
  // cut as name plates show it.
  virtual bool OnSecondLink() = 0;
  virtual std::string TruncateRoleName(const std::string& label) = 0;
  // The name of a map object (0..3199).
  virtual std::string MapObjectName(int32_t /*index*/) = 0;
  // The director: its roster-changed flag, its copy of the own fighter's record when it leaves, its
  // two bytes of war kind 28 and its scripted-opening byte (battles 19002 and 19003 of kind 3).
  virtual void SetDirectorRosterChanged() = 0;
  virtual void SaveDirectorOwnRecord(const Human& /*record*/) = 0;
  struct DirectorBytes {
    uint8_t First = 0, Second = 0;
  };
  virtual DirectorBytes DirectorKindTwentyEightBytes() = 0;
  virtual uint8_t DirectorScriptedOpening() = 0;
  // The person is one of the first three entries of the stage controller's participant list.
  virtual bool IsStageEntrant(int32_t /*personId*/) = 0;
  // The scene controller takes the own character back from a battle it only watched.
  virtual void ReturnFromBattle() = 0;
  // The own skill value of the art in the last option of command 3.
  virtual int32_t OwnSkillOfCommandThreeArt() = 0;
  // The control panel's text, and a text of the built-in game texts.
  virtual std::string ControlPanelText() = 0;
  virtual std::string GameText(int32_t /*index*/) = 0;
  // An art picture by name from the art archives.
  virtual std::unique_ptr<TKImage> LoadArtPicture(const std::string& name) = 0;

  // -- martial arts and weapons in battle
  // The catalogue's attack pattern of an art (it loads the art's animation record; the tag names the
  // fighter: 0 the own one, camp-2 slot + 1000 an NPC).
  virtual int32_t ArtAttackPattern(int32_t artId, int32_t ownerTag) = 0;
  // The game rules' base delay in milliseconds of an art action at a speed grade, the arts that take no
  // speed grade, and where the rules keep the last base delay handed out.
  virtual int32_t ArtBaseDelay(int32_t /*artId*/, int32_t /*grade*/) = 0;
  virtual bool HasNoSpeedGrade(int32_t /*artId*/) = 0;
  virtual void SetLastArtBaseDelay(int32_t /*delay*/) = 0;
  // The own role's flag byte that lets the arts 1905, 1906 and 1322 spread by level as in school 19.
  virtual bool OwnArtAreaFlag() = 0;
  // The hero-battle panel's choice for the own hero: only while the panel exists and its selected hero
  // belongs to the own person. Mode 1 attacks with the hero (its range byte), mode 3 uses the selected
  // skill (art number, kind byte, range byte, area value of the hero tables).
  struct WarKind19ArtChoice {
    uint8_t Mode = 0;
    uint8_t HeroRange = 0;
    uint16_t SkillArt = 0;
    uint8_t SkillKind = 0;
    uint8_t SkillRange = 0;
    uint8_t SkillArea = 0;
  };
  virtual std::optional<WarKind19ArtChoice> WarKind19OwnArtChoice() = 0;
  // -- battle tick, step, movement, view and story: what they ask of the rest of the game.
  // The link's connected byte (gauges fill and NPCs think only while it is set).
  virtual bool LinkConnected() = 0;
  // The stage controller's server switch byte `index` (1..10); while byte 7 is set NPCs do not think.
  virtual uint8_t ServerSwitchByte(int32_t /*index*/) = 0;
  // The director's story flag, its core-check-done byte and the control panel hidden for a story.
  virtual bool StoryMode() = 0;
  virtual void SetStoryMode(bool on) = 0;
  virtual uint8_t CoreCheckDone() = 0;
  virtual void QueueControlPanel(bool /*show*/) = 0;
  // The text of a scripted story line.
  virtual std::string StoryLineText(int32_t /*textId*/) = 0;
  // The catalogue's name of an art (art x 100 + level).
  virtual std::string ArtName(int32_t artId) = 0;
  // The own role: the boost state, life, inner force and status slots, the timed battle state, the
  // carried slots and loads, and an item's weight.
  virtual bool OwnBoostOn() = 0;
  virtual int32_t OwnLife() = 0;
  virtual int32_t OwnInnerForce() = 0;
  virtual int16_t OwnStatusValue(int32_t slot) = 0;
  virtual uint8_t OwnTimedStateKind() = 0;
  virtual uint64_t OwnTimedStateElapsedMs() = 0;
  virtual void ClearOwnTimedState() = 0;
  virtual int32_t OwnCarriedSlots() = 0;
  virtual int32_t OwnLoad() = 0;
  virtual int32_t OwnMaxLoad() = 0;
  virtual int32_t ItemWeight(uint16_t itemId) = 0;
  // The own hero of the team battle panel has an empty item slot among its six.
  virtual bool OwnHeroHasEmptyItemSlot() = 0;

 protected:
  bool storyMode_ = false;

 public:
  // -- start-up and the command table: the own character, the scene, the panels and the settings
  // The own character's name, guild, attributes (23 maximum life, 24 life, 27 inner force, 60 money),
  // rank bytes and status words 1..27.
  virtual std::string OwnName() = 0;
  virtual uint16_t OwnOrgId() = 0;
  virtual int32_t OwnAttribute(int32_t /*number*/) = 0;
  virtual uint8_t OwnProfession() = 0;
  virtual uint8_t OwnFactionRank() = 0;
  virtual int16_t OwnStatusWord(int32_t /*kind*/) = 0;
  // On the cross-server link: the own person's server prefix as name plates cut it; none otherwise.
  virtual std::optional<std::string> OwnCrossServerPrefix() = 0;
  // The own character's 15 equipped-art slots (art numbers, 0 empty), its 50 learnt arts, its level of
  // an art, its school number, and the weapon in hand with the second word of its equipment entry.
  virtual int32_t OwnEquippedArt(int32_t /*slot*/) = 0;
  virtual int32_t OwnLearntArt(int32_t /*index*/) = 0;
  virtual int16_t OwnArtLevel(int32_t artNumber) = 0;
  virtual int32_t OwnSchoolNumber() = 0;
  virtual uint16_t OwnWeapon() = 0;
  virtual uint16_t OwnWeaponSecondWord() = 0;
  // The stage controller's weapon tables: a weapon value and the two commands it grants (two special
  // entries, twenty plain ones).
  struct WeaponCommandEntry {
    uint16_t Weapon = 0;
    uint8_t CommandA = 0, CommandB = 0;
  };
  virtual std::vector<WeaponCommandEntry> SpecialWeaponEntries() = 0;
  virtual std::vector<WeaponCommandEntry> WeaponEntries() = 0;
  // The character's auto-repeat setting; the control panel's lock flag; the own boat's state at sea.
  virtual bool AutoRepeatOn() = 0;
  virtual bool ControlPanelLocked() = 0;
  virtual int32_t OwnBoatState() = 0;
  // The martial-arts catalogue prepares the data of an art id before the command lists show it.
  virtual void PrepareCatalogueArt(int32_t artId) = 0;
  // Tqo_MsgSender.SendContestCmd: message 155 with a sub-code and the caller's fields.
  virtual void SendContestCmd(uint8_t /*subCode*/, const std::string& /*fields*/) = 0;
  // -- hero-battle actions, player commands and battle input
  // The hero-battle panel of battle kind 19 while it exists: the selected hero's class, the selected
  // skill slot (1..5) with its kind byte (2: timed), its cool-down in seconds and the tick of its last
  // use.
  struct Kind19PanelChoice {
    uint8_t HeroClass = 0;
    uint8_t SkillSlot = 0;
    uint8_t SkillKind = 0;
    uint16_t CoolDownSeconds = 0;
    uint32_t LastUsedTick = 0;
  };
  virtual std::optional<Kind19PanelChoice> Kind19Panel() = 0;
  // The panel's pending hero-skill byte (0 none), its clearing, and the hero table's value for a byte.
  virtual uint8_t Kind19PendingSkill() = 0;
  virtual void ClearKind19PendingSkill() = 0;
  virtual int16_t Kind19HeroTableValue(uint8_t /*skill*/) = 0;
  // The own character as the player's commands read it: vigour and spirit with their maxima, the
  // maximum inner force, the skill value of an art (0 when it lacks it), the movement art of role slot
  // 38, the escape item worn, the hidden-weapon bonus, whether the firearm in hand holds a round.
  struct OwnVitality {
    int32_t Vigour = 0, MaxVigour = 0, Spirit = 0, MaxSpirit = 0;
  };
  virtual OwnVitality OwnVigourAndSpirit() = 0;
  virtual int32_t OwnMaxInnerForce() = 0;
  virtual int32_t OwnSkillLevelOf(int32_t art) = 0;
  virtual int32_t OwnMovementArt() = 0;
  virtual bool OwnWearsEscapeItem() = 0;
  virtual int32_t OwnHiddenWeaponBonus() = 0;
  bool OwnFirearmLoaded() { return ((OwnAmmunitionWord() & 0xFF) >> 2) != 0; }
  // The own mercenary: carried, its order byte, and taken under the player's control.
  virtual bool OwnHasMercenary() = 0;
  virtual void SetOwnMercenaryOrder(uint8_t /*order*/) = 0;
  virtual void SetOwnMercenaryControlled() = 0;
  // The own bags, through the own character's checked operations only: the first normal slot of an
  // item (its serial and pieces), the first slot of an item whose art and level needs the character
  // meets (0; 1 when pieces are there but none fits the character's arts, 2 when there is none),
  // an item given back, one slot of an item taken, the bags compacted.
  struct BagPiece {
    uint16_t Item = 0, Serial = 0;
    uint8_t Count = 0;
  };
  virtual std::optional<BagPiece> OwnBagPiece(uint16_t item) = 0;
  virtual int32_t FindOwnHiddenWeapon(uint16_t item, BagPiece& piece) = 0;
  virtual bool GiveOwnItemBack(uint16_t item, uint16_t serial, uint8_t count) = 0;
  virtual bool TakeOwnItemSlot(uint16_t item) = 0;
  virtual void CompactOwnBags() = 0;
  // The quick-bar index the pointer carries (-1 none), released: the entry gives its item back when
  // the bags still hold it, else it is only emptied.
  virtual int32_t PointerQuickBarIndex() = 0;
  virtual void ReleaseQuickBarEntry(int32_t /*index*/, uint16_t /*item*/, uint16_t /*serial*/,
                                    uint8_t /*count*/) = 0;
  // The item definition facts an item action reads: its definition index, kind byte and area value;
  // none for an id without a definition.
  struct ItemFacts {
    uint16_t Index = 0;
    uint8_t Kind = 0, Area = 0;
  };
  virtual std::optional<ItemFacts> BattleItemFacts(uint16_t item) = 0;
  // The catalogue's class value (16-bit at byte 64) of an art id and its class of leap (rounded).
  virtual int32_t ArtClassValue(int32_t artId) = 0;
  // The rules' refusal of an ultimate art now (empty: allowed).
  virtual std::string UltimateArtRefusal(int32_t /*art*/, int32_t /*level*/) = 0;
  // The stage controller's halved-leap flag; the own role's sea map blocks a cell (war kind 15).
  virtual bool HalvedLeapMap() = 0;
  virtual bool SeaMapBlocks(int32_t /*y*/, int32_t /*x*/) = 0;
  // The command window's mode byte; a main button pressed at the pointer; the own role's pending
  // battle-item byte cleared; the short-cut bar takes an item back.
  virtual uint8_t CommandFormMode() = 0;
  virtual void PressMainButton(int32_t /*button*/) = 0;
  virtual void ClearOwnPendingBattleItem() = 0;
  virtual void AddShortcutItem(uint16_t /*item*/, uint16_t /*serial*/, uint8_t /*count*/) = 0;
  // The catalogue's show counters of a fighter (its entry of the art-trigger show table: id and frame)
  // reset as it acts, so that its next show starts from its first frame.
  virtual void ResetArtShowCounters(int32_t fighterId) = 0;
  // Tqo_MsgSender.SendPetItemCmd: a pet item used on a cell.
  virtual void SendPetItemCmd(uint8_t /*sub*/, const std::string& /*text*/, int32_t /*x*/, int32_t /*y*/) = 0;
  // The hero-battle panel of war kind 19 as the battle input sees it (nothing while it is closed).
  struct Kind19PanelView {
    uint8_t Stage = 0;  // 2 watching, 3 targeting
    uint8_t OwnHeroSelected = 0;
    uint8_t OwnHeroRole = 0;  // the own hero's roster role byte
    uint8_t MinimapFlagged = 0;
    int32_t WatchedHero = 0;  // roster position of the hero watched
    int32_t OwnHero = 0;      // roster position of the own hero
  };
  virtual std::optional<Kind19PanelView> Kind19PanelState() = 0;
  virtual int32_t Kind19RosterPosition(int32_t /*personId*/) = 0;
  virtual void Kind19Watch(int32_t /*position*/) = 0;
  virtual void Kind19ReturnToOwnHero() = 0;
  virtual void Kind19SetStage(uint8_t /*stage*/) = 0;
  virtual void Kind19ClearMinimapFlag() = 0;

  // -- outcome judge, combat effect, countdown, tally, refusal and escape messages
  // The own person's kind (some hero kinds of battle kind 19 report no result) and the own role's
  // light-skill level (an escape away from an exit point fails with its own notice from level 20).
  virtual int32_t OwnPersonKind() = 0;
  virtual uint16_t OwnLightSkillLevel() = 0;
  // The name of the cart or escort of a person standing in the scene; none when the person is not
  // there or has neither (the escort then keeps its definition's name).
  virtual std::optional<std::string> OwnerEscortName(int32_t /*ownerId*/) = 0;

  // -- client battle messages, battle arrays and formation marks
  // The own character's word array (array words 33, 34, 35, 41, 42; the leap word 38)
  // and the weapon item word of a person of the scene (none when the person is not there).
  virtual int32_t OwnRoleWord(int32_t /*index*/) = 0;
  virtual std::optional<uint16_t> ScenePersonWeapon(int32_t /*personId*/) = 0;
  // The base delay the rules last handed out (what SetLastArtBaseDelay stored).
  virtual int32_t LastArtBaseDelay() = 0;
  // The own firearm: the ammunition word (bits 2..7 of its low byte are the rounds loaded) and the
  // reload byte beside it.
  virtual uint16_t OwnAmmunitionWord() = 0;
  virtual uint8_t OwnReloadByte() = 0;
  // The effect timers of the pills 28202, 28203 and 28204, and the automatic use of the last two.
  virtual bool OwnPillTimerArmed(int32_t /*pill*/) = 0;
  virtual void StartOwnPillTimer(int32_t /*pill*/, int32_t /*period*/) = 0;
  virtual bool OwnPillAutoUseSetting(int32_t /*pill*/) = 0;
  virtual void SetOwnPillAutoUseFlag(int32_t /*pill*/) = 0;
  // Clears the own character's status words 0..27 except `keptKind`; its diagnostic flag byte.
  virtual void ClearOwnStatusWords(int32_t /*keptKind*/) = 0;
  virtual bool OwnDiagnosticFlag() = 0;
  // The hero-battle panel's repeat-attack byte.
  virtual void SetKind19RepeatAttack(uint8_t /*value*/) = 0;
  // The scene's event pack starts over (its two flags cleared, its number list emptied).
  virtual void ResetSceneEventPack() = 0;
  // The director's 16-bit battle number from the battle start message.
  virtual uint16_t DirectorBattleNumber() = 0;

  // -- fighter AI: the turn, pacing, automatic mode, target choice, rest and wandering

  // -- fighter AI: the move step and the action choice
  // The martial-arts catalogue as the action choice asks it: the level of an art at an experience value
  // (value div 10, at least 1, capped per art), the class byte (1: usable at once) and span byte of an
  // art's catalogue entry (none for an art it does not know), and the span of a self-made art (0 when
  // unknown).
  struct ArtEntryFacts {
    uint8_t Class = 0, Span = 0;
  };
  virtual int32_t ArtLevelOfValue(int32_t art, int32_t value) = 0;
  virtual std::optional<ArtEntryFacts> ArtEntry(int32_t artId) = 0;
  virtual uint8_t SelfMadeArtSpan(int32_t artId) = 0;

  // -- NPC join, update, host and battle-array messages
  // The name of the horse of a person standing in the scene; none when the person is not there or has
  // no horse.
  virtual std::optional<std::string> OwnerHorseName(int32_t /*ownerId*/) = 0;
  // The director's pictures of two NPCs that join a running battle: the snake king's four, and the
  // special picture of NPC 60443.
  virtual void LoadSnakePictures() = 0;
  virtual void LoadSpecialPicture() = 0;

  // -- safe zones and map cell rules
  // The battle director's special slots: the camp-2 slot a numbered entry names, -1 for none (entries
  // 85 to 88 name the gate keepers of the hero-battle scenes 17002 and 17003).
  virtual int32_t DirectorSpecialSlot(int32_t /*entry*/) = 0;

  // -- siege ground objects and their messages
  // The guild headquarters a siege battle is fought on (the housing subsystem's piece list of the current
  // floor and its drawer): the piece count and piece `index` of the list, the floor copied into the list,
  // a piece's state byte stored for the base and the current floor, the drawer's animation phase, and
  // the pieces whose rectangle covers a cell (by default found in the piece list).
  struct HeadquartersPiece {
    uint16_t Kind = 0;  // NPC number of the piece; 0 empty
    uint16_t Serial = 0;
    uint8_t State = 0;  // 2 destroyed, 3 and 4 damage stages
    uint16_t AnchorRow = 0, AnchorColumn = 0;
    uint8_t Shape = 0;
    int32_t Rows = 0, Columns = 0;
  };
  virtual int32_t HeadquartersPieceCount() = 0;
  virtual HeadquartersPiece HeadquartersPieceAt(int32_t /*index*/) = 0;
  virtual void LoadFloorPieces(int32_t /*floor*/) = 0;
  virtual void SetPieceState(int32_t /*index*/, uint8_t /*state*/) = 0;
  virtual void SetDrawerPhase(uint8_t /*phase*/) = 0;
  virtual std::vector<int32_t> ListPiecesAtCell(int32_t y, int32_t x) = 0;
  // The walk byte of an NPC definition (0: the pieces of that NPC block the cells they cover).
  virtual uint8_t NpcWalkByte(int32_t /*defIndex*/) = 0;
  // The stage controller's two guardian-beast flags of the headquarters (which: 1 or 2).
  virtual uint8_t GuardianBeastFlag(int32_t /*which*/) = 0;
  // The battle director's remembered core piece (its cell and the count of passes that saw it; null
  // without a director) and its approach flag, which stops the core checks once set.
  virtual SiegeCoreMemory* RememberedCore() = 0;
  virtual void SetCoreCheckDone() = 0;

  // -- battlefield objects, boss parts and their messages
  // One upright element of the loaded scene map: its map position, its name ("0" when it has none) and
  // its two size values. War kind 8 makes its battlefield objects of them.
  struct SceneElementFacts {
    int32_t X = 0, Y = 0;
    std::string Name;
    int32_t Width = 0, Height = 0;
  };
  // The elements of the scene map in memory, in their order (none without a map).
  virtual std::vector<SceneElementFacts> BattleSceneElements() = 0;
};

extern TFightSurroundings* FightSurroundings;
// -- battle tick and step: the surroundings in force (FightSurroundings, or one default object).
TFightSurroundings& BattleSurroundings();

// The own vigour or spirit is below a fifth of its maximum (a missing maximum counts as empty).
bool TooTiredToRest(const TFightSurroundings::OwnVitality& vital);
