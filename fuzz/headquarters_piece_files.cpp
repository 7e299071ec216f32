// Fuzz target of the headquarters' piece files (pic\Lir_Kbjs.pkb, the picture attributes, and
// pic\lir_Kcbs.pkb, the piece definitions) as the headquarters scene reads them (TLir_KDraw::LoadFiles
// hands their bytes to its piece files): the first byte chooses the map (one of the headquarters maps,
// inside or outside a siege), the next two the attribute file's length, then the attribute file and the
// definition file. The scene is then set up on the map, every kind the definitions name is selected and
// placed at a cell from its number, the placed pieces are collected and deleted again, and the walk grid
// rebuilt: walls stay 0..6 and deleting never adds pieces to the working table.
//
// The scene is made once and put back after every input as the first input found it: making one (its
// building's thirty tables of 1500 pieces, fresh pages under the sanitizers) took half of an input.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "features/housing/headquarters_building.h"
#include "features/housing/headquarters_scene.h"
#include "fuzz_check.h"
#include "platform/exceptions.h"

namespace {

constexpr int32_t kMaps[] = {9601, 9602, 9603, 9607, 9610, 9613};
// Kinds beyond these are selected no more: the definitions' count is the file's own word.
constexpr int32_t kMostKinds = 240;

// What an input changes of the scene that the next one would not set afresh: the shown floor and table
// 0 (the fixed pieces), the working table and its undo copy (exchanged by the undo step), the
// rectangles that the fixed-layout maps keep, the origin and view, the selection and the hit list. The
// layers, walls and walk grid are made anew by SetupHqScene, the piece files replaced by the next input.
void PutBack(TLir_KDraw& scene) {
  TLir_KBuildingNPC& building = *scene.Building;
  for (THqPieceTable* table : {building.ShownFloor(), &building.Floors[0], &building.Working, &building.Undo})
    if (table != nullptr) *table = {};
  building.HoveredKind = 0;
  building.LabelAnchorX = building.LabelAnchorY = 0;
  scene.RoomRect = scene.WalkRect = {};
  scene.Ox = scene.Oy = scene.ViewX = scene.ViewY = 0;
  scene.SelectPieceKind(0);
  std::fill(scene.HitList.begin(), scene.HitList.end(), -1);
  scene.HitCount = 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  static const std::unique_ptr<TLir_KDraw> kept = [] {
    auto made = std::make_unique<TLir_KDraw>();
    // The stock window always has the piece, so that every kind is placed (without a stock none is).
    made->TakeStock = [](int32_t) { return true; };
    return made;
  }();
  TLir_KDraw* const scene = kept.get();
  const int32_t map = kMaps[data[0] % std::size(kMaps)];
  const bool siege = data[0] >= 128;
  const size_t attributeBytes = std::min<size_t>(data[1] | data[2] << 8, size - 3);
  const std::span<const uint8_t> attributes(data + 3, attributeBytes);
  std::vector<uint8_t> definitions(data + 3 + attributeBytes, data + size);

  scene->PieceFiles.LoadAttributes(attributes, {}, "Pic\\Lir_Kbjs.pkb");
  scene->PieceFiles.LoadDefinitions(std::move(definitions), "pic\\lir_Kcbs.pkb");
  scene->Situation = {map, siege, siege ? 5 : 0, siege ? map : 0};
  scene->SetupHqScene(map);
  scene->Building->LoadWorkingTable();

  const int32_t kinds = std::min(scene->PieceFiles.DefinitionCount() + 1, kMostKinds);
  bool placing = true;
  for (int32_t kind = 0; kind <= kinds; ++kind) {
    scene->SelectPieceKind(kind);
    const int32_t i = 20 + kind * 7 % 60;
    const int32_t j = 20 + kind * 13 % 60;
    if (!placing) {
      scene->CanPlaceAt(i, j);
      continue;
    }
    try {  // asks CanPlaceAt first
      scene->PlacePieceAt(i, j);
    } catch (const ERangeError&) {
      // A kind past the headquarters' item table (1..162) is refused by its range check, as the
      // program's tick logs it, and the piece is not added; the kinds after it are only selected.
      placing = false;
    }
  }
  const auto pieces = [scene] {
    int32_t count = 0;
    for (const HqPieceRecord& record : scene->Building->Working.Records) count += record.Kind != 0;
    return count;
  };
  const auto placed = pieces();
  scene->RebuildWalkGrid();
  scene->RebuildEditWalkGrid();
  for (int32_t kind = 0; kind <= kinds; ++kind) {
    const int32_t i = 20 + kind * 7 % 60;
    const int32_t j = 20 + kind * 13 % 60;
    for (int32_t layer = 0; layer < 3; ++layer)
      Check(scene->WallAt(layer, i, j) <= 6, "a wall picture is one of 1..6 or none");
    scene->DeletePieceAt(i, j);  // collects the pieces at (i, j) first
  }
  Check(pieces() <= placed, "deleting never adds pieces");
  scene->SelectPieceKind(0);
  scene->RemoveFirstHit();
  scene->UndoArrangeStep();
  PutBack(*scene);
  return 0;
}
