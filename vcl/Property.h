// A value that tells its owner when code assigns it, so `Edit->Text = s` reaches the widget.
// It is not a general property system: one setter hook, no getter hook.
#pragma once

#include <functional>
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
    TNotified& operator=(const TNotified& other) { return *this = other.value_; }

    operator const T&() const { return value_; }
    const T& Value() const { return value_; }

    // For the widget reporting what the user did: no echo back to the widget.
    void AssignQuietly(T value) { value_ = std::move(value); }
    void OnAssign(std::function<void(const T&)> hook) { onAssign_ = std::move(hook); }

private:
    T value_;
    std::function<void(const T&)> onAssign_;
};

template <class T>
bool operator==(const TNotified<T>& a, const T& b) {
    return a.Value() == b;
}

} // namespace vcl
