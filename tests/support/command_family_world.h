// A world for the command families' tests: the facts are fields the test sets, the effects are recorded
// (notices, a journal of plain effects, the questions asked with their answers kept for the test to run).
// It stands in as the command menu's world while it lives.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/format.h"
#include "hud/command_menu.h"
#include "support/catalogue_test.h"
#include "support/null_command_menu.h"

// Replaces the live command world with plain data, so that a command can be run and checked
// without a scene, windows or a user. Most getters just return the field of the same meaning; the
// fields are independent of each other, and the test must keep related ones consistent. Effects
// don't feed back into the facts, apart from the training tick and the random draws that get used
// up. Output goes three ways: notices, the journal of other effects, and the prompts with their
// kept answers. The fixture below owns one world and one command form for each test.
class TRecordingCommandWorld : public TNullCommandWorld {
 public:
  TRecordingCommandWorld();
  ~TRecordingCommandWorld() override;
  // The registered pointer is this object's address, and a copy's destructor would clear the
  // registration of the original.
  TRecordingCommandWorld(const TRecordingCommandWorld&) = delete;
  TRecordingCommandWorld& operator=(const TRecordingCommandWorld&) = delete;

  // The journal's and the notices' entries since the last call, then both are emptied.
  std::vector<std::string> TakeJournal();
  // Leaves the journal untouched. OnlyNotice takes from the same list, so notices read through one
  // are gone for the other.
  std::vector<std::string> TakeNotices();
  // The one notice since the last call ("" for none; several fail the calling test through the text).
  std::string OnlyNotice();

  // --- Facts.
  int32_t ownId = 5000;
  int32_t ownMap = 1000;
  // Separate from ownMap, though both start at 1000: a test that moves the player to another map
  // may need to change both.
  int32_t sceneNumber = 1000;
  int32_t sceneMode = 0;
  bool sceneBusy = false;
  bool battleRunning = false;
  // The team facts aren't derived from each other. A leader's team needs inTeam, teamLeader,
  // teamLeaderId and teamMembers set one by one.
  bool inTeam = false;
  bool teamLeader = false;
  int32_t teamLeaderId = 0;
  int32_t teamMembers = 0;
  bool teamInSceneTable = false;
  bool riding = false;
  int32_t conveyance = 0;
  bool canStartFight = true;
  bool ghostShip = false;
  // Searched by HoldsItem; presence is what counts, so a duplicate adds nothing and quantities
  // can't be expressed.
  std::vector<uint16_t> heldItems;
  std::vector<uint16_t> thirdBagItems;
  uint32_t combatExperience = 0;
  int32_t schoolId = 0;
  bool leadsSchool = false;
  // The current values start level with their maximums and aren't clamped: lowering maxStamina to
  // 50 leaves stamina at 100.
  int32_t stamina = 100;
  int32_t maxStamina = 100;
  int32_t spirit = 100;
  int32_t maxSpirit = 100;
  int32_t qi = 100;
  int32_t innerForce = 100;
  int32_t sex = 1;
  int32_t unconsciousness = 0;
  bool potionTimer = false;
  int32_t spouseId = 0;
  std::string spouseName;
  std::string ownName;
  uint8_t ownSecondRank = 0;
  bool secondRegion = false;
  int32_t ownX = 1000;
  int32_t ownY = 1000;
  int32_t mapWidth = 3000;
  int32_t mapHeight = 3000;
  // Starts true like the basic art below, so a test of the untrained case has to clear it.
  bool designatedInnerArt = true;
  bool basicInnerArt = true;
  bool thirdTurn = false;
  // Skills that pass a level question up to and including 60.
  std::vector<uint16_t> skillsAt60;
  bool wearsGift = false;
  // Seen through question 2 alone.
  bool actionBlocker = false;
  // Starts at -1 while orgId starts at 0, so a test with an organisation has to set both.
  int32_t orgRank = -1;
  int32_t orgId = 0;
  std::string orgName;
  uint32_t fame = 0;
  int32_t recommendValue = 0;
  int32_t onlineTime = 0;
  // Serves twice: as the answer of HeadquartersIndex and as the one index for which
  // HeadquartersUpgraded can be true.
  int32_t headquartersIndex = 0;
  bool headquartersUpgraded = false;
  // Looked up by exact name; an absent name gives an empty optional.
  std::map<std::string, TKnownPlayer> players;
  // Matched against the whole text: with "bad" listed, "bad word" still passes.
  std::vector<std::string> forbiddenTexts;
  bool inContest = false;
  bool tradeLock = false;
  bool safeTradeSwitch = true;
  bool diceTable = false;
  int32_t cursorKind = 0;
  // SetTrainingTick writes this field and leaves no journal entry, so a test checks the new value
  // here.
  uint32_t trainingTick = 0;
  std::vector<int32_t> sceneNoticeKinds;  // the ShowSceneNotice kinds that show a notice
  TCommandTarget hover;
  // Keyed by the id that PersonById is asked for; an absent id gives an empty optional, which is
  // how a test plays a person who has gone.
  std::map<int32_t, TTargetPerson> persons;
  // A group that isn't listed answers -1.
  std::map<int32_t, int32_t> npcOfGroup;
  // One answer for all persons: both reach questions ignore the id, so near and far targets can't
  // be mixed in one case.
  bool canReach = true;
  bool withinReach = true;
  std::vector<int32_t> nearbyIds;
  int32_t viewLeft = 0;
  int32_t viewTop = 0;
  uint16_t carriedGift = 0;
  // Changed by the test alone; opening or closing a window is just journalled.
  std::vector<TFamilyWindow> existingWindows;
  int32_t freeFireworkSlot = 1;
  int32_t pointerX = 0;
  int32_t pointerY = 0;
  // Stands still until the test moves it. With trainingTick at its default of 0, the time since
  // that tick starts out as 100000.
  uint32_t now = 100000;
  std::vector<int32_t> randomDraws;  // taken in order; when empty RandomIn gives `low`

