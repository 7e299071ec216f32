// The command families of the command menu that act on persons and organisations: fights, teams and
// person-targeted commands, organisation, school and social commands, fireworks, gun aiming and the
// inner-force commands, with the answer and target-click handlers the command form keeps for them and
// the facts of the game they read (TCommandFamilyWorld).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "hud/standard_dialogs.h"

class TCommandWorld;

// --- What lies under the pointer at a targeted click (the window manager's hover object).
enum class TTargetKind : uint8_t { None, Person, Npc, Hunter, Car };

struct TTargetPerson {
  int32_t id = 0;
  int32_t map = 0;
  int32_t x = 0;  // map position in pixels (on the ship while aboard)
  int32_t y = 0;
  bool inTeam = false;
  bool teamLeader = false;
  int32_t teamLeaderId = 0;
  int32_t teamMembers = 0;
  bool riding = false;
  bool hasPlayerRecord = false;  // the player directory knows it
  uint8_t firstRank = 0;
  uint8_t secondRank = 0;  // bit 7 the sex
  int32_t schoolId = 0;
  int32_t fightTargetId = -1;  // Tqo_Man.GetFightTargetId: the person or its team leader, -1 protected
  // The battle-target rule of joining and watching (shown in battle, not fighting, its team leader in a
  // team; -1 for the own person or the own team leader) and the partner rule of safe trade and bonds
  // (not the own person, visible, in no team, not fighting, id not 0; else -1).
  int32_t battleTargetId = -1;
  int32_t partnerTargetId = -1;
  int32_t escortCartKind = -1;  // the kind of the cart it escorts, -1 none
  bool markedInFight = false;
  bool markedProtected = false;
  bool ownTeamMember = false;  // belongs to the own person's team
  std::string name;
};

struct TTargetNpc {
  int32_t id = 0;
  int32_t group = 0;
  uint8_t kind = 0;
  uint8_t school = 0;
  std::string name;
};

struct TCommandTarget {
  TTargetKind kind = TTargetKind::None;
  TTargetPerson person;  // kind Person; for Car the cart's person
  TTargetNpc npc;        // kind Npc
  int32_t carKind = 0;   // kind Car
};

// Windows the family commands open, create or ask for existence.
enum class TFamilyWindow : uint8_t {
  SparChoice,
  OrgRules,
  OrgOnline,
  OrgRankView,
  HistoryTextBox,
  OrgRank,
  ExpelGang,
  HallDepot,
  MergeInput,
  PurchaseAmount,
  GraveAction,
  ThirdTurnPractice,
  Practice,
  UseForce,
  CastrationChoice,
  CastrationPicture,
  StudyWindow,
};

// The battle request: the fight kinds with their table values.
struct TBattleKind {
  uint8_t kind;
  uint8_t third;
  uint8_t personFlag;
  uint8_t fourth;
};

// A player the player directory knows by name.
struct TKnownPlayer {
  int32_t id = 0;
  int32_t schoolId = 0;
  bool isOwnMaster = false;
};

// What these families read of the game and do to it beyond sending messages, as the command menu's world
// (TCommandWorld) offers it on top of the facts the dispatcher reads. The live world answers each (shell/);
// tests put their own world in place (SetCommandWorld).
class TCommandFamilyWorld {
 public:
  virtual ~TCommandFamilyWorld() = default;

