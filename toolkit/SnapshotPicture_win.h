// Refreshing the snapshot picture from the screen snapshot bitmap.
#pragma once

#include <windows.h>

// Copies `snapshot` (normally g_screenSnapshot) into SnapshotPicture(); false, with the picture
// emptied, when there is no snapshot or it cannot be read.
bool RefreshSnapshotPicture(HBITMAP snapshot);
