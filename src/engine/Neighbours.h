#pragma once

#include <functional>

namespace forms {
class Form;
class Label;
} // namespace forms

namespace engine {

// What the desktop form calls of the windows around it. The hot spots and pop-up menus of the
// desktop and the question bar are built on top of the engine, so the engine names here what it
// needs and they install it when the program starts (desktop::install(), session::install()).
// Anything not installed counts as absent: the call is skipped, as a failing statement would be.
struct Neighbours {
    // Hot-spot layout and pop-up state of the desktop.
    std::function<void()> ToolCSH;     // lays out the chrome panels and hot spots, once at load
    std::function<void()> frmCsh;      // closes the pop-ups and clears the highlights
    std::function<void()> MenuCSH;     // places the menu bar and its menu titles
    std::function<void()> CtrlCSH;     // control-panel picture and hot spots
    std::function<void()> HuiRenwuCSH; // task-pane hot spots
    std::function<void()> systemMenu;  // fills the right-click menu for the current step

    // The question bar: its window (loaded on first use), its list of unsolved questions, shown
    // anew by the bar's own rule at a question's end, and its caption line, which the desktop form
    // writes then.
    std::function<forms::Form*()> frmTm;
    std::function<void()> showUnsolvedList;
    std::function<forms::Label*()> LblBiao; // caption line of the current question
};

Neighbours& neighbours();

// Runs a neighbour's procedure when one is installed.
void callNeighbour(const std::function<void()>& procedure);

} // namespace engine
