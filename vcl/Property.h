// A value that tells its owner when code assigns it, so `Edit->Text = s` reaches the widget, and
// that may ask its owner for the value on every read, so that a widget changed behind the
// program's back (an assistive tool, an input method) is read as it stands.
// It is not a general property system: one setter hook, one getter hook.
#pragma once

#include <functional>
#include <optional>
#include <utility>

namespace vcl {

template <class T>
class TNotified {
public:
    explicit TNotified(T initial = T{}) : value_(std::move(initial)) {}
    TNotified(const TNotified&) = delete;

    TNotified& operator=(const T& value) {
        value_ = value;
        if (onAssign_)
            onAssign_(value_);
        return *this;
    }
    TNotified& operator=(const TNotified& other) { return *this = other.Value(); }

    operator const T&() const { return Value(); }
    const T& Value() const {
        if (onRead_)
            if (std::optional<T> current = onRead_())
                value_ = std::move(*current);
        return value_;
    }

    // For the widget reporting what the user did: no echo back to the widget.
    void AssignQuietly(T value) { value_ = std::move(value); }
    void OnAssign(std::function<void(const T&)> hook) { onAssign_ = std::move(hook); }
    // Asked on every read; std::nullopt keeps the value last assigned.
    void OnRead(std::function<std::optional<T>()> hook) { onRead_ = std::move(hook); }

private:
    mutable T value_; // refreshed by the getter hook
    std::function<void(const T&)> onAssign_;
    std::function<std::optional<T>()> onRead_;
};

template <class T>
bool operator==(const TNotified<T>& a, const T& b) {
    return a.Value() == b;
}

} // namespace vcl
