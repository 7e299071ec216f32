// The running client's growth service (TGrowthServices): the growth windows and the advanced life-skill
// model. Each area defines its members in its own file (growth_live_<area>.cpp); members no area
// overrides answer the defaults of the interface.
#pragma once

#include "services/growth_services.h"

class TGrowthLive : public TGrowthServices {
 public:
  // --- life skills: the advanced life-skill model and practice with books (growth_live_lifeskills.cpp)
  void CreateSkillModel() override;
  void FreeSkillModel() override;
  THighSkillState* HighSkill() override;
  bool SkillModelPresent() override;
  bool HasEnergyForWork() override;
  int32_t SkillWorkState() override;
  void SetWorkState(int32_t state) override;
  void StopWork(uint8_t kind, uint8_t value, int32_t tool) override;
  void ContinueWork() override;
  void ClearSkillTarget() override;
  bool FindSpareTool(uint16_t tool, uint16_t& secondValue, uint8_t& grade) override;
  void RestartAdvancedWork(uint8_t grade, uint16_t secondValue, uint16_t ownTool) override;
  void ClearWorkRepeat() override;
  bool HighSkillAuthorising() override;
  std::vector<std::string> HighSkillAuthorisedNames() override;
  bool QuickEncounterOn() override;
  bool HasSafeBox() override;
  void SetHasSafeBox() override;
  bool PorterFlag() override;
  void ClearPorterFlag() override;
  void ApplyWorkResult(const std::string& body) override;
  void ApplyWorkReward(const std::string& body) override;
  // --- end life skills

  // --- model tick, important messages, light preview and art record (growth_live_ticker.cpp)
  void StepSkillModel() override;
  void ShowImportantMessage(const std::string& text) override;
  bool LightEditorExists() override;
  void OpenLightEditor(int32_t mode, const std::string& picture,
                       const std::array<uint8_t, 4>& values) override;
  void EndLightPreview() override;
  bool DemoPresent() override;
  void DemoMouseDown(int32_t x, int32_t y, TMouseButton button) override;
  void StartLightPreview(uint32_t firstId, uint32_t secondId, const std::array<int32_t, 4>& lights,
                         const std::string& sound, int32_t mode) override;
  void StepLightPreview() override;
  bool ArtRecordWindowExists() override;
  void OpenArtRecordWindow(const std::string& text) override;
  // --- end model tick

  // --- learning window (growth_live_learning.cpp)
  bool StudyWindowPresent() override;
  bool ShowStudyResult(const std::string& text) override;
  void OpenCopyBook(const std::vector<std::string>& names, const std::vector<uint16_t>& ids,
                    const std::vector<int32_t>& values, const std::string& title, int32_t mode) override;
  void CreateLearningWindow(const std::vector<std::string>& names, const std::vector<uint16_t>& ids,
                            const std::vector<uint16_t>& values, const std::string& masterName) override;
  void OpenLearningArtList(int32_t mode) override;
  void SetLearningSummary(const std::string& text) override;
  void ClearStudyWindowWaiting() override;
  void CloseStudyWindow() override;
  // --- end learning

  // --- practice and offline study windows (growth_live_practice.cpp)
  Tqo_GrBasic* PracticeWindow() override;
  bool IsPracticeButton(const TObject* object) override;
  void SetPracticeStop() override;
  void ClosePractice() override;
  bool PracticeStopped() override;
  void PracticeClickPoint(int32_t& x, int32_t& y) override;
  bool DrillWindowPresent() override;
  bool DrillAutoRefill() override;
  void SetDrillAutoRefill(bool on) override;
  bool DrillClosing() override;
  void UpdateDrillArtRow(uint16_t art, uint16_t level, int32_t proficiency) override;
  void OpenPracticeArtList(int32_t listOffset, int32_t clickX, int32_t clickY) override;
  // --- end practice

