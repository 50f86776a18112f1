/*
 * Runs the program as a windowless command that reads a folder of page files and writes a PDF,
 * prints, or exports a list. wanted() decides from raw argv whether to take this path, and run()
 * parses the options. readArguments() turns them into a Request or a Failure, and perform() checks
 * the folder and the output file, settles the kind from sys.ini, then exports or composes sheets
 * and outputs them. Every stage stops at its first Failure, which run() writes as one stderr line
 * before returning its code; a success writes one summary line to stdout.
 */
#include "commandline/commandline.h"

#include "commandline/commandhelp.h"
#include "commandline/consoleoutput.h"
#include "commandline/parserwords.h"
#include "composition/labelfonts.h"
#include "composition/pageoutput.h"
#include "composition/pdftarget.h"
#include "ini/inidocument.h"
#include "lists/listoutput.h"
#include "printrun/printrun.h"
#include "printrun/runpages.h"
#include "printrun/storedstyles.h"
#include "printrun/testsheet.h"
#include "sheet/labellist.h"
#include "sheet/sysini.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <variant>

namespace CommandLine {

namespace {

// The values run() returns as the process exit code, matching the exit codes the help text lists.
enum ExitCode { Done = 0, Failed = 1, BadArguments = 2 };

struct Failure {
    ExitCode code;
    QString message;
};

// Each error is one line on standard error.
constexpr QStringView OneLine = u"；";

// Filled by readArguments, which lets exactly one of --pdf, --print and --export-list through, so
// exactly one of pdf, list and printer is set; perform fills kind before anything reads it.
struct Request {
    QString pdf; // empty when printing or exporting a list
    QString list; // the list file an export writes; empty otherwise
    std::optional<QString> printer; // set when printing; empty name: the default
    QString folder;
    std::optional<int> kind; // sys.ini's kind when not given
    // First and last page, both inclusive; empty means from page 1 to the last stored page, or
    // with no upper bound for a list export.
    std::optional<std::pair<int, int>> pages;
    bool testSheet = false;
};

void say(FILE *stream, const QString &line)
{
    ConsoleOutput::writeLine(stream, line);
}

// Each option object is shared by the parser, the isSet and value lookups and the help text, so a
// name or description changed here changes all three.
struct Options {
    QCommandLineOption pdf{QStringLiteral("pdf"),
                           QStringLiteral("把標籤寫成 PDF 檔（新檔，或取代原有的 PDF 檔或空檔）。"),
                           QStringLiteral("輸出檔.pdf")};
    QCommandLineOption print{QStringLiteral("print"),
                             QStringLiteral("不開對話框，直接送到印表機。")};
    QCommandLineOption printer{
        QStringLiteral("printer"),
        QStringLiteral("與 --print 一起用：印表機名稱（預設為系統預設印表機）。"),
        QStringLiteral("印表機")};
    QCommandLineOption exportList{
        QStringLiteral("export-list"),
        QStringLiteral("把名單寫成 CSV 或 .xlsx 檔：每個標籤一列，最後兩欄是頁與格。"),
        QStringLiteral("輸出檔.csv|.xlsx")};
    QCommandLineOption kind{QStringLiteral("kind"),
                            QStringLiteral("標籤種類 1 到 4（預設為 sys.ini 記錄的種類）。"),
                            QStringLiteral("1-4")};
    QCommandLineOption pages{QStringLiteral("pages"),
                             QStringLiteral("頁數範圍，例如 3-12 或 5（預設為所有頁面檔）。"),
                             QStringLiteral("起-迄")};
    QCommandLineOption testSheet{QStringLiteral("test-sheet"), QStringLiteral("改印對位測試頁。")};
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            QStringLiteral("顯示這份說明。")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               QStringLiteral("顯示版本。")};
    // Qt's own name for a fuller help; the command has no other.
    QCommandLineOption helpAll = hiddenFromHelp(QStringLiteral("help-all"));

