// The team battle panel's life, its loading operations called by message 252 (skills, state icons,
// member markers, building damage, a used skill) and its answers to the battle's kind-19 questions.
#include "battle/teambattle/team_battle_panel.h"

#include <algorithm>
#include <unordered_map>

#include "battle/battle_input.h"
#include "battle/battle_numbers.h"
#include "battle/fight_state.h"
#include "battle/teambattle/hero_definitions.h"
#include "battle/teambattle/team_battle_heroes.h"
#include "common/format.h"
#include "common/ranges.h"
#include "common/state_file.h"
#include "common/timers.h"
#include "hud/control_form.h"
#include "scene/scene_element.h"
#include "scene/scene_map.h"
#include "services/actor_services.h"
#include "services/item_services.h"
#include "ui/interface_pictures.h"
#include "ui/picture_windows.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Keeps at most one current panel in the global below and connects it to two sides: the message
// code drives it through the Hooks adapter, and the battle reads it through the choice and view
// methods. DisplayedHero selects the record being shown and OwnHero the player's record; both are
// 1-based, with 0 for none. SkillSlots and StateIcons are copies derived from the displayed
// record, so they go stale when DisplayedHero or that record changes until the load and rebuild
// methods run again. ShowTeamBattlePanel creates and shows the panel, and FreeTeamBattlePanel
// undoes that in an order that leaves no pointer to a deleted window.
Tzeb_Warkind_19_Form* zeb_Warkind_19_Form = nullptr;

namespace {

// Registration happens during static initialisation. The factory returns a new panel without
// storing it in the global, whereas ShowTeamBattlePanel stores the one it makes.
const bool kTeamPanelRegistered =
    RegisterWindowFactory("Tzeb_Warkind_19_Form", []() -> Tqo_GrBasic* { return new Tzeb_Warkind_19_Form; });

constexpr int32_t kPanelTop = 444;
constexpr int32_t kChannelPopupTeamX = 510;
constexpr int32_t kChannelPopupNormalX = 160;
constexpr int32_t kFirstReducedMap = 17011;
constexpr int32_t kSkillBackToStrike = 4132;
constexpr uint16_t kSecondSkillKey = 68;  // D arms skill 2
// Item-effect states that set no hero-effect flag.
constexpr uint16_t kUnflaggedItemStates[] = {32300, 32301, 32308, 32309};

int32_t OwnPersonNumber() {
  return ActorServices != nullptr ? ActorServices->OwnPersonId() : 0;
}

int32_t OwnMap() {
  return ActorServices != nullptr ? ActorServices->OwnMapNumber() : 0;
}

// Null means that no battle exists or that it is of another kind, so callers need just this one
// test.
TQM_Fight* TeamBattleFight() {
  return QM_Fight != nullptr && QM_Fight->WarKind == kWarKindHeroBattle ? QM_Fight : nullptr;
}

void MoveChannelPopup(int32_t x) {
  if (qo_ControlForm != nullptr && qo_ControlForm->channelPop != nullptr)
    qo_ControlForm->channelPop->SetLeft(x);
}

}  // namespace

// The pictures looked up by name once each.
struct Tzeb_Warkind_19_Form::Pictures {
  std::unordered_map<std::string, int32_t> ids;
};

