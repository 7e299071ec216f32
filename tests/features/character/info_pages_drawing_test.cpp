// The resistance and weapon point pages of the character window draw their texts at fixed screen
// positions, wherever the window itself stands.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "actors/own/own_role.h"
#include "features/character/info_form.h"
#include "items/attribute_weapons.h"
#include "support/display_bench.h"
#include "support/glyph_file_writer.h"
#include "support/test_dirs.h"

namespace {

class InfoPagesDrawing : public DisplayBench {
 protected:
  void SetUp() override {
    // Only '-' and '1' are inked: one pixel at their top left.
    GlyphFontWriter small(GlyphFontKind::Small), large(GlyphFontKind::Large);
    small.SetHalf('-', {"#"}).SetHalf('1', {"#"});
    WriteGlyphFiles(root_, 0, small, large);
    OpenDisplay(root_);
    CreateOwnRole(500);
    form_ = std::make_unique<Tqo_InfoForm>();
    form_->left = 150;
    form_->top = 30;
  }
  void TearDown() override {
    form_.reset();
    FreeOwnRole();
    CloseDisplay();
  }
  // Lit pixels in the rectangle of `width` x 16 at (x, y).
  int32_t LitIn(int32_t x, int32_t y, int32_t width) {
    int32_t lit = 0;
    for (int32_t row = y; row < y + 16; ++row)
      for (int32_t column = x; column < x + width; ++column) lit += Pixel(column, row) != 0 ? 1 : 0;
    return lit;
  }

  ScratchDir root_;
  std::unique_ptr<Tqo_InfoForm> form_;
};

TEST_F(InfoPagesDrawing, TheResistanceAndWeaponPagesDrawAtScreenPositions) {
  form_->PaintResistancePage();
  // The rule "-------------------" at (380, 335), not 150 to the right and 30 lower.
  EXPECT_GT(LitIn(380, 335, 120), 10);
  EXPECT_EQ(LitIn(380 + 150, 335 + 30, 120), 0);

  qo_Role->EquipAt(6) = EquipSlot{15906, 300, 1, 0};
  const TAttributeWeaponsA saved = AttributeWeaponsA;
  AttributeWeaponsA = {};
  AttributeWeaponsA.records[0] = AttributeWeaponRecordA{.Serial = 300, .Points = 1, .Proficiency = 11};
  display_.Surface().Fill(0);
  form_->PaintWeaponAttributeRows();
  AttributeWeaponsA = saved;
  // Without a school the rows sit 17 lower: the proficiency "11" at (458, 319), the points "1" at
  // (458, 336).
  EXPECT_GT(LitIn(458, 319, 30), 0);
  EXPECT_GT(LitIn(458, 336, 30), 0);
  EXPECT_EQ(LitIn(458 + 150, 319 + 30, 30), 0);
}

}  // namespace
