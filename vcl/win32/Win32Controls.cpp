// One peer class per kind of control: STATIC labels, EDIT fields, the read-only list
// (multi-line EDIT), BUTTONs and drop-down COMBOBOXes. The picture has its own file.
#include "vcl/win32/Win32Form.h"
#include "vcl/win32/Win32Peers.h"

#include <commctrl.h>

namespace vcl::win32 {
namespace {

std::wstring WindowText(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    const int length = GetWindowTextW(window, text.data(), static_cast<int>(text.size()));
    text.resize(static_cast<std::size_t>(length > 0 ? length : 0));
    return text;
}

// Multi-line edit controls break lines at "\r\n"; the list's lines are joined with '\n'.
std::wstring ToControlLines(const std::wstring& text) {
    std::wstring result;
    result.reserve(text.size() + text.size() / 8);
    for (wchar_t c : text) {
        if (c == L'\n')
            result += L'\r';
        result += c;
    }
    return result;
}

// The size of `text` as a STATIC control draws it (DrawText), so that characters taken from a
// linked font for Japanese count at their own width. Measured on a memory DC, which needs no
// window: the font's metrics are the same on the screen.
SIZE DrawnTextSize(const std::wstring& text, HFONT font) {
    static const HDC measuring = CreateCompatibleDC(nullptr);
    const HGDIOBJ previous = SelectObject(measuring, font);
    RECT extent{};
    DrawTextW(measuring, text.c_str(), static_cast<int>(text.size()), &extent,
              DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS);
    SelectObject(measuring, previous);
    return {extent.right, extent.bottom};
}

// Labels size themselves to their text and keep their top-left corner, unless they keep their
// bounds. The text is measured again only when it or the font changes.
class LabelPeer final : public Win32ControlPeer {
public:
    LabelPeer(TLabel& label, const Win32FormPeer& form)
        : Win32ControlPeer(label,
                           CreateChild(L"STATIC", SS_LEFTNOWORDWRAP | SS_NOPREFIX, label, form, 0,
                                       Widen(label.Caption)),
                           form.Dpi()),
          label_(label), text_(Widen(label.Caption)) {}
    void TextChanged(const String& text) override {
        std::wstring wide = Widen(text);
        if (wide == text_)
            return;
        text_ = std::move(wide);
        SetWindowTextW(Window(), text_.c_str());
        Place();
    }
    void FontChanged(const TFont& font) override {
        Win32ControlPeer::FontChanged(font);
        Place();
    }

protected:
    void Place() override {
        if (!label_.AutoSize) {
            Win32ControlPeer::Place();
            return;
        }
        const HFONT font = Font();
        if (font != measuredFont_ || text_ != measuredText_) {
            size_ = DrawnTextSize(text_, font);
            measuredFont_ = font;
            measuredText_ = text_;
        }
        MoveTo(Scale(Bounds().Left, Dpi()), Scale(Bounds().Top, Dpi()), size_);
    }

private:
    const TLabel& label_;
    std::wstring text_;
    std::wstring measuredText_;
    HFONT measuredFont_ = nullptr;
    SIZE size_{};
};

// Select-all by Ctrl+A, which the classic edit control leaves to its owner.
LRESULT CALLBACK EditKeys(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                          DWORD_PTR) {
    const bool control = GetKeyState(VK_CONTROL) < 0;
    if (message == WM_KEYDOWN && wParam == 'A' && control) {
        SendMessageW(window, EM_SETSEL, 0, -1);
        return 0;
    }
    if (message == WM_CHAR && wParam == 1) // Ctrl+A as a character: already handled
        return 0;
    return DefSubclassProc(window, message, wParam, lParam);
}

class EditPeer final : public Win32ControlPeer {
public:
    EditPeer(TEdit& edit, const Win32FormPeer& form)
        : Win32ControlPeer(
              edit, CreateChild(L"EDIT", ES_LEFT | ES_AUTOHSCROLL, edit, form, WS_EX_CLIENTEDGE),
              form.Dpi()),
          edit_(edit) {
        SetWindowSubclass(Window(), EditKeys, 1, 0);
    }
    void TextChanged(const String& text) override {
        const std::wstring wide = Widen(text);
        if (WindowText(Window()) == wide)
            return;
        pushing_ = true;
        SetWindowTextW(Window(), wide.c_str());
        pushing_ = false;
    }
    void SelectAll() override { SendMessageW(Window(), EM_SETSEL, 0, -1); }
    void ReadOnlyChanged(bool readOnly) override {
        SendMessageW(Window(), EM_SETREADONLY, readOnly, 0);
    }
    void PressedReturn() override { edit_.UserPressed('\r'); }
    void Notified(WORD code) override {
        if (code == EN_CHANGE && !pushing_)
            edit_.UserEdited(Narrow(WindowText(Window())));
    }

private:
    TEdit& edit_;
    bool pushing_ = false;
};

// The list: a multi-line edit control. Its vertical scroll bar exists from the start, so that the
// control keeps it up to date, and is shown only while the lines do not fit. A read-only edit
// control still takes the focus, selects and copies (ES_READONLY).
class MemoPeer final : public Win32ControlPeer {
public:
    MemoPeer(TMemo& memo, const Win32FormPeer& form)
        : Win32ControlPeer(memo,
                           CreateChild(L"EDIT",
                                       ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL |
                                           (memo.ReadOnly ? ES_READONLY : 0),
                                       memo, form, WS_EX_CLIENTEDGE),
                           form.Dpi()),
          memo_(memo) {
        SetWindowSubclass(Window(), EditKeys, 1, 0);
    }
    void TextChanged(const String& text) override {
        pushing_ = true;
        SetWindowTextW(Window(), ToControlLines(Widen(text)).c_str());
        pushing_ = false;
        UpdateScrollBar();
    }
    void FontChanged(const TFont& font) override {
        Win32ControlPeer::FontChanged(font);
        MeasureLineHeight();
    }
    void SelectAll() override { SendMessageW(Window(), EM_SETSEL, 0, -1); }
    void Notified(WORD code) override {
        if (code == EN_CHANGE && !pushing_) {
            std::wstring text = WindowText(Window());
            std::erase(text, L'\r');
            memo_.UserEdited(Narrow(text));
        }
    }
    void DpiChanged(UINT dpi) override {
        Win32ControlPeer::DpiChanged(dpi);
        MeasureLineHeight();
        UpdateScrollBar();
    }

private:
    // The height of a line depends on the font alone: measured when the font changes, not at
    // every new text.
    void MeasureLineHeight() {
        const HDC dc = GetDC(Window());
        const HGDIOBJ previous = SelectObject(dc, Font());
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        SelectObject(dc, previous);
        ReleaseDC(Window(), dc);
        lineHeight_ = metrics.tmHeight > 0 ? metrics.tmHeight : 1;
    }
    void UpdateScrollBar() {
        const auto lines = SendMessageW(Window(), EM_GETLINECOUNT, 0, 0);
        RECT client;
        GetClientRect(Window(), &client);
        const bool needed = memo_.ScrollBars == TScrollStyle::VerticalWhenNeeded &&
                            lines * lineHeight_ > client.bottom - client.top;
        ShowScrollBar(Window(), SB_VERT, needed);
    }
    TMemo& memo_;
    LONG lineHeight_ = 1;
    bool pushing_ = false;
};

class ButtonPeer final : public Win32ControlPeer {
public:
    ButtonPeer(TButton& button, const Win32FormPeer& form)
        : Win32ControlPeer(button, CreateChild(L"BUTTON", BS_PUSHBUTTON, button, form), form.Dpi()),
          button_(button) {}
    void TextChanged(const String& text) override { SetWindowTextW(Window(), Widen(text).c_str()); }
    void PressedReturn() override { button_.Click(); }
    void Notified(WORD code) override {
        if (code == BN_CLICKED)
            button_.Click();
    }

private:
    TButton& button_;
};

// A drop-down list (CBS_DROPDOWNLIST): the design's height is the closed box's; the window is made
// taller by the room its list drops into, as the control expects.
class ComboBoxPeer final : public Win32ControlPeer {
public:
    ComboBoxPeer(TComboBox& combo, const Win32FormPeer& form)
        : Win32ControlPeer(combo,
                           CreateChild(L"COMBOBOX", CBS_DROPDOWNLIST | WS_VSCROLL, combo, form),
                           form.Dpi()),
          combo_(combo) {}
    void ItemsChanged(const TStrings& items, int index) override {
        SendMessageW(Window(), CB_RESETCONTENT, 0, 0);
        for (int i = 0; i < items.Count(); ++i)
            SendMessageW(Window(), CB_ADDSTRING, 0,
                         reinterpret_cast<LPARAM>(Widen(items[i]).c_str()));
        ItemIndexChanged(index);
    }
    void ItemIndexChanged(int index) override {
        SendMessageW(Window(), CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    }
    void Notified(WORD code) override {
        if (code == CBN_SELCHANGE)
            combo_.UserSelected(static_cast<int>(SendMessageW(Window(), CB_GETCURSEL, 0, 0)));
    }

protected:
    void Place() override {
        constexpr int ListRoom = 160; // design pixels below the box for the dropped list
        MoveTo(Scale(Bounds().Left, Dpi()), Scale(Bounds().Top, Dpi()),
               {Scale(Bounds().Width, Dpi()), Scale(Bounds().Height + ListRoom, Dpi())});
    }

private:
    TComboBox& combo_;
};

} // namespace

std::unique_ptr<TControlPeer> CreatePicturePeer(TImage& image, const Win32FormPeer& form);

std::unique_ptr<TControlPeer> CreateWin32ControlPeer(TControl& control, Win32FormPeer& form) {
    if (auto* label = dynamic_cast<TLabel*>(&control))
        return std::make_unique<LabelPeer>(*label, form);
    if (auto* edit = dynamic_cast<TEdit*>(&control))
        return std::make_unique<EditPeer>(*edit, form);
    if (auto* memo = dynamic_cast<TMemo*>(&control))
        return std::make_unique<MemoPeer>(*memo, form);
    if (auto* button = dynamic_cast<TButton*>(&control))
        return std::make_unique<ButtonPeer>(*button, form);
    if (auto* image = dynamic_cast<TImage*>(&control))
        return CreatePicturePeer(*image, form);
    if (auto* combo = dynamic_cast<TComboBox*>(&control))
        return std::make_unique<ComboBoxPeer>(*combo, form);
    return nullptr;
}

} // namespace vcl::win32
