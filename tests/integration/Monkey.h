#pragma once

#include <cstdint>
#include <random>
#include <set>
#include <string>

#include "tests/support/HeadlessSystem.h"

class WForm;

// Seeded random input for a whole program on the headless system, as a player who
// tries everything would give it: moves, clicks and drags with either button, the keys
// the windows use, text with umlauts and characters that Windows-1252 lacks, and close
// requests, always to the window on top. Before every step it checks what must hold
// whatever the input: at most one window takes input, some window can take it or a
// timer is due, the table holds nine entries in order, the high-score file is one
// complete table, and whenever the start window is on top it holds what the table does.
class Monkey {
  public:
    Monkey(HeadlessSystem& system, std::mt19937& random, std::string hscPath);

    // Starts the steps; after untilMs on the virtual clock it asks the program to end.
    void Start(std::uint64_t untilMs);

    int Steps() const { return steps_; }
    // The windows that were on top at some step.
    const std::set<std::string>& Reached() const { return reached_; }
    bool Failed() const { return failed_; }

  private:
    void Step();
    bool CheckInvariants(WForm*& top);
    void Act(WForm& top);
    void Click(WForm& top);
    void Drag(WForm& top);
    void PressKey(WForm& top);
    void Type(WForm& top);
    // A point in the form, mostly on one of its controls.
    void PickPoint(WForm& top, int& x, int& y);
    void Fail(const std::string& what);

    HeadlessSystem& system_;
    std::mt19937& random_;
    std::string hscPath_;
    std::uint64_t untilMs_ = 0;
    int steps_ = 0;
    bool failed_ = false;
    bool ending_ = false;
    bool tableFilled_ = false;
    std::set<std::string> reached_;
};

// The name of a top-level window as the monkey reports it.
std::string WindowName(const WForm& form);
