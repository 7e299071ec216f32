// The own leader's formation walk and the members' places around it: the formation tables by scene
// mode, member count and facing, the arrival offsets, and the team place messages.
#include <algorithm>
#include <vector>

#include "actors/followers/group.h"
#include "actors/persons/man.h"
#include "actors/view/map_ctrl.h"
#include "link/msg_sender.h"
#include "services/scene_services.h"

namespace {

// The members stand behind the leader: offsets of members 1..n by member count (1..6) and facing.
constexpr TFormationOffset kTileMapFormation[Tqo_Group::kMaxMembers][8][Tqo_Group::kMaxMembers] = {
    {
        // 1 member, facings 0..7
        {{0, 45}},
        {{34, 34}},
        {{45, 0}},
        {{34, -34}},
        {{0, -45}},
        {{-34, -34}},
        {{-45, 0}},
        {{-34, 34}},
    },
    {
        // 2 members, facings 0..7
        {{-22, 38}, {22, 38}},
        {{15, 35}, {42, 15}},
        {{37, 23}, {30, -18}},
        {{42, -15}, {15, -23}},
        {{22, -38}, {-22, -38}},
        {{-15, -35}, {-42, -15}},
        {{-30, -18}, {-38, 22}},
        {{-42, 15}, {-15, 35}},
    },
    {
        // 3 members, facings 0..7
        {{-38, 38}, {0, 38}, {38, 38}},
        {{7, 45}, {30, 30}, {45, 7}},
        {{44, 24}, {38, -3}, {33, -19}},
        {{45, -7}, {30, -30}, {7, -45}},
        {{38, -38}, {0, -38}, {-38, -38}},
        {{-7, -45}, {-30, -30}, {-45, -7}},
        {{-33, -19}, {-38, -3}, {-38, 24}},
        {{-45, 7}, {-30, 30}, {-7, 45}},
    },
    {
        // 4 members, facings 0..7
        {{-22, 38}, {22, 38}, {-22, 75}, {22, 75}},
        {{15, 35}, {42, 15}, {44, 60}, {70, 40}},
        {{38, 22}, {30, -18}, {73, 25}, {64, -16}},
        {{42, -15}, {15, -35}, {70, -40}, {44, -60}},
        {{-22, -38}, {22, -38}, {-22, -75}, {22, -75}},
        {{-42, -15}, {-15, -35}, {-70, -40}, {-44, -60}},
        {{-38, 22}, {-30, -18}, {-71, 25}, {-71, -15}},
        {{-42, 15}, {-15, 35}, {-70, 40}, {-44, 60}},
    },
    {
        // 5 members, facings 0..7
        {{-22, 38}, {22, 38}, {-38, 75}, {0, 75}, {38, 75}},
        {{15, 35}, {42, 15}, {36, 74}, {58, 56}, {75, 33}},
        {{38, 22}, {30, -18}, {75, 27}, {74, 0}, {68, -16}},
        {{42, -16}, {15, -35}, {75, -33}, {59, -55}, {36, -74}},
        {{22, -38}, {-22, -38}, {38, -75}, {0, -75}, {-38, -75}},
        {{-15, -35}, {-42, -15}, {-36, -74}, {-59, -55}, {-75, -33}},
        {{-30, -18}, {-38, 22}, {-67, -17}, {-74, 0}, {-75, 27}},
        {{-42, 15}, {-15, 35}, {-75, 33}, {-59, 55}, {-36, 74}},
    },
    {
        // 6 members, facings 0..7
        {{-38, 38}, {0, 38}, {38, 38}, {-38, 75}, {0, 75}, {38, 75}},
        {{7, 45}, {30, 30}, {45, 7}, {37, 75}, {60, 60}, {74, 38}},
        {{41, 25}, {38, -3}, {33, -19}, {76, 21}, {74, -6}, {74, -22}},
        {{45, -7}, {30, -30}, {7, -45}, {75, -38}, {60, -60}, {38, -75}},
        {{38, -38}, {0, -38}, {-38, -38}, {38, -75}, {0, -78}, {-38, -75}},
        {{-7, -45}, {-30, -30}, {-45, -7}, {-38, -75}, {-60, -60}, {-75, -38}},
        {{-33, -23}, {-38, -3}, {-41, 25}, {-74, -22}, {-74, -6}, {-76, 22}},
        {{-45, 7}, {-30, 30}, {-7, 45}, {-75, 38}, {-60, 60}, {-38, 75}},
    },
};

// Indexed like the tile map table, by count - 1, facing and member, and laid out wider: a single
// member stands 60 behind instead of 45, and the second rank about 100 instead of 75. A row fills
// in only as many entries as its member count.
constexpr TFormationOffset kSceneMapFormation[Tqo_Group::kMaxMembers][8][Tqo_Group::kMaxMembers] = {
    {
        // 1 member, facings 0..7
        {{0, 60}},
        {{45, 45}},
        {{60, 0}},
        {{45, -45}},
        {{0, -60}},
        {{-45, -45}},
        {{-60, 0}},
        {{-45, 45}},
    },
    {
        // 2 members, facings 0..7
        {{-30, 50}, {30, 50}},
        {{20, 46}, {56, 20}},
        {{50, 30}, {40, -24}},
        {{56, -20}, {20, -46}},
        {{30, -50}, {-30, -50}},
        {{-20, -46}, {-56, -20}},
        {{-40, -24}, {-50, 30}},
        {{-56, 20}, {-20, 46}},
    },
    {
        // 3 members, facings 0..7
        {{-50, 50}, {0, 50}, {50, 50}},
        {{10, 60}, {40, 40}, {60, 10}},
        {{55, 33}, {50, -4}, {44, -26}},
        {{60, -10}, {40, -40}, {10, -60}},
        {{50, -50}, {0, -50}, {-50, -50}},
        {{-10, -60}, {-40, -40}, {-60, -10}},
        {{-44, -26}, {-50, -4}, {-55, 33}},
        {{-60, 10}, {-40, 40}, {-10, 60}},
    },
    {
        // 4 members, facings 0..7
        {{-30, 50}, {30, 50}, {-30, 100}, {30, 100}},
        {{20, 46}, {56, 20}, {58, 80}, {94, 54}},
        {{50, 30}, {40, -24}, {95, 33}, {85, -21}},
        {{56, -20}, {20, -46}, {94, -54}, {58, -80}},
        {{-30, -50}, {30, -50}, {-30, -100}, {30, -100}},
        {{-56, -20}, {-20, -46}, {-94, -54}, {-58, -80}},
        {{-50, 30}, {-40, -24}, {-95, 33}, {-85, -21}},
        {{-56, 20}, {-20, 46}, {-94, 54}, {-58, 80}},
    },
    {
        // 5 members, facings 0..7
        {{-30, 50}, {30, 50}, {-50, 100}, {0, 100}, {50, 100}},
        {{20, 46}, {56, 20}, {48, 94}, {78, 74}, {98, 44}},
        {{50, 30}, {40, -24}, {100, 36}, {95, -1}, {89, -23}},
        {{56, -20}, {20, -46}, {98, -44}, {78, -74}, {48, -94}},
        {{30, -50}, {-30, -50}, {50, -100}, {0, -100}, {-50, -100}},
        {{-20, -46}, {-56, -20}, {-48, -94}, {-78, -74}, {-98, -44}},
        {{-40, -24}, {-50, 30}, {-89, -23}, {-95, -1}, {-100, 36}},
        {{-56, 20}, {-20, 46}, {-98, 44}, {-78, 74}, {-48, 94}},
    },
    {
        // 6 members, facings 0..7
        {{-50, 50}, {0, 50}, {50, 50}, {-50, 100}, {0, 100}, {50, 100}},
        {{10, 60}, {40, 40}, {60, 10}, {50, 100}, {80, 80}, {100, 50}},
        {{55, 33}, {50, -4}, {44, -26}, {105, 29}, {100, -8}, {94, -30}},
        {{60, -10}, {40, -40}, {10, -60}, {100, -50}, {80, -80}, {50, -100}},
        {{50, -50}, {0, -50}, {-50, -50}, {50, -100}, {0, -100}, {-50, -100}},
        {{-10, -60}, {-40, -40}, {-60, -10}, {-50, -100}, {-80, -80}, {-100, -50}},
        {{-44, -26}, {-50, -4}, {-55, 33}, {-94, -30}, {-100, -8}, {-105, 29}},
        {{-60, 10}, {-40, 40}, {-10, 60}, {-100, 50}, {-80, 80}, {-50, 100}},
    },
};

// Small steps around one point, independent of facing and member count, for gathering and arriving
// rather than walking in ranks.
constexpr TFormationOffset kArrivalOffsets[Tqo_Group::kMaxMembers] = {{8, 0},   {-8, 0}, {4, 6},
                                                                      {-4, -6}, {-4, 6}, {4, -6}};

// Free cells are searched this many rings around a taken formation place.
constexpr int32_t kFormationRings = 50;

// A formation coordinate on the wire: below 0 it is 0, and it never wraps past the 16-bit range.
uint16_t WireCoordinate(int32_t value) {
  // The clamp has to come before the cast: -5 becomes 0 instead of 65531, and 70000 becomes 65535
  // instead of 4464.
  return static_cast<uint16_t>(std::clamp(value, 0, 0xFFFF));
}

}  // namespace

