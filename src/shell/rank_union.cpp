// Tqo_RankUnion: the ranking leader's record, its union name and the statue that marks it.
#include "shell/rank_union.h"

#include <memory>

#include "actors/directories/org_manager.h"
#include "actors/npcs/npc_manager.h"
#include "common/message_fields.h"
#include "common/text_utils.h"

// Load parses the server's message into the one ranking record and then refreshes the statue,
// while SetStatue supplies the position without which no refresh reaches the scene.
// CreateRankUnion and FreeRankUnion manage the object that qo_RankUnion points to.
Tqo_RankUnion* qo_RankUnion = nullptr;

namespace {

std::unique_ptr<Tqo_RankUnion> rankUnionOwner;

}  // namespace

void Tqo_RankUnion::Load(std::string_view body) {
  TNetCommon_Read reader;
  reader.SetText(std::string(body), 1);
  UnionId = reader.ReadInteger();
  if (UnionId <= 0) {
    LeaderId = 0;
    StatueKind = 0;
    Name.clear();
    UnionName.clear();
  } else {
    LeaderId = reader.ReadInteger();
    StatueKind = reader.ReadByte();
    Name = CutToWholeCharacters(reader.ReadString16(), kNameBytes);
    UnionName.clear();
    // The directory takes a 16-bit id: 65537 would be cut to 1 and name another guild, so larger
    // ids leave the union name empty.
    if (LeaderId != 0 && qo_OrgManager != nullptr && UnionId <= 0xFFFF) {
      const Tqo_Organization* guild = qo_OrgManager->FindOrganization(static_cast<uint16_t>(UnionId));
      if (guild != nullptr) UnionName = guild->GetName();
    }
  }
  RefreshStatue();
}

void Tqo_RankUnion::SetStatue(int32_t x, int32_t y, int32_t figure) {
  statueKnown_ = true;
  statueX_ = x;
  statueY_ = y;
  // Only notes what already stands there, so that the next refresh sends a figure just when it
  // differs.
  PlacedObject = static_cast<uint16_t>(figure == kStatueKind1 || figure == kStatueKind2 ? figure : 0);
}

void Tqo_RankUnion::RefreshStatue() {
  const uint16_t object = StatueKind == 2 ? kStatueKind2 : StatueKind == 1 ? kStatueKind1 : 0;
  if (statueKnown_ && object != PlacedObject && NpcSceneLink.setElementFigure)
    NpcSceneLink.setElementFigure(object, statueX_, statueY_);
  PlacedObject = object;
}

void CreateRankUnion() {
  rankUnionOwner = std::make_unique<Tqo_RankUnion>();
  qo_RankUnion = rankUnionOwner.get();
}

void FreeRankUnion() {
  // Cleared first, so the pointer does not outlive the record.
  qo_RankUnion = nullptr;
  rankUnionOwner.reset();
}
