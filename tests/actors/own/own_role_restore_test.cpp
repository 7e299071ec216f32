// Tests of the automatic restoring from the short-cut pages (essence and spirit), the short-cut entries it
// takes, and the automatic training pill's walk over the pages.
#include <string>
#include <vector>

#include "actors/own/own_role_fixture.h"
#include "common/format.h"
#include "support/hex_bytes.h"

namespace own_role_test {
namespace {

constexpr uint16_t kEssencePill = 28010;  // effect 22 worth +100 in its first pair
constexpr uint16_t kEssenceTea = 28011;   // effect 22 worth +50 in its second pair
constexpr uint16_t kSpiritTea = 28012;    // effect 26 worth +30 in its third pair only
constexpr uint16_t kTrainingPill = 28203;

// The saved pages with the bar on page 50, and the ticker.
class RestorePanel : public SavedPagesPanel {
 public:
  explicit RestorePanel(Tqo_Role& role) : SavedPagesPanel(role) { page = 50; }
  void PostTickerNotice(const std::string& text, int32_t) override { notices.push_back(text); }
  std::vector<std::string> notices;
};

RestorePanel* restorePanel = nullptr;

// What one use-item message names: item, grade (slot byte) and count.
struct TUse {
  uint16_t item;
  uint8_t grade;
  uint8_t count;
  bool operator==(const TUse&) const = default;
};

class RestoreTest : public OwnRoleTest {
 protected:
  RestoreTest() : panel(role) {
    items.Add({.id = kEssencePill, .kind = 20, .effects = {{{22, 100}, {0, 0}, {0, 0}}}});
    items.Add({.id = kEssenceTea, .kind = 20, .effects = {{{5, 7}, {22, 50}, {26, 40}}}});
    items.Add({.id = kSpiritTea, .kind = 20, .effects = {{{5, 7}, {1, 2}, {26, 30}}}});
    items.Add({.id = kTrainingPill, .kind = 20});
    restorePanel = &panel;
    SavedShortcutPagesHook = [] { return &restorePanel->pages; };
    HudServices = &panel;
    ShellServices = &panel;
    role.MaxEnergy = 1000;
    role.Energy = 900;
  }
  ~RestoreTest() override { restorePanel = nullptr; }

  void Save(int32_t page, int32_t entry, uint16_t item, uint8_t grade, uint8_t count) {
    panel.pages[static_cast<size_t>(page - 1)][static_cast<size_t>(entry)] =
        QuickBarEntry{item, 9, grade, count, 0, 0, static_cast<uint8_t>(page)};
  }
  std::vector<TUse> Uses() {
    std::vector<TUse> uses;
    for (const std::string& m : sent.Sent()) {
      if (m.size() < 16 || static_cast<uint8_t>(m[0]) != 11) continue;
      const auto b = [&m](size_t i) { return static_cast<uint8_t>(m[i]); };
      uses.push_back({static_cast<uint16_t>(b(1) | b(2) << 8), b(5), b(6)});
    }
    return uses;
  }
  uint16_t SavedItem(int32_t page, int32_t entry) const {
    return panel.pages[static_cast<size_t>(page - 1)][static_cast<size_t>(entry)].item;
  }

