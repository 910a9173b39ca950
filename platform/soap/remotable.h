#pragma once
#include <functional>
#include <string>
#include <utility>

namespace vorna::soap {

// Base of every object the runtime can write: data contracts and the
// date-time object. Owners free what they hold; an object is never shared.
class Remotable {
public:
    Remotable() = default;
    Remotable(const Remotable&) = delete;
    Remotable& operator=(const Remotable&) = delete;
    virtual ~Remotable() {
        if (onDestroyed_)
            onDestroyed_();
    }

    // Called once, when the object is gone (after what it owned was freed).
    void setDestroyHook(std::function<void()> hook) { onDestroyed_ = std::move(hook); }

private:
    std::function<void()> onDestroyed_;
};

// A date-time value as an object of its own, written as its text.
class XsDateTime final : public Remotable {
public:
    explicit XsDateTime(std::string text = {}) : text_(std::move(text)) {}
    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }

private:
    std::string text_;
};

}  // namespace vorna::soap
