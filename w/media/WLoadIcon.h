#pragma once

class WBitmap;

// The image of group icon `number` of the program's module nearest `size` pixels square
// (32 for the large icon, 16 for the small one). False when there is no such icon.
bool WLoadIcon(int number, int size, WBitmap& bitmap);

// The program's own icon, the first in its module, as the desktop shows the program by:
// every window carries it unless it is given another.
bool WLoadProgramIcon(int size, WBitmap& bitmap);
