// The effect services' NPC shop member: the effect-10 opener's goods list, made by the shop feature.
#include "features/commerce/npc_shop.h"
#include "shell/effect_services_live.h"

void TEffectServicesLive::CreateNpcShop() {
  CreateNpcShopGoods();
}