    QList<QCommandLineOption> all() const
    {
        return {pdf, print, exportList, printer, kind, pages, testSheet, help, version, helpAll};
    }

private:
    // A bare switch that the parser accepts while CommandHelp leaves it out.
    static QCommandLineOption hiddenFromHelp(const QString &name)
    {
        QCommandLineOption option(name);
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        return option;
    }
};

// Accepts "N" or "N-M" with surrounding spaces: "3-12" gives {3, 12} and "5" gives {5, 5}, while
// "12-3", "0" and "3-" give nothing.
std::optional<std::pair<int, int>> pageSpan(const QString &text)
{
    // At most nine digits keep toInt within int, so no value overflows.
    static const QRegularExpression Span(QStringLiteral("^(\\d{1,9})(?:-(\\d{1,9}))?$"));
    const QRegularExpressionMatch match = Span.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    const int from = match.captured(1).toInt();
    const int to = match.hasCaptured(2) ? match.captured(2).toInt() : from;
    // to - from + 1 pages may not exceed MaxPagesInRun, the limit that the error message quotes.
    if (from < 1 || to < from || to - from >= PrintRun::MaxPagesInRun)
        return std::nullopt;
    return std::pair{from, to};
}

std::variant<Request, Failure> readArguments(const QCommandLineParser &parser,
                                             const Options &options)
{
    const auto bad = [](const QString &message) { return Failure{BadArguments, message}; };
    Request request;
    // Summing the three flags as ints requires exactly one mode: none of them, or two, is a usage
    // error.
    if (int(parser.isSet(options.pdf)) + int(parser.isSet(options.print))
            + int(parser.isSet(options.exportList))
        != 1)
        return bad(QStringLiteral(
            "請給 --pdf 輸出檔.pdf、--print 或 --export-list 輸出檔 其中之一（cenhe --help 說明用法）"));
    if (parser.isSet(options.printer) && !parser.isSet(options.print))
        return bad(QStringLiteral("--printer 只能與 --print 一起用"));
    if (parser.isSet(options.testSheet) && parser.isSet(options.exportList))
        return bad(QStringLiteral("--test-sheet 不能與 --export-list 一起用"));
    request.pdf = parser.value(options.pdf);
    if (parser.isSet(options.pdf) && request.pdf.isEmpty())
        return bad(QStringLiteral("--pdf 需要輸出檔名"));
    request.list = parser.value(options.exportList);
    if (parser.isSet(options.exportList) && request.list.isEmpty())
        return bad(QStringLiteral("--export-list 需要輸出檔名"));
    // Set even without --printer: parser.value gives an empty name then, which sendToPrinter reads
    // as the default printer.
    if (parser.isSet(options.print))
        request.printer = parser.value(options.printer);
    const QStringList folders = parser.positionalArguments();
    if (folders.size() > 1)
        return bad(QStringLiteral("只能給一個資料夾，卻給了 %1 個").arg(folders.size()));
    request.folder = folders.isEmpty() ? QDir::currentPath() : folders.first();
    if (parser.isSet(options.kind)) {
        const std::optional<int> kind = SysIni::strictInt(parser.value(options.kind));
        // Both a non-number and a number that labelKind does not accept are refused, quoting the
        // text as given.
        if (!kind || !labelKind(*kind))
            return bad(QStringLiteral("--kind 必須是 1 到 4，不能是「%1」")
                           .arg(parser.value(options.kind)));
        request.kind = *kind;
    }
    if (parser.isSet(options.pages)) {
        request.pages = pageSpan(parser.value(options.pages));
        if (!request.pages)
            return bad(
                QStringLiteral("--pages 必須寫成 起-迄（例如 3-12，最多 %1 頁），不能是「%2」")
                    .arg(PrintRun::MaxPagesInRun)
                    .arg(parser.value(options.pages)));
    }
    request.testSheet = parser.isSet(options.testSheet);
    return request;
}

// The highest page number with a page file of the kind in the folder; 1
// when there is none.
int lastStoredPage(const QDir &folder, int kind)
{
    const QList<int> pages = PageSource(folder).pageNumbers(kind);
    // Clamped into 1..MaxPagesInRun, so the default span from 1 to this page stays within the same
    // limit that pageSpan puts on a given span.
    return pages.isEmpty() ? 1 : std::clamp(pages.last(), 1, PrintRun::MaxPagesInRun);
}

struct Run {
    SheetRun sheets;
    QString summary;
};

std::variant<Run, Failure> composeRequest(const Request &request, const LabelTemplate &prepared,
                                          const PrintRun::Margins &margins)
{
    // Any status other than Composed becomes Failed with only the first line of the no-row-fits
    // message, keeping the error to one line.
    const auto built = [&](const SheetRun::Built &composed,
                           const QString &summary) -> std::variant<Run, Failure> {
        if (composed.status != CompositionStatus::Composed)
            return Failure{Failed, PrintRun::noRowFitsMessage(margins).split(u'\n').first()};
        return Run{composed.run, summary};
    };
    // A test sheet needs no page files, so neither the span nor the folder's pages are read.
    if (request.testSheet)
        return built(PrintRun::testSheet(prepared), QStringLiteral("對位測試頁"));
    const QString stem = labelKind(*request.kind)->stemText();
    const auto [from, to] =
        request.pages.value_or(std::pair{1, lastStoredPage(QDir(request.folder), *request.kind)});
    const PrintRun::RunPages pages =
        *PrintRun::collectPages(PageSource(QDir(request.folder)), *request.kind, from, to);
    // Unreadable pages are reported one per line and skipped; the run fails only when no page is
    // left.
    for (const PrintRun::PageProblem &problem : pages.unreadable)
        say(stderr,
            QStringLiteral("cenhe: 略過第 %1 頁：%2").arg(problem.number).arg(problem.reason));
    if (pages.pages.isEmpty())
        return Failure{Failed,
                       QStringLiteral("「%1」%2沒有任何資料，沒有可以輸出的標籤")
                           .arg(stem, PrintRun::pageSpanText(from, to))};
    const SheetRun::Built composed = PrintRun::composeRun(prepared, pages);
    return built(composed, PrintRun::runSummary(pages, composed.run.sheetCount()));
}

std::optional<Failure> sendToPrinter(const SheetRun &sheets, const QString &name,
                                     const QString &title)
{
    // An empty name means the system default; an empty default means no printer is set up.
    const QString chosen = name.isEmpty() ? QPrinterInfo::defaultPrinterName() : name;
    if (chosen.isEmpty())
        return Failure{Failed, QStringLiteral("沒有預設印表機；請用 --printer 指定")};
    // Checked against the installed printers before any drawing, so a misspelt name fails with its
    // own message.
    if (!QPrinterInfo::availablePrinterNames().contains(chosen))
        return Failure{Failed, QStringLiteral("找不到印表機「%1」").arg(chosen)};
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(chosen);
    printer.setDocName(title);
    printer.setPageLayout(fullPageLayout(sheets.paper()));
    // Full page puts the drawing origin at the paper's corner instead of the printable area, so
    // the sheets land where the page layout places them.
    printer.setFullPage(true);
    const OutputResult printed = drawSheets(printer, sheets, 1, sheets.sheetCount());
    if (!printed.done())
        return Failure{
            Failed,
            FileFailure{chosen, printed.failure.reason, FileFailure::Action::Print}.text(OneLine)};
    return std::nullopt;
}

std::optional<Failure> output(const Request &request, const Run &run)
{
    const QString title = QStringLiteral("岑禾 %1").arg(labelKind(*request.kind)->stemText());
    // A set printer, even one with an empty name, means printing; otherwise the request carries a
    // PDF path, because perform has already returned for exports.
    if (request.printer)
        return sendToPrinter(run.sheets, *request.printer, title);
    const OutputResult written = writeSheetsPdf(request.pdf, run.sheets, {title});
    if (!written.done())
        return Failure{Failed, written.failure.text(OneLine)};
    return std::nullopt;
}

// The labels of the kind as a list file; pages that cannot be read are
// named and left out, as a print run leaves them out.
std::optional<Failure> exportList(const Request &request)
{
    const PageSource pages{QDir(request.folder)};
    // Without --pages the span runs from 1 to INT_MAX and is open-ended, unlike print runs, which
    // stop at the last stored page.
    const auto [from, to] = request.pages.value_or(std::pair{1, INT_MAX});
    const LabelList::Collected collected = LabelList::collect(
        pages, *request.kind, LabelList::pagesBetween(pages, *request.kind, from, to));
    for (const LabelList::PageProblem &problem : collected.unreadable)
        say(stderr,
            QStringLiteral("cenhe: 略過第 %1 頁：%2").arg(problem.page).arg(problem.reason));
    const QString stem = labelKind(*request.kind)->stemText();
    // The span is named only when --pages was given, since the default span has no meaningful end.
    if (collected.labels == 0)
        return Failure{
            Failed,
            QStringLiteral("「%1」%2沒有任何標籤，沒有寫出名單")
                .arg(stem, request.pages ? PrintRun::pageSpanText(from, to) : QString())};
    if (const FileResult failure = ListOutput::write(request.list, collected.rows))
        return Failure{Failed, failure->text(OneLine)};
    say(stdout,
        QStringLiteral("已匯出「%1」%2 個標籤到 %3")
            .arg(stem)
            .arg(collected.labels)
            .arg(QDir::toNativeSeparators(request.list)));
    return std::nullopt;
}

// Refused before any work: an export never replaces what it was not made for.
QString outputRefusal(const Request &request)
{
    // Only one of pdf and list is non-empty, so at most one check runs; a print has nothing to
    // refuse.
    if (!request.pdf.isEmpty())
        return PdfTarget::refusal(request.pdf);
    if (!request.list.isEmpty())
        return ListOutput::refusal(request.list);
    return {};
}

std::optional<Failure> perform(Request request)
{
    const QDir folder(request.folder);
    // A missing folder, or a file in its place, fails before any output file is looked at.
    if (!QFileInfo(request.folder).isDir())
        return Failure{
            Failed,
            QStringLiteral("找不到資料夾：%1").arg(QDir::toNativeSeparators(request.folder))};
    if (const QString refusal = outputRefusal(request); !refusal.isEmpty())
        return Failure{
            Failed,
            FileFailure{request.pdf.isEmpty() ? request.list : request.pdf, refusal}.text(OneLine)};
    const QString settingsPath = folder.filePath(SysIni::fileName());
    const IniDocument settings = IniDocument::load(settingsPath);
    // Kind precedence: --kind, then the kind sys.ini records, then FirstKind; for example, no
    // --kind and a sys.ini holding 3 gives 3.
    request.kind = request.kind.value_or(SysIni::readKind(settings).value_or(FirstKind));
    // --kind was already checked in readArguments, so this refusal points at sys.ini.
    if (!labelKind(*request.kind))
        return Failure{Failed,
                       QStringLiteral("sys.ini 記錄的種類 %1 不是 1 到 4；請用 --kind 指定")
                           .arg(*request.kind)};
    // An export needs neither margins nor styles, so it returns before they are read.
    if (!request.list.isEmpty())
        return exportList(request);
    const PrintRun::Margins margins = PrintRun::readMargins(settingsPath);
    const PrintRun::KindStyles styles = PrintRun::storedStyles(settings, *request.kind);
    LabelTemplate prepared = *PrintRun::preparedTemplate(*request.kind, margins, styles.name,
                                                         styles.third, styles.address);
    // Whether text shrinks to fit comes from the stored styles and is set on the prepared template
    // after it is built.
    prepared.shrinkToFit = styles.autoShrink;
    const std::variant<Run, Failure> run = composeRequest(request, prepared, margins);
    if (const Failure *failure = std::get_if<Failure>(&run))
        return *failure;
    // Output happens only after composition succeeded, and the summary is written only after
    // output succeeded.
    if (std::optional<Failure> failure = output(request, std::get<Run>(run)))
        return failure;
    say(stdout, std::get<Run>(run).summary);
    return std::nullopt;
}

} // namespace

