// SaveFileAtomically with Qt: QSaveFile writes a temporary file beside the target, and commit()
// flushes it to the disk and renames it over the target; until then the target is untouched.
#include "vcl/Files.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace vcl {
namespace {

QString QtName(const std::filesystem::path& path) {
#ifdef _WIN32
    return QString::fromStdWString(path.wstring());
#else
    return QFile::decodeName(QByteArray::fromStdString(path.native()));
#endif
}

TSaveFailure FailureOf(const QSaveFile& file, const QFileInfo& target) {
    switch (file.error()) {
    case QFileDevice::ResourceError: // Qt's word for "no space left on device"
        return TSaveFailure::DiskFull;
    case QFileDevice::OpenError:
    case QFileDevice::PermissionsError:
        return target.dir().exists() ? TSaveFailure::AccessDenied : TSaveFailure::NoFolder;
    default:
        return TSaveFailure::Other;
    }
}

} // namespace

TSaveResult SaveFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    const QFileInfo target(QtName(path));
    if (path.filename().empty() || target.isDir())
        return {false, DescribeSaveFailure(TSaveFailure::IsFolder, path)};
    QSaveFile file(target.filePath());
    file.setDirectWriteFallback(false); // never write into the target itself
    if (!file.open(QIODevice::WriteOnly))
        return {false, DescribeSaveFailure(FailureOf(file, target), path)};
    const auto size = static_cast<qint64>(bytes.size());
    if (file.write(bytes.data(), size) != size) {
        const TSaveFailure failure = FailureOf(file, target);
        file.cancelWriting();
        file.commit(); // removes the temporary file, leaves the target
        return {false, DescribeSaveFailure(failure, path)};
    }
    if (!file.commit())
        return {false, DescribeSaveFailure(FailureOf(file, target), path)};
    return {true, {}};
}

} // namespace vcl
