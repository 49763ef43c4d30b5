// Row conditions and values: the translation of the engine's LIKE patterns and text
// comparisons into regular expressions, and values on their way into and out of the file.
#include <QRegularExpression>
#include <QString>
#include <QVariant>
#include <cmath>

#include "platform/database.h"
#include "platform/database_internal.h"
#include "platform/encoding.h"

namespace vovevez::platform {

namespace detail {

// The regular expression of a LIKE pattern, matched against the whole text, case ignored.
QString likeRegex(const QString& pattern)
{
    QString rx = QStringLiteral("(?is)\\A");
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar ch = pattern.at(i);
        if (ch == u'%') {
            rx += QStringLiteral(".*");
        } else if (ch == u'_') {
            rx += u'.';
        } else if (ch == u'[') {
            const qsizetype close = pattern.indexOf(u']', i + 1);
            if (close < 0) raiseError(errDatabase, "A LIKE pattern leaves a bracket open.");
            QString body = pattern.mid(i + 1, close - i - 1);
            i = close;
            const bool negated = body.size() > 1 && body.at(0) == u'!';
            if (negated) body.remove(0, 1);
            if (body.isEmpty()) continue;  // "[]" stands for no character at all
            rx += negated ? QStringLiteral("[^") : QStringLiteral("[");
            for (qsizetype k = 0; k < body.size(); ++k) {
                const QChar member = body.at(k);
                if (member == u'-' && k > 0 && k + 1 < body.size())
                    rx += u'-';
                else if (member.isLetterOrNumber())
                    rx += member;
                else
                    rx += u'\\' + QString(member);
            }
            rx += u']';
        } else {
            rx += QRegularExpression::escape(QString(ch));
        }
    }
    return rx + QStringLiteral("\\z");
}

// Equal as the engine compared texts: letter case and trailing blanks ignored on both sides.
QString textEqualsRegex(const std::string& value)
{
    QString text = fromCp1252(value);
    while (text.endsWith(u' ')) text.chop(1);
    return QStringLiteral("(?i)\\A") + QRegularExpression::escape(text) + QStringLiteral(" *\\z");
}

QVariant numberParameter(const Variant& value)
{
    if (value.isEmpty()) return {};
    const double x = value.num();
    if (x == std::floor(x) && std::fabs(x) < 9e15) return QVariant(static_cast<qlonglong>(x));
    return QVariant(x);
}

Variant fromStored(const QVariant& value)
{
    if (value.isNull()) return {};
    switch (value.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::ULongLong:
    case QMetaType::UInt:
    case QMetaType::Bool:
        return Variant(static_cast<double>(value.toLongLong()));
    case QMetaType::Double:
        return Variant(value.toDouble());
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        return Variant(std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    }
    default:
        return Variant(toCp1252(value.toString()));
    }
}

}  // namespace detail

using namespace detail;

std::string likePatternToRegex(const std::string& pattern) { return toCp1252(likeRegex(fromCp1252(pattern))); }

// ---------------------------------------------------------------------------------------------
Where Where::equals(const std::string& column, const Variant& value)
{
    Where where;
    where.conditions_.push_back({value.isText() ? Kind::TextEquals : Kind::NumberEquals, column, value});
    return where;
}

Where Where::like(const std::string& column, const std::string& pattern)
{
    likeRegex(fromCp1252(pattern));  // a malformed pattern fails where it is written
    Where where;
    where.conditions_.push_back({Kind::Like, column, Variant(pattern)});
    return where;
}

Where Where::operator&&(const Where& other) const
{
    Where both = *this;
    both.conditions_.insert(both.conditions_.end(), other.conditions_.begin(), other.conditions_.end());
    return both;
}

}  // namespace vovevez::platform
