// The item quick actions' live world: the facts read from the own character and person, the inventory
// window's selection and its short-cut and ground checks, and the requests through the shared dialogs
// and the message sender; the recycled work-bonus items lower the advanced skills' bonus totals. Facts of
// subsystems this client does not have yet (the no-drop switch) keep the defaults.
#include "features/growth/quick_actions_live.h"

#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/random_numbers.h"
#include "features/growth/bonus_form.h"
#include "hud/standard_dialogs.h"
#include "items/event_item_rules.h"
#include "items/item_form.h"
#include "items/item_table.h"
#include "link/server_link.h"
#include "services/actor_services.h"
#include "services/commerce_services.h"
#include "services/growth_services.h"
#include "services/hud_services.h"
#include "services/shell_services.h"
#include "services/ticker.h"
#include "services/world_object_services.h"
#include "ui/interface_pictures.h"
#include "ui/window_manager.h"

namespace {

// Answers the quick actions' questions from the running client's globals and passes their requests
// on to the windows, services and message sender. Each method tests the object it needs first, so
// it can be called before login or without an inventory window; a question then mostly gets a
// zero, empty or false answer and a request is dropped. Nothing is cached here, so each call sees
// the present state. QuickActionWorld hands out the single live instance unless
// SetQuickActionWorld has put another world in its place.
class TLiveQuickActionWorld : public TQuickActionWorld {
 public:
  TQuickSelection Selection() override {
    if (qo_ItemForm == nullptr) return {};
    return {.bag = qo_ItemForm->selectedBag,
            .item = qo_ItemForm->selectedItem,
            .secondValue = qo_ItemForm->selectedValueWord,
            .grade = qo_ItemForm->selectedUses,
            .count = qo_ItemForm->selectedCount};
  }
  int32_t MapNumber() override { return ActorServices != nullptr ? ActorServices->OwnMapNumber() : 0; }
  bool ContestRunning() override { return qo_Role != nullptr && qo_Role->ContestFlag != 0; }
  bool IsSpecialEquipmentId(uint16_t item) override {
    // The leading :: calls the free function; without it the name would find this method, which
    // takes a single argument. A missing qo_Commute counts as no contest mode.
    return ::IsSpecialEquipmentId(item, qo_Commute != nullptr && qo_Commute->ContestMode,
                                  ItemGearClass(item));
  }
  bool RefuseActivatedItem(uint16_t item, uint16_t secondValue, uint8_t grade) override {
    return CommerceServices != nullptr && CommerceServices->RefuseActivatedItem(item, secondValue, grade);
  }
  // The own person stands in the footprint of a placed object.
  bool OwnSpotBlocked() override {
    // The cheap question whether any placed object exists comes first, so the own position is
    // tested only when there is something to stand in.
    return WorldObjectServices != nullptr && WorldObjectServices->PlacedObjectsExist() &&
           WorldObjectServices->IsPointBlocked(OwnX(), OwnY());
  }
  bool WaistPackHasItems() override { return qo_Role != nullptr && qo_Role->WaistPackHasItems(); }
  int32_t OwnX() override { return OwnPersonOrNull() != nullptr ? OwnPersonOrNull()->GetX() : 0; }
  int32_t OwnY() override { return OwnPersonOrNull() != nullptr ? OwnPersonOrNull()->GetY() : 0; }
  int32_t Random(int32_t range) override {
    // The range is tested before the cast, because a negative value would turn into a huge
    // unsigned one. Zero and negative ranges give 0.
    return range > 0 ? static_cast<int32_t>(::Random(static_cast<uint32_t>(range))) : 0;
  }
  // Copies one bag's slots, so later changes to the bag do not show in the result. Bags count from
  // 1 to 4, and any other number gives an empty list.
  std::vector<TQuickSlot> BagSlots(int32_t bag) override {
    std::vector<TQuickSlot> slots;
    if (qo_Role == nullptr || bag < 1 || bag > 4) return slots;
    const Bag& slotsOfBag = qo_Role->BagAt(bag);
    const auto length = static_cast<size_t>(qo_Role->BagLength[static_cast<size_t>(bag - 1)]);
    // Stops at the bag's current length and also at the array's size, so a length larger than the
    // array cannot read past its end.
    for (size_t n = 0; n < length && n < slotsOfBag.size(); ++n) {
      const BagSlot& s = slotsOfBag[n];
      // No slot is skipped, whatever it holds, so index n of the result is slot n of the bag.
      slots.push_back({.item = s.item, .secondValue = s.valueWord, .grade = s.uses, .state = s.state});
    }
    return slots;
  }
  void RemoveItems(uint16_t item, uint16_t secondValue, uint8_t grade, int32_t count) override {
    if (qo_Role != nullptr) qo_Role->RemoveItems(item, secondValue, grade, 0, count);
  }
  bool HoldsItem(uint16_t item) override { return qo_Role != nullptr && qo_Role->TestItemCount(item, 0, 1); }
  uint8_t TransferClass(uint16_t item) override { return ItemDefinitionOfId(item).TransferClass; }
  int32_t GearClass(uint16_t item) override { return ItemGearClass(item); }
  bool MayPutLastOnShortcut() override {
    return qo_ItemForm != nullptr && qo_ItemForm->MayPutLastOnShortcut();
  }
  void PutKindOnShortcuts(bool ok, int32_t count) override {
    if (qo_ItemForm != nullptr) qo_ItemForm->PutKindOnShortcuts(ok, count);
  }
  bool HasGroundRoom(int32_t count) override {
    // Unlike the other checks this one answers yes without an inventory window, so a missing
    // window does not block a drop.
    return qo_ItemForm == nullptr || qo_ItemForm->HasGroundRoom(count);
  }
  void ShowNormalItemFrame() override {
    if (qo_ItemForm == nullptr) return;
    // The picture and the layout field are set before ApplyFrameLayout runs, so all three agree on
    // the normal frame.
    qo_ItemForm->framePicture = FindInterfacePictureId("frm004");
    qo_ItemForm->layout = Tqo_ItemForm::kNormalLayout;
    qo_ItemForm->ApplyFrameLayout(Tqo_ItemForm::kNormalLayout);
  }
  void PostTickerNotice(const std::string& text) override { PostTicker(text); }
  void AddChatLine(const std::string& text, uint8_t kind) override {
    if (HudServices != nullptr) HudServices->AddChatLine(text, kind, 0, false);
  }
  void AskNumber(const std::string& prompt, int32_t maximum,
                 std::function<void(bool, int32_t)> answer) override {
    // Without the input form the answer function is never called, so a caller must not count on it
    // running. The same holds for AskOkCancel.
    if (qo_TextInputForm != nullptr) qo_TextInputForm->AskNumber(prompt, maximum, std::move(answer));
  }
  void AskOkCancel(const std::string& question, std::function<void(bool)> answer) override {
    if (qo_OKCancelForm == nullptr) return;
    // The dialog answers with a tag as well; it is fixed at 0 here and dropped, because the
    // captured function already knows what was asked.
    qo_OKCancelForm->AskWithTag(0, question, [answer = std::move(answer)](bool ok, int32_t) { answer(ok); });
  }
  void SendDropItems(const std::vector<Tqo_MsgSender::TItemDrop>& drops) override {
    if (qo_MsgSender != nullptr) qo_MsgSender->SendDropItems(drops);
  }
  void SendCartCmd(const std::string& body) override {
    if (qo_MsgSender != nullptr) qo_MsgSender->SendCartCmd(body);
  }
  // --- skillwin: the last piece of a work-bonus item recycled lowers its bonus total.
  void LowerItemBonus(uint16_t item, int32_t amount) override {
    // The amount is passed as a positive number to take away and negated here: 5 lowers the total
    // by 5.
    if (GrowthServices != nullptr) GrowthServices->AdjustWorkItemBonus(item, -amount);
  }
  // --- end skillwin
  void HideMenu() override {
    if (Dox_Bonus == nullptr) return;
    // The modality is ended before the window is hidden, so that no invisible window keeps the
    // input. The window itself stays alive, in contrast to CloseMenu.
    if (qo_MenuHandler != nullptr) qo_MenuHandler->SetModal(false, Dox_Bonus);
    Dox_Bonus->SetVisible(false);
  }
  void CloseMenu() override {
    if (Dox_Bonus != nullptr) Dox_Bonus->Close();
  }
  // The stage controller's no-drop mode that the server sets and clears.
  bool NoDropSwitch() override { return ShellServices != nullptr && ShellServices->DropLocked(); }
};

TLiveQuickActionWorld liveQuickWorld;
TQuickActionWorld* quickWorld = nullptr;

}  // namespace

TQuickActionWorld& QuickActionWorld() {
  // Chosen anew on each call, so a world set later takes effect at once for callers that do not
  // keep the reference.
  return quickWorld != nullptr ? *quickWorld : liveQuickWorld;
}

void SetQuickActionWorld(TQuickActionWorld* world) {
  // Only the pointer is kept, so the caller must keep the world alive until another one or null is
  // set.
  quickWorld = world;
}

void OpenQuickActionWindow() {
  // Without an inventory window the menu is still requested, with an empty text.
  OpenBonusWindow(4, qo_ItemForm != nullptr ? qo_ItemForm->quickActionText : std::string());
}