// What message 252 asks of the panel, answered by this panel while it exists.
class Tzeb_Warkind_19_Form::Hooks final : public TTeamBattlePanelHooks {
 public:
  // The panel owns this adapter through hooks_, so the reference lasts as long as the adapter
  // does.
  explicit Hooks(Tzeb_Warkind_19_Form& panel) : panel_(panel) {}
  bool Exists() override { return true; }
  uint8_t DisplayedHero() override { return panel_.DisplayedHero; }
  void SetDisplayedHero(uint8_t record) override { panel_.DisplayedHero = record; }
  uint8_t OwnHero() override { return panel_.OwnHero; }
  void SetOwnHero(uint8_t record) override { panel_.OwnHero = record; }
  uint8_t CommandMode() override { return panel_.CommandMode; }
  void SetCommandMode(uint8_t mode) override { panel_.CommandMode = mode; }
  void LoadHeroSkills() override { panel_.LoadHeroSkills(); }
  void LoadSkillLevel(uint8_t skill, uint8_t level) override { panel_.LoadSkillLevel(skill, level); }
  std::optional<int32_t> ActiveSkillOfSlot(uint8_t slot) override {
    // Slots are 1-based here and 0-based in the array: slot 3 reads SkillSlots[2]. A passive or
    // unfilled slot gives no value, the same as a slot out of range.
    if (!Within(slot, 1, 4)) return std::nullopt;
    const HeroSkillSlot& s = panel_.SkillSlots[static_cast<size_t>(slot - 1)];
    if (s.Kind != 2) return std::nullopt;
    return s.SkillId;
  }
  void NoteSkillUsed(int32_t skillId) override { panel_.NoteSkillUsed(skillId); }
  void RebuildStateIcons(uint8_t record) override { panel_.RebuildStateIcons(record); }
  // Clears the icons alone; the battle's HeroEffectFlags keep their values until the next
  // RebuildStateIcons.
  void ClearStateIcons() override { panel_.StateIcons.fill(0); }
  TTeamMemberMarkers* MemberMarkers() override { return &panel_.MemberMarkers; }
  void PlaceMemberMarker(int32_t member) override { panel_.PlaceMemberMarker(member); }
  void ShowBuildingDamage(int32_t npcSlot, int32_t hp, int32_t building) override {
    panel_.ShowBuildingDamage(npcSlot, hp, building);
  }

 private:
  Tzeb_Warkind_19_Form& panel_;
};

// hooks_ is built in the initialiser list, so it exists when the body registers it. The
// registration receives a plain pointer while the panel stays the owner, which is why the
// destructor has to withdraw it.
Tzeb_Warkind_19_Form::Tzeb_Warkind_19_Form()
    : pictures_(std::make_unique<Pictures>()), hooks_(std::make_unique<Hooks>(*this)) {
  SetUpPictureWindow(this, 0, kPanelTop, 800, 156, "war19_01");
  LastTalkTick = FrameTick;
  MakeTalkControls();
  SetTeamBattlePanel(hooks_.get());
}

Tzeb_Warkind_19_Form::~Tzeb_Warkind_19_Form() {
  // Withdraws the registration and the global only where they still refer to this panel, so
  // destroying an older panel does not disconnect a newer one. This runs before hooks_ itself is
  // destroyed.
  if (&TeamBattlePanel() == hooks_.get()) SetTeamBattlePanel(nullptr);
  if (zeb_Warkind_19_Form == this) zeb_Warkind_19_Form = nullptr;
}

int32_t Tzeb_Warkind_19_Form::Picture(const std::string& name) const {
  const auto found = pictures_->ids.find(name);
  if (found != pictures_->ids.end()) return found->second;
  // The result is cached whatever it is, including the -1 of an empty name, so a name is looked up
  // once in the panel's life.
  const int32_t id = name.empty() ? -1 : FindInterfacePictureId(name);
  pictures_->ids.emplace(name, id);
  return id;
}

TeamBattleHero* Tzeb_Warkind_19_Form::HeroAt(int32_t slot) {
  return Within(slot, 1, kTeamBattleHeroCount) ? &TeamBattleHeroAt(slot) : nullptr;
}

const HeroDefinition* Tzeb_Warkind_19_Form::DisplayedDefinition() const {
  const TeamBattleHero* hero = Displayed();
  return hero != nullptr ? HeroDefinitionOf(hero->HeroKind) : nullptr;
}

bool Tzeb_Warkind_19_Form::OwnHeroDisplayed() const {
  const TeamBattleHero* hero = Displayed();
  // The test against 0 is needed because OwnPersonNumber returns 0 without actor services; an
  // empty record would otherwise pass as the own hero.
  return hero != nullptr && hero->PersonId != 0 && hero->PersonId == OwnPersonNumber();
}

TTeamMapFamily Tzeb_Warkind_19_Form::Family() const {
  return TeamMapFamily(OwnMap());
}

std::optional<std::pair<int32_t, int32_t>> Tzeb_Warkind_19_Form::OwnCellInBattle() const {
  const TQM_Fight* fight = TeamBattleFight();
  if (fight == nullptr) return std::nullopt;
  const Human& own = fight->CampOne[0];
  // Row first, then column, the order InSafeZone passes on. The own fighter is taken from the
  // first place of the first camp.
  return std::make_pair(int32_t{own.CellY}, int32_t{own.CellX});
}

