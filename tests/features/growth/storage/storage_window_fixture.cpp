// The storage window tests' world.
#include "storage_window_fixture.h"

#include <algorithm>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "features/growth/growth_live.h"
#include "features/growth/storage/apply_strong_box.h"
#include "features/growth/storage/save_stuff_forms.h"
#include "features/kit/high_level_skill.h"
#include "features/lists/store_lists.h"

// Starts a small world for storage tests, fills bag slots on request and undoes it all afterwards.
// The porter state, StoreSinglePiece and StoreLists are reset both before and after a test, so
// that nothing a test leaves there reaches the next one.
void StorageWindowTest::SetUp() {
  StartWorld(hud, 500, 1001);
  GrowthServices = &GrowthLive();
  items.Add({.id = kGem, .maxUses = 9, .name = "Gem"});
  items.Add({.id = kOre, .maxUses = 9, .name = "Ore"});
  items.Add({.id = 41000, .transferClass = 12, .name = "Seal"});
  items.Add({.id = 41001, .transferClass = 10, .name = "Bound"});
  items.Add({.id = 40943, .name = "Pack"});
  items.Add({.id = 42000, .name = "A" + GB("一二三四五六七八九十壹")});
  qo_Role->Money = 1000;
  StoreLists = {};
  Tmav_HighLevelSkill::ClearPorterState();
  Tmav_HighLevelSkill::StoveServant = 0;
  StoreSinglePiece() = 0;
}

void StorageWindowTest::Put(int32_t first, int32_t count, uint16_t item, uint16_t second, uint8_t grade,
                            uint8_t state) {
  for (int32_t slot = first; slot < first + count; ++slot)
    qo_Role->Bags[0][static_cast<size_t>(slot)] = BagSlot{item, second, grade, 1, state, 0};
  // The length never shrinks: slots 5 and 6 make it 7, and filling slots 0 to 2 later leaves it at
  // 7.
  qo_Role->BagLength[0] = std::max(qo_Role->BagLength[0], first + count);
}

void StorageWindowTest::TearDown() {
  // A pointer is null when the test left that window unopened, so TearDown works after any mix of
  // windows.
  if (mav_SaveStuffForm != nullptr) mav_SaveStuffForm->Close();
  if (zeb_SaveStuffForm != nullptr) zeb_SaveStuffForm->Close();
  if (mav_ApplyStrongBox != nullptr) mav_ApplyStrongBox->Close();
  PostWithdrawnNotice();
  manager.FlushQueues();
  Tmav_HighLevelSkill::ClearPorterState();
  StoreSinglePiece() = 0;
  StoreLists = {};
  WorldHandlerTest::TearDown();
}
