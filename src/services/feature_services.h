// What the window manager's routes need of the feature subsystems: one small interface per
// subsystem, each behind a global pointer that its subsystem sets once it exists (null before).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "media/grid_geometry.h"
#include "platform/clock.h"
#include "services/events.h"

class TObject;
struct THighSkillState;
class Tqo_GrBasic;
class Tqo_Man;  // a person of the scene (actors)

// The look of a list that a caller fills in the general list window: frame picture, place and size,
// title (UTF-8; none: the caller's own), colours (16-bit), mode (1 fixed rows, 2 scrolled), line spacing
// and first line top (0: the window's own), and whether the picture "add004" marks the list.
struct TListLook {
  const char* frame;
  int16_t x, y, width, height;
  const char* title;
  uint16_t titleColour;
  int16_t titleTop;
  uint16_t lineColour;
  int16_t lineLeft;
  uint8_t mode;
  int16_t spacing;
  int16_t firstTop;
  bool mark;
};

// General list windows and feature confirmations (TDox_Form, TDox_TextInputForm).
class TListWindowServices {
 public:
  virtual ~TListWindowServices() = default;
  virtual void ClearPendingValue() {}
  virtual bool HasPendingValue() { return false; }
  virtual int32_t PendingValue() { return 0; }
  // The look-up text input (TDox_TextInputForm) and its cancel operation.
  virtual Tqo_GrBasic* LookupInputForm() { return nullptr; }
  virtual void CancelLookupInput() {}
  // A new look-up text input of the kind, created and registered, asks the prompt; the answer receives
  // data 0.
  virtual void AskLookupText(int32_t /*kind*/, const std::string& /*prompt*/, TTextAnswerEvent /*answer*/) {}
  // ZEB_PhCamera.WriteSideFile: the side file of a screenshot (kind 2 in battle, 1 otherwise), made
  // with the side-file writer, which this call creates on first use.
  virtual void WriteScreenshotSideFile(const std::string& /*picturePath*/, int32_t /*kind*/,
                                       const TSystemTime& /*time*/) {}
  // ShowServerChoiceList: the general list window's question of the kind and value, with the caller's
  // text (the recharge road of a card, the automatic-reconnect warning).
  virtual void ShowServerChoiceList(int32_t /*kind*/, int32_t /*value*/, const std::string& /*text*/) {}
  // The migration target kept when the player chose the server to move to, and its clearing.
  virtual std::string MigrationTarget() { return {}; }
  virtual void ClearMigrationTarget() {}
  // --- school family and boats: the general list window closed when it shows (TDox_Form.CloseList), its
  // current list kind, and the first entry of its value list (false when the list is empty).
  virtual void CloseListWindow() {}
  virtual int32_t CurrentListKind() { return 0; }
  virtual bool FirstListValue(int32_t& /*value*/) { return false; }
  // --- end school family and boats
  // Fills the general list window with the look, the title and the lines (GB bytes) and shows it; a
  // pick calls `pick` with its row (from 1).
  virtual void ShowChoiceLines(const TListLook& /*look*/, const std::string& /*title*/,
                               const std::vector<std::string>& /*lines*/,
                               std::function<void(int32_t)> /*pick*/) {}
  // ShowFeatureChoiceList (skip flag, list kind, payload): the general list window filled for a feature
  // list with the server's payload and shown.
  virtual void ShowFeatureChoiceList(int32_t /*skip*/, int32_t /*kind*/, const std::string& /*payload*/) {}
};
extern TListWindowServices* ListWindowServices;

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
  // The bonus total of a work-bonus item (58396, 58397, 58398, 37147) raised or lowered by `change`.
  virtual void AdjustWorkItemBonus(uint16_t /*item*/, int32_t /*change*/) {}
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
};
extern TGrowthServices* GrowthServices;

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

// A cabinet entry of the bank handle (item id, count, second value, grade) and one unit of its expanded
// list (an entry with count n stands n times in it, each unit with the entry's count).
struct TCabinetEntry {
  uint16_t item = 0;
  int32_t count = 0;
  uint16_t secondValue = 0;
  uint8_t grade = 0;
};
struct TCabinetUnit {
  uint16_t item = 0;
  uint16_t secondValue = 0;
  uint8_t grade = 0;
  uint16_t count = 0;
};

// Commerce and trade: the item-composition window (TLir_ComChooseForm2) and the bank's item window.
class TCommerceServices {
 public:
  virtual ~TCommerceServices() = default;
  // RefuseActivatedItem: true when an activated item's remaining-use figure is not the expected one, so
  // that the own character's action on it is refused (without a notice of its own).
  virtual bool RefuseActivatedItem(uint16_t /*item*/, uint16_t /*valueWord*/, uint8_t /*uses*/) {
    return false;
  }
  virtual bool CompositionWindowPresent() { return false; }
  virtual bool ShopWindowPresent() { return false; }
  virtual void ClearCompositionAuto() {}
  // Finishes the composition at the end of its timed action, using the bag-3 item of the general list
  // window's pending value.
  virtual void FinishComposing(int32_t /*pendingValue*/) {}
  // The composition window's recipe page and its recipe entries (index 0..255; other indexes answer 0).
  virtual int32_t CompositionPage() { return 0; }
  virtual uint16_t RecipeItemId(int32_t /*index*/) { return 0; }
  virtual uint8_t RecipeGrade(int32_t /*index*/) { return 0; }
  // The selected recipe's entry index (-1 none), and the selected recipe set by id and index.
  virtual int32_t SelectedRecipeIndex() { return -1; }
  virtual void SetSelectedRecipe(uint16_t /*id*/, int32_t /*index*/) {}
  // Makes the recipe the selected one and fills the material list (TLir_ComChooseForm2.ShowRecipe).
  virtual void ShowRecipe(uint16_t /*id*/) {}
  // Makes the bank's item window (TVO_BankItemForm), owned by this subsystem; null when it cannot.
  virtual Tqo_GrBasic* CreateBankItemWindow() { return nullptr; }
  // Scene 66 closes the stall windows.
  virtual void CloseStallWindows() {}
  // The portable stall's stock window (TK_StallInOutItemForm) while it exists, null otherwise: the stall
  // money window hands the focus and modality back to it when it closes.
  virtual Tqo_GrBasic* StallStockWindow() { return nullptr; }
  // The composition kind chooser (TLir_ComChooseForm1.FillKindsForTool) and the item-composition window
  // (TLir_ComChooseForm2.SelectTool) for a composition set: made and registered on first use, filled,
  // queued for showing.
  virtual void OpenCompositionKindChooser(int32_t /*set*/) {}
  virtual void OpenCompositionWindow(int32_t /*set*/) {}
  // --- shop and service results: the NPC shop's goods list (TLir_Store, one global while a shop is open)
  // and its window (TLir_Store_Form). AddShopGoods writes the entry at the current count, which grows
  // only for a price other than 0 (at most 200 entries; the caller checks the count first).
  virtual bool ShopGoodsListExists() { return false; }
  virtual int32_t ShopGoodsCount() { return 0; }
  virtual void AddShopGoods(uint16_t /*item*/, uint16_t /*secondValue*/, int32_t /*price*/) {}
  virtual void SetShopSellRequestReady() {}
  virtual void SetShopPurchaseAllowed() {}
  virtual void SetShopSaleAllowed() {}
  virtual void ClearShopPurchaseList() {}
  virtual void ClearShopSaleList() {}
  // Sends the purchase list when purchases are allowed, and clears the sale-allowed flag.
  virtual void SendShopPurchaseList() {}
  // The shop window created, registered, shown, focused and made modal.
  virtual void OpenShopWindow() {}
  // The window's page count from the own items of the shop's kind (5 a page).
  virtual void UpdateShopPageCount() {}
  // The escort-agency handle (TVO_BodyGaurdHandle) and the post-office handle (TVO_PostOfficeHandle),
  // each one global while its dialogue is open; freeing one clears its global.
  virtual bool EscortHandleExists() { return false; }
  virtual void SetEscortJobState(int32_t /*state*/) {}
  virtual void FreeEscortHandle() {}
  virtual bool PostOfficeHandleExists() { return false; }
  virtual void FreePostOfficeHandle() {}
  // --- end shop and service results
  // --- Cabinets and auction lists of the service replies.
  // The bank handle's pending item (TVO_BankHandle); false while there is none.
  virtual bool BankPendingItem(uint16_t& /*item*/, uint16_t& /*secondValue*/, uint8_t& /*grade*/) {
    return false;
  }
  // The bank list window (TVO_BankReciveObjForm): its list emptied (count 0, refreshed) with the
  // expanded list; the cabinet entries and the expanded list stored; the list filled and shown
  // (TVO_BankHandle.ShowCabinetList); the window taken out of the window manager, hidden and refreshed.
  virtual void ClearCabinetList() {}
  virtual void StoreCabinetList(const std::vector<TCabinetEntry>& /*entries*/,
                                const std::vector<TCabinetUnit>& /*expanded*/) {}
  virtual void ShowCabinetList() {}
  virtual void HideCabinetList() {}
  // The auction window (TVO_SellsMainForm): whether it exists, its lists 1..4 and the fifth emptied, a
  // line added to list 1..4, and the lists redrawn (RefreshLists).
  virtual bool AuctionWindowExists() { return false; }
  virtual void ClearAuctionLists() {}
  virtual void AddAuctionLine(int32_t /*list*/, const std::string& /*line*/) {}
  virtual void RefreshAuctionLists() {}
  // --- Safe trade, bank, auction, escort agency and post office: the windows of the dialogue handles
  // (features/commerce/commerce_handles.h).
  // The trade item window (TVO_PlayerTradeItemForm): made, registered, shown and made modal; made modal
  // again after the final question; removed from the window manager, queued for hiding, global cleared.
  virtual void OpenTradeItemWindow() {}
  virtual void MakeTradeWindowModal() {}
  virtual void CloseTradeItemWindow() {}
  // The bank's receive window (TVO_BankReciveObjForm): its list box emptied; filled with the lines,
  // registered, shown and made modal; removed from the window manager, hidden and its list emptied.
  virtual void ClearBankReceiveList() {}
  virtual void ShowBankReceiveList(const std::vector<std::string>& /*lines*/) {}
  virtual void CloseBankReceiveWindow() {}
  // The bank item window (TVO_BankItemForm): the storable count of the quoted item, the quote-by-drop
  // flag, made modal again, and its storage confirmation (ConfirmStorage: data, ok, count).
  virtual int32_t BankStorableCount() { return 0; }
  virtual bool BankQuoteByDrop() { return false; }
  virtual void MakeBankItemWindowModal() {}
  virtual void ConfirmStorage(int32_t /*data*/, bool /*ok*/, int32_t /*count*/) {}
  // The auction window (TVO_SellsMainForm): exists with its list widget visible; a channel's list redrawn
  // (with the line of the item name selected when one is given).
  virtual bool AuctionListVisible() { return false; }
  virtual void ShowAuctionChannel(int32_t /*channel*/, const std::string& /*itemName*/) {}
  // The escort agency's receive window of consigned goods (TVO_BodyGaurdReciveObjForm) made with its
  // lines, registered, shown and made modal; the agency's and the post office's job windows with their
  // lines.
  virtual void ShowConsignedGoods(const std::vector<std::string>& /*lines*/) {}
  virtual void ShowAgencyJobs(const std::vector<std::string>& /*lines*/) {}
  virtual void ShowPostOfficeJobs(const std::vector<std::string>& /*lines*/) {}
};
extern TCommerceServices* CommerceServices;