bool Tzeb_Warkind_19_Form::InSafeZone(bool byMouse) const {
  const auto cell = OwnCellInBattle();
  return cell && InTeamSafeZone(OwnMap(), cell->first, cell->second, byMouse);
}

// Copies one definition entry into a slot. The displayed hero decides the definition, so
// DisplayedHero must be set first. When the requested entry or the level-1 entry is missing, it
// returns before writing anything and the slot keeps its old contents.
void Tzeb_Warkind_19_Form::FillSkillSlot(int32_t skill, int32_t level) {
  const TeamBattleHero* hero = Displayed();
  if (hero == nullptr || !Within(skill, 1, 4)) return;
  const HeroSkillLevel* entry = HeroSkillLevelOf(hero->HeroKind, skill, level);
  const HeroSkillLevel* first = HeroSkillLevelOf(hero->HeroKind, skill, 1);
  if (entry == nullptr || first == nullptr) return;
  HeroSkillSlot& slot = SkillSlots[static_cast<size_t>(skill - 1)];
  slot.SkillId = entry->SkillId;
  slot.Name = entry->Name;
  slot.Kind = entry->Kind;
  slot.MpCost = entry->MpCost;
  slot.CopiedByte = entry->CopiedByte;
  slot.Range = entry->Range;
  slot.Cooldown = entry->Cooldown;
  slot.RequiredLevel = entry->RequiredLevel;
  slot.Shape = entry->Shape;
  // Taken from the hero's record and not from the level parameter: loading the level-1 entry for
  // an unlearnt skill still leaves Level at 0.
  slot.Level = hero->SkillLevels[static_cast<size_t>(skill - 1)];
  // The picture follows the level's id; family C's skill 4246 (by its level-1 id) has one of its own.
  slot.Picture = Picture(TeamSkillPictureName(Family(), entry->SkillId, first->SkillId));
}

void Tzeb_Warkind_19_Form::LoadHeroSkills() {
  for (int32_t skill = 1; skill <= 4; ++skill) FillSkillSlot(skill, 1);
}

void Tzeb_Warkind_19_Form::LoadSkillLevel(int32_t skill, int32_t level) {
  // Level 0 is ignored, so a caller with an unlearnt skill has to ask for level 1, as
  // ReturnToOwnHero does.
  if (Within(level, 1, 5)) FillSkillSlot(skill, level);
}

// Sorts the record's states by Kind: kind 1 becomes an icon, kind 2 sets an effect flag in the
// battle, and kind 3 matters just for effect 8 on reduced maps. Both targets are cleared first, so
// expired states vanish without being tracked.
void Tzeb_Warkind_19_Form::RebuildStateIcons(int32_t heroSlot) {
  const TeamBattleHero* hero = HeroAt(heroSlot);
  if (hero == nullptr) return;
  StateIcons.fill(0);
  const int32_t base = TeamFamilyBase(Family());
  // An icon keeps the position of its state, gaps included, which requires States to hold no more
  // than the 12 entries of StateIcons.
  for (size_t i = 0; i < hero->States.size(); ++i) {
    const HeroStateEntry& state = hero->States[i];
    // Stores the number relative to the family's base; PaintHints adds the base back. If the base
    // were 4000, state 4007 would be kept as 7. A base of 0 leaves the icons empty.
    if (state.StateId != 0 && state.Kind == 1 && base != 0) StateIcons[i] = int32_t{state.StateId} - base;
  }
  TQM_Fight* fight = QM_Fight;
  // The icons are already rebuilt here, so they also work without a battle; the flags need one.
  if (fight == nullptr) return;
  fight->HeroEffectFlags.fill(0);
  const auto setFlag = [fight](uint8_t index) {
    // Effect index 0 and indexes above 74 are dropped, so flag 0 stays clear and a bad index
    // cannot write outside the flags used.
    if (Within(index, 1, 74)) fight->HeroEffectFlags[index] = 1;
  };
  for (const HeroStateEntry& state : hero->States) {
    const uint16_t id = state.StateId;  // a packed field: compared by value
    if (state.Kind != 2 || id == 0) continue;
    if (std::ranges::find(kUnflaggedItemStates, id) != std::end(kUnflaggedItemStates)) continue;
    setFlag(state.EffectIndex);
  }
  if (IsReducedTeamMap(OwnMap())) {
    const auto other = std::ranges::find_if(
        hero->States, [](const HeroStateEntry& s) { return s.Kind == 3 && s.EffectIndex == 8; });
    if (other != hero->States.end()) setFlag(8);
  }
}

