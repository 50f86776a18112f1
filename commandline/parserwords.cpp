/*
 * Answers only QCommandLineParser's lookups, mapping four of its English error texts to Chinese
 * ones that point to cenhe --help; any other text maps to an empty string.
 */
#include "commandline/parserwords.h"

#include <QHash>

QString ParserWords::translate(const char *context, const char *sourceText, const char *, int) const
{
    if (qstrcmp(context, "QCommandLineParser") != 0)
        return {};
    // Qt's wording of the parser's errors, word for word.
    static const QHash<QByteArray, QString> Words{
        {"Unknown option '%1'.", QStringLiteral("不認得選項「%1」（cenhe --help 說明用法）")},
        {"Unknown options: %1.", QStringLiteral("不認得選項：%1（cenhe --help 說明用法）")},
        {"Missing value after '%1'.", QStringLiteral("「%1」後面少了值（cenhe --help 說明用法）")},
        {"Unexpected value after '%1'.",
         QStringLiteral("「%1」後面不接值（cenhe --help 說明用法）")},
    };
    // An empty result leaves Qt's original text in place.
    return Words.value(QByteArray(sourceText));
}