// The organisation windows that the server's messages open, and one line of the ranking and the
// members-on-line lists: a text, a value byte and a second text.
enum class TOrgWindow { JoinRequest, Ranking, Rules, OnlineMembers };
struct TOrgListLine {
  std::string name;
  uint8_t value = 0;
  std::string text;
};

// A point of the world map: map piece and position.
struct TWorldMapPoint {
  uint16_t piece = 0;
  uint16_t x = 0;
  uint16_t y = 0;
};

// Organisations and factions: the map windows (TLir_MapForm, TMox_MapForm).
class TOrganisationServices {
 public:
  virtual ~TOrganisationServices() = default;
  virtual Tqo_GrBasic* MapForm() { return nullptr; }
  virtual Tqo_GrBasic* SmallMapForm() { return nullptr; }
  // Clears the map window's state value (the map opened by Ctrl+M).
  virtual void ClearMapState() {}
  // The command window's builders at the mouse's map point (snowman, sand castle), with their notices.
  virtual void BuildSnowmanAtMouse() {}
  virtual void BuildSandCastleAtMouse() {}
  // --- The guild directory's commands.
  // The guild rank window (Tqo_OrgRankForm): made and registered on first use, laid out in mode 1
  // (name and title) or 2 (name and rank digit) and shown with the answer method.
  virtual void OpenOrgRankWindow(int32_t /*mode*/, std::function<void(bool, const std::string&)> /*answer*/) {
  }
  // The mercenary window (Tfy_MercenaryForm), made on first use, given one entry filled from the own
  // character's current mercenary (id, name, level, experience, qi, maximum qi, action mode); during a
  // battle its action-mode list opens in mode 0 when it exists, otherwise the window opens in mode 0.
  virtual void OpenOwnMercenaryWindow(bool /*inBattle*/) {}
  // --- The school windows that the school messages open and fill (TDox_FactionRule, TDox_MyFactionFeature,
  // TDox_MyFactionRecord, TDox_MyFactionForm, TDox_MyFactionMember).
  // The rules window made in the mode (1 leader, 2 member), registered and filled with the rules block.
  virtual void OpenSchoolRules(int32_t /*mode*/, const std::string& /*block*/) {}
  // The feature window and the journal window: made, registered and filled only when absent.
  virtual void OpenSchoolFeature(int32_t /*mode*/, const std::string& /*text*/) {}
  virtual void OpenSchoolJournal(const std::string& /*text*/) {}
  // The school window: shown, its 104-byte state block replaced, its merge state, its agreeing votes and
  // member count, and its closing (TDox_MyFactionForm.CloseForm).
  virtual bool SchoolWindowShowing() { return false; }
  virtual void LoadSchoolWindowState(const std::string& /*block*/) {}
  virtual bool SchoolWindowInMerge() { return false; }
  virtual int32_t SchoolWindowAgreeingVotes() { return 0; }
  virtual int32_t SchoolWindowMembers() { return 0; }
  virtual void CloseSchoolWindow() {}
  // The members window exists; made in the mode, registered and filled (TDox_MyFactionMember.LoadMembers).
  virtual bool SchoolMembersWindowPresent() { return false; }
  virtual void OpenSchoolMembers(int32_t /*mode*/, const std::string& /*body*/) {}
  // The command window's remembered school-window mode.
  virtual int32_t CommandSchoolWindowMode() { return 0; }
  // --- end school windows
  // --- Castle bidding, fight days and rankings of the bidding and service replies.
  // The castle-name table (1..8) and the place and village names of the farm areas (from 0); empty for a
  // name the tables do not hold.
  virtual std::string CastleName(int32_t /*castle*/) { return {}; }
  virtual std::string PlaceName(int32_t /*index*/) { return {}; }
  virtual std::string VillageName(int32_t /*index*/) { return {}; }
  // The castle bid window (TDox_OrgCompetePrice): when absent created, registered and opened for the
  // castle with the text.
  virtual void OpenCastleBid(int32_t /*castle*/, const std::string& /*text*/) {}
  // The materials window (TDox_ItemForm): whether it exists, UpdateAmounts (up to four amounts), and made
  // with the layout, registered and opened (OpenWithAmounts).
  virtual bool MaterialsWindowExists() { return false; }
  virtual void UpdateMaterialAmounts(const std::string& /*text*/) {}
  virtual void OpenMaterialsWindow(int32_t /*layout*/, const std::string& /*text*/) {}
  // Each made, registered and shown or filled with the text unless it exists: the NPC talk window of a
  // talk kind (TDox_NpcTalk.ShowTalk), the fight-day view (TDox_ViewOrgFightDay) and setting
  // (TDox_SetOrgFightDay) windows.
  virtual void OpenNpcTalk(int32_t /*talkKind*/, const std::string& /*text*/) {}
  virtual void OpenFightDayView(const std::string& /*text*/) {}
  virtual void OpenFightDaySetting(const std::string& /*text*/) {}
  // A new organisation ranking window (TDox_IntegrationRankOrg) filled with the text; the ranking holder
  // (Tqo_RankUnion.Load) takes a list.
  virtual void OpenOrgRanking(const std::string& /*text*/) {}
  virtual void LoadRankUnion(const std::string& /*text*/) {}
  // --- The organisation windows that the server fills, each a single window made and registered on
  // first use: the join request (Tqo_AskJoinOrgForm.ShowRequest: requester name, "@#@", message), the
  // ranking (Tqo_ViewOrgRankForm.ShowRanking), the rules (Tqo_OrgRuleForm.ShowRules, the whole body)
  // and the members on line (Tqo_OrgManOnLine.ShowMembers). The answers go to the guild directory.
  virtual bool OrgWindowExists(TOrgWindow /*window*/) { return false; }
  virtual void ShowOrgJoinRequest(const std::string& /*text*/) {}
  virtual void ShowOrgRanking(uint16_t /*first*/, int64_t /*money*/, uint16_t /*second*/,
                              const std::vector<TOrgListLine>& /*lines*/) {}
  virtual void ShowOrgRules(const std::string& /*body*/) {}
  virtual void ShowOrgOnlineMembers(const std::vector<TOrgListLine>& /*lines*/) {}
  // --- Map points: the world map window's list of at most ten points (TLir_MapForm) and the small map
  // window's layout of them (TMox_MapForm.PlacePoints, while it exists).
  virtual void SetWorldMapPoints(const std::vector<TWorldMapPoint>& /*points*/) {}
  virtual void PlaceSmallMapPoints() {}
  // --- Organisation diplomacy: a new news window (TDox_OrgsNews) made, registered and filled with the
  // text; the diplomacy lists (the whole body of message 173) and the diplomacy notice text that the
  // second level reads.
  virtual void OpenOrgsNews(const std::string& /*text*/) {}
  virtual void HandleOrgDiplomacyList(const std::string& /*body*/) {}
  virtual void HandleOrgDiplomacyNotice(const std::string& /*text*/) {}
};
extern TOrganisationServices* OrganisationServices;

