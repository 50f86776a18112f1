// 匯出名單 from the window and 匯入名單 putting a list's labels back where
// it says: the button, its dialog, the file chosen through the file dialog
// seam, and what the user is told.
#include "frontend/filedialogs.h"
#include "lists/listfile.h"
#include "lists/listoutput.h"
#include "mainwindow/listexportdialog.h"
#include "mainwindow/listimportdialog.h"
#include "tests/common/seamguards.h"
#include "tests/mainwindow/keyentry.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

namespace {

// Reads the list file through readListFile and keeps only each row's fields, so a written file can
// be compared with a plain table whose first row is the header.
QList<QStringList> rowsOf(const QString &path)
{
    QList<QStringList> rows;
    for (const ListRow &row : readListFile(path).rows)
        rows.append(row.fields);
    return rows;
}

// Concatenates section(cell, name) for each pair in order; {{3, "陳堃"}, {70, "林䶵"}} gives cell 3's
// section followed by cell 70's.
QByteArray pageOf(const QList<std::pair<int, QString>> &names)
{
    QByteArray page;
    for (const auto &[cell, name] : names)
        page += section(cell, name);
    return page;
}

// Clicks 匯出名單 with the dialog answered by `answer` and the file dialog
// by `path`, each asked once.
void exportThrough(Session &session, const QString &path,
                   const std::function<void(QDialog *)> &answer)
{
    // Captured by reference, so the file dialog answer must not outlive this call; both guards are
    // locals and end when it returns.
    int asked = 0;
    const FileDialogAnswer file([&](const FileDialogs::SaveRequest &request) {
        ++asked;
        // Only the first save request gets path. Opening requests and every later save request get
        // an empty string, so when the window asks again after a refused write, it does not get
        // the same path back.
        return request.opening || asked > 1 ? QString() : path;
    });
    DialogAnswer dialog([&](QDialog *shown) {
        // On failure QVERIFY returns from this lambda, not from the test, so answer is skipped and
        // the wait below still ends.
        QVERIFY(qobject_cast<ListExportDialog *>(shown));
        answer(shown);
    });
    // The dialog may open after click() returns; QTRY_VERIFY polls until the DialogAnswer has run,
    // and both guards stay alive until then.
    session.window.findChild<QPushButton *>(QStringLiteral("btnExport"))->click();
    QTRY_VERIFY(dialog.ran);
}

} // namespace