  // --- Kept answers of the questions asked.
  TTextAnswer textAnswer;
  // Kept apart from the text answer, so a number question doesn't overwrite a pending text
  // question.
  TNumberAnswer numberAnswer;
  // Empty until a confirmation is asked; calling it before that throws std::bad_function_call. It
  // stays after use, so a test can also run it twice.
  std::function<void(bool)> confirmAnswer;
  std::function<void()> click;  // the last armed target click
  // The tag of the latest confirmation; 0 may also mean that none was asked.
  int32_t confirmTag = 0;
  // Countdown texts are added here too. Taking the journal or the notices doesn't empty it, so the
  // list grows until the test clears it or resets the world.
  std::vector<std::string> prompts;  // every question asked, in order

  // --- TCommandWorld.
  int32_t OwnPersonId() override { return ownId; }
  int32_t OwnMap() override { return ownMap; }
  int32_t SceneNumber() override { return sceneNumber; }
  int32_t SceneMode() override { return sceneMode; }
  bool SceneBusy() override { return sceneBusy; }
  bool BattleRunning() override { return battleRunning; }
  bool InTeam() override { return inTeam; }
  bool TeamLeader() override { return teamLeader; }
  int32_t TeamLeaderId() override { return teamLeaderId; }
  int32_t TeamMembers() override { return teamMembers; }
  bool TeamInSceneTable() override { return teamInSceneTable; }
  bool Riding() override { return riding; }
  int32_t ConveyanceNumber() override { return conveyance; }
  bool CanStartFight() override { return canStartFight; }
  bool GhostShip() override { return ghostShip; }
  bool HoldsItem(uint16_t item) override;
  bool HoldsItemInBag(int32_t bag, uint16_t item) override;
  uint32_t CombatExperience() override { return combatExperience; }
  int32_t SchoolId() override { return schoolId; }
  bool LeadsSchool() override { return leadsSchool; }
  std::string SchoolName(int32_t school) override;
  int32_t Stamina() override { return stamina; }
  int32_t MaxStamina() override { return maxStamina; }
  int32_t Spirit() override { return spirit; }
  int32_t MaxSpirit() override { return maxSpirit; }
  int32_t Qi() override { return qi; }
  int32_t InnerForce() override { return innerForce; }
  int32_t Sex() override { return sex; }
  int32_t Unconsciousness() override { return unconsciousness; }
  bool PotionTimerRunning() override { return potionTimer; }
  int32_t SpouseId() override { return spouseId; }
  std::string SpouseName() override { return spouseName; }
  std::string OwnName() override { return ownName; }
  uint8_t OwnSecondRank() override { return ownSecondRank; }
  bool SecondRegionFlag() override { return secondRegion; }
  int32_t OwnX() override { return ownX; }
  int32_t OwnY() override { return ownY; }
  int32_t MapWidth() override { return mapWidth; }
  int32_t MapHeight() override { return mapHeight; }
  bool HasDesignatedInnerArt() override { return designatedInnerArt; }
  bool BasicInnerArtTrained() override { return basicInnerArt; }
  bool ThirdTurn() override { return thirdTurn; }
  bool HasSkillAtLevel(uint16_t skill, int32_t level) override;
  bool WearsGift() override { return wearsGift; }
  bool ActionBlocker(int32_t question) override;
  int32_t OrgRank() override { return orgRank; }
  int32_t OrgId() override { return orgId; }
  std::string OrgName() override { return orgName; }
  uint32_t Fame() override { return fame; }
  int32_t RecommendValue() override { return recommendValue; }
  int32_t OnlineTime() override { return onlineTime; }
  int32_t HeadquartersIndex() override { return headquartersIndex; }
  bool HeadquartersUpgraded(int32_t index) override;
  std::optional<TKnownPlayer> FindPlayer(const std::string& name) override;
  bool IsForbiddenText(const std::string& text) override;
  bool InContest() override { return inContest; }
  bool TradeLock() override { return tradeLock; }
  bool SafeTradeSwitch() override { return safeTradeSwitch; }
  bool DiceTableExists() override { return diceTable; }
  int32_t CursorKind() override { return cursorKind; }
  uint32_t TrainingTick() override { return trainingTick; }
  // The one setter here that changes a fact directly.
  void SetTrainingTick(uint32_t tick) override { trainingTick = tick; }
  bool ShowSceneNotice(int32_t which) override;
  std::string ItemName(uint16_t item) override;
  TCommandTarget HoverTarget() override { return hover; }
  std::optional<TTargetPerson> PersonById(int32_t id) override;
  int32_t NpcIdOfGroup(int32_t group) override;
  bool CanReach(int32_t /*personId*/) override { return canReach; }
  bool IsWithinReach(int32_t /*personId*/) override { return withinReach; }
  std::vector<int32_t> NearbyIds(int32_t left, int32_t top, int32_t right, int32_t bottom) override;
  int32_t ViewLeft() override { return viewLeft; }
  int32_t ViewTop() override { return viewTop; }
  uint16_t CarriedGiftItem() override { return carriedGift; }
  // Goes to its own list, so the journal doesn't show whether a notice came before or after
  // another effect.
  void Notice(const std::string& text) override { notices_.push_back(text); }
  void ArmTarget(int32_t cursorKind, std::function<void()> click) override;
  // Shares the "arm" prefix with ArmTarget but receives no callback, so `click` still holds
  // whatever was armed before.
  void ArmPublicEnemy() override { Log("arm 10 public enemy"); }
  void ArmSetSail() override { Log("arm 49 set sail"); }
  // Command 12, for example, is recorded as "arm 6 talisman removal 12".
  void ArmTalismanRemoval(int32_t command) override { Log(Format("arm 6 talisman removal %d", command)); }
  void LoadCursorShape(const std::string& path, int32_t slot) override;
  void SetTargetingKind(int32_t cursorKind) override;
  // Doesn't clear carriedGift; CarriedGiftItem keeps its answer after the carry is cancelled.
  void CancelCarry() override { Log("cancel carry"); }
  void StopOwnPerson() override { Log("stop"); }
  void ShowOwnEmote(int32_t emote, int32_t targetId) override;
  void ClearSpecialAction() override { Log("clear special action"); }
  void RequestBattle(int32_t targetId, const TBattleKind& kind, int32_t group) override;
  void HunterFight() override { Log("hunter fight"); }
  void AskText(const std::string& prompt, TTextAnswer answer) override;
  void AskHistoryText(int32_t kind, const std::string& prompt, TTextAnswer answer) override;
  void AskMaskedText(const std::string& prompt, TTextAnswer answer) override;
  void AskNumber(const std::string& prompt, int32_t maximum, TNumberAnswer answer) override;
  void AskOkCancel(const std::string& question, int32_t tag, std::function<void(bool)> answer) override;
  void SetTextInputLimit(int32_t limit) override;
  void ShowCountdown(int32_t tag, const std::string& text, int32_t cancelLeft, bool hideOk) override;
  void HideCountdown() override { Log("hide countdown"); }
  void SetWaitingForFight() override { Log("waiting for fight"); }
  void OpenFamilyWindow(TFamilyWindow window, int32_t argument) override;
  bool FamilyWindowExists(TFamilyWindow window) override;
  // A study window listed in existingWindows still counts as existing afterwards.
  void CloseStudyWindow() override { Log("close study window"); }
  void FinishCurrentEffect() override { Log("finish effect"); }
  void SetMailButtonState(int32_t state) override;
  void RequestHqArrangeMode() override { Log("arrange mode"); }
  void SetTalismanTick(uint32_t tick) override;
  void RunSceneEventAction(int32_t action) override;
  void RunCommand(int32_t command) override;
  // Recorded like QuitGame below, so the test keeps running and can check what the command did
  // around it.
  void Disconnect() override { Log("disconnect"); }
  void QuitGame() override { Log("quit"); }
  int32_t TakeTextFireworkSlot(int32_t textLength) override;
  void StartTextFirework(int32_t slot, int32_t x, int32_t y, const std::string& text,
                         int32_t colour) override;
  void StartMapEffect(int32_t effect) override;
  void StartFireShow(int32_t screenX, int32_t screenY, int32_t fireworkByte, int32_t kind) override;
  int32_t PointerX() override { return pointerX; }
  int32_t PointerY() override { return pointerY; }
  uint32_t Now() override { return now; }
  int32_t RandomIn(int32_t low, int32_t high) override;

 private:
  // The single way into the journal, which keeps effects of different kinds in the order they
  // happened.
  void Log(const std::string& entry) { journal_.push_back(entry); }
  std::vector<std::string> journal_;
  std::vector<std::string> notices_;
};

// The name of a family window as the journal writes it.
const char* FamilyWindowName(TFamilyWindow window);

// The fixture of the command families' tests: the catalogue's link and sender, the recording world and a
// command form.
class CommandFamilyTest : public CatalogueTest {
 protected:
  // The world is registered before this runs, because it is a member and is built along with the
  // fixture.
  void SetUp() override;
  void TearDown() override;
  // The standard world again, for the next case of a table.
  void ResetWorld();

  // Declared before the form, so it is built and registered first and destroyed last; the form has
  // a world for its whole life.
  TRecordingCommandWorld world;
  // ResetWorld doesn't renew it: state left in the form carries over to the next case of a table.
  Tqo_CommandForm form;
};