// The two arrangement windows and their store windows: the headquarters' (TLir_ZoneWorkForm,
// TLir_ZoneStoreForm) and the house's (TZEB_HomeWorkForm, TZEB_HomeStoreForm).
enum class TArrangementWindow { Headquarters, House };

// One piece of a headquarters floor as a siege battle reads it: its kind (an NPC number; 0 empty),
// serial, state byte (2 destroyed, 3 and 4 damage stages), anchor (the largest row and column it
// covers), shape byte and size in rows and columns.
struct THeadquartersPiece {
  uint16_t Kind = 0;
  uint16_t Serial = 0;
  uint8_t State = 0;
  uint16_t AnchorRow = 0, AnchorColumn = 0;
  uint8_t Shape = 0;
  int32_t Rows = 0, Columns = 0;
};

// Housing and guild buildings: the scene drawer's life-skill work (TLir_Draw, TLir_Work), the
// headquarters and house drawers (TLir_KDraw, TZEB_KDraw) with their editors, and the house handler
// (Tmav_homeHandle). `mode` is the scene mode of the drawer (6 or 7 headquarters, 8 or 9 house).
class THousingServices {
 public:
  virtual ~THousingServices() = default;
  virtual int32_t LifeSkillWorkKind() { return 0; }  // 1..4
  // The work areas (TLir_Work): the own character's work slot (1..20) at a map point (0: none), whether
  // a slot is taken, and the work request at a map point with the item aimed (false: refused); the
  // scene drawer's current work-area index and value.
  virtual int32_t WorkSlotAt(int32_t /*mapX*/, int32_t /*mapY*/) { return 0; }
  virtual bool WorkSlotTaken(int32_t /*slot*/) { return false; }
  virtual bool StartWorkAt(int32_t /*mapX*/, int32_t /*mapY*/, uint8_t /*uses*/, uint16_t /*valueWord*/,
                           uint16_t /*item*/) {
    return false;
  }
  virtual int32_t DrawerWorkAreaIndex() { return 0; }
  virtual void SetDrawerWorkAreaIndex(int32_t /*index*/) {}
  virtual int32_t DrawerWorkAreaValue() { return 0; }
  virtual void ClearDrawerWorkFlag() {}
  virtual void CancelWork() {}
  virtual void DrawerMouseMove(int32_t /*mode*/, int32_t /*x*/, int32_t /*y*/) {}
  virtual bool DragEnabled(int32_t /*mode*/) { return false; }
  virtual void BeginPieceDrag(int32_t /*mode*/) {}
  // The drag ends: drag flag 0, released flag 1.
  virtual void EndPieceDrag(int32_t /*mode*/) {}
  virtual bool EditorEnabled(int32_t /*mode*/) { return false; }
  virtual void RightClickInEditor(int32_t /*mode*/) {}
  // A click in a house scene; true when the house handler consumed it (its flag is then cleared).
  virtual bool HouseClickAt(TShiftState /*shift*/, int32_t /*mapX*/, int32_t /*mapY*/) { return false; }
  virtual void SetDrawerWorkFlag() {}
  // Both work flags of the scene drawer.
  virtual void ClearDrawerWorkFlags() {}
  // The arrangement windows: catalogue page, placement mode, and the catalogue entry whose piece kind is
  // to be placed (the house's entries lie below 22).
  virtual int32_t CataloguePage(TArrangementWindow /*window*/) { return 0; }
  virtual uint8_t PlacementMode(TArrangementWindow /*window*/) { return 0; }
  virtual void SetPlacementMode(TArrangementWindow /*window*/, uint8_t /*mode*/) {}
  virtual void PickCatalogueEntry(TArrangementWindow /*window*/, int32_t /*entry*/) {}
  // The page of the store window's stock list.
  virtual int32_t StorePage(TArrangementWindow /*window*/) { return 0; }
  // The arrangement window of that kind exists.
  virtual bool ArrangementWindowExists(TArrangementWindow /*window*/) { return false; }
  // The headquarters drawer's open-state flag (TLir_KDraw).
  virtual bool HeadquartersDrawerOpen() { return false; }
  // One of the two selection values of the headquarters picture cache is not 0.
  virtual bool HeadquartersSelectionSet() { return false; }
  // The headquarters action menu (TLir_BoxSelectMenu): hands out the window and clears the global that
  // held it; null when there is none.
  virtual Tqo_GrBasic* TakeBoxSelectMenu() { return nullptr; }
  // The arrow keys move the drawer's selection: 1 up, 2 down, 3 left, 4 right.
  virtual void MoveDrawerSelection(int32_t /*mode*/, int32_t /*direction*/) {}
  // The scene change into headquarters (mode 6) and houses (mode 8): the land-scene flag of the housing
  // controller; the headquarters loaded; the house of the map selected (its kind) with its floor
  // rebuilt; the house drawer set up, then given its layout state; a blocked point moved to a free one; the
  // drawer's map size.
  virtual void SetLandScene(bool /*on*/) {}
  virtual void LoadHeadquarters(int32_t /*scene*/) {}
  virtual int32_t SelectHouseOfCurrentMap() { return 0; }
  virtual void RebuildHouseFloor(int32_t /*floorIndex*/) {}
  // --- map event objects
  // The door the own person points at on a land scene (the scene its event leads to), and whether a
  // built house has that scene.
  virtual void SetPointedDoor(int32_t /*scene*/) {}
  virtual bool IsHouseBuilt(int32_t /*scene*/) { return false; }
  // --- end map event objects
  virtual void SetupHouseScene(int32_t /*scene*/) {}
  virtual void SetHouseLayoutState(int32_t /*state*/) {}
  // The housing hover flag, cleared by the scene tick before the map objects under the pointer are sought.
  virtual void ClearHoverFlag() {}
  // The scene tick's work-area step: the work area is told the own character's work item, place and
  // facing; the work area's own step of the 95xx scenes.
  virtual void StepWorkArea(uint16_t /*workItem*/, int32_t /*place*/, uint8_t /*facing*/) {}
  virtual void StepWorkAreaScene() {}
  // The headquarters (mode 7) and house (mode 9) editors: the drawer's held mark (set by a mouse-down,
  // cleared by the mouse-up, which sets the release mark), the release mark and its clearing; the
  // selected piece kind of the arrangement window (0 none); a piece placed at a cell, and removed from
  // it (its kind, 0 when the cell held none).
  virtual bool PieceButtonHeld(int32_t /*mode*/) { return false; }
  virtual bool PieceReleaseMark(int32_t /*mode*/) { return false; }
  virtual void ClearPieceReleaseMark(int32_t /*mode*/) {}
  virtual int32_t SelectedPieceKind(TArrangementWindow /*window*/) { return 0; }
  virtual void SetSelectedPieceKind(TArrangementWindow /*window*/, int32_t /*kind*/) {}
  virtual void PlacePiece(int32_t /*mode*/, MapCell /*cell*/, int32_t /*kind*/) {}
  virtual int32_t RemovePiece(int32_t /*mode*/, MapCell /*cell*/) { return 0; }
  // The work system as the tile-map objects show it (TLir_Work): the state byte (0..17) and seed item of
  // farm plot 1..20, false without one; the work area of the kind (1 tree, 2 fishing spot, 3 mine) at a
  // map point, its index (1 or more when found) with its tree, fishing or mine flag in `flag`.
  virtual bool FarmPlot(int32_t /*plot*/, uint8_t& /*state*/, int32_t& /*seedItem*/) { return false; }
  virtual int32_t FindWorkAreaAt(int32_t /*x*/, int32_t /*y*/, int32_t /*kind*/, bool& /*flag*/) { return 0; }
  virtual void DrawerFreePoint(int32_t /*mode*/, int32_t& /*x*/, int32_t& /*y*/) {}
  virtual void DrawerMapSize(int32_t /*mode*/, int32_t& /*width*/, int32_t& /*height*/) {}
  // The cell grid of the headquarters (mode 6) or house (mode 8) drawer: a map point's cell
  // (PointToCell), a cell's map point (CellToPoint), and whether a cell is blocked or outside the grid
  // (IsCellBlocked). Without a drawer every cell is blocked.
  virtual MapCell DrawerPointToCell(int32_t /*mode*/, int32_t /*x*/, int32_t /*y*/) { return {}; }
  virtual IntPoint DrawerCellToPoint(int32_t /*mode*/, MapCell /*cell*/) { return {}; }
  virtual bool DrawerCellBlocked(int32_t /*mode*/, MapCell /*cell*/) { return true; }
  // The same drawer's point snapped to the centre of its cell (SnapPointToCell), and whether a map point
  // lies on a blocked cell or outside the grid (IsBlockedAtPoint); without a drawer every point is.
  virtual IntPoint DrawerSnapPointToCell(int32_t /*mode*/, IntPoint point) { return point; }
  virtual bool DrawerBlockedAtPoint(int32_t /*mode*/, IntPoint /*point*/) { return true; }
  // Laying out a headquarters or race arena for a battle: the floor of the group's headquarters, a
  // piece of the arena file at a cell, the headquarters' fixed pieces and the rebuilt walk grid.
  virtual void PrepareHeadquartersFloor(int32_t /*group*/) {}
  virtual void PutArenaPiece(uint8_t /*kind*/, uint8_t /*x*/, uint8_t /*y*/) {}
  virtual void PutFixedPieces() {}
  virtual void RebuildWalkGrid() {}
  // --- work-area results: the work model (TLir_Work): the kind of the current work area (1 wood, 2
  // fishing, 3 mining, 4 fields; 0 none); a work result applied (the items given to the bags or to
  // storage, the life skill's level and experience stored); an area value stored as 1 or 0; the own
  // work stopped (the stop-work message sent, the current work forgotten); work slots 1..20 taken by a
  // worker, sown, marked taken or free, and a field's crop, seed and timer; the current work forgotten.
  virtual int32_t CurrentWorkAreaKind() { return 0; }
  virtual void ApplyWorkResult(uint16_t /*item*/, uint8_t /*count*/, int32_t /*experience*/,
                               uint8_t /*level*/, uint8_t /*skillIndex*/) {}
  virtual void SetWorkAreaValue(int32_t /*kind*/, int32_t /*index*/, int32_t /*value*/) {}
  virtual void StopWork() {}
  virtual void OccupyWorkSlot(int32_t /*workerId*/, int32_t /*slot*/, uint16_t /*item*/) {}
  virtual void MarkWorkSlotSown(int32_t /*slot*/) {}
  virtual void SetWorkSlotOccupied(int32_t /*slot*/, uint8_t /*flag*/) {}
  virtual void SetFieldState(int32_t /*slot*/, uint8_t /*crop*/, uint16_t /*seed*/, uint8_t /*seconds*/) {}
  virtual void ClearWork() {}
  // --- end work-area results
  // --- Headquarters arrangement, store and cabinets of the bidding replies.
  // The arrangement window (TLir_ZoneWorkForm) made and registered, its two buttons hidden, a piece
  // kind's amount in its catalogue (SetPieceAmount), the catalogue page of the own map (SelectMapPage).
  virtual void MakeHeadquartersWorkWindow() {}
  virtual void HideHeadquartersWorkButtons() {}
  virtual void SetHeadquartersPieceAmount(int32_t /*kind*/, int32_t /*amount*/) {}
  virtual void SelectHeadquartersMapPage() {}
  // The store window (TLir_ZoneStoreForm): whether it exists, made and shown, a piece added, registered,
  // its list rebuilt (RefreshList).
  virtual bool ZoneStoreExists() { return false; }
  virtual void MakeZoneStore() {}
  virtual void AddZoneStorePiece(int32_t /*kind*/, int32_t /*a*/, int32_t /*b*/) {}
  virtual void RegisterZoneStore() {}
  virtual void RefreshZoneStore() {}
  // The headquarters floor cleared (TLir_KBuildingNPC.ClearFloor); its pieces go through PutArenaPiece.
  virtual void ClearHeadquartersFloor() {}
  // A new box choice menu of the cabinets (TLir_BoxSelectMenu), shown and registered.
  virtual void OpenBoxSelectMenu() {}
  // Asks the server again for the headquarters arrangement (RequestHqArrangeMode).
  virtual void RequestHqArrangeMode() {}
  // --- siege battles on a headquarters floor: the piece list of the current floor (TLir_KBuildingNPC)
  // with its count and piece `index`, a floor (0, 2, ...) copied into the list, a piece's state byte
  // stored for the base and the current floor, and the animation phase of the drawer (TLir_KDraw).
  virtual int32_t HeadquartersPieceCount() { return 0; }
  virtual THeadquartersPiece HeadquartersPieceAt(int32_t /*index*/) { return {}; }
  virtual void LoadFloorPieces(int32_t /*floor*/) {}
  virtual void SetPieceState(int32_t /*index*/, uint8_t /*state*/) {}
  virtual void SetDrawerPhase(uint8_t /*phase*/) {}
  // The drawer's list of the pieces whose rectangle covers a cell (TLir_KDraw.ListPiecesAtCell).
  virtual std::vector<int32_t> ListPiecesAtCell(int32_t /*row*/, int32_t /*column*/) { return {}; }
  // --- end siege battles
};
extern THousingServices* HousingServices;