  // --- The own character and person.
  virtual bool SceneBusy() = 0;  // the scene controller runs an event
  virtual bool TeamLeader() = 0;
  virtual int32_t TeamLeaderId() = 0;
  virtual int32_t TeamMembers() = 0;
  virtual bool TeamInSceneTable() = 0;  // the own team is in the scene's team table
  virtual bool CanStartFight() = 0;
  virtual bool GhostShip() = 0;
  virtual bool HoldsItemInBag(int32_t /*bag*/, uint16_t /*item*/) = 0;
  virtual uint32_t CombatExperience() = 0;
  virtual int32_t SchoolId() = 0;
  virtual bool LeadsSchool() = 0;
  virtual std::string SchoolName(int32_t school) = 0;
  virtual int32_t Stamina() = 0;
  virtual int32_t MaxStamina() = 0;
  virtual int32_t Spirit() = 0;
  virtual int32_t MaxSpirit() = 0;
  virtual int32_t Qi() = 0;
  virtual int32_t InnerForce() = 0;
  virtual int32_t Sex() = 0;  // 1 male, 2 female
  virtual bool PotionTimerRunning() = 0;
  virtual int32_t SpouseId() = 0;
  virtual std::string SpouseName() = 0;
  virtual std::string OwnName() = 0;
  virtual uint8_t OwnSecondRank() = 0;
  virtual bool SecondRegionFlag() = 0;  // the login reply's second region flag
  // The own position in map pixels (on the ship while aboard) and the map's size.
  virtual int32_t OwnX() = 0;
  virtual int32_t OwnY() = 0;
  virtual int32_t MapWidth() = 0;
  virtual int32_t MapHeight() = 0;
  virtual bool HasDesignatedInnerArt() = 0;
  virtual bool BasicInnerArtTrained() = 0;  // level or experience not 0
  virtual bool ThirdTurn() = 0;
  virtual bool HasSkillAtLevel(uint16_t skill, int32_t level) = 0;
  virtual bool WearsGift() = 0;  // already wears a gift of 23045..23046
  // Tqo_ItemForm.GetActionBlocker with the question: a person that must not come along.
  virtual bool ActionBlocker(int32_t /*question*/) = 0;

  // --- Organisation, school and the player directory.
  virtual int32_t OrgRank() = 0;  // 1 leader, 2..4 officers, -1 not found
  virtual int32_t OrgId() = 0;
  virtual std::string OrgName() = 0;
  virtual uint32_t Fame() = 0;
  virtual int32_t RecommendValue() = 0;
  virtual int32_t OnlineTime() = 0;
  // The own organisation's place 1..8 in the headquarters table (0 none) and the upgrade flag of one.
  virtual int32_t HeadquartersIndex() = 0;
  virtual bool HeadquartersUpgraded(int32_t /*index*/) = 0;
  virtual std::optional<TKnownPlayer> FindPlayer(const std::string& name) = 0;
  virtual bool IsForbiddenText(const std::string& text) = 0;

  // --- Switches and states of the HUD and the stage.
  virtual bool TradeLock() = 0;
  virtual bool SafeTradeSwitch() = 0;
  virtual bool DiceTableExists() = 0;
  virtual int32_t CursorKind() = 0;
  virtual uint32_t TrainingTick() = 0;
  virtual void SetTrainingTick(uint32_t /*tick*/) = 0;
  // Tqo_SceneCtrl.ShowSceneNotice: true when the scene showed a notice of its own.
  virtual bool ShowSceneNotice(int32_t /*which*/) = 0;
  virtual std::string ItemName(uint16_t item) = 0;

  // --- Targets.
  virtual TCommandTarget HoverTarget() = 0;
  // A person of the scene by id.
  virtual std::optional<TTargetPerson> PersonById(int32_t id) = 0;
  virtual int32_t NpcIdOfGroup(int32_t /*group*/) = 0;
  virtual bool CanReach(int32_t personId) = 0;
  virtual bool IsWithinReach(int32_t /*personId*/) = 0;
  // The ids of the persons in the rectangle (map pixels), at most 250.
  virtual std::vector<int32_t> NearbyIds(int32_t left, int32_t top, int32_t right, int32_t bottom) = 0;
  virtual int32_t ViewLeft() = 0;
  virtual int32_t ViewTop() = 0;
  virtual uint16_t CarriedGiftItem() = 0;  // the gift item the pointer carries, 0 none

