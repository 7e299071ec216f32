// Message 187, the furniture of a player house and the reminders of land and house debts: arranging a
// room, the pieces of the room entered, the stock window, cabinets and bookcases with their contents, the
// lists of persons allowed to use a piece, the tax and loan reminders with their confiscations, and one
// fixed answer to the server.
#include <string>
#include <vector>

#include "actors/directories/player_manager.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/protocol_constants.h"
#include "common/text_utils.h"
#include "features/housing/home_handle.h"
#include "features/housing/house_furniture.h"
#include "handlers/body_reader.h"
#include "handlers/estate_trade_routines.h"
#include "handlers/message_table.h"
#include "handlers/receive_dispatcher.h"
#include "link/message_packer.h"
#include "link/server_link.h"
#include "media/item_table_view.h"
#include "scene/map_objects.h"
#include "scene/scene_ctrl.h"
#include "services/commerce_services.h"
#include "services/housing_services.h"
#include "services/ticker.h"
#include "shell/stage_ctrl.h"

namespace {

constexpr uint8_t kFurnitureFamily = 187;
constexpr size_t kMostListedPieces = 120;
constexpr size_t kMostStockEntries = 77;
constexpr size_t kMostGrantedNames = 101;
constexpr size_t kNoticeBytes = 78;
constexpr int32_t kStoreColumns = 5;
constexpr int32_t kStoreCells = 40;  // 5 x 8

int32_t FurnitureOwnMap() {
  const Tqo_Man* own = OwnPersonOrNull();
  return own != nullptr ? own->SceneId : 0;
}

uint8_t FurnitureSceneMode() {
  return qo_SceneCtrl != nullptr ? qo_SceneCtrl->SceneMode : 0;
}

void SetFurnitureSceneMode(uint8_t mode) {
  if (qo_SceneCtrl != nullptr) qo_SceneCtrl->SceneMode = mode;
}

// The player's name, empty when the player is unknown.
// A piece number of the room (1-120, ERangeError outside) and its kind in the current room.
uint8_t KindOfPieceNumber(uint8_t number) {
  return HouseBuilding().PieceKind(number);
}

bool IsCabinetKind(uint8_t kind) {
  return kind >= 1 && kind <= 8;
}
bool IsBookcaseKind(uint8_t kind) {
  return kind >= 9 && kind <= 16;
}

// A ticker of a text and an item's name, cut at a character boundary within 78 bytes.
void PostItemNotice(const std::string& text, uint16_t item) {
  PostTicker(CutToWholeCharacters(text + ItemNameOfRecord(ItemRecordOfNumber(item)), kNoticeBytes));
}

// A group number of the stock (1-22; ERangeError outside).
uint8_t StockGroup(TBodyReader& reader) {
  const uint8_t group = reader.Named("group").Byte();
  CheckRange(group, 1, TZEB_KDraw::kGroups);
  return group;
}

// The grant of an arrangement, read whole before anything changes: the stock amounts (group 1-22) and
// the pieces that hold goods (piece 1-120, at most 120 of them). A group, piece or count out of range
// raises ERangeError and nothing is opened.
struct TArrangementGrant {
  struct Stock {
    uint8_t group;
    uint16_t amount;
  };
  struct Listed {
    uint8_t number, i, j;
  };
  std::vector<Stock> stock;
  std::vector<Listed> listed;
};

TArrangementGrant ReadArrangementGrant(TBodyReader& reader) {
  TArrangementGrant grant;
  const uint8_t stockCount = reader.Named("stock count").Byte();
  for (uint8_t k = 0; k < stockCount; ++k) {
    const uint8_t group = StockGroup(reader);
    grant.stock.push_back({group, reader.Named("stock").Word()});
  }
  ReadRecordsUntilEmpty(reader, [&](TBodyReader& r) {
    const uint8_t number = r.Named("listed piece").Byte();
    const uint8_t i = r.Named("listed i").Byte();
    const uint8_t j = r.Named("listed j").Byte();
    CheckRange(number, 1, static_cast<int32_t>(kMostListedPieces));
    if (grant.listed.size() >= kMostListedPieces) throw ERangeError();
    grant.listed.push_back({number, i, j});
  });
  return grant;
}

// The own arrangement opens: the window, the stock (the floor's pieces plus the granted amounts), the
// pieces that hold goods, the working table placed from the floor (its pieces leave the stock again),
// then the editing mode with the undo copy taken.
void OpenArrangement(const TArrangementGrant& grant) {
  THousingServices* windows = HousingServices;
  if (windows != nullptr) windows->OpenHomeWorkWindow();
  TZEB_KBuildingNPC& building = HouseBuilding();
  TZEB_KDraw& drawer = HouseDrawer();
  building.CountGroupStock();
  for (const TArrangementGrant::Stock& stock : grant.stock) {
    drawer.AddGroupStock(stock.group, stock.amount);
    if (windows != nullptr) windows->RefreshHomeWorkWindow();
  }
  if (windows != nullptr) windows->ClearListedPieces();
  for (const TArrangementGrant::Listed& listed : grant.listed) {
    if (windows != nullptr) windows->AddListedPiece(KindOfPieceNumber(listed.number), listed.i, listed.j);
  }
  building.LoadWorkingTable();
  if (FurnitureSceneMode() == smHouse) SetFurnitureSceneMode(smHouseEditing);
  drawer.SelectPieceKind(0);
  if (windows != nullptr) windows->SetSelectedPieceKind(TArrangementWindow::House, 0);
  drawer.SnapshotWorkingTable();
  PostTicker(GB("警告!重新布置或搬移,家俱授权使用名单需重新设定"));
}

// 1: the player's arrangement starts (the stock and the listed pieces follow); 2: someone else arranges;
// 3: refused. Only for the room the own person is in.
void ArrangementStarts(THandlerContext& /*ctx*/, TBodyReader& reader) {
  const int32_t ownMap = FurnitureOwnMap();
  if (reader.Named("house scene").Word() != ownMap) return;
  const uint8_t kind = reader.Named("case").Byte();
  if (kind == 1) {
    OpenArrangement(ReadArrangementGrant(reader));
  } else if (kind == 2) {
    bool known = false;
    const std::string name = PlayerNameOf(reader.Named("arranger").Long(), &known);
    if (known) PostTicker(name + GB("正在布置家"));
    SetFurnitureSceneMode(smHouse);
  } else if (kind == 3) {
    PostTicker(GB("您并非屋主及租主,无权布置"));
  }
}

void ArrangementResult(TBodyReader& reader) {
  const uint8_t result = reader.Named("result").Byte();
  if (result == 1) {
    PostTicker(GB("布置玩家的家成功"));
    HouseBuilding().CommitArrangement();
  } else if (result == 2) {
    PostTicker(GB("布置玩家的家失败"));
  }
}

// The pieces of the room entered, with the house style: the room is refilled and its scene laid out.
void RoomPieces(THandlerContext& ctx, TBodyReader& reader) {
  const uint8_t style = reader.Named("style").Byte();
  HomeHandle().remainingInstalments = reader.Named("instalments").Byte();
  const int32_t ownMap = FurnitureOwnMap();
  TZEB_KBuildingNPC& building = HouseBuilding();
  building.floorIndex = TZEB_KBuildingNPC::RoomSlotOfMap(ownMap);
  building.ClearFloor();
  ReadRecordsUntilEmpty(reader, [&](TBodyReader& r) {
    const uint8_t kind = r.Named("piece kind").Byte();
    const uint8_t x = r.Named("piece x").Byte();
    const uint8_t y = r.Named("piece y").Byte();
    building.PutPiece(kind, x, y);
  });
  building.RefreshPieceModules();
  const int32_t layout = HouseLayoutState(style);
  if (const int32_t objects = HouseObjectSet(style, ownMap); objects != 0)
    ctx.stage.HouseSceneLayout = objects;
  if (Lir_objArray != nullptr) Lir_objArray->LoadMapObjects(ctx.stage.HouseSceneLayout);
  if (HousingServices != nullptr) HousingServices->SetupHouseScene(ownMap);
  building.KeepFloorCount();
  HouseDrawer().layout = static_cast<uint8_t>(layout);
  if (HousingServices != nullptr) {
    HousingServices->SetHouseLayoutState(layout);
    HousingServices->RebuildWalkGrid();
  }
}

// The stock window, filled only when it is made.
void StockWindow(TBodyReader& reader) {
  if (reader.Named("house scene").Word() != FurnitureOwnMap()) return;
  THousingServices* windows = HousingServices;
  if (windows == nullptr) return;
  if (!windows->HomeStoreExists()) {
    windows->MakeHomeStore();
    size_t entries = 0;
    ReadRecordsUntilEmpty(reader, [&](TBodyReader& r) {
      const uint8_t firstKind = r.Named("first kind").Byte();
      const uint16_t count = r.Named("count").Word();
      if (++entries > kMostStockEntries) throw ERangeError();
      windows->AddHomeStoreEntry(firstKind, count);
    });
    windows->RegisterHomeStore();
  }
  windows->RefreshHomeStore();
}

// Permission to use a piece: granted opens its cabinet or bookcase, in use names the user.
void UsePermission(THandlerContext& ctx, TBodyReader& reader) {
  const uint8_t number = reader.Named("piece").Byte();
  const uint8_t kind = KindOfPieceNumber(number);
  const uint8_t result = reader.Named("result").Byte();
  if (result == 1) {
    ctx.stage.CurrentFurniturePiece = number;
    if (CommerceServices != nullptr && (IsCabinetKind(kind) || IsBookcaseKind(kind)))
      CommerceServices->ReplaceHouseStore(IsBookcaseKind(kind), number);
  } else if (result == 2) {
    bool known = false;
    PostTicker(PlayerNameOf(reader.Named("user").Long(), &known) + GB("正在使用此家俱"));
  } else if (result == 3) {
    PostTicker(GB("您无权使用此柜"));
  }
}

// The contents of the open cabinet or bookcase: 5 x 8 cells filled in order (the column runs fastest);
// records past the 40 cells are read and left out, and without the open object nothing is filled.
void StoreContents(TBodyReader& reader) {
  const uint8_t kind = KindOfPieceNumber(reader.Named("piece").Byte());
  if (!IsCabinetKind(kind) && !IsBookcaseKind(kind)) return;
  const bool bookcase = IsBookcaseKind(kind);
  TCommerceServices* windows = CommerceServices;
  const bool present = windows != nullptr && windows->HouseStoreExists(bookcase);
  if (present) windows->SetHouseStorePageMode(bookcase, (kind - 1) % 8 < 4 ? 2 : 1);
  int32_t cell = 0;
  ReadRecordsUntilEmpty(reader, [&](TBodyReader& r) {
    const uint16_t item = r.Named("item").Word();
    const uint16_t attribute = r.Named("attribute").Word();
    const uint8_t count = r.Named("count").Byte();
    if (!present || cell >= kStoreCells) return;
    windows->SetHouseStoreCell(bookcase, cell % kStoreColumns + 1, cell / kStoreColumns + 1, item, attribute,
                               count);
    windows->SetHouseStoreCount(bookcase, windows->HouseStoreCount(bookcase) + 1);
    ++cell;
  });
}

void ItemStored(TBodyReader& reader) {
  reader.Named("piece").Byte();
  if (reader.AtEnd()) return;
  PostItemNotice(GB("您已经成功存入"), reader.Named("item").Word());
}

// An item taken out: the cabinet or bookcase count goes down (a book goes back among the own books).
void ItemTaken(TBodyReader& reader) {
  const uint8_t kind = KindOfPieceNumber(reader.Named("piece").Byte());
  const uint16_t item = reader.Named("item").Word();
  const uint16_t attribute = reader.Named("attribute").Word();
  const uint8_t count = reader.Named("count").Byte();
  TCommerceServices* windows = CommerceServices;
  const bool bookcase = IsBookcaseKind(kind);
  if ((IsCabinetKind(kind) || bookcase) && windows != nullptr && windows->HouseStoreExists(bookcase)) {
    const int32_t held = windows->HouseStoreCount(bookcase);
    if (held > 0) {
      windows->SetHouseStoreCount(bookcase, held - 1);
      if (bookcase) windows->AddOwnBook(item, attribute, count, 0);
    }
  }
  PostItemNotice(GB("您已经成功提出"), item);
}

// 9: the authorised persons of one piece (its number checked, 1-120); the names are read whole before
// the list window is made, which shows only for a piece of kind 1-24.
void PermitList(TBodyReader& reader) {
  const uint8_t kind = KindOfPieceNumber(reader.Named("piece").Byte());
  const uint8_t organisation = reader.Named("organisation").Byte();
  const std::vector<std::string> names = ReadPermitNames(reader);
  THousingServices* windows = HousingServices;
  if (windows == nullptr) return;
  windows->OpenPermitList();
  if (organisation == 1) windows->SetPermitOrganisationMark();
  for (const std::string& name : names) windows->AddPermitName(name);
  if (kind >= 1 && kind <= 24) windows->ShowPermitList();
}

// Sub-codes 10 and 11: the names that were given or lost the use of a piece.
void PermitChange(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(std::string_view(body).substr(1));
  reader.Named("piece").Byte();
  reader.Named("flag").Byte();
  std::string names;
  size_t count = 0;
  ReadRecordsUntilEmpty(reader, [&](TBodyReader& r) {
    const std::string name = r.Named("name").ShortText();
    if (++count > kMostGrantedNames) throw ERangeError();
    names += name;
  });
  PostTicker((body[0] == 10 ? GB("授权给") : GB("取消授权给")) + names + GB("成功"));
}

void OrganisationPermit(TBodyReader& reader) {
  reader.Named("piece").Byte();
  const uint8_t result = reader.Named("result").Byte();
  if (result == 1) PostTicker(GB("授权给组织使用此家俱成功"));
  if (result == 2) PostTicker(GB("授权给组织使用此家俱失败"));
}

void OrganisationPermitTaken(TBodyReader& reader) {
  reader.Named("piece").Byte();
  PostTicker(GB("取消授权给组织使用此家俱成功"));
}

// Sub-codes 14-19: the reminders of land tax, house tax and house loan, and the confiscations.
void DebtReminder(THandlerContext& /*ctx*/, std::string& body) {
  const uint8_t subCode = static_cast<uint8_t>(body[0]);
  TBodyReader reader(std::string_view(body).substr(1));
  const uint16_t map = reader.Named("map").Word();
  const uint8_t plot = reader.Named("plot").Byte();
  std::string text = PlaceNameOfMap(map) + Format("%d", plot);
  if (subCode <= 17) text += GB(" 号");
  if (subCode <= 16) {
    const uint8_t days = reader.Named("days").Byte();
    const std::string& what = subCode == 14   ? GB("  此地请赶快缴交地税,")
                              : subCode == 15 ? GB("  此屋请赶快缴交房税,")
                                              : GB("  此屋请赶快缴交房贷,");
    text += what + GB(" 还剩") + Format("%d", days) + GB(" 天到期");
  } else if (subCode == 17) {
    text += GB("  因为地税没缴,地被没收");
  } else if (subCode == 18) {
    text += GB("  因为房税没缴,地和房子被没收");
  } else {
    text += GB("  因为房贷没缴,地和房子被没收");
  }
  PostTicker(text);
}

// The fixed answer: the player-trade request with the partner value the server expects here.
void FixedAnswer(THandlerContext& ctx, std::string& /*body*/) {
  if (Tqo_Commute* link = ctx.stage.Link())
    link->QueueMessage(TMessagePacker({28, 1, 1}).DWord(kFurnitureAnswerPartner).Bytes());
}

constexpr TSubCodeRow kFurnitureRows[] = {
    {1, "ArrangementStarts", 1, AfterSubCode<ArrangementStarts>},
    {2, "ArrangementResult", 1, AfterSubCode<ArrangementResult>},
    {3, "RoomPieces", 1, AfterSubCode<RoomPieces>},
    {4, "StockWindow", 1, AfterSubCode<StockWindow>},
    {5, "UsePermission", 1, AfterSubCode<UsePermission>},
    {6, "StoreContents", 1, AfterSubCode<StoreContents>},
    {7, "ItemStored", 1, AfterSubCode<ItemStored>},
    {8, "ItemTaken", 1, AfterSubCode<ItemTaken>},
    {9, "PermitList", 1, AfterSubCode<PermitList>},
    {10, "PermitChange", 1, PermitChange, 11},
    {12, "OrganisationPermit", 1, AfterSubCode<OrganisationPermit>},
    {13, "OrganisationPermitTaken", 1, AfterSubCode<OrganisationPermitTaken>},
    {14, "DebtReminder", 1, DebtReminder, 19},
    {20, "FixedAnswer", 1, FixedAnswer},
};

}  // namespace

void HandleFamily187(THandlerContext& ctx, std::string& body) {
  const uint8_t subCode = TBodyReader(body).Byte();
  DispatchSubCode(ctx, kFurnitureFamily, subCode, kFurnitureRows, body);
}
