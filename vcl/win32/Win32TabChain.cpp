// The tab chain and the z-order of a form's controls, which Windows keeps as one order.
#include "vcl/win32/Win32Form.h"

#include <algorithm>
#include <vector>

namespace vcl::win32 {

namespace {

// The label that names `control` for screen readers: the one whose caption is its accessible
// name, or else the one that captions it.
TLabel* NamingLabel(const TForm& form, const TControl& control) {
    TLabel* captioning = nullptr;
    for (TControl* other : form.Controls()) {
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
std::vector<TControl*> TabChainOrder(const TForm& form) {
    std::vector<TControl*> order = form.Controls();
    std::stable_sort(order.begin(), order.end(), [](TControl* a, TControl* b) {
        return a->TabOrder.value_or(-1) < b->TabOrder.value_or(-1);
    });
    std::vector<TControl*> naming;
    for (TControl* control : order)
        if (TLabel* label = dynamic_cast<TLabel*>(control) ? nullptr : NamingLabel(form, *control))
            naming.push_back(label);
    std::vector<TControl*> zorder;
    for (TControl* control : order) {
        if (std::find(naming.begin(), naming.end(), control) != naming.end())
            continue; // placed with the control it names
        if (!dynamic_cast<TLabel*>(control))
            if (TLabel* label = NamingLabel(form, *control))
                zorder.push_back(label);
        zorder.push_back(control);
    }
    return zorder;
}

// Child windows made one after another lie in that order (each new one at the bottom), so a
// form whose controls were made in TabChainOrder moves none of them here.
void ApplyTabChain(const TForm& form) {
    HWND previous = HWND_TOP;
    for (TControl* control : TabChainOrder(form)) {
        const HWND child = WindowOf(*control);
        if (!child)
            continue;
        const LONG_PTR style = GetWindowLongPtrW(child, GWL_STYLE);
        const LONG_PTR wanted =
            control->TabOrder ? style | WS_TABSTOP : style & ~LONG_PTR{WS_TABSTOP};
        if (wanted != style)
            SetWindowLongPtrW(child, GWL_STYLE, wanted);
        const bool inPlace = previous == HWND_TOP ? GetWindow(child, GW_HWNDPREV) == nullptr
                                                  : GetWindow(child, GW_HWNDPREV) == previous;
        if (!inPlace)
            SetWindowPos(child, previous, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        previous = child;
    }
}

} // namespace vcl::win32
