// Character growth's service (TGrowthServices) and the advanced-skill state it hands out; filled by
// TGrowthLive (features/growth/growth_live.h).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "services/events.h"

class TObject;
class Tqo_GrBasic;

// The advanced-skill object's state (Tmav_HighLevelSkill) as the pending-action record reads and
// restores it.
struct THighSkillTool {
  uint16_t item = 0;
  uint16_t value = 0;
  uint8_t extra = 0;
};
struct THighSkillState {
  uint32_t actionStart = 0;  // a pending timed action when not 0
  uint8_t actionByte = 0;    // 2 restoring items
  uint16_t restoreItem = 0;
  uint8_t restoreKind = 0;
  uint8_t restoreGrade = 0;
  bool pageBoyHired = false;
  bool stoveWorking = false;
  int32_t stoveValue = 0;
  int32_t stoveState = 0;
  bool stoveRequestPending = false;
  uint8_t autoWorkMode = 0;  // 0 off
  std::array<THighSkillTool, 3> tools{};
  uint32_t workTime = 0;
  bool owlOut = false;
  uint8_t owlState = 0;
  // 1: satiety (first), thirst (second) does not drop in the server's recovery tick.
  uint8_t satietySupply = 0;
  uint8_t thirstSupply = 0;
  // The skill shown on the work status line for 10 s (1..16, 0 none) and its start tick; the work under
  // way (working value 0: none) with its mode 0..2, its skill 1..16, the practice item and the work
  // index 0..10; the double-proficiency state (1..4 on) and the drink waiver of the chat (1 on).
  uint8_t flashSkill = 0;
  uint32_t flashStart = 0;
  int32_t workingValue = 0;
  uint8_t workMode = 0;
  uint8_t workingSkill = 0;
  uint16_t practiceItem = 0;
  uint8_t workIndex = 0;
  uint8_t doubleProficiency = 0;
  uint8_t drinkWaiver = 0;
};

