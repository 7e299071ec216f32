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
  virtual Tqo_GrBasic* PracticeWindow() = 0;
  // One of the practice window's four buttons.
  virtual bool IsPracticeButton(const TObject* /*object*/) = 0;
  virtual void SetPracticeStop() = 0;
  virtual void ClosePractice() = 0;
  virtual bool LightBuilderPresent() = 0;
  virtual void LightBuilderMouseDown(TMouseButton /*button*/, TShiftState /*shift*/, int32_t /*x*/,
                                     int32_t /*y*/) = 0;
  virtual void LightBuilderMouseUp(TMouseButton /*button*/, TShiftState /*shift*/, int32_t /*x*/,
                                   int32_t /*y*/) = 0;
  virtual void LightBuilderMouseMove(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) = 0;
  virtual bool DemoPresent() = 0;
  virtual void DemoMouseDown(int32_t /*x*/, int32_t /*y*/, TMouseButton /*button*/) = 0;
  virtual void DemoKeyDown(uint16_t /*key*/) = 0;
  // Practising has stopped; the point at which the window takes the click that ends a practice step.
  // The skill-deletion window (TVO_DelSKillForm) while it exists: its mode byte, its chosen-skills text
  // and its list of 2-byte skill-level entries (false without the window); and its freeing.
  virtual bool SkillDeletionChoice(uint8_t& /*mode*/, std::string& /*chosenSkills*/,
                                   std::vector<std::string>& /*levelEntries*/) = 0;
  virtual void FreeSkillDeletionWindow() = 0;
  virtual bool PracticeStopped() = 0;
  virtual void PracticeClickPoint(int32_t& /*x*/, int32_t& /*y*/) = 0;
  virtual bool GoldStovePresent() = 0;
  // The gold stove window shown again (nothing without it).
  virtual void ShowGoldStove() = 0;
  // Clears the stove's state and the skill model's stove value.
  virtual void ClearStove() = 0;
  virtual bool SkillModelPresent() = 0;
  // The scene tick's steps: the practice window's practice step (while it exists and is not closing),
  // the gold stove's and the advanced-skill model's per-frame steps and the light builder's step, each
  // while its object exists.
  virtual void StepPracticeWindow() = 0;
  virtual void StepGoldStove() = 0;
  virtual void StepSkillModel() = 0;
  virtual void StepLightBuilder() = 0;
  virtual bool PorterFlag() = 0;
  virtual void ClearPorterFlag() = 0;
  // Clears the skill model's target value and pending flag.
  virtual void ClearSkillTarget() = 0;
  virtual int32_t SkillWorkState() = 0;
  // Tmav_HighLevelSkill.RecalcGearBonuses and RecalcWorkBonuses: the advanced-skill totals recomputed
  // from the equipped items (after entering the world, with flag 0).
  virtual void RecalcGearBonuses(uint8_t /*flag*/) = 0;
  virtual void RecalcWorkBonuses(uint8_t /*flag*/) = 0;
  // The safe-box flag of the advanced-skill model: the own character has a safe box.
  virtual bool HasSafeBox() = 0;
  // The bonus total of a work-bonus item (58396, 58397, 58398, 37147) raised or lowered by `change`.
  virtual void AdjustWorkItemBonus(uint16_t /*item*/, int32_t /*change*/) = 0;
  // The inventory window's advanced equipment bonus panel at the window's top-left (x, y), by its frame
  // layout (1 the large frame) and whether its bag button shows.
  virtual void DrawBonusPanel(int32_t /*x*/, int32_t /*y*/, uint8_t /*layout*/, bool /*bagButtonShown*/) = 0;
  // Commands 2028..2032: the practice-skill choice window of a crafting skill kind.
  virtual void OpenPracticeChoice(uint8_t /*kind*/) = 0;
  virtual void StopWork(uint8_t /*kind*/, uint8_t /*value*/, int32_t /*tool*/) = 0;
  virtual bool HasEnergyForWork() = 0;
  virtual void ContinueWork() = 0;
  virtual void SetWorkState(int32_t /*state*/) = 0;
  // The drill window (exists, its automatic refill, its closing flag), the martial-art study window,
  // the advanced-skill object (null while there is none) and the gold-stove window opened with the
  // advanced-skill object's values.
  virtual bool DrillWindowPresent() = 0;
  // TDox_StudyWugon.ShowStudyResult: the martial-art study window, when open, takes the study result
  // text (true); false while it is closed.
  virtual bool ShowStudyResult(const std::string& /*text*/) = 0;
  virtual bool DrillAutoRefill() = 0;
  // The drill window's row of the art takes its new level and proficiency (message 112).
  virtual void UpdateDrillArtRow(uint16_t /*art*/, uint16_t /*level*/, int32_t /*proficiency*/) = 0;
  virtual void SetDrillAutoRefill(bool /*on*/) = 0;
  virtual bool DrillClosing() = 0;
  virtual bool StudyWindowPresent() = 0;
  virtual THighSkillState* HighSkill() = 0;
  virtual void OpenGoldStove(int32_t /*state*/, int32_t /*value*/) = 0;
  virtual uint16_t StoveValueOf(int32_t /*itemValue*/) = 0;
  virtual bool CloseGoldStove() = 0;  // true when it was open
  // --- The look-up text input of kind 6: whether the advanced-skill feature is in its authorising mode
  // (mode value 1), and its five authorised names.
  virtual bool HighSkillAuthorising() = 0;
  virtual std::vector<std::string> HighSkillAuthorisedNames() = 0;
  // --- Hunters: the advanced-skill object's quick-encounter switch.
  virtual bool QuickEncounterOn() = 0;
  // --- work-area results: the advanced-skill model's spare tool (a piece of the tool in bag 3, made the
  // current tool; false when there is none), its work started again with that piece (StartWork with the
  // model's current work kind and target, the piece's grade and second value and the own tool), and its
  // repeat flag cleared.
  virtual bool FindSpareTool(uint16_t /*tool*/, uint16_t& /*secondValue*/, uint8_t& /*grade*/) = 0;
  virtual void RestartAdvancedWork(uint8_t /*grade*/, uint16_t /*secondValue*/, uint16_t /*ownTool*/) = 0;
  virtual void ClearWorkRepeat() = 0;
  // --- end work-area results
  // --- Copy book of the utility replies: the martial-art study window (TDox_StudyWugon), made and
  // registered when absent, takes the arts (names, ids, values appended to its three lists), the title
  // and the mode, then lists its arts (OpenArtList 0).
  virtual void OpenCopyBook(const std::vector<std::string>& /*names*/, const std::vector<uint16_t>& /*ids*/,
                            const std::vector<int32_t>& /*values*/, const std::string& /*title*/,
                            int32_t /*mode*/) = 0;
  // --- Safe trade: the inlay window (TMox_Inlay) exists; it keeps a trade request from opening a trade.
  virtual bool InlayWindowPresent() = 0;
  // --- Self-made arts, light effects and attribute pills.
  // The self-made arts window (TDox_MainWugon): open; made at a step in a mode for a set (1..3),
  // registered and opened; its next step; made at step 4 in a mode, registered and shown with the 8
  // bytes of a test fight; the record text it shows; CloseForm; hidden with the modality ended.
  virtual bool SelfMadeWindowOpen() = 0;
  virtual void OpenSelfMadeWindow(int32_t /*step*/, int32_t /*mode*/, int32_t /*set*/) = 0;
  virtual void SelfMadeNextStep() = 0;
  virtual void ShowSelfMadeFight(int32_t /*mode*/, const std::string& /*eightBytes*/) = 0;
  virtual void ShowSelfMadeRecord(const std::string& /*text*/) = 0;
  virtual void CloseSelfMadeWindow() = 0;
  virtual void HideSelfMadeWindow() = 0;
  // The self-made arts window's answer to the question that asks for a combined-art partner.
  virtual void SelfMadeInviteAnswered(bool /*ok*/) = 0;
  // The light window (TDox_LightForm) with its frames (TDox_BuildLight): open; hidden with the modality
  // ended; window and frames made, the frames loaded, the window opened; closed when open and the frames
  // freed.
  virtual bool LightWindowOpen() = 0;
  virtual void HideLightWindow() = 0;
  virtual void OpenLightWindow() = 0;
  virtual void CloseLightWindow() = 0;
  // The light editor (TZEB_EditLight): exists; made when missing and opened in mode 1 (with the picture
  // name and the four values M, L, K, J) or opened again in mode 2; the catalogue's light preview ended.
  virtual bool LightEditorExists() = 0;
  virtual void OpenLightEditor(int32_t /*mode*/, const std::string& /*picture*/,
                               const std::array<uint8_t, 4>& /*values*/) = 0;
  virtual void EndLightPreview() = 0;
  // The practice window (TDox_DrillWugon) made and registered, its art list opened in mode 0 and the
  // recorded art selected (list offset and click point of the pending-action record).
  virtual void OpenPracticeArtList(int32_t /*listOffset*/, int32_t /*clickX*/, int32_t /*clickY*/) = 0;
  // The attribute window of pills and transmigration (TVOTransmigration): made, registered, focused and
  // modal with the seven values (and their copies) in a mode; second mode value 0 or 1, -1 unchanged.
  virtual void OpenAttributeWindow(const std::array<uint8_t, 7>& /*values*/, int32_t /*mode*/,
                                   int32_t /*secondMode*/) = 0;
  // Hidden, removed from the window manager and freed (nothing while there is none).
  virtual void CloseAttributeWindow() = 0;
  // The skill-deletion window, when it exists, switched to its done state and refreshed.
  virtual void SkillDeletionDone() = 0;
  // --- house services: the server says the own character owns a safe box (HasSafeBox answers true).
  virtual void SetHasSafeBox() = 0;
  // --- leisure: the martial-art record window (TDox_RecordWugon): whether it exists; made, registered
  // and filled from the server's text.
  virtual bool ArtRecordWindowExists() = 0;
  virtual void OpenArtRecordWindow(const std::string& /*text*/) = 0;
  // --- feature stores: the storage window (Tzeb_SaveStuffForm), made and registered on first use, shown
  // focused and modal in a mode (0 = store); the storage box list's second row opens it.
  virtual void OpenStorageBoxWindow(int32_t /*mode*/) = 0;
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
  virtual bool ArtRequirementWindowExists(TArtRequirementWindow /*window*/) = 0;
  // Entry 0..kArtRequirementEntries-1 of the window.
  virtual void SetArtRequirement(TArtRequirementWindow /*window*/, int32_t /*entry*/,
                                 const TArtRequirement& /*requirement*/) = 0;
  // --- end event codes
  // --- uselists: the windows the command menu's lists open, each made and registered once, then shown.
  // The teaching window (Tmav_WuGonTrain).
  virtual void OpenTeachingWindow() = 0;
  // The learning-restriction window (Tmav_LearnRestriction) for one art (its id and name, GB).
  virtual void OpenLearnRestriction(int32_t /*artId*/, const std::string& /*artName*/) = 0;
  // The gun-loading window (Tmav_GunBulletLoaded) for the gun of list row `row` (from 1).
  virtual void OpenGunLoading(int32_t /*row*/) = 0;
  // The porter storage window (Tmav_SaveStuffForm) opened in mode 1 after the target (1 bank, 2 safe box)
  // was set.
  virtual void OpenPorterStorage(int32_t /*target*/) = 0;
  // --- end uselists
  // --- stalls: the verification prompt (TMox_PassForm), made and registered on first use, opened with
  // a title, the code it draws distorted, the attempts allowed, a mode and the answer it calls on each
  // OK (ok, last attempt, entry) and on Cancel (false, true, empty); it closes when the answer returns
  // true or after the last attempt. The martial-art study window (TDox_StudyWugon), when open: its
  // waiting flag cleared; closed (modality ended, unregistered, freed, its global cleared).
  virtual void OpenPassPrompt(
      const std::string& /*title*/, const std::string& /*code*/, int32_t /*attempts*/, int32_t /*mode*/,
      std::function<bool(bool ok, bool lastAttempt, const std::string& entry)> /*answer*/) = 0;
  virtual void ClearStudyWindowWaiting() = 0;
  virtual void CloseStudyWindow() = 0;
  // --- end stalls
  // --- looks: the master-and-apprentice windows.
  // The learning window (TDox_StudyWugon) made anew and registered, its art list filled (names, ids and
  // values in order) and its master name set; then its art list opened in a mode; the learning summary
  // text ("n@n@n@n@n@") handed to the open learning window.
  virtual void CreateLearningWindow(const std::vector<std::string>& /*names*/,
                                    const std::vector<uint16_t>& /*ids*/,
                                    const std::vector<uint16_t>& /*values*/,
                                    const std::string& /*masterName*/) = 0;
  virtual void OpenLearningArtList(int32_t /*mode*/) = 0;
  virtual void SetLearningSummary(const std::string& /*text*/) = 0;
  // The teaching information window (Tmav_WuGonTrainInfo), made and registered when missing; its scroll
  // bar's item count; the text it shows.
  virtual void EnsureTeachInfoWindow() = 0;
  virtual void SetTeachInfoItemCount(int32_t /*count*/) = 0;
  virtual void ShowTeachInfoText(const std::string& /*text*/) = 0;
  // The trainer model (Tmav_WuGonTrain), made when missing (not a window of the manager); its scroll
  // bar's item count.
  virtual void EnsureTrainer() = 0;
  virtual void SetTrainerItemCount(int32_t /*count*/) = 0;
  // --- end looks
  // --- lottery: the stone maker window (Tmav_StoneMaker), which the stone-making item opens: whether it
  // exists, and both of its work ticks set (the server let the work start).
  virtual bool StoneMakerExists() = 0;
  virtual void SetStoneMakerWorkTicks(uint32_t /*tick*/) = 0;
  // --- end lottery
  // --- pets: the ghost pet window (TB_DevilForm) of message 183/50 and 51: made and registered when it
  // does not exist (OpenDevilForm), then its values: age (the growth stage from age / 6), hit points
  // (0 closes the window), hunger (0 the pet dies, 1..6 its complaint), special skill 1..3, experience,
  // maximum hit points and the name.
  virtual void OpenDevilForm() = 0;
  virtual void SetDevilAge(uint16_t /*age*/) = 0;
  virtual void SetDevilHp(int32_t /*hp*/) = 0;
  virtual void SetDevilHunger(uint8_t /*hunger*/) = 0;
  virtual void SetDevilSpecialSkill(uint8_t /*skill*/) = 0;
  virtual void SetDevilExperience(int32_t /*experience*/) = 0;
  virtual void SetDevilMaxHp(int32_t /*maxHp*/) = 0;
  virtual void SetDevilName(const std::string& /*name*/) = 0;
  // --- end pets
  // --- advanced skills: the model's windows the server's advanced-skill messages drive.
  // The prospecting radar (Tmav_Radar): made and registered when missing, both its ticks set to `now`,
  // the radar state and resource kept and the direction picture (1..8) shown; its radar state alone.
  virtual void ShowProspectRadar(uint32_t /*now*/, uint8_t /*radarState*/, uint16_t /*resource*/,
                                 uint8_t /*direction*/) = 0;
  virtual void SetRadarState(uint8_t /*radarState*/) = 0;
  // Tmav_HighLevelSkill.ApplyWorkResult and ApplyWorkReward: the message's body after its sub-code.
  virtual void ApplyWorkResult(const std::string& /*body*/) = 0;
  virtual void ApplyWorkReward(const std::string& /*body*/) = 0;
  // The permitted-workers window (Tmav_PermitWorkerForm): made and registered when missing, the names
  // added to its list, shown.
  virtual void ShowPermittedWorkers(const std::vector<std::string>& /*names*/) = 0;
  // The repair window (Tmav_HighLevelSkillRepair): whether it exists; made and registered when missing;
  // shown; an item (id, second value, state) appended to or removed from grid 1..3; the item's repair
  // information of the advanced item table copied in; the fee shown in its editor; closed (its modality
  // ended, unregistered, freed and its global cleared).
  virtual bool RepairWindowExists() = 0;
  virtual void MakeRepairWindow() = 0;
  virtual void ShowRepairWindow() = 0;
  virtual void AddRepairItem(int32_t /*grid*/, uint16_t /*item*/, uint16_t /*secondValue*/,
                             uint8_t /*state*/) = 0;
  virtual void RemoveRepairItem(int32_t /*grid*/, uint16_t /*item*/, uint16_t /*secondValue*/,
                                uint8_t /*state*/) = 0;
  virtual void CopyRepairInformation(uint16_t /*item*/) = 0;
  virtual void ShowRepairFee(int32_t /*fee*/) = 0;
  virtual void CloseRepairWindow() = 0;
  // The gold stove window (Tmav_GoldStoveForm, GoldStovePresent): its work start tick (0 stops it), the
  // next automatic round started, and its result flag set.
  virtual void SetStoveWorkStart(uint32_t /*tick*/) = 0;
  virtual void StartNextStoveRound() = 0;
  virtual void SetStoveResultFlag() = 0;
  // --- end advanced skills
  // --- sect merge: the wish lights' lanterns in the scene released (before the wish-light handler is
  // freed); the wish editor window (Tmav_EditWishMsg) made and registered when missing, then shown; the
  // jewel box window (Tmav_JewelBox): whether it exists, made and registered to read its contents from
  // the body and show itself modally, and closed (modality ended, unregistered, freed).
  virtual void ReleaseWishLanterns() = 0;
  virtual void ShowWishEditor() = 0;
  virtual bool JewelBoxExists() = 0;
  virtual void OpenJewelBox(const std::string& /*contents*/) = 0;
  virtual void CloseJewelBox() = 0;
  // --- end sect merge
  // --- life skills: the important-message window (Tmav_ImportantMes) made and registered once, given
  // the text and shown; the gold stove window's work start tick cleared (the servant is dismissed); the
  // holy-beast window (Tzeb_NewHoly) closed when open (a battle starts).
  virtual void ShowImportantMessage(const std::string& /*text*/) = 0;
  virtual void ClearGoldStoveWorkStart() = 0;
  virtual void CloseHolyBeastWindow() = 0;
  // --- end life skills
  // --- storage: the safe-box application and code window (Tmav_ApplyStrongBox), made and registered
  // when missing, opened in a mode (0 apply, 1 withdraw one piece of the chosen safe-box entry, 2 the
  // typed amount); the porter storage window (Tmav_SaveStuffForm), made and registered when missing and
  // opened with its single-item flag, the fee and item name it takes, its single-item flag and count,
  // and its answers to the fee questions; the porter fee flag the porter and trade windows keep; the
  // model's answers to the deposit and grantor-withdrawal amounts (StoreItemId and StoreAmount set).
  virtual void OpenSafeBoxWindow(int32_t /*mode*/) = 0;
  virtual void OpenPorterWindow(bool /*singleItem*/) = 0;
  virtual void SetPorterFee(int32_t /*fee*/, const std::string& /*itemName*/) = 0;
  virtual bool PorterSingleItem() = 0;
  virtual int32_t PorterCount() = 0;
  virtual bool PorterFeeFlag() = 0;
  virtual void AnswerPorterQuestion(bool /*ok*/, int32_t /*tag*/) = 0;
  virtual void AnswerPorterAmount(bool /*ok*/, int32_t /*amount*/) = 0;
  virtual void AnswerMoneyHouseDeposit(bool /*ok*/, int32_t /*amount*/) = 0;
  virtual void AnswerGrantorWithdraw(bool /*ok*/, int32_t /*amount*/) = 0;
  // --- end storage
  // --- inner force and automatic practice: the practice window (TDox_DrillWugon) made when absent,
  // registered and its art list opened in mode 0, as the automatic practice choice window hands over to
  // it when it closes.
  virtual void OpenPracticeWindow() = 0;
  // --- end inner force and automatic practice
  // --- life skills model: the advanced life-skill model (Tmav_HighLevelSkill) made when the world stage
  // begins (the scene controller is made) and freed with the scene controller.
  virtual void CreateSkillModel() = 0;
  virtual void FreeSkillModel() = 0;
  // --- end life skills model
  // --- ticker: the light preview (TZEB_EditLight): started with the first and second person's ids (second
  // 0 in a local preview), lights 1..4 and the sound name, in mode 1 (new) or 2 (pictures reloaded; an
  // absent preview is made and started in mode 1); drawn and stepped once per frame in scene mode 10.
  // The light window (TDox_LightForm) shown again when the preview closes back to it; its owner answers.
  virtual void StartLightPreview(uint32_t /*firstId*/, uint32_t /*secondId*/,
                                 const std::array<int32_t, 4>& /*lights*/, const std::string& /*sound*/,
                                 int32_t /*mode*/) = 0;
  virtual void StepLightPreview() = 0;
  virtual void ShowLightWindowAgain() = 0;
  // --- end ticker
  // --- scenery: the scene's per-frame drawing of the flying arrows and the trap animation
  // (Tmav_MovingArrow, Tmav_MovinGjiguan) at the map view's origin, each freed once it has ended; the
  // holy-beast menu of a headquarters building of kind 93..97 or 160..162 (Tzeb_ZoneCompound_Pop); the
  // new feeding total of 169/53 and 54 in the open holy-beast window.
  virtual void DrawSceneDecorations(int32_t /*viewX*/, int32_t /*viewY*/) = 0;
  virtual void OpenHolyBeastMenu(int32_t /*buildingKind*/) = 0;
  virtual void SetHolyBeastFeeding(int32_t /*total*/) = 0;
  // --- end scenery
  // --- spirits: the zodiac draw window (TMox_BallForm) of 169/212 kind 2: made and registered once, its
  // draw of sign 1..12 started.
  virtual void StartZodiacDraw(int32_t /*sign*/) = 0;
  // --- end spirits
  // --- storage windows: whether the safe-box storage window (Tmav_SaveStuffForm) is open, so that a fee
  // quote arriving without it is ignored; the most pieces one storage or withdrawal request carries (its
  // count is one byte); the answer of a safe-box withdrawal arrived (185/38 with its records), which
  // posts the withdrawal notice the code window left for it.
  static constexpr int32_t kMostStoredPieces = 255;
  virtual bool SafeBoxStorageOpen() = 0;
  virtual void SafeBoxWithdrawAnswered() = 0;
  // --- end storage windows
};
extern TGrowthServices* GrowthServices;
