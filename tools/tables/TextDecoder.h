#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>

// The encodings a CSV file may come in: UTF-8 (with or without a byte-order
// mark), or the code page of files saved by older spreadsheets.
enum class Encoding { Utf8, Windows1252 };

// Decodes the fields of a file one by one, telling bytes that are not text
// in the encoding.
class TextDecoder {
public:
    explicit TextDecoder(Encoding encoding);
    // Whether this system can decode the encoding at all.
    bool isValid() const { return m_decoder.isValid(); }
    // False when the bytes are not text in the encoding. Written over
    // `text`, in the buffer it already has.
    bool decode(QByteArrayView bytes, QString &text);

private:
    QStringDecoder m_decoder;
};

// The encoding named on the command line ("utf-8", "windows-1252", ignoring
// case and the dash); false for any other name.
bool encodingFromName(const QString &name, Encoding &encoding);
