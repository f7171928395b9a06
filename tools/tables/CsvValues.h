#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QVariant>

struct FieldDefinition;
class TextDecoder;

// How a field's value is written in a CSV file and read back: NULL as an
// empty field, an empty text as "", numbers in the C locale, reals in the
// shortest form that reads back to the same double. Export and import use
// this one pair, so that a file written and read again gives the same table.
namespace CsvValues {

// Appends the field for a stored value. False for a value no field of ours
// holds (binary data).
bool append(QByteArray &line, const QVariant &value);
void appendText(QByteArray &line, QByteArrayView utf8);

// The value of a CSV field for a field of the table, a text composed
// (Unicode NFC); an empty string when it is sound, else the reason it is not.
QString read(const FieldDefinition &field, QByteArrayView bytes, bool quoted, TextDecoder &decoder, QVariant &value);

// A value as messages quote it: in single quotes, long ones cut, control
// characters escaped.
QString quoted(const QString &text);
// A text as a terminal may show it: each control character written as
// \x1b, so that text from a file can neither move the cursor, clear the
// screen nor retitle the window.
QString visible(const QString &text);

}