  // --- inner force and automatic practice (growth_live_force.cpp)
  // The automatic practice choice hands over to the practice window when it closes.
  void OpenPracticeWindow() override;
  // --- end inner force

  // --- point windows: proficiency, special skills, attributes (growth_live_points.cpp)
  void OpenAttributeWindow(const std::array<uint8_t, 7>& values, int32_t mode, int32_t secondMode) override;
  void CloseAttributeWindow() override;
  // The limit tables of the distribution window and of the offline study window.
  bool ArtRequirementWindowExists(TArtRequirementWindow window) override;
  void SetArtRequirement(TArtRequirementWindow window, int32_t entry,
                         const TArtRequirement& requirement) override;
  // --- end points

  // --- master teaching (growth_live_teaching.cpp)
  void OpenTeachingWindow() override;
  void OpenLearnRestriction(int32_t artId, const std::string& artName) override;
  void EnsureTeachInfoWindow() override;
  void SetTeachInfoItemCount(int32_t count) override;
  void ShowTeachInfoText(const std::string& text) override;
  void EnsureTrainer() override;
  void SetTrainerItemCount(int32_t count) override;
  // --- end teaching

  // --- self-made arts and the light board (growth_live_selfmade.cpp)
  bool SelfMadeWindowOpen() override;
  void OpenSelfMadeWindow(int32_t step, int32_t mode, int32_t set) override;
  void SelfMadeNextStep() override;
  void ShowSelfMadeFight(int32_t mode, const std::string& eightBytes) override;
  void ShowSelfMadeRecord(const std::string& text) override;
  void CloseSelfMadeWindow() override;
  void HideSelfMadeWindow() override;
  void SelfMadeInviteAnswered(bool ok) override;
  bool LightWindowOpen() override;
  void HideLightWindow() override;
  void OpenLightWindow() override;
  // The light preview closes back to the light window.
  void ShowLightWindowAgain() override;
  void CloseLightWindow() override;
  bool LightBuilderPresent() override;
  void LightBuilderMouseDown(TMouseButton button, TShiftState shift, int32_t x, int32_t y) override;
  void LightBuilderMouseUp(TMouseButton button, TShiftState shift, int32_t x, int32_t y) override;
  void LightBuilderMouseMove(TShiftState shift, int32_t x, int32_t y) override;
  void StepLightBuilder() override;
  // --- end self-made arts

  // --- skillwin: bonus totals, prospecting and restoring lists, practice-skill choice, radar
  // (growth_live_skillwin.cpp)
  void RecalcGearBonuses(uint8_t flag) override;
  void RecalcWorkBonuses(uint8_t flag) override;
  void AdjustWorkItemBonus(uint16_t item, int32_t change) override;
  void DrawBonusPanel(int32_t x, int32_t y, uint8_t layout, bool bagButtonShown) override;
  void OpenPracticeChoice(uint8_t kind) override;
  void ShowProspectRadar(uint32_t now, uint8_t radarState, uint16_t resource, uint8_t direction) override;
  void SetRadarState(uint8_t radarState) override;
  // --- end skillwin

  // --- permits: permit window, logistics prompts, gun loading, skill deletion, repair box
  // (growth_live_permits.cpp)
  void ShowPermittedWorkers(const std::vector<std::string>& names) override;
  void AnswerMoneyHouseDeposit(bool ok, int32_t amount) override;
  void AnswerGrantorWithdraw(bool ok, int32_t amount) override;
  void OpenGunLoading(int32_t row) override;
  bool SkillDeletionChoice(uint8_t& mode, std::string& chosenSkills,
                           std::vector<std::string>& levelEntries) override;
  void FreeSkillDeletionWindow() override;
  void SkillDeletionDone() override;
  // --- end permits