// Sea voyage: the boat manager, the shipyard editor (TDox_BuildShip), the ship control window
// (TDox_CtrlBoat), the sea-zone editor (TPWA_SeaZoneEdit) and the ship-layout window (TSea_Build).
class TSeaServices {
 public:
  virtual ~TSeaServices() = default;
  virtual bool BoatManagerFlag() { return false; }
  // The boat manager's deck view (status icons and name plates are placed by the draw position).
  virtual bool DeckViewShown() { return false; }
  virtual void SteerTo(int32_t /*mapX*/, int32_t /*mapY*/) {}
  // TDox_BoatManager.SendMoveTarget: the own ship's movement target (message 156/46).
  virtual void SendMoveTarget(int32_t /*mapX*/, int32_t /*mapY*/) {}
  // The ship of an id (TDox_BoatManager.FindBoatIndex; -1 absent) and the person id of crew entry 1..7
  // of the ship control bar (TDox_CtrlBoat; 0 none).
  virtual int32_t FindBoatIndex(int32_t /*shipId*/) { return -1; }
  virtual int32_t CrewMemberId(int32_t /*entry*/) { return 0; }
  virtual bool ShipyardPresent() { return false; }
  // The camera at sea: the ship control exists and is active; the ship manager's current ship number,
  // its riding state and the current ship's position (false without one).
  virtual bool ShipControlActive() { return false; }
  virtual int32_t CurrentShipNumber() { return 0; }
  virtual bool ShipManagerRiding() { return false; }
  virtual bool CurrentShipPosition(int32_t& /*x*/, int32_t& /*y*/) { return false; }
  // The scene tick's steps of the ship manager (while it exists) and of the shipyard (scene mode 5).
  virtual void StepShips() {}
  virtual void StepShipyard() {}
  virtual void ShipyardMouseDown(TMouseButton /*button*/, TShiftState /*shift*/, int32_t /*x*/,
                                 int32_t /*y*/) {}
  virtual void ShipyardMouseUp(TMouseButton /*button*/, TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) {
  }
  virtual void ShipyardMouseMove(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) {}
  virtual bool ShipControlVisible() { return false; }
  // The ship control window itself, which takes keys while it is visible; null while absent.
  virtual Tqo_GrBasic* ShipControlWindow() { return nullptr; }
  // The shipyard stock window (TDox_BuildStock) of scene mode 5 and its moves by arrow key (vkUp ..).
  virtual bool BuildStockPresent() { return false; }
  virtual void MoveBuildStock(uint16_t /*arrowKey*/) {}
  // The sea-zone editor scrolls by arrow key (vkUp ..) in scene mode 12.
  virtual void ScrollSeaZone(uint16_t /*arrowKey*/) {}
  virtual void SetShipWhisperTarget(int32_t /*personId*/) {}
  virtual void SeaZoneMouseDownAt(int32_t /*x*/, int32_t /*y*/) {}
  virtual void SeaZoneMouseMoveAt(int32_t /*x*/, int32_t /*y*/) {}
  virtual void ClearSeaZoneDrag() {}
  virtual void ShipLayoutRightMouseDown(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) {}
  // The ship cannon of pointer kind 46: the boat manager's id, the ship control window's cannon value,
  // its two target bytes and fire flag; the boarding invitation window.
  virtual int32_t BoatId() { return 0; }
  virtual int32_t CannonValue() { return 0; }
  virtual uint8_t ShipControlByte() { return 0; }
  virtual uint8_t ShipStateByte() { return 0; }
  virtual void ClearFireFlag() {}
  virtual void ReshowBoardingInvitation() {}
  // Leaving a scene: the cannon balls freed; the ship manager cleared, and outside the sea scenes the
  // ship control window closed and the manager freed.
  virtual void FreeCannonBalls() {}
  virtual void ClearShips(bool /*keepManager*/) {}
  // A person set down in the sea scene with ships: the ship of the same id (TDox_BoatManager) is put at
  // the point, its destination too; nothing when no such ship is known.
  virtual void PlaceShipOf(int32_t /*id*/, int32_t /*x*/, int32_t /*y*/) {}
  // The map paint pass: whether the sea-scene manager exists and shows the own ship (its ship and both
  // shown flags set), the ships' drawing after the list and their overlay.
  // The ship manager exists, and the state byte of its current ship.
  virtual bool ShipManagerPresent() { return false; }
  virtual uint8_t CurrentShipState() { return 0; }
  virtual bool SeaSceneManagerPresent() { return false; }
  virtual bool OwnShipShown() { return false; }
  virtual void DrawShipsAfterList() {}
  virtual void DrawShipOverlay(int32_t /*viewX*/, int32_t /*viewY*/) {}
  // --- Hunters: the sea-scene manager exists and its current ship record is of kind 7.
  virtual bool CurrentShipIsKind7() { return false; }
  // --- The boat messages: the ship builder (TDox_BuildShip), the ship choice window (TDox_SelReBuildShip),
  // the ship control window (TDox_CtrlBoat), the supply window (TDox_SeaSupply), the harbour menu
  // (TDox_MainSelForm) and the sea-scene manager (TDox_BoatManager). `whole` is the body with its
  // sub-code.
  virtual void ShipBuilderHandle(const std::string& /*whole*/, bool /*createWhenAbsent*/) {}
  virtual bool ShipChoicePresent() { return false; }
  virtual void CloseShipChoice() {}
  virtual void OpenShipChoice(int32_t /*mode*/, const std::string& /*text*/) {}
  virtual void ShipControlHandle(const std::string& /*whole*/) {}
  // Made (registered and initialised) when absent, then given its state and the ship kind.
  virtual void LoadShipControlState(const std::string& /*state*/, uint8_t /*kind*/) {}
  virtual void ShowShipControl(bool /*shown*/) {}
  // Made when absent after a ship list, the sea-action flag cleared first; hidden as asked.
  virtual void CreateShipControlAfterList(bool /*hidden*/) {}
  virtual void SetCrewValue(int32_t /*playerId*/, int32_t /*value*/) {}
  // One unit of the ammunition slot (0..6) used; the armed value; the own shot marked fired.
  virtual void UseAmmunition(int32_t /*slot*/) {}
  virtual int32_t ArmedValue() { return 0; }
  virtual void MarkFired() {}
  virtual void OpenSupplyWindow(const std::string& /*text*/) {}
  virtual void OpenHarbourMenu(const std::string& /*text*/) {}
  virtual bool HarbourMenuPresent() { return false; }
  virtual void UpdateHarbourList(const std::string& /*text*/) {}
  virtual void UpdateHarbourDetails(const std::string& /*text*/) {}
  // The sea-scene manager (ShipManagerPresent, CurrentShipNumber): made when absent, its current ship set,
  // its captain name and flags.
  virtual void EnsureBoatManager() {}
  virtual void SetCurrentShipNumber(int32_t /*shipId*/) {}
  virtual void SetCaptainName(const std::string& /*name*/) {}
  virtual void SetBoarded() {}
  virtual void SetHitFlag() {}
  virtual void HandleShipInfo(const std::string& /*text*/) {}
  // Ships of the list (known: FindBoatIndex): added or placed, their durability (with its picture),
  // removed, flagged, leaving port; the current ship's own record of its durability.
  virtual void AddShip(int32_t /*shipId*/, uint8_t /*kind*/, uint16_t /*maxDurability*/,
                       uint16_t /*durability*/, int32_t /*y*/, int32_t /*x*/, const std::string& /*name*/) {}
  virtual void SetDurability(int32_t /*shipId*/, uint16_t /*durability*/, uint16_t /*maxDurability*/) {}
  virtual void SetCurrentShipDurability(uint16_t /*durability*/, uint16_t /*maxDurability*/) {}
  virtual void SetShipDurability(int32_t /*shipId*/, uint16_t /*durability*/) {}
  virtual void RemoveShip(int32_t /*shipId*/) {}
  virtual void SetShipFlag(int32_t /*shipId*/, bool /*on*/) {}
  virtual void ShipLeaves(int32_t /*shipId*/, int32_t /*x*/, int32_t /*y*/) {}
  // Ships of the server: a 14-byte record loaded, a 4-byte record removed, a target set.
  virtual void LoadServerShip(const std::string& /*record*/) {}
  virtual void RemoveServerShip(const std::string& /*record*/) {}
  virtual void SetServerShipTarget(int32_t /*shipId*/, int32_t /*value*/) {}
  // Shots: fired (FireShot), the view test, a hit shown, an effect of the projectile kind at a point.
  virtual void FireShot(int32_t /*shipId*/, int32_t /*targetX*/, uint8_t /*c*/, bool /*ownAimed*/,
                        uint8_t /*b*/, uint8_t /*slot*/, uint16_t /*projectile*/, int32_t /*targetY*/) {}
  virtual bool IsPointInView(int32_t /*x*/, int32_t /*y*/) { return false; }
  virtual void ShowHit(uint16_t /*projectile*/, uint8_t /*a*/, uint8_t /*b*/, int32_t /*shipId*/,
                       int32_t /*y*/, int32_t /*x*/) {}
  virtual void AddEffect(uint16_t /*projectile*/, int32_t /*effect*/, int32_t /*x*/, int32_t /*y*/) {}
  // Scene 9857: the command window's sea-zone equipment text (empty: none) and its application.
  virtual std::string SeaZoneEquipmentText() { return {}; }
  virtual void LoadSeaZoneEquipment(const std::string& /*text*/) {}
  // --- end boat messages
  // --- Self-made arts: the sea-headquarters edit window is open; the zone editor (TPWA_SeaZoneEdit) and
  // the edit window (TSea_Build) closed.
  virtual bool SeaZoneEditOpen() { return false; }
  virtual void CloseSeaZoneEdit() {}
};
extern TSeaServices* SeaServices;