  // --- Effects.
  // The targets of other features armed on the pointer: the capture feature's public enemy (cursor kind
  // 10) and the talisman feature's removal of the command (3008 or 3010; cursor kind 6), each with the
  // command form as data.
  virtual void ArmPublicEnemy() = 0;
  // The set-sail click (pointer kind 49) on a coast scene.
  virtual void ArmSetSail() = 0;
  virtual void ArmTalismanRemoval(int32_t /*command*/) = 0;
  // The pointer shape of a file under the cursor folder installed as system cursor `slot` before a kind.
  virtual void LoadCursorShape(const std::string& path, int32_t slot) = 0;
  virtual void SetTargetingKind(int32_t cursorKind) = 0;
  virtual void CancelCarry() = 0;
  virtual void StopOwnPerson() = 0;
  virtual void ShowOwnEmote(int32_t emote, int32_t targetId) = 0;
  virtual void ClearSpecialAction() = 0;
  // The battle request: the scene fills the director's pending request and message 48 goes out.
  virtual void RequestBattle(int32_t targetId, const TBattleKind& kind, int32_t group) = 0;
  // The fight pick on the hunter under the pointer (Tqo_Hunter.DoSelect with the pointer's kind).
  virtual void HunterFight() = 0;
  virtual void AskText(const std::string& prompt, TTextAnswer answer) = 0;
  // A new text box with history (TDox_TextInputForm) of the kind asks.
  virtual void AskHistoryText(int32_t /*kind*/, const std::string& /*prompt*/, TTextAnswer /*answer*/) = 0;
  virtual void AskMaskedText(const std::string& prompt, TTextAnswer answer) = 0;
  virtual void AskNumber(const std::string& prompt, int32_t maximum, TNumberAnswer answer) = 0;
  virtual void SetTextInputLimit(int32_t /*limit*/) = 0;
  // The countdown box held with the text, 60 seconds, its Cancel button at `cancelLeft` and OK hidden
  // when asked.
  virtual void ShowCountdown(int32_t tag, const std::string& text, int32_t cancelLeft, bool hideOk) = 0;
  virtual void HideCountdown() = 0;
  virtual void SetWaitingForFight() = 0;
  virtual void OpenFamilyWindow(TFamilyWindow /*window*/, int32_t /*argument*/) = 0;
  virtual bool FamilyWindowExists(TFamilyWindow /*window*/) = 0;
  virtual void CloseStudyWindow() = 0;
  virtual void FinishCurrentEffect() = 0;
  virtual void SetMailButtonState(int32_t /*state*/) = 0;
  virtual void RequestHqArrangeMode() = 0;
  virtual void SetTalismanTick(uint32_t /*tick*/) = 0;
  virtual void RunSceneEventAction(int32_t /*action*/) = 0;
  virtual void RunCommand(int32_t /*command*/) = 0;
  virtual void Disconnect() = 0;
  virtual void QuitGame() = 0;
  // Fireworks: a free text-firework slot 1..10 taken (0 none), the text firework started in it, the
  // map view's show.
  virtual int32_t TakeTextFireworkSlot(int32_t /*textLength*/) = 0;
  virtual void StartTextFirework(int32_t /*slot*/, int32_t /*x*/, int32_t /*y*/, const std::string& /*text*/,
                                 int32_t /*colour*/) = 0;
  virtual void StartMapEffect(int32_t /*effect*/) = 0;
  virtual void StartFireShow(int32_t /*screenX*/, int32_t /*screenY*/, int32_t /*fireworkByte*/,
                             int32_t /*kind*/) = 0;
  virtual int32_t PointerX() = 0;
  virtual int32_t PointerY() = 0;
  // The millisecond tick and a random number low..high (inclusive).
  virtual uint32_t Now() = 0;
  virtual int32_t RandomIn(int32_t low, int32_t high) = 0;
};

// The command form's part that these families use: their commands, the answer and target-click handlers
// and their state. Tqo_CommandForm is one, so that the handlers keep the form's names; the dispatcher
// reaches the commands through the families' case tables.
class TCommandFamilies {
 public:
  // Each runs a command of its family and returns false for a command it does not hold.
  bool RunFightCommand(int32_t command);
  bool RunSocialCommand(int32_t command);
  bool RunFireworkCommand(int32_t command);

  // --- Fights, teams and person-targeted commands.
  void AttackTargetClicked();
  void AttackConfirmed(bool ok, int32_t targetId);
  void NpcAttackConfirmed(bool ok, int32_t group);
  void FightTargetClicked();
  void ChallengeTargetClicked();
  void JoinTargetClicked();
  void MultiJoinTargetClicked();
  void WatchTargetClicked();
  void SparTargetClicked();
  void EvaluateTargetClicked();
  void IntimidateTargetClicked();
  void RecruitTargetClicked();
  void ExpelTargetClicked();
  void EmoteTargetClicked();
  void BegTargetClicked();
  void AlmsTargetClicked();
  void SafeTradeTargetClicked();
  void BondTargetClicked();
  void AffectionTargetClicked();
  void CancelAffection();
  void GiftTargetClicked();
  void PartyInviteAnswered(bool ok, int32_t inviterId);
  void ChallengeAnswered(bool ok, int32_t challengerId);
  void PartyNameEntered(bool ok, const std::string& name);