class TestListExport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void exportWritesTheShownKind_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("range");
        // The radio button is picked by its object name; range limits the export to page 2.
        QTest::newRow("every page, CSV") << "名單.csv"
                                         << "rbCsv" << false;
        QTest::newRow("page 2 only, xlsx") << "名單.xlsx"
                                           << "rbXlsx" << true;
    }

    // The pages' files, and the shown page as typed, not yet saved.
    void exportWritesTheShownKind()
    {
        QFETCH(QString, file);
        QFETCH(QString, format);
        QFETCH(bool, range);
        // Page 2 holds a name with quotes and a comma, so it must come back unchanged through CSV
        // quoting as well as xlsx.
        Session session(
            1,
            {{QStringLiteral("姓名1.ini"),
              pageOf({{3, QStringLiteral("陳堃")}, {70, QStringLiteral("林䶵")}})},
             {QStringLiteral("姓名2.ini"), pageOf({{1, QStringLiteral("王\"小明\", 大德")}})}});
        QVERIFY(QTest::qWaitForWindowActive(&session.window));
        // Cell 5 is typed but not saved, so the export must read the window's labels and not only
        // the page files.
        session.goTo(5);
        DialogAnswer typed(session.editor,
                           [](QWidget *focus) { typeAndConfirm(focus, QStringLiteral("許功蓋")); });
        session.key(Qt::Key_Return);
        QVERIFY(typed.ran);
        QVERIFY(session.window.hasUnsavedChanges());

        const QString path = session.dir.path(file);
        exportThrough(session, path, [&](QDialog *dialog) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("匯出名單"));
            dialog->findChild<QRadioButton *>(format)->click();
            if (range) {
                dialog->findChild<QSpinBox *>(QStringLiteral("spnFrom"))->setValue(2);
                dialog->findChild<QSpinBox *>(QStringLiteral("spnTo"))->setValue(2);
            }
            dialog->findChild<QPushButton *>(QStringLiteral("btnok"))->click();
        });

        // Rows run by page and then by cell, so the typed cell 5 falls between cells 3 and 70 of
        // page 1.
        const QList<QStringList> all{{"姓名", "頁", "格"},
                                     {"陳堃", "1", "3"},
                                     {"許功蓋", "1", "5"},
                                     {"林䶵", "1", "70"},
                                     {"王\"小明\", 大德", "2", "1"}};
        // The range 2 to 2 keeps the header and the single page 2 row.
        const QList<QStringList> expected = range ? QList<QStringList>{all[0], all[4]} : all;
        QCOMPARE(rowsOf(path), expected);
        // The header is not counted: expected.size() - 1 is 4 for every page and 1 for page 2
        // only.
        QCOMPARE(session.messages.texts(),
                 QStringList{QStringLiteral("已匯出 %1 個標籤到「%2」。")
                                 .arg(expected.size() - 1)
                                 .arg(QDir::toNativeSeparators(path))});
        QVERIFY(session.window.hasUnsavedChanges()); // the export saved nothing
    }

    // Choosing sys.ini or a page file is refused as a failed write and the
    // file dialog asks again; nothing is written.
    void aPageFileOrSysIniIsNeverWrittenOver_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("sys.ini") << "sys.ini";
        QTest::newRow("a page file") << "姓名1.ini";
    }

    void aPageFileOrSysIniIsNeverWrittenOver()
    {
        QFETCH(QString, file);
        Session session(1, {{QStringLiteral("姓名1.ini"), pageOf({{1, QStringLiteral("陳堃")}})}});
        QVERIFY(QTest::qWaitForWindowActive(&session.window));
        // The bytes read before the export let the last compare show the refused write left the
        // file exactly as it was.
        const QByteArray before = session.dir.read(file);
        exportThrough(session, session.dir.path(file), [](QDialog *dialog) {
            dialog->findChild<QPushButton *>(QStringLiteral("btnok"))->click();
        });
        QTRY_COMPARE(session.messages.shown.size(), 1);
        QCOMPARE(session.messages.shown[0].kind, UserMessages::Kind::Error);
        // QVERIFY2 prints the shown text when either phrase is missing from it.
        QVERIFY2(session.messages.shown[0].text.contains(QStringLiteral("寫入錯誤"))
                     && session.messages.shown[0].text.contains(
                         QStringLiteral("只能匯出成 .csv 或 .xlsx 檔")),
                 qPrintable(session.messages.shown[0].text));
        QCOMPARE(session.dir.read(file), before);
    }

    void importPutsLabelsBackWhenAsked_data()
    {
        QTest::addColumn<bool>("places");
        QTest::newRow("at their page and cell") << true;
        QTest::newRow("in order, as usual") << false;
    }

    // A list 匯出名單 wrote, imported into an empty folder: with the
    // option each label goes to its page and cell, across the page
    // boundary; without it (the default) they fill from page 1 cell 1.
    // Either is one step that Ctrl+Z undoes.
    void importPutsLabelsBackWhenAsked()
    {
        QFETCH(bool, places);
        Session session(1);
        QVERIFY(QTest::qWaitForWindowActive(&session.window));
        const QString list = session.dir.path(QStringLiteral("名單.xlsx"));
        // The check passes only when write's result converts to false, which this test takes as
        // success.
        QVERIFY(!ListOutput::write(list,
                                   {{"姓名", "頁", "格"},
                                    {"陳堃", "1", "3"},
                                    {"林䶵", "1", "70"},
                                    {"王\"小明\", 大德", "2", "1"}}));
        // Only an opening request gets the list; any save request gets an empty answer.
        const FileDialogAnswer file([&](const FileDialogs::SaveRequest &request) {
            return request.opening ? list : QString();
        });
        DialogAnswer mapping([&](QDialog *dialog) {
            QVERIFY(qobject_cast<ListImportDialog *>(dialog));
            auto *option = dialog->findChild<QCheckBox *>(QStringLiteral("chkPlaces"));
            // The option is enabled because the header names 頁 and 格, and it starts unchecked.
            QVERIFY(option->isEnabled());
            QVERIFY(!option->isChecked());
            if (places)
                option->click();
            dialog->findChild<QPushButton *>(QStringLiteral("btnok"))->click();
        });
        session.key(Qt::Key_O, Qt::ControlModifier);
        QTRY_VERIFY(mapping.ran);

        const auto nameAt = [&](int page, int cell) {
            const SheetPage::Cells cells =
                SheetPage::readPage(session.dir.path(QStringLiteral("姓名%1.ini").arg(page)));
            return SheetPage::lineOf(cells[cell - 1], 0);
        };
        // nameAt reads the files rather than the window, so the shown page is saved first.
        session.window.savePage();
        if (places) {
            QCOMPARE(nameAt(1, 3), QStringLiteral("陳堃"));
            QCOMPARE(nameAt(1, 70), QStringLiteral("林䶵"));
            QCOMPARE(nameAt(2, 1), QStringLiteral("王\"小明\", 大德"));
            // With the option, cell 1 stays empty, which a sequential fill would have used.
            QCOMPARE(nameAt(1, 1), QString());
        } else {
            QCOMPARE(nameAt(1, 1), QStringLiteral("陳堃"));
            QCOMPARE(nameAt(1, 2), QStringLiteral("林䶵"));
            QCOMPARE(nameAt(1, 3), QStringLiteral("王\"小明\", 大德"));
        }
        // Only the part before the first full-width comma is compared, so the rest of the summary
        // is free to vary.
        QCOMPARE(session.messages.texts().last().section(u'，', 0, 0),
                 QStringLiteral("已匯入 3 筆"));

        // Both cases are checked at cell 3 of page 1 and cell 1 of page 2. Cell 3 held a name in
        // either case, so an empty result shows the whole import was undone as one step.
        session.key(Qt::Key_Z, Qt::ControlModifier);
        session.window.savePage();
        QCOMPARE(nameAt(1, 3), QString());
        QCOMPARE(nameAt(2, 1), QString());
    }

    // Only a header naming 頁 and 格 offers the option.
    void theOptionNeedsPageAndCellColumns()
    {
        // The dialog is built directly from numbered rows, with row 1 as the header and no
        // session.
        const ListImportDialog named(1, {{1, {"姓名", "頁", "格"}}, {2, {"陳堃", "1", "3"}}}, {},
                                     {});
        QVERIFY(named.findChild<QCheckBox *>(QStringLiteral("chkPlaces"))->isEnabled());
        // A header without 格 leaves the option disabled.
        const ListImportDialog without(1, {{1, {"姓名", "頁"}}, {2, {"陳堃", "1"}}}, {}, {});
        QVERIFY(!without.findChild<QCheckBox *>(QStringLiteral("chkPlaces"))->isEnabled());
    }
};

// The .moc include supplies the Q_OBJECT metadata for a class declared in this .cpp file.
QTEST_MAIN(TestListExport)
#include "tst_listexport.moc"
