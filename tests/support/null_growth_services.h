// The do-nothing answers of the growth services interfaces for test doubles: a double derives from its base
// here and overrides what its test needs.
#pragma once

#include "services/growth_services.h"

// Supplies fixed answers for practice, skill work, stove, repair, porter and light windows, and
// swallows the commands that would drive them. No state is kept, so Open, Set and Step calls have
// no effect on the queries beside them. Most answers mean absent, empty or zero, but two differ:
// practice counts as stopped and the skill work state is 1. Those two values decide which branch a
// caller takes by default, so changing them can shift the behaviour of tests that never mention
// them.
class TNullGrowthServices : public TGrowthServices {
 public:
  Tqo_GrBasic* PracticeWindow() override { return nullptr; }
  bool IsPracticeButton(const TObject* /*object*/) override { return false; }
  void SetPracticeStop() override {}
  void ClosePractice() override {}
  bool LightBuilderPresent() override { return false; }
  void LightBuilderMouseDown(TMouseButton /*button*/, TShiftState /*shift*/, int32_t /*x*/,
                             int32_t /*y*/) override {}
  void LightBuilderMouseUp(TMouseButton /*button*/, TShiftState /*shift*/, int32_t /*x*/,
                           int32_t /*y*/) override {}
  void LightBuilderMouseMove(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) override {}
  bool DemoPresent() override { return false; }
  void DemoMouseDown(int32_t /*x*/, int32_t /*y*/, TMouseButton /*button*/) override {}
  void DemoKeyDown(uint16_t /*key*/) override {}
  // The mode, the chosen skills and the level entries are outputs, left as the caller had them
  // when the answer is false. The strings and the vector are not cleared, so old contents remain
  // in reused variables.
  bool SkillDeletionChoice(uint8_t& /*mode*/, std::string& /*chosenSkills*/,
                           std::vector<std::string>& /*levelEntries*/) override {
    return false;
  }
  void FreeSkillDeletionWindow() override {}
  // True is the resting answer here, where nearby flags rest at false: with no practice window
  // there is no practice running. Returning false would tell callers that practice is still going
  // on.
  bool PracticeStopped() override { return true; }
  // The coordinates are in-out references and there is no result to report that they were not set.
  // Callers see their own starting values again, for example 40 and 25 stay 40 and 25, so the
  // variables need a value before the call.
  void PracticeClickPoint(int32_t& /*x*/, int32_t& /*y*/) override {}
  bool GoldStovePresent() override { return false; }
  void ShowGoldStove() override {}
  void ClearStove() override {}
  bool SkillModelPresent() override { return false; }
  void StepPracticeWindow() override {}
  void StepGoldStove() override {}
  void StepSkillModel() override {}
  void StepLightBuilder() override {}
  bool PorterFlag() override { return false; }
  void ClearPorterFlag() override {}
  void ClearSkillTarget() override {}
  // The state is 1, not the 0 used for the other numbers in this class, and SetWorkState does not
  // move it. A test that compares against another state must override this query.
  int32_t SkillWorkState() override { return 1; }
  void RecalcGearBonuses(uint8_t /*flag*/) override {}
  void RecalcWorkBonuses(uint8_t /*flag*/) override {}
  // SetHasSafeBox takes no argument and does nothing here, so this remains false after it has been
  // called.
  bool HasSafeBox() override { return false; }
  void AdjustWorkItemBonus(uint16_t /*item*/, int32_t /*change*/) override {}
  void DrawBonusPanel(int32_t /*x*/, int32_t /*y*/, uint8_t /*layout*/, bool /*bagButtonShown*/) override {}
  void OpenPracticeChoice(uint8_t /*kind*/) override {}
  void StopWork(uint8_t /*kind*/, uint8_t /*value*/, int32_t /*tool*/) override {}
  // False sends callers down their path for too little energy. A test that expects work to
  // continue must override this, or ContinueWork may never be reached.
  bool HasEnergyForWork() override { return false; }
  void ContinueWork() override {}
  void SetWorkState(int32_t /*state*/) override {}
  bool DrillWindowPresent() override { return false; }
  // Although named as a display call it returns a flag, and false is given whatever the text,
  // including an empty one.
  bool ShowStudyResult(const std::string& /*text*/) override { return false; }
  bool DrillAutoRefill() override { return false; }
  void UpdateDrillArtRow(uint16_t /*art*/, uint16_t /*level*/, int32_t /*proficiency*/) override {}
  void SetDrillAutoRefill(bool /*on*/) override {}
  bool DrillClosing() override { return false; }
  bool StudyWindowPresent() override { return false; }
  // Null stands for no high skill state. An override that returns a real one must keep the object
  // alive for as long as the code under test may use the pointer, since a raw pointer does not own
  // it.
  THighSkillState* HighSkill() override { return nullptr; }
  void OpenGoldStove(int32_t /*state*/, int32_t /*value*/) override {}
  // Every item value maps to 0, so sums built from these answers stay 0 too.
  uint16_t StoveValueOf(int32_t /*itemValue*/) override { return 0; }
  bool CloseGoldStove() override { return false; }
  bool HighSkillAuthorising() override { return false; }
  // Each call returns a new empty vector by value, so a caller may change its copy without
  // affecting later calls.
  std::vector<std::string> HighSkillAuthorisedNames() override { return {}; }
  bool QuickEncounterOn() override { return false; }
  // No tool is found, and the second value and grade are not written. They carry meaning only
  // after a true result, so an override that returns true should set both.
  bool FindSpareTool(uint16_t /*tool*/, uint16_t& /*secondValue*/, uint8_t& /*grade*/) override {
    return false;
  }
  void RestartAdvancedWork(uint8_t /*grade*/, uint16_t /*secondValue*/, uint16_t /*ownTool*/) override {}
  void ClearWorkRepeat() override {}
  // The names, ids and values are parallel lists by position. Their sizes are not checked against
  // each other here, so a mismatch passes unnoticed unless an override compares them.
  void OpenCopyBook(const std::vector<std::string>& /*names*/, const std::vector<uint16_t>& /*ids*/,
                    const std::vector<int32_t>& /*values*/, const std::string& /*title*/,
                    int32_t /*mode*/) override {}
  bool InlayWindowPresent() override { return false; }
  bool SelfMadeWindowOpen() override { return false; }
  void OpenSelfMadeWindow(int32_t /*step*/, int32_t /*mode*/, int32_t /*set*/) override {}
  void SelfMadeNextStep() override {}
  void ShowSelfMadeFight(int32_t /*mode*/, const std::string& /*eightBytes*/) override {}
  void ShowSelfMadeRecord(const std::string& /*text*/) override {}
  void CloseSelfMadeWindow() override {}
  void HideSelfMadeWindow() override {}
  void SelfMadeInviteAnswered(bool /*ok*/) override {}
  bool LightWindowOpen() override { return false; }
  void HideLightWindow() override {}
  void OpenLightWindow() override {}
  void CloseLightWindow() override {}
  bool LightEditorExists() override { return false; }
  void OpenLightEditor(int32_t /*mode*/, const std::string& /*picture*/,
                       const std::array<uint8_t, 4>& /*values*/) override {}
  void EndLightPreview() override {}
  void OpenPracticeArtList(int32_t /*listOffset*/, int32_t /*clickX*/, int32_t /*clickY*/) override {}
  void OpenAttributeWindow(const std::array<uint8_t, 7>& /*values*/, int32_t /*mode*/,
                           int32_t /*secondMode*/) override {}
  void CloseAttributeWindow() override {}
  void SkillDeletionDone() override {}
  void SetHasSafeBox() override {}
  bool ArtRecordWindowExists() override { return false; }
  void OpenArtRecordWindow(const std::string& /*text*/) override {}
  void OpenStorageBoxWindow(int32_t /*mode*/) override {}
  // False applies to every kind of requirement window, so a double that needs one kind open should
  // test the argument and leave the rest false.
  bool ArtRequirementWindowExists(TArtRequirementWindow /*window*/) override { return false; }
  void SetArtRequirement(TArtRequirementWindow /*window*/, int32_t /*entry*/,
                         const TArtRequirement& /*requirement*/) override {}
  void OpenTeachingWindow() override {}
  void OpenLearnRestriction(int32_t /*artId*/, const std::string& /*artName*/) override {}
  void OpenGunLoading(int32_t /*row*/) override {}
  void OpenPorterStorage(int32_t /*target*/) override {}
  // The callback is taken by value and dropped when the call returns without being invoked.
  // Neither success nor failure is reported, so a flow that waits for the password answer stops
  // here. To continue it, an override can call the function with a chosen entry, or keep a copy
  // and call it later, and the bool it returns is then available to the double.
  void OpenPassPrompt(
      const std::string& /*title*/, const std::string& /*code*/, int32_t /*attempts*/, int32_t /*mode*/,
      std::function<bool(bool ok, bool lastAttempt, const std::string& entry)> /*answer*/) override {}
  void ClearStudyWindowWaiting() override {}
  void CloseStudyWindow() override {}
  void CreateLearningWindow(const std::vector<std::string>& /*names*/, const std::vector<uint16_t>& /*ids*/,
                            const std::vector<uint16_t>& /*values*/,
                            const std::string& /*masterName*/) override {}
  void OpenLearningArtList(int32_t /*mode*/) override {}
  void SetLearningSummary(const std::string& /*text*/) override {}
  void EnsureTeachInfoWindow() override {}
  void SetTeachInfoItemCount(int32_t /*count*/) override {}
  void ShowTeachInfoText(const std::string& /*text*/) override {}
  void EnsureTrainer() override {}
  void SetTrainerItemCount(int32_t /*count*/) override {}
  // Stays false, so callers that check first do not reach SetStoneMakerWorkTicks, and those that
  // call it directly have their tick ignored.
  bool StoneMakerExists() override { return false; }
  void SetStoneMakerWorkTicks(uint32_t /*tick*/) override {}
  void OpenDevilForm() override {}
  void SetDevilAge(uint16_t /*age*/) override {}
  void SetDevilHp(int32_t /*hp*/) override {}
  void SetDevilHunger(uint8_t /*hunger*/) override {}
  void SetDevilSpecialSkill(uint8_t /*skill*/) override {}
  void SetDevilExperience(int32_t /*experience*/) override {}
  void SetDevilMaxHp(int32_t /*maxHp*/) override {}
  void SetDevilName(const std::string& /*name*/) override {}
  void ShowProspectRadar(uint32_t /*now*/, uint8_t /*radarState*/, uint16_t /*resource*/,
                         uint8_t /*direction*/) override {}
  void SetRadarState(uint8_t /*radarState*/) override {}
  // The body is not parsed, so empty, short or malformed text has the same effect as a valid one:
  // none. Tests of the decoding need to look at code other than this double.
  void ApplyWorkResult(const std::string& /*body*/) override {}
  void ApplyWorkReward(const std::string& /*body*/) override {}
  void ShowPermittedWorkers(const std::vector<std::string>& /*names*/) override {}
  // MakeRepairWindow leaves this false, so a sequence of make, check and show ends at the check.
  // Override both to let a test go past it.
  bool RepairWindowExists() override { return false; }
  void MakeRepairWindow() override {}
  void ShowRepairWindow() override {}
  void AddRepairItem(int32_t /*grid*/, uint16_t /*item*/, uint16_t /*secondValue*/,
                     uint8_t /*state*/) override {}
  void RemoveRepairItem(int32_t /*grid*/, uint16_t /*item*/, uint16_t /*secondValue*/,
                        uint8_t /*state*/) override {}
  void CopyRepairInformation(uint16_t /*item*/) override {}
  void ShowRepairFee(int32_t /*fee*/) override {}
  void CloseRepairWindow() override {}
  void SetStoveWorkStart(uint32_t /*tick*/) override {}
  void StartNextStoveRound() override {}
  void SetStoveResultFlag() override {}
  void ReleaseWishLanterns() override {}
  void ShowWishEditor() override {}
  bool JewelBoxExists() override { return false; }
  void OpenJewelBox(const std::string& /*contents*/) override {}
  void CloseJewelBox() override {}
  void ShowImportantMessage(const std::string& /*text*/) override {}
  void ClearGoldStoveWorkStart() override {}
  void CloseHolyBeastWindow() override {}
  void OpenSafeBoxWindow(int32_t /*mode*/) override {}
  void OpenPorterWindow(bool /*singleItem*/) override {}
  void SetPorterFee(int32_t /*fee*/, const std::string& /*itemName*/) override {}
  // The flag given to OpenPorterWindow is not remembered: after OpenPorterWindow(true) this is
  // still false and PorterCount is still 0.
  bool PorterSingleItem() override { return false; }
  int32_t PorterCount() override { return 0; }
  bool PorterFeeFlag() override { return false; }
  // The Answer methods ignore the ok flag, so agreeing and declining look the same. A test that
  // must tell them apart has to record the flag, and for the amount methods the amount too.
  void AnswerPorterQuestion(bool /*ok*/, int32_t /*tag*/) override {}
  void AnswerPorterAmount(bool /*ok*/, int32_t /*amount*/) override {}
  void AnswerMoneyHouseDeposit(bool /*ok*/, int32_t /*amount*/) override {}
  void AnswerGrantorWithdraw(bool /*ok*/, int32_t /*amount*/) override {}
  void OpenPracticeWindow() override {}
  void CreateSkillModel() override {}
  void FreeSkillModel() override {}
  // The four lights come in a fixed-size array, so their count is checked by the compiler. The
  // preview is not remembered, which leaves StepLightPreview and EndLightPreview harmless in any
  // order, even without a start.
  void StartLightPreview(uint32_t /*firstId*/, uint32_t /*secondId*/,
                         const std::array<int32_t, 4>& /*lights*/, const std::string& /*sound*/,
                         int32_t /*mode*/) override {}
  void StepLightPreview() override {}
  void ShowLightWindowAgain() override {}
  void DrawSceneDecorations(int32_t /*viewX*/, int32_t /*viewY*/) override {}
  void OpenHolyBeastMenu(int32_t /*buildingKind*/) override {}
  void SetHolyBeastFeeding(int32_t /*total*/) override {}
  void StartZodiacDraw(int32_t /*sign*/) override {}
  // SafeBoxWithdrawAnswered and OpenSafeBoxWindow have no influence on this answer, so code that
  // depends on open storage takes its closed branch.
  bool SafeBoxStorageOpen() override { return false; }
  void SafeBoxWithdrawAnswered() override {}
};
