/*
 * Asks the user for file and folder paths through Qt's own dialogs, labelled in Chinese. Every
 * request goes through askPath, which hands it to an installed answerer when one is set and
 * otherwise opens a folder, open or save dialog. The save and new-folder askers loop: a path that
 * the caller's refusal rejects is shown with its reason and asked for again, with that path
 * suggested. Saving also asks before it replaces an existing file. An empty path always means the
 * user gave up.
 */
#include "frontend/filedialogs.h"

#include "frontend/usermessages.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace FileDialogs {

namespace {

Answerer &answerer()
{
    // One answerer is shared by every call. It stays empty, so real dialogs run, until setAnswerer
    // installs one.
    static Answerer instance;
    return instance;
}

// Qt's widget dialog rather than the desktop's keeps every label Chinese.
QString runDialog(QFileDialog &dialog, const QString &lookIn, const QString &fileType,
                  const QString &accept, const QString &name = QStringLiteral("檔案名稱："))
{
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setLabelText(QFileDialog::LookIn, lookIn);
    dialog.setLabelText(QFileDialog::FileName, name);
    dialog.setLabelText(QFileDialog::FileType, fileType);
    dialog.setLabelText(QFileDialog::Accept, accept);
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("取消"));
    // A rejected dialog, or one with nothing selected, yields an empty string, which every caller
    // reads as cancelled.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString runSaveDialog(QWidget *parent, const SaveRequest &request)
{
    QFileDialog dialog(parent, request.caption, request.suggestedPath, request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Replacing is asked below, in the program's own words.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // The suffix comes from the suggested path. A name typed without an extension gets ".csv" when
    // the suggestion ends in .csv.
    dialog.setDefaultSuffix(QFileInfo(request.suggestedPath).suffix());
    return runDialog(dialog, QStringLiteral("儲存於："), QStringLiteral("存檔類型："),
                     QStringLiteral("存檔"));
}

QString runOpenDialog(QWidget *parent, const SaveRequest &request)
{
    QFileDialog dialog(parent, request.caption, request.suggestedPath, request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return runDialog(dialog, QStringLiteral("查詢："), QStringLiteral("檔案類型："),
                     QStringLiteral("開啟"));
}

// Folders only; a name typed that does not exist yet is the new folder's.
QString runFolderDialog(QWidget *parent, const SaveRequest &request)
{
    QFileDialog dialog(parent, request.caption, request.suggestedPath,
                       QStringLiteral("資料夾 (*)"));
    dialog.setFilter(QDir::AllDirs | QDir::Drives | QDir::NoDotAndDotDot);
    if (request.opening) {
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        return runDialog(dialog, QStringLiteral("查詢："), QStringLiteral("類型："),
                         QStringLiteral("開啟"), QStringLiteral("資料夾："));
    }
    // Save mode is what lets the user type the name of a folder that does not exist yet.
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    return runDialog(dialog, QStringLiteral("建立於："), QStringLiteral("類型："),
                     QStringLiteral("建立"), QStringLiteral("新資料夾名稱："));
}

QString askPath(QWidget *parent, const SaveRequest &request)
{
    // An installed answerer gets the whole request, and its answer is returned as it is, with no
    // dialog shown.
    if (answerer())
        return answerer()(request);
    if (request.folder)
        return runFolderDialog(parent, request);
    return request.opening ? runOpenDialog(parent, request) : runSaveDialog(parent, request);
}

} // namespace

QString saveFileName(QWidget *parent, const QString &caption, const QString &suggestedPath,
                     const QString &filter, const Refusal &refusal)
{
    SaveRequest request{caption, suggestedPath, filter};
    for (;;) {
        const QString path = askPath(parent, request);
        if (path.isEmpty())
            return path;
        // A rejected path is reported with its reason, and the dialog reopens on that same path so
        // the user can correct the name rather than retype it.
        if (const QString why = refusal ? refusal(path) : QString(); !why.isEmpty()) {
            UserMessages::showFailure(parent, FileFailure{path, why});
            request.suggestedPath = path;
            continue;
        }
        // A path that does not exist needs no question about replacing.
        if (!QFileInfo::exists(path))
            return path;
        const QString question =
            QStringLiteral("「%1」已經存在。\n要取代這個檔案嗎？").arg(QFileInfo(path).fileName());
        // Yes keeps the path. No reopens the dialog on it so another can be chosen. Any other
        // answer abandons the save with an empty result.
        switch (UserMessages::askYesNoCancel(parent, question)) {
        case UserMessages::Answer::Yes:
            return path;
        case UserMessages::Answer::No:
            request.suggestedPath = path;
            break;
        default:
            return {};
        }
    }
}

QString openFileName(QWidget *parent, const QString &caption, const QString &folder,
                     const QString &filter)
{
    return askPath(parent, {caption, folder, filter, true});
}

QString openFolderName(QWidget *parent, const QString &caption, const QString &lookIn)
{
    return askPath(parent, {caption, lookIn, {}, true, true});
}

QString newFolderName(QWidget *parent, const QString &caption, const QString &suggestedPath,
                      const Refusal &refusal)
{
    SaveRequest request{caption, suggestedPath, {}, false, true};
    for (;;) {
        const QString path = askPath(parent, request);
        // The refusal is called here without the emptiness check that saveFileName makes, so
        // callers must pass one. An empty path, meaning cancel, skips it and is returned as it is.
        const QString why = path.isEmpty() ? QString() : refusal(path);
        if (why.isEmpty())
            return path;
        UserMessages::showFailure(parent, FileFailure{path, why});
        request.suggestedPath = path;
    }
}

void setAnswerer(Answerer newAnswerer)
{
    // Replaces any earlier answerer; setting an empty one brings the real dialogs back.
    answerer() = std::move(newAnswerer);
}

} // namespace FileDialogs
