/*
 * Compiles a user's pattern and searches a document with it, going back and forth between two ways
 * of counting. QRegularExpression works on UTF-16 units, while callers give and get byte offsets,
 * so find turns its starting byte into a unit and each span it finds back into bytes through the
 * mirror's table. compile tests the pattern before it builds the matcher, which therefore holds
 * only a valid expression.
 */
#include "document/ui/regex_patterns.h"

#include "document/core/utf16_mirror.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

// A line break of any kind ends a line for "^", "$" and ".", as the documents hold all three.
constexpr const char *kAnyLineBreak = "(*ANYCRLF)";

class RegexMatcher : public kivet::TextMatcher
{
public:
    RegexMatcher(QRegularExpression expression, std::string_view text, kivet::Encoding encoding)
        : m_expression(std::move(expression)), m_mirror(kivet::utf16Mirror(text, encoding)),
          m_subject(QString::fromRawData(reinterpret_cast<const QChar *>(m_mirror.units.data()),
                                         static_cast<qsizetype>(m_mirror.units.size())))
    {}

    std::optional<kivet::TextMatch> find(std::size_t from) const override
    {
        const std::size_t unit = m_mirror.unitAt(from);
        // A search from the very end still runs, as an expression such as "$" can match there
        // without taking any text.
        if (unit > m_mirror.units.size())
            return std::nullopt;
        // The whole text is passed with an offset, not cut at it, so "^", "\b" and lookbehind
        // still see what stands before the starting point.
        const QRegularExpressionMatch found =
            m_expression.match(m_subject, static_cast<qsizetype>(unit));
        if (!found.hasMatch())
            return std::nullopt;
        kivet::TextMatch match{spanOf(found, 0), {}};
        // Group 0 is the whole match and is not in captureCount. A group that took no part starts
        // at -1 and gets an empty entry, which keeps the others in place: "(a)|(b)" on "b" gives
        // nothing for group 1 and the span of "b" for group 2.
        for (int group = 1; group <= m_expression.captureCount(); ++group) {
            if (found.capturedStart(group) < 0)
                match.groups.emplace_back();
            else
                match.groups.emplace_back(spanOf(found, group));
        }
        return match;
    }

private:
    // Converts both ends and subtracts, as a unit may stand for several bytes. In UTF-8 "éb", the
    // "b" runs from unit 1 to 2, which is byte 2 to 3, so the length is 1. A match at the end of
    // the text reads byteOf one past the last unit.
    kivet::ByteSpan spanOf(const QRegularExpressionMatch &found, int group) const
    {
        const std::size_t start =
            m_mirror.byteOf[static_cast<std::size_t>(found.capturedStart(group))];
        const std::size_t end = m_mirror.byteOf[static_cast<std::size_t>(found.capturedEnd(group))];
        return {start, end - start};
    }

    QRegularExpression m_expression;
    // Must be declared before m_subject, which points into these units without copying them and is
    // built from them in the constructor.
    kivet::Utf16Mirror m_mirror;
    QString m_subject;
};

} // namespace

std::unique_ptr<kivet::TextMatcher> RegexPatterns::compile(std::string_view pattern,
                                                           std::string_view text,
                                                           kivet::Encoding encoding, bool matchCase,
                                                           std::string *error) const
{
    // "^" and "$" match at every line, and "\w", "\d" and "\b" go by Unicode, so accented letters
    // count as letters.
    QRegularExpression::PatternOptions options =
        QRegularExpression::MultilineOption | QRegularExpression::UseUnicodePropertiesOption;
    if (!matchCase)
        options |= QRegularExpression::CaseInsensitiveOption;
    const QString source = QString::fromStdString(kivet::toUtf8(pattern, encoding));
    // The line-break setting is obeyed only at the very start of a pattern, so it goes before the
    // user's text.
    QRegularExpression expression(kAnyLineBreak + source, options);
    if (!expression.isValid()) {
        if (error)
            *error =
                QCoreApplication::translate("RegexPatterns", "Regular expression not valid: %1")
                    .arg(expression.errorString())
                    .toStdString();
        return nullptr;
    }
    return std::make_unique<RegexMatcher>(std::move(expression), text, encoding);
}