void Tzeb_Warkind_19_Form::PlaceMemberMarker(int32_t member) {
  if (!Within(member, 1, kTeamMemberMarkers)) return;
  TeamMemberMarker& marker = MemberMarkers[static_cast<size_t>(member - 1)];
  // When the map position gives no point, the marker keeps its previous screen position.
  if (const auto point = MemberMarkerPoint(marker.MapNumber, marker.MapX, marker.MapY)) {
    marker.ScreenX = point->X;
    marker.ScreenY = point->Y;
  }
}

namespace {

// The scene elements (layer, index) of buildings 2..5, ten each in order n = 1..10.
constexpr int32_t kWallLayers[10] = {2, 2, 2, 2, 2, 3, 3, 3, 3, 3};
// The row is building - 2 and the column n - 1, with the layer taken from the same column of
// kWallLayers. Building 3 with n = 6 gives index 15 on layer 3.
constexpr int32_t kWallElements[4][10] = {{2, 1, 5, 4, 0, 6, 5, 7, 8, 9},
                                          {7, 6, 9, 8, 3, 15, 16, 19, 18, 20},
                                          {2, 3, 5, 4, 0, 19, 14, 9, 7, 8},
                                          {6, 7, 9, 8, 1, 31, 27, 23, 18, 22}};

void SetElementPicture(int32_t layer, int32_t index, const std::string& name) {
  if (VO_SceneHandle == nullptr) return;
  TElmHandle& element = VO_SceneHandle->Element(layer, index);
  element.PictureName.assign(name);
  element.LoadPicture(element.PictureName.str());
}

void SetElementState(int32_t layer, int32_t index, uint8_t state) {
  if (VO_SceneHandle != nullptr) VO_SceneHandle->Element(layer, index).State = state;
}

}  // namespace

// Turns a building's HP into scene changes. The NPC slot is 0-based and must lie in the second
// camp; it supplies the maximum life and, if needed, the building number.
void Tzeb_Warkind_19_Form::ShowBuildingDamage(int32_t npcSlot, int32_t hp, int32_t building) {
  const TQM_Fight* fight = QM_Fight;
  if (fight == nullptr || !Within(npcSlot, 0, TQM_Fight::kCampSize - 1)) return;
  const Human& npc = fight->CampTwo[static_cast<size_t>(npcSlot)];
  // An explicit building 1..7 wins; 0 or any other value falls back to the building derived from
  // the NPC's number.
  const int32_t which = Within(building, 1, 7) ? building : BuildingOfNpcKind(npc.Number);
  const int32_t stage = BuildingStage(hp, npc.MaxLife);
  switch (which) {
    case 1:
      SetElementPicture(3, 0, std::to_string(1700101 + stage));
      return;
    case 2:
    case 3:
    case 4:
    case 5: {
      const auto& elements = kWallElements[which - 2];
      for (int32_t n = 1; n <= 10; ++n) {
        const int32_t layer = kWallLayers[n - 1];
        const int32_t index = elements[n - 1];
        // At 0 HP the wall elements change state and keep their last picture; above 0 only the
        // picture changes.
        if (hp == 0) {
          SetElementState(layer, index, 5);
        } else {
          // Each stage has a block of ten names, one per element: stage 1 with n = 3 gives 1700205
          // + 10 + 3 = 1700218.
          SetElementPicture(layer, index, std::to_string(1700205 + 10 * stage + n));
        }
      }
      return;
    }
    case 6:
    case 7: {
      // 0 HP selects picture 2 whatever the stage says: building 6 then shows 1734028 and building
      // 7 shows 1734031.
      const int32_t low = hp == 0 ? 2 : stage;
      SetElementPicture(3, which == 6 ? 0 : 8, std::to_string((which == 6 ? 1734026 : 1734029) + low));
      return;
    }
    default:
      return;
  }
}

