#pragma once
#include <string>

// Where the shared game state's toasts go: the panel stack shows them. Found among the loaded
// scenes' components, so the shared state never holds the stack.
class ToastSink {
public:
    // Shows `text` in the first toast (TipsPanel) or the second one (Tips2Panel).
    virtual void ShowTips(const std::string& text) = 0;
    virtual void ShowTips2(const std::string& text) = 0;

protected:
    ~ToastSink() = default;
};
