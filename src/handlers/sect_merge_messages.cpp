// Message 188's sect merges, wish lights and jewel box (67..77, 79..81). A merge invitation is asked
// while the sect-merge switch is on; the merged school leaves the directory and the own record takes
// the new school's id and name. The wish lights are the slots of features/growth/wish_lights.h, made on
// the first wish that arrives; the wish editor and the jewel box are windows of the growth feature.
#include <string>

#include "actors/directories/faction_manager.h"
#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/text_utils.h"
#include "features/growth/wish_lights.h"
#include "features/lists/other_choice_answers.h"
#include "handlers/body_reader.h"
#include "handlers/second_level_rows.h"
#include "hud/standard_dialogs.h"
#include "items/item_table.h"
#include "media/item_table_view.h"
#include "services/amusement_services.h"
#include "services/growth_services.h"
#include "services/ticker.h"
#include "shell/game_set.h"

namespace {

// The message box shows at most 28 bytes of the agreement, cut between characters.
constexpr size_t kMergeAgreementBytes = 28;

// The optional flag is written on every path, also when there is no faction directory, so a caller
// can tell an unknown school from one whose name is empty. Callers that pass no flag put an empty
// name into their text for an unknown school.
std::string MergeSchoolName(uint16_t schoolId, bool* known = nullptr) {
  const Tqo_Faction* school =
      qo_FactionManager != nullptr ? qo_FactionManager->FindFaction(schoolId) : nullptr;
  if (known != nullptr) *known = school != nullptr;
  return school != nullptr ? school->GetName() : std::string();
}

// The own person is looked up afresh at each call by the role's id. The result is null while the
// role or the player directory does not exist, so each caller tests it.
Tqo_Player* MergeOwnRecord() {
  if (qo_Role == nullptr || qo_PlayerManager == nullptr) return nullptr;
  return qo_PlayerManager->FindPlayer(static_cast<int32_t>(qo_Role->OwnId));
}

void MergeMessageBox(const std::string& text) {
  if (qo_MessageForm != nullptr) qo_MessageForm->ShowText(text);
}

// The question needs the switch on, an inviter whose name is known and an existing dialog. When
// one of these fails the invitation is dropped and no answer goes out from here.
void HandleSectMergeInvite(TBodyReader& reader) {
  const int32_t inviterId = reader.Named("inviter").Long();
  if (qo_GameSet == nullptr || qo_GameSet->SectMergeSwitch == 0) return;
  bool known = false;
  const std::string name = PlayerNameOf(inviterId, &known);
  if (!known || qo_OKCancelForm == nullptr) return;
  // The callback captures nothing and ignores its tag, so it does not depend on this call's locals
  // when the player answers later. Both yes and no reach SectMergeAnswer.
  qo_OKCancelForm->AskWithTag(0, name + GB("邀你合并门派"), [](bool ok, int32_t) { SectMergeAnswer(ok); });
}

void HandleSectMergeAgreed(TBodyReader& reader) {
  bool known = false;
  const std::string name = MergeSchoolName(reader.Named("school").Word(), &known);
  // The four characters of the suffix take 8 bytes in GB, so a school name of up to 20 bytes is
  // shown with the whole text. A longer name pushes the end of the suffix past the 28 bytes.
  if (known) MergeMessageBox(CutToWholeCharacters(name + GB("同意并派"), kMergeAgreementBytes));
}

void HandleSectMerged(TBodyReader& reader) {
  const uint16_t newId = reader.Named("new school").Word();
  const uint16_t oldId = reader.Named("old school").Word();
  // Ends the pending state that HandleSectMergeVote set, whichever of the two schools the own
  // character belongs to.
  if (qo_Role != nullptr) qo_Role->SectMergePending = 0;
  if (Tqo_Player* own = MergeOwnRecord()) {
    // Only a member of the merged school changes id. The name is set after this step because it is
    // looked up by the id the record now holds; members of other schools just have theirs
    // refreshed.
    if (own->FactionId == oldId) own->FactionId = newId;
    own->SetFactionName(MergeSchoolName(own->FactionId));
  }
  if (qo_FactionManager != nullptr) qo_FactionManager->RemoveSchool(oldId);
}

void HandleSectMergeStoreFull(TBodyReader& /*reader*/) {
  PostTicker(GB("门派仓库的东西太多,无法被并"));
}

void HandleSectMergeVote(TBodyReader& reader) {
  const uint16_t absorbingId = reader.Named("absorbing school").Word();
  // The pending mark is set before the school is looked up, so it holds even when the absorbing
  // school is unknown and no box appears.
  if (qo_Role != nullptr) qo_Role->SectMergePending = 1;
  bool known = false;
  const std::string absorbing = MergeSchoolName(absorbingId, &known);
  if (!known) return;
  const Tqo_Player* own = MergeOwnRecord();
  // The own school's name comes from the own person's record, not from the directory. Without that
  // record it is empty and the text begins with the verb.
  const std::string ownSchool = own != nullptr ? own->GetFactionName() : std::string();
  MergeMessageBox(ownSchool + GB("将并入") + absorbing + GB(" 请去投票吧"));
}

void HandleSectMergeAccepted(TBodyReader& reader) {
  PostTicker(GB("门主同意将") + MergeSchoolName(reader.Named("school").Word()) + GB("并入"));
}

// One wish: the wisher's name (or "not online"), the text, the lantern wished; the own wish marks the
// handler. A lantern outside 1..36 raises ERangeError.
void StoreWish(int32_t playerId, uint8_t slot, const std::string& wish) {
  Tmav_WhishLightHandler& handler = WishLightHandler();
  // The slot is fetched before anything is written, so a lantern out of range leaves the stored
  // wishes as they were.
  Tmav_WishLight& entry = handler.Slot(slot);
  bool known = false;
  const std::string name = PlayerNameOf(playerId, &known);
  entry.WisherName = known ? name : GB("不在线上");
  entry.WishText = wish;
  entry.Wished = 1;
  // The mark is only ever set here; another person's wish does not clear it.
  if (qo_Role != nullptr && static_cast<uint32_t>(playerId) == qo_Role->OwnId) handler.OwnWish = true;
}

// The wish has no length of its own: it is whatever follows the wisher (4) and the slot (1). The
// row's least length of 6 therefore admits an empty wish.
void HandleWishLightSet(TBodyReader& reader) {
  const int32_t playerId = reader.Named("wisher").Long();
  const uint8_t slot = reader.Named("slot").Byte();
  StoreWish(playerId, slot, std::string(reader.RestView()));
}

// Several wishes share one body, so here each text must carry its own end, unlike the single wish
// of 74, which takes the rest. Wishes stored before a bad record stay stored.
void HandleWishLightList(TBodyReader& reader) {
  ReadRecordsUntilEmpty(reader, [](TBodyReader& r) {
    const int32_t playerId = r.Named("wisher").Long();
    const uint8_t slot = r.Named("slot").Byte();
    const std::string wish = r.Named("wish").ShortText();
    StoreWish(playerId, slot, wish);
  });
}

void HandleWishLightEdit(TBodyReader& reader) {
  // The slot is stored before the editor is asked for, so it is in place when the window opens.
  WishLightHandler().EditSlot = reader.Named("edit slot").Byte();
  if (GrowthServices != nullptr) GrowthServices->ShowWishEditor();
}

// Mode 1 only makes sure the wish lights exist and keeps the wishes they hold. Mode 2 frees the
// lantern riddle and leaves the wish lights alone. Every other value, 0 included, starts the wish
// lights anew.
void HandleLanternMode(TBodyReader& reader) {
  switch (reader.Named("mode").Byte()) {
    case 1:
      WishLightHandler();
      break;
    case 2:
      if (AmusementServices != nullptr && AmusementServices->LanternRiddleExists())
        AmusementServices->FreeLanternRiddle();
      break;
    default:
      // Freeing first is what drops the old wishes; the call after it then makes an empty set.
      FreeWishLightHandler();
      WishLightHandler();
      break;
  }
}

void HandleJewelBoxOpen(TBodyReader& reader) {
  // An open while the box already exists is ignored together with its payload, so the box on
  // screen is not replaced.
  if (GrowthServices == nullptr || GrowthServices->JewelBoxExists()) return;
  GrowthServices->OpenJewelBox(std::string(reader.RestView()));
}

// 80 and 81: the gems placed or taken are told, then the jewel box closes.
void JewelBoxDone(TBodyReader& reader, const std::string& verb) {
  const uint16_t item = reader.Named("item").Word();
  const uint8_t count = reader.Named("count").Byte();
  // The message carries an item id, while the name is looked up by record index, hence the
  // conversion. The notice appears even when no box is open.
  PostTicker(verb + Format("%d", count) + GB("颗") + ItemNameOfRecord(ItemIndexOfId(item)));
  if (GrowthServices != nullptr && GrowthServices->JewelBoxExists()) GrowthServices->CloseJewelBox();
}

void HandleJewelBoxPut(TBodyReader& reader) {
  JewelBoxDone(reader, GB("已成功放置"));
}

void HandleJewelBoxTake(TBodyReader& reader) {
  JewelBoxDone(reader, GB("已成功提领"));
}

// The third column is the least body length and counts the sub-code byte: 70 needs 1 + 2 + 2 = 5,
// and 80 needs 1 + 2 + 1 = 4. Rows with 0 set no such minimum. Changing the fields a handler reads
// means changing its number here.
constexpr TSubCodeRow kSectMergeRows[] = {
    {67, "HandleSectMergeInvite", 5, AfterSubCode<HandleSectMergeInvite>},
    {68, "HandleSectMergeAgreed", 3, AfterSubCode<HandleSectMergeAgreed>},
    {70, "HandleSectMerged", 5, AfterSubCode<HandleSectMerged>},
    {71, "HandleSectMergeStoreFull", 0, AfterSubCode<HandleSectMergeStoreFull>},
    {72, "HandleSectMergeVote", 3, AfterSubCode<HandleSectMergeVote>},
    {73, "HandleSectMergeAccepted", 3, AfterSubCode<HandleSectMergeAccepted>},
    {74, "HandleWishLightSet", 6, AfterSubCode<HandleWishLightSet>},
    {75, "HandleWishLightList", 0, AfterSubCode<HandleWishLightList>},
    {76, "HandleWishLightEdit", 2, AfterSubCode<HandleWishLightEdit>},
    {77, "HandleLanternMode", 2, AfterSubCode<HandleLanternMode>},
    {79, "HandleJewelBoxOpen", 0, AfterSubCode<HandleJewelBoxOpen>},
    {80, "HandleJewelBoxPut", 4, AfterSubCode<HandleJewelBoxPut>},
    {81, "HandleJewelBoxTake", 4, AfterSubCode<HandleJewelBoxTake>},
};

}  // namespace

// The span points at a constant table with static storage, so it stays valid for the whole run.
std::span<const TSubCodeRow> SectMergeRows() {
  return kSectMergeRows;
}