void Tzeb_Warkind_19_Form::NoteSkillUsed(int32_t skillId) {
  const TeamBattleHero* own = HeroAt(OwnHero);
  if (own != nullptr) {
    for (int32_t skill = 1; skill <= 4; ++skill) {
      const HeroSkillLevel* first = HeroSkillLevelOf(own->HeroKind, skill, 1);
      // Compared with the level-1 ids from the definition, so the match does not depend on which
      // hero or level the slots hold at the moment.
      if (first != nullptr && first->SkillId == skillId) {
        SkillSlots[static_cast<size_t>(skill - 1)].LastUseTick = FrameTick;
        break;
      }
    }
  }
  // Map 17010 takes this branch and 17011 does not. The click runs between the two assignments, so
  // a battle that asks the panel during it sees mode 2; the mode is 1 once the click is over.
  // Swapping these lines would change what the click does.
  if (OwnMap() < kFirstReducedMap) {
    ClearBattleMarks();
    CommandMode = 2;
    SyntheticClick(0, 0);
    CommandMode = 1;
  }
  if (skillId == kSkillBackToStrike) {
    ClearBattleMarks();
    // Acts as if the player had pressed the key, and comes after the block above so that its mode
    // changes cannot overwrite the newly armed skill.
    HandleKey(kSecondSkillKey);
  }
}

void Tzeb_Warkind_19_Form::ShowItemTooltip(int32_t cell) {
  const TeamBattleHero* hero = Displayed();
  // PaintHints calls this on every frame over an item; the HoverItemCell test lets only the first
  // call for a cell reach the item service.
  if (hero == nullptr || !Within(cell, 1, 6) || HoverItemCell == cell) return;
  const HeroItemSlot& item = hero->Items[static_cast<size_t>(cell - 1)];
  HoverItemCell = static_cast<int16_t>(cell);
  if (ItemServices != nullptr) ItemServices->ShowItemTooltip(item.ItemId, 0, item.Count, 740, 310, -1);
}

// --- the battle's questions

std::optional<TFightSurroundings::WarKind19ArtChoice> Tzeb_Warkind_19_Form::ArtChoice() const {
  // While another hero is watched there is no answer at all, as opposed to an answer with default
  // values.
  if (!OwnHeroDisplayed()) return std::nullopt;
  TFightSurroundings::WarKind19ArtChoice choice;
  choice.Mode = CommandMode;
  if (const HeroDefinition* definition = DisplayedDefinition()) choice.HeroRange = definition->AttackRange;
  if (Within(ArmedSkill, 1, 4)) {
    const HeroSkillSlot& slot = SkillSlots[static_cast<size_t>(ArmedSkill - 1)];
    choice.SkillArt = static_cast<uint16_t>(slot.SkillId);
    // SkillKind carries the slot's Shape here, but its Kind (passive or active) in PanelChoice;
    // the two fields share a name and not a meaning.
    choice.SkillKind = slot.Shape;
    choice.SkillRange = slot.Range;
    choice.SkillArea = SkillAreaOf(ArmedSkill);
  }
  return choice;
}

uint8_t Tzeb_Warkind_19_Form::SkillAreaOf(int32_t slot) const {
  // The slot is not checked here: callers must pass 1..4, as ArtChoice does after its own range
  // test.
  const HeroSkillSlot& s = SkillSlots[static_cast<size_t>(slot - 1)];
  if (SkillTakesNoArea(s.SkillId)) return 0;
  const TeamBattleHero* hero = Displayed();
  const HeroSkillLevel* entry = hero != nullptr ? HeroSkillLevelOf(hero->HeroKind, slot, s.Level) : nullptr;
  return entry != nullptr ? entry->AreaByte() : 0;
}

bool Tzeb_Warkind_19_Form::OwnHeroHasEmptyItemSlot() const {
  const TeamBattleHero* own = HeroAt(OwnHero);
  return own != nullptr &&
         std::ranges::any_of(own->Items, [](const HeroItemSlot& item) { return item.ItemId == 0; });
}

std::optional<TFightSurroundings::Kind19PanelChoice> Tzeb_Warkind_19_Form::PanelChoice() const {
  // Unlike ArtChoice, this also answers for a watched hero. With no skill armed, the skill fields
  // keep their defaults.
  const TeamBattleHero* hero = Displayed();
  if (hero == nullptr) return std::nullopt;
  TFightSurroundings::Kind19PanelChoice choice;
  choice.HeroClass = hero->HeroKind;
  choice.SkillSlot = ArmedSkill;
  if (Within(ArmedSkill, 1, 4)) {
    const HeroSkillSlot& slot = SkillSlots[static_cast<size_t>(ArmedSkill - 1)];
    choice.SkillKind = slot.Kind;
    choice.CoolDownSeconds = slot.Cooldown;
    choice.LastUsedTick = slot.LastUseTick;
  }
  return choice;
}