// World objects and public transport: the own person's public vehicle.
class TWorldObjectServices {
 public:
  virtual ~TWorldObjectServices() = default;
  virtual bool OwnPersonOnVehicle() { return false; }
  virtual bool OwnVehicleBoarding() { return false; }
  // The flag of a public vehicle under the mouse.
  virtual int32_t VehicleFlag(const TObject* /*vehicle*/) { return 0; }
  // The placed map objects (TDox_ItemNpc): the own campfire's use, the search by owner and kind (slot
  // or -1), and the ammunition manager, made on first use.
  virtual void UseOwnCampfire(TObject* /*campfire*/) {}
  // Roasts an item on the placed object of that id ("此物品不能烤" when the object refuses it).
  virtual void RoastItem(int32_t /*objectId*/, uint16_t /*item*/, uint8_t /*uses*/, uint16_t /*valueWord*/) {}
  virtual int32_t FindItemNpc(int32_t /*ownerId*/, int32_t /*kind*/) { return -1; }
  virtual void MakeAmmunitionManager() {}
  // Leaving a scene: the flying items, the money shower, the lantern riddle and the placed objects freed.
  virtual void ClearSceneObjects() {}
  // The scene tick's steps of the ammunition manager and the item-NPC manager, each while it exists.
  virtual void StepAmmunition() {}
  virtual void StepItemNpcs() {}
  // A placed map object takes the 16-pixel cell (TDox_ItemNpcManager.IsCellTaken), asked only while the
  // placed-object manager exists and one of its three activity flags is set; otherwise false.
  virtual bool PlacedObjectTakesCell(int32_t /*column*/, int32_t /*row*/) { return false; }
  // The public-transport vehicle of an id (TDox_CartManager.FindCartIndex; -1 absent) and the person id
  // in its seat 1..20 (PassengerAt; 0 none).
  virtual int32_t FindCartIndex(int32_t /*cartId*/) { return -1; }
  virtual int32_t PassengerAt(int32_t /*cartIndex*/, int32_t /*seat*/) { return 0; }
  // The placed-object manager exists and shows the goods of portable stalls on the ground (a new scene
  // item list then keeps them).
  virtual bool StallGoodsShown() { return false; }
  // The map paint pass: the public-transport manager's ride-view and ride-scene flags.
  virtual bool RideViewOn() { return false; }
  virtual bool RideSceneOn() { return false; }
  // TDox_CartManager.HandleMessage: a public-transport message (message 185 with its first byte 0..11,
  // given whole).
  virtual void HandleCartMessage(const std::string& /*body*/) {}
};
extern TWorldObjectServices* WorldObjectServices;

