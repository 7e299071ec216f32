// The notice that the server will delete the own character: its date in the general list window with the
// two answers, the second of which cancels the deletion.
#pragma once

#include <cstdint>

// The deletion time kept in the command window; a non-zero time also shows the notice (six fixed rows).
void ShowDeletionNotice(double deletionTime);
// The notice's choice: row 4 ("2.我要取消删角设定") asks the server to cancel the deletion (49/195); the
// other rows send nothing.
void DeletionNoticeChoose(int32_t row);

// The notice's layout: the window's bounds and the rows' top.
constexpr int32_t kDeletionNoticeLeft = 280;
constexpr int32_t kDeletionNoticeTop = 140;
constexpr int32_t kDeletionNoticeWidth = 326;
constexpr int32_t kDeletionNoticeHeight = 295;
constexpr int32_t kDeletionNoticeCancelRow = 4;
