#include "tools/tables/CsvValues.h"

#include "schema/TableSchema.h"
#include "platform/Failure.h"
#include "tools/tables/TextDecoder.h"

#include <charconv>
#include <cmath>

namespace {

bool needsQuotes(QByteArrayView text)
{
    if (text.isEmpty())
        return true;   // "" is an empty text; an empty field is NULL
    for (const char c : text)
        if (c == ',' || c == '"' || c == '\n' || c == '\r')
            return true;
    return false;
}

// Numbers may stand between blanks, as some spreadsheets write them.
QByteArrayView trimmed(QByteArrayView bytes)
{
    while (!bytes.isEmpty() && (bytes.front() == ' ' || bytes.front() == '\t'))
        bytes = bytes.sliced(1);
    while (!bytes.isEmpty() && (bytes.back() == ' ' || bytes.back() == '\t'))
        bytes.chop(1);
    return bytes;
}

template <typename Number>
bool parseNumber(QByteArrayView bytes, Number &number)
{
    // A plus sign, as spreadsheets write it; from_chars takes the minus
    // itself, so "+-5" must not reach it as "-5".
    if (!bytes.isEmpty() && bytes.front() == '+') {
        bytes = bytes.sliced(1);
        if (!bytes.isEmpty() && (bytes.front() == '-' || bytes.front() == '+'))
            return false;
    }
    const char *end = bytes.data() + bytes.size();
    const auto [stop, error] = std::from_chars(bytes.data(), end, number);
    return error == std::errc() && stop == end;
}

}

namespace CsvValues {

void appendText(QByteArray &line, QByteArrayView utf8)
{
    if (!needsQuotes(utf8)) {
        line.append(utf8);
        return;
    }
    line.append('"');
    for (const char c : utf8) {
        if (c == '"')
            line.append('"');
        line.append(c);
    }
    line.append('"');
}

bool append(QByteArray &line, const QVariant &value)
{
    if (value.isNull())
        return true;
    char digits[32];
    switch (value.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int: {
        const auto result = std::to_chars(digits, digits + sizeof digits, value.toLongLong());
        line.append(digits, result.ptr - digits);
        return true;
    }
    case QMetaType::Double: {
        // Shortest form that reads back to the same double, in the C locale.
        const auto result = std::to_chars(digits, digits + sizeof digits, value.toDouble());
        line.append(digits, result.ptr - digits);
        return true;
    }
    case QMetaType::QString:
        appendText(line, value.toString().toUtf8());
        return true;
    default:
        return false;
    }
}

QString quoted(const QString &text) { return '\'' + visible(Failure::quote(text, 40)) + '\''; }

QString visible(const QString &text)
{
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control)
            shown += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    return shown;
}

QString read(const FieldDefinition &field, QByteArrayView bytes, bool quotedField, TextDecoder &decoder, QVariant &value)
{
    if (bytes.contains('\0'))
        return QStringLiteral("holds a NUL character: this is no text");
    if (field.type == FieldType::Text) {
        if (bytes.isEmpty() && !quotedField) {
            value.clear();
            return {};
        }
        // Decoded over the text the value held, so that reading a file
        // field after field reuses each field's buffer.
        if (value.typeId() != QMetaType::QString)
            value = QString();
        QString &text = *static_cast<QString *>(value.data());
        if (!decoder.decode(bytes, text))
            return QStringLiteral("not text in the file's encoding (for a file saved by an older spreadsheet, try "
                                  "--encoding windows-1252)");
        // Composed (NFC), so that an accent written as a combining character
        // is stored, counted and found as the one letter it shows.
        text = text.normalized(QString::NormalizationForm_C);
        return {};
    }

    const QByteArrayView number = trimmed(bytes);
    if (number.isEmpty()) {
        value.clear();
        return {};
    }
    if (field.type == FieldType::Integer) {
        qint64 whole = 0;
        if (!parseNumber(number, whole))
            return QStringLiteral("%1 is not a whole number").arg(quoted(QString::fromUtf8(bytes)));
        value.setValue(whole);
        return {};
    }
    double real = 0;
    if (!parseNumber(number, real) || !std::isfinite(real))
        return QStringLiteral("%1 is not a number (write decimals with a point, as 0.287)")
            .arg(quoted(QString::fromUtf8(bytes)));
    value.setValue(real);
    return {};
}

}