// Companions and pets: the item use on a person, and the child manager's work flag.
// One 6-byte entry of the own child's item pages.
struct TChildItemEntry {
  uint16_t item = 0;
  uint16_t secondValue = 0;
  uint8_t grade = 0;
  uint8_t state = 0;
};
constexpr int32_t kChildItemPages = 4;
constexpr int32_t kChildItemPageEntries = 310;

class TCompanionServices {
 public:
  virtual ~TCompanionServices() = default;
  // Tqo_Role.IsMemorisableScene: the scene's places may be stored as memory points (none until the
  // companions' rules exist); AnswerMemorisePlace, the answer of "您想记忆这个地点吗？".
  virtual bool CanRememberScene(int32_t /*sceneId*/) { return false; }
  virtual void AnswerMemorisePlace(bool /*ok*/, int32_t /*tag*/) {}
  virtual void SendItemUseOnPerson(int32_t /*personId*/, uint8_t /*code*/, uint8_t /*grade*/) {}
  // The child currently chosen in the children's manager, -1 none (the tile-map objects' child target).
  virtual int32_t ChosenChild() { return -1; }
  virtual void ClearChildWorkFlag() {}
  // The own child's item pages (TDox_ChildManager): entry 0..309 of page 0..3; others read as empty.
  virtual TChildItemEntry ChildItemEntry(int32_t /*page*/, int32_t /*index*/) { return {}; }
  // The NPCs of the scene (Tqo_NPCManager): the first of the kind (-1 none), its visibility and place.
  virtual int32_t NpcIndexOfKind(int32_t /*kind*/, int32_t /*secondKey*/) { return -1; }
  virtual void SetNpcVisible(int32_t /*index*/, bool /*flag*/) {}
  virtual void SetNpcPosition(int32_t /*index*/, int32_t /*x*/, int32_t /*y*/) {}
  // The own scene change: the following child placed near the own person; the walking children of other
  // players placed again for the new scene.
  virtual void PlaceFollowingChild(int32_t /*x*/, int32_t /*y*/, uint8_t /*facing*/, uint16_t /*scene*/) {}
  virtual void RefreshKidsForScene() {}
  // The child manager and the child directory (TDox_ChildManager, TDox_KidManager) as the persons use
  // them: whether a child actor exists, its removal (state 0 first) and its directory entry's removal,
  // the owner's speed, the walks after the owner, the own child's position.
  virtual bool ChildExists(int32_t /*childId*/) { return false; }
  virtual void RemoveChild(int32_t /*childId*/) {}
  virtual void RemoveKid(int32_t /*childId*/) {}
  virtual void SetOwnerSpeed(int32_t /*ownerId*/, int32_t /*speed*/) {}
  virtual void WalkOwnChild(int32_t /*x*/, int32_t /*y*/, uint8_t /*facing*/) {}
  virtual void WalkChild(int32_t /*childId*/, int32_t /*x*/, uint8_t /*facing*/, int32_t /*y*/) {}
  virtual void WalkOwnChildOnDeck(int32_t /*x*/, int32_t /*y*/, uint8_t /*facing*/) {}
  virtual bool OwnChildPosition(int32_t& /*x*/, int32_t& /*y*/) { return false; }
  // The own child, when it exists and stands in state 0, takes the speed.
  virtual void SetIdleOwnChildSpeed(int32_t /*speed*/) {}
  // A person's pet (Tfy_Pet): attached and freed, following, stopping, its tick; both rest marks set.
  virtual void AttachPetToMan(Tqo_Man& /*person*/, int32_t /*kind*/, const std::string& /*name*/) {}
  virtual void DetachPetFromMan(Tqo_Man& /*person*/) {}
  virtual void PetFollowOwnerTo(Tqo_Man& /*person*/, int32_t /*x*/, int32_t /*y*/) {}
  virtual void StopPet(Tqo_Man& /*person*/) {}
  virtual void TickPet(Tqo_Man& /*person*/) {}
  virtual bool PetResting(Tqo_Man& /*person*/) { return false; }
  virtual int32_t PetKind(Tqo_Man& /*person*/) { return 0; }
  // The per-person companion steps: head-picture frame rows and companion-driven motion (action 5).
  virtual void AdvanceManFrameRows(Tqo_Man& /*person*/) {}
  virtual void StepCompanionMotion(Tqo_Man& /*person*/) {}
  // The own child's refill (TDox_ChildManager): whether it is set up, its inner-force target, and the
  // refill of an attribute from its current value up to the target with the items the child carries.
  virtual bool ChildRefillSetUp() { return false; }
  virtual int32_t ChildInnerForceTarget() { return 0; }
  virtual void RefillChildAttribute(int32_t /*code*/, int32_t /*current*/, int32_t /*target*/) {}
  // Tqo_Role.AutoRestoreEnergy: an energy-restoring item used from the per-character item list, unless
  // 15 or more uses are pending.
  virtual void AutoRestoreEnergy() {}
  // A player's walking child placed beside the player who entered (TDox_KidManager.PlaceKidOfPlayer);
  // the own equipment set checked for its reward (CheckEquipmentSetReward).
  virtual void PlaceKidOfPlayer(int32_t /*playerId*/, int32_t /*slot*/) {}
  virtual void CheckEquipmentSetReward() {}
  // The frame's draw list: the person's pet at its own position; the child that follows the owner
  // (TDox_ChildManager.AddOwnersChildToDrawList: id owner + 30,000,000, when present).
  virtual void AddPetToDrawList(Tqo_Man& /*person*/) {}
  virtual void AddOwnersChildToDrawList(int32_t /*ownerId*/) {}
  // TDox_ChildManager.JumpChild: the child of a jumping person jumps after it.
  virtual void JumpChild(int32_t /*ownerId*/, int32_t /*x*/, int32_t /*y*/) {}
  // The map paint pass: the sky lanterns' layers (0 under the list, 1 over it, 2 with the overlays) and
  // the companion marks of a person (its third overlay walk).
  virtual void DrawSkyLanterns(int32_t /*layer*/, int32_t /*viewX*/, int32_t /*viewY*/) {}
  virtual void DrawCompanionMarks(Tqo_Man& /*person*/) {}
  // A person's body pass: the drawings the companion code owns. `pose` is the renderer's pose, `tint`
  // the status tint, `looks` the three look codes.
  virtual void DrawOwnRaceMarker(Tqo_Man& /*own*/, int32_t /*viewX*/, int32_t /*viewY*/) {}
  virtual void DrawRaceMounts(Tqo_Man& /*person*/, int32_t /*viewX*/, int32_t /*viewY*/) {}
  virtual void DrawRankedLook(Tqo_Man& /*person*/, int32_t /*viewX*/, int32_t /*viewY*/, int32_t /*place*/,
                              int32_t /*tint*/, const std::array<int16_t, 3>& /*looks*/, int32_t /*pose*/) {}
  // Special figures and transformed persons, at full size (`small` false) or three-quarter size.
  virtual void DrawSpecialFigure(Tqo_Man& /*person*/, int32_t /*viewX*/, int32_t /*viewY*/, bool /*small*/,
                                 int32_t /*tint*/, const std::array<int16_t, 3>& /*looks*/,
                                 int32_t /*pose*/) {}
  virtual void DrawTransformed(Tqo_Man& /*person*/, int32_t /*viewX*/, int32_t /*viewY*/, bool /*small*/,
                               int32_t /*tint*/, const std::array<int16_t, 3>& /*looks*/, int32_t /*pose*/) {}
  virtual bool WearsHaloLook(const Tqo_Man& /*person*/) { return false; }
  virtual void DrawCelebration(Tqo_Man& /*person*/, int32_t /*viewX*/, int32_t /*viewY*/) {}
  // The contest entrant's figure of a person in the contest scenes (false: not an entrant).
  virtual bool DrawContestEntrant(Tqo_Man& /*person*/, int32_t /*viewX*/, int32_t /*viewY*/) { return false; }
  // The special-draw flag's extra figure, the three extra layer codes, the item-effect slots.
  virtual void DrawExtraFigure(Tqo_Man& /*person*/, int32_t /*viewX*/, int32_t /*viewY*/, int32_t /*pose*/) {}
  virtual void DrawCompanionFigure(Tqo_Man& /*person*/, int32_t /*viewX*/, int32_t /*viewY*/,
                                   int32_t /*type*/, int32_t /*pose*/) {}
  virtual void DrawCompanionLayer2(Tqo_Man& /*person*/, int32_t /*viewX*/, int32_t /*viewY*/,
                                   int32_t /*type*/, int32_t /*pose*/) {}
  virtual void DrawCompanionIcon(Tqo_Man& /*person*/, int32_t /*viewX*/, int32_t /*viewY*/,
                                 int32_t /*index*/) {}
  virtual void DrawPersonLayer(Tqo_Man& /*person*/, int32_t /*viewX*/, int32_t /*viewY*/) {}
  // --- The child messages of the school family: the child actors (TDox_ChildManager), the child
  // directory (TDox_KidManager) and the child windows (TDox_ViewChild, TDox_ChildMenu).
  virtual void SetChildName(int32_t /*childId*/, const std::string& /*name*/) {}
  virtual bool ChildViewPresent() { return false; }
  // The child view window made, registered and shown with the list kind and the text (ShowChildren).
  virtual void OpenChildView(int32_t /*listKind*/, const std::string& /*text*/) {}
  virtual void LoadChildViewList(const std::string& /*text*/) {}
  virtual void LoadOwnChild(const std::string& /*record*/) {}
  // The own child's carried items: one item put in, and the slot of an item emptied (FindCarriedItemSlot
  // in the mode); AddCarriedItems puts each item in count times; TakeCarriedItems takes the items out in
  // mode 2; SetCarriedItemByte gives the item holding the old grade byte the new one.
  virtual void PutCarriedItem(uint16_t /*item*/, uint16_t /*secondValue*/, uint8_t /*grade*/) {}
  virtual void TakeCarriedItem(uint16_t /*item*/, uint16_t /*secondValue*/, uint8_t /*grade*/,
                               int32_t /*mode*/) {}
  virtual void AddCarriedItems(const std::vector<std::pair<uint16_t, uint16_t>>& /*itemsAndCounts*/) {}
  virtual void TakeCarriedItems(const std::vector<TChildItemEntry>& /*items*/) {}
  virtual void SetCarriedItemByte(uint16_t /*item*/, uint16_t /*secondValue*/, uint8_t /*newGrade*/,
                                  uint8_t /*oldGrade*/) {}
  // Equipment: the own child's slot filled or emptied; another child's worn piece shown (item 0: none).
  virtual void EquipOwnChild(uint16_t /*item*/, uint16_t /*secondValue*/, uint8_t /*grade*/,
                             uint8_t /*slot*/) {}
  virtual void UnequipOwnChild(uint16_t /*item*/, uint16_t /*secondValue*/, uint8_t /*grade*/,
                               uint8_t /*slot*/) {}
  virtual void ShowChildEquipment(int32_t /*childId*/, uint16_t /*item*/, uint16_t /*secondValue*/,
                                  uint8_t /*grade*/, uint8_t /*slot*/) {}
  // The own child window (TDox_ChildMenu): present, its page (3 the equipment page), a piece drawn into or
  // taken out of equipment cell 0.., and its making in the mode on the information page (ShowChildInfo).
  virtual bool ChildMenuPresent() { return false; }
  virtual int32_t ChildMenuPage() { return 0; }
  virtual void ChildMenuShowEquipped(int32_t /*cell*/, uint16_t /*item*/, uint16_t /*secondValue*/,
                                     uint8_t /*grade*/) {}
  virtual void ChildMenuShowUnequipped(int32_t /*cell*/) {}
  virtual void OpenChildMenuInfo(int32_t /*mode*/) {}
  virtual void SetCareSettings(const std::string& /*settings*/) {}
  // Work: a child actor's work state (false when absent), its change, the work picture (1 start, 2 end),
  // the own child's work in the work area, the work slot of a child in state 4 freed (TLir_Work), a child
  // placed anew, and the tile-map drawer's and the child manager's work markers cleared.
  virtual bool ChildWorkState(int32_t /*childId*/, uint8_t& /*state*/) { return false; }
  virtual void SetChildWorkState(int32_t /*childId*/, uint8_t /*state*/) {}
  virtual void ShowWorkPicture(int32_t /*childId*/, int32_t /*kind*/) {}
  virtual void StartOwnChildWork() {}
  virtual void FreeChildWorkSlot(int32_t /*childId*/) {}
  virtual void PlaceChild(int32_t /*childId*/) {}
  virtual void ClearChildWorkMarkers() {}
  // The child directory: a child's state and value pair, and the directory loaded from 35-byte records;
  // the child actors loaded from 39-byte records.
  virtual void SetKidState(int32_t /*childId*/, uint8_t /*state*/) {}
  virtual void SetChildValue(int32_t /*childId*/, int32_t /*first*/, int32_t /*second*/) {}
  virtual void LoadKids(const std::string& /*records*/) {}
  virtual void LoadChildren(const std::string& /*records*/) {}
  // The child manager's keep-resources and pick-up-in-battle flags, and the own child's record state.
  virtual void SetKeepResources(bool /*on*/) {}
  virtual void SetPickUpInBattle(bool /*on*/) {}
  virtual void SetOwnChildRecordState(uint8_t /*state*/) {}
  // The following child of a person boards or leaves a ship with it (SetChildAboard).
  virtual void SetChildAboard(int32_t /*childId*/, bool /*aboard*/) {}
  // --- end child messages
  // --- Jobs: the pet window (Tfy_PetForm), while it exists, refreshes its item page from bag 3.
  virtual void RefreshPetItems() {}
};
extern TCompanionServices* CompanionServices;