std::optional<TFightSurroundings::Kind19PanelView> Tzeb_Warkind_19_Form::PanelView() const {
  TFightSurroundings::Kind19PanelView view;
  view.Stage = CommandMode;
  view.OwnHeroSelected = OwnHeroDisplayed() ? 1 : 0;
  if (const TeamBattleHero* own = HeroAt(OwnHero)) view.OwnHeroRole = own->HeroKind;
  view.MinimapFlagged = MapPickItemSlot != 0 ? 1 : 0;
  view.WatchedHero = DisplayedHero;
  view.OwnHero = OwnHero;
  return view;
}

int32_t Tzeb_Warkind_19_Form::RosterPosition(int32_t personId) const {
  const int32_t hero = TeamBattleHeroOfId(personId);
  // The hero table reports an unknown person as 0; the battle gets -1 instead.
  return hero != 0 ? hero : -1;
}

// Leaves the skill slots as they are. The skill buttons are painted for the own hero only, and
// ReturnToOwnHero loads the slots again.
void Tzeb_Warkind_19_Form::Watch(int32_t hero) {
  if (HeroAt(hero) == nullptr) return;
  DisplayedHero = static_cast<uint8_t>(hero);
  RebuildStateIcons(hero);
}

void Tzeb_Warkind_19_Form::ReturnToOwnHero() {
  if (HeroAt(OwnHero) == nullptr) return;
  // Must come before the loads below, because FillSkillSlot reads the displayed record.
  // Displayed() cannot be null after this, since HeroAt(OwnHero) was tested above.
  DisplayedHero = OwnHero;
  const TeamBattleHero& own = *Displayed();
  for (int32_t skill = 1; skill <= 4; ++skill) {
    const uint8_t level = own.SkillLevels[static_cast<size_t>(skill - 1)];
    // Learnt levels 3, 0, 1, 0 load the entries of levels 3, 1, 1, 1.
    LoadSkillLevel(skill, level == 0 ? 1 : level);
  }
  RebuildStateIcons(OwnHero);
}

void Tzeb_Warkind_19_Form::SyntheticClick(int32_t x, int32_t y) {
  if (TQM_Fight* fight = TeamBattleFight()) HandleClick(*fight, x, y, 1);
}

// --- life

void ShowTeamBattlePanel() {
  if (qo_ControlForm != nullptr && qo_MenuHandler != nullptr)
    qo_MenuHandler->SetWindowVisible(qo_ControlForm, false);
  // A repeated call reuses the existing panel together with its state and just shows it again.
  if (zeb_Warkind_19_Form == nullptr) {
    zeb_Warkind_19_Form = new Tzeb_Warkind_19_Form;
    if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(zeb_Warkind_19_Form);
  }
  if (qo_MenuHandler != nullptr)
    qo_MenuHandler->SetWindowVisible(zeb_Warkind_19_Form, true);
  else
    zeb_Warkind_19_Form->visible = true;
  MoveChannelPopup(kChannelPopupTeamX);
}

// The hero table is cleared and the control panel restored even when no panel exists, so a
// repeated call does no harm to the panel pointer.
void FreeTeamBattlePanel() {
  ClearTeamBattleHeroes();
  if (qo_ControlForm != nullptr && qo_MenuHandler != nullptr)
    qo_MenuHandler->SetWindowVisible(qo_ControlForm, true);
  if (Tzeb_Warkind_19_Form* panel = zeb_Warkind_19_Form) {
    // The global is emptied first, so code that runs during the removal or the destructor finds no
    // panel. The window leaves the manager's list before the delete, or the list would keep a
    // dangling pointer.
    zeb_Warkind_19_Form = nullptr;
    if (qo_MenuHandler != nullptr) qo_MenuHandler->RemoveWindow(panel);
    delete panel;
  }
  MoveChannelPopup(kChannelPopupNormalX);
  NoteStateLine("team-panel-freed",
                Format("control %d hero-1 %d", qo_ControlForm != nullptr && qo_ControlForm->visible ? 1 : 0,
                       TeamBattleHeroAt(1).PersonId));
}

Tzeb_Warkind_19_Form* TeamBattlePanelForm() {
  return zeb_Warkind_19_Form;
}
