// TKLir_CachePic: the headquarters' piece picture store, the house's store (TKZEB_CachePic) over four
// archives in look-up order (pic\KComMrg3.Mrg, KComMrg2, KComMrg, then KComMrg4 whether it holds the
// name or not), with the headquarters' own drawing rules: pictures replaced during battles, the
// guardian figures (1001-1008) whose surroundings are pasted as a plain checkerboard, the fine placement
// table, the tints of modes 7 and 2, and the pictures that are never see-through.
#pragma once

#include <cstdint>

#include "features/housing/house_piece_pictures.h"

// The fine placement of a headquarters picture (the house's table does not apply).
TPieceNudge HqPieceNudgeOf(int32_t picture);
// The picture drawn in place of `picture` during a battle (scene mode 2): 304 as 303, 705-708 as
// 701-704; any other picture, or outside a battle, itself.
uint16_t HqBattlePicture(uint16_t picture, int32_t sceneMode);
// Pictures 18-32, 305-373 and 920-956 are never drawn see-through.
bool HqNeverSeeThrough(int32_t picture);
// Pictures 1001-1008 are guardian figures, drawn by the character renderer, not from an archive.
bool IsGuardianFigurePicture(int32_t picture);
// The guardian (0..7, the stage controller's order) whose figure a picture 1001-1008 is; -1 otherwise.
int32_t GuardianOfFigurePicture(int32_t picture);

class TKLir_CachePic : public TKZEB_CachePic {
 public:
  // The four archives below the resource root.
  TKLir_CachePic();

  // As the house's, with the headquarters' rules: the battle replacements first; a guardian figure
  // draws no archive picture: it notes its cell and screen point (the label anchor), the character
  // renderer draws the guardian standing there with its appearance (`owner` its hit-test owner), and
  // it answers -1.
  int32_t DrawPiecePicture(TInteriorScene& scene, int32_t viewX, int32_t viewY, int32_t pieceSlot,
                           int32_t tintGroup, int32_t tintSelector, uint16_t picture, int32_t layer,
                           int32_t cellJ, int32_t cellI, int32_t sceneMode, int32_t ownX, int32_t ownY,
                           const void* owner);

  // 0-5 cells beyond the last figure's cell along both i and j, once a figure has been drawn.
  bool NearFigure(int32_t cellI, int32_t cellJ) const;
  // Notes a guardian figure drawn at the cell and screen point.
  void NoteFigure(int32_t cellI, int32_t cellJ, int32_t x, int32_t y);

  // The cell of the last guardian figure drawn (0, 0: none yet) and its screen point.
  int32_t FigureI = 0;
  int32_t FigureJ = 0;
  int32_t FigureX = 0;
  int32_t FigureY = 0;
  bool FigureDrawn = false;

 protected:
  // The guardian's figure standing at the screen point on the scene's canvas (the character renderer).
  virtual void DrawGuardianFigure(TInteriorScene& scene, int32_t appearance, int32_t x, int32_t y,
                                  const void* owner);
  TPieceNudge NudgeOf(int32_t picture) const override { return HqPieceNudgeOf(picture); }
  bool TintsIn(int32_t sceneMode) const override { return sceneMode == 7 || sceneMode == 2; }
  bool MaySeeThrough(int32_t picture) const override { return !HqNeverSeeThrough(picture); }
  bool PlainCheckerboardAt(int32_t cellI, int32_t cellJ) const override { return NearFigure(cellI, cellJ); }
};
