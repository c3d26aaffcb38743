// The tab chain and the z-order of a form's controls, which Windows keeps as one order.
#include "vcl/win32/Win32Form.h"

#include <algorithm>
#include <vector>

namespace vcl::win32 {

namespace {

// The label among `controls` that names `control` for screen readers: the one whose caption is
// its accessible name, or else the one that captions it.
TLabel* NamingLabel(const std::vector<TControl*>& controls, const TControl& control) {
    TLabel* captioning = nullptr;
    for (TControl* other : controls) {
        auto* label = dynamic_cast<TLabel*>(other);
        if (!label || label == &control)
            continue;
        if (!control.AccessibleName.empty() && label->Caption.Value() == control.AccessibleName)
            return label;
        if (label->FocusControl == &control)
            captioning = label;
    }
    return captioning;
}

} // namespace

// The dialog manager walks WS_TABSTOP children in z-order, so the z-order is the tab order.
// A control's naming label goes just above it: screen readers (Microsoft Active Accessibility)
// name a control with no text of its own after the static text right before it in z-order.
std::vector<TControl*> TabChainOrder(std::vector<TControl*> controls) {
    std::vector<TControl*> order = controls;
    std::stable_sort(order.begin(), order.end(), [](TControl* a, TControl* b) {
        return a->TabOrder.value_or(-1) < b->TabOrder.value_or(-1);
    });
    std::vector<TLabel*> naming(order.size(), nullptr);
    for (std::size_t i = 0; i < order.size(); ++i)
        if (!dynamic_cast<TLabel*>(order[i]))
            naming[i] = NamingLabel(controls, *order[i]);
    std::vector<TControl*> zorder;
    zorder.reserve(order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (std::find(naming.begin(), naming.end(), order[i]) != naming.end())
            continue; // placed with the control it names
        if (naming[i])
            zorder.push_back(naming[i]);
        zorder.push_back(order[i]);
    }
    return zorder;
}

} // namespace vcl::win32
