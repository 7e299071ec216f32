// Tzeb_Warkind_19_Form, the heads-up panel of the team battle mode (battle kind 19): it replaces the
// control panel on the team battle maps and shows one hero of the hero table (name, level, attributes,
// bars, gold, state icons, items, commands and skills), the mini-map overlays and the damaged buildings;
// its input side (commands, learning, items) and its talk line live in team_battle_commands.cpp and
// team_battle_talk.cpp.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "battle/fight_surroundings.h"
#include "battle/teambattle/panel_hooks.h"
#include "battle/teambattle/team_battle_panel_rules.h"
#include "common/short_string.h"
#include "ui/form.h"

class Tqo_Editor;
class Tqo_Button;
class Tqo_DlgButton;
class TQM_Fight;
struct TeamBattleHero;
struct HeroDefinition;

// One of the displayed hero's four skills as the panel keeps it.
struct HeroSkillSlot {
  int32_t SkillId = 0;
  ShortString<18> Name{};
  uint8_t Kind = 0;  // 1 passive, 2 active
  uint16_t MpCost = 0;
  uint8_t CopiedByte = 0;
  uint8_t Range = 0;
  uint16_t Cooldown = 0;  // seconds
  uint8_t RequiredLevel = 0;
  uint8_t Shape = 0;
  uint8_t Level = 0;  // learnt level
  int32_t Picture = -1;
  uint32_t LastUseTick = 0;  // 0: never used
};

class Tzeb_Warkind_19_Form : public Tqo_Form {
 public:
  static constexpr int32_t kTalkHistoryLines = 20;

  // 800 x 156 at (0, 444) on "war19_01", the talk line's controls, command mode 2, every picture looked
  // up by name; registers itself as the team battle message family's panel.
  Tzeb_Warkind_19_Form();
  ~Tzeb_Warkind_19_Form() override;

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void RightMouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // --- what the team battle messages call
  // The four skill slots from the displayed hero's definition (level-1 entries), or one slot from the
  // entry of a level; neither touches the last-use ticks.
  void LoadHeroSkills();
  void LoadSkillLevel(int32_t skill, int32_t level);
  // The state icons of hero record 1..14 and the battle's hero-effect flags.
  void RebuildStateIcons(int32_t hero);
  // Member 1..7's screen point from its map position.
  void PlaceMemberMarker(int32_t member);
  // The pictures of a damaged building: NPC slot of the second camp, its HP and the building 0..7.
  void ShowBuildingDamage(int32_t npcSlot, int32_t hp, int32_t building);
  // The own hero used a skill: its cooldown starts; the plain attack is armed again below map 17011.
  void NoteSkillUsed(int32_t skillId);
  // The item tooltip of cell 1..6.
  void ShowItemTooltip(int32_t cell);

  // --- the input side (team_battle_commands.cpp)
  void HandleKey(uint16_t key);
  void CancelLearnMode();
  void DropItemAnswer(bool ok, uint16_t item);
  bool HasEnoughMp(int32_t slot);
  bool IsSkillReady(int32_t slot);
  // The battle's three mark bytes of every cell 0..size-1 and its mark flag cleared.
  void ClearBattleMarks();
  // The command of the current mode handed to the battle every frame (own hero displayed).
  void FireArmedCommand();
  // The plain attack, or skill slot 1..4, set up in the battle's command fields.
  void SetUpPlainAttack(TQM_Fight& fight);
  void SetUpSkill(TQM_Fight& fight, int32_t slot);

  // --- the talk line (team_battle_talk.cpp)
  void SendTalk();
  void PreviousTalk();
  void NextTalk();
  void SelectChannel(int32_t channel);
  void SetChannel(int32_t channel);
  void SetTalkTarget(int32_t playerId);
  void SetTalkTargetByName(bool ok, const std::string& name);
  void OpenChannelPopup();
  // The channel 0..8 the channel button shows.
  int32_t Channel() const;
  // The line on a channel after the common checks; false when the line stays in the editor.
  bool SendOnChannel(const std::string& line, const std::string& outgoing);

  // --- the displayed hero
  // The record of a hero slot 1..14 (null outside), the displayed one and its definition.
  static TeamBattleHero* HeroAt(int32_t slot);
  TeamBattleHero* Displayed() const { return HeroAt(DisplayedHero); }
  const HeroDefinition* DisplayedDefinition() const;
  bool OwnHeroDisplayed() const;
  TTeamMapFamily Family() const;
  // The own fighter's cell (row, column) in a running battle of kind 19; none otherwise.
  std::optional<std::pair<int32_t, int32_t>> OwnCellInBattle() const;
  // The safe zone holds the own fighter (keys or mouse rule).
  bool InSafeZone(bool byMouse) const;

