// Showing and hiding a window that is modal while shown, through the window manager's queues: the jail
// roster, the mercenary window and its action-mode list.
#pragma once

class Tqo_GrBasic;

// Any queued hiding dropped, the window focused (which shows it) and made modal; only shown without a
// window manager.
void ShowQueuedModal(Tqo_GrBasic& window);
// Modality ended when it is the modal window, any queued showing dropped and the window queued for
// hiding; only hidden without a window manager.
void HideQueuedModal(Tqo_GrBasic& window);
