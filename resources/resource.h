// Resource numbers of the program's bitmaps, icons, dialogs and menus.
#pragma once
