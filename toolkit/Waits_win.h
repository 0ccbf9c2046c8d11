// Waits that keep the user-interface thread's message queue moving, so that the panel stays
// responsive while the click player pauses between clicks. User-interface thread only.
#pragma once

#include <windows.h>

// Translates and dispatches every waiting message of this thread's windows and its thread
// messages; returns when the queue is empty, without waiting. A quit request is put back in the
// queue for the thread's own loop and ends the pumping; the result then is false.
bool PumpMessages();

// Waits ms milliseconds while dispatching messages as they arrive: a message wakes the wait at
// once, and the wait returns within a millisecond or so of its deadline (later only when a
// dispatched handler runs past it). 0 returns at once without pumping. A quit request ends
// the wait early and stays in the queue.
void WaitPumping(DWORD ms);