// Looks up one member's offset; index counts from 0. On a tile map with three members, facing 2
// and index 1 the result is {38, -3}.
TFormationOffset Tqo_Group::FormationOffset(int32_t sceneMode, int32_t count, uint8_t facing, int32_t index) {
  // Keeps all three table indexes in range together with the % 8 below; a bad count or index
  // yields a default offset rather than a neighbouring row.
  if (count < 1 || count > kMaxMembers || index < 0 || index >= count) return {};
  // Every mode other than the tile map uses the scene table, so a new scene mode gets the wider
  // places without a change here.
  const auto& table = sceneMode == smTileMap ? kTileMapFormation : kSceneMapFormation;
  // A facing above 7 wraps round, so 10 is read as 2.
  return table[count - 1][facing % 8][index];
}

// An index outside the table gives a default offset.
TFormationOffset Tqo_Group::ArrivalOffset(int32_t index) {
  return index >= 0 && index < kMaxMembers ? kArrivalOffsets[index] : TFormationOffset{};
}

namespace {

// The leader walks to the point and `prepare` runs; each member's place is the leader's walk target
// plus its offset of the table of `tableMode` (below 0 it is 0), then `fit` moves it; message 46
// carries the places.
template <typename TPrepare, typename TFit>
void WalkInFormation(const Tqo_Group& team, int32_t x, int32_t y, int32_t tableMode, TPrepare prepare,
                     TFit fit) {
  // A team without a leader neither walks nor sends anything.
  Tqo_Man* leader = team.Leader();
  if (leader == nullptr) return;
  // Comes first because the places below are taken from the leader's TargetX, TargetY and Facing;
  // read before this call they would belong to the previous walk.
  leader->WalkTo(x, y);
  // Runs once, after the leader has its target and before the first member is fitted, so the whole
  // team is placed with one preparation.
  prepare();
  // A count above kMaxMembers would make FormationOffset refuse it and the loop run past the
  // places the tables provide. At 0 the loop is skipped and the message goes out with an empty
  // list.
  const int32_t count = std::clamp(team.MemberCount, 0, Tqo_Group::kMaxMembers);
  std::vector<Tqo_MsgSender::TPersonPlace> places;
  for (int32_t i = 0; i < count; ++i) {
    const TFormationOffset offset = Tqo_Group::FormationOffset(tableMode, count, leader->Facing, i);
    // The sum is made in 32 bits and then limited: a target of 20 with an offset of -38 gives 0.
    uint16_t px = WireCoordinate(leader->TargetX + offset.dx);
    uint16_t py = WireCoordinate(leader->TargetY + offset.dy);
    // Changes px and py in place, in member order, so it must stand before the push that stores
    // them.
    fit(px, py, *leader);
    places.push_back({static_cast<uint32_t>(team.MemberIds[static_cast<size_t>(i)]), px, py});
  }
  // Without a sender the leader still walks; just the members' places are not sent.
  if (qo_MsgSender != nullptr) qo_MsgSender->SendGroupWalk(places);
}

}  // namespace

