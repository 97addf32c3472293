#pragma once

#include <string_view>

#include "w/window/WForm.h"

// A window that lives beside the others: LoadWindow returns as soon as it exists.
class WModelessDialog : public WForm {
  public:
    WModelessDialog() = default;
    ~WModelessDialog() override = default;

    bool LoadWindow(WForm* owner, std::string_view templateName) {
        return CreateFromTemplate(owner, templateName);
    }

  protected:
    bool ClosesOnQuitRequest() const override { return true; }
};
