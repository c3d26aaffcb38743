// One peer class per kind of control: STATIC labels, EDIT fields, the read-only list
// (multi-line EDIT), BUTTONs and drop-down COMBOBOXes. The picture has its own file.
#include "vcl/win32/Win32Form.h"
#include "vcl/win32/Win32Peers.h"

#include <commctrl.h>

#include <algorithm>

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
    // GetWindowTextW, so that UI Automation's and an input method's text count as typed.
    std::optional<String> CurrentText() const override { return Narrow(WindowText(Window())); }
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

// The list: a multi-line edit control. Its scroll bars exist from the start, so that the control
// keeps them up to date, and each is shown only while the lines do not fit that way. Without word
// wrap each line stays one line (ES_AUTOHSCROLL with WS_HSCROLL). A read-only edit control still
// takes the focus, selects and copies (ES_READONLY).
class MemoPeer final : public Win32ControlPeer {
public:
    MemoPeer(TMemo& memo, const Win32FormPeer& form)
        : Win32ControlPeer(memo, CreateChild(L"EDIT", Style(memo), memo, form, WS_EX_CLIENTEDGE),
                           form.Dpi()),
          memo_(memo) {
        SetWindowSubclass(Window(), EditKeys, 1, 0);
    }
    void TextChanged(const String& text) override {
        const std::wstring wide = Widen(text);
        pushing_ = true;
        SetWindowTextW(Window(), ToControlLines(wide).c_str());
        pushing_ = false;
        MeasureLines(wide);
        UpdateScrollBars();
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
        MeasureLines(WindowText(Window()));
        UpdateScrollBars();
    }

protected:
    void Place() override {
        Win32ControlPeer::Place();
        UpdateScrollBars();
    }

private:
    static DWORD Style(const TMemo& memo) {
        DWORD style = ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL;
        if (!memo.WordWrap)
            style |= ES_AUTOHSCROLL | WS_HSCROLL;
        if (memo.ReadOnly)
            style |= ES_READONLY;
        return style;
    }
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
    // The number of lines and the width of the widest, in the control's font.
    void MeasureLines(const std::wstring& text) {
        lineCount_ = 1;
        widest_ = 0;
        const HDC dc = GetDC(Window());
        const HGDIOBJ previous = SelectObject(dc, Font());
        std::size_t start = 0;
        for (;;) {
            std::size_t end = text.find(L'\n', start);
            const std::size_t stop = end == std::wstring::npos ? text.size() : end;
            std::size_t length = stop - start;
            if (length > 0 && text[stop - 1] == L'\r')
                --length;
            SIZE size{};
            if (length > 0 &&
                GetTextExtentPoint32W(dc, text.data() + start, static_cast<int>(length), &size))
                widest_ = std::max(widest_, size.cx);
            if (end == std::wstring::npos)
                break;
            ++lineCount_;
            start = end + 1;
        }
        SelectObject(dc, previous);
        ReleaseDC(Window(), dc);
    }
    // Each scroll bar is shown while the lines do not fit that way, taking the room the other
    // one leaves: the text's room is measured with both hidden.
    void UpdateScrollBars() {
        if (memo_.ScrollBars == TScrollStyle::None) {
            ShowScrollBar(Window(), SB_BOTH, FALSE);
            return;
        }
        ShowScrollBar(Window(), SB_BOTH, FALSE);
        RECT room{};
        SendMessageW(Window(), EM_GETRECT, 0, reinterpret_cast<LPARAM>(&room));
        // The room for a line: the formatting rectangle and the right margin beyond it; a line
        // that ends in the margin is wholly in sight.
        const auto margins = SendMessageW(Window(), EM_GETMARGINS, 0, 0);
        const LONG width = room.right - room.left + HIWORD(margins);
        const LONG height = room.bottom - room.top;
        const bool across = memo_.ScrollBars == TScrollStyle::BothWhenNeeded && !memo_.WordWrap;
        const LONG barWidth = GetSystemMetricsForDpi(SM_CXVSCROLL, Dpi());
        const LONG barHeight = GetSystemMetricsForDpi(SM_CYHSCROLL, Dpi());
        // Wrapped lines are counted by the control itself.
        const auto lines = memo_.WordWrap ? SendMessageW(Window(), EM_GETLINECOUNT, 0, 0)
                                          : static_cast<LRESULT>(lineCount_);
        const LONG tall = static_cast<LONG>(lines) * lineHeight_;
        bool down = tall > height;
        const bool sideways = across && widest_ > width - (down ? barWidth : 0);
        if (sideways && !down)
            down = tall > height - barHeight;
        ShowScrollBar(Window(), SB_VERT, down);
        if (across)
            ShowScrollBar(Window(), SB_HORZ, sideways || (down && widest_ > width - barWidth));
    }
    TMemo& memo_;
    LONG lineHeight_ = 1;
    std::size_t lineCount_ = 1;
    LONG widest_ = 0;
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