// Uses the table of the current scene mode and moves each place to a free cell of the occupancy
// grid. Without a map control the places stay as the table gives them.
void Tqo_Group::WalkFormation(int32_t x, int32_t y) {
  WalkInFormation(
      *this, x, y, CurrentSceneMode(),
      [] {
        // TakeFreeCell is called afterwards for each member and works on this grid, so it is built
        // before the loop, and once rather than per member.
        if (qo_MapCtrl != nullptr) qo_MapCtrl->BuildOccupancyGrid();
      },
      [](uint16_t& px, uint16_t& py, const Tqo_Man&) {
        if (qo_MapCtrl != nullptr) qo_MapCtrl->TakeFreeCell(px, py, kFormationRings);
      });
}

// Takes the scene map table whatever the current mode is and needs no preparation step, as the
// fitting goes by the room grid instead of the occupancy grid.
void Tqo_Group::WalkFormationInHouse(int32_t x, int32_t y) {
  WalkInFormation(
      *this, x, y, smSceneMap, [] {},
      [](uint16_t& px, uint16_t& py, const Tqo_Man& leader) {
        // Whether the place could be fitted makes no difference: it is sent as it stands.
        if (qo_MapCtrl != nullptr) {
          // The leader's target is handed over as the point of reference, limited to the 16-bit
          // range in the same way as the member's place.
          qo_MapCtrl->FitToRoomGrid(px, py, WireCoordinate(leader.TargetX), WireCoordinate(leader.TargetY));
        }
      });
}

