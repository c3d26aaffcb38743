// The unsaved-changes question and the file dialogs on Qt. Qt's own texts in them (the file
// dialog's labels and buttons) are Japanese through the translations loaded at start-up.
#include "vcl/qt/QtBackend.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>

namespace vcl::qt {
namespace {

// "Tarvok 設計 (*.tarvok)": QFileDialog reads the patterns from the parentheses.
QStringList NameFilters(const std::vector<TFileFilter>& filters) {
    QStringList names;
    for (const TFileFilter& filter : filters)
        names << ToQString(filter.Name + " (*." + filter.Extension + ")");
    return names;
}

} // namespace

TSaveChangesAnswer QtAskSaveChanges(TForm* owner, const String& caption, const String& text) {
    QWidget* ownerWindow = owner ? WidgetOf(*owner) : nullptr;
    QMessageBox box(QMessageBox::Warning, ToQString(caption), ToQString(text),
                    QMessageBox::NoButton, ownerWindow);
    box.setObjectName(QStringLiteral("TarvokQuestion"));
    QPushButton* save = box.addButton(QStringLiteral("保存"), QMessageBox::AcceptRole);
    QPushButton* dontSave =
        box.addButton(QStringLiteral("保存しない"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QStringLiteral("キャンセル"), QMessageBox::RejectRole);
    save->setObjectName(QStringLiteral("Save"));
    dontSave->setObjectName(QStringLiteral("DontSave"));
    cancel->setObjectName(QStringLiteral("Cancel"));
    box.setDefaultButton(save);
    // Escape and the close box cancel: nothing is lost by the answer a user did not choose.
    box.setEscapeButton(cancel);
    box.exec();
    ReturnActivation(ownerWindow);
    if (box.clickedButton() == save)
        return TSaveChangesAnswer::Save;
    if (box.clickedButton() == dontSave)
        return TSaveChangesAnswer::DontSave;
    return TSaveChangesAnswer::Cancel;
}

std::optional<String> QtAskFileName(TForm* owner, const TFileDialogOptions& options) {
    QWidget* ownerWindow = owner ? WidgetOf(*owner) : nullptr;
    QFileDialog dialog(ownerWindow, ToQString(options.Title), ToQString(options.Folder));
    dialog.setObjectName(QStringLiteral("TarvokFileDialog"));
    dialog.setNameFilters(NameFilters(options.Filters));
    const bool save = options.Kind == TFileDialogKind::Save;
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!options.Filters.empty())
        dialog.setDefaultSuffix(ToQString(options.Filters.front().Extension));
    if (save && !options.FileName.empty())
        dialog.selectFile(ToQString(options.FileName));
    const bool accepted = dialog.exec() == QDialog::Accepted;
    ReturnActivation(ownerWindow);
    const QStringList chosen = dialog.selectedFiles();
    if (!accepted || chosen.isEmpty())
        return std::nullopt;
    return FromQString(chosen.front());
}

} // namespace vcl::qt