// Event battles, rankings and team battles: the famous-sect battle (Tzeb_FamousFight), the
// war-kind-19 panel (Tzeb_Warkind_19_Form), the large map (Tzeb_ShowMap) and the cross-server windows
// (TZeb_WCGForm, TZeb_WCGSelParty, TZeb_WCGHistoryForm, Tzeb_Pop_5).
class TEventBattleServices {
 public:
  virtual ~TEventBattleServices() = default;
  virtual int32_t FamousFightMode() { return 0; }
  // Mode button 1..3 of the famous-sect battle, null when absent.
  virtual Tqo_GrBasic* FamousFightButton(int32_t /*mode*/) { return nullptr; }
  virtual bool WarKind19Visible() { return false; }
  virtual void SetWarKind19TalkTarget(int32_t /*personId*/) {}
  virtual void ClearWarKind19OwnSelection() {}
  virtual Tqo_GrBasic* LargeMapForm() { return nullptr; }
  virtual Tqo_GrBasic* CampSelectionWindow() { return nullptr; }
  // One of the camp selection window's three controls.
  virtual bool IsCampSelectionControl(const TObject* /*object*/) { return false; }
  // Any of the lobby, camp selection and history windows exists.
  virtual bool CrossServerWindowsExist() { return false; }
  // Opens the lobby window (NPC 41246) or the choice pop-up (NPC 41247), creating it on first use.
  virtual void OpenLobbyWindow(int32_t /*npcNumber*/) {}
  // The team-battle interface: 0 the normal one (the participant table cleared), 1 the team-battle panel,
  // 2 the panel with the reduced interface; the choice pop-up and the treasure-box window closed.
  virtual void SetTeamBattleLayout(int32_t /*layout*/) {}
  virtual void CloseTeamBattlePopup() {}
  virtual void CloseTreasureBox() {}
  // --- The top-ten board window (TDox_TenBoard): whether one is open; a new one made for the board kind
  // and registered, given its ten names and values, and shown (TDox_TenBoard.ShowBoard).
  virtual bool TenBoardOpen() { return false; }
  virtual void ShowTenBoard(int32_t /*kind*/, const std::vector<std::string>& /*names*/,
                            const std::vector<int64_t>& /*values*/) {}
};
extern TEventBattleServices* EventBattleServices;