namespace {

// Pairs member i with arrival offset i. Around (100, 200) the first three members get (108, 200),
// (92, 200) and (104, 206).
std::vector<Tqo_MsgSender::TPersonPlace> ArrivalPlaces(const Tqo_Group& team, int32_t x, int32_t y) {
  std::vector<Tqo_MsgSender::TPersonPlace> places;
  // Holds the loop to the six arrival offsets; a negative count gives an empty list.
  const int32_t count = std::clamp(team.MemberCount, 0, Tqo_Group::kMaxMembers);
  for (int32_t i = 0; i < count; ++i) {
    const TFormationOffset offset = Tqo_Group::ArrivalOffset(i);
    places.push_back({static_cast<uint32_t>(team.MemberIds[static_cast<size_t>(i)]),
                      static_cast<uint16_t>(x + offset.dx), static_cast<uint16_t>(y + offset.dy)});
  }
  return places;
}

}  // namespace

// Sends the gathering point and facing together with the members' places around that point. It
// moves nobody here, unlike the formation walks.
void Tqo_Group::SendGather(int32_t x, int32_t y, uint8_t facing) {
  // With no members there is nobody to place, so no message is sent.
  if (MemberCount <= 0 || qo_MsgSender == nullptr) return;
  qo_MsgSender->SendGroupPlace(static_cast<uint16_t>(x), static_cast<uint16_t>(y), facing,
                               ArrivalPlaces(*this, x, y));
}

// The arrival point itself is not a separate part of the message: it goes in through the members'
// places, which are worked out around it.
void Tqo_Group::SendSceneChange(uint16_t sceneId, int32_t arrivalX, int32_t arrivalY, uint8_t facing,
                                bool rechange) {
  if (MemberCount <= 0 || qo_MsgSender == nullptr) return;
  const auto places = ArrivalPlaces(*this, arrivalX, arrivalY);
  // The flag picks the kind of message alone; scene, facing and places are the same for both.
  if (rechange) {
    qo_MsgSender->SendGroupSceneRechange(sceneId, facing, places);
  } else {
    qo_MsgSender->SendGroupSceneChange(sceneId, facing, places);
  }
}
