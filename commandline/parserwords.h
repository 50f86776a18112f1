#pragma once

#include <QTranslator>

// The argument parser's own messages (an unknown option, an option without
// its value, a value after a switch) in Chinese, whatever translations are
// installed: the command line reports them as they come from
// QCommandLineParser::errorText().
class ParserWords : public QTranslator
{
public:
    using QTranslator::QTranslator;

    QString translate(const char *context, const char *sourceText,
                      const char *disambiguation = nullptr, int n = -1) const override;
    bool isEmpty() const override { return false; }
};
