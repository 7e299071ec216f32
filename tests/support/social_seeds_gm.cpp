// Seeds of the server messages of the game-master windows: 156, 154/4, 140/5 and 172/1, each whole and
// cut short.
#include "support/gm_bodies.h"
#include "support/second_level_seeds.h"

// Builds four message bodies with the game-master body writers and gives each out twice under its
// message number, once whole and once shortened. Both seeds of a pair come from the same string,
// so they differ only in where the bytes end.
std::vector<ServerMessageSeed> GameMasterSeeds() {
  const std::string locks = GmLockListBody({{70001, 2, 30}, {70002, 12, 5}, {70003, 0, 1}});
  const std::string diceLocks = GmDiceLockListBody({"bot", "spam"}, {{70001, 2, 30}, {70002, 1, 5}});
  const std::string counts = GmBattleCountsBody({{12, 3}, {400, 1}, {7, 0}});
  const std::string record = GmPlayerRecordBody(77, "keeper");
  // The cuts drop 3, 4 and 1 bytes from the end; the player record instead keeps at most its first
  // 40.
  return {
      OneMessageSeed("gm_lock_list", 156, locks),
      OneMessageSeed("gm_lock_list_cut", 156, locks.substr(0, locks.size() - 3)),
      OneMessageSeed("gm_dice_lock_list", 154, diceLocks),
      OneMessageSeed("gm_dice_lock_list_cut", 154, diceLocks.substr(0, diceLocks.size() - 4)),
      OneMessageSeed("gm_battle_counts", 140, counts),
      OneMessageSeed("gm_battle_counts_cut", 140, counts.substr(0, counts.size() - 1)),
      OneMessageSeed("gm_player_record", 172, record),
      OneMessageSeed("gm_player_record_cut", 172, record.substr(0, 40)),
  };
}
