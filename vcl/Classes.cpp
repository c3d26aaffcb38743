/*
 * Implements a line list whose edits call OnChange, with nested BeginUpdate/EndUpdate counting so
 * a batch of edits reports once, and components that free the children they own.
 */
#include "vcl/Classes.h"

#include <stdexcept>

namespace vcl {

void TStrings::Clear() {
    lines_.clear();
    Changed();
}

int TStrings::Add(const String& line) {
    lines_.push_back(line);
    Changed();
    // The new line's index: with two lines already, the push makes Count 3 and 2 is returned.
    return Count() - 1;
}

const String& TStrings::operator[](int index) const {
    if (index < 0 || index >= Count())
        throw std::out_of_range("TStrings index out of range");
    return lines_[static_cast<std::size_t>(index)];
}

String TStrings::Text() const {
    String text;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (i > 0)
            text += '\n';
        text += lines_[i];
    }
    return text;
}

void TStrings::SetText(const String& text) {
    lines_.clear();
    std::size_t start = 0;
    // The <= lets a segment after the last newline be read; "a\nb" yields "a" and "b".
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == String::npos)
            end = text.size();
        String line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // A final newline ends the last line rather than starting an empty one.
        if (end == text.size() && line.empty() && start > 0)
            break;
        lines_.push_back(std::move(line));
        start = end + 1;
    }
    // Empty text still pushed one empty line in the loop, so it is cleared to leave zero lines.
    if (text.empty())
        lines_.clear();
    Changed();
}

void TStrings::EndUpdate() {
    // Only the outermost EndUpdate reports, and only if something changed; an unmatched EndUpdate
    // does nothing.
    if (updating_ > 0 && --updating_ == 0 && changedWhileUpdating_) {
        changedWhileUpdating_ = false;
        Changed();
    }
}

void TStrings::Changed() {
    if (updating_ > 0) {
        changedWhileUpdating_ = true;
        return;
    }
    if (OnChange)
        OnChange();
}

TComponent::TComponent(TComponent* owner) : owner_(owner) {}

TComponent* TComponent::FindComponent(const String& name) const {
    for (const auto& child : owned_)
        if (child->Name == name)
            return child.get();
    return nullptr;
}

void TComponent::DestroyComponents() {
    // Popping from the back frees the newest child first.
    while (!owned_.empty())
        owned_.pop_back();
}

} // namespace vcl
