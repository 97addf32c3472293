#pragma once

#include "w/app/WExeApplication.h"

// The program's application object: one global instance for the whole process.
class ApplicationClass : public WExeApplication {
  public:
    ApplicationClass();

    bool ApplicationClass_Start(WObject* source, WApplicationEventData* data);
    bool ApplicationClass_Run(WObject* source, WApplicationEventData* data);
    bool ApplicationClass_End(WObject* source, WApplicationEventData* data);
};

extern ApplicationClass theApplication;
