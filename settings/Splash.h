#pragma once

#include "settings/__Splash_Base.h"

class PicturePrefetch;

// The picture that greets the player: a shot and a cry after three quarters of a
// second, and it stays until it is clicked. The start window waits behind it.
class Splash : public __Splash_Base {
  public:
    // Its picture resource.
    static constexpr const char* kPicture = "SPLASH";

    Splash() = default;
    ~Splash() override = default;

    // The picture decoded ahead, which the splash shows instead of decoding its own; it
    // must outlive the next Create.
    void UsePicture(PicturePrefetch& picture) { picture_ = &picture; }

  protected:
    SPLASH_BINDINGS(W_NOTHING, W_NOTHING, W_OVERRIDE_ON, W_OVERRIDE_ON_FORM)

  private:
    PicturePrefetch* picture_ = nullptr;
};
