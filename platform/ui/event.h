#pragma once
// A component event: one replaceable handler, as the forms bind them.
// A template binds its own handler; a derived form rebinds the event to its
// handler and, where it wants the template's behaviour, calls it first.
#include <functional>
#include <utility>

namespace vorna::ui {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(Handler handler) : handler_(std::move(handler)) {}  // NOLINT: implicit on purpose

    Event& operator=(Handler handler) {
        handler_ = std::move(handler);
        return *this;
    }

    // Binds a member function of a form or control: OnClick.bind(this, &TF_X::B_SairClick).
    template <class Object, class Method>
    void bind(Object* object, Method method) {
        handler_ = [object, method](Args... args) { (object->*method)(std::forward<Args>(args)...); };
    }

    void clear() { handler_ = nullptr; }
    explicit operator bool() const { return static_cast<bool>(handler_); }

    // The handler bound now, to keep it aside and give it back later.
    const Handler& handler() const { return handler_; }

    // Runs the bound handler, if any. Exceptions pass to the caller: only the
    // entry points from Qt (see dispatch.h) stop them. The handler runs from a
    // copy, so it may rebind its own event while it runs.
    void operator()(Args... args) const {
        if (!handler_) return;
        Handler running = handler_;
        running(std::forward<Args>(args)...);
    }

private:
    Handler handler_;
};

}  // namespace vorna::ui