// Character growth and feature windows: the practice window (TDox_DrillWugon), the light-effect
// builder (TDox_BuildLight), the demonstration window (TZEB_KFDemo), the gold stove
// (Tmav_GoldStoveForm) and the advanced-skill model (Tmav_HighLevelSkill).
class TGrowthServices {
 public:
  virtual ~TGrowthServices() = default;
  virtual Tqo_GrBasic* PracticeWindow() { return nullptr; }
  // One of the practice window's four buttons.
  virtual bool IsPracticeButton(const TObject* /*object*/) { return false; }
  virtual void SetPracticeStop() {}
  virtual void ClosePractice() {}
  virtual bool LightBuilderPresent() { return false; }
  virtual void LightBuilderMouseDown(TMouseButton /*button*/, TShiftState /*shift*/, int32_t /*x*/,
                                     int32_t /*y*/) {}
  virtual void LightBuilderMouseUp(TMouseButton /*button*/, TShiftState /*shift*/, int32_t /*x*/,
                                   int32_t /*y*/) {}
  virtual void LightBuilderMouseMove(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) {}
  virtual bool DemoPresent() { return false; }
  virtual void DemoMouseDown(int32_t /*x*/, int32_t /*y*/, TMouseButton /*button*/) {}
  virtual void DemoKeyDown(uint16_t /*key*/) {}
  // Practising has stopped; the point at which the window takes the click that ends a practice step.
  // The skill-deletion window (TVO_DelSKillForm) while it exists: its mode byte, its chosen-skills text
  // and its list of 2-byte skill-level entries (false without the window); and its freeing.
  virtual bool SkillDeletionChoice(uint8_t& /*mode*/, std::string& /*chosenSkills*/,
                                   std::vector<std::string>& /*levelEntries*/) {
    return false;
  }
  virtual void FreeSkillDeletionWindow() {}
  virtual bool PracticeStopped() { return true; }
  virtual void PracticeClickPoint(int32_t& /*x*/, int32_t& /*y*/) {}
  virtual bool GoldStovePresent() { return false; }
  // Clears the stove's state and the skill model's stove value.
  virtual void ClearStove() {}
  virtual bool SkillModelPresent() { return false; }
  // The scene tick's steps: the practice window's practice step (while it exists and is not closing),
  // the gold stove's and the advanced-skill model's per-frame steps and the light builder's step, each
  // while its object exists.
  virtual void StepPracticeWindow() {}
  virtual void StepGoldStove() {}
  virtual void StepSkillModel() {}
  virtual void StepLightBuilder() {}
  virtual bool PorterFlag() { return false; }
  virtual void ClearPorterFlag() {}
  // Clears the skill model's target value and pending flag.
  virtual void ClearSkillTarget() {}
  virtual int32_t SkillWorkState() { return 1; }
  // Tmav_HighLevelSkill.RecalcGearBonuses and RecalcWorkBonuses: the advanced-skill totals recomputed
  // from the equipped items (after entering the world, with flag 0).
  virtual void RecalcGearBonuses(uint8_t /*flag*/) {}
  virtual void RecalcWorkBonuses(uint8_t /*flag*/) {}
  // The safe-box flag of the advanced-skill model: the own character has a safe box.
  virtual bool HasSafeBox() { return false; }
  // The bonus total of a work-bonus item (58396, 58397, 58398, 37147) raised or lowered by `change`.
  virtual void AdjustWorkItemBonus(uint16_t /*item*/, int32_t /*change*/) {}
  // The inventory window's advanced equipment bonus panel at the window's top-left (x, y), by its frame
  // layout (1 the large frame) and whether its bag button shows.
  virtual void DrawBonusPanel(int32_t /*x*/, int32_t /*y*/, uint8_t /*layout*/, bool /*bagButtonShown*/) {}
  // Commands 2028..2032: the practice-skill choice window of a crafting skill kind.
  virtual void OpenPracticeChoice(uint8_t /*kind*/) {}
  virtual void StopWork(uint8_t /*kind*/, uint8_t /*value*/, int32_t /*tool*/) {}
  virtual bool HasEnergyForWork() { return false; }
  virtual void ContinueWork() {}
  virtual void SetWorkState(int32_t /*state*/) {}
  // The drill window (exists, its automatic refill, its closing flag), the martial-art study window,
  // the advanced-skill object (null while there is none) and the gold-stove window opened with the
  // advanced-skill object's values.
  virtual bool DrillWindowPresent() { return false; }
  // TDox_StudyWugon.ShowStudyResult: the martial-art study window, when open, takes the study result
  // text (true); false while it is closed.
  virtual bool ShowStudyResult(const std::string& /*text*/) { return false; }
  virtual bool DrillAutoRefill() { return false; }
  // The drill window's row of the art takes its new level and proficiency (message 112).
  virtual void UpdateDrillArtRow(uint16_t /*art*/, uint16_t /*level*/, int32_t /*proficiency*/) {}
  virtual void SetDrillAutoRefill(bool /*on*/) {}
  virtual bool DrillClosing() { return false; }
  virtual bool StudyWindowPresent() { return false; }
  virtual THighSkillState* HighSkill() { return nullptr; }
  virtual void OpenGoldStove(int32_t /*state*/, int32_t /*value*/) {}
  virtual uint16_t StoveValueOf(int32_t /*itemValue*/) { return 0; }
  virtual bool CloseGoldStove() { return false; }  // true when it was open
  // --- The look-up text input of kind 6: whether the advanced-skill feature is in its authorising mode
  // (mode value 1), and its five authorised names.
  virtual bool HighSkillAuthorising() { return false; }
  virtual std::vector<std::string> HighSkillAuthorisedNames() { return {}; }
  // --- Hunters: the advanced-skill object's quick-encounter switch.
  virtual bool QuickEncounterOn() { return false; }
  // --- work-area results: the advanced-skill model's spare tool (a piece of the tool in bag 3, made the
  // current tool; false when there is none), its work started again with that piece (StartWork with the
  // model's current work kind and target, the piece's grade and second value and the own tool), and its
  // repeat flag cleared.
  virtual bool FindSpareTool(uint16_t /*tool*/, uint16_t& /*secondValue*/, uint8_t& /*grade*/) {
    return false;
  }
  virtual void RestartAdvancedWork(uint8_t /*grade*/, uint16_t /*secondValue*/, uint16_t /*ownTool*/) {}
  virtual void ClearWorkRepeat() {}
  // --- end work-area results
  // --- Copy book of the utility replies: the martial-art study window (TDox_StudyWugon), made and
  // registered when absent, takes the arts (names, ids, values appended to its three lists), the title
  // and the mode, then lists its arts (OpenArtList 0).
  virtual void OpenCopyBook(const std::vector<std::string>& /*names*/, const std::vector<uint16_t>& /*ids*/,
                            const std::vector<int32_t>& /*values*/, const std::string& /*title*/,
                            int32_t /*mode*/) {}
  // --- Safe trade: the inlay window (TMox_Inlay) exists; it keeps a trade request from opening a trade.
  virtual bool InlayWindowPresent() { return false; }
  // --- Self-made arts, light effects and attribute pills.
  // The self-made arts window (TDox_MainWugon): open; made at a step in a mode for a set (1..3),
  // registered and opened; its next step; made at step 4 in a mode, registered and shown with the 8
  // bytes of a test fight; the record text it shows; CloseForm; hidden with the modality ended.
  virtual bool SelfMadeWindowOpen() { return false; }
  virtual void OpenSelfMadeWindow(int32_t /*step*/, int32_t /*mode*/, int32_t /*set*/) {}
  virtual void SelfMadeNextStep() {}
  virtual void ShowSelfMadeFight(int32_t /*mode*/, const std::string& /*eightBytes*/) {}
  virtual void ShowSelfMadeRecord(const std::string& /*text*/) {}
  virtual void CloseSelfMadeWindow() {}
  virtual void HideSelfMadeWindow() {}
  // The self-made arts window's answer to the question that asks for a combined-art partner.
  virtual void SelfMadeInviteAnswered(bool /*ok*/) {}
  // The light window (TDox_LightForm) with its frames (TDox_BuildLight): open; hidden with the modality
  // ended; window and frames made, the frames loaded, the window opened; closed when open and the frames
  // freed.
  virtual bool LightWindowOpen() { return false; }
  virtual void HideLightWindow() {}
  virtual void OpenLightWindow() {}
  virtual void CloseLightWindow() {}
  // The light editor (TZEB_EditLight): exists; made when missing and opened in mode 1 (with the picture
  // name and the four values M, L, K, J) or opened again in mode 2; the catalogue's light preview ended.
  virtual bool LightEditorExists() { return false; }
  virtual void OpenLightEditor(int32_t /*mode*/, const std::string& /*picture*/,
                               const std::array<uint8_t, 4>& /*values*/) {}
  virtual void EndLightPreview() {}
  // The practice window (TDox_DrillWugon) made and registered, its art list opened in mode 0 and the
  // recorded art selected (list offset and click point of the pending-action record).
  virtual void OpenPracticeArtList(int32_t /*listOffset*/, int32_t /*clickX*/, int32_t /*clickY*/) {}
  // The attribute window of pills and transmigration (TVOTransmigration): made, registered, focused and
  // modal with the seven values (and their copies) in a mode; second mode value 0 or 1, -1 unchanged.
  virtual void OpenAttributeWindow(const std::array<uint8_t, 7>& /*values*/, int32_t /*mode*/,
                                   int32_t /*secondMode*/) {}
  // Hidden, removed from the window manager and freed (nothing while there is none).
  virtual void CloseAttributeWindow() {}
  // The skill-deletion window, when it exists, switched to its done state and refreshed.
  virtual void SkillDeletionDone() {}
  // --- house services: the server says the own character owns a safe box (HasSafeBox answers true).
  virtual void SetHasSafeBox() {}
  // --- leisure: the martial-art record window (TDox_RecordWugon): whether it exists; made, registered
  // and filled from the server's text.
  virtual bool ArtRecordWindowExists() { return false; }
  virtual void OpenArtRecordWindow(const std::string& /*text*/) {}
  // --- feature stores: the storage window (Tzeb_SaveStuffForm), made and registered on first use, shown
  // focused and modal in a mode (0 = store); the storage box list's second row opens it.
  virtual void OpenStorageBoxWindow(int32_t /*mode*/) {}
  // --- end feature stores
  // --- event codes: the art requirement entries (art id, level, amount) of the skill-point distribution
  // window (Tzeb_DrillWugon) and of the offline study window (TMox_LogoutStudy), 50 each; the server's
  // event fills the first of the two that exists.
  enum class TArtRequirementWindow : uint8_t { SkillPoints, OfflineStudy };
  struct TArtRequirement {
    uint16_t artId = 0;
    uint16_t level = 0;
    uint32_t amount = 0;
  };
  static constexpr int32_t kArtRequirementEntries = 50;
  virtual bool ArtRequirementWindowExists(TArtRequirementWindow /*window*/) { return false; }
  // Entry 0..kArtRequirementEntries-1 of the window.
  virtual void SetArtRequirement(TArtRequirementWindow /*window*/, int32_t /*entry*/,
                                 const TArtRequirement& /*requirement*/) {}
  // --- end event codes
  // --- uselists: the windows the command menu's lists open, each made and registered once, then shown.
  // The teaching window (Tmav_WuGonTrain).
  virtual void OpenTeachingWindow() {}
  // The learning-restriction window (Tmav_LearnRestriction) for one art (its id and name, GB).
  virtual void OpenLearnRestriction(int32_t /*artId*/, const std::string& /*artName*/) {}
  // The gun-loading window (Tmav_GunBulletLoaded) for the gun of list row `row` (from 1).
  virtual void OpenGunLoading(int32_t /*row*/) {}
  // The porter storage window (Tmav_SaveStuffForm) opened in mode 1 after the target (1 bank, 2 safe box)
  // was set.
  virtual void OpenPorterStorage(int32_t /*target*/) {}
  // --- end uselists
  // --- stalls: the verification prompt (TMox_PassForm), made and registered on first use, opened with
  // a title, the code it draws distorted, the attempts allowed, a mode and the answer it calls on each
  // OK (ok, last attempt, entry) and on Cancel (false, true, empty); it closes when the answer returns
  // true or after the last attempt. The martial-art study window (TDox_StudyWugon), when open: its
  // waiting flag cleared; closed (modality ended, unregistered, freed, its global cleared).
  virtual void OpenPassPrompt(
      const std::string& /*title*/, const std::string& /*code*/, int32_t /*attempts*/, int32_t /*mode*/,
      std::function<bool(bool ok, bool lastAttempt, const std::string& entry)> /*answer*/) {}
  virtual void ClearStudyWindowWaiting() {}
  virtual void CloseStudyWindow() {}
  // --- end stalls
  // --- looks: the master-and-apprentice windows.
  // The learning window (TDox_StudyWugon) made anew and registered, its art list filled (names, ids and
  // values in order) and its master name set; then its art list opened in a mode; the learning summary
  // text ("n@n@n@n@n@") handed to the open learning window.
  virtual void CreateLearningWindow(const std::vector<std::string>& /*names*/,
                                    const std::vector<uint16_t>& /*ids*/,
                                    const std::vector<uint16_t>& /*values*/,
                                    const std::string& /*masterName*/) {}
  virtual void OpenLearningArtList(int32_t /*mode*/) {}
  virtual void SetLearningSummary(const std::string& /*text*/) {}
  // The teaching information window (Tmav_WuGonTrainInfo), made and registered when missing; its scroll
  // bar's item count; the text it shows.
  virtual void EnsureTeachInfoWindow() {}
  virtual void SetTeachInfoItemCount(int32_t /*count*/) {}
  virtual void ShowTeachInfoText(const std::string& /*text*/) {}
  // The trainer model (Tmav_WuGonTrain), made when missing (not a window of the manager); its scroll
  // bar's item count.
  virtual void EnsureTrainer() {}
  virtual void SetTrainerItemCount(int32_t /*count*/) {}
  // --- end looks
  // --- lottery: the stone maker window (Tmav_StoneMaker), which the stone-making item opens: whether it
  // exists, and both of its work ticks set (the server let the work start).
  virtual bool StoneMakerExists() { return false; }
  virtual void SetStoneMakerWorkTicks(uint32_t /*tick*/) {}
  // --- end lottery
  // --- pets: the ghost pet window (TB_DevilForm) of message 183/50 and 51: made and registered when it
  // does not exist (OpenDevilForm), then its values: age (the growth stage from age / 6), hit points
  // (0 closes the window), hunger (0 the pet dies, 1..6 its complaint), special skill 1..3, experience,
  // maximum hit points and the name.
  virtual void OpenDevilForm() {}
  virtual void SetDevilAge(uint16_t /*age*/) {}
  virtual void SetDevilHp(int32_t /*hp*/) {}
  virtual void SetDevilHunger(uint8_t /*hunger*/) {}
  virtual void SetDevilSpecialSkill(uint8_t /*skill*/) {}
  virtual void SetDevilExperience(int32_t /*experience*/) {}
  virtual void SetDevilMaxHp(int32_t /*maxHp*/) {}
  virtual void SetDevilName(const std::string& /*name*/) {}
  // --- end pets
  // --- advanced skills: the model's windows the server's advanced-skill messages drive.
  // The prospecting radar (Tmav_Radar): made and registered when missing, both its ticks set to `now`,
  // the radar state and resource kept and the direction picture (1..8) shown; its radar state alone.
  virtual void ShowProspectRadar(uint32_t /*now*/, uint8_t /*radarState*/, uint16_t /*resource*/,
                                 uint8_t /*direction*/) {}
  virtual void SetRadarState(uint8_t /*radarState*/) {}
  // Tmav_HighLevelSkill.ApplyWorkResult and ApplyWorkReward: the message's body after its sub-code.
  virtual void ApplyWorkResult(const std::string& /*body*/) {}
  virtual void ApplyWorkReward(const std::string& /*body*/) {}
  // The permitted-workers window (Tmav_PermitWorkerForm): made and registered when missing, the names
  // added to its list, shown.
  virtual void ShowPermittedWorkers(const std::vector<std::string>& /*names*/) {}
  // The repair window (Tmav_HighLevelSkillRepair): whether it exists; made and registered when missing;
  // shown; an item (id, second value, state) appended to or removed from grid 1..3; the item's repair
  // information of the advanced item table copied in; the fee shown in its editor; closed (its modality
  // ended, unregistered, freed and its global cleared).
  virtual bool RepairWindowExists() { return false; }
  virtual void MakeRepairWindow() {}
  virtual void ShowRepairWindow() {}
  virtual void AddRepairItem(int32_t /*grid*/, uint16_t /*item*/, uint16_t /*secondValue*/,
                             uint8_t /*state*/) {}
  virtual void RemoveRepairItem(int32_t /*grid*/, uint16_t /*item*/, uint16_t /*secondValue*/,
                                uint8_t /*state*/) {}
  virtual void CopyRepairInformation(uint16_t /*item*/) {}
  virtual void ShowRepairFee(int32_t /*fee*/) {}
  virtual void CloseRepairWindow() {}
  // The gold stove window (Tmav_GoldStoveForm, GoldStovePresent): its work start tick (0 stops it), the
  // next automatic round started, and its result flag set.
  virtual void SetStoveWorkStart(uint32_t /*tick*/) {}
  virtual void StartNextStoveRound() {}
  virtual void SetStoveResultFlag() {}
  // --- end advanced skills
  // --- sect merge: the wish lights' lanterns in the scene released (before the wish-light handler is
  // freed); the wish editor window (Tmav_EditWishMsg) made and registered when missing, then shown; the
  // jewel box window (Tmav_JewelBox): whether it exists, made and registered to read its contents from
  // the body and show itself modally, and closed (modality ended, unregistered, freed).
  virtual void ReleaseWishLanterns() {}
  virtual void ShowWishEditor() {}
  virtual bool JewelBoxExists() { return false; }
  virtual void OpenJewelBox(const std::string& /*contents*/) {}
  virtual void CloseJewelBox() {}
  // --- end sect merge
  // --- life skills: the important-message window (Tmav_ImportantMes) made and registered once, given
  // the text and shown; the gold stove window's work start tick cleared (the servant is dismissed); the
  // holy-beast window (Tzeb_NewHoly) closed when open (a battle starts).
  virtual void ShowImportantMessage(const std::string& /*text*/) {}
  virtual void ClearGoldStoveWorkStart() {}
  virtual void CloseHolyBeastWindow() {}
  // --- end life skills
  // --- storage: the safe-box application and code window (Tmav_ApplyStrongBox), made and registered
  // when missing, opened in a mode (0 apply, 1 withdraw one piece of the chosen safe-box entry, 2 the
  // typed amount); the porter storage window (Tmav_SaveStuffForm), made and registered when missing and
  // opened with its single-item flag, the fee and item name it takes, its single-item flag and count,
  // and its answers to the fee questions; the porter fee flag the porter and trade windows keep; the
  // model's answers to the deposit and grantor-withdrawal amounts (StoreItemId and StoreAmount set).
  virtual void OpenSafeBoxWindow(int32_t /*mode*/) {}
  virtual void OpenPorterWindow(bool /*singleItem*/) {}
  virtual void SetPorterFee(int32_t /*fee*/, const std::string& /*itemName*/) {}
  virtual bool PorterSingleItem() { return false; }
  virtual int32_t PorterCount() { return 0; }
  virtual bool PorterFeeFlag() { return false; }
  virtual void AnswerPorterQuestion(bool /*ok*/, int32_t /*tag*/) {}
  virtual void AnswerPorterAmount(bool /*ok*/, int32_t /*amount*/) {}
  virtual void AnswerMoneyHouseDeposit(bool /*ok*/, int32_t /*amount*/) {}
  virtual void AnswerGrantorWithdraw(bool /*ok*/, int32_t /*amount*/) {}
  // --- end storage
  // --- inner force and automatic practice: the practice window (TDox_DrillWugon) made when absent,
  // registered and its art list opened in mode 0, as the automatic practice choice window hands over to
  // it when it closes.
  virtual void OpenPracticeWindow() {}
  // --- end inner force and automatic practice
  // --- life skills model: the advanced life-skill model (Tmav_HighLevelSkill) made when the world stage
  // begins (the scene controller is made) and freed with the scene controller.
  virtual void CreateSkillModel() {}
  virtual void FreeSkillModel() {}
  // --- end life skills model
  // --- ticker: the light preview (TZEB_EditLight): started with the first and second person's ids (second
  // 0 in a local preview), lights 1..4 and the sound name, in mode 1 (new) or 2 (pictures reloaded; an
  // absent preview is made and started in mode 1); drawn and stepped once per frame in scene mode 10.
  // The light window (TDox_LightForm) shown again when the preview closes back to it; its owner answers.
  virtual void StartLightPreview(uint32_t /*firstId*/, uint32_t /*secondId*/,
                                 const std::array<int32_t, 4>& /*lights*/, const std::string& /*sound*/,
                                 int32_t /*mode*/) {}
  virtual void StepLightPreview() {}
  virtual void ShowLightWindowAgain() {}
  // --- end ticker
  // --- scenery: the scene's per-frame drawing of the flying arrows and the trap animation
  // (Tmav_MovingArrow, Tmav_MovinGjiguan) at the map view's origin, each freed once it has ended; the
  // holy-beast menu of a headquarters building of kind 93..97 or 160..162 (Tzeb_ZoneCompound_Pop); the
  // new feeding total of 169/53 and 54 in the open holy-beast window.
  virtual void DrawSceneDecorations(int32_t /*viewX*/, int32_t /*viewY*/) {}
  virtual void OpenHolyBeastMenu(int32_t /*buildingKind*/) {}
  virtual void SetHolyBeastFeeding(int32_t /*total*/) {}
  // --- end scenery
  // --- spirits: the zodiac draw window (TMox_BallForm) of 169/212 kind 2: made and registered once, its
  // draw of sign 1..12 started.
  virtual void StartZodiacDraw(int32_t /*sign*/) {}
  // --- end spirits
  // --- storage windows: whether the safe-box storage window (Tmav_SaveStuffForm) is open, so that a fee
  // quote arriving without it is ignored; the most pieces one storage or withdrawal request carries (its
  // count is one byte); the answer of a safe-box withdrawal arrived (185/38 with its records), which
  // posts the withdrawal notice the code window left for it.
  static constexpr int32_t kMostStoredPieces = 255;
  virtual bool SafeBoxStorageOpen() { return false; }
  virtual void SafeBoxWithdrawAnswered() {}
  // --- end storage windows
};
extern TGrowthServices* GrowthServices;
