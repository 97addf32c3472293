#pragma once

// Ends the program at once, when its windows can no longer close (the display is gone):
// each form's EndSessionEvent saves what its closing would, then the process ends with
// the exit code a signal gives, 0. Off the program's thread there is nothing to reach,
// and the process ends with 1.
[[noreturn]] void WSdlEndSessionNow();
