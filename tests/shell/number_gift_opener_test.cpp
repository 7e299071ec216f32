// Scene effect 100's window: the special functions open the number lottery's prize window shown and
// modal, once, and its close box frees it.
#include <gtest/gtest.h>

#include "features/commerce/lottery_prize_form.h"
#include "services/special_services.h"
#include "shell/feature_special_functions.h"
#include "support/scoped_global.h"
#include "ui/window_manager.h"

namespace {

TEST(NumberGiftOpenerTest, EffectHundredShowsThePrizeWindowModalAndItsCloseBoxFreesIt) {
  Tqo_MenuHandler manager;
  ScopedGlobal<Tqo_MenuHandler> managerSlot{qo_MenuHandler, &manager};
  FeatureSpecialFunctions().OpenFeatureWindow(TFeatureWindow::NumberGift, {});
  TB_Num_Gift_Form* form = B_Num_Gift_Form;
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(manager.IsRegistered(form));
  EXPECT_TRUE(form->visible);
  EXPECT_EQ(manager.modalWindow, form);
  FeatureSpecialFunctions().OpenFeatureWindow(TFeatureWindow::NumberGift, {});
  EXPECT_EQ(B_Num_Gift_Form, form) << "one window";
  form->CloseClick();
  EXPECT_EQ(B_Num_Gift_Form, nullptr);
  EXPECT_EQ(manager.modalWindow, nullptr);
  EXPECT_FALSE(manager.IsRegistered(form));
  manager.FlushQueues();
}

}  // namespace
