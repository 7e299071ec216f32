// Message 194, the sea headquarters: the facility list of its zone, the depot and water gate, the layout
// editor, the holy beast's feeding and the zone's bonus levels. The sub-code is the body's first byte;
// its row reads the rest; sub-codes without a row do nothing.
#include <string>

#include "actors/view/map_ctrl.h"
#include "common/format.h"
#include "features/kit/high_level_skill.h"
#include "handlers/body_reader.h"
#include "handlers/message_table.h"
#include "handlers/receive_dispatcher.h"
#include "handlers/sea_zone_messages.h"
#include "hud/command_menu.h"
#include "hud/standard_dialogs.h"
#include "scene/scene_ctrl.h"
#include "scene/tile_map.h"
#include "services/scene_services.h"
#include "services/sea_services.h"
#include "services/ticker.h"
#include "shell/stage_ctrl.h"

namespace {

constexpr uint8_t kHeadquartersFamily = 194;
constexpr uint16_t kHeadquartersScene = 9857;
// The layout editor opens with the headquarters' island at the view's top-left corner.
constexpr int32_t kHeadquartersViewX = 6900;
constexpr int32_t kHeadquartersViewY = 3700;

void HeadquartersNotice(const std::string& text) {
  if (qo_MessageForm != nullptr) qo_MessageForm->ShowText(text);
}

// 1: the facility list, kept for the layout editor and the next load, then loaded.
void HandleHeadquartersFacilities(TBodyReader& reader) {
  const std::string_view list = reader.RestView();
  if (qo_CommandForm != nullptr) qo_CommandForm->seaZoneEquipment.assign(list);
  LoadSeaZoneEquipment(list);
}

// 2: the depot window while it is open, else the water-gate edit window.
void HandleHeadquartersWindow(TBodyReader& reader) {
  if (SeaServices == nullptr) return;
  const std::string contents(reader.RestView());
  if (SeaServices->DepotWindowOpen()) {
    SeaServices->RefreshDepotWindow(contents);
  } else {
    SeaServices->LoadWaterGateWindow(contents);
  }
}

// The layout editor: the view at the headquarters, its scene's grid and the sea mask, the editing mode,
// then the editor with the kept facility list and the water-gate edit window.
void OpenHeadquartersEditor() {
  if (qo_MapCtrl != nullptr) {
    qo_MapCtrl->ViewX = kHeadquartersViewX;
    qo_MapCtrl->ViewY = kHeadquartersViewY;
  }
  if (qo_SceneCtrl != nullptr) {
    if (qo_SceneCtrl->SceneId != kHeadquartersScene && Lir_Draw != nullptr)
      Lir_Draw->LoadMap(std::to_string(kHeadquartersScene));
    qo_SceneCtrl->SceneMode = smSeaZoneEditing;
  }
  if (Lir_Draw != nullptr) Lir_Draw->LoadSeaMaskFile();
  if (SeaServices != nullptr)
    SeaServices->OpenSeaZoneEditor(qo_CommandForm != nullptr ? qo_CommandForm->seaZoneEquipment
                                                             : std::string());
}

// 3: the layout editor's actions.
void HandleHeadquartersLayout(TBodyReader& reader) {
  switch (reader.Named("action").Byte()) {
    case 1:
      OpenHeadquartersEditor();
      break;
    case 2: {
      reader.Named("layout pad").Skip(1);
      const uint16_t number = reader.Named("layout number").Word();
      HeadquartersNotice(Format("%d", number) + GB("正在布置中!"));
      break;
    }
    case 3:
      HeadquartersNotice(GB("布置总坛失败"));
      break;
    case 4:
      HeadquartersNotice(GB("布置总坛成功"));
      break;
    default:
      break;
  }
}

// 4: the stage controller keeps the beast's level and the third value; the beast window, while it is
// open, shows the level and the feeding and comes to the front.
void HandleHeadquartersFeeding(THandlerContext& ctx, TBodyReader& reader) {
  const std::string state(reader.RestView());
  ctx.stage.FeedBeastKind = reader.Named("beast kind").Byte();
  reader.Named("feeding pad").Skip(4);
  ctx.stage.FeedTotal = reader.Named("feed total").Long();
  if (SeaServices != nullptr && SeaServices->FeedingWindowOpen()) SeaServices->RefreshFeedingWindow(state);
}

void HandleHeadquartersContribution(TBodyReader& reader) {
  PostTicker(GB("此次贡献喂养值:") + Format("%d", reader.Named("contribution").Long()), 2);
}

// 6: (code, level) pairs for the model's bonus levels.
void HandleHeadquartersBonuses(TBodyReader& reader) {
  Tmav_HighLevelSkill::ApplyBonusLevels(reader.RestView());
}

constexpr TSubCodeRow kHeadquartersRows[] = {
    {1, "HandleHeadquartersFacilities", 0, AfterSubCode<HandleHeadquartersFacilities>},
    {2, "HandleHeadquartersWindow", 0, AfterSubCode<HandleHeadquartersWindow>},
    {3, "HandleHeadquartersLayout", 2, AfterSubCode<HandleHeadquartersLayout>},
    {4, "HandleHeadquartersFeeding", 0, AfterSubCode<HandleHeadquartersFeeding>},
    {5, "HandleHeadquartersContribution", 5, AfterSubCode<HandleHeadquartersContribution>},
    {6, "HandleHeadquartersBonuses", 0, AfterSubCode<HandleHeadquartersBonuses>},
};

}  // namespace

void HandleFamily194(THandlerContext& ctx, std::string& body) {
  const uint8_t subCode = TBodyReader(body).Named("sub-code").Byte();
  if (const TSubCodeRow* row = FindSubCodeRowAmong({kHeadquartersRows}, subCode))
    RunSubCodeRow(ctx, kHeadquartersFamily, subCode, *row, body);
}