  // --- Organisation, school and social answers.
  // Kinds 1 war, 2 help, 3 peace, 4 alliance, 5 breaking an alliance.
  void OrgNameEntered(uint8_t kind, bool ok, const std::string& name);
  void WarOrgEntered(bool ok, const std::string& name) { OrgNameEntered(1, ok, name); }
  void HelpOrgEntered(bool ok, const std::string& name) { OrgNameEntered(2, ok, name); }
  void PeaceOrgEntered(bool ok, const std::string& name) { OrgNameEntered(3, ok, name); }
  void AllyOrgEntered(bool ok, const std::string& name) { OrgNameEntered(4, ok, name); }
  void BreakAllianceOrgEntered(bool ok, const std::string& name) { OrgNameEntered(5, ok, name); }
  void DiplomacyAnswered(bool ok, int32_t kind);
  void OrgMailConfirmed(bool ok, int32_t tag);
  void DeposeConfirmed(bool ok, int32_t tag);
  void DissolvePasswordEntered(bool ok, const std::string& password);
  // The merge command's name: the own organisation's own name (byte for byte) is refused with a notice,
  // any other goes out as typed (79/4).
  void AnswerOrgMerge(bool ok, const std::string& name);
  void WarnMemberEntered(bool ok, const std::string& name);
  void UnwarnMemberEntered(bool ok, const std::string& name);
  void TitleMemberEntered(bool ok, const std::string& name);
  void TitleEntered(bool ok, const std::string& title);
  void SuccessorEntered(bool ok, const std::string& name);
  void SuccessionConfirmed(bool ok, int32_t tag);
  void FactionConsentTimedOut(bool ok, int32_t tag);
  void NicknameEntered(bool ok, const std::string& nickname);
  void NewNameEntered(bool ok, const std::string& name);
  void AuthoriseNameEntered(bool ok, const std::string& name);
  void DivorceConfirmed(bool ok, int32_t tag);
  void PaidDivorceConfirmed(bool ok, int32_t tag);
  void DivorceRequestAnswered(bool ok, int32_t askerId);
  void SacrificeAnswered(bool ok, int32_t tag);
  void JointPracticeAnswered(bool ok, int32_t askerId);
  void ProposalTargetClicked();
  void CoupleTargetClicked();
  void ExplosiveShipConfirmed(bool ok, int32_t tag);
  void AnswerFreePkWarning(bool ok, int32_t tag);
  void RoleDeletedClosed();

  // --- Fireworks, gun aiming and inner force.
  void LaunchFirework(uint16_t item, uint16_t slotValue, uint8_t targetByte);
  void CancelGunAiming();
  void CastrationConfirmed(bool ok, int32_t tag);
  void DollCartConfirmed(bool ok, int32_t tag);

  // --- State.
  uint8_t emoteNumber = 0;
  uint32_t lastHelpTick = 0;
  uint32_t lastOrganisationRequestTick = 0;
  std::string fireworkText;
  uint8_t ownSideDiplomacyFlag = 0;
  uint8_t sparMode = 0;
  int32_t targetId = 0;          // the person or NPC a handler keeps
  int32_t targetGroup = 0;       // the intimidated NPC's group value
  std::string diplomacyOrgName;  // the organisation that sent a diplomacy request
  std::string evaluatedName;
  uint8_t schoolMode = 0;  // 1 warn, 2 withdraw a warning, 3 title, 4 successor, 111 members, 112 apprentices
  int32_t schoolTargetId = 0;
  int32_t jointPracticeAskerId = 0;
  uint16_t pendingItemId = 0;
  uint16_t pendingItemValue = 0;
  uint8_t pendingItemGrade = 0;

 private:
  void StartBattle(int32_t targetId, const TBattleKind& kind, int32_t group);
  // The own person stops and the attack on `id` is asked first.
  void AskAttack(int32_t id, const std::string& question);
};

// --- A family's own case table: the commands first..last (inclusive) run `run`, one function for each
// command or close group of commands.
struct TFamilyCommandCase {
  int32_t first;
  int32_t last;
  void (*run)(TCommandFamilies& families, int32_t command);
};

// Runs the first row that holds `command`; false when none does.
inline bool RunFamilyCase(std::span<const TFamilyCommandCase> cases, TCommandFamilies& families,
                          int32_t command) {
  for (const TFamilyCommandCase& entry : cases) {
    if (command < entry.first || command > entry.last) continue;
    entry.run(families, command);
    return true;
  }
  return false;
}
