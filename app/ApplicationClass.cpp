/*
 * Ties the main form's life to the application's start, run and end events: start creates the
 * form, run pumps messages and stores their result in the event data, end destroys the form.
 */
#include "app/ApplicationClass.h"

#include "app/MainWindow.h"

ApplicationClass theApplication;

ApplicationClass::ApplicationClass() {
    StartEvent.Attach(this, &ApplicationClass::ApplicationClass_Start);
    RunEvent.Attach(this, &ApplicationClass::ApplicationClass_Run);
    EndEvent.Attach(this, &ApplicationClass::ApplicationClass_End);
}

bool ApplicationClass::ApplicationClass_Start(WObject*, WApplicationEventData* data) {
    CreateMainForm(*this);
    if (!mainForm) {
        // Without a form the start is aborted, with -1 as the result.
        data->resultCode = -1;
        data->abort = true;
    }
    return true;
}

bool ApplicationClass::ApplicationClass_Run(WObject*, WApplicationEventData* data) {
    data->resultCode = ProcessMessages();
    return true;
}

bool ApplicationClass::ApplicationClass_End(WObject*, WApplicationEventData*) {
    DestroyMainForm(*this);
    return true;
}
