// Objects, events, components that own one another, and string lists.
// No window system here: a backend gives components their widgets (see Platform.h).
#pragma once

#include "vcl/SysUtils.h"

#include <functional>
#include <memory>
#include <vector>

namespace vcl {

class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;
};

// A handler receives the object that raised the event, as in the original class library.
using TNotifyEvent = std::function<void(TObject* Sender)>;

// An ordered list of lines, with a change hook so that a control can mirror it.
class TStrings {
public:
    void Clear();
    int Add(const String& line);
    int Count() const { return static_cast<int>(lines_.size()); }
    const String& operator[](int index) const;
    // All lines joined with '\n'; setting it splits on '\n' (a trailing '\r' is dropped).
    String Text() const;
    void SetText(const String& text);

    // Between BeginUpdate and the matching EndUpdate, changes are told once, at the end.
    void BeginUpdate() { ++updating_; }
    void EndUpdate();

    std::function<void()> OnChange;

private:
    void Changed();
    std::vector<String> lines_;
    int updating_ = 0;
    bool changedWhileUpdating_ = false;
};

// A component has a name and owns the components created with it as owner.
class TComponent : public TObject {
public:
    explicit TComponent(TComponent* owner);

    String Name;
    TComponent* Owner() const { return owner_; }
    int ComponentCount() const { return static_cast<int>(owned_.size()); }
    TComponent* Components(int index) const {
        return owned_.at(static_cast<std::size_t>(index)).get();
    }
    TComponent* FindComponent(const String& name) const;
    // Frees every owned component, last created first.
    void DestroyComponents();

    // Creates a component owned by this one; the owner frees it with itself.
    template <class T, class... Args>
    T* Create(Args&&... args) {
        auto owned = std::make_unique<T>(this, std::forward<Args>(args)...);
        T* raw = owned.get();
        owned_.push_back(std::move(owned));
        return raw;
    }

private:
    TComponent* owner_;
    std::vector<std::unique_ptr<TComponent>> owned_;
};

} // namespace vcl
