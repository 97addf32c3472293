#pragma once

// Ends the program at once, when its windows can no longer close (the display is gone):
// each receiver's OnEndSession saves what its closing would, then the process ends with
// the exit code a signal gives, 0. Before the loop starts or after it has ended there is
// nothing of the program's to save, and it ends with 0 all the same.
[[noreturn]] void WSdlEndSessionNow();