// The wedding windows that the marriage messages open.
enum class TWeddingWindow { Booking, Gifts, InvitationCards, CardReading, Proposal };

// Family, friends, mail and GM tools: the game master's command window (TVO_GMForm).
class TGmToolServices {
 public:
  virtual ~TGmToolServices() = default;
  // The own child's window (TDox_ChildMenu): made with kind 9, registered and opened on its information
  // page when it does not exist; nothing when it does.
  virtual void OpenOwnChildInfo() {}
  virtual bool GmWindowExists() { return false; }
  // The window's selected target id; 0 while none is selected.
  virtual int32_t GmTargetId() { return 0; }
  // The text typed in the window (message 115 carries it when it is not empty).
  virtual std::string GmWindowText() { return {}; }
  // Creates and registers the window on first use, then opens it (TVO_GMForm.Open).
  virtual void OpenGmWindow() {}
  // The write-mail window (TLir_EditMailForm), made and registered on first use: recipient and title
  // emptied, the title re-laid out, the recipient focused (which shows the window).
  virtual void OpenWriteMailWindow() {}
  // The chat colour window (TDox_SetNoteColor): created, registered and shown modal.
  virtual void OpenChatColourWindow() {}
  // --- mail: the mail list window (TLir_ListMailForm), made and registered on first use, shows the lines
  // and is focused; the read-mail window (TLir_ReadMailForm): its title label shows a letter's title
  // while the window exists, and ShowLetter makes and registers it on first use, sets its text box and
  // focuses it.
  virtual void ShowMailList(const std::vector<std::string>& /*lines*/) {}
  virtual void SetReadMailTitle(const std::string& /*title*/) {}
  virtual void ShowLetter(const std::string& /*text*/) {}
  // The write-mail window opened for the whole sect (Tqo_StageCtrl.OpenSectMailEditor's OK).
  virtual void OpenSectMailWindow() {}
  // --- end mail
  // --- The refuse list of the utility replies: the name-list window (TDox_StopListen), whether it
  // exists, made, registered and opened on a list with the text (OpenList), and UpdateList.
  virtual bool NameListWindowExists() { return false; }
  virtual void OpenNameList(int32_t /*list*/, const std::string& /*text*/) {}
  virtual void UpdateNameList(const std::string& /*text*/) {}
  // --- Player record view, battle counts and lock list: the text window (TVO_ShowAtrForm) and the
  // lock-list window (TVO_LockForm), each made and registered on first use, take their lines and line
  // count and are shown (ShowList); the game master window queued for hiding; its monitoring interval
  // (minutes).
  virtual void ShowAttributeLines(const std::vector<std::string>& /*lines*/, int32_t /*lineCount*/) {}
  virtual void ShowLockLines(const std::vector<std::string>& /*lines*/, int32_t /*lineCount*/) {}
  virtual void QueueHideGmWindow() {}
  virtual int32_t GmMonitorIntervalMinutes() { return 0; }
  // The main window's monitoring flag, which the game master window sets while a player is watched.
  virtual bool GmMonitoringOn() { return false; }
  // --- Marriage: the wedding windows, each a single window: whether it exists, and made, registered and
  // opened: the booking window (TDox_BookWedding.Open, mode 1 or 2), the gift window (TDox_WedGift, mode
  // 1 without text or 2 with it), the invitation cards (TDox_RcvInvit.Fill; AddCards on the existing
  // one), the card reading window (TDox_ReadInvit) and the proposal window (TDox_AskMarry: its proposer
  // id, then ShowQuestion).
  virtual bool WeddingWindowExists(TWeddingWindow /*window*/) { return false; }
  virtual void OpenWeddingBooking(int32_t /*mode*/, const std::string& /*text*/) {}
  virtual void OpenWeddingGifts(int32_t /*mode*/, const std::string& /*text*/) {}
  virtual void FillInvitationCards(const std::string& /*text*/) {}
  virtual void AddInvitationCards(const std::string& /*text*/) {}
  virtual void OpenInvitationCard(const std::string& /*text*/) {}
  virtual void AskMarriage(int32_t /*proposerId*/, const std::string& /*question*/) {}
  // The write-mail window opened for every member of the own organisation.
  virtual void OpenOrgMailWindow() {}
  // The lock-list window, made and registered on first use, takes its lines and line count without
  // being shown.
  virtual void SetLockLines(const std::vector<std::string>& /*lines*/, int32_t /*lineCount*/) {}
};
extern TGmToolServices* GmToolServices;

// Automation panel (TForm3): its hot keys, offered every key first, and its panel.
class TAutomationServices {
 public:
  virtual ~TAutomationServices() = default;
  // True when the panel consumed the key.
  virtual bool HandleHotKey(uint16_t /*key*/, TShiftState /*shift*/) { return false; }
  virtual void TogglePanel(int32_t /*show*/) {}
  // --- service results: the composing page, the chosen composition recipe (0 while none is set), its
  // check box chk1 ("开始自动合成") unchecked, and the success and failure counters with their labels
  // lbl10 and lbl11.
  virtual int32_t ComposeRecipe() { return 0; }
  virtual void UncheckAutoCompose() {}
  virtual int32_t ComposeSuccesses() { return 0; }
  virtual void SetComposeSuccesses(int32_t /*count*/, const std::string& /*label*/) {}
  virtual int32_t ComposeFailures() { return 0; }
  virtual void SetComposeFailures(int32_t /*count*/, const std::string& /*label*/) {}
  // --- end service results
};
extern TAutomationServices* AutomationServices;
// Non-zero while the server enables the automation panel; written only by the own character record when
// it reads message 30, read by the panel. 0 at start.
extern int32_t PanelEnabled;

// Board, table and wager games: the game-table window (TDox_Casino) and its lobby menu
// (TDox_CasinoMenu).
class TTableGameServices {
 public:
  virtual ~TTableGameServices() = default;
  virtual bool IsGameTableWindow(const TObject* /*object*/) { return false; }
  virtual void CloseSharkRace() {}
  // The game-table lobby window (TDox_Casino) exists; the shark-race lobby window (TMox_SharkRaceMenu) or
  // its small menu is shown. The chat log's spar invitation does nothing while either holds.
  virtual bool GameTableLobbyExists() { return false; }
  virtual bool SharkRaceMenuShown() { return false; }
};
extern TTableGameServices* TableGameServices;

// Skill mini-games and amusements: the treasure-chest picture window (TZeb_ShowBmp), made on first use
// and opened in a mode (-1: only made).
class TAmusementServices {
 public:
  virtual ~TAmusementServices() = default;
  virtual void OpenTreasureChest(int32_t /*mode*/) {}
  // --- Slot machine, quiz and lantern riddle of the utility and service replies.
  // TDox_Laba.ShowResult when the slot machine window exists.
  virtual void ShowSlotMachineResult(uint16_t /*value*/) {}
  // The quiz window (TDox_StitchQA): whether it exists, made, registered and started in a mode with the
  // text, and closed when open.
  virtual bool QuizExists() { return false; }
  virtual void StartQuiz(int32_t /*mode*/, const std::string& /*text*/) {}
  virtual void CloseQuiz() {}
  // The lantern-riddle handler (TDox_GuessLightHandler): whether it exists, made, its lanterns freed and
  // itself freed (FreeAll), and its operations; its current lantern number.
  virtual bool LanternRiddleExists() { return false; }
  virtual void MakeLanternRiddle() {}
  virtual void FreeLanternRiddle() {}
  virtual void PlaceLanterns(const std::string& /*text*/) {}
  virtual void RemoveLantern(int32_t /*number*/) {}
  virtual void SetLanternValue(int32_t /*number*/, int32_t /*value*/) {}
  virtual void ShowLanternAnswers(const std::string& /*text*/) {}
  virtual int32_t CurrentLantern() { return 0; }
};
extern TAmusementServices* AmusementServices;