  // --- repair: advanced item repair, gold stove, crystal refining (growth_live_repair.cpp)
  bool RepairWindowExists() override;
  void MakeRepairWindow() override;
  void ShowRepairWindow() override;
  void AddRepairItem(int32_t grid, uint16_t item, uint16_t secondValue, uint8_t state) override;
  void RemoveRepairItem(int32_t grid, uint16_t item, uint16_t secondValue, uint8_t state) override;
  void CopyRepairInformation(uint16_t item) override;
  void ShowRepairFee(int32_t fee) override;
  void CloseRepairWindow() override;
  bool GoldStovePresent() override;
  void ShowGoldStove() override;
  void OpenGoldStove(int32_t state, int32_t value) override;
  uint16_t StoveValueOf(int32_t itemValue) override;
  bool CloseGoldStove() override;
  void ClearStove() override;
  void StepGoldStove() override;
  void SetStoveWorkStart(uint32_t tick) override;
  void StartNextStoveRound() override;
  void SetStoveResultFlag() override;
  void ClearGoldStoveWorkStart() override;
  bool StoneMakerExists() override;
  void SetStoneMakerWorkTicks(uint32_t tick) override;
  // --- end repair

  // --- storage: safe-box, porter and depot storage, safe-box code (growth_live_storage.cpp)
  void OpenSafeBoxWindow(int32_t mode) override;
  void OpenPorterWindow(bool singleItem) override;
  void OpenPorterStorage(int32_t target) override;
  void OpenStorageBoxWindow(int32_t mode) override;
  void SetPorterFee(int32_t fee, const std::string& itemName) override;
  bool PorterSingleItem() override;
  int32_t PorterCount() override;
  bool PorterFeeFlag() override;
  void AnswerPorterQuestion(bool ok, int32_t tag) override;
  void AnswerPorterAmount(bool ok, int32_t amount) override;
  bool SafeBoxStorageOpen() override;
  void SafeBoxWithdrawAnswered() override;
  // --- end storage

  // --- services: jewel box, remote service menus, wish lanterns (growth_live_services.cpp)
  void ReleaseWishLanterns() override;
  void ShowWishEditor() override;
  bool JewelBoxExists() override;
  void OpenJewelBox(const std::string& contents) override;
  void CloseJewelBox() override;
  // --- end services

  // --- scenery: scene decorations, verification prompt, small map, holy beasts (growth_live_scenery.cpp)
  void DrawSceneDecorations(int32_t viewX, int32_t viewY) override;
  void OpenHolyBeastMenu(int32_t buildingKind) override;
  void SetHolyBeastFeeding(int32_t total) override;
  void CloseHolyBeastWindow() override;
  void OpenPassPrompt(
      const std::string& title, const std::string& code, int32_t attempts, int32_t mode,
      std::function<bool(bool ok, bool lastAttempt, const std::string& entry)> answer) override;
  // --- end scenery

  // --- spirits: guardian gods, ghost pet, zodiac guessing (growth_live_spirits.cpp)
  void OpenDevilForm() override;
  void SetDevilAge(uint16_t age) override;
  void SetDevilHp(int32_t hp) override;
  void SetDevilHunger(uint8_t hunger) override;
  void SetDevilSpecialSkill(uint8_t skill) override;
  void SetDevilExperience(int32_t experience) override;
  void SetDevilMaxHp(int32_t maxHp) override;
  void SetDevilName(const std::string& name) override;
  void StartZodiacDraw(int32_t sign) override;
  // --- end spirits

  // --- inlay: inlay and strengthening, multi-layout window, attribute upgrades (growth_live_inlay.cpp)
  // The inlay window holds off a trade request while it exists.
  bool InlayWindowPresent() override;
  // --- end inlay
 public:
  // A key in scene mode 10 goes to the demonstration window's own key handling.
  void DemoKeyDown(uint16_t key) override;
  // What the practice window does on each tick is not settled: nothing.
  void StepPracticeWindow() override {}
};

// The one instance; InstallGrowthServices sets GrowthServices to it.
TGrowthLive& GrowthLive();
void InstallGrowthServices();
