#pragma once

// A sound output as the platform starts, opens and closes it, each on the opener's
// thread.
class WAudioOutput {
  public:
    virtual ~WAudioOutput() = default;
    // Once, before anything else: the platform's sound starts. Reaching a sound server can
    // take long, or never end while the server does not answer. False: there is no output.
    virtual bool Begin() { return true; }
    // A fresh stream for the sound just started, which replaces one open already: the
    // sound then starts at once rather than behind what the open stream has queued.
    // True when the output is open and playing what it is given; false leaves it closed.
    virtual bool Open() = 0;
    virtual void Close() = 0;
};