// Compares each argument's part before '=' to the command's options, so "--pdf=out.pdf" counts
// too; arguments with none of them, such as a lone folder, give false.
bool wanted(int argc, char *argv[])
{
    static const QByteArrayList Ours{"--pdf",  "--print",    "--export-list", "--printer",
                                     "--kind", "--pages",    "--test-sheet",  "--help",
                                     "-h",     "--help-all", "--version",     "-v"};
    for (int i = 1; i < argc; ++i) {
        if (Ours.contains(QByteArray(argv[i]).split('=').first()))
            return true;
    }
    return false;
}

int run(int argc, char *argv[])
{
#ifndef Q_OS_WIN
    // No display needed, whatever the environment says. Windows' own
    // platform needs none, and its fonts are the ones the window prints with.
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    // The platform's start-up notes (such as a missing XDG_RUNTIME_DIR) are
    // not for the user of a command: stderr carries only our own lines.
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &) {
            // While QGuiApplication is being constructed every message is dropped, except that a
            // fatal one still aborts.
            if (type == QtFatalMsg)
                std::abort();
        });
    QGuiApplication app(argc, argv);
    // The previous handler comes back once the platform is up, so later messages are handled as
    // before.
    qInstallMessageHandler(previous);
    QGuiApplication::setApplicationName(QStringLiteral("cenhe"));
    QGuiApplication::setApplicationVersion(QStringLiteral(CENHE_VERSION));
    LabelFonts::installKaiSubstitution();

    // The parser's own errors in Chinese; the help is the command's own.
    ParserWords parserWords;
    // Installed before parsing, so errorText() already comes through ParserWords.
    QCoreApplication::installTranslator(&parserWords);
    QCommandLineParser parser;
    const Options options;
    parser.addOptions(options.all());
    if (!parser.parse(QGuiApplication::arguments())) {
        say(stderr, QStringLiteral("cenhe: %1").arg(parser.errorText()));
        // Parser errors such as an unknown option exit with 2.
        return BadArguments;
    }
    // Through say(), not showHelp() or showVersion(), which on Windows
    // write in the ANSI code page or show a message box.
    if (parser.isSet(options.help) || parser.isSet(options.helpAll)) {
        say(stdout, CommandHelp::text(options.all()));
        return Done;
    }
    if (parser.isSet(options.version)) {
        say(stdout, QStringLiteral("cenhe %1").arg(QGuiApplication::applicationVersion()));
        return Done;
    }

    const std::variant<Request, Failure> request = readArguments(parser, options);
    // A Failure from readArguments is passed on; otherwise perform runs the request.
    std::optional<Failure> failure = std::get_if<Failure>(&request)
        ? std::optional<Failure>(std::get<Failure>(request))
        : perform(std::get<Request>(request));
    if (!failure)
        return Done;
    say(stderr, QStringLiteral("cenhe: %1").arg(failure->message));
    return failure->code;
}

} // namespace CommandLine