  // --- what the battle asks of the panel (TFightSurroundings' kind-19 questions)
  std::optional<TFightSurroundings::WarKind19ArtChoice> ArtChoice() const;
  bool OwnHeroHasEmptyItemSlot() const;
  std::optional<TFightSurroundings::Kind19PanelChoice> PanelChoice() const;
  std::optional<TFightSurroundings::Kind19PanelView> PanelView() const;
  int32_t RosterPosition(int32_t personId) const;
  void Watch(int32_t hero);
  void ReturnToOwnHero();

  uint8_t DisplayedHero = 0;
  uint8_t OwnHero = 0;
  uint8_t CommandMode = 2;
  uint8_t LearnMode = 0;
  uint8_t ArmedSkill = 0;
  uint8_t MapPickItemSlot = 0;
  uint8_t DropItemCount = 0;
  uint8_t RepeatAttack = 0;
  int16_t HoverItemCell = -1;
  std::array<HeroSkillSlot, 4> SkillSlots{};
  std::array<int32_t, 12> StateIcons{};
  TTeamMemberMarkers MemberMarkers{};
  int32_t TalkTarget = 0;
  uint32_t LastTalkTick = 0;
  std::array<std::string, kTalkHistoryLines> TalkHistory{};
  int32_t TalkHistoryIndex = 0;

  Tqo_Editor* talkEditor = nullptr;
  Tqo_Button* channelListButton = nullptr;
  Tqo_DlgButton* channelButton = nullptr;

 protected:
  // The panel takes the mouse where its frame picture is opaque.
  bool ClaimWindowArea(Tqo_MenuHandler& manager) override;

 private:
  int32_t Picture(const std::string& name) const;
  // The area byte of skill slot 1..4's command: 0 for the skills that take none, else the definition's
  // entry at the slot's learnt level.
  uint8_t SkillAreaOf(int32_t slot) const;
  void MakeTalkControls();
  void PaintHero(const TeamBattleHero& hero);
  void PaintCommands(const TeamBattleHero& hero);
  void PaintHints(const TeamBattleHero& hero, int32_t mx, int32_t my);
  void PaintCommandHint(const TeamBattleHero& hero, int32_t mx, int32_t my);
  void ClickCommandArea(const TeamBattleHero& hero, int32_t x, int32_t y, TQM_Fight* fight);
  void ClickLearnArea(const TeamBattleHero& hero, int32_t x, int32_t y);
  void ClickItemCells(const TeamBattleHero& hero, int32_t x, int32_t y);
  // The skill key's checks (active, MP, ready, learnt), then the arming.
  void ArmSkill(int32_t slot, int32_t clickX, int32_t clickY);
  // Arms a skill whose checks have passed: marks cleared, a synthetic click when a command is set.
  void ArmCheckedSkill(int32_t slot, int32_t clickX, int32_t clickY);
  void LearnSkill(const TeamBattleHero& hero, int32_t slot);
  void LearnAllAbility(const TeamBattleHero& hero);
  void EnterLearnMode(bool refreshSlots);
  void SyntheticClick(int32_t x, int32_t y);
  void FillSkillSlot(int32_t skill, int32_t level);

  struct Pictures;
  std::unique_ptr<Pictures> pictures_;
  class Hooks;
  std::unique_ptr<Hooks> hooks_;
};

// The one panel while it exists (the team battle maps or a battle of kind 19), else null.
extern Tzeb_Warkind_19_Form* zeb_Warkind_19_Form;

// The control panel hidden, the panel made once, registered and shown, and the channel pop-up at x 510.
void ShowTeamBattlePanel();
// Away from the team battle maps: the hero table cleared, the control panel shown again, the panel off the
// window list and freed, the channel pop-up back at x 160.
void FreeTeamBattlePanel();
// The item cell 1..6's rectangle on the screen (cells 1..3 the top row, 4..6 the bottom row).
TRect TeamItemCellRect(int32_t cell);

// The panel answers the kind-19 questions of TFightSurroundings through these (null-safe).
Tzeb_Warkind_19_Form* TeamBattlePanelForm();
