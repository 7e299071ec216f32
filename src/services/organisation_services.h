// Organisations' service (TOrganisationServices) with its window kinds, list lines and map points; filled
// by TOrganisationLive (features/organisations/organisation_live.h) with the world windows, whose members
// not built yet answer the defaults.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class Tqo_GrBasic;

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
  // The competition windows that exist of the faction history, faction competition, martial-arts
  // history and martial-arts competition windows (Tqo_FactionHistoryForm, Tqo_FactionRaceForm,
  // Tqo_WugonHistoryForm, Tqo_WugonRaceForm); a battle start queues them for hiding.
  virtual std::vector<Tqo_GrBasic*> CompetitionWindows() = 0;
  virtual Tqo_GrBasic* MapForm() = 0;
  virtual Tqo_GrBasic* SmallMapForm() = 0;
  // Clears the map window's state value (the map opened by Ctrl+M).
  virtual void ClearMapState() = 0;
  // The command window's builders at the mouse's map point (snowman, sand castle), with their notices.
  virtual void BuildSnowmanAtMouse() = 0;
  virtual void BuildSandCastleAtMouse() = 0;
  // --- The guild directory's commands.
  // The guild rank window (Tqo_OrgRankForm): made and registered on first use, laid out in mode 1
  // (name and title) or 2 (name and rank digit) and shown with the answer method.
  virtual void OpenOrgRankWindow(int32_t /*mode*/,
                                 std::function<void(bool, const std::string&)> /*answer*/) = 0;
  // The mercenary window (Tfy_MercenaryForm), made on first use, given one entry filled from the own
  // character's current mercenary (id, name, level, experience, qi, maximum qi, action mode); during a
  // battle its action-mode list opens in mode 0 when it exists, otherwise the window opens in mode 0.
  virtual void OpenOwnMercenaryWindow(bool /*inBattle*/) = 0;
  // --- The school windows that the school messages open and fill (TDox_FactionRule, TDox_MyFactionFeature,
  // TDox_MyFactionRecord, TDox_MyFactionForm, TDox_MyFactionMember).
  // The rules window made in the mode (1 leader, 2 member), registered and filled with the rules block.
  virtual void OpenSchoolRules(int32_t /*mode*/, const std::string& /*block*/) = 0;
  // The feature window and the journal window: made, registered and filled only when absent.
  virtual void OpenSchoolFeature(int32_t /*mode*/, const std::string& /*text*/) = 0;
  virtual void OpenSchoolJournal(const std::string& /*text*/) = 0;
  // The school window: shown, its 104-byte state block replaced, its merge state, its agreeing votes and
  // member count, and its closing (TDox_MyFactionForm.CloseForm).
  virtual bool SchoolWindowShowing() = 0;
  virtual void LoadSchoolWindowState(const std::string& /*block*/) = 0;
  virtual bool SchoolWindowInMerge() = 0;
  virtual int32_t SchoolWindowAgreeingVotes() = 0;
  virtual int32_t SchoolWindowMembers() = 0;
  virtual void CloseSchoolWindow() = 0;
  // The members window exists; made in the mode, registered and filled (TDox_MyFactionMember.LoadMembers).
  virtual bool SchoolMembersWindowPresent() = 0;
  virtual void OpenSchoolMembers(int32_t /*mode*/, const std::string& /*body*/) = 0;
  // The command window's remembered school-window mode.
  virtual int32_t CommandSchoolWindowMode() = 0;
  // --- end school windows
  // --- factions: the faction command window (TDox_MyFactionForm) made, registered and shown unless one
  // exists; filled by the factions area, called by the feature guide's opener (Tqo_CommandForm.
  // OpenFeatureAfterGuide, the faction command's choice 3).
  virtual void OpenFactionCommandWindow() = 0;
  // --- end factions
  // --- Castle bidding, fight days and rankings of the bidding and service replies.
  // The castle-name table (1..8) and the place and village names of the farm areas (from 0); empty for a
  // name the tables do not hold.
  virtual std::string CastleName(int32_t /*castle*/) = 0;
  virtual std::string PlaceName(int32_t /*index*/) = 0;
  virtual std::string VillageName(int32_t /*index*/) = 0;
  // The castle bid window (TDox_OrgCompetePrice): when absent created, registered and opened for the
  // castle with the text.
  virtual void OpenCastleBid(int32_t /*castle*/, const std::string& /*text*/) = 0;
  // The materials window (TDox_ItemForm): whether it exists, UpdateAmounts (up to four amounts), and made
  // with the layout, registered and opened (OpenWithAmounts).
  virtual bool MaterialsWindowExists() = 0;
  virtual void UpdateMaterialAmounts(const std::string& /*text*/) = 0;
  virtual void OpenMaterialsWindow(int32_t /*layout*/, const std::string& /*text*/) = 0;
  // Each made, registered and shown or filled with the text unless it exists: the NPC talk window of a
  // talk kind (TDox_NpcTalk.ShowTalk), the fight-day view (TDox_ViewOrgFightDay) and setting
  // (TDox_SetOrgFightDay) windows.
  virtual void OpenNpcTalk(int32_t /*talkKind*/, const std::string& /*text*/) = 0;
  virtual void OpenFightDayView(const std::string& /*text*/) = 0;
  virtual void OpenFightDaySetting(const std::string& /*text*/) = 0;
  // A new organisation ranking window (TDox_IntegrationRankOrg) filled with the text.
  virtual void OpenOrgRanking(const std::string& /*text*/) = 0;
  // --- The organisation windows that the server fills, each a single window made and registered on
  // first use: the join request (Tqo_AskJoinOrgForm.ShowRequest: requester name, "@#@", message), the
  // ranking (Tqo_ViewOrgRankForm.ShowRanking), the rules (Tqo_OrgRuleForm.ShowRules, the whole body)
  // and the members on line (Tqo_OrgManOnLine.ShowMembers). The answers go to the guild directory.
  virtual bool OrgWindowExists(TOrgWindow /*window*/) = 0;
  virtual void ShowOrgJoinRequest(const std::string& /*text*/) = 0;
  virtual void ShowOrgRanking(uint16_t /*first*/, int64_t /*money*/, uint16_t /*second*/,
                              const std::vector<TOrgListLine>& /*lines*/) = 0;
  virtual void ShowOrgRules(const std::string& /*body*/) = 0;
  virtual void ShowOrgOnlineMembers(const std::vector<TOrgListLine>& /*lines*/) = 0;
  // --- Map points: the world map window's list of at most ten points (TLir_MapForm) and the small map
  // window's layout of them (TMox_MapForm.PlacePoints, while it exists).
  virtual void SetWorldMapPoints(const std::vector<TWorldMapPoint>& /*points*/) = 0;
  virtual void PlaceSmallMapPoints() = 0;
  // --- Organisation diplomacy: a new news window (TDox_OrgsNews) made, registered and filled with the
  // text; the organisation's rank list (173/16 after its sub-code) in the member window.
  virtual void OpenOrgsNews(const std::string& /*text*/) = 0;
  virtual void HandleOrgDiplomacyNotice(const std::string& /*text*/) = 0;
  // --- jail, merges and battle time: the mercenary window (Tfy_MercenaryForm) and the appearance picker
  // (Tfy_FaceOffForm), each queued for hiding when it exists and is visible (a battle starts).
  virtual void HideMercenaryWindow() = 0;
  virtual void HideFaceOffWindow() = 0;
  // --- misc: the small area map (TMox_MapForm) as the world map's view choice uses it: made and
  // registered when it does not exist, whether it has a place for the map, shown centred on the own person.
  virtual void EnsureSmallMapForm() = 0;
  virtual bool SmallMapHasPlaceFor(int32_t /*map*/) = 0;
  virtual void ShowSmallMapCentredOnOwnPerson() = 0;
  // --- end misc
  // --- faction extras: the feature guide and the contest sign-up result (filled by TOrganisationLive,
  // organisation_live_faction_extras.cpp).
  // The command window's guided commands (1 take apprentices, 2 find a master, 3 the faction command
  // window): the feature guide shown, the feature opened after its last answer.
  virtual void OpenFeatureGuide(int32_t /*feature*/) = 0;
  // The feature chosen before the guide, opened when the guide ends (Tqo_CommandForm.OpenFeatureAfterGuide):
  // the faction command window (3) belongs to the factions area, the apprentice list (1) and the master
  // search (2) to the command window's master-and-apprentice commands; they fill it when built.
  virtual void OpenGuidedFeature(int32_t /*feature*/) = 0;
  // 169/1: the contest account and password shown in the sign-up result window (Tqo_JoinRaceForm).
  virtual void ShowContestSignUp(const std::string& /*account*/, const std::string& /*password*/) = 0;
  // --- end faction extras
  // --- mercenaries: the house purchase on a land plot (Tfy_MercenaryForm in mode 6): the styles of the
  // plot's group (index 1..384) from its first; nothing opens for an index of no group. Filled by the
  // mercenary window; the land-and-house handler's house-purchase choice calls it.
  virtual void OpenHousePurchase(int32_t /*plotIndex*/, uint16_t /*plotNumber*/) = 0;
  // --- end mercenaries
  // --- life skills: the NPC talk a server script opens: the talk window (TDox_NpcTalk) made with the
  // talk kind and registered when none exists, then ShowTalk with the talk value.
  virtual void ShowNpcTalk(int32_t /*talkKind*/, int32_t /*talkValue*/) = 0;
  // --- end life skills
  // --- contests: the personal contest's query window (Tqo_WugonRaceForm), made and registered on first use
  // and opened with the contest kind 1..3 (the contest menu's window choice). Filled by TOrganisationLive
  // (organisation_live_contests.cpp).
  virtual void OpenPersonalContestWindow(uint8_t /*kind*/) = 0;
  // --- end contests
};
extern TOrganisationServices* OrganisationServices;