  RestorePanel panel;
  QueuedMessages sent;
};

TEST_F(RestoreTest, EssenceTakesEntriesUntilTheMaximumAndSendsTheirCounts) {
  // 900 of 1000: the first entry fits (1000 is not below 100 + 900) and goes with its count byte 3; the
  // second would pass the maximum and ends the walk.
  Save(1, 0, kEssencePill, 2, 3);
  Save(1, 4, kEssencePill, 2, 1);
  EXPECT_TRUE(role.AutoRestoreEnergy());
  EXPECT_EQ(Uses(), std::vector<TUse>({{kEssencePill, 2, 3}}));
  EXPECT_EQ(SavedItem(1, 0), 0);
  EXPECT_EQ(SavedItem(1, 4), kEssencePill);
  EXPECT_EQ(role.AutoUseRound, 1);
  EXPECT_EQ(panel.page, 1) << "the bar shows the page of the entry taken";
}

TEST_F(RestoreTest, AFirstEntryOverTheMaximumIsStillUsedOnce) {
  role.Energy = 990;
  Save(2, 1, kEssencePill, 4, 5);
  EXPECT_TRUE(role.AutoRestoreEnergy());
  EXPECT_EQ(Uses(), std::vector<TUse>({{kEssencePill, 4, 1}}));
  EXPECT_EQ(SavedItem(2, 1), 0);
}

TEST_F(RestoreTest, EntriesOfOneItemAndSlotByteMergeAndPendingUsesLimitTheRound) {
  role.Energy = 0;
  Save(1, 0, kEssencePill, 2, 3);
  Save(1, 1, kEssencePill, 2, 3);
  Save(1, 2, kEssenceTea, 1, 1);   // the second pair restores essence
  Save(1, 3, kEssencePill, 6, 2);  // another slot byte: its own message
  EXPECT_TRUE(role.AutoRestoreEnergy());
  // Merging adds one to the first entry's count, not the second entry's count byte.
  EXPECT_EQ(Uses(), std::vector<TUse>({{kEssencePill, 2, 4}, {kEssenceTea, 1, 1}, {kEssencePill, 6, 2}}));

  Save(1, 0, kEssencePill, 2, 1);
  Save(1, 1, kEssencePill, 2, 1);
  role.PendingItemUses = 12;  // 12 + 2 taken exceeds 13: the third entry stops the walk
  Save(1, 2, kEssencePill, 2, 1);
  EXPECT_TRUE(role.AutoRestoreEnergy());
  EXPECT_EQ(Uses(), std::vector<TUse>({{kEssencePill, 2, 2}}));
  EXPECT_EQ(SavedItem(1, 2), kEssencePill);

  role.PendingItemUses = 15;
  EXPECT_FALSE(role.AutoRestoreEnergy());
  EXPECT_TRUE(Uses().empty());
}

TEST_F(RestoreTest, SpiritReadsAllThreeEffectsAndIgnoresPendingUses) {
  role.MaxSpirit = 100;
  role.Spirit = 10;
  role.PendingItemUses = 20;
  Save(3, 0, kEssencePill, 1, 1);  // essence only: skipped
  Save(3, 1, kSpiritTea, 1, 1);    // third pair +30
  Save(3, 2, kEssenceTea, 1, 1);   // third pair +40: 10 + 70 still fits
  Save(3, 3, kSpiritTea, 1, 1);    // 10 + 100 passes 100: the walk ends
  EXPECT_TRUE(role.AutoRestoreSpirit());
  EXPECT_EQ(Uses(), std::vector<TUse>({{kSpiritTea, 1, 1}, {kEssenceTea, 1, 1}}));
  EXPECT_EQ(role.AutoUseRound, 0);
  EXPECT_EQ(SavedItem(3, 0), kEssencePill);
}

TEST_F(RestoreTest, ConsumingAnEntryOffTheShownPageReleasesItsBagSlotMark) {
  Fill(3, {{kEssencePill, kSlotLinked}});
  role.BagAt(3)[0].valueWord = 9;
  role.BagAt(3)[0].uses = 2;
  Save(4, 7, kEssencePill, 2, 1);
  role.ConsumeShortcutEntry(4, 7);
  EXPECT_EQ(+role.BagAt(3)[0].state, kSlotNormal);
  EXPECT_EQ(role.PageAfterRound, 4);
  const QuickBarEntry& saved = panel.pages[3][7];
  EXPECT_EQ(saved.item + saved.valueWord + saved.uses + saved.present + saved.page, 0);
  role.ConsumeShortcutEntry(51, 0);  // outside the pages: nothing
  role.ClearQuickBarEntry(8);
}

TEST_F(RestoreTest, TheTrainingPillIsFoundOnALaterPageWhateverItsEntry) {
  // Moving the page after every miss would test page 2 only at entry 1 and page 3 at entry 2; all eight
  // entries of each page are looked at before the bar moves on.
  CreateOwnRole(1);
  qo_Role->AutoTrainingPill = true;
  restorePanel = nullptr;
  RestorePanel shown(*qo_Role);
  restorePanel = &shown;
  HudServices = &shown;
  ShellServices = &shown;
  shown.page = 1;
  shown.pages[2][0] = QuickBarEntry{kTrainingPill, 3, 1, 1, 0, 0, 3};
  qo_Role->AutoUseTrainingPill();
  EXPECT_EQ(shown.page, 3);
  EXPECT_EQ(Uses(), std::vector<TUse>({{kTrainingPill, 1, 1}}));
  EXPECT_TRUE(qo_Role->AutoTrainingPill);
  EXPECT_TRUE(qo_Role->EffectTimers[1].Running());

  // No pill left on any page: automatic use ends with its notice.
  qo_Role->AutoUseTrainingPill();
  EXPECT_FALSE(qo_Role->AutoTrainingPill);
  EXPECT_TRUE(Uses().empty());
  EXPECT_EQ(shown.notices.back(), GB("停止,自动使用「练功丹」"));
  FreeOwnRole();
}

}  // namespace
}  // namespace own_role_test
