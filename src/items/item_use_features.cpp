// The item rows whose use opens a feature or sends a feature message of its own: boxes and keys,
// school tokens, guardian gods, fireworks and cursor toys, the bank, and the consumed feature items.
#include <algorithm>

#include "common/format.h"
#include "items/item_id_ranges.h"
#include "items/item_pick_lists.h"
#include "items/item_use.h"
#include "link/client_requests.h"
#include "link/msg_sender.h"

namespace {

using R = TRowResult;

// The item triple as the feature messages carry it: id, second value, grade, low byte first.
std::string TripleBytes(const TItemUse& use) {
  // The string is built from a list of five chars, so zero bytes are kept and the length is always
  // 5. Item 37180 is 0x913C and goes out as 3C 91.
  return std::string{static_cast<char>(use.item & 0xFF), static_cast<char>(use.item >> 8),
                     static_cast<char>(use.second & 0xFF), static_cast<char>(use.second >> 8),
                     static_cast<char>(use.grade)};
}

// Lets a handler hide and finish in one return. It always answers Done, so a handler that must
// answer ByKind after hiding, such as Transport, calls the method on the use itself.
R Hide(TItemUse& use) {
  use.Hide();
  return R::Done;
}

// --- School tokens, boxes and keys.

// a = 0: the graduation token of NPC schools (school 1..100); a = 1: of player schools (above 99).
R GraduationToken(TItemUse& use, const TItemRow& row) {
  TItemUseWorld& w = use.w;
  const uint16_t school = w.SchoolId();
  // The comma runs the notice first and then yields Done as the result; the early exits of many
  // handlers below have this form. The merchant test precedes the school test, so a merchant
  // without a school gets the merchant notice.
  if (use.Merchant()) return use.Notice("商人,不能使用此指令"), R::Done;
  if (school == 0) return use.Notice("你没有门派 无法使用此指令"), R::Done;
  if (row.a == 0 ? school <= 100 : school > 99) {
    w.SetPendingSlot(use.slot);
    use.AskThenUse(GB("确定使用毕业令吗？"), {}, 0);
    return Hide(use);
  }
  use.Notice(row.a == 0 ? "您是玩家门派,不可使用此物品" : "您是NPC终身门派,不可使用此物品");
  return R::Done;
}

R SchoolItem33780(TItemUse& use, const TItemRow&) {
  // Outside scene 2807 the item does nothing and gives no notice.
  if (use.w.SceneNumber() != 2807) return R::Done;
  use.Hide();
  use.w.ArmCursor("", 0, 105, TItemClick::CommandTarget);
  return R::Done;
}

// A key opens its box: a the box item, b the box-picture mode, text the question, text2 the refusal.
R BoxKey(TItemUse& use, const TItemRow& row) {
  TItemUseWorld& w = use.w;
  if (!w.HoldsItem(static_cast<uint16_t>(row.a))) {
    use.Notice(row.text2);
    return Hide(use);
  }
  use.TakeEntry();
  // The callback takes copies of the world pointer, the mode and the key, not references to the
  // use or the row, so it does not depend on this call still running. The world object itself must
  // outlive the question.
  TItemUseWorld* world = &w;
  const int32_t mode = row.b;
  const uint16_t key = use.item;
  w.AskOkCancel(Utf8ToGb(row.text), use.item == 37257 ? 1 : 0, [world, mode, key](bool ok) {
    // On cancel no picture opens and no box item is recorded, but TakeEntry has already run by
    // then.
    if (!ok) return;
    if (key == 37333) world->SetLastBoxItem(37333);
    world->OpenFeature(TItemFeature::BoxPicture, mode);
  });
  return Hide(use);
}

R ArtBox37254(TItemUse& use, const TItemRow&) {
  if (use.w.HoldsItem(37255)) {
    use.UseRequest();
  } else {
    use.Notice("需有「武学宝盒」才能开启");
  }
  return Hide(use);
}

R PrizeBox37509(TItemUse& use, const TItemRow&) {
  use.w.SetLastBoxItem(37509);
  // The slot is recorded only for a use out of bag 3; from elsewhere the earlier value is left as
  // it was.
  if (use.bag == 3) use.w.SetBoxKeySlot(use.slot);
  use.TakeEntry();
  use.w.ShowFeatureList(44, std::string());
  return Hide(use);
}

R OrganisationUse(TItemUse& use, const TItemRow&) {
  if (use.w.OwnPersonOrgId() != 0) {
    use.UseRequest();
  } else {
    use.Notice("你不属于任何组织,无法使用此功能");
  }
  return Hide(use);
}

// --- Guardian gods.

R GuardianCall(TItemUse& use, const TItemRow&) {
  TItemUseWorld& w = use.w;
  // Refused only when both places are taken; one free place is enough. The general use request is
  // made before the guardian call is queued.
  if (w.GuardianPlaceTaken(1) && w.GuardianPlaceTaken(2)) {
    use.Notice("守护神数量已达上限");
    return Hide(use);
  }
  use.UseRequest();
  Tqo_MsgSender::Queue(GuardianCallRequest());
  return Hide(use);
}

R GuardianOffering(TItemUse& use, const TItemRow&) {
  TItemUseWorld& w = use.w;
  // With no guardian in either place there is nothing to offer to, so the item is passed on to the
  // handling by kind instead of being refused.
  if (!w.GuardianPlaceTaken(1) && !w.GuardianPlaceTaken(2)) return R::ByKind;
  use.TakeEntry();
  w.ShowFeatureList(36, std::string());
  return Hide(use);
}

R GuardianChoice(TItemUse& use, const TItemRow& row) {
  use.w.OpenFeature(TItemFeature::GuardianChoice, row.a);
  return Hide(use);
}

// --- Cursor toys and fireworks.

R CursorToy(TItemUse& use, const TItemRow&) {
  if (use.InBattle()) return R::Done;
  use.TakeEntry();
  // The pointer aims; the next map click launches the firework at the point (the pointer's kind 44).
  use.w.ArmCursor("cursor\\cur46_01.ani", 44, 44, TItemClick::KindAction);
  // Id, second value and grade are all handed over, because the launch happens at a later click,
  // when this use is over.
  use.w.SetCursorCommandTarget(use.item, use.second, use.grade);
  return Hide(use);
}

// A cursor file into a slot and kind (a), with the cursor's item set where b = 1. The pointer aims and
// the next map click does its kind's action: a placed object clicked (56), or the item used on the
// person under the mouse (70, 71), which then loses one piece of the item.
R CursorItem(TItemUse& use, const TItemRow& row) {
  use.TakeEntry();
  const char* file = use.FromBar() && use.item == 58590 ? "cursor\\Cur62_02.ani" : row.text;
  // The row's single number a fills both the slot and the kind, so the two are always equal for
  // these items.
  use.w.ArmCursor(file, row.a, row.a, TItemClick::KindAction);
  if (row.b == 1) use.w.SetCursorTargetItem(use.item);
  return Hide(use);
}

// Snowballs, crackers and water balls: refused by the action blocker, else their cursor.
R ThrowingToy(TItemUse& use, const TItemRow& row) {
  // The first index is the row's a: 0 snowballs, 1 crackers, 2 water balls. The second is the
  // blocker minus 1: riding, carriage, sailing, other state. Water balls with blocker 3 give the
  // sailing text of the third line. A new toy needs its own line here, or its a would read past
  // the table.
  static constexpr const char* kRefusals[3][4] = {
      {"骑马不能进行雪球pk", "坐马车不能进行雪球pk", "航海不能进行雪球pk", "目前状态不能进行雪球pk"},
      {"骑马不能放鞭炮", "坐马车不能放鞭炮", "航海不能放鞭炮", "目前状态不能放鞭炮"},
      {"骑马不能丢水球", "坐马车不能丢水球", "航海不能丢水球", "目前状态不能丢水球"},
  };
  const int32_t blocker = use.w.ActionBlocker(1);
  // Any blocker value outside 1 to 4, 0 included, lets the throw go ahead.
  if (blocker >= 1 && blocker <= 4) {
    use.Notice(kRefusals[row.a][blocker - 1]);
  } else {
    use.TakeEntry();
    // The next map click throws at the point (the pointer's kind 57).
    use.w.ArmCursor(row.text, 57, 57, TItemClick::KindAction);
  }
  return Hide(use);
}

R SnowFigure(TItemUse& use, const TItemRow& row) {
  // Membership is tested before the place, so an outsider gets the membership notice anywhere.
  // Here the row's text is the refusal for a wrong place, whereas ThrowingToy uses the same field
  // for the cursor file.
  if (use.w.OrgId() == 0) {
    use.Notice("你不是组织成员");
  } else if (use.w.SceneMode() != 0) {
    use.Notice(row.text);
  } else {
    use.TakeEntry();
    // The next map click builds the snowman or sand castle there (the pointer's kinds 59 and 102).
    use.w.ArmCursor("cursor\\Cur61_02.ani", row.a, row.a, TItemClick::KindAction);
  }
  return Hide(use);
}

// Fireworks: the game message 3 with the byte a, then the map's fire show.
R Firework(TItemUse& use, const TItemRow& row) {
  if (use.item == 40917) use.Notice("祝端午节愉快...");
  use.TakeEntry();
  // The body is a single byte holding a, which is 1 to 5 in the rows. Without a sender the message
  // is skipped, but the show still runs.
  if (qo_MsgSender != nullptr) qo_MsgSender->SendGameCmd(3, std::string(1, static_cast<char>(row.a)));
  use.Hide();
  use.w.StartFireShowCounter();
  return R::Done;
}

R FireShow(TItemUse& use, const TItemRow&) {
  // A use from the bar goes on only when found is set; a use from the bags skips this test.
  // GreetingCard has the same guard.
  if (use.FromBar() && !use.found) return R::Done;
  use.w.StartFireShowAtMouse();
  use.w.StartFireShowCounter();
  use.UseRequest();
  return Hide(use);
}

R GreetingCard(TItemUse& use, const TItemRow&) {
  if (use.InBattle()) return use.Notice("战斗中不能使用"), R::Done;
  // While a card is open a further use ends here, before the use request, so no second request is
  // made.
  if (use.w.GreetingCardOpen()) return R::Done;
  if (use.FromBar() && !use.found) return R::Done;
  use.w.OpenFeature(TItemFeature::GreetingCard, use.item);
  use.UseRequest();
  return Hide(use);
}

// --- Feature messages.

// The game message with sub-code a: 4 without a body, 8 and 10 with the item triple.
R GameMessage(TItemUse& use, const TItemRow& row) {
  use.TakeEntry();
  // The sub-code decides the body, so a row with a new code gets the five triple bytes unless it
  // is excepted here as 4 is.
  if (qo_MsgSender != nullptr)
    qo_MsgSender->SendGameCmd(static_cast<uint8_t>(row.a), row.a == 4 ? std::string() : TripleBytes(use));
  if (row.b == 1) use.RecordPending();
  return Hide(use);
}

R WeddingItem(TItemUse& use, const TItemRow&) {
  use.TakeEntry();
  if (qo_MsgSender != nullptr) qo_MsgSender->SendWeddingItemUse({use.item, use.second, use.grade});
  return Hide(use);
}

R ShipRepairOrder(TItemUse& use, const TItemRow& row) {
  if (!use.w.ShipCaptain()) {
    use.Notice("在船上是船长才能使用");
    return Hide(use);
  }
  // The same row is passed on, so its a of 10 becomes the sub-code of the game message.
  return GameMessage(use, row);
}

// The consumed feature items: the message 150 with (code a, 0, grade), and one piece leaves the bags at
// once.
R ConsumedFeature(TItemUse& use, const TItemRow& row) {
  use.TakeEntry();
  if (qo_MsgSender != nullptr) qo_MsgSender->SendGameCmd150(static_cast<uint8_t>(row.a), 0, use.grade);
  // The piece is removed here without waiting for an answer. Rows whose removal must wait for a
  // reply do not belong to this handler.
  use.w.RemoveOneItem(use.item, use.second, use.grade);
  return Hide(use);
}

R NormalWindowItems(TItemUse& use, const TItemRow&) {
  TItemUseWorld& w = use.w;
  // On the second link the item does nothing, and this is tested before TakeEntry so that no state
  // changes.
  if (w.SecondLink()) return R::Done;
  use.TakeEntry();
  w.OpenFeature(TItemFeature::NormalWindow, w.LargeInventoryLayout() ? 4 : 3);
  Tqo_MsgSender::Queue(NormalWindowItemsRequest());
  return Hide(use);
}

R LeaderOrders(TItemUse& use, const TItemRow&) {
  if (use.InBattle()) return R::Done;
  use.TakeEntry();
  if (qo_MsgSender != nullptr) {
    // The row covers only 48013 and 48014, so the other branch stands for 48014. Widening the row
    // would send the new ids there too.
    if (use.item == 48013) {
      qo_MsgSender->SendCheckedCmd87_5();
    } else {
      qo_MsgSender->SendCheckedCmd87_6();
    }
  }
  return Hide(use);
}

R ServiceMessage64(TItemUse& use, const TItemRow&) {
  use.TakeEntry();
  if (qo_MsgSender != nullptr) qo_MsgSender->SendServiceCmd64();
  return Hide(use);
}

R HomeReturn(TItemUse& use, const TItemRow&) {
  use.TakeEntry();
  use.w.SetHomeRequestFlags();
  if (qo_MsgSender != nullptr) qo_MsgSender->SendHomeCmd24();
  return Hide(use);
}

R SchoolAction40420(TItemUse& use, const TItemRow&) {
  TItemUseWorld& w = use.w;
  if (use.InBattle()) {
    use.Notice("战斗中不能使用");
  } else if (w.SchoolId() != 26) {
    // The tests run from battle to school to map, and only the first failure is reported. The last
    // wants a map number that is a multiple of 1000: 26000 passes and 26001 is refused.
    use.Notice("你不是本门派弟子,无法使用");
  } else if (w.OwnMap() % 1000 != 0) {
    use.Notice("必须在野外才能使用");
  } else {
    use.TakeEntry();
    if (qo_MsgSender != nullptr) qo_MsgSender->SendActionCmd(4, 0, 0, std::string());
  }
  return Hide(use);
}

R Jade(TItemUse& use, const TItemRow& row) {
  // While the flag is set no request is made. Only 63064 has its own wording; the other jades
  // share the second text. This refusal returns without hiding, unlike a successful use.
  if (use.w.JadeFlag()) {
    use.Notice(use.item == 63064 ? "精致玄玉效用仍在" : "七彩玄玉效用仍在");
    return R::Done;
  }
  use.Notice(row.text);
  use.UseRequest();
  return Hide(use);
}

// --- Feature windows and lists.

R OpenWindow(TItemUse& use, const TItemRow& row) {
  use.TakeEntry();
  // The row's a is cast back to the feature it was written from with Feature(), and b is that
  // window's argument, such as 5, 6 or 7 for the three bonus windows.
  use.w.OpenFeature(static_cast<TItemFeature>(row.a), row.b);
  return Hide(use);
}

// A feature list of kind a; b: 0 no text, 1 the item id, 2 the slot, 3 grade@slot; text: the battle
// refusal.
R FeatureList(TItemUse& use, const TItemRow& row) {
  // A row without a text has no battle rule at all, so its list opens during a battle as well.
  // Leaving the text out is therefore a choice and not just a missing message.
  if (row.text != nullptr && use.InBattle()) return use.Notice(row.text), R::Done;
  std::string payload;
  if (row.b == 1) payload = Format("%u", use.item);
  if (row.b == 2) payload = Format("%d", use.slot);
  // Grade 3 in slot 12 gives the payload 3@12. With b = 0 none of the three formats applies and
  // the payload stays empty.
  if (row.b == 3) payload = Format("%u@%d", use.grade, use.slot);
  use.TakeEntry();
  use.w.ShowFeatureList(row.a, payload);
  return Hide(use);
}

R PartyRefused(TItemUse& use, const TItemRow& row) {
  if (use.w.InParty()) return use.Notice("组队状态下不可使用此物品"), R::Done;
  // After the party test the row is read by the rules of FeatureList, so its a is the list kind.
  return FeatureList(use, row);
}

R Bank(TItemUse& use, const TItemRow&) {
  TItemUseWorld& w = use.w;
  const int32_t scene = w.SceneNumber();
  // The money lock is reported first, then the special scenes; a battle stops the use without a
  // notice. The slot is stored only after all three have passed.
  if (w.MoneyLocked()) return use.Notice("钱装上锁，请开通手机锁"), R::Done;
  if (scene == 1744 || scene == 1755) return use.Notice("特殊场景不能使用此物品"), R::Done;
  if (use.InBattle()) return R::Done;
  w.SetBankItemSlot(use.slot);
  w.OpenFeature(TItemFeature::BankWindow, use.slot);
  return Hide(use);
}

R GuardWindows(TItemUse& use, const TItemRow& row) {
  if (use.InBattle()) return use.Notice("战斗中不能使用此物品"), R::Done;
  use.w.OpenFeature(static_cast<TItemFeature>(row.a), use.item);
  use.UseRequest();
  return Hide(use);
}

// Both paths answer Done without hiding, so whatever is open stays open.
R HorseFollow(TItemUse& use, const TItemRow&) {
  if (use.w.Riding()) {
    use.UseRequest();
  } else {
    use.Notice("无马匹跟随");
  }
  return R::Done;
}

R Item28263(TItemUse& use, const TItemRow&) {
  // At 50 or more the use ends here without a notice; at 49 or less the item is handled by its
  // kind.
  return use.w.PanelCounter() > 49 ? R::Done : R::ByKind;
}

R PartyRefusedUse(TItemUse& use, const TItemRow&) {
  // Three items share this handler, but only 63067 is barred in a party; 28274 and 63066 go
  // straight to the use request.
  if (use.item == 63067 && use.w.InParty()) return use.Notice("组队状况下,不能使用此指令"), R::Done;
  use.UseRequest();
  return Hide(use);
}

R Nothing(TItemUse&, const TItemRow&) {
  // Answering Done rather than ByKind is the point: an item with this row is claimed, and its kind
  // is not consulted.
  return R::Done;
}

R ServerList(TItemUse& use, const TItemRow& row) {
  TItemUseWorld& w = use.w;
  // Item 58414 differs from the others in three ways: in a battle it goes on by kind, it has no
  // scene rule, and it makes a use request after the list is shown.
  if (use.item == 58414) {
    if (use.InBattle()) return R::ByKind;
    w.ShowServerList(255, row.a);
    use.UseRequest();
    return Hide(use);
  }
  if (use.InBattle()) return use.Notice("战斗中不能使用此物品"), R::Done;
  if (w.SceneNumber() == 1744 || w.SceneNumber() == 1755)
    return use.Notice("特殊场景不能使用此物品"), R::Done;
  w.ShowServerList(255, row.a);
  return Hide(use);
}

R DollCart(TItemUse& use, const TItemRow&) {
  // Nineteen dolls are refused and twenty are enough. They are only counted here; the question
  // window that follows decides the rest.
  if (use.w.CountItem(40270) < 20) return use.Notice("身上需有20只替身娃娃"), R::Done;
  use.RecordPending();
  use.w.OpenFeature(TItemFeature::DollCartQuestion, 0);
  return Hide(use);
}

// The disguise list: a the kind (0: 200 for a male role, 100 for a female one).
R DisguiseList(TItemUse& use, const TItemRow&) {
  // The kind comes from the id, not from the row: 58012 gives 1 and 58016 gives 5. For 48018 this
  // difference is negative and is replaced on the next line, so that test must stay after it.
  int32_t kind = use.item - 58011;
  if (use.item == 48018) kind = use.w.Sex() == 1 ? 200 : 100;
  use.RecordPending();
  use.TakeEntry();
  use.w.OpenFeature(TItemFeature::DisguiseList, kind);
  return Hide(use);
}

// --- Windows opened after common guards: a the feature, b the guards and steps below, text the battle
// refusal (the plain one when absent).
enum : int32_t {
  // Each value is a separate bit, so a row adds up the steps it wants: 48024 has 1024 + 1 + 16 +
  // 64 = 1105. A new step needs the next free power of two.
  kBattleNotice = 1,  // in a battle: the notice, stop
  kBattleStop = 2,    // in a battle: stop
  kBattleByKind = 4,  // in a battle: by kind
  kNormalState = 8,   // the slot's state not 0: stop
  kPending = 16,      // the pending item is recorded
  kUse = 32,          // the use request after opening
  kHide = 64,
  kThenByKind = 128,    // by kind after opening
  kArgSlot = 256,       // the window takes the slot, else the item id
  kNotWhileOpen = 512,  // nothing while the window exists
  kPickList = 1024,     // a is a list of item_pick_lists.h, built for the item and its slot
};

// The guards come first, and a use stopped by one changes nothing. Then the pending item is
// recorded, the window or list opened, the request made and the use hidden, each only if its bit
// is set. TakeEntry has no bit and runs for every use that gets past the guards.
R OpenGuarded(TItemUse& use, const TItemRow& row) {
  const int32_t steps = row.b;
  if (use.InBattle()) {
    // With several battle bits set, the notice wins over the silent stop, and that over the
    // handling by kind. With none set, the window opens in a battle too.
    if (steps & kBattleNotice)
      return use.Notice(row.text != nullptr ? row.text : "战斗中不能使用此物品"), R::Done;
    if (steps & kBattleStop) return R::Done;
    if (steps & kBattleByKind) return R::ByKind;
  }
  // The top bit is masked off before the test: a state of 0x80 passes, while 0x01 stops the use.
  if ((steps & kNormalState) && (use.state & 0x7F) != 0) return R::Done;
  // With kPickList the row's a is a pick kind and this cast has no meaning, so kNotWhileOpen,
  // which relies on it, must not be combined with kPickList.
  const auto feature = static_cast<TItemFeature>(row.a);
  if ((steps & kNotWhileOpen) && use.w.FeatureOpen(feature)) return R::Done;
  if (steps & kPending) use.RecordPending();
  use.TakeEntry();
  if (steps & kPickList) {
    ShowItemPickList(use.w, static_cast<TItemPickKind>(row.a), use.item, use.second, use.grade, use.slot);
  } else {
    use.w.OpenFeature(feature, (steps & kArgSlot) ? use.slot : use.item);
  }
  if (steps & kUse) use.UseRequest();
  if (steps & kHide) use.Hide();
  return (steps & kThenByKind) ? R::ByKind : R::Done;
}

R FaceOff(TItemUse& use, const TItemRow& row) {
  // Tested ahead of the shared guards, so a holder of 40785 gets this notice whatever the item's
  // state.
  if (use.w.HoldsItem(40785)) return use.Notice("请先卸下盟主令牌"), R::Done;
  return OpenGuarded(use, row);
}

R RepairBox(TItemUse& use, const TItemRow&) {
  if (use.InBattle() || use.w.FeatureOpen(TItemFeature::RepairBox)) return R::Done;
  use.TakeEntry();
  const int32_t uses = use.item >= 58536 ? 1 : use.grade;
  // Two values travel in one number: the id above, the uses in the low eight bits. Item 48030 with
  // grade 3 gives 48030 * 256 + 3 = 12295683. Items from 58536 up count as one use whatever their
  // grade. The largest id in the rows stays well within 32 bits.
  use.w.OpenFeature(TItemFeature::RepairBox, use.item * 256 + uses);
  return Hide(use);
}

// Guardian items 37186..37191: the place whose guardian number + 37185 is the item.
R GuardianOfPlace(TItemUse& use, const TItemRow&) {
  TItemUseWorld& w = use.w;
  if (use.InBattle()) return use.Notice("战斗中不能使用此物品"), R::Done;
  for (int32_t place = 1; place <= 2; ++place) {
    // The six ids stand for guardian numbers 1 to 6; item 37188 looks for number 3. The first
    // matching place is used, and if neither place holds that guardian the item goes on by kind.
    if (w.GuardianNumber(place) + 37185 != use.item) continue;
    if (w.GuardianOffering(place)) {
      use.Notice("守护神寄祀中...");
      return Hide(use);
    }
    use.TakeEntry();
    w.OpenFeature(TItemFeature::GuardianWindow, place);
    return Hide(use);
  }
  return R::ByKind;
}

// The ancient-weapon items: a = 0 use request, 1 the restore-doll question, 2 feature list 24.
R AncientWeaponItem(TItemUse& use, const TItemRow& row) {
  TItemUseWorld& w = use.w;
  // Only the plain use request (a = 0) is barred in a battle; the question and the list may open
  // during one. The weapon is required for all three.
  if (row.a == 0 && use.InBattle()) return R::Done;
  if (!w.WearsAncientWeapon()) return use.Notice("请先装备上古武器"), R::Done;
  if (row.a == 0) {
    use.UseRequest();
  } else if (row.a == 1) {
    if (use.FromBar() && !use.found) return R::Done;
    // The two questions identify the item differently: from the bar by its entry there, otherwise
    // by its bag slot.
    if (use.FromBar()) {
      w.OpenFeature(TItemFeature::RestoreDollOnBar, use.entry);
    } else {
      w.OpenFeature(TItemFeature::RestoreDollQuestion, use.slot);
    }
  } else {
    use.TakeEntry();
    w.ShowFeatureList(24, std::string());
  }
  return R::Done;
}

R AttributeWeaponItem(TItemUse& use, const TItemRow&) {
  if (use.InBattle()) return R::Done;
  if (!use.w.WearsAttributeWeapon()) return use.Notice("请先装备属性武器"), R::Done;
  use.UseRequestBag4();
  return R::Done;
}

R BagFourUse(TItemUse& use, const TItemRow&) {
  use.UseRequestBag4();
  return R::Done;
}

R GrowingWeaponItem(TItemUse& use, const TItemRow&) {
  const uint16_t weapon = use.w.WornWeapon();
  // The test is on the weapon being worn, so a grown weapon lying in a bag does not count.
  if (!IsGrownWeapon(weapon)) return use.Notice("需装备养成武器"), R::Done;
  use.UseRequestBag4();
  return Hide(use);
}

R AncientWeaponLines(TItemUse& use, const TItemRow&) {
  const uint16_t weapon = use.w.WornWeapon();
  if (!IsAncientWeapon(weapon)) return use.Notice("尚未装备上古武器"), R::Done;
  use.TakeEntry();
  ShowItemPickList(use.w, TItemPickKind::AncientAttribute, use.item, use.second, use.grade, use.slot);
  return R::Done;
}

R Transport(TItemUse& use, const TItemRow& row) {
  TItemUseWorld& w = use.w;
  // Item 58117 used in a battle in scene 1624 skips the general transport test. All three
  // conditions are needed; otherwise that test decides, and a no ends the use without a notice.
  const bool exempt = use.item == 58117 && w.SceneNumber() == 1624 && use.InBattle();
  if (!exempt && !w.MayUseTransportItem(use.item)) return R::Done;
  use.RecordPending();
  use.TakeEntry();
  if (row.b == 1) {
    ShowItemPickList(w, TItemPickKind::PlaceMemory, use.item, use.second, use.grade, use.slot);
  } else {
    w.OpenFeature(static_cast<TItemFeature>(row.a), use.item);
  }
  use.Hide();
  // The window is already open and the use hidden, yet the item still goes on by kind, which is
  // why the Done-returning helper is not used here.
  return R::ByKind;
}

R ShipRepair(TItemUse& use, const TItemRow&) {
  TItemUseWorld& w = use.w;
  // The captain test comes first, then battle, then ghost ship, and one notice at most is shown.
  // The use is hidden whichever branch ran.
  if (!w.ShipCaptain()) {
    use.Notice("你不是船长，无法使用");
  } else if (use.InBattle()) {
    use.Notice("战斗中不能使用");
  } else if (w.GhostShip()) {
    use.Notice("幽灵船不能修复");
  } else {
    use.UseRequest();
  }
  return Hide(use);
}

R Medicine58099(TItemUse& use, const TItemRow&) {
  TItemUseWorld& w = use.w;
  const uint16_t school = w.SchoolId();
  // Schools 1 to 99 are turned away except 19. School 0 and those from 100 up go on to the level
  // test, where 80 is the lowest that passes.
  if (school >= 1 && school <= 99 && school != 19) {
    use.Notice("你不是本门派弟子,无法使用");
  } else if (w.MedicineLevel() > 79) {
    use.TakeEntry();
    w.ShowServerList(255, 102);
  } else {
    use.Notice("基本医术必须80级以上");
  }
  return Hide(use);
}

R TradeWayStall(TItemUse& use, const TItemRow& row) {
  if (use.w.TradeLevel() == 0) return use.Notice("商道等级不足"), R::Done;
  // The remaining rules come from the row, whose bits hide the use and then send it on by kind.
  return OpenGuarded(use, row);
}

R Feeding(TItemUse& use, const TItemRow&) {
  TItemUseWorld& w = use.w;
  if (!w.FeedingMode() || use.InBattle()) return R::Done;
  use.RecordPending();
  // The window's maximum is the number held of this exact variant, but never above 250: 40 pieces
  // give 40, 300 give 250.
  const int32_t most = std::min(w.CountItemVariant(use.item, use.second, use.grade), 250);
  w.OpenFeature(TItemFeature::FeedingNumber, most);
  return R::Done;
}

R OrgOkBox(TItemUse& use, const TItemRow&) {
  use.w.OpenFeature(TItemFeature::OrgOkBox, 1);
  return R::ByKind;
}

// The row's a is a plain 32-bit number, and a scoped enumeration does not convert to one by
// itself. It must be constexpr because the tables are built at compile time. The handler casts the
// number back, so a row must pair this with a handler that expects a feature; Pick does the same
// for pick kinds.
constexpr int32_t Feature(TItemFeature f) {
  return static_cast<int32_t>(f);
}

constexpr int32_t Pick(TItemPickKind k) {
  return static_cast<int32_t>(k);
}

// A row gives the first and last id, both included, then the handler and its a, b, text and text2.
// Trailing fields may be left out. What they mean depends on the handler, so changing a row's
// handler means checking its other fields too.
constexpr TItemRow kGateRows[] = {
    {33719, 33719, GraduationToken, 0},
    {63589, 63589, GraduationToken, 1},
    {33780, 33780, SchoolItem33780},
};

// Item 37300 has a pick kind in a, which is right only because kPickList is set beside it. It has
// no kHide, so the use is not hidden after the list opens.
constexpr TItemRow kEarlyFeatureRows[] = {
    {28263, 28263, Item28263},
    {28274, 28274, PartyRefusedUse},
    {63066, 63067, PartyRefusedUse},
    {63063, 63063, HomeReturn},
    {63534, 63534, PartyRefused, 17},
    {44069, 44069, GrowingWeaponItem},
    {37300, 37300, OpenGuarded, Pick(TItemPickKind::GearTooltip), kPickList | kBattleStop},
};

// In the OpenGuarded rows, Pick() belongs with kPickList and Feature() goes without it. If the two
// are mixed, the number is cast to the wrong enumeration and another window or list is asked for,
// with no compile error.
constexpr TItemRow kFeatureRows[] = {
    // Boxes, keys and tokens.
    {37158, 37158, BoxKey, 37156, 0, "确定使用「经典秘钥」开启宝箱吗？", "需有「经典秘宝」才能开启"},
    {37257, 37257, BoxKey, 37156, 2, "确定使用「经典金钥」开启宝箱吗？", "需有「经典秘宝」才能开启"},
    {37198, 37198, BoxKey, 37197, 1, "确定使用「究极金钥」开启宝箱吗？", "需有「究极宝盒」才能开启"},
    {37199, 37199, BoxKey, 37197, 1, "确定使用「究极银钥」开启宝箱吗？", "需有「究极宝盒」才能开启"},
    {37333, 37333, BoxKey, 37197, 3, "确定使用「黄金钥匙」开启宝箱吗？", "需有「究极宝盒」才能开启"},
    {37254, 37254, ArtBox37254},
    {37509, 37509, PrizeBox37509},
    {37152, 37155, OrganisationUse},
    // Guardian gods.
    {37162, 37162, GuardianCall},
    {37163, 37163, GuardianOffering},
    {37284, 37284, GuardianChoice, 0},
    {37338, 37338, GuardianChoice, 1},
    // Toys, fireworks and cursor items.
    {37007, 37011, CursorToy},
    {37013, 37015, CursorToy},
    {37125, 37125, GreetingCard},
    {58423, 58423, GreetingCard},
    {37130, 37130, FireShow},
    {58422, 58422, FireShow},
    {58643, 58643, FireShow},
    {40992, 40992, CursorItem, 56, 0, "cursor\\Cur59_02.ani"},
    {58215, 58215, CursorItem, 56, 0, "cursor\\Cur59_02.ani"},
    {37380, 37380, CursorItem, 71, 1, "cursor\\cur24_02.ani"},
    {58590, 58590, CursorItem, 70, 1, "cursor\\cur62_02.ani"},
    {58107, 58107, ThrowingToy, 0, 0, "cursor\\cur60_02.ani"},
    {58109, 58109, ThrowingToy, 1, 0, "cursor\\cur63_02.ani"},
    {58465, 58465, ThrowingToy, 2, 0, "cursor\\cur68_02.ani"},
    {58106, 58106, SnowFigure, 59, 0, "此地不能堆雪人"},
    {63012, 63012, SnowFigure, 102, 0, "此地不能堆沙堡"},
    // Weapons and equipment pickers.
    {37111, 37112, AncientWeaponItem, 0},
    {37115, 37115, AncientWeaponItem, 0},
    {37114, 37114, AncientWeaponItem, 1},
    {37116, 37116, AncientWeaponItem, 2},
    {44048, 44050, AttributeWeaponItem},
    {44087, 44087, BagFourUse},
    {44097, 44097, AncientWeaponLines},
    {37159, 37161, OpenGuarded, Pick(TItemPickKind::GemWeapon), kPickList | kHide},
    {37395, 37401, OpenGuarded, Pick(TItemPickKind::StoneExchange), kPickList | kHide},
    {37402, 37402, OpenGuarded, Pick(TItemPickKind::AddHole), kPickList | kHide},
    {58513, 58513, OpenGuarded, Pick(TItemPickKind::AddHoleKindTwo), kPickList | kHide},
    {58535, 58535, OpenGuarded, Pick(TItemPickKind::Doubling), kPickList | kBattleNotice | kHide},
    {37407, 37417, OpenGuarded, Feature(TItemFeature::EquipmentPicker), kHide},
    {37419, 37419, OpenGuarded, Feature(TItemFeature::EquipmentPicker), kHide},
    {37512, 37515, OpenGuarded, Feature(TItemFeature::EquipmentPicker), kHide},
    {48030, 48032, RepairBox},
    {48041, 48041, RepairBox},
    {58536, 58538, RepairBox},
    {37186, 37191, GuardianOfPlace},
    // Questions and feature windows.
    {37012, 37012, OpenGuarded, Feature(TItemFeature::FireworkText), kBattleStop | kHide},
    {58108, 58108, OpenGuarded, Feature(TItemFeature::WishText), kHide},
    {40304, 40306, OpenGuarded, Feature(TItemFeature::FlowerWindow), kNormalState | kHide},
    {58509, 58512, OpenGuarded, Feature(TItemFeature::FlowerWindow), kNormalState | kHide},
    {40497, 40499, OpenGuarded, Feature(TItemFeature::AirLight), kNormalState | kHide},
    {40759, 40759, FaceOff, Feature(TItemFeature::FaceOff), kNormalState | kHide},
    {48022, 48022, Transport, Feature(TItemFeature::TransportChoice)},
    {58117, 58117, Transport, Feature(TItemFeature::TransportChoice)},
    {58118, 58118, Transport, 0, 1},
    {58212, 58212, ShipRepair},
    {48021, 48021, OpenGuarded, Feature(TItemFeature::PersonSearch), kBattleByKind | kPending | kHide},
    {48024, 48024, OpenGuarded, Pick(TItemPickKind::BindingKind),
     kPickList | kBattleNotice | kPending | kHide},
    {48028, 48028, OpenGuarded, Pick(TItemPickKind::BindingKind),
     kPickList | kBattleNotice | kPending | kHide},
    {48033, 48033, OpenGuarded, Pick(TItemPickKind::Profession), kPickList | kHide},
    {58384, 58384, OpenGuarded, Pick(TItemPickKind::Resource), kPickList},
    {48036, 48036, OpenGuarded, Feature(TItemFeature::BountyText), kPending | kHide},
    {58099, 58099, Medicine58099},
    {58204, 58204, OpenGuarded, Feature(TItemFeature::NpcTalk), kBattleNotice | kHide | kArgSlot,
     "战斗中不能使用"},
    {58257, 58257, TradeWayStall, Feature(TItemFeature::StallGoodsTrade), kHide | kThenByKind},
    {37148, 37148, OpenGuarded, Feature(TItemFeature::StallGoodsOwn), kHide | kThenByKind},
    {58464, 58464, OpenGuarded, Feature(TItemFeature::MiniGame), kHide},
    {40788, 40797, Feeding},
    {63026, 63027, OrgOkBox},
    {58100, 58100, OpenGuarded, Feature(TItemFeature::Treasure), kNotWhileOpen | kHide},
    // Travel, bank and other features.
    {48012, 48012, Bank},
    {48015, 48015, Bank},
    {58518, 58518, GuardWindows, Feature(TItemFeature::BodyGuard)},
    {58519, 58519, GuardWindows, Feature(TItemFeature::Express)},
    {48009, 48009, ShipRepairOrder, 10},
    {48013, 48014, LeaderOrders},
    {48018, 48018, DisguiseList},
    {58012, 58016, DisguiseList},
    {48034, 48034, Jade, 0, 0, "使用七彩玄玉"},
    {48037, 48037, Jade, 0, 0, "使用小七彩玄玉"},
    {58636, 58636, Jade, 0, 0, "使用玄玉"},
    {63064, 63064, Jade, 0, 0, "使用精致玄玉"},
    {58006, 58006, OpenWindow, Feature(TItemFeature::BonusWindow), 5},
    {58116, 58116, OpenWindow, Feature(TItemFeature::BonusWindow), 6},
    {58136, 58136, OpenWindow, Feature(TItemFeature::BonusWindow), 7},
    {40420, 40420, SchoolAction40420},
    {58256, 58256, OpenWindow, Feature(TItemFeature::ExplainWindow), 0},
    {58276, 58276, ServerList, 121},
    {58414, 58414, ServerList, 110},
    {58526, 58526, DollCart},
    {37309, 37313, NormalWindowItems},
    {37122, 37124, FeatureList, 25, 1, "战斗中不能使用此物品"},
    {37136, 37136, FeatureList, 27, 2},
    {37137, 37137, FeatureList, 28, 2},
    {58521, 58521, FeatureList, 2, 2, "战斗中不能使用此物品"},
    {63011, 63011, FeatureList, 10, 0},
    {63036, 63036, FeatureList, 11, 3},
    {41004, 41004, OpenWindow, Feature(TItemFeature::WorldMap), 0},
    {40825, 40826, HorseFollow},
    {58233, 58233, Nothing},
    {58494, 58494, Nothing},
    // Fireworks and the items with a feature message.
    {40774, 40774, Firework, 1},
    {31062, 31062, Firework, 2},
    {40917, 40917, Firework, 3},
    {58110, 58110, Firework, 4},
    {31080, 31080, Firework, 5},
    {40787, 40787, GameMessage, 4},
    {37180, 37180, GameMessage, 8, 1},
    {41014, 41014, GameMessage, 8, 1},
    {58011, 58011, ConsumedFeature, 1},
    {48019, 48019, ConsumedFeature, 8},
    {58425, 58425, ConsumedFeature, 9},
    {31161, 31161, ConsumedFeature, 10},
    {63018, 63018, ConsumedFeature, 12},
    {63020, 63020, ConsumedFeature, 13},
    {63022, 63022, ConsumedFeature, 14},
    {63021, 63021, ConsumedFeature, 15},
    {63019, 63019, ConsumedFeature, 16},
    {37268, 37268, ConsumedFeature, 17},
    {58449, 58449, ServiceMessage64},
    {40386, 40386, WeddingItem},
};

}  // namespace

// The tables are local to this source and reached through these three functions. A span copies
// nothing, and it stays valid because the arrays live as long as the program.
std::span<const TItemRow> GateRows() {
  return kGateRows;
}

std::span<const TItemRow> EarlyFeatureRows() {
  return kEarlyFeatureRows;
}

std::span<const TItemRow> FeatureRows() {
  return kFeatureRows;
}
