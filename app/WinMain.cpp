/*
 * Passes the entry point's arguments on to the global application object's Run.
 */
#include "w/app/WWinMain.h"

#include "app/ApplicationClass.h"

int WinMain(HINSTANCE instance, HINSTANCE previousInstance, char* commandLine, int showCommand) {
    return theApplication.Run(instance, previousInstance, commandLine, showCommand);
}
